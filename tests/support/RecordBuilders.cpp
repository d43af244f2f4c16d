/*
 * Fills store records in memory and returns them by value; nothing is saved here, so a test that
 * wants the record in the store saves it itself.
 */
#include "RecordBuilders.h"

#include "store/VaultCore.h"
#include "store/items/ProductVariant.h"

namespace zuvenika::test {

InventoryItem makeItem(const QString& tenantId, const QString& id, const QString& name, double stock, double price,
                       double cost)
{
    InventoryItem item;
    item.id = id.isEmpty() ? VaultCore::newUuid() : id;
    item.tenant_id = tenantId;
    item.name = name;
    item.stock_qty = stock;
    item.unit_price = price;
    item.cost_price = cost;
    return item;
}

InventoryItem makeVariantItem(const QString& tenantId, const QString& id, const QString& name,
                              const QString& variantId, const QString& variantName, double variantStock)
{
    // The item's own stock, price and cost stay at the default 0; only the variant holds stock.
    InventoryItem item = makeItem(tenantId, id, name);
    ProductVariant v;
    v.id = variantId;
    v.name = variantName;
    v.stock_qty = variantStock;
    item.variants = {v};
    return item;
}

ExpenseBill makeDrawerExpense(const QString& tenantId, const QString& payee, const QString& accountCode, double amount)
{
    ExpenseBill b;
    b.tenant_id = tenantId;
    b.record_type = QStringLiteral("expense");
    b.vendor_name = payee;
    b.expense_account_code = accountCode;
    b.paid_from_account_code = QStringLiteral("1000");
    b.status = QStringLiteral("paid");
    // Subtotal and total take the same figure: an amount of 250 gives 250 in both, with no
    // difference left for tax.
    b.subtotal = b.total_amount = amount;
    return b;
}

} // namespace zuvenika::test
