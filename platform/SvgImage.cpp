/*
 * Renders SVG bytes onto a filled image through QSvgRenderer.
 */
#include "SvgImage.h"

#include <QPainter>
#include <QSvgRenderer>

namespace platform {

QImage renderSvg(const QByteArray& svg, QSize size, const QColor& background)
{
    QSvgRenderer renderer(svg);
    if (!renderer.isValid())
        return {};
    // An empty requested size falls back to the SVG's own size; if that is empty too, there is no
    // image to draw into.
    if (size.isEmpty())
        size = renderer.defaultSize();
    if (size.isEmpty())
        return {};
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(background);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    renderer.render(&painter);
    return image;
}

} // namespace platform
