// Chemical paint batches: a blend whose safety data sheet was verified and whose flashpoint is safe
// is kept and its whole pails taken into stock as a new item, in one commit.
#include "store/families/industry/IndustryIntake.h"
#include "store/families/industry/construction/ChemicalPaintBlendingBatch.h"
#include "store/families/industry/construction/ConstructionOperations.h"

#include <algorithm>
#include <cmath>

namespace zuvenika {

using PaintBatch = ChemicalPaintBlendingBatch;

ZUVENIKA_RECORD_DEFINE(ChemicalPaintBlendingBatch, ZUVENIKA_CHEMICAL_PAINT_BLENDING_BATCH);

// For 1040 litres with 40 lost and pails of 20, 1000 / 20 gives 50. With 1050 blended, 1010 / 20
// is 50.5 and still gives 50; the last 10 litres are not counted.
double chemicalPaintPails(const PaintBatch& b)
{
    // Written as a negated comparison so that a NaN size also gives 0, and no division by zero can
    // follow.
    if (!(b.pail_size_liters > 0.01))
        return 0;
    const double fillable = std::max(b.total_blended_liters - std::max(b.tank_wash_shrinkage_liters, 0.0), 0.0);
    return std::floor(fillable / b.pail_size_liters);
}

// Stands ahead of the policy that takes it as its spec, because objects in one file are
// initialised in the order they are defined.
const FamilySpec<PaintBatch> kChemicalPaintBatches{
    .family = FamilyRegistry::chemicalPaintBatches, .initialStatus = kChemicalPaintBlendingBatchSdsVerifiedStocked,
    .audit = {.type = "chemical_paint_batch_stocked", .summary = [](const PaintBatch& b) {
                  return QStringLiteral("Blended %1 (%2 pails · FP %3C)")
                      .arg(b.batch_number, fixed(chemicalPaintPails(b), 0), fixed(b.flashpoint_celsius, 0));
              }}};
// Both conditions belong to the gate: a verified sheet with a flashpoint of 20 is refused, and so
// is 68 without a verified sheet.
const Policy<PaintBatch> industry::kChemicalPaintPolicy{
    .spec = kChemicalPaintBatches, .party = &PaintBatch::product_shade_and_formula,
    .gate = {.flag = &PaintBatch::sds_safety_sheet_verified, .measure = &PaintBatch::flashpoint_celsius,
             .atLeast = 21,
             .text = "Chemical SDS Gate Blocked: Verified Material Safety Data Sheet (SDS) & safe flashpoint "
                     "(>= 21C) required before filling drums."}};
ZUVENIKA_FAMILY_GET(ConstructionVault::getChemicalPaintBatches, kChemicalPaintBatches);

bool ConstructionVault::blendVerifySdsAndStockPaintBatch(const QString& tenantId, PaintBatch& batch,
                                                         bool enforceComplianceGate, QString* error)
{
    const auto valid = [&](FamilyList<PaintBatch>&, PaintBatch& b) {
        // The count is already rounded down, so below 1 means no full pail at all, which also
        // covers an unusable pail size.
        if (b.product_shade_and_formula.trimmed().isEmpty() || chemicalPaintPails(b) < 1)
            return failWith(error, QStringLiteral("Enter paint/chemical formula and blended liters yielding >= 1 "
                                                  "drum/pail."));
        // Switching the gate off skips only the sheet and flashpoint conditions; the formula and
        // pail checks above still apply.
        return !enforceComplianceGate || passesGate(b)
            || failWith(error, QString::fromUtf8(kChemicalPaintPolicy.gate.text));
    };
    // Uses the same pail count as the check and the audit summary, so the three agree. The batch
    // number goes into the SKU and the name, so it must be set before this step runs.
    const auto stock = [&](FamilyList<PaintBatch>& list, PaintBatch& b) {
        // A negative cost counts as 0, and the selling price is never below the cost: 5400 over a
        // cost of 3200 stays 5400, while 3000 becomes 3200.
        const double cost = std::max(b.unit_cost_per_pail, 0.0);
        return takeIn(core(), list.tenant(),
                      {.sku = QStringLiteral("PNT-") + b.batch_number,
                       .name = QStringLiteral("%1 (%2L Pail · %3)")
                                   .arg(b.product_shade_and_formula, fixed(b.pail_size_liters, 0), b.batch_number),
                       .unit = "pails", .quantity = chemicalPaintPails(b),
                       .price = std::max(b.wholesale_price_per_pail, cost), .cost = cost},
                      b.currency, &b.packaged_stock_item_id, error);
    };
    // The check and the step capture the caller's error pointer by reference, so a refusal from
    // either reports its reason through it.
    return FamilyList<PaintBatch>::create(core(), kChemicalPaintBatches, tenantId, batch, error,
                                          {.check = valid, .step = stock});
}

} // namespace zuvenika
