#include "ui/forms/LineEditRoom.h"

#include "ui/forms/RoomEvents.h"

#include <QDialog>
#include <QLayout>
#include <QScreen>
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

constexpr char kHeld[] = "zuvenikaHintHeld";

// Sets its edit's minimum width to what the hint needs, again whenever the edit's look or size
// may have changed what its frame, margins and icons take.
class HintHolder : public QObject
{
public:
    explicit HintHolder(QLineEdit* edit)
        : QObject(edit)
        , edit(edit)
    {
        edit->installEventFilter(this);
        // Measured in the font and padding its style sheets give it.
        edit->ensurePolished();
        hold();
    }
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (mayChangeTextRoom(event))
            hold();
        return false;
    }

private:
    void hold()
    {
        if (edit->placeholderText().isEmpty())
            return;
        const int needed = LineEditRoom::hintWidth(edit);
        if (edit->minimumWidth() >= needed)
            return;
        edit->setMinimumWidth(needed);
        // A dialog already on show, with a minimum of its own that its layout does not raise, is
        // widened to take the box whole (within its screen).
        QWidget* window = edit->window();
        if (!window->isVisible() || !qobject_cast<QDialog*>(window) || !window->layout())
            return;
        window->layout()->activate();
        const int wanted = window->layout()->totalMinimumSize().width();
        const int room = window->screen() ? window->screen()->availableGeometry().width() : wanted;
        if (window->width() < wanted)
            window->resize(std::min(wanted, room), window->height());
    }
    QLineEdit* edit;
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

int LineEditRoom::hintWidth(const QLineEdit* edit)
{
    const int around = edit->width() - textRect(edit).width();
    return edit->fontMetrics().horizontalAdvance(edit->placeholderText()) + 6 + std::max(around, 0);
}

bool LineEditRoom::hintFits(const QLineEdit* edit)
{
    return edit->fontMetrics().horizontalAdvance(edit->placeholderText()) <= textRect(edit).width() - 4;
}

void LineEditRoom::holdHintWhole(QLineEdit* edit)
{
    // Once an edit: its holder marks it (the holder has no meta-object of its own to be found by).
    if (!edit || edit->property(kHeld).toBool())
        return;
    edit->setProperty(kHeld, true);
    new HintHolder(edit);
}

} // namespace zuvenika
