#pragma once

#include "store/families/industry/health/Records.h"

namespace zuvenika {

// An athlete's term: the coaching fee plus the kit bundle, once the medical and waiver are signed.
#define ZUVENIKA_SPORTS_ACADEMY_ENROLLMENT(F) \
    ZUVENIKA_INDUSTRY_HEAD(F, enrollment_number) \
    F(Text, athlete_and_guardian_name) \
    F(Text, discipline_and_age_group, "U-14 Football & Swimming · Term 2") \
    F(Number, term_coaching_fee, 18000) \
    F(Number, kit_and_jersey_bundle_fee, 4500) \
    F(Flag, medical_fitness_and_waiver_signed) \
    F(Text, receipt_doc_number) \
    ZUVENIKA_INDUSTRY_TAIL(F, "enrolled_cleared_paid")
ZUVENIKA_INDUSTRY_RECORD(SportsAcademyEnrollment, sportsAcademyEnrollmentFromJson, sportsAcademyEnrollmentToJson,
                         ZUVENIKA_SPORTS_ACADEMY_ENROLLMENT, kSportsAcademyEnrollments, sportsAcademyEnrollments,
                         kSportsAcademyPolicy);

} // namespace zuvenika
