#pragma once

#include <QString>

namespace zuvenika {

class VaultDatabase;

// Money as the point of sale and its tender dialogs write and read it: the English number format
// (comma thousands separators, a point before the decimals), rounded half away from zero.
class PosMoneyText
{
public:
    // "1,234.50" (decimals 2) or "1,235" (decimals 0).
    static QString number(double amount, int decimals = 2);
    // The currency code, one space and number(): "KES 1,234.50".
    static QString format(const QString& currency, double amount, int decimals = 2);
    // A typed amount: trimmed, every comma removed, read as a plain decimal number; 0 when it does
    // not read.
    static double readAmount(const QString& text);
    // The tenant's base currency, "KES" when it is empty or there is no store.
    static QString baseCurrency(const VaultDatabase* store);
};

} // namespace zuvenika
