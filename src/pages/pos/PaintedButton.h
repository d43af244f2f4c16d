#pragma once

#include <QString>

namespace zuvenika {

// A push button that a table cell shows without being a widget of its own: PosCellDelegate paints
// it as the styled button it describes would look, and reports its clicks by id. Large tables thus
// cost no widgets per row.
struct PaintedButton
{
    int id = 0;
    QString text;
    char32_t glyph = 0;
    QString glyphColour; // empty: the theme's primary text colour
    int glyphSize = 11;
    QString objectName = QStringLiteral("TableActionBtn");
    QString styleSheet;
    int minWidth = 0;   // at least this wide (it is never narrower than its text)
    int fixedWidth = 0; // exactly this wide when above 0
    int height = 30;
    bool enabled = true;
    QString toolTip;
};

} // namespace zuvenika
