#pragma once

#include "store/families/industry/health/Records.h"

namespace zuvenika {

// Devices fabricated at a fee each (at least one) plus the fitting fee, paid at once, once the
// fit trial passed under a prosthetist's sign-off.
#define ZUVENIKA_PROSTHETICS_ORTHOTICS_CASE(F) \
    ZUVENIKA_INDUSTRY_HEAD(F, orthotics_case_number) \
    F(Text, patient_or_rehab_center) \
    F(Text, socket_and_component_spec, "Below-Knee Carbon Socket + Dynamic Foot + Alignment") \
    F(Whole, devices_fabricated, 1) \
    F(Number, unit_fabrication_fee, 185000) \
    F(Number, gait_trial_and_physio_fitting_fee, 25000) \
    F(Flag, clinical_fit_trial_passed) \
    F(Text, prosthetist_sign_off_ref) \
    F(Text, receipt_doc_number) \
    ZUVENIKA_INDUSTRY_TAIL(F, "clinical_fit_approved_dispensed")
ZUVENIKA_INDUSTRY_RECORD(ProstheticsOrthoticsCase, prostheticsOrthoticsCaseFromJson, prostheticsOrthoticsCaseToJson,
                         ZUVENIKA_PROSTHETICS_ORTHOTICS_CASE, kProstheticsOrthoticsCases, prostheticsOrthoticsCases,
                         kOrthoticsCasePolicy);

} // namespace zuvenika
