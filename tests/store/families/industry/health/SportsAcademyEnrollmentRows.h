#pragma once
// Its rows in the industry conformance (IndustryConformance.h): how the tables bill it and, where
// its description gives them, its defaults.

#include "store/families/industry/health/HealthVault.h"
#include "store/families/industry/health/SportsAcademyEnrollment.h"
// After its record: the tables' operations call its gate query by name.
#include "../IndustryConformanceRows.h"

namespace zuvenika::test::conformance {

inline MemberRows sportsAcademyEnrollmentRows()
{
    MemberRows m;
    m.families = {
        {"sports_academy_enrollments_",
         industryFamily(industry::kSportsAcademyPolicy, &HealthVault::verifyMedicalAndEnrollAthlete)},
    };
    m.outsideDefaults = {
        {"sports_academy_enrollments_", "discipline_and_age_group", QString::fromUtf8("U-14 Football & Swimming · Term 2")},
        {"sports_academy_enrollments_", "term_coaching_fee", 18000},
        {"sports_academy_enrollments_", "kit_and_jersey_bundle_fee", 4500},
        {"sports_academy_enrollments_", "medical_fitness_and_waiver_signed", false},
        {"sports_academy_enrollments_", "status", "enrolled_cleared_paid"},
    };
    m.bookedDefaults = {{"sports_academy_enrollments_", 22500, "1020"}};
    return m;
}

} // namespace zuvenika::test::conformance
