// Coffee roastery batches: a roast that passes its cupping gate is kept and its packs taken into
// stock as a new item, in one commit.
#include "store/families/industry/IndustryIntake.h"
#include "store/families/industry/agro/AgroOperations.h"
#include "store/families/industry/agro/CoffeeRoasteryBatchRun.h"

#include <algorithm>
#include <cmath>

namespace zuvenika {

using RoastBatch = CoffeeRoasteryBatchRun;

ZUVENIKA_RECORD_DEFINE(CoffeeRoasteryBatchRun, ZUVENIKA_COFFEE_ROASTERY_BATCH_RUN);

namespace {

// Shared by the spec and by the check in the release operation, so a missing weight and an output
// above the input are refused in the same words.
constexpr const char* kEnterRoast = "Enter origin/roast profile, green bean kg, and valid roasted output (<= green input).";

// The weight lost in roasting as a share of the input: 50 kg in and 41 kg out give 18 %. An input
// of 0.001 kg or less gives 0 instead of a division by zero.
double roastLossPercent(const RoastBatch& b)
{
    return b.green_bean_input_kg > 0.001 ? (b.green_bean_input_kg - b.roasted_output_kg) / b.green_bean_input_kg * 100
                                         : 0;
}

} // namespace

// 41 kg in packs of 250 g give 164. A remainder too small for a pack is dropped: 41.1 kg still
// gives 164. The audit summary and the stock intake both use this count, so they agree.
int coffeeRoastPacks(const RoastBatch& b)
{
    // The small allowance keeps a pack that fills exactly from being lost to rounding.
    return b.pack_weight_grams > 1
        ? int(std::floor(std::max(b.roasted_output_kg, 0.0) * 1000 / b.pack_weight_grams + 1e-9))
        : 0;
}

// The batch is created in its approved status, so there is no pending state: with the gate
// enforced, a roast that fails it is refused, not stored. The spec's bounds test each weight
// alone; comparing the two is left to the check below.
const FamilySpec<RoastBatch> kCoffeeRoasteryBatches{
    .family = FamilyRegistry::coffeeRoasteryBatches, .initialStatus = kCoffeeRoasteryBatchRunQcApprovedPacked,
    .require = {{.texts = {&RoastBatch::origin_and_roast_profile},
                 .above = {{&RoastBatch::green_bean_input_kg, 0.01}, {&RoastBatch::roasted_output_kg, 0.01}},
                 .message = kEnterRoast}},
    .audit = {.type = "coffee_roast_batch_released", .summary = [](const RoastBatch& b) {
                  return QStringLiteral("Roasted %1 (%2% loss · %3 packs · Cupping %4)")
                      .arg(b.roast_batch_number, fixed(roastLossPercent(b), 1), QString::number(coffeeRoastPacks(b)),
                           fixed(b.cupping_score_points, 1));
              }}};
const Policy<RoastBatch> industry::kCoffeeRoastPolicy{.spec = kCoffeeRoasteryBatches,
                                                      .party = &RoastBatch::origin_and_roast_profile};
ZUVENIKA_FAMILY_GET(AgroVault::getCoffeeRoasteryBatches, kCoffeeRoasteryBatches);

// The threshold is the batch's own, so the gate is written out rather than as bounds.
bool industry::passesGate(const RoastBatch& b)
{
    // The allowance absorbs rounding only: against a threshold of 80, a score of 79.99995 passes
    // and 79.9 does not.
    return b.cupping_score_points + 0.0001 >= b.min_specialty_cupping_score;
}
// This gate compares two scores and asks for no certificate reference, so there is no sample to
// offer.
QString industry::referenceSample(const RoastBatch&)
{
    return {};
}

// The check tests the roast and the step takes its packs into stock. Turning the gate off skips
// the cupping score alone; the other requirements still hold.
bool AgroVault::roastAndQcReleaseCoffeeBatch(const QString& tenantId, RoastBatch& batch, bool enforceComplianceGate,
                                             QString* error)
{
    const auto valid = [&](FamilyList<RoastBatch>&, RoastBatch& b) {
        // Beans lose weight in roasting, so more out than in is taken as a wrong entry. The
        // allowance lets equal weights through despite rounding.
        if (b.roasted_output_kg > b.green_bean_input_kg + 0.0001)
            return failWith(error, QString::fromUtf8(kEnterRoast));
        // Reads from left to right: a gate that is off or passed gives true, and only otherwise is
        // the error set and false returned.
        return !enforceComplianceGate || passesGate(b)
            || failWith(error, QStringLiteral("Roastery Cupping QC Blocked: Batch scored %1 pts vs specialty threshold "
                                              "%2 pts.")
                                   .arg(fixed(b.cupping_score_points, 1), fixed(b.min_specialty_cupping_score, 1)));
    };
    // An output too small to fill one pack still succeeds, but no item is made and the batch gets
    // no item id here.
    const auto pack = [&](FamilyList<RoastBatch>& list, RoastBatch& b) {
        // A negative cost counts as 0, and the price is never below the cost: a cost of 420 with a
        // retail price of 300 is stocked at 420.
        const double cost = std::max(b.unit_cost_per_pack, 0.0);
        return coffeeRoastPacks(b) < 1
            || takeIn(core(), list.tenant(),
                      {.sku = QStringLiteral("COF-") + b.roast_batch_number,
                       .name = QStringLiteral("%1 (%2g Pack · %3)")
                                   .arg(b.origin_and_roast_profile, fixed(b.pack_weight_grams, 0), b.roast_batch_number),
                       .unit = "packs", .quantity = double(coffeeRoastPacks(b)),
                       .price = std::max(b.retail_price_per_pack, cost), .cost = cost},
                      b.currency, &b.packaged_stock_item_id, error);
    };
    return FamilyList<RoastBatch>::create(core(), kCoffeeRoasteryBatches, tenantId, batch, error,
                                          {.check = valid, .step = pack});
}

} // namespace zuvenika
