#pragma once

#include "store/families/industry/health/Records.h"

namespace zuvenika {

// The record's statuses, as stored; its operations and its page read them from here.
inline constexpr char kDiagnosticLabSpecimenOrderCollectedPaid[] = "collected_paid";
inline constexpr char kDiagnosticLabSpecimenOrderReleasedSigned[] = "released_signed";

// One patient's specimen for one test panel: collected with a receipt of the panel fee, its
// result entered and the report released on a sign-off.
#define ZUVENIKA_DIAGNOSTIC_LAB_SPECIMEN_ORDER(F)                                                                      \
    ZUVENIKA_FAMILY_KEYS(F)                                                                                            \
    F(Ref, specimen_barcode) /* "LAB-SPC-0001" unless the tube's own is given */                                       \
    F(Text, patient_name)                                                                                              \
    F(Text, analyte_panel_name, "Fasting Blood Glucose (mmol/L)")                                                      \
    F(Number, measured_result_value, 5.2)                                                                              \
    F(Number, ref_range_min, 3.9)                                                                                      \
    F(Number, ref_range_max, 6.1)                                                                                      \
    F(Number, panel_fee, 1800)                                                                                         \
    F(Text, pathologist_signed_by) /* trimmed */                                                                       \
    F(Text, receipt_doc_number)                                                                                        \
    ZUVENIKA_INDUSTRY_TAIL(F, kDiagnosticLabSpecimenOrderCollectedPaid)
ZUVENIKA_POLICY_RECORD(DiagnosticLabSpecimenOrder, diagnosticLabSpecimenOrderFromJson, diagnosticLabSpecimenOrderToJson,
                       ZUVENIKA_DIAGNOSTIC_LAB_SPECIMEN_ORDER, kLabSpecimens, kLabSpecimenPolicy);

// The result against the reference range (both limits normal): "LOW (L)", "NORMAL" or
// "HIGH / CRITICAL (H)".
QString labResultFlag(const DiagnosticLabSpecimenOrder& specimen);

} // namespace zuvenika
