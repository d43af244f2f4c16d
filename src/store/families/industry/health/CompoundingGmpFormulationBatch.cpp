// Compounded pharmaceutical batches: a batch that passed its stability test under a sign-off is kept
// and its whole bottles taken into stock as a new item, in one commit.
#include "store/families/industry/IndustryIntake.h"
#include "store/families/industry/health/CompoundingGmpFormulationBatch.h"
#include "store/families/industry/health/HealthOperations.h"

#include <algorithm>
#include <cmath>

namespace zuvenika {

using GmpBatch = CompoundingGmpFormulationBatch;

ZUVENIKA_RECORD_DEFINE(CompoundingGmpFormulationBatch, ZUVENIKA_COMPOUNDING_GMP_FORMULATION_BATCH);

namespace {

// The sign-off as the texts name it; a batch released without one (the gate off) names none.
QString gmpSignOffPart(const GmpBatch& b)
{
    // The blank test trims, but the text returned keeps the sign-off as entered. An empty result
    // closes up in both places that append it, the audit summary and the stock item's name.
    const QString& qa = b.pharmacist_qa_sign_off;
    return qa.trimmed().isEmpty() ? QString() : QStringLiteral(" · QA ") + qa;
}

} // namespace

// Counts whole bottles only. With 6000 ml compounded, 300 ml lost and 30 ml a bottle, 5700 / 30
// gives 190. The check, the stock quantity and the audit text all call this function, so the three
// agree on the count.
int compoundingGmpBottles(const GmpBatch& b)
{
    // Comes before the division, so a zero or tiny volume never divides; the negated comparison
    // turns away a NaN volume too.
    if (!(b.bottle_fill_volume_ml > 0.01))
        return 0;
    // The inner max keeps a negative loss from adding to the bulk. The outer one turns a loss
    // larger than the bulk into 0 ml, and so into no bottles.
    const double fillable = std::max(b.bulk_compounded_ml - std::max(b.fill_loss_and_qc_sample_ml, 0.0), 0.0);
    return int(std::floor(fillable / b.bottle_fill_volume_ml));
}

const FamilySpec<GmpBatch> kCompoundingGmpBatches{
    .family = FamilyRegistry::compoundingGmpBatches, .initialStatus = kCompoundingGmpFormulationBatchGmpReleasedStocked,
    .audit = {.type = "gmp_compounding_released", .summary = [](const GmpBatch& b) {
                  return QStringLiteral("Released %1 (%2 units%3)")
                      .arg(b.batch_number, QString::number(compoundingGmpBottles(b)), gmpSignOffPart(b));
              }}};
const Policy<GmpBatch> industry::kCompoundingGmpPolicy{
    .spec = kCompoundingGmpBatches, .party = &GmpBatch::formula_name_and_strength,
    .gate = {.flag = &GmpBatch::gmp_stability_passed, .reference = &GmpBatch::pharmacist_qa_sign_off,
             .text = "GMP Stability Gate Blocked: Passed stability test and licensed Pharmacist/QA sign-off are "
                     "mandatory before releasing compounded units."}};
ZUVENIKA_FAMILY_GET(HealthVault::getCompoundingGmpBatches, kCompoundingGmpBatches);

bool HealthVault::releaseGmpFormulationAndStockUnits(const QString& tenantId, GmpBatch& batch,
                                                     bool enforceComplianceGate, QString* error)
{
    // The input is judged before the gate, so a batch without a name or a full bottle gets the
    // entry message even when its sign-off is missing too.
    const auto valid = [&](FamilyList<GmpBatch>&, GmpBatch& b) {
        if (b.formula_name_and_strength.trimmed().isEmpty() || compoundingGmpBottles(b) < 1)
            return failWith(error, QStringLiteral("Enter formula name/strength and valid compounded bulk ml yielding "
                                                  ">= 1 unit."));
        // With enforcement off the first operand is already true, and passesGate is not called.
        return !enforceComplianceGate || passesGate(b)
            || failWith(error, QString::fromUtf8(kCompoundingGmpPolicy.gate.text));
    };
    const auto stock = [&](FamilyList<GmpBatch>& list, GmpBatch& b) {
        // The cost is cleaned first because the price leans on it: a retail price of 300 against a
        // cost of 380 is stocked at 380, while 1250 stays 1250.
        const double cost = std::max(b.unit_cost_per_bottle, 0.0);
        return takeIn(core(), list.tenant(),
                      {.sku = QStringLiteral("GMP-") + b.batch_number,
                       .name = QStringLiteral("%1 (%2%3)")
                                   .arg(b.formula_name_and_strength, b.batch_number, gmpSignOffPart(b)),
                       .unit = "units", .quantity = double(compoundingGmpBottles(b)),
                       .price = std::max(b.retail_price_per_bottle, cost), .cost = cost},
                      b.currency, &b.bottled_stock_item_id, error);
    };
    return FamilyList<GmpBatch>::create(core(), kCompoundingGmpBatches, tenantId, batch, error,
                                        {.check = valid, .step = stock});
}

} // namespace zuvenika
