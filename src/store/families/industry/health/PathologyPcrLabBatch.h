#pragma once

#include "store/families/industry/health/Records.h"

namespace zuvenika {

// Samples tested (at least one billed) at the fee each plus reagents, controls and the report, paid at
// once, once the quality-control run passed and the pathologist signed.
#define ZUVENIKA_PATHOLOGY_PCR_LAB_BATCH(F) \
    ZUVENIKA_INDUSTRY_HEAD(F, pcr_batch_number) \
    F(Text, hospital_or_referral_clinic) \
    F(Text, assay_panel_and_specimen_spec, "RT-PCR Viral Load + Histopathology Biopsy Panel") \
    F(Whole, specimens_tested, 40) \
    F(Number, fee_per_specimen, 4500) \
    F(Number, reagent_control_and_report_fee, 20000) \
    F(Flag, iso15189_control_and_path_signed) \
    F(Text, consultant_pathologist_ref) \
    F(Text, receipt_doc_number) \
    ZUVENIKA_INDUSTRY_TAIL(F, "iso15189_pathologist_released")
ZUVENIKA_INDUSTRY_RECORD(PathologyPcrLabBatch, pathologyPcrLabBatchFromJson, pathologyPcrLabBatchToJson,
                         ZUVENIKA_PATHOLOGY_PCR_LAB_BATCH, kPathologyPcrLabBatches, pathologyPcrLabBatches,
                         kPcrLabBatchPolicy);

} // namespace zuvenika
