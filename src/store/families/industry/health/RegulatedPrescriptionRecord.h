#pragma once

#include "store/families/industry/health/Records.h"

namespace zuvenika {

// A prescription, optical lens order or agro-chemical permit dispensed a controlled number
// of times: its first fill counted when registered, each refill until the authorised fills are used.
#define ZUVENIKA_REGULATED_PRESCRIPTION_RECORD(F) \
    ZUVENIKA_FAMILY_KEYS(F) \
    F(Ref, rx_number) /* "RX-DISP-0001" */ \
    F(Text, patient_or_buyer_name) \
    F(Text, patient_phone) \
    F(Text, prescriber_or_permit_ref) \
    F(Text, category_type, "pharmacy_rx") /* "optical_diopter", "agrochem_permit" */ \
    F(Text, medication_or_spec_summary) \
    F(Whole, authorized_refills, 1, 1) /* every fill, the first included */ \
    F(Whole, dispenses_completed, 1, 0) \
    F(Text, last_dispensed_at) \
    F(Text, created_at)
ZUVENIKA_POLICY_RECORD(RegulatedPrescriptionRecord, regulatedPrescriptionRecordFromJson,
                       regulatedPrescriptionRecordToJson, ZUVENIKA_REGULATED_PRESCRIPTION_RECORD,
                       kRegulatedPrescriptions, kPrescriptionPolicy);

// The fills still to dispense, never below 0.
int prescriptionFillsLeft(const RegulatedPrescriptionRecord& record);

} // namespace zuvenika
