#pragma once

#include <QString>

namespace zuvenika {

// One salesperson's sales and the commission they earn on them.
struct StaffSalesLeaderboardEntry
{
    QString salesperson; // the name, or "Counter / Store Cashier"
    int salesCount = 0;
    double salesTotal = 0;
    double averageSale = 0;
    double commission = 0;
};

} // namespace zuvenika
