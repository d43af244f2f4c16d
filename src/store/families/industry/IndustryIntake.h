#pragma once

// What the families that buy goods from their suppliers and take them into stock post, inside the
// operation: the supplier's paid payout and a new item holding the goods (never an item looked up).
#include "store/families/industry/IndustryKit.h"

namespace zuvenika::industry {

// The supplier paid on cost of goods sold ("5000"), in the record's currency, by the method given
// or "M-Pesa", from that method's money account; the bill's number written to `voucher`. The
// family's own text when the bill cannot be saved.
struct Payout
{
    QString vendor;
    double amount = 0;
    QString notes;
    const char* failure = nullptr;
};
bool payOut(VaultDatabase& store, const QString& tenantId, const Payout& payout, const QString& method,
            const QString& currency, QString* voucher, ExpenseBill* posted, QString* error);

// A new tracked item of the goods, priced in the record's currency, its opening stock taken in
// through the audited adjustment; its id written to `itemId`. "Could not save the stock item;
// nothing was changed." when it cannot be saved, so goods paid for are never left unstocked.
struct Goods
{
    QString sku;
    QString name;
    const char* unit = "kg";
    double quantity = 0;
    double price = 0;
    double cost = 0;
};
bool takeIn(VaultDatabase& store, const QString& tenantId, const Goods& goods, const QString& currency,
            QString* itemId, QString* error);

// The share of a gross weight left once a percentage is deducted, held between `low` and 1.
double keptShare(double percent, double low = 0);

} // namespace zuvenika::industry
