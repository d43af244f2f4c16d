// Bakery and kitchen yield batches: a bake's units taken into its item's stock, the item marked
// down in the evening and, at closing, the unsold units written off and the regular price back.
#include "store/families/FamilyStock.h"
#include "store/families/industry/agro/AgroOperations.h"
#include "store/families/industry/agro/BakeryKitchenYieldBatch.h"
#include "store/items/InventoryItem.h"

#include <algorithm>

namespace zuvenika {

using Bake = BakeryKitchenYieldBatch;

ZUVENIKA_RECORD_DEFINE(BakeryKitchenYieldBatch, ZUVENIKA_BAKERY_KITCHEN_YIELD_BATCH);

// The expected yield is not among the requirements, so the summary has to cope with a batch that
// gives none.
const FamilySpec<Bake> kBakeryKitchenYieldBatches{
    .family = FamilyRegistry::bakeryKitchenYieldBatches, .initialStatus = kBakeryKitchenYieldBatchFreshOnShelf,
    .notFound = "Bakery yield batch not found.",
    .require = {{.texts = {&Bake::product_name}, .above = {{&Bake::actual_produced_units, 0.001}},
                 .message = "Enter bakery/kitchen product name and actual units produced."}},
    .audit = {.type = "bakery_yield_logged", .summary = [](const Bake& b) {
                  // 45 units out of an expected 50 give 90 %. An expected yield of 0.001 or less
                  // counts as 100 %, which avoids dividing by zero.
                  const double yield = b.expected_yield_units > 0.001
                      ? b.actual_produced_units / b.expected_yield_units * 100
                      : 100;
                  return QStringLiteral("Baked %1 (%2 · %3/%4 units = %5% yield)")
                      .arg(b.batch_number, b.product_name, fixed(b.actual_produced_units, 0),
                           fixed(b.expected_yield_units, 0), fixed(yield, 1));
              }}};
const Policy<Bake> industry::kBakeryYieldPolicy{.spec = kBakeryKitchenYieldBatches, .party = &Bake::product_name};
ZUVENIKA_FAMILY_GET(AgroVault::getBakeryKitchenYieldBatches, kBakeryKitchenYieldBatches);

// Creates the batch with the stocking as its step. An item that is already held gets the new price
// and more units; otherwise a new item is made that starts with the units baked.
bool AgroVault::logBakeryKitchenYieldBatch(const QString& tenantId, Bake& batch, QString* error)
{
    // The item the batch names, when the tenant holds it, else the first of that name; the price
    // is saved on it and the units move through the audited adjustment.
    const auto shelve = [this, error](FamilyList<Bake>& list, Bake& b) {
        InventoryItem item;
        // The new item borrows the batch number as its SKU, so the batch must have its number
        // before this step runs. The id is generated here so that the batch can keep it and the
        // evening operation can find the item again.
        if (!heldItem(core(), list.tenant(), b.item_id, b.product_name, true, &item)) {
            item.id = VaultCore::newUuid();
            item.sku = b.batch_number;
            item.name = b.product_name.trimmed();
            item.unit = QStringLiteral("pcs");
            item.unit_price = b.regular_selling_price;
            item.cost_price = b.unit_production_cost;
            item.track_inventory = true;
            b.item_id = item.id;
            return newItem(core(), list.tenant(), item, b.actual_produced_units, b.currency, error);
        }
        // True means the item may be used. The test comes before the price and the batch's item id
        // are touched.
        if (!FamilyStock::refuseVariants(item, error))
            return false;
        // Only the selling price is taken over; the cost price of an item already held stays as it
        // was.
        item.unit_price = b.regular_selling_price;
        b.item_id = item.id;
        // setStock is given the new total, not the change. A stock of 12 and a bake of 45 give 57;
        // a stock of -3 counts as 0 and gives 45.
        return FamilyStock::saveItem(core(), item, error)
            && setStock(core(), list.tenant(), item.id, std::max(item.stock_qty, 0.0) + b.actual_produced_units, error);
    };
    return FamilyList<Bake>::create(core(), kBakeryKitchenYieldBatches, tenantId, batch, error, {.step = shelve});
}

// Serves two actions: "day_closed" closes the batch, and any other value is handled as the evening
// markdown. The unsold count matters only when closing.
bool AgroVault::applyBakeryEveningMarkdownOrClose(const QString& tenantId, const QString& batchId,
                                                  const QString& action, double unsoldUnits, QString* error)
{
    const bool closing = action == QLatin1String(kBakeryKitchenYieldBatchDayClosed);
    // A negative count is taken as 0, so closing can never add units to the stock.
    const double unsold = std::max(unsoldUnits, 0.0);
    // Always from the regular price, so a markdown never compounds; a batch whose item is gone
    // still changes its state.
    const auto apply = [&](FamilyList<Bake>& list, Bake& b) {
        InventoryItem item;
        if (!b.item_id.isEmpty() && core().findInventoryItem(list.tenant(), b.item_id, &item)) {
            // Variants stand in the way only when units are to be written off; a change of price
            // alone goes through.
            if (closing && unsold > 0 && !FamilyStock::refuseVariants(item, error))
                return false;
            // A price of 180 at 35 % becomes 117, and applying it again still gives 117. The clamp
            // keeps the price at a tenth of the regular one or more, so 180 never falls below 18.
            // Closing puts 180 back.
            item.unit_price = closing ? b.regular_selling_price
                                      : b.regular_selling_price
                                            * (1 - std::clamp(b.evening_markdown_percent, 0.0, 90.0) / 100);
            // The price is saved first, and the stock is set only if that worked. With 20 in stock
            // and 8 unsold, the new total is 12.
            if (!FamilyStock::saveItem(core(), item, error)
                || (closing && unsold > 0
                    && !setStock(core(), list.tenant(), item.id, std::max(item.stock_qty, 0.0) - unsold, error)))
                return false;
        }
        // Adds to what is already recorded, so closing with 3 and later with 2 leaves 5. It stands
        // outside the item branch, so the units are counted even when the item is gone.
        if (closing)
            b.unsold_cleared_units += unsold;
        b.status = closing ? QString::fromLatin1(kBakeryKitchenYieldBatchDayClosed)
                           : QString::fromLatin1(kBakeryKitchenYieldBatchMarkdownActive);
        return true;
    };
    // The summary prints the status the step has just set, so one audit serves both the markdown
    // and the closing.
    const FamilyAudit<Bake> audit{.type = "bakery_markdown_status", .summary = [](const Bake& b) {
                                       return QStringLiteral("Updated %1 -> %2 (%3)")
                                           .arg(b.batch_number, b.status, b.product_name);
                                   }};
    return FamilyList<Bake>::update(core(), kBakeryKitchenYieldBatches, tenantId, batchId, nullptr, error,
                                     {.step = apply, .audit = audit});
}

} // namespace zuvenika
