/*
 * Turns an athlete's term enrolment into a receipt by describing the sale as data. The macro ties
 * the three HealthVault methods to the policy below, which says who is billed, how the price is
 * built, what must be signed and how the texts read. No step is written out here, so behaviour is
 * changed by changing a policy entry.
 */
#include "store/families/industry/health/HealthOperations.h"
#include "store/families/industry/health/SportsAcademyEnrollment.h"

namespace zuvenika {

using Enrolment = SportsAcademyEnrollment;
// The notes say "Medical Waiver Signed" also when a caller switched the gate off.
ZUVENIKA_INDUSTRY_BILL(HealthVault::getSportsAcademyEnrollments, HealthVault::sharedSportsAcademyEnrollments,
                       HealthVault::verifyMedicalAndEnrollAthlete, kSportsAcademyPolicy);
// No count is named, so the fee and the kit are each charged once: the record's defaults give
// 18000 + 4500 = 22500.
const Policy<Enrolment> industry::kSportsAcademyPolicy{
    .party = &Enrolment::athlete_and_guardian_name,
    .amount = {.rate = &Enrolment::term_coaching_fee, .fee = &Enrolment::kit_and_jersey_bundle_fee},
    .gate = {.flag = &Enrolment::medical_fitness_and_waiver_signed,
             .text = "Sports Medical Clearance Gate Blocked: Signed athlete medical fitness and guardian waiver are "
                     "required."},
    .variant = Variant::Receipt, .document = &Enrolment::receipt_doc_number,
    .notes = {"Sports Academy %1 (%2 · Medical Waiver Signed)",
              {&Enrolment::enrollment_number, &Enrolment::discipline_and_age_group}},
    .lines = {{{"%1 — Term Coaching & Training Kit (%2)",
                {&Enrolment::enrollment_number, &Enrolment::discipline_and_age_group}}, "term"}},
    .summary = {"Enrolled %1 (%2 · %3 %4)", {&Enrolment::enrollment_number, &Enrolment::athlete_and_guardian_name,
                &Enrolment::currency, Arg<Enrolment>::amount(0)}},
    .firstCheck = "Enter athlete/guardian name and valid coaching term fee.",
    .failure = "Failed to issue sports academy receipt.", .auditType = "sports_academy_enrolled"};

} // namespace zuvenika
