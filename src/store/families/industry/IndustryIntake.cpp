#include "store/families/industry/IndustryIntake.h"

#include "store/items/InventoryItem.h"
#include "store/ledger/ExpenseBill.h"

#include <algorithm>

namespace zuvenika::industry {

bool payOut(VaultDatabase& store, const QString& tenantId, const Payout& payout, const QString& method,
            const QString& currency, QString* voucher, ExpenseBill* posted, QString* error)
{
    const FamilyBills::Spec spec{.vendorName = payout.vendor, .accountCode = QStringLiteral("5000"),
                                 .accountName = QStringLiteral("Cost of Goods Sold (Purchases)"),
                                 .paymentMethod = method, .currency = currency, .amount = payout.amount,
                                 .notes = payout.notes};
    ExpenseBill bill;
    if (!postBill(store, tenantId, spec, "M-Pesa", &bill, nullptr))
        return failWith(error, QString::fromUtf8(payout.failure));
    *voucher = bill.ref_number;
    if (posted)
        *posted = bill;
    return true;
}

bool takeIn(VaultDatabase& store, const QString& tenantId, const Goods& goods, const QString& currency,
            QString* itemId, QString* error)
{
    InventoryItem item;
    item.id = VaultDatabase::newUuid();
    item.sku = goods.sku;
    item.name = goods.name;
    item.unit = QString::fromUtf8(goods.unit);
    item.unit_price = goods.price;
    item.cost_price = goods.cost;
    item.track_inventory = true;
    if (!newItem(store, tenantId, item, goods.quantity, currency, nullptr))
        return FamilyFrame::failSaving(error, QStringLiteral("stock item"));
    *itemId = item.id;
    return true;
}

double keptShare(double percent, double low)
{
    return std::clamp(1 - percent / 100, low, 1.0);
}

} // namespace zuvenika::industry
