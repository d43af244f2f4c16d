#pragma once

#include "pages/pos/PaintedButton.h"

#include <QList>
#include <QMargins>
#include <QMetaType>

namespace zuvenika {

// The buttons of one table cell, left to right, laid out as a box layout with these margins and
// spacing would place them.
struct PaintedButtonRow
{
    QList<PaintedButton> buttons;
    QMargins margins;
    int spacing = 6;
    Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter;
    int minCellWidth = 0;
};

} // namespace zuvenika

Q_DECLARE_METATYPE(zuvenika::PaintedButtonRow)
