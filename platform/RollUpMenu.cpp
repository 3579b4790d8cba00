/*
 * Builds a column of caption buttons, each followed by a page of item buttons, and keeps only the
 * current group's page visible. addGroup appends a header and its page together, so one group
 * number indexes headers_ and pages_ alike. addMenuItem and itemWidget rely on each page's layout
 * ending in a stretch, which keeps the items packed at the top. Groups and items are numbered in
 * the order they are added.
 */
#include "RollUpMenu.h"

#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace platform {

RollUpMenu::RollUpMenu(QWidget* parent) : QWidget(parent), layout_(new QVBoxLayout(this))
{
    layout_->setContentsMargins(0, 0, 0, 0);
    layout_->setSpacing(1);
    setAutoFillBackground(true);
    setBackgroundRole(QPalette::Dark);
}

void RollUpMenu::setFonts(const QFont& groupFont, const QFont& itemFont)
{
    groupFont_ = groupFont;
    itemFont_ = itemFont;
}

int RollUpMenu::addGroup(const QString& caption)
{
    // The number is the count of groups before this one, so the first group is 0 and each later
    // group is one more.
    const int group = static_cast<int>(headers_.size());
    auto* header = new QPushButton(caption, this);
    header->setFont(groupFont_);
    header->setMinimumHeight(30);
    connect(header, &QPushButton::clicked, this, [this, group] { setCurrentGroup(group); });

    auto* page = new QWidget(this);
    auto* items = new QVBoxLayout(page);
    items->setContentsMargins(4, 8, 4, 8);
    items->setSpacing(10);
    items->addStretch();
    // A page starts visible only if its group equals current_, which is 0 unless setCurrentGroup
    // ran earlier; any other new group stays hidden until chosen.
    page->setVisible(group == current_);

    layout_->addWidget(header);
    // Stretch factor 1 gives the open page the height the headers leave over; hidden pages take no
    // space.
    layout_->addWidget(page, 1);
    headers_ << header;
    pages_ << page;
    return group;
}

void RollUpMenu::addMenuItem(int group, const QString& caption, const QIcon& icon)
{
    if (group < 0 || group >= pages_.size())
        return;
    QWidget* page = pages_[group];
    auto* items = static_cast<QVBoxLayout*>(page->layout());
    // Inserting just before the stretch keeps it last, and the new item's number is the count of
    // items already there. For example, two items plus the stretch give count 3, so the new item
    // is 2.
    const int item = items->count() - 1; // the stretch stays last
    auto* button = new QToolButton(page);
    button->setText(caption);
    button->setIcon(icon);
    button->setIconSize(QSize(32, 32));
    button->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    button->setAutoRaise(true);
    button->setFont(itemFont_);
    button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    button->setCursor(Qt::PointingHandCursor);
    // Group and item are captured by value, so the numbers reported always follow the order of
    // adding.
    connect(button, &QToolButton::clicked, this, [this, group, item] { emit itemClicked(group, item); });
    items->insertWidget(item, button);
}

void RollUpMenu::setCurrentGroup(int group)
{
    if (group < 0 || group >= pages_.size())
        return;
    current_ = group;
    for (int i = 0; i < pages_.size(); ++i)
        pages_[i]->setVisible(i == group);
}

QWidget* RollUpMenu::itemWidget(int group, int item) const
{
    if (group < 0 || group >= pages_.size())
        return nullptr;
    QLayout* items = pages_[group]->layout();
    // count() - 1 leaves out the trailing stretch, whose layout item has no widget.
    if (item < 0 || item >= items->count() - 1)
        return nullptr;
    return items->itemAt(item)->widget();
}

} // namespace platform
