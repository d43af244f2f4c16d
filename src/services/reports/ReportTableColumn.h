#pragma once

#include <QString>

namespace zuvenika {

// A column of a report table.
struct ReportTableColumn
{
    QString title;
    double weight = 1;      // share of the table width: weight over the sum of all weights
    int alignment = 129;    // Qt alignment flags of the heading and the cells (129 left, 130 right, 132 centred)
    bool monospace = false; // cells in the monospace face
};

} // namespace zuvenika
