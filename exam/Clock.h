#pragma once

#include <QString>

namespace exam {

// One tick of the main window's clock: a mock examination counts down from 45:00 and stops
// at 00:00; practice counts up from 00:00 and stops after 99:59.
void OnClockTick();

// The last two digits of n with a leading zero: 5 → "05", 100 → "00".
QString twoDigits(int n);

} // namespace exam
