#include "ui/forms/ChoiceRoom.h"

#include "ui/forms/RoomEvents.h"

#include <QAbstractItemModel>
#include <QComboBox>
#include <QStyle>
#include <QStyleOptionComboBox>

#include <algorithm>

namespace zuvenika {

namespace {

constexpr char kChoiceHeld[] = "zuvenikaChoiceHeld";

// The list box's protected option maker, reached through a pointer to its member.
struct ChoiceOption : QComboBox
{
    static auto maker() { return &ChoiceOption::initStyleOption; }
};

// Keeps its list box's minimum width at what the choice shown needs: the choice's text and icon
// inside the field the style draws it in, measured again whenever the choice, the entries (filled
// with the box's signals blocked, as a refill is), the look or the size may have changed it.
class ChoiceHolder : public QObject
{
public:
    explicit ChoiceHolder(QComboBox* combo)
        : QObject(combo)
        , combo(combo)
        , least(combo->minimumWidth())
        , characters(combo->minimumContentsLength())
    {
        // The length it was sized for becomes part of its least width, measured in its own font
        // and look: its size hint then asks no more than the choice needs.
        combo->setMinimumContentsLength(0);
        combo->installEventFilter(this);
        QObject::connect(combo, &QComboBox::currentTextChanged, this, [this] { hold(); });
        // A list of thousands of records is filled one entry at a time: an entry added, removed or
        // changed elsewhere than the choice shown leaves its room as it was, and is not measured.
        QAbstractItemModel* model = combo->model();
        QObject::connect(model, &QAbstractItemModel::rowsInserted, this, [this] { holdIfChoiceChanged(); });
        QObject::connect(model, &QAbstractItemModel::rowsRemoved, this, [this] { holdIfChoiceChanged(); });
        QObject::connect(model, &QAbstractItemModel::dataChanged, this, [this] { holdIfChoiceChanged(); });
        QObject::connect(model, &QAbstractItemModel::modelReset, this, [this] { hold(); });
        hold();
    }
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (mayChangeTextRoom(event))
            hold();
        return false;
    }

private:
    bool currentIconShown() const
    {
        const int index = combo->currentIndex();
        return index >= 0 && !combo->itemIcon(index).isNull();
    }
    void holdIfChoiceChanged()
    {
        if (combo->currentText() != heldText || currentIconShown() != heldIcon)
            hold();
    }
    void hold()
    {
        heldText = combo->currentText();
        heldIcon = currentIconShown();
        const QFontMetrics fm = combo->fontMetrics();
        const int text = heldText.isEmpty() ? 0 : fm.horizontalAdvance(heldText);
        const int asked = characters * fm.horizontalAdvance(u'X');
        // A box that sizes itself (a record list) keeps at least the least size it asks for: a
        // minimum width set here would otherwise let its row squeeze it below that.
        const int own = combo->minimumSizeHint().width();
        const int needed = std::max({least, own, ChoiceRoom::widthFor(combo, std::max(text, asked))});
        if (combo->minimumWidth() != needed)
            combo->setMinimumWidth(needed);
    }

    QComboBox* combo;
    int least;
    int characters;
    // The choice last measured, against which an entry's change is compared.
    QString heldText;
    bool heldIcon = false;
};

} // namespace

int ChoiceRoom::widthFor(const QComboBox* combo, int textWidth)
{
    // The field measured in a box wider than any: in one narrower than its frame and arrow the
    // style gives the field no width and the frame would seem to take less.
    constexpr int kWide = 4000;
    QStyleOptionComboBox option;
    (combo->*ChoiceOption::maker())(&option);
    option.rect.setWidth(kWide);
    const QRect field =
        combo->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, combo);
    const int around = std::max(kWide - field.width(), 0);
    const int index = combo->currentIndex();
    const int icon = index >= 0 && !combo->itemIcon(index).isNull() ? combo->iconSize().width() + 4 : 0;
    return textWidth + icon + around + 2;
}

void ChoiceRoom::holdChoiceWhole(QComboBox* combo)
{
    if (!combo || combo->property(kChoiceHeld).toBool())
        return;
    combo->setProperty(kChoiceHeld, true);
    // It asks for the room its choice needs, not for its longest entry's (the list opens as wide as
    // its entries need).
    combo->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    new ChoiceHolder(combo);
}

} // namespace zuvenika
