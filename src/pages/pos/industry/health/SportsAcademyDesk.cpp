/*
 * Enrols an athlete for a coaching term and bills the fee, keeping the medical and waiver
 * clearance on the enrolment. The form fills the record through kBindings, industry::gatedPost
 * hands it to HealthVault::verifyMedicalAndEnrollAthlete, and the receipt number comes back for
 * the closing message. The list is for reading: the desk's one action names no column, so no row
 * carries a button.
 */
#include "pages/pos/industry/health/SportsAcademyDesk.h"

#include "core/MoneyText.h"
#include "pages/industry/IndustryDialog.h"
#include "pages/pos/desks/PosDeskRun.h"
#include "store/families/industry/health/HealthVault.h"

#include <QComboBox>

namespace zuvenika {

namespace academy_desk {

using Enrolment = SportsAcademyEnrollment;
// The first four are positions in kInputs, and kBindings relies on them to put each value in its
// member.
enum Field { Athlete, Discipline, TermFee, Medical, Enrol };

// What the record holds, not what the desk hopes: an enrolment stored without the signed forms
// (another till, the gate off) says so.
QString clearance(const Enrolment& e)
{
    return e.medical_fitness_and_waiver_signed ? QStringLiteral("Medical & Waiver \u2713")
                                               : QStringLiteral("Not verified");
}

// clang-format off
constexpr RegisterAction kEnrol = industry::primaryAction("  Clear && Enroll Athlete");
// The answer is bound to the flag sent with the enrolment, and clearance later reads that same
// flag from the record.
constexpr RegisterChoice kMedical[] = {{"Medical & Waiver Signed \u2713"}, {"Unsigned (Block)"}};
// The discipline opens with a value rather than a hint and is not cleared after a write, so one
// track can serve a run of athletes while the name is typed afresh for each.
constexpr RegisterField kInputs[] = {
    {.text = "Athlete & Guardian Name", .stretch = 2, .clearedAfterWrite = true},
    // Wide enough for the sample track whole in the form's bold face, not only its tail.
    {.value = "U-14 Football & Swimming \u00B7 Term 2", .stretch = 1, .minimumWidth = 300},
    {.kind = FieldKind::Number, .text = "Term ", .minimum = 1000, .maximum = 500000, .start = 18000},
    {.kind = FieldKind::SignOff, .choices = kMedical},
    industry::paidByRoom(), industry::payModeField(industry::kMPesa, industry::kPaidBy, 1),
    {.kind = FieldKind::Action, .row = 1, .action = &kEnrol}};
constexpr RecordBinding<Enrolment> kBindings[] = {
    {Athlete, &Enrolment::athlete_and_guardian_name}, {Discipline, &Enrolment::discipline_and_age_group},
    {TermFee, &Enrolment::term_coaching_fee}, {Medical, &Enrolment::medical_fitness_and_waiver_signed},
    {RecordSource::Currency, &Enrolment::currency}};
// The fee cell goes through kSportsAcademyPolicy because its heading covers term and kit together,
// while the form fills in the term fee alone.
constexpr RecordColumn<Enrolment> kColumns[] = {
    {{"Enroll #"}, {.member = &Enrolment::enrollment_number}},
    {{"Athlete, Guardian & Track", ColumnFit::Stretch},
     {.member = &Enrolment::athlete_and_guardian_name, .joined = &Enrolment::discipline_and_age_group}},
    {{"Clearance"}, {.text = &clearance}},
    {{"Term + Kit Fee"}, {.text = &industry::amountCell<Enrolment, industry::kSportsAcademyPolicy>}},
    {{"Receipt #"}, {.text = &industry::documentCell<Enrolment, &Enrolment::receipt_doc_number>}}};
// The method named here is the one the payment field in kInputs is built with; change the two
// together.
constexpr RecordAction<Enrolment> kActions[] = {
    {.button = &kEnrol,
     .post = &industry::gatedPost<&HealthVault::verifyMedicalAndEnrollAthlete, industry::kMPesa>,
     .refusedTitle = "Sports Medical Clearance Gate Blocked",
     .doneTitle = {"Athlete Enrolled \u2014 %1", &Enrolment::enrollment_number},
     .doneDetail = {.format = "Receipt %1", .posted = true}}};
// clang-format on

} // namespace academy_desk

constinit const RecordRegister<SportsAcademyEnrollment> kSportsAcademyDesk{
    .frame = industry::compactFrame({.open = {1040, 600},
                                     .form = {.fields = academy_desk::kInputs},
                                     .family = &FamilyRegistry::sportsAcademyEnrollments}),
    .columns = academy_desk::kColumns,
    .form = academy_desk::kBindings,
    .actions = academy_desk::kActions,
    .records = &HealthVault::getSportsAcademyEnrollments,
    .opens = &industry::storePresent};

ZUVENIKA_DESK_RUN(kSportsAcademyDesk);

} // namespace zuvenika
