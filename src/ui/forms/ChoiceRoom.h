#pragma once

class QComboBox;

namespace zuvenika {

// The room a list box takes for its choice: a minimum width that holds the choice it shows (or,
// editable, the text typed in it) whole in the style's field, never below the minimum it had, so
// that no row squeezes it short whichever entry is chosen; the spare width of its row it may still
// take.
class ChoiceRoom
{
public:
    ChoiceRoom() = delete;

    static void holdChoiceWhole(QComboBox* combo);
    // The width a box needs to show a text of textWidth pixels whole, with the icon of its choice,
    // in the field its style draws it in.
    static int widthFor(const QComboBox* combo, int textWidth);
};

} // namespace zuvenika
