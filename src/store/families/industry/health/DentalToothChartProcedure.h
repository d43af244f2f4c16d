#pragma once

#include "core/AppConstants.h"
#include "store/families/industry/health/Records.h"

namespace zuvenika {

// The record's statuses, as stored; its operations and its page read them from here.
inline constexpr char kDentalToothChartProcedureCompletedSplitBilled[] = "completed_split_billed";

// A completed dental procedure on the teeth charted (FDI numbers), its fee split at once: the
// patient's co-pay receipted at the counter, the cover the insurer approved invoiced to it.
#define ZUVENIKA_DENTAL_TOOTH_CHART_PROCEDURE(F) \
    ZUVENIKA_FAMILY_KEYS(F) \
    F(Ref, procedure_number) /* "DNT-CHR-0001" */ \
    F(Text, patient_name) \
    F(Text, fdi_tooth_numbers, "FDI #16, #26") \
    F(Text, clinical_procedure_and_lab, "Zirconia Crown + Root Canal") \
    F(Number, gross_treatment_fee, 28000) \
    F(Number, insurer_approved_cover, 18000) /* never above the gross fee */ \
    F(Text, patient_copay_receipt_doc) \
    F(Text, insurer_claim_invoice_doc) \
    F(Text, status, kDentalToothChartProcedureCompletedSplitBilled) \
    ZUVENIKA_FAMILY_STAMPS(F)
ZUVENIKA_POLICY_RECORD(DentalToothChartProcedure, dentalToothChartProcedureFromJson, dentalToothChartProcedureToJson,
                       ZUVENIKA_DENTAL_TOOTH_CHART_PROCEDURE, kDentalToothChartProcedures, kDentalSplitCoverPolicy);

} // namespace zuvenika
