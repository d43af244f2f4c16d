#include "ui/forms/LineEditRoom.h"

#include <QLineEdit>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QToolButton>

#include <algorithm>

namespace zuvenika {

namespace {

// The protected option maker of a line edit.
struct EditOption : QLineEdit
{
    static auto maker() { return &EditOption::initStyleOption; }
};

} // namespace

QRect LineEditRoom::textRect(const QLineEdit* edit)
{
    QStyleOptionFrame opt;
    (edit->*EditOption::maker())(&opt);
    QRect room =
        edit->style()->subElementRect(QStyle::SE_LineEditContents, &opt, edit).marginsRemoved(edit->textMargins());
    for (const QToolButton* side : edit->findChildren<const QToolButton*>(QString(), Qt::FindDirectChildrenOnly)) {
        if (side->isHidden())
            continue;
        const QRect at = side->geometry();
        if (at.center().x() < edit->width() / 2)
            room.setLeft(std::max(room.left(), at.right() + 1));
        else
            room.setRight(std::min(room.right(), at.left() - 1));
    }
    return room;
}

bool LineEditRoom::hintFits(const QLineEdit* edit)
{
    return edit->fontMetrics().horizontalAdvance(edit->placeholderText()) <= textRect(edit).width() - 4;
}

} // namespace zuvenika
