/*
 * Declares two desks for goods and services paid off over time: pay-as-you-go device accounts and
 * driving-school logbooks. Each form enrols a new record, and buttons in the rows then move it
 * forward until a balance or status test, used for both the wording and the buttons, says it is
 * finished. The hooks pass fixed values the form does not offer, such as M-Pesa as payment mode,
 * and leave acceptance to the store, whose bool and error text they return. Field and Column
 * enumerators are positions in the arrays below them and must keep their order.
 */
#include "pages/pos/industry/PaygoAndLogbookDesks.h"

#include "core/MoneyText.h"
#include "pages/industry/IndustryDialog.h"
#include "store/VaultDatabase.h"

#include <algorithm>

namespace zuvenika {

namespace paygo_desk {

using Account = PaygoAssetTokenAccount;
// Same order as kInputs; Enrol is the button's place and has no binding.
enum Field { Customer, Serial, Contract, Down, Enrol };
// TopUp tells the mint button which cell of kColumns it occupies, so the two lists must stay in
// step.
enum Column { Number, CustomerDevice, PaidContract, Unlocked, Token, TopUp };

// The inner max keeps a negative paid amount from raising the debt: 36000 with -500 paid still
// owes 36000. The outer one keeps an overpaid account at 0. The installment prompt uses the result
// as its upper limit.
double balance(const Account& a)
{
    return std::max(a.total_contract_price - std::max(a.amount_paid_to_date, 0.0), 0.0);
}

// The tolerance stops a floating-point remainder from keeping an account open: 0.005 left counts
// as paid off, and so does exactly 0.01. The top-up button and the ownership text share this test,
// so they change together.
bool owing(const Account& a)
{
    return balance(a) > 0.01;
}

// Every kit unlocks a day per 100 paid; the form has no field for it.
bool enrol(RegisterDialog& d, Account& a, QString* error)
{
    // Must be set before the store call, which receives it inside the account. The installment
    // prompt's label spells out the same 100 a day, so a new rate has to be changed in both
    // places.
    a.daily_rate_for_unlock = 100;
    // The null argument asks for no receipt back; the enrolment toast shows the account's unlock
    // token instead.
    return d.store().enrollPaygoAssetAccount(d.tenant(), a, QStringLiteral("M-Pesa"), nullptr, error);
}

// The example serial is the only hint of the form a serial takes: shown whole.
bool serialHintWhole(RegisterDialog& d)
{
    RegisterFormFields::keepPlaceholderWhole(d.fields().edit(Serial));
    return true;
}

// The toast names the token just minted, so the row's copy takes it.
bool topUp(RegisterDialog& d, Account& a, std::span<const RecordSteps::Answer> given, QString* posted, QString* error)
{
    // given[0] below is the answer to the one prompt in kInstallment. A prompt added ahead of it
    // would shift that index and send the wrong figure as the payment.
    QString token;
    FinancialDocument receipt;
    const bool stored = d.store().topUpPaygoInstallmentAndMintToken(d.tenant(), a.id, given[0].number,
                                                                    QStringLiteral("M-Pesa"), &token, &receipt, error);
    // On a refusal the row's copy keeps its earlier token, so an empty one does not overwrite it.
    if (stored)
        a.last_generated_unlock_token = token;
    *posted = receipt.doc_number;
    return stored;
}

// clang-format off
constexpr RegisterAction kEnrol{.text = "  Enroll PAYGO Kit"};
// Qt reads a single & in button text as a shortcut marker, so it is doubled to appear as one.
constexpr RegisterAction kMint{.text = "Pay && Mint Token"};
// .text is a hint inside the text boxes but a lead-in before the figure in the number boxes. The
// name and serial are marked to clear after a write; the amounts are not.
constexpr RegisterField kInputs[] = {
    {.text = "Customer Name", .stretch = 2, .clearedAfterWrite = true},
    {.text = "Solar / Pump Serial (e.g. SOL-200W-4419)", .stretch = 2, .clearedAfterWrite = true},
    {.kind = FieldKind::Number, .text = "Contract: ", .minimum = 1000, .maximum = 9999999, .start = 36000, .decimals = 0},
    {.kind = FieldKind::Number, .text = "Down: ", .maximum = 9999999, .start = 6000, .decimals = 0},
    {.kind = FieldKind::Action, .action = &kEnrol}};
// The down payment is bound straight to amount_paid_to_date, so it counts towards the contract
// from the start: 6000 down on 36000 leaves 30000 by balance().
constexpr RecordBinding<Account> kBindings[] = {
    {Customer, &Account::customer_name}, {Serial, &Account::device_serial_number},
    {Contract, &Account::total_contract_price}, {Down, &Account::amount_paid_to_date},
    {RecordSource::Currency, &Account::currency}};
constexpr RecordColumn<Account> kColumns[] = {
    {{"Account #"}, {.member = &Account::account_number, .look = CellLook::Number}},
    {{"Customer & Device", ColumnFit::Stretch}, {.text = [](const Account& a) {
         return QStringLiteral("%1 (%2)").arg(a.customer_name, a.device_serial_number); }}},
    {{"Paid / Contract"}, {.text = [](const Account& a) {
         // The currency is written once, with the paid amount; the contract price after the slash
         // is a bare whole number.
         return QStringLiteral("%1 / %2").arg(industry::money(a.amount_paid_to_date, a.currency),
                                               moneyText(a.total_contract_price, {.decimals = 0})); }}},
    {{"Unlocked Until"}, {.text = [](const Account& a) {
         // The date gives way to the ownership text as soon as owing() turns false, whatever date
         // the account still holds.
         return owing(a) ? a.unlocked_until_date : QStringLiteral("OWNED FOREVER \u2713"); }}},
    {{"Latest Token"}, {.member = &Account::last_generated_unlock_token}},
    {{"Top-Up"}, {}}};
// Nothing above what is still owed, which the store refuses; below 50 owed, the prompt takes what is
// owed and no other amount.
constexpr RecordPrompt<Account> kInstallment[] = {
    {.kind = RecordPrompt<Account>::Kind::Decimal, .title = {"PAYGO Installment \u2014 %1", &Account::account_number},
     .label = "Installment received (KES 100/day unlock):", .minimum = 50, .decimals = 0, .start = 1000,
     .maximumOf = &balance}};
// Each hook has its own shape: .store returns an error text, .post adds a posted number, and
// .answered, used here for the top-up, also receives the prompt's answers. The toast takes the new
// token from the account, which is why topUp copies it there.
constexpr RecordAction<Account> kActions[] = {
    {.button = &kEnrol, .store = &enrol, .refusedTitle = "PAYGO Blocked",
     .doneTitle = {"PAYGO Enrolled \u2014 %1", &Account::account_number},
     .doneDetail = {"%1", &Account::last_generated_unlock_token}},
    {.button = &kMint, .column = TopUp, .offered = &owing, .doneText = "\u2713 Paid Off", .keepRows = true,
     .fallback = "The change could not be stored.",
     .doneTitle = {"Unlock Token Minted \u2014 %1", &Account::last_generated_unlock_token},
     .doneDetail = {.format = "Receipt %1", .posted = true}, .prompts = kInstallment, .answered = &topUp}};
// clang-format on

} // namespace paygo_desk

namespace logbook_desk {

using Card = DrivingPracticalLogbookCard;
// Same order as kInputs, with the enrol button last.
enum Field { Learner, Licence, Lessons, Tuition, Paid, Enrol };
// Action holds two buttons, +5 Lessons and Clear Exam, both placed by this position.
enum Column { Number, LearnerClass, LessonsDone, TuitionPaid, Gate, Action };

// Only this exact status counts as cleared; any other value is treated as still in training.
bool cleared(const Card& c)
{
    return c.status == QLatin1String("cleared_for_exam");
}

// The exact opposite of cleared(), kept as a function so that both row buttons can take it as
// their .offered test and disappear together once the exam is cleared.
bool training(const Card& c)
{
    return !cleared(c);
}

bool enrol(RegisterDialog& d, Card& c, QString* error)
{
    return d.store().enrollDrivingLearnerLogbook(d.tenant(), c, QStringLiteral("M-Pesa"), nullptr, error);
}

// One store method serves both row buttons: this one passes 5 lessons, no payment and false for
// clearing, while clearExam passes no lessons, the balance and true.
bool fiveLessons(RegisterDialog& d, Card& c, QString* error)
{
    return d.store().logPracticalLessonsOrClearExam(d.tenant(), c.id, 5, 0, false, QStringLiteral("M-Pesa"), nullptr,
                                                    error);
}

// The clearance collects what the row shows as still owed; a refusal may have kept that payment,
// which the list read again shows.
bool clearExam(RegisterDialog& d, Card& c, QString* error)
{
    // The .store hook shape has no posted parameter, so the receipt stays local and the toast
    // names the learner.
    FinancialDocument receipt;
    // Nothing on this side counts lessons, and the button is offered all through training. The
    // decision is the store's, and its refusal appears under the Exam Gate Blocked title.
    return d.store().logPracticalLessonsOrClearExam(d.tenant(), c.id, 0, drivingTuitionBalance(c), true,
                                                    QStringLiteral("M-Pesa"), &receipt, error);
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
    {.kind = FieldKind::Choice, .stretch = 2, .choices = kLicences, .minimumWidth = 230},
    {.kind = FieldKind::Whole, .minimum = 5, .maximum = 100, .start = 20, .suffix = " lessons"},
    {.kind = FieldKind::Number, .text = "Tuition: ", .minimum = 1000, .maximum = 9999999, .start = 18000, .decimals = 0},
    {.kind = FieldKind::Number, .text = "Paid: ", .maximum = 9999999, .start = 9000, .decimals = 0},
    {.kind = FieldKind::Action, .action = &kEnrol}};
// The licence choices have no stored values, so RecordRead::Shown takes the visible text. The
// tuition paid at enrolment goes straight into the running paid total.
constexpr RecordBinding<Card> kBindings[] = {
    {Learner, &Card::learner_full_name}, {Licence, &Card::license_category, RecordRead::Shown},
    {Lessons, &Card::required_practical_lessons}, {Tuition, &Card::course_tuition_total},
    {Paid, &Card::tuition_paid_to_date}, {RecordSource::Currency, &Card::currency}};
constexpr RecordColumn<Card> kColumns[] = {
    {{"Logbook #"}, {.member = &Card::logbook_number, .look = CellLook::Number}},
    {{"Learner & Class", ColumnFit::Stretch}, {.text = [](const Card& c) {
         // Both texts go in with one arg() call, so a percent sign typed in a name is not mistaken
         // for the second placeholder.
         return QStringLiteral("%1 (%2)").arg(c.learner_full_name, c.license_category); }}},
    {{"Lessons Done"}, {.text = [](const Card& c) {
         // Chained arg() calls are fine here because the inserted values are whole numbers and
         // cannot contain a placeholder, as in "15 / 20".
         return QStringLiteral("%1 / %2").arg(c.completed_practical_lessons).arg(c.required_practical_lessons); }}},
    {{"Tuition Paid / Total"}, {.text = [](const Card& c) {
         return QStringLiteral("%1 / %2").arg(industry::money(c.tuition_paid_to_date, c.currency),
                                               moneyText(c.course_tuition_total, {.decimals = 0})); }}},
    {{"Exam Gate"}, {.text = [](const Card& c) {
         return cleared(c) ? QStringLiteral("\u2713 EXAM CLEARED") : QStringLiteral("In Training"); }}},
    {{"Action", ColumnFit::Actions}, {}, RecordSteps::Buttons::Packed}};
// "+5 Lessons" says nothing when stored: the row read again is what it shows, after a refusal too.
constexpr RecordAction<Card> kActions[] = {
    {.button = &kEnrol, .store = &enrol, .refusedTitle = "Enrollment Blocked",
     .doneTitle = {"Learner Enrolled \u2014 %1", &Card::logbook_number}, .doneDetail = {"%1", &Card::learner_full_name}},
    {.button = &kFive, .column = Action, .offered = &training, .doneText = "\u2713 Ready for Test",
     .store = &fiveLessons, .fallback = "The change could not be stored."},
    {.button = &kClear, .column = Action, .offered = &training, .store = &clearExam,
     .refusedTitle = "Exam Gate Blocked", .doneTitle = {"Learner Exam Cleared \u2014 %1", &Card::logbook_number},
     .doneDetail = {"%1", &Card::learner_full_name}}};
// clang-format on

} // namespace logbook_desk

// The minimum size goes into cardFrame along with the rest of the frame. serialHintWhole is given
// as .prepare because it needs the dialog's edit box to exist, which a constant field table cannot
// reach.
const RecordRegister<PaygoAssetTokenAccount> kPaygoSolarTokenDesk{
    .frame = industry::cardFrame(
        {.title = "Micro-Irrigation, Solar Kit & PAYGO Lock-Code Token Schedule (PAYG-SOL)",
         .minimum = {1020, 640},
         .headerText = "PAYGO Solar & Irrigation Device Financing, Unlock Extension Tokens & Ownership Payoff",
         .form = {.panel = RegisterForm::Panel::CardRow, .fields = paygo_desk::kInputs, .left = 14, .right = 14,
                  .spacing = 8},
         .rowHeight = 44,
         .family = &FamilyRegistry::paygoAssetAccounts}),
    .columns = paygo_desk::kColumns,
    .form = paygo_desk::kBindings,
    .actions = paygo_desk::kActions,
    .records = &VaultDatabase::getPaygoAssetAccounts,
    .prepare = &paygo_desk::serialHintWhole};

// Needs no .prepare or .live hook: no field has a long hint to protect and no label is derived
// from typed figures. The rows come from the same record family that the frame names.
const RecordRegister<DrivingPracticalLogbookCard> kDrivingLogbookCardsDesk{
    .frame = industry::cardFrame(
        {.title = "Driving School / Technical Practical Lesson Logbook & Exam Gate (DRV-LOG)",
         .minimum = {1020, 640},
         .headerText = "Learner Practical Lesson Hours, Tuition Clearance & Practical Test Booking Gate",
         .form = {.panel = RegisterForm::Panel::CardRow, .fields = logbook_desk::kInputs, .left = 14, .right = 14,
                  .spacing = 8},
         .rowHeight = 44,
         .family = &FamilyRegistry::drivingPracticalLogbooks}),
    .columns = logbook_desk::kColumns,
    .form = logbook_desk::kBindings,
    .actions = logbook_desk::kActions,
    .records = &VaultDatabase::getDrivingPracticalLogbooks};

} // namespace zuvenika
