// Craft brewery batches: a batch whose excise stamp batch is given is racked, its whole kegs taken
// into stock as a new item, in one commit.
#include "store/families/industry/IndustryIntake.h"
#include "store/families/industry/warehouse/CraftBreweryExciseBatch.h"
#include "store/families/industry/warehouse/WarehouseOperations.h"

#include <algorithm>
#include <cmath>

namespace zuvenika {

using BrewBatch = CraftBreweryExciseBatch;

// Turns a tank volume into a count of saleable kegs and stocks them under a new item. The strength
// and the keg count are not stored but worked out from the batch on each use, so the check, the
// stock quantity, the item name and the audit text agree. The check looks at the style, the yield
// and the excise reference and writes nothing; the step does the stocking.
ZUVENIKA_RECORD_DEFINE(CraftBreweryExciseBatch, ZUVENIKA_CRAFT_BREWERY_EXCISE_BATCH);

double breweryAbv(const BrewBatch& b)
{
    // The defaults 1.056 and 1.012 give 0.044 × 131.25 = 5.775, shown as 5.8%.
    return std::max((b.original_gravity - b.final_gravity) * 131.25, 0.0);
}

double breweryKegs(const BrewBatch& b)
{
    // A tank of 610 litres and kegs of 30 give 20; the last 10 litres are not stocked. The test
    // also keeps a zero volume from being a divisor.
    return b.keg_or_case_volume_liters > 0.01 ? std::floor(b.bright_tank_volume_liters / b.keg_or_case_volume_liters)
                                              : 0;
}

// The first status already says stocked, because the same create that saves the batch also takes
// in its kegs.
const FamilySpec<BrewBatch> kCraftBreweryBatches{
    .family = FamilyRegistry::craftBreweryBatches, .initialStatus = kCraftBreweryExciseBatchExciseStampedStocked,
    .audit = {.type = "brewery_egms_racked", .summary = [](const BrewBatch& b) {
                  return LabelledText::fill(QStringLiteral("Racked %1 (%2% ABV · %3 kegs · EGMS %4)"),
                                            {b.batch_number, fixed(breweryAbv(b), 1), fixed(breweryKegs(b), 0),
                                             b.egms_excise_stamp_batch_ref});
              }}};
const Policy<BrewBatch> industry::kCraftBreweryPolicy{
    .spec = kCraftBreweryBatches, .party = &BrewBatch::beer_or_wine_style,
    .gate = {.reference = &BrewBatch::egms_excise_stamp_batch_ref,
             .text = "Brewery Excise Gate Blocked: Valid KRA EGMS excise stamp batch reference is mandatory before "
                     "racking/bottling.",
             .sample = "EGMS-KE-2026-99104"}};
ZUVENIKA_FAMILY_GET(WarehouseVault::getCraftBreweryBatches, kCraftBreweryBatches);

bool WarehouseVault::stampExciseAndRackBreweryBatch(const QString& tenantId, BrewBatch& batch,
                                                    bool enforceComplianceGate, QString* error)
{
    const auto valid = [&](FamilyList<BrewBatch>&, BrewBatch& b) {
        // Less than one whole keg would create a stock item with no quantity.
        if (b.beer_or_wine_style.trimmed().isEmpty() || breweryKegs(b) < 1)
            return failWith(error, QStringLiteral("Enter beer/wine style and bright tank volume yielding >= 1 "
                                                  "keg/case."));
        // With enforcement off, the batch goes through without a stamp reference. The refusal text
        // is read from the policy, so the gate's wording is kept in one place.
        return !enforceComplianceGate || passesGate(b)
            || failWith(error, QString::fromUtf8(kCraftBreweryPolicy.gate.text));
    };
    const auto rack = [&](FamilyList<BrewBatch>& list, BrewBatch& b) {
        // A negative cost becomes 0, and the price is never below the cost: a cost of 7500 with a
        // price of 7000 is stocked at 7500.
        const double cost = std::max(b.unit_cost_per_keg, 0.0);
        return takeIn(core(), list.tenant(),
                      {.sku = QStringLiteral("BRW-") + b.batch_number,
                       .name = QStringLiteral("%1 (%2% ABV · %3)")
                                   .arg(b.beer_or_wine_style, fixed(breweryAbv(b), 1), b.batch_number),
                       .unit = "kegs", .quantity = breweryKegs(b),
                       .price = std::max(b.wholesale_price_per_keg, cost), .cost = cost},
                      b.currency, &b.keg_stock_item_id, error);
    };
    return FamilyList<BrewBatch>::create(core(), kCraftBreweryBatches, tenantId, batch, error,
                                         {.check = valid, .step = rack});
}

} // namespace zuvenika
