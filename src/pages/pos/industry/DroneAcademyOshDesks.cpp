/*
 * Defines three sale-screen desks, for drone flights, academy enrolments and safety-training
 * cohorts, each as one constant register assembled from the tables in its own namespace. The
 * form's values go through the bindings into a record, the action's post hands that record to
 * VaultDatabase, and the columns show the stored records. A post reports back a receipt number for
 * the success message, or an error when it is refused. The drone and academy desks share the
 * gatedPost template with a fixed payment method, while the cohort desk has its own post because
 * its clerk picks the method.
 */
#include "pages/pos/industry/DroneAcademyOshDesks.h"

#include "core/MoneyText.h"
#include "pages/industry/IndustryDialog.h"
#include "store/VaultDatabase.h"

#include <QComboBox>

namespace zuvenika {

namespace drone_desk {

using Mission = AgriDroneSprayMission;
// The enumerators are positions in kInputs, and kBindings and the register's prepare step find a
// box by them. Adding or moving an input means changing both lists together, otherwise a box would
// feed the wrong member.
enum Field { Client, Licence, Acres, Airspace, Verify };

// clang-format off
constexpr RegisterAction kVerify = industry::primaryAction("  Verify RPA && Bill Flight");
// The clearing answer stands first and the blocking one second, the same order as in the two other
// sign-off lists below. The choice is bound to a single member, airspace_cleared.
constexpr RegisterChoice kAirspace[] = {{"Airspace Cleared \u2713"}, {"No Clearance (Block)"}};
// Only the client box is marked to be emptied after a write, so the licence, acres and airspace
// answer are not reset by that flag between flights. Acres run from 1 to 50000 and start at 150,
// so the box cannot hold zero.
constexpr RegisterField kInputs[] = {
    {.text = "Estate / Commercial Farm Client", .stretch = 2, .clearedAfterWrite = true},
    // The pilot's licence the gate reads: empty, the sample only its hint (set before the first fill).
    {.stretch = 1},
    {.kind = FieldKind::Number, .minimum = 1, .maximum = 50000, .start = 150, .suffix = " acres"},
    {.kind = FieldKind::SignOff, .choices = kAirspace},
    {.kind = FieldKind::Action, .action = &kVerify}};
// Verify has no entry because a button holds no value. The currency comes from the register
// itself, as the form has no box for it.
constexpr RecordBinding<Mission> kBindings[] = {
    {Client, &Mission::estate_or_farm_client}, {Licence, &Mission::kcaa_rpa_pilot_license_ref},
    {Acres, &Mission::acres_sprayed}, {Airspace, &Mission::airspace_cleared},
    {RecordSource::Currency, &Mission::currency}};
// The client column joins in the crop and fleet text, which this form has no input for. The fee
// cell is worked out with kDroneMissionPolicy and not read from one member named here, so a change
// to that policy also changes what this column shows.
constexpr RecordColumn<Mission> kColumns[] = {
    {{"Mission #"}, {.member = &Mission::mission_number}},
    {{"Farm Client & Drone Fleet", ColumnFit::Stretch},
     {.member = &Mission::estate_or_farm_client, .joined = &Mission::crop_and_drone_fleet_spec}},
    {{"KCAA RPA Pilot"}, {.text = &industry::referenceCell<Mission, &Mission::kcaa_rpa_pilot_license_ref,
                                                           &industry::passesGate>}},
    {{"Mission Fee"}, {.text = &industry::amountCell<Mission, industry::kDroneMissionPolicy>}},
    {{"Receipt #"}, {.text = &industry::documentCell<Mission, &Mission::receipt_doc_number>}}};
// The store call and the payment method are template arguments, so each flight posted from this
// desk goes in as M-Pesa. Letting the clerk choose would need a list in the form and a post of its
// own, as the cohort desk has.
constexpr RecordAction<Mission> kActions[] = {
    {.button = &kVerify, .post = &industry::gatedPost<&VaultDatabase::verifyRpaAndBillDroneMission, industry::kMPesa>,
     .refusedTitle = "KCAA Drone RPA Gate Blocked",
     .doneTitle = {"Flight Logged \u2014 %1", &Mission::mission_number},
     .doneDetail = {.format = "Receipt %1", .posted = true}}};
// clang-format on

} // namespace drone_desk

namespace academy_desk {

using Enrolment = SportsAcademyEnrollment;
// Same rule as for the drone desk: the order here is the order of kInputs, with the button last
// and left out of the bindings.
enum Field { Athlete, Discipline, TermFee, Medical, Enrol };

// What the record holds, not what the desk hopes: an enrolment stored without the signed forms
// (another till, the gate off) says so.
QString clearance(const Enrolment& e)
{
    // One flag covers both the medical form and the guardian's waiver, so the cell cannot tell
    // which of the two is absent.
    return e.medical_fitness_and_waiver_signed ? QStringLiteral("Medical & Waiver \u2713")
                                               : QStringLiteral("Not verified");
}

// clang-format off
constexpr RegisterAction kEnrol = industry::primaryAction("  Clear && Enroll Athlete");
constexpr RegisterChoice kMedical[] = {{"Medical & Waiver Signed \u2713"}, {"Unsigned (Block)"}};
constexpr RegisterField kInputs[] = {
    {.text = "Athlete & Guardian Name", .stretch = 2, .clearedAfterWrite = true},
    // Wide enough for the sample track whole in the form's bold face, not only its tail.
    {.value = "U-14 Football & Swimming \u00B7 Term 2", .stretch = 1, .minimumWidth = 300},
    {.kind = FieldKind::Number, .text = "Term ", .minimum = 1000, .maximum = 500000, .start = 18000},
    {.kind = FieldKind::SignOff, .choices = kMedical},
    {.kind = FieldKind::Action, .action = &kEnrol}};
constexpr RecordBinding<Enrolment> kBindings[] = {
    {Athlete, &Enrolment::athlete_and_guardian_name}, {Discipline, &Enrolment::discipline_and_age_group},
    {TermFee, &Enrolment::term_coaching_fee}, {Medical, &Enrolment::medical_fitness_and_waiver_signed},
    {RecordSource::Currency, &Enrolment::currency}};
// The amount column counts the kit as well as the term fee, though the form asks only for the term
// fee. The figure comes from kSportsAcademyPolicy, so it need not equal what was typed.
constexpr RecordColumn<Enrolment> kColumns[] = {
    {{"Enroll #"}, {.member = &Enrolment::enrollment_number}},
    {{"Athlete, Guardian & Track", ColumnFit::Stretch},
     {.member = &Enrolment::athlete_and_guardian_name, .joined = &Enrolment::discipline_and_age_group}},
    {{"Clearance"}, {.text = &clearance}},
    {{"Term + Kit Fee"}, {.text = &industry::amountCell<Enrolment, industry::kSportsAcademyPolicy>}},
    {{"Receipt #"}, {.text = &industry::documentCell<Enrolment, &Enrolment::receipt_doc_number>}}};
constexpr RecordAction<Enrolment> kActions[] = {
    {.button = &kEnrol,
     .post = &industry::gatedPost<&VaultDatabase::verifyMedicalAndEnrollAthlete, industry::kMPesa>,
     .refusedTitle = "Sports Medical Clearance Gate Blocked",
     .doneTitle = {"Athlete Enrolled \u2014 %1", &Enrolment::enrollment_number},
     .doneDetail = {.format = "Receipt %1", .posted = true}}};
// clang-format on

} // namespace academy_desk

namespace osh_desk {

using Cohort = OshSafetyTrainingCohort;
// Nine positions for the nine entries of kInputs. Payment, Bill and Certify are not bound to the
// record: certify reads the payment list directly, cohortBill fills the label, and the last is the
// button.
enum Field { Client, Course, Accreditation, Trainees, Fee, Assessment, Payment, Bill, Certify };

// The cohort's bill as typed: the two boxes' values as they stand, formatted only (it reads
// neither the store nor the table).
QString cohortBill(const RegisterDialog& d, const RegisterFormFields& f)
{
    const double trainees = f.value(Trainees);
    const double fee = f.value(Fee);
    // With the starting values, 20 trainees at 6500, the line shows a total of 130,000 and then 20
    // × 6,500, the currency standing before both amounts because %1 is used twice. All four texts
    // go into one arg call, which replaces the markers in a single pass, so a percent sign inside
    // a value is not taken for a marker.
    return QStringLiteral("Calculated Total Cohort Bill: %1 %2  (%3 \u00D7 %1 %4)")
        .arg(d.currency(), moneyText(trainees * fee, {.decimals = 0}), QString::number(qint64(trainees)),
             moneyText(fee, {.decimals = 0}));
}

// Paid the way the clerk chose, as the list shows it.
bool certify(RegisterDialog& d, Cohort& c, QString* posted, QString* error)
{
    // Only the document number leaves this function. It is copied to posted after the call whether
    // or not the store accepted the cohort, so posted must point to a string.
    FinancialDocument receipt;
    // The store's answer is the whole verdict: nothing here tests the assessment or the
    // accreditation, which travel inside the record. The method is sent as the list's visible
    // text, such as "M-Pesa", so rewording an entry of kPayments changes what the store receives.
    const bool stored = d.store().certifyCohortAndBillOshTraining(d.tenant(), c, true,
                                                                  d.fields().list(Payment)->currentText(), &receipt,
                                                                  error);
    *posted = receipt.doc_number;
    return stored;
}

// Before the first fill: the accreditation shows its sample as its hint, and the course, longer
// than its box beside the two lists of the card on a laptop's screen, reads from its start.
bool prepare(RegisterDialog& d)
{
    // The accreditation entry in kInputs has neither text nor value, so its hint has to be set
    // here. It must stay a hint: a sample put in as a value would count as a typed reference.
    industry::referencePlaceholder<Cohort, Accreditation, &industry::referenceSample>(d);
    d.fields().edit(Course)->setCursorPosition(0);
    return true;
}

// clang-format off
constexpr RegisterAction kCertify{.text = "  Certify && Bill Cohort", .glyph = 0xF00C};
constexpr RegisterChoice kAssessment[] = {{"Practical Exam Passed \u2713"}, {"Failed Exam (Block Cert)"}};
constexpr RegisterChoice kPayments[] = {{"Bank Transfer"}, {"M-Pesa"}, {"Cash"}, {"Card"}};
constexpr RegisterField kInputs[] = {
    {.text = "e.g. Pwani Ltd", .label = "Corporate Client *:", .column = 1,
     .clearedAfterWrite = true},
    {.text = "Course & Trainer Specification", .value = "First-Aid, Fire Marshal & Forklift Ops",
     .label = "Course / Scope *:", .column = 3},
    // The accreditation the gate reads: empty, the sample only its hint (set before the first fill).
    {.label = "NITA/DOSH Ref *:", .column = 5},
    {.kind = FieldKind::Number, .label = "Trainees Certified:", .row = 1, .column = 1, .minimum = 1,
     .maximum = 500, .start = 20, .decimals = 0, .suffix = " trainees"},
    {.kind = FieldKind::Money, .text = "", .label = "Fee Per Trainee:", .row = 1, .column = 3, .minimum = 100,
     .maximum = 500000, .start = 6500, .decimals = 0},
    {.kind = FieldKind::SignOff, .label = "Assessment:", .row = 1, .column = 5, .choices = kAssessment},
    // Beside the button it pays with, so the card's last column is as wide as one list.
    {.kind = FieldKind::Choice, .row = 2, .column = 4, .columnSpan = 2, .choices = kPayments},
    {.kind = FieldKind::Label, .row = 2, .column = 0, .columnSpan = 4,
     .style = "font-size: 12.5px; font-weight: 800; color: #059669; background: transparent;"},
    {.kind = FieldKind::Action, .row = 2, .column = 4, .action = &kCertify}};
// These are the two boxes cohortBill reads. If the bill came to depend on another input, that
// input would have to be listed here too, or the label would keep an old total while it is edited.
constexpr int kWatched[] = {Trainees, Fee};
constexpr RecordSteps::Live kLive[] = {{Bill, kWatched, &cohortBill}};
constexpr int kStretch[] = {1, 1, 3, 1};
// The bill is not bound, so the total on the label never enters the record from here. The store
// gets the trainee count and the fee per trainee instead.
constexpr RecordBinding<Cohort> kBindings[] = {
    {Client, &Cohort::corporate_client_name}, {Course, &Cohort::course_and_trainer_spec},
    {Accreditation, &Cohort::nita_dosh_trainer_accred_ref}, {Trainees, &Cohort::trainees_certified_count},
    {Fee, &Cohort::fee_per_trainee}, {Assessment, &Cohort::practical_assessment_passed},
    {RecordSource::Currency, &Cohort::currency}};
constexpr RecordColumn<Cohort> kColumns[] = {
    {{"Cohort #"}, {.member = &Cohort::cohort_cert_number}},
    {{"Corporate Client & Course", ColumnFit::Stretch},
     {.member = &Cohort::corporate_client_name, .joined = &Cohort::course_and_trainer_spec}},
    {{"NITA/DOSH Accred"}, {.text = &industry::referenceCell<Cohort, &Cohort::nita_dosh_trainer_accred_ref,
                                                             &industry::passesGate>}},
    {{"Training Fee"}, {.text = &industry::amountCell<Cohort, industry::kOshTrainingPolicy>}},
    {{"Receipt #"}, {.text = &industry::documentCell<Cohort, &Cohort::receipt_doc_number>}}};
constexpr RecordAction<Cohort> kActions[] = {
    {.button = &kCertify, .post = &certify, .refusedTitle = "OSH Accreditation Gate Blocked",
     .doneTitle = {"OSH Cohort Certified \u2014 %1", &Cohort::cohort_cert_number},
     .doneDetail = {.format = "Receipt %1", .posted = true}}};
// clang-format on

} // namespace osh_desk

// The header's extern declaration gives this const object external linkage; without that include
// it would be private to this source. The tables it points to are namespace-scope constants, so
// they live as long as the register does.
const RecordRegister<AgriDroneSprayMission> kAgriDroneSprayDesk{
    .frame = industry::compactFrame(
        {.title = "Commercial Agricultural Drone Crop-Spraying & KCAA RPA Pilot Gate (DRN-AGR)",
         .open = {1040, 600},
         .form = {.fields = drone_desk::kInputs},
         .family = &FamilyRegistry::agriDroneSprayMissions}),
    .columns = drone_desk::kColumns,
    .form = drone_desk::kBindings,
    .actions = drone_desk::kActions,
    .records = &VaultDatabase::getAgriDroneSprayMissions,
    .opens = &industry::storePresent,
    .prepare = &industry::referencePlaceholder<AgriDroneSprayMission, drone_desk::Licence, &industry::referenceSample>};

// Needs no prepare step, since no input here is a reference that starts empty with only a hint.
const RecordRegister<SportsAcademyEnrollment> kSportsAcademyDesk{
    .frame = industry::compactFrame(
        {.title = "Sports Academy Term Coaching Enrollment, Kit Bundle & Medical Gate (SPT-ACD)",
         .open = {1040, 600},
         .form = {.fields = academy_desk::kInputs},
         .family = &FamilyRegistry::sportsAcademyEnrollments}),
    .columns = academy_desk::kColumns,
    .form = academy_desk::kBindings,
    .actions = academy_desk::kActions,
    .records = &VaultDatabase::getSportsAcademyEnrollments,
    .opens = &industry::storePresent};

// Built on the card frame and not the compact row, because its inputs fill a three-row grid with
// labels. It is also the only desk of the three with a live step, which ties the two watched boxes
// to the bill label.
const RecordRegister<OshSafetyTrainingCohort> kOshSafetyTrainingDesk{
    .frame = industry::cardFrame(
        {.title = "Corporate Safety (OSHA), First-Aid & Forklift NITA/DOSH Training Desk (OSH-TRN)",
         // Taller where the screen has the room, so that the register shows a few cohorts under the
         // banner and the card.
         .minimum = {1040, 600},
         .open = {1040, 700},
         .header = RegisterFrame::Header::Guide,
         .headerText = "Corporate Safety (OSHA), First-Aid & Forklift NITA/DOSH Training Desk",
         .captionText = "Certify corporate staff cohorts for statutory workplace safety, fire marshal, first-aid, or "
                        "forklift training and automatically bill the client.",
         .guideSteps = "Enter the client company, course title, NITA/DOSH trainer accreditation ref, trainees count, "
                       "and editable fee per trainee \u2192 click 'Certify & Bill Cohort' to issue a receipt & "
                       "ledger posting.",
         .badgeGlyph = 0xF0A3,
         .accent = "#4F46E5",
         .form = {.panel = RegisterForm::Panel::CardGrid, .fields = osh_desk::kInputs, .top = 14, .bottom = 14,
                  .gridHorizontal = 12, .gridVertical = 8, .columnStretch = osh_desk::kStretch},
         .rowHeight = 46,
         .family = &FamilyRegistry::oshSafetyTrainingCohorts}),
    .columns = osh_desk::kColumns,
    .form = osh_desk::kBindings,
    .actions = osh_desk::kActions,
    .records = &VaultDatabase::getOshSafetyTrainingCohorts,
    .opens = &industry::storePresent,
    .prepare = &osh_desk::prepare,
    .live = osh_desk::kLive};

} // namespace zuvenika
