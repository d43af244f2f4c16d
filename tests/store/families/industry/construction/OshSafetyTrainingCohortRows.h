#pragma once
// Its rows in the industry conformance (IndustryConformance.h): how the tables bill it and, where
// its description gives them, its defaults.

#include "store/families/industry/construction/ConstructionVault.h"
#include "store/families/industry/construction/OshSafetyTrainingCohort.h"
// After its record: the tables' operations call its gate query by name.
#include "../IndustryConformanceRows.h"

namespace zuvenika::test::conformance {

inline MemberRows oshSafetyTrainingCohortRows()
{
    MemberRows m;
    m.families = {
        {"osh_safety_training_cohorts_",
         industryFamily(industry::kOshTrainingPolicy, &ConstructionVault::certifyCohortAndBillOshTraining)},
    };
    m.outsideDefaults = {
        {"osh_safety_training_cohorts_", "course_and_trainer_spec",
         QString::fromUtf8("First-Aid, Fire Marshal & Forklift Ops · 20 Staff")},
        {"osh_safety_training_cohorts_", "trainees_certified_count", 20},
        {"osh_safety_training_cohorts_", "fee_per_trainee", 6500},
        {"osh_safety_training_cohorts_", "practical_assessment_passed", false},
        {"osh_safety_training_cohorts_", "nita_dosh_trainer_accred_ref", ""},
        {"osh_safety_training_cohorts_", "status", "accredited_certified_paid"},
    };
    m.bookedDefaults = {{"osh_safety_training_cohorts_", 130000, "1020"}};
    return m;
}

} // namespace zuvenika::test::conformance
