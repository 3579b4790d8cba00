#include "Fonts.h"

#include <QFontDatabase>
#include <QStringList>

namespace platform {
namespace {

// The families the two faces are drawn with: the Chinese face names where the system has
// them, else the families they were mapped to. Naming the family found means no font lookup has to
// resolve a name the system does not know.
QString& songFamily()
{
    static QString family = QStringLiteral("宋体");
    return family;
}

QString& kaiFamily()
{
    static QString family = QStringLiteral("楷体_GB2312");
    return family;
}

void substitute(const QStringList& families, QString& face, const QString& replacement)
{
    if (families.contains(face))
        return;
    QFont::insertSubstitution(face, replacement);
    if (families.contains(replacement))
        face = replacement;
}

} // namespace

void installFontSubstitutions()
{
    const QStringList families = QFontDatabase::families();
    substitute(families, songFamily(), QStringLiteral("AR PL UMing CN"));
    substitute(families, kaiFamily(), QStringLiteral("AR PL UKai CN"));
}

QFont songFont(int pixelSize)
{
    QFont font(songFamily());
    font.setPixelSize(pixelSize);
    return font;
}

QFont kaiFont(int pixelSize, bool bold)
{
    QFont font(kaiFamily());
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    return font;
}

} // namespace platform
