#pragma once

#include <QString>

namespace zuvenika {

class VaultDatabase;

// Money as the point of sale and its tender dialogs read it (moneyText writes it): the English
// number format, comma thousands separators and a point before the decimals.
class PosMoneyText
{
public:
    // A typed amount: trimmed, every comma removed, read as a plain decimal number; 0 when it does
    // not read.
    static double readAmount(const QString& text);
    // The tenant's base currency, "KES" when it is empty or there is no store.
    static QString baseCurrency(const VaultDatabase* store);
};

} // namespace zuvenika
