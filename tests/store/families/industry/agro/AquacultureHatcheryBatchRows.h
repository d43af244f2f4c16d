/*
 * Builds the conformance rows for one invoiced hatchery batch record, tying its billing operation
 * and policy to its defaults, the amount they book and the addresses of its members. The function
 * only assembles and returns a new MemberRows, with no state kept between calls.
 */
#pragma once
// Its rows in the industry conformance (IndustryConformance.h): how the tables bill it and, where
// its description gives them, its defaults.

#include "store/families/industry/agro/AgroVault.h"
#include "store/families/industry/agro/AquacultureHatcheryBatch.h"
// After its record: the tables' operations call its gate query by name.
#include "../IndustryConformanceRows.h"

namespace zuvenika::test::conformance {

// Its operations with their signatures, taken by address: one missing or changed fails to compile.
inline bool (VaultDatabase::*const kDispatchFingerlings)(const QString&, AquacultureHatcheryBatch&, bool, FinancialDocument*,
                                                         QString*) = &AgroVault::verifyOxygenAndInvoiceFingerlings;

inline MemberRows aquacultureHatcheryBatchRows()
{
    MemberRows m;
    // The operation is passed as it is, with no adapting lambda, because it takes the tenant,
    // record, gate flag, document and error and no payment method.
    m.families = {
        {"aquaculture_hatchery_batches_",
         industryFamily(industry::kHatcheryBatchPolicy, &AgroVault::verifyOxygenAndInvoiceFingerlings)},
    };
    // The same prefix is repeated in all three tables and has to match in each. The spec text
    // holds a non-ASCII middle dot, hence the explicit UTF-8 decoding.
    m.outsideDefaults = {
        {"aquaculture_hatchery_batches_", "species_and_grade_spec", QString::fromUtf8("Monosex Nile Tilapia · 3g Graded Fingerlings")},
        {"aquaculture_hatchery_batches_", "fingerlings_count", 10000},
        {"aquaculture_hatchery_batches_", "price_per_fingerling", 12},
        {"aquaculture_hatchery_batches_", "oxygenated_transport_bag_fee", 8500},
        {"aquaculture_hatchery_batches_", "dissolved_oxygen_mg_per_l", 6.8},
        {"aquaculture_hatchery_batches_", "status", "oxygen_qc_dispatched"},
    };
    // Worked from the defaults above: 10000 fingerlings x 12 = 120000, plus the 8500 bag fee =
    // 128500. The oxygen reading adds nothing to it; at a price of 13 the figure would be 138500.
    m.bookedDefaults = {{"aquaculture_hatchery_batches_", 128500, "1100"}};
    // The record lists no reference or flag member, yet referenceSample and passesGate must still
    // accept it: each cast compiles only if a version taking this type exists.
    m.names = named(&AquacultureHatcheryBatch::id, &AquacultureHatcheryBatch::tenant_id,
                    &AquacultureHatcheryBatch::hatchery_batch_number,
                    &AquacultureHatcheryBatch::fish_farmer_or_cage_client,
                    &AquacultureHatcheryBatch::species_and_grade_spec, &AquacultureHatcheryBatch::fingerlings_count,
                    &AquacultureHatcheryBatch::price_per_fingerling,
                    &AquacultureHatcheryBatch::oxygenated_transport_bag_fee,
                    &AquacultureHatcheryBatch::dissolved_oxygen_mg_per_l,
                    &AquacultureHatcheryBatch::invoice_doc_number, &AquacultureHatcheryBatch::status,
                    &AquacultureHatcheryBatch::currency, &AquacultureHatcheryBatch::created_at,
                    &aquacultureHatcheryBatchFromJson, &aquacultureHatcheryBatchToJson,
                    &AgroVault::getAquacultureHatcheryBatches,
                    static_cast<bool (*)(const AquacultureHatcheryBatch&)>(&industry::passesGate),
                    static_cast<QString (*)(const AquacultureHatcheryBatch&)>(&industry::referenceSample),
                    kDispatchFingerlings);
    return m;
}

} // namespace zuvenika::test::conformance
