#pragma once
// Its rows in the industry conformance (IndustryConformance.h): how the tables bill it and, where
// its description gives them, its defaults.

#include "store/families/industry/health/HealthVault.h"
#include "store/families/industry/health/SportsAcademyEnrollment.h"
// After its record: the tables' operations call its gate query by name.
#include "../IndustryConformanceRows.h"

namespace zuvenika::test::conformance {

// Its operations with their signatures, taken by address: one missing or changed fails to compile.
inline bool (VaultDatabase::*const kEnrolAthlete)(const QString&, SportsAcademyEnrollment&, bool, const QString&,
                                                  FinancialDocument*, QString*) = &HealthVault::verifyMedicalAndEnrollAthlete;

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
    m.names = named(&SportsAcademyEnrollment::id, &SportsAcademyEnrollment::tenant_id,
                    &SportsAcademyEnrollment::enrollment_number, &SportsAcademyEnrollment::athlete_and_guardian_name,
                    &SportsAcademyEnrollment::discipline_and_age_group, &SportsAcademyEnrollment::term_coaching_fee,
                    &SportsAcademyEnrollment::kit_and_jersey_bundle_fee,
                    &SportsAcademyEnrollment::medical_fitness_and_waiver_signed,
                    &SportsAcademyEnrollment::receipt_doc_number, &SportsAcademyEnrollment::status,
                    &SportsAcademyEnrollment::currency, &SportsAcademyEnrollment::created_at,
                    &sportsAcademyEnrollmentFromJson, &sportsAcademyEnrollmentToJson,
                    &HealthVault::getSportsAcademyEnrollments,
                    static_cast<bool (*)(const SportsAcademyEnrollment&)>(&industry::passesGate),
                    static_cast<QString (*)(const SportsAcademyEnrollment&)>(&industry::referenceSample),
                    kEnrolAthlete);
    return m;
}

} // namespace zuvenika::test::conformance
