#pragma once

#include "store/families/industry/health/Records.h"

namespace zuvenika {

// The record's statuses, as stored; its operations and its page read them from here.
inline constexpr char kDiagnosticRadiologyOrderReportReleased[] = "report_released";

// A scan order of one patient: the base fee and the contrast media (each negative counting as 0)
// split by the insurer's percent; the imaging report is released on a radiologist's sign-off.
#define ZUVENIKA_DIAGNOSTIC_RADIOLOGY_ORDER(F) \
    ZUVENIKA_INDUSTRY_HEAD(F, scan_order_number) \
    F(Text, patient_and_modality) \
    F(Number, scan_base_fee, 24000) \
    F(Number, contrast_media_consumable_fee, 4500) \
    F(Number, insurer_coverage_percent, 80) \
    F(Text, radiologist_sign_off_ref) \
    F(Flag, report_released) \
    F(Text, copay_receipt_doc) \
    F(Text, insurer_claim_invoice_doc) \
    ZUVENIKA_INDUSTRY_TAIL(F, "scan_billed_pending_report")
ZUVENIKA_INDUSTRY_RECORD(DiagnosticRadiologyOrder, diagnosticRadiologyOrderFromJson, diagnosticRadiologyOrderToJson,
                         ZUVENIKA_DIAGNOSTIC_RADIOLOGY_ORDER, kDiagnosticRadiologyOrders, diagnosticRadiologyOrders,
                         kRadiologyScanPolicy, "Diagnostic radiology order not found.");

} // namespace zuvenika
