#pragma once

#include <QString>

namespace zuvenika {

// One slice of a report's proportion bar.
struct ReportChartSlice
{
    QString label;
    double amount = 0; // weight in the bar; a negative amount counts as zero in the total
    QString amountText;
    QString colorHex; // "#RRGGBB"
};

} // namespace zuvenika
