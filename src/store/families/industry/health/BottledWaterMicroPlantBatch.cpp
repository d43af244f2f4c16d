// Bottled water batches: a run whose lab check passed is kept and its whole cases taken into stock
// as a new item, in one commit.
#include "store/families/industry/IndustryIntake.h"
#include "store/families/industry/health/BottledWaterMicroPlantBatch.h"
#include "store/families/industry/health/HealthOperations.h"

#include <algorithm>

namespace zuvenika {

using WaterBatch = BottledWaterMicroPlantBatch;

// Fields are defined from the header's list, the one the record macro there uses too, so the list
// is the single place to add one.
ZUVENIKA_RECORD_DEFINE(BottledWaterMicroPlantBatch, ZUVENIKA_BOTTLED_WATER_MICROPLANT_BATCH);

namespace {

// Negative rejects count as 0, so they cannot add bottles. The result itself may be negative when
// more were rejected than fed, and callers have to allow for that.
int goodBottles(const WaterBatch& b)
{
    return b.pet_preforms_fed_count - std::max(b.blown_reject_preforms, 0);
}

// The rejects as a percentage of the preforms fed: 100 of 2500 gives 4. Multiplying by 100.0 first
// keeps the division out of integers, and a run with nothing fed gives 0 instead of dividing by
// zero.
double shrinkPercent(const WaterBatch& b)
{
    return b.pet_preforms_fed_count >= 1 ? 100.0 * std::max(b.blown_reject_preforms, 0) / b.pet_preforms_fed_count : 0;
}

} // namespace

// Integer division drops a part-filled case: 2400 good bottles at 24 make 100 cases, and 2410
// still make 100.
int bottledWaterCases(const WaterBatch& b)
{
    return b.bottles_per_retail_case >= 1 ? std::max(goodBottles(b), 0) / b.bottles_per_retail_case : 0;
}

const FamilySpec<WaterBatch> kBottledWaterBatches{
    .family = FamilyRegistry::bottledWaterBatches, .initialStatus = kBottledWaterMicroPlantBatchQcApprovedStocked,
    .audit = {.type = "water_plant_batch_stocked", .summary = [](const WaterBatch& b) {
                  return QStringLiteral("QC Passed %1 (%2 cases · TDS %3 ppm · Shrink %4%)")
                      .arg(b.batch_number, QString::number(bottledWaterCases(b)), fixed(b.tds_lab_reading_ppm, 0),
                           fixed(shrinkPercent(b), 1));
              }}};
// No amount and no document field are named, because this family takes goods into stock and issues
// no bill.
const Policy<WaterBatch> industry::kBottledWaterPolicy{.spec = kBottledWaterBatches,
                                                       .party = &WaterBatch::brand_and_bottle_size,
                                                       .gate = {.flag = &WaterBatch::ozone_micro_lab_passed}};
ZUVENIKA_FAMILY_GET(HealthVault::getBottledWaterBatches, kBottledWaterBatches);

// The limit is the batch's own, so the gate is written out rather than as bounds.
bool industry::passesGate(const WaterBatch& b)
{
    // The small margin absorbs rounding in the reading: with a limit of 250, 250.00005 passes and
    // 250.001 does not. A negative reading fails.
    return b.ozone_micro_lab_passed && b.tds_lab_reading_ppm >= 0 && b.tds_lab_reading_ppm <= b.max_safe_tds_ppm + 0.0001;
}
// Empty because this gate asks for no certificate reference.
QString industry::referenceSample(const WaterBatch&)
{
    return {};
}

bool HealthVault::qcReleaseAndStockWaterBatch(const QString& tenantId, WaterBatch& batch, bool enforceComplianceGate,
                                              QString* error)
{
    // The entries are checked before the gate. The run must fill at least one case: 2500 fed with
    // 2480 rejected leaves 20 bottles, too few for a case of 24.
    const auto valid = [&](FamilyList<WaterBatch>&, WaterBatch& b) {
        if (b.brand_and_bottle_size.trimmed().isEmpty() || b.bottles_per_retail_case < 1
            || goodBottles(b) < b.bottles_per_retail_case)
            return failWith(error, QStringLiteral("Enter water brand/pack size and valid PET preform blow count "
                                                  "yielding >= 1 case."));
        // Switching enforcement off skips the laboratory gate only; the checks above still apply.
        return !enforceComplianceGate || passesGate(b)
            || failWith(error, QStringLiteral("Water Lab QC Blocked: Batch failed ozone microbiological check or TDS "
                                              "reading %1 ppm exceeds safe KEBS limit %2 ppm.")
                                   .arg(fixed(b.tds_lab_reading_ppm, 0), fixed(b.max_safe_tds_ppm, 0)));
    };
    const auto stock = [&](FamilyList<WaterBatch>& list, WaterBatch& b) {
        // Floored at 0 here because it is also the lowest selling price below: cost 260 with
        // wholesale 200 stocks at 260, with wholesale 480 at 480.
        const double cost = std::max(b.unit_cost_per_case, 0.0);
        // The batch number goes into the SKU, which ties the item to its run. The record's stock
        // item field is passed by address for the intake to fill in.
        return takeIn(core(), list.tenant(),
                      {.sku = QStringLiteral("WTR-") + b.batch_number,
                       .name = QStringLiteral("%1 (%2 · TDS %3ppm)")
                                   .arg(b.brand_and_bottle_size, b.batch_number, fixed(b.tds_lab_reading_ppm, 0)),
                       .unit = "cases", .quantity = double(bottledWaterCases(b)),
                       .price = std::max(b.wholesale_price_per_case, cost), .cost = cost},
                      b.currency, &b.packaged_stock_item_id, error);
    };
    return FamilyList<WaterBatch>::create(core(), kBottledWaterBatches, tenantId, batch, error,
                                          {.check = valid, .step = stock});
}

} // namespace zuvenika
