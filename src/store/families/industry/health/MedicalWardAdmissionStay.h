#pragma once

#include "core/AppConstants.h"
#include "store/families/industry/health/Records.h"

namespace zuvenika {

// The record's statuses, as stored; its operations and its page read them from here.
inline constexpr char kMedicalWardAdmissionStayAdmitted[] = "admitted";
inline constexpr char kMedicalWardAdmissionStayDischargedCleared[] = "discharged_cleared";

// A ward patient's stay: the interim deposit receipted at admission; at discharge, on the
// clinician's or nurse's clearance, the bed-days and fees less the deposit settled by the patient's
// receipt or an "unpaid" invoice to the insurer.
#define ZUVENIKA_MEDICAL_WARD_ADMISSION_STAY(F) \
    ZUVENIKA_FAMILY_KEYS(F) \
    F(Ref, admission_number) /* "WRD-ADM-0001" */ \
    F(Text, patient_name) \
    F(Text, ward_and_bed_label, "Surgical Wing · Bed B-04") \
    F(Whole, bed_days_stayed, 4, 1) /* set at discharge */ \
    F(Number, daily_bed_rate, 6500) \
    F(Number, theatre_and_consumables_fee, 24000) \
    F(Number, nursing_and_lab_fee, 8000) \
    F(Number, interim_deposit_paid, 15000) /* stored as given; a negative one counts 0 */ \
    F(Text, interim_deposit_receipt_doc) \
    F(Text, discharge_settlement_doc) /* the receipt or invoice, or "COVERED-BY-DEPOSIT" */ \
    F(Text, discharge_cleared_by) \
    F(Text, status, kMedicalWardAdmissionStayAdmitted) /* or "discharged_cleared" */ \
    F(Text, currency, AppConstants::kDefaultCurrency) \
    F(Text, created_at)
ZUVENIKA_POLICY_RECORD(MedicalWardAdmissionStay, medicalWardAdmissionStayFromJson, medicalWardAdmissionStayToJson,
                       ZUVENIKA_MEDICAL_WARD_ADMISSION_STAY, kMedicalWardAdmissions, kWardAdmissionPolicy);

// The stay's gross (the bed-days at the daily rate plus the fees) and what is left of it after the
// deposit, never below 0.
double wardGrossCharge(const MedicalWardAdmissionStay& stay);
double wardBalanceDue(const MedicalWardAdmissionStay& stay);

} // namespace zuvenika
