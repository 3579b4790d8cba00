#pragma once

#include <QFont>

namespace platform {

// Maps the Chinese face names the windows are designed with to the Debian AR PL fonts when
// the system has no face of that name: "宋体" to AR PL UMing CN, "楷体_GB2312" to AR PL UKai CN.
void installFontSubstitutions();

QFont songFont(int pixelSize);
QFont kaiFont(int pixelSize, bool bold);

} // namespace platform
