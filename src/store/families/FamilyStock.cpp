#include "store/families/FamilyStock.h"

#include "store/VaultDatabase.h"
#include "store/common/OperationHelpers.h"
#include "store/items/InventoryItem.h"
#include "store/settings/TenantConfig.h"

namespace zuvenika {

bool FamilyStock::find(const VaultDatabase& store, const QString& tenant, const QString& itemId,
                       const QString& notFound, InventoryItem* out, QString* error)
{
    if (!store.findInventoryItem(tenant, itemId, out))
        return failWith(error, notFound);
    if (!out->variants.isEmpty())
        return failWith(error, QStringLiteral("Choose which variant of '%1' to adjust.").arg(out->name));
    return true;
}

bool FamilyStock::shortOf(const InventoryItem& item, double quantity)
{
    return item.track_inventory && item.stock_qty + 0.000001 < quantity;
}

double FamilyStock::unitCost(double given, const InventoryItem& item, double share)
{
    if (given > 0)
        return given;
    return item.cost_price > 0 ? item.cost_price : share * item.unit_price;
}

QString FamilyStock::unitOf(const InventoryItem& item)
{
    return item.unit.isEmpty() ? QStringLiteral("pcs") : item.unit;
}

QString FamilyStock::currency(const VaultDatabase& store, const QString& given)
{
    if (!given.isEmpty())
        return given;
    const QString base = store.tenantConfig().base_currency;
    return base.isEmpty() ? QStringLiteral("KES") : base;
}

QString FamilyStock::twoDecimals(double v)
{
    return QString::number(v, 'f', 2);
}

} // namespace zuvenika
