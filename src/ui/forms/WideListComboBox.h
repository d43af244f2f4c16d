#pragma once

#include <QComboBox>

namespace zuvenika {

// A list box sized for a fair number of characters, or for its choice where that is longer, so the
// choice shows whole, with room for an icon only where its choice has one; its list opens wide
// enough for its longest entry, measured when the list opens.
// Measuring every entry (a whole catalogue) when the box is made, or making its list at once as
// setting a size policy does, would cost each dialog that shows one, whether its list is ever
// opened or not.
class WideListComboBox : public QComboBox
{
public:
    // characters: the entry length the box is sized for; extra: the room the list takes beyond
    // its longest entry (its margins and the scroll bar).
    WideListComboBox(int characters, int extra, QWidget* parent = nullptr);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    void showPopup() override;

private:
    int characters;
    int extra;
};

} // namespace zuvenika
