#pragma once

#include <QByteArray>
#include <QImage>
#include <QSize>

namespace platform {

// Renders SVG source to an image of the given size, or of the SVG's own size when the size
// is empty. A null image when the SVG cannot be read.
QImage renderSvg(const QByteArray& svg, QSize size = {}, const QColor& background = Qt::transparent);

} // namespace platform
