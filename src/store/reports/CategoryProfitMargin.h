#pragma once

#include <QString>

namespace zuvenika {

// What the sales of one stock category brought in and cost.
struct CategoryProfitMargin
{
    QString category; // the category's path, or "Uncategorized / General"
    double revenue = 0; // net of line discounts, tax excluded
    double cost = 0;
    double profit = 0;
    double marginPercent = 0; // 0 when there is no revenue
    double quantity = 0;
};

} // namespace zuvenika
