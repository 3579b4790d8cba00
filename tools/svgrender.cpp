// Renders an SVG picture at the given size, so the program carries ready pixels for its
// banner and icons instead of drawing them at every start. OUT.argb receives the raw
// premultiplied ARGB32 pixels, row by row, which the program shows without decoding;
// any other name is written as an image file of that type.
//
//   svgrender IN.svg OUT WIDTH HEIGHT

#include "platform/SvgImage.h"

#include <QFile>
#include <QImage>
#include <QGuiApplication>

#include <cstdio>

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 5) {
        std::fputs("usage: svgrender IN.svg OUT WIDTH HEIGHT\n", stderr);
        return 2;
    }
    QFile in(args[1]);
    if (!in.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "cannot read %s\n", qPrintable(args[1]));
        return 1;
    }
    const QImage image = platform::renderSvg(in.readAll(), QSize(args[3].toInt(), args[4].toInt()));
    bool written = false;
    if (!image.isNull() && args[2].endsWith(QStringLiteral(".argb"))) {
        QFile out(args[2]);
        written = out.open(QIODevice::WriteOnly)
                  && out.write(reinterpret_cast<const char*>(image.constBits()), image.sizeInBytes())
                         == image.sizeInBytes();
    } else if (!image.isNull()) {
        written = image.save(args[2]);
    }
    if (!written) {
        std::fprintf(stderr, "cannot render %s to %s\n", qPrintable(args[1]), qPrintable(args[2]));
        return 1;
    }
    return 0;
}
