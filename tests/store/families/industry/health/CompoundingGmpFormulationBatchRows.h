/*
 * Covers formulation batches that are released into stock, so no document number or booked amount
 * appears among the rows. The release method reports through its bool result and an error string,
 * and its family is wrapped once more to add a field value for refusal. The parts are filled one
 * by one into a local value, in an order that does not matter, and returned whole.
 */
#pragma once
// Its rows in the industry conformance (IndustryConformance.h): how the tables bill it and, where
// its description gives them, its defaults.

#include "store/families/industry/health/CompoundingGmpFormulationBatch.h"
#include "store/families/industry/health/HealthVault.h"
// After its record: the tables' operations call its gate query by name.
#include "../IndustryConformanceRows.h"

namespace zuvenika::test::conformance {

// Its operations with their signatures, taken by address: one missing or changed fails to compile.
inline bool (VaultDatabase::*const kReleaseGmp)(const QString&, CompoundingGmpFormulationBatch&, bool,
                                                QString*) = &HealthVault::releaseGmpFormulationAndStockUnits;

inline MemberRows compoundingGmpFormulationBatchRows()
{
    MemberRows m;
    // The calls nest from the inside: releasedIntoStock makes a family from the policy and the
    // method, and refusedWith takes that family with a list of field and value pairs. The list has
    // one pair, hence the doubled braces. The gate text stays as the helpers leave it.
    m.families = {
        {"compounding_gmp_batches_",
         refusedWith(releasedIntoStock(industry::kCompoundingGmpPolicy,
                                       &HealthVault::releaseGmpFormulationAndStockUnits),
                     {{"formula_name_and_strength", ""}})},
    };
    // The volumes divide evenly: 6000 ml less 300 ml leaves 5700 ml, or 190 bottles of 30 ml. The
    // 30 also stands in the formula text, so the two go together.
    m.outsideDefaults = {
        {"compounding_gmp_batches_", "formula_name_and_strength",
         QString::fromUtf8("Vitamin C + Niacinamide Serum · 30ml")},
        {"compounding_gmp_batches_", "bulk_compounded_ml", 6000},
        {"compounding_gmp_batches_", "fill_loss_and_qc_sample_ml", 300},
        {"compounding_gmp_batches_", "bottle_fill_volume_ml", 30},
        {"compounding_gmp_batches_", "gmp_stability_passed", false},
        {"compounding_gmp_batches_", "pharmacist_qa_sign_off", ""},
        {"compounding_gmp_batches_", "unit_cost_per_bottle", 380},
        {"compounding_gmp_batches_", "retail_price_per_bottle", 1250},
        {"compounding_gmp_batches_", "status", "gmp_released_stocked"},
    };
    // The release method comes in as a typed constant, so a changed parameter fails where
    // kReleaseGmp is defined, not in this list.
    m.names = named(&CompoundingGmpFormulationBatch::id, &CompoundingGmpFormulationBatch::tenant_id,
                    &CompoundingGmpFormulationBatch::batch_number,
                    &CompoundingGmpFormulationBatch::formula_name_and_strength,
                    &CompoundingGmpFormulationBatch::bulk_compounded_ml,
                    &CompoundingGmpFormulationBatch::fill_loss_and_qc_sample_ml,
                    &CompoundingGmpFormulationBatch::bottle_fill_volume_ml,
                    &CompoundingGmpFormulationBatch::gmp_stability_passed,
                    &CompoundingGmpFormulationBatch::pharmacist_qa_sign_off,
                    &CompoundingGmpFormulationBatch::unit_cost_per_bottle,
                    &CompoundingGmpFormulationBatch::retail_price_per_bottle,
                    &CompoundingGmpFormulationBatch::bottled_stock_item_id, &CompoundingGmpFormulationBatch::status,
                    &CompoundingGmpFormulationBatch::currency, &CompoundingGmpFormulationBatch::created_at,
                    &compoundingGmpFormulationBatchFromJson, &compoundingGmpFormulationBatchToJson,
                    &HealthVault::getCompoundingGmpBatches, &compoundingGmpBottles,
                    static_cast<bool (*)(const CompoundingGmpFormulationBatch&)>(&industry::passesGate), kReleaseGmp);
    return m;
}

} // namespace zuvenika::test::conformance
