#include "RollUpMenu.h"

#include <QToolButton>
#include <QVBoxLayout>

namespace platform {

RollUpMenu::RollUpMenu(QWidget* parent) : QToolBox(parent) {}

int RollUpMenu::addGroup(const QString& caption)
{
    auto* page = new QWidget;
    auto* layout = new QVBoxLayout(page);
    layout->setContentsMargins(4, 6, 4, 6);
    layout->setSpacing(6);
    layout->addStretch();
    return addItem(page, caption);
}

void RollUpMenu::addMenuItem(int group, const QString& caption, const QIcon& icon)
{
    QWidget* page = widget(group);
    if (!page)
        return;
    auto* layout = static_cast<QVBoxLayout*>(page->layout());
    const int item = layout->count() - 1; // the stretch stays last
    auto* button = new QToolButton(page);
    button->setText(caption);
    button->setIcon(icon);
    button->setIconSize(QSize(32, 32));
    button->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    button->setAutoRaise(true);
    button->setFont(itemFont_);
    button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    button->setCursor(Qt::PointingHandCursor);
    connect(button, &QToolButton::clicked, this, [this, group, item] { emit itemClicked(group, item); });
    layout->insertWidget(item, button);
}

void RollUpMenu::setItemFont(const QFont& font)
{
    itemFont_ = font;
}

QWidget* RollUpMenu::itemWidget(int group, int item) const
{
    QWidget* page = widget(group);
    if (!page || item < 0 || item >= page->layout()->count() - 1)
        return nullptr;
    return page->layout()->itemAt(item)->widget();
}

} // namespace platform
