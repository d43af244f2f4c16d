/*
 * Pays a supplier through a bill and puts the goods bought into stock as a new item. buyIn joins
 * the two steps: payOut runs first and its amount becomes the lot price from which takeIn works
 * out the unit cost. A failed step returns false at once, and the caller's operation has to undo
 * what was already posted.
 */
#include "store/families/industry/IndustryIntake.h"

#include "store/items/InventoryItem.h"
#include "store/ledger/ExpenseBill.h"

#include <algorithm>

namespace zuvenika::industry {

bool payOut(VaultCore& store, const QString& tenantId, const Payout& payout, const QString& method,
            const QString& currency, QString* voucher, ExpenseBill* posted, QString* error)
{
    FamilyBills::Spec spec{.vendorName = payout.vendor, .paymentMethod = method, .currency = currency,
                           .amount = payout.amount, .notes = payout.notes};
    FamilyBills::bookTo(spec, payout.kind);
    ExpenseBill bill;
    // The inner error is dropped, so the caller reads the family's own text instead.
    if (!postBill(store, tenantId, spec, "M-Pesa", &bill, nullptr))
        return failWith(error, QString::fromUtf8(payout.failure));
    *voucher = bill.ref_number;
    if (posted)
        *posted = bill;
    return true;
}

bool takeIn(VaultCore& store, const QString& tenantId, const Goods& goods, const QString& currency, QString* itemId,
            QString* error)
{
    InventoryItem item;
    item.id = VaultCore::newUuid();
    item.sku = goods.sku;
    item.name = goods.name;
    item.unit = QString::fromUtf8(goods.unit);
    item.unit_price = goods.price;
    // With no cost given, 5000 paid for 200 units makes 25 each. The quantity test keeps the
    // division away from zero.
    item.cost_price = goods.cost > 0 ? goods.cost
        : goods.paid > 0 && goods.quantity > 0.000001 ? goods.paid / goods.quantity
                                                      : 0;
    item.track_inventory = true;
    if (!newItem(store, tenantId, item, goods.quantity, currency, nullptr))
        return FamilyFrame::failSaving(error, QStringLiteral("stock item"));
    *itemId = item.id;
    return true;
}

bool buyIn(VaultCore& store, const QString& tenantId, Payout payout, Goods goods, const QString& method,
           const QString& currency, QString* voucher, ExpenseBill* posted, QString* itemId, QString* error)
{
    const bool kept = goods.quantity > 0.01;
    if (!kept)
        payout.kind = FamilyMoney::Kind::CostOfGoods; // nothing held: what was paid is a cost of goods
    // Set before takeIn, replacing any lot price the caller gave, so the item's cost agrees with
    // the bill.
    goods.paid = payout.amount;
    return payOut(store, tenantId, payout, method, currency, voucher, posted, error)
        && (!kept || takeIn(store, tenantId, goods, currency, itemId, error));
}

double keptShare(double percent, double low)
{
    // A deduction of 12 percent leaves 0.88; 120 percent would leave -0.2 and is held at `low`,
    // while a negative percentage cannot raise the share above 1.
    return std::clamp(1 - percent / 100, low, 1.0);
}

double nonNegative(double value)
{
    return std::max(value, 0.0);
}

} // namespace zuvenika::industry
