#pragma once

#include <QColor>
#include <QMetaType>
#include <QString>

namespace zuvenika {

// The "In Stock" pill of a product row: glyph and bold text in the colour on a tinted fill,
// painted by ProductCellDelegate in the look of IconFont::makePillChip.
struct ProductStockChip
{
    QString text;
    QColor colour;
    QColor fill;
    char32_t glyph = 0;
};

} // namespace zuvenika

Q_DECLARE_METATYPE(zuvenika::ProductStockChip)
