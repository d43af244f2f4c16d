#pragma once
// Its rows in the industry conformance (IndustryConformance.h): how the tables bill it and, where
// its description gives them, its defaults.

#include "store/families/industry/health/HealthVault.h"
#include "store/families/industry/health/ProstheticsOrthoticsCase.h"
// After its record: the tables' operations call its gate query by name.
#include "../IndustryConformanceRows.h"

namespace zuvenika::test::conformance {

inline MemberRows prostheticsOrthoticsCaseRows()
{
    MemberRows m;
    m.families = {
        {"prosthetics_orthotics_cases_",
         industryFamily(industry::kOrthoticsCasePolicy, &HealthVault::approveFitAndBillOrthotics)},
    };
    m.outsideDefaults = {
        {"prosthetics_orthotics_cases_", "socket_and_component_spec", "Below-Knee Carbon Socket + Dynamic Foot + Alignment"},
        {"prosthetics_orthotics_cases_", "devices_fabricated", 1},
        {"prosthetics_orthotics_cases_", "unit_fabrication_fee", 185000},
        {"prosthetics_orthotics_cases_", "gait_trial_and_physio_fitting_fee", 25000},
        {"prosthetics_orthotics_cases_", "clinical_fit_trial_passed", false},
        {"prosthetics_orthotics_cases_", "prosthetist_sign_off_ref", ""},
        {"prosthetics_orthotics_cases_", "status", "clinical_fit_approved_dispensed"},
    };
    m.bookedDefaults = {{"prosthetics_orthotics_cases_", 210000, "1020"}};
    return m;
}

} // namespace zuvenika::test::conformance
