#include "TextLabel.h"

#include <QPainter>
#include <QTextLayout>

#include <cmath>

namespace platform {

TextLabel::TextLabel(QWidget* parent) : QLabel(parent)
{
    setWordWrap(true);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
}

void TextLabel::paintEvent(QPaintEvent* /*event*/)
{
    // An empty label draws nothing and so needs no font: the main window starts with its
    // question labels empty, and its first frame should not wait for a face it does not show.
    if (text().isEmpty())
        return;
    QPainter painter(this);
    painter.setPen(palette().color(foregroundRole()));
    const QFontMetricsF metrics(font());
    const qreal spacing = std::ceil(metrics.height() * 1.25);
    QTextOption option;
    option.setWrapMode(wordWrap() ? QTextOption::WrapAtWordBoundaryOrAnywhere : QTextOption::NoWrap);
    qreal y = 0;
    for (const QString& paragraph : text().split(u'\n')) {
        QTextLayout layout(paragraph, font());
        layout.setTextOption(option);
        layout.beginLayout();
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            line.setLineWidth(width());
            line.setPosition(QPointF(0, y));
            y += spacing;
        }
        layout.endLayout();
        layout.draw(&painter, QPointF(0, 0));
        if (y > height())
            break;
    }
}

} // namespace platform
