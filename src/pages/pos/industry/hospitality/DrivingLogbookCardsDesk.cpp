#include "pages/pos/industry/hospitality/DrivingLogbookCardsDesk.h"

#include "core/MoneyText.h"
#include "pages/industry/IndustryDialog.h"
#include "pages/pos/desks/PosDeskRun.h"
#include "store/families/industry/hospitality/HospitalityVault.h"

namespace zuvenika {

namespace logbook_desk {

using Card = DrivingPracticalLogbookCard;
enum Field { Learner, Licence, Lessons, Tuition, Paid, Room, Mode, Enrol };
enum Column { Number, LearnerClass, LessonsDone, TuitionPaid, Gate, Action };

bool cleared(const Card& c)
{
    return c.status == QLatin1String(kDrivingPracticalLogbookCardClearedForExam);
}

bool training(const Card& c)
{
    return !cleared(c);
}

// The deposit is taken the way the form shows at the click.
bool enrol(RegisterDialog& d, Card& c, QString* error)
{
    return d.face<HospitalityVault>().enrollDrivingLearnerLogbook(d.tenant(), c, industry::chosenMethod(d, industry::kMPesa), nullptr,
                                                 error);
}

// Lessons alone take no money, so no way of paying is given.
bool fiveLessons(RegisterDialog& d, Card& c, QString* error)
{
    return d.face<HospitalityVault>().logPracticalLessonsOrClearExam(d.tenant(), c.id, 5, 0, false, QString(), nullptr, error);
}

bool owesTuition(const Card& c)
{
    return drivingTuitionBalance(c) > 0.005;
}

// The clearance collects what the row shows as still owed, the way asked at the click; a refusal
// may have kept that payment, which the list read again shows.
bool clearExam(RegisterDialog& d, Card& c, std::span<const RecordSteps::Answer> given, QString* posted,
               QString* error)
{
    FinancialDocument receipt;
    const bool stored = d.face<HospitalityVault>().logPracticalLessonsOrClearExam(d.tenant(), c.id, 0, drivingTuitionBalance(c), true,
                                                                 given[0].text, &receipt, error);
    *posted = receipt.doc_number;
    return stored;
}

// clang-format off
constexpr RegisterChoice kLicences[] = {
    {"Class B Light Vehicle"}, {"Class BCE Commercial"}, {"Class A2 Motorcycle"}, {"Plant Operator"}};
constexpr RegisterAction kEnrol{.text = "  Enroll Learner"};
constexpr RegisterAction kFive{.text = "+5 Lessons", .look = RegisterAction::Look::Plain};
constexpr RegisterAction kClear{.text = "Clear Exam"};
constexpr RegisterField kInputs[] = {
    {.text = "Learner Full Name", .stretch = 2, .clearedAfterWrite = true},
    // As wide as the longest class, so none shows cut.
    {.kind = FieldKind::Choice, .label = "Licence Class:", .stretch = 2, .choices = kLicences, .minimumWidth = 230},
    {.kind = FieldKind::Whole, .text = "Lessons", .minimum = 5, .maximum = 100, .start = 20, .suffix = " lessons"},
    {.kind = FieldKind::Number, .text = "Tuition: ", .minimum = 1000, .maximum = 9999999, .start = 18000, .decimals = 0},
    {.kind = FieldKind::Number, .text = "Paid: ", .maximum = 9999999, .start = 9000, .decimals = 0},
    industry::paidByRoom(), industry::payModeField(industry::kMPesa, industry::kPaidBy, 1),
    {.kind = FieldKind::Action, .row = 1, .action = &kEnrol}};
constexpr RecordBinding<Card> kBindings[] = {
    {Learner, &Card::learner_full_name}, {Licence, &Card::license_category, RecordRead::Shown},
    {Lessons, &Card::required_practical_lessons}, {Tuition, &Card::course_tuition_total},
    {Paid, &Card::tuition_paid_to_date}, {RecordSource::Currency, &Card::currency}};
constexpr RecordColumn<Card> kColumns[] = {
    {{"Logbook #"}, {.member = &Card::logbook_number, .look = CellLook::Number}},
    {{"Learner & Class", ColumnFit::Stretch}, {.text = [](const Card& c) {
         return QStringLiteral("%1 (%2)").arg(c.learner_full_name, c.license_category); }}},
    {{"Lessons Done"}, {.text = [](const Card& c) {
         return QStringLiteral("%1 / %2").arg(c.completed_practical_lessons).arg(c.required_practical_lessons); }}},
    {{"Tuition Paid / Total"}, {.text = [](const Card& c) {
         return QStringLiteral("%1 / %2").arg(industry::money(c.tuition_paid_to_date, c.currency),
                                               moneyText(c.course_tuition_total, {.decimals = 0})); }}},
    {{"Exam Gate"}, {.text = [](const Card& c) {
         return cleared(c) ? QStringLiteral("\u2713 EXAM CLEARED") : QStringLiteral("In Training"); }}},
    {{"Action", ColumnFit::Actions}, {}, RecordSteps::Buttons::Packed}};
constexpr RecordPrompt<Card> kPaidBy[] = {industry::payPrompt<Card>(
    {"Clear Exam \u2014 %1", &Card::logbook_number},
    [](const RegisterDialog&, const Card& c) {
        return QStringLiteral("Tuition due %1 (%2), paid by:")
            .arg(industry::money(drivingTuitionBalance(c), c.currency), c.learner_full_name); },
    &industry::documentMethodOf<Card, &Card::last_receipt_number, industry::kReceiptType>, &owesTuition)};
// "+5 Lessons" says nothing when stored: the row read again is what it shows, after a refusal too.
constexpr RecordAction<Card> kActions[] = {
    {.button = &kEnrol, .store = &enrol, .refusedTitle = "Enrollment Blocked",
     .doneTitle = {"Learner Enrolled \u2014 %1", &Card::logbook_number}, .doneDetail = {"%1", &Card::learner_full_name}},
    {.button = &kFive, .column = Action, .offered = &training, .doneText = "\u2713 Ready for Test",
     .store = &fiveLessons, .fallback = "The change could not be stored."},
    {.button = &kClear, .column = Action, .offered = &training, .refusedTitle = "Exam Gate Blocked", .doneTitle = {"Learner Exam Cleared \u2014 %1", &Card::logbook_number},
     .doneDetail = {"%1", &Card::learner_full_name}, .prompts = kPaidBy, .answered = &clearExam}};
// clang-format on

} // namespace logbook_desk

constinit const RecordRegister<DrivingPracticalLogbookCard> kDrivingLogbookCardsDesk{
    .frame = industry::cardFrame(
        {.minimum = {1020, 640},
         // Wider and taller where the screen has the room: the learner's name and class on one or two
         // lines under the form's row of the way of paying.
         .open = {1260, 700},
         .headerText = "Learner Practical Lesson Hours, Tuition Clearance & Practical Test Booking Gate",
         .form = {.panel = RegisterForm::Panel::CardRow, .fields = logbook_desk::kInputs, .left = 14, .right = 14,
                  .spacing = 8},
         .rowHeight = 44,
         .family = &FamilyRegistry::drivingPracticalLogbooks}),
    .columns = logbook_desk::kColumns,
    .form = logbook_desk::kBindings,
    .actions = logbook_desk::kActions,
    .records = &HospitalityVault::getDrivingPracticalLogbooks};

ZUVENIKA_DESK_RUN(kDrivingLogbookCardsDesk);

} // namespace zuvenika
