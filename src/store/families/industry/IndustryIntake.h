#pragma once

// What the families that buy goods from their suppliers and take them into stock post, inside the
// operation: the supplier's paid payout and a new item holding the goods (never an item looked up).
#include "store/families/industry/IndustryKit.h"

namespace zuvenika::industry {

// The supplier paid, in the record's currency, by the method given or "M-Pesa", from that
// method's money account; the bill's number written to `voucher`. Goods taken into stock are stock
// (Intake: the bill lands on the stock account at the price paid), a payout for nothing kept is a
// cost of goods. The family's own text when the bill cannot be saved.
struct Payout
{
    QString vendor;
    double amount = 0;
    QString notes;
    const char* failure = nullptr;
    FamilyMoney::Kind kind = FamilyMoney::Kind::Intake;
};
bool payOut(VaultCore& store, const QString& tenantId, const Payout& payout, const QString& method,
            const QString& currency, QString* voucher, ExpenseBill* posted, QString* error);

// A new tracked item of the goods, priced in the record's currency and saved with its opening
// stock; its id written to `itemId`. Its cost is the one given, else what was paid for the lot
// shared over its quantity, so its sale books its cost of goods. "Could not save the stock item;
// nothing was changed." when it cannot be saved, so goods paid for are never left unstocked.
struct Goods
{
    QString sku;
    QString name;
    const char* unit = "kg";
    double quantity = 0;
    double price = 0;
    double cost = 0;
    double paid = 0; // the price paid for the whole lot
};
bool takeIn(VaultCore& store, const QString& tenantId, const Goods& goods, const QString& currency, QString* itemId,
            QString* error);

// Goods bought from their supplier and taken into stock in one step: the payout on the stock
// account and a new item of the goods costed at the price paid per unit; with nothing to take in
// (a quantity of 0.01 or less) the payout is a cost of goods and no item is made.
bool buyIn(VaultCore& store, const QString& tenantId, Payout payout, Goods goods, const QString& method,
           const QString& currency, QString* voucher, ExpenseBill* posted, QString* itemId, QString* error);

// The share of a gross weight left once a percentage is deducted, held between `low` and 1.
double keptShare(double percent, double low = 0);

// A value entered as negative counts as 0.
double nonNegative(double value);

} // namespace zuvenika::industry
