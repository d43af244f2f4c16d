#pragma once

#include <QStringList>

namespace zuvenika {

// How a table row is drawn and how tall it is.
enum class ReportRowStyle : int {
    Normal = 0,
    Section = 1, // heading row inside a table
    Subtotal = 2,
    GrandTotal = 3,
};

// A row of a report table: one text per column (fewer print empty, more are not painted).
struct ReportTableRow
{
    QStringList cells;
    ReportRowStyle style = ReportRowStyle::Normal;
    int indent = 0; // indent steps of the first cell
};

} // namespace zuvenika
