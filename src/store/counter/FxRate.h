#pragma once

#include <QString>

namespace zuvenika {

// One cached exchange rate: units of target_currency for one unit of base_currency. Rates are
// shared by every tenant of the installation.
struct FxRate
{
    QString base_currency;
    QString target_currency;
    double rate = 0;
    QString cached_at;
};

} // namespace zuvenika
