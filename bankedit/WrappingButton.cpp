/*
 * Draws a push button whose caption word-wraps, centred in the style's content area. The style
 * first paints the frame and focus mark with the caption removed, so the one-line caption is not
 * drawn under the wrapped one.
 */
#include "WrappingButton.h"

#include <QStyleOptionButton>
#include <QStylePainter>

namespace bankedit {

WrappingButton::WrappingButton(const QString& caption, QWidget* parent)
    : QPushButton(caption, parent)
{
}

void WrappingButton::paintEvent(QPaintEvent*)
{
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    option.text.clear(); // the frame and the focus mark, without the one-line caption
    painter.drawControl(QStyle::CE_PushButton, option);
    // The style's content rectangle keeps the wrapped caption clear of the button's frame.
    const QRect room = style()->subElementRect(QStyle::SE_PushButtonContents, &option, this);
    painter.drawItemText(room, Qt::AlignCenter | Qt::TextWordWrap, option.palette, isEnabled(),
                         text(), QPalette::ButtonText);
}

} // namespace bankedit
