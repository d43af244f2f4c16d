/*
 * Gathers in one MemberRows value what ties the PCR batch record to the vault. The billing
 * operation is paired with its policy, the expected defaults follow, then the amount they book,
 * and last the addresses of the record's fields and functions. The table name is repeated as a
 * plain string in the first three lists, so a renamed table has to be changed in each of them.
 */
#pragma once
// Its rows in the industry conformance (IndustryConformance.h): how the tables bill it and, where
// its description gives them, its defaults.

#include "store/families/industry/health/HealthVault.h"
#include "store/families/industry/health/PathologyPcrLabBatch.h"
// After its record: the tables' operations call its gate query by name.
#include "../IndustryConformanceRows.h"

namespace zuvenika::test::conformance {

// Its operations with their signatures, taken by address: one missing or changed fails to compile.
inline bool (VaultDatabase::*const kReleasePcrBatch)(const QString&, PathologyPcrLabBatch&, bool, const QString&,
                                                     FinancialDocument*,
                                                     QString*) = &HealthVault::verifyIso15189AndBillPcrBatch;

inline MemberRows pathologyPcrLabBatchRows()
{
    MemberRows m;
    // The operation takes a bool and a payment string before the document, and it fits
    // industryFamily as it stands, with no lambda to adapt it.
    m.families = {
        {"pathology_pcr_lab_batches_",
         industryFamily(industry::kPcrLabBatchPolicy, &HealthVault::verifyIso15189AndBillPcrBatch)},
    };
    // The sign-off default is false while the status default is already the released word, so on a
    // default record the status does not tell whether the gate was met.
    m.outsideDefaults = {
        {"pathology_pcr_lab_batches_", "assay_panel_and_specimen_spec", "RT-PCR Viral Load + Histopathology Biopsy Panel"},
        {"pathology_pcr_lab_batches_", "specimens_tested", 40},
        {"pathology_pcr_lab_batches_", "fee_per_specimen", 4500},
        {"pathology_pcr_lab_batches_", "reagent_control_and_report_fee", 20000},
        {"pathology_pcr_lab_batches_", "iso15189_control_and_path_signed", false},
        {"pathology_pcr_lab_batches_", "consultant_pathologist_ref", ""},
        {"pathology_pcr_lab_batches_", "status", "iso15189_pathologist_released"},
    };
    // The amount follows from the defaults above: 40 specimens x 4500 = 180000, plus the fee of
    // 20000, gives 200000. Change one of those three defaults and this row must change with it.
    m.bookedDefaults = {{"pathology_pcr_lab_batches_", 200000, "1020"}};
    // A field or function that is renamed or removed breaks the build here. The casts are needed
    // because passesGate and referenceSample exist for several records, and the bare name would
    // not say which one to take.
    m.names = named(&PathologyPcrLabBatch::id, &PathologyPcrLabBatch::tenant_id,
                    &PathologyPcrLabBatch::pcr_batch_number, &PathologyPcrLabBatch::hospital_or_referral_clinic,
                    &PathologyPcrLabBatch::assay_panel_and_specimen_spec, &PathologyPcrLabBatch::specimens_tested,
                    &PathologyPcrLabBatch::fee_per_specimen, &PathologyPcrLabBatch::reagent_control_and_report_fee,
                    &PathologyPcrLabBatch::iso15189_control_and_path_signed,
                    &PathologyPcrLabBatch::consultant_pathologist_ref, &PathologyPcrLabBatch::receipt_doc_number,
                    &PathologyPcrLabBatch::status, &PathologyPcrLabBatch::currency, &PathologyPcrLabBatch::created_at,
                    &pathologyPcrLabBatchFromJson, &pathologyPcrLabBatchToJson,
                    &HealthVault::getPathologyPcrLabBatches,
                    static_cast<bool (*)(const PathologyPcrLabBatch&)>(&industry::passesGate),
                    static_cast<QString (*)(const PathologyPcrLabBatch&)>(&industry::referenceSample),
                    kReleasePcrBatch);
    return m;
}

} // namespace zuvenika::test::conformance
