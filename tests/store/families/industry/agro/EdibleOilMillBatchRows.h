#pragma once
// Its rows in the industry conformance (IndustryConformance.h): how the tables bill it and, where
// its description gives them, its defaults.

#include "store/families/industry/agro/AgroVault.h"
#include "store/families/industry/agro/EdibleOilMillBatch.h"
// After its record: the tables' operations call its gate query by name.
#include "../IndustryConformanceRows.h"

namespace zuvenika::test::conformance {

// Its operations with their signatures, taken by address: one missing or changed fails to compile.
inline bool (VaultDatabase::*const kDispatchOilDrums)(const QString&, EdibleOilMillBatch&, bool, FinancialDocument*,
                                                      QString*) = &AgroVault::verifyPeroxideAndInvoiceOilMill;

inline MemberRows edibleOilMillBatchRows()
{
    MemberRows m;
    m.families = {
        {"edible_oil_mill_batches_", industryFamily(industry::kOilMillPolicy, &AgroVault::verifyPeroxideAndInvoiceOilMill)},
    };
    m.outsideDefaults = {
        {"edible_oil_mill_batches_", "drums_packed", 15},
        {"edible_oil_mill_batches_", "price_per_drum", 92000},
        {"edible_oil_mill_batches_", "nitrogen_flush_and_ffa_lab_fee", 30000},
        {"edible_oil_mill_batches_", "peroxide_value_meq_per_kg", 4.2},
        {"edible_oil_mill_batches_", "oil_lab_coa_cert_ref", ""},
        {"edible_oil_mill_batches_", "status", "peroxide_qc_passed_dispatched"},
    };
    m.bookedDefaults = {{"edible_oil_mill_batches_", 1410000, "1100"}};
    m.names = named(&EdibleOilMillBatch::id, &EdibleOilMillBatch::tenant_id, &EdibleOilMillBatch::oil_batch_number,
                    &EdibleOilMillBatch::export_buyer_or_food_processor, &EdibleOilMillBatch::oil_grade_and_drum_spec,
                    &EdibleOilMillBatch::drums_packed, &EdibleOilMillBatch::price_per_drum,
                    &EdibleOilMillBatch::nitrogen_flush_and_ffa_lab_fee,
                    &EdibleOilMillBatch::peroxide_value_meq_per_kg, &EdibleOilMillBatch::oil_lab_coa_cert_ref,
                    &EdibleOilMillBatch::invoice_doc_number, &EdibleOilMillBatch::status,
                    &EdibleOilMillBatch::currency, &EdibleOilMillBatch::created_at, &edibleOilMillBatchFromJson,
                    &edibleOilMillBatchToJson, &AgroVault::getEdibleOilMillBatches,
                    static_cast<bool (*)(const EdibleOilMillBatch&)>(&industry::passesGate),
                    static_cast<QString (*)(const EdibleOilMillBatch&)>(&industry::referenceSample), kDispatchOilDrums);
    return m;
}

} // namespace zuvenika::test::conformance
