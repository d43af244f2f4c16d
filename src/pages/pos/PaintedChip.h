#pragma once

#include <QMetaType>
#include <QString>

namespace zuvenika {

// A rounded pill of bold text on a tinted background, painted by PosCellDelegate in the look of
// IconFont::makePillChip, with a leading glyph of the icon font when one is given.
struct PaintedChip
{
    QString text;
    QString colour;
    QString background;
    char32_t glyph = 0;
};

} // namespace zuvenika

Q_DECLARE_METATYPE(zuvenika::PaintedChip)
