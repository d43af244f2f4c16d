// Production batches: a recipe's raw materials leave stock, the finished goods come in at the
// weighted cost of what the batch really cost, and the executed batch is kept, all at once.
#include "store/families/FamilyOperations.h"
#include "store/families/FamilyStock.h"
#include "store/families/stock/ProductionBatchOrder.h"
#include "store/items/InventoryItem.h"

#include <QHash>

#include <algorithm>
#include <cmath>

namespace zuvenika {

ZUVENIKA_RECORD_DEFINE(ProductionBatchOrder, ZUVENIKA_PRODUCTION_BATCH_ORDER);

namespace {

using Batches = FamilyList<ProductionBatchOrder>;

struct Consumption
{
    QString itemId;
    double need = 0;
    double componentCost = 0; // the component's own unit cost, when it gives one
};

// Checks every component before anything changes and costs the batch; a raw material listed on
// several components must cover the sum of their needs.
bool checkComponents(const VaultCore& store, const QString& tenant, const ProductionBatchOrder& order,
                     std::vector<Consumption>& out, double& rawCost, QString* error)
{
    QHash<QString, double> needed;
    rawCost = 0;
    for (const BomComponent& c : order.components) {
        if (c.component_item_id == order.finished_item_id)
            return failWith(error, QStringLiteral("A raw material cannot be the same item as the finished product."));
        InventoryItem raw;
        if (!FamilyStock::find(store, tenant, c.component_item_id, QStringLiteral("Raw material not found: ")
                                   + c.component_name, &raw, error))
            return false;
        const double need = c.qty_per_unit * order.planned_qty;
        const double total = needed[raw.id] += need;
        if (FamilyStock::shortOf(raw, total))
            return failWith(
                error,
                QStringLiteral("Insufficient raw material %1: need %2 %3, have %4 %3.")
                    .arg(raw.name, QString::number(total, 'f', 2), raw.unit, QString::number(raw.stock_qty, 'f', 2)));
        rawCost += need * FamilyStock::unitCost(c.unit_cost, raw, 0.7);
        out.push_back({raw.id, need, c.unit_cost});
    }
    return true;
}

bool consume(VaultCore& store, const QString& tenant, const Consumption& c, QString* error)
{
    InventoryItem raw;
    if (c.componentCost > 0 && store.findInventoryItem(tenant, c.itemId, &raw)
        && std::fabs(c.componentCost - raw.cost_price) > 0.001) {
        raw.cost_price = c.componentCost; // the raw material's cost follows what the recipe paid for it
        if (!FamilyStock::saveItem(store, raw, error))
            return false;
    }
    return FamilyPostings::stock(store, tenant, c.itemId, -c.need, QString(), error);
}

} // namespace

const FamilySpec<ProductionBatchOrder> kProductionBatches{
    .family = FamilyRegistry::productionBatches,
    .initialStatus = "completed",
    .require = {{.texts = {&ProductionBatchOrder::finished_item_id},
                 .above = {{&ProductionBatchOrder::planned_qty, 0}},
                 .message = "Select a finished product and batch quantity > 0."}},
};

ZUVENIKA_FAMILY_GETTERS(VaultCore::getProductionBatches, VaultCore::sharedProductionBatches, kProductionBatches);

bool VaultCore::executeProductionBatch(const QString& tenantId, ProductionBatchOrder& order, QString* error,
                                       bool saveRecipe, double retailPrice, double wholesalePrice)
{
    InventoryItem product;
    std::vector<Consumption> consumptions;
    double rawCost = 0;
    const auto check = [&](Batches& list, ProductionBatchOrder& done) {
        // The finished goods come in through the stock adjustment too: not onto an item kept by variant.
        if (!FamilyStock::find(*this, list.tenant(), done.finished_item_id,
                               QStringLiteral("Selected finished product was not found."), &product, error))
            return false;
        done.finished_item_name = product.name;
        done.unit = FamilyStock::unitOf(product);
        if (done.components.isEmpty())
            done.components = product.bom_components;
        if (done.components.isEmpty())
            return failWith(error, QStringLiteral("Define at least one raw material / recipe component (BOM) first."));
        return checkComponents(*this, list.tenant(), done, consumptions, rawCost, error);
    };
    const auto make = [&](Batches& list, ProductionBatchOrder& done) {
        const QString& tenant = list.tenant();
        for (const Consumption& c : consumptions)
            if (!consume(*this, tenant, c, error))
                return false;
        const double total = rawCost + std::max(done.labour_overhead_cost, 0.0);
        done.raw_material_cost = rawCost;
        done.computed_unit_cost = total / done.planned_qty;
        // A negative stock is reset to nothing before the batch comes in.
        const double old = std::max(product.stock_qty, 0.0);
        const double newStock = old + done.planned_qty;
        const double previousCost = product.cost_price > 0 ? product.cost_price : done.computed_unit_cost;
        if (!FamilyPostings::stock(*this, tenant, product.id, newStock - product.stock_qty, QString(), error)
            || !findInventoryItem(tenant, product.id, &product))
            return false;
        product.cost_price = newStock <= 0.0001 ? done.computed_unit_cost : (old * previousCost + total) / newStock;
        if (saveRecipe)
            product.bom_components = done.components;
        if (retailPrice > 0)
            product.unit_price = retailPrice;
        if (wholesalePrice > 0) {
            product.wholesale_price = wholesalePrice;
            if (product.wholesale_min_qty <= 0)
                product.wholesale_min_qty = 10;
        }
        return FamilyStock::saveItem(*this, product, error);
    };
    return Batches::create(*this, kProductionBatches, tenantId, order, error, {.check = check, .step = make});
}

} // namespace zuvenika
