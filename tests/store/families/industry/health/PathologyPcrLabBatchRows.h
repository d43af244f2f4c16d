#pragma once
// Its rows in the industry conformance (IndustryConformance.h): how the tables bill it and, where
// its description gives them, its defaults.

#include "store/families/industry/health/HealthVault.h"
#include "store/families/industry/health/PathologyPcrLabBatch.h"
// After its record: the tables' operations call its gate query by name.
#include "../IndustryConformanceRows.h"

namespace zuvenika::test::conformance {

inline MemberRows pathologyPcrLabBatchRows()
{
    MemberRows m;
    m.families = {
        {"pathology_pcr_lab_batches_",
         industryFamily(industry::kPcrLabBatchPolicy, &HealthVault::verifyIso15189AndBillPcrBatch)},
    };
    m.outsideDefaults = {
        {"pathology_pcr_lab_batches_", "assay_panel_and_specimen_spec", "RT-PCR Viral Load + Histopathology Biopsy Panel"},
        {"pathology_pcr_lab_batches_", "specimens_tested", 40},
        {"pathology_pcr_lab_batches_", "fee_per_specimen", 4500},
        {"pathology_pcr_lab_batches_", "reagent_control_and_report_fee", 20000},
        {"pathology_pcr_lab_batches_", "iso15189_control_and_path_signed", false},
        {"pathology_pcr_lab_batches_", "consultant_pathologist_ref", ""},
        {"pathology_pcr_lab_batches_", "status", "iso15189_pathologist_released"},
    };
    m.bookedDefaults = {{"pathology_pcr_lab_batches_", 200000, "1020"}};
    return m;
}

} // namespace zuvenika::test::conformance
