#pragma once

#include <QMetaType>
#include <QString>

namespace zuvenika {

// A rounded pill of bold text on a tinted background, painted by PosCellDelegate in the look of
// IconFont::makePillChip (without a glyph).
struct PaintedChip
{
    QString text;
    QString colour;
    QString background;
};

} // namespace zuvenika

Q_DECLARE_METATYPE(zuvenika::PaintedChip)
