/*
 * Puts together the table that lets shared conformance code handle HotDipGalvanizingBatch without
 * knowing its type in advance. One key links the billing policy and operation to the column
 * defaults and to the amount booked from them, while named collects typed addresses for the
 * record's fields, converters, query, gate and sample. The function only assembles these and
 * returns them; it neither opens a database nor calls the billing operation itself.
 */
#pragma once
// Its rows in the industry conformance (IndustryConformance.h): how the tables bill it and, where
// its description gives them, its defaults.

#include "store/families/industry/construction/ConstructionVault.h"
#include "store/families/industry/construction/HotDipGalvanizingBatch.h"
// After its record: the tables' operations call its gate query by name.
#include "../IndustryConformanceRows.h"

namespace zuvenika::test::conformance {

// Its operations with their signatures, taken by address: one missing or changed fails to compile.
inline bool (VaultDatabase::*const kDispatchGalvanized)(const QString&, HotDipGalvanizingBatch&, bool, FinancialDocument*,
                                                        QString*) = &ConstructionVault::verifyMicronsAndInvoiceGalvanizing;

inline MemberRows hotDipGalvanizingBatchRows()
{
    MemberRows m;
    m.families = {
        {"hot_dip_galvanizing_batches_",
         industryFamily(industry::kGalvanizingBatchPolicy, &ConstructionVault::verifyMicronsAndInvoiceGalvanizing)},
    };
    // The rows mix text, whole numbers and a fraction. Keep the tonnage as 18.5: an integer
    // literal would drop the half tonne, which is worth 34000 at the rate below it.
    m.outsideDefaults = {
        {"hot_dip_galvanizing_batches_", "steel_profile_and_coating_spec", QString::fromUtf8("Transmission Tower Angles · ISO-1461 Hot-Dip Zinc")},
        {"hot_dip_galvanizing_batches_", "metric_tonnes_coated", 18.5},
        {"hot_dip_galvanizing_batches_", "rate_per_metric_tonne", 68000},
        {"hot_dip_galvanizing_batches_", "acid_pickle_and_passivation_fee", 42000},
        {"hot_dip_galvanizing_batches_", "zinc_coating_microns", 96},
        {"hot_dip_galvanizing_batches_", "iso1461_qc_cert_ref", ""},
        {"hot_dip_galvanizing_batches_", "status", "iso1461_micron_passed_dispatched"},
    };
    // Worked from the defaults above, 18.5 tonnes at 68000 give 1258000, and the pickling fee of
    // 42000 makes 1300000. The coating thickness of 96 plays no part in this sum.
    m.bookedDefaults = {{"hot_dip_galvanizing_batches_", 1300000, "1100"}};
    m.names = named(&HotDipGalvanizingBatch::id, &HotDipGalvanizingBatch::tenant_id,
                    &HotDipGalvanizingBatch::galv_batch_number, &HotDipGalvanizingBatch::steel_fabricator_client,
                    &HotDipGalvanizingBatch::steel_profile_and_coating_spec,
                    &HotDipGalvanizingBatch::metric_tonnes_coated, &HotDipGalvanizingBatch::rate_per_metric_tonne,
                    &HotDipGalvanizingBatch::acid_pickle_and_passivation_fee,
                    &HotDipGalvanizingBatch::zinc_coating_microns, &HotDipGalvanizingBatch::iso1461_qc_cert_ref,
                    &HotDipGalvanizingBatch::invoice_doc_number, &HotDipGalvanizingBatch::status,
                    &HotDipGalvanizingBatch::currency, &HotDipGalvanizingBatch::created_at,
                    &hotDipGalvanizingBatchFromJson, &hotDipGalvanizingBatchToJson,
                    &ConstructionVault::getHotDipGalvanizingBatches,
                    static_cast<bool (*)(const HotDipGalvanizingBatch&)>(&industry::passesGate),
                    static_cast<QString (*)(const HotDipGalvanizingBatch&)>(&industry::referenceSample),
                    kDispatchGalvanized);
    return m;
}

} // namespace zuvenika::test::conformance
