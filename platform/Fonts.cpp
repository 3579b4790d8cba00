#include "Fonts.h"

#include <QFontDatabase>
#include <QStringList>

namespace platform {

void installFontSubstitutions()
{
    const QStringList families = QFontDatabase::families();
    if (!families.contains(QStringLiteral("宋体")))
        QFont::insertSubstitution(QStringLiteral("宋体"), QStringLiteral("AR PL UMing CN"));
    if (!families.contains(QStringLiteral("楷体_GB2312")))
        QFont::insertSubstitution(QStringLiteral("楷体_GB2312"), QStringLiteral("AR PL UKai CN"));
}

QFont songFont(int pixelSize)
{
    QFont font(QStringLiteral("宋体"));
    font.setPixelSize(pixelSize);
    return font;
}

QFont kaiFont(int pixelSize, bool bold)
{
    QFont font(QStringLiteral("楷体_GB2312"));
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    return font;
}

} // namespace platform
