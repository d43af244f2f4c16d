#pragma once

#include "store/families/industry/IndustryPolicy.h"

// Clinical plans billed to two payers at once (IndustryKit.h splitBill): the patient's co-pay on a
// paid receipt, the insurer's covered share on an unpaid claim invoice, and a later step on the
// stored plan that signs its sessions off.
namespace zuvenika {

// A rehabilitation plan of booked sessions at a fee each (fewer than two counting as one), the
// insurer covering its percent; each session is signed off with a range-of-motion note.
#define ZUVENIKA_PHYSIO_REHAB_CARE_PLAN(F) \
    ZUVENIKA_INDUSTRY_HEAD(F, care_plan_number) \
    F(Text, patient_name_and_diagnosis) \
    F(Text, therapist_name_and_reg, "PT. J. Doe · KSP-2041") \
    F(Whole, sessions_booked_count, 10, 1) \
    F(Whole, sessions_completed_count, 0, 0) \
    F(Number, fee_per_session, 3500) \
    F(Number, insurer_coverage_percent, 80) \
    F(Text, latest_rom_progress_notes) \
    F(Text, copay_receipt_doc) \
    F(Text, insurer_claim_invoice_doc) \
    ZUVENIKA_INDUSTRY_TAIL(F, "active_rehab")
ZUVENIKA_INDUSTRY_RECORD(PhysioRehabCarePlan, physioRehabCarePlan, ZUVENIKA_PHYSIO_REHAB_CARE_PLAN,
                         kPhysioRehabCarePlans, physioRehabCarePlans, kPhysioCarePlanPolicy,
                         "Physiotherapy care plan not found.")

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
ZUVENIKA_INDUSTRY_RECORD(DiagnosticRadiologyOrder, diagnosticRadiologyOrder, ZUVENIKA_DIAGNOSTIC_RADIOLOGY_ORDER,
                         kDiagnosticRadiologyOrders, diagnosticRadiologyOrders, kRadiologyScanPolicy,
                         "Diagnostic radiology order not found.")

// A child's individual education plan of therapy sessions at a fee each (fewer than one counting
// as one), the insurer covering its percent; each session held is logged with its milestone note.
#define ZUVENIKA_PEDIATRIC_THERAPY_IEP_PLAN(F) \
    ZUVENIKA_INDUSTRY_HEAD(F, iep_plan_number) \
    F(Text, child_and_therapy_track) \
    F(Text, therapist_and_board_reg, "OT. J. Doe · KOTA-319") \
    F(Whole, sessions_booked_count, 12, 1) \
    F(Whole, sessions_logged_count, 0, 0) \
    F(Number, fee_per_session, 4000) \
    F(Number, insurer_coverage_percent, 75) \
    F(Text, latest_iep_milestone_note) \
    F(Text, copay_receipt_doc) \
    F(Text, insurer_claim_invoice_doc) \
    ZUVENIKA_INDUSTRY_TAIL(F, "active_iep_plan")
ZUVENIKA_INDUSTRY_RECORD(PediatricTherapyIepPlan, pediatricTherapyIepPlan, ZUVENIKA_PEDIATRIC_THERAPY_IEP_PLAN,
                         kPediatricTherapyIepPlans, pediatricTherapyIepPlans, kPediatricIepPolicy,
                         "Pediatric IEP therapy plan not found.")

} // namespace zuvenika
