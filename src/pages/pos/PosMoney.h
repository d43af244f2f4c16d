#pragma once

#include <QString>

namespace zuvenika {

class VaultDatabase;

// Money as the sale screen writes it: the currency code, one space and the amount in the English
// number format with two decimals ("KES 1,234.50").
class PosMoney
{
public:
    // The amount alone: comma thousands separators, a point and two decimals; never "-0.00".
    static QString amount(double value);
    static QString format(const QString& currency, double value);
    // The tenant's base currency, "KES" when it is empty or there is no store.
    static QString baseCurrency(const VaultDatabase* store);
};

} // namespace zuvenika
