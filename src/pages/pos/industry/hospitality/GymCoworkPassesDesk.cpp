/*
 * Sells gym and co-working passes and freezes or unfreezes them from their rows. An enrolment
 * first gets its expiry date from thirtyDays, then enroll stores it and takes the receipt number
 * for the toast. Freeze and unfreeze both run through turnstile, which calls the store and then
 * reads the passes back to learn whether the change took hold. Whether the gate shows open is
 * worked out from status and expiry when a row is drawn, not stored by this desk.
 */
#include "pages/pos/industry/hospitality/GymCoworkPassesDesk.h"

#include "core/Clock.h"
#include "core/MoneyText.h"
#include "pages/industry/IndustryDialog.h"
#include "pages/pos/desks/PosDeskRun.h"
#include "store/families/industry/hospitality/HospitalityVault.h"
#include "ui/StatusWords.h"

#include <algorithm>

namespace zuvenika {

namespace gym_pass_desk {

using Pass = GymCoworkAccessPass;
// Member to Deposit match the first four entries of kInputs and are what kBindings uses;
// reordering those inputs without these would put values into the wrong members.
enum Field { Member, Locker, Fee, Deposit, Enroll };
enum Column { Number, MemberLocker, Expiry, FeeDeposit, Gate, Action };

constexpr int kPassDays = 30;
constexpr int kFreezeDays = 7;
constexpr char kTurnstileOpen[] = "Turnstile Access Active";

bool frozen(const Pass& p)
{
    return p.status == QLatin1String(kGymCoworkAccessPassFrozen);
}

// The exact opposite of frozen, so a row offers either Freeze or Unfreeze and not both. A lapsed
// pass that is not frozen can still be frozen.
bool notFrozen(const Pass& p)
{
    return !frozen(p);
}

// Judged against today's date at every fill, so a pass that lapsed overnight shows blocked.
bool gateOpen(const Pass& p)
{
    const QDate expiry = gymPassExpiry(p);
    // The expiry day itself still admits: a pass expiring today is open, and tomorrow it is
    // blocked though its status has not changed. A date that cannot be read counts as blocked.
    return p.status == QLatin1String(kGymCoworkAccessPassActive) && expiry.isValid() && expiry >= Clock::today();
}

bool thirtyDays(RegisterDialog&, Pass& p)
{
    // The form has no expiry input, so the date is set here, before the pass is posted. ISO text
    // puts year, month and day in that order whatever the locale.
    p.expiry_date = Clock::today().addDays(kPassDays).toString(Qt::ISODate);
    return true;
}

bool enroll(RegisterDialog& d, Pass& p, QString* posted, QString* error)
{
    FinancialDocument receipt;
    // The payment method is not bound to the record, so it is taken from the dialog at the click.
    const bool stored =
        d.face<HospitalityVault>().enrollGymCoworkAccessPass(d.tenant(), p, industry::chosenMethod(d, industry::kMPesa), &receipt, error);
    *posted = receipt.doc_number;
    return stored;
}

// The store answers false whenever the turnstile would refuse the pass afterwards, which a freeze
// always makes it do; so what counts is the pass as now stored: frozen after a freeze, anything
// else after an unfreeze. The turnstile's text, or that it admits, is the toast's detail.
bool turnstile(RegisterDialog& d, const Pass& p, bool unfreeze, QString* posted, QString* error)
{
    QString message;
    // A freeze asks for 7 days and an unfreeze for 0; the boolean tells the store which of the two
    // is meant. The returned value is dropped on purpose.
    d.face<HospitalityVault>().freezeExtendOrCheckGymTurnstile(d.tenant(), p.id, unfreeze ? 0 : kFreezeDays, unfreeze, Clock::today(),
                                              &message);
    // The row passed in still holds the state from before the call, so the passes are fetched
    // again and matched by id.
    const std::vector<Pass> now = d.face<HospitalityVault>().getGymCoworkAccessPasses(d.tenant());
    const auto stored = std::find_if(now.begin(), now.end(), [&p](const Pass& q) { return q.id == p.id; });
    // Equality means failure here. After a freeze the flag is false, so a pass stored as frozen
    // gives true == false and goes through, while one left active gives false == false and is
    // refused. After an unfreeze the flag is true and the test turns round. A pass no longer in
    // the list is refused too.
    if (stored == now.end() || frozen(*stored) == unfreeze) {
        *error = message;
        return false;
    }
    *posted = message.isEmpty() ? QString::fromUtf8(kTurnstileOpen) : message;
    return true;
}

bool freeze(RegisterDialog& d, Pass& p, QString* posted, QString* error)
{
    return turnstile(d, p, false, posted, error);
}

bool unfreeze(RegisterDialog& d, Pass& p, QString* posted, QString* error)
{
    return turnstile(d, p, true, posted, error);
}

// clang-format off
constexpr RegisterAction kEnroll{.text = "  Enroll Pass && Receipt"};
constexpr RegisterAction kFreeze{.text = "Freeze +7d", .look = RegisterAction::Look::Plain};
constexpr RegisterAction kUnfreeze{.text = "Unfreeze", .look = RegisterAction::Look::Plain};
constexpr RegisterField kInputs[] = {
    {.text = "Member / Co-Worker Name", .stretch = 2, .clearedAfterWrite = true},
    {.value = "L-08", .width = RegisterField::Width::Fixed, .minimumWidth = 90, .maximumWidth = 90},
    {.kind = FieldKind::Number, .text = "Fee: ", .minimum = 100, .maximum = 1000000, .start = 6500},
    {.kind = FieldKind::Number, .text = "Locker Deposit: ", .maximum = 100000, .start = 1000},
    industry::paidByRoom(), industry::payModeField(industry::kMPesa, industry::kPaidBy, 1),
    {.kind = FieldKind::Action, .row = 1, .action = &kEnroll}};
constexpr RecordBinding<Pass> kBindings[] = {
    {Member, &Pass::member_name}, {Locker, &Pass::locker_number}, {Fee, &Pass::membership_fee},
    {Deposit, &Pass::locker_deposit_held}, {RecordSource::Currency, &Pass::currency}};
constexpr RecordColumn<Pass> kColumns[] = {
    {{"Pass #"}, {.member = &Pass::pass_number}},
    {{"Member & Locker", ColumnFit::Stretch}, {.text = [](const Pass& p) {
         // A pass without a locker shows a dash, so the label is not left hanging.
         return p.member_name + QStringLiteral(" \u00B7 Locker ")
             + (p.locker_number.isEmpty() ? QStringLiteral("-") : p.locker_number); }}},
    {{"Expiry Date"}, {.member = &Pass::expiry_date}},
    {{"Fee + Deposit"}, {.text = [](const Pass& p) {
         // Each part is held at 0 before adding, so a negative deposit cannot eat into the fee:
         // 6500 and 1000 show 7500, while 6500 and -200 show 6500.
         return industry::money(std::max(p.membership_fee, 0.0) + std::max(p.locker_deposit_held, 0.0), p.currency); }}},
    {{"Turnstile Gate"}, {.text = [](const Pass& p) {
         // The gate and the status word are judged apart, so a lapsed pass can read BLOCKED beside
         // the word for active.
         return (gateOpen(p) ? QStringLiteral("\u2713 OPEN (") : QStringLiteral("\u26D4 BLOCKED (")) + StatusWords::of(p.status) + u')'; }}},
    {{"Actions"}, {}}};
// The posted text differs by action: enroll posts a receipt number, while freeze and unfreeze post
// the turnstile's message, shown as it stands.
constexpr RecordAction<Pass> kActions[] = {
    {.button = &kEnroll, .prepare = &thirtyDays, .post = &enroll, .refusedTitle = "Pass Blocked",
     .doneTitle = {"Access Pass Enrolled \u2014 %1", &Pass::pass_number},
     .doneDetail = {.format = "Receipt %1", .posted = true}},
    {.button = &kFreeze, .column = Action, .offered = &notFrozen, .post = &freeze,
     .fallback = "The change could not be stored.", .doneTitle = {"Pass Frozen +7 Days"},
     .doneDetail = {.format = "%1", .posted = true}},
    {.button = &kUnfreeze, .column = Action, .offered = &frozen, .post = &unfreeze,
     .fallback = "The change could not be stored.", .doneTitle = {"Pass Unfrozen"},
     .doneDetail = {.format = "%1", .posted = true}}};
// clang-format on

// The pass desk opens at its own size rather than growing from a minimum, with its input row
// straight under the window's edge: no header, no card about the inputs.
constexpr RegisterFrame passFrame(RegisterFrame frame)
{
    // cardFrame is applied first so that the settings below have the last word; calling it
    // afterwards could undo them.
    frame = industry::cardFrame(frame);
    frame.minimum = {0, 0};
    frame.opening = RegisterFrame::Opening::Resize;
    frame.header = RegisterFrame::Header::None;
    frame.margins = {20, 18, 20, 18};
    frame.form.panel = RegisterForm::Panel::Row;
    frame.form.left = frame.form.top = frame.form.right = frame.form.bottom = 0;
    frame.form.spacing = 0;
    frame.form.placeholdersWhole = true; // the member's hint is its only label
    return frame;
}

} // namespace gym_pass_desk

constinit const RecordRegister<GymCoworkAccessPass> kGymCoworkPassesDesk{
    .frame = gym_pass_desk::passFrame({.open = {980, 600},
                                       .form = {.fields = gym_pass_desk::kInputs},
                                       .rowHeight = 46,
                                       .family = &FamilyRegistry::gymCoworkAccessPasses}),
    .columns = gym_pass_desk::kColumns,
    .form = gym_pass_desk::kBindings,
    .actions = gym_pass_desk::kActions,
    .records = &HospitalityVault::getGymCoworkAccessPasses,
    // A store is all it asks for, open or not.
    .opens = &industry::storePresent};

ZUVENIKA_DESK_RUN(kGymCoworkPassesDesk);

} // namespace zuvenika
