#pragma once

#include <QRect>

class QLineEdit;

namespace zuvenika {

// Where a line edit draws its text, as it lays its line out: the style's contents less its text
// margins and the icon buttons at its sides (its text is clipped to that).
class LineEditRoom
{
public:
    LineEditRoom() = delete;

    static QRect textRect(const QLineEdit* edit);
    // The width the edit needs for its hint to show whole, at its present look.
    static int hintWidth(const QLineEdit* edit);
    // Whether its hint fits that room whole, with the two pixels a side it keeps clear.
    static bool hintFits(const QLineEdit* edit);
    // Keeps the edit at least as wide as its hint needs to show whole (the hint is often the box's
    // only label), at every font, style and icon it takes later.
    static void holdHintWhole(QLineEdit* edit);
};

} // namespace zuvenika
