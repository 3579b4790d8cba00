#pragma once

namespace platform {

// Seeds the program's generator from the clock, or with a fixed seed set by a test.
void SeedRandom();
void setFixedRandomSeed(unsigned seed);
void clearFixedRandomSeed();
// A uniform integer between low and high, both included.
int RandomInRange(int low, int high);

} // namespace platform
