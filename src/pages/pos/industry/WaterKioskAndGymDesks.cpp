/*
 * Defines two point-of-sale registers as constant tables: borehole water kiosk shifts, and gym or
 * co-working passes. In both, typed inputs are bound to record members, a prepare function fills
 * in what the operator does not type, and a post function hands the record to the store and passes
 * the receipt number back. The columns then compose their texts from the stored records. The pass
 * register adds two row actions, freeze and unfreeze, which judge success by reading the pass
 * back. Field and Column values are positions, so they must keep step with the input and column
 * arrays.
 */
#include "pages/pos/industry/WaterKioskAndGymDesks.h"

#include "core/Clock.h"
#include "core/MoneyText.h"
#include "pages/industry/IndustryDialog.h"
#include "store/VaultDatabase.h"

#include <algorithm>

namespace zuvenika {

namespace water_kiosk_desk {

using Shift = WaterKioskAndBowserShiftLog;
// Positions in kInputs, which kBindings uses to tie a control to a record member; reordering one
// without the other would put a reading in the wrong member. Reconcile is the button and has no
// binding.
enum Field { Kiosk, Opening, Closing, Bowser, Reconcile };
enum Column { Number, KioskTap, Volume, Remitted, Receipt };

// The kiosk's tariffs are the shop's standing ones, not typed per shift: a jerrycan at 5 and a
// bowser cubic metre at 180.
constexpr double kJerrycanRate = 5;
constexpr double kBowserRate = 180;

// Cubic metres through the meter during the shift: 1200 to 1230 gives 30. A closing reading below
// the opening one gives 0 rather than a negative volume.
double metered(const Shift& s)
{
    return std::max(s.closing_meter_cubic_m - s.opening_meter_cubic_m, 0.0);
}

// Whatever the bowser did not take is counted as 20-litre jerrycans, 50 to the cubic metre: 30
// metered less 10 for the bowser leaves 20, hence 1000. A negative bowser figure counts as 0, and
// one above the metered volume leaves 0 jerrycans.
double jerrycans(const Shift& s)
{
    return std::max(metered(s) - std::max(s.bowser_bulk_cubic_m, 0.0), 0.0) * 50;
}

// Ungrouped, so a large volume carries no thousands separator inside the composed text.
QString plain(double value, int decimals)
{
    return moneyText(value, {.decimals = decimals, .grouped = false});
}

// The remitted amount stays 0, so the store takes the expected takings as handed in.
bool tariffs(RegisterDialog&, Shift& s)
{
    // Both rates are overwritten on the record, so a shift posted from this desk carries the
    // standing tariffs whatever the record held before.
    s.kiosk_20l_rate = kJerrycanRate;
    s.bowser_bulk_rate_per_cubic_m = kBowserRate;
    s.cash_and_mpesa_remitted = 0;
    return true;
}

bool reconcile(RegisterDialog& d, Shift& s, QString* posted, QString* error)
{
    // The store fills this through the pointer. Its number is copied out whether or not the shift
    // was stored, so only the returned flag tells success.
    FinancialDocument receipt;
    const bool stored =
        d.store().reconcileWaterKioskAndBowserShift(d.tenant(), s, QString::fromUtf8(industry::kMPesa), &receipt, error);
    *posted = receipt.doc_number;
    return stored;
}

// clang-format off
constexpr RegisterAction kReconcile{.text = "  Reconcile Shift"};
constexpr RegisterField kInputs[] = {
    // Wide enough for the kiosk's name beside the readings, which keep their whole figures.
    {.text = "Kiosk / Tap Name", .value = "Kiosk #1 Community Tap", .stretch = 2, .minimumWidth = 230},
    {.kind = FieldKind::Number, .text = "Open: ", .maximum = 9999999, .start = 1200, .decimals = 1, .suffix = " m\u00B3"},
    {.kind = FieldKind::Number, .text = "Close: ", .minimum = 0.1, .maximum = 9999999, .start = 1230, .decimals = 1,
     .suffix = " m\u00B3"},
    {.kind = FieldKind::Number, .text = "Bowser: ", .maximum = 999999, .start = 10, .decimals = 1, .suffix = " m\u00B3"},
    {.kind = FieldKind::Action, .action = &kReconcile}};
constexpr RecordBinding<Shift> kBindings[] = {
    {Kiosk, &Shift::kiosk_or_tap_name}, {Opening, &Shift::opening_meter_cubic_m},
    {Closing, &Shift::closing_meter_cubic_m}, {Bowser, &Shift::bowser_bulk_cubic_m},
    {RecordSource::Currency, &Shift::currency}};
// The volume text works the split out again from the stored readings: the starting inputs show 30
// metered, 1000 jerrycans and 10 for the bowser. The bowser figure is printed as stored, while the
// other two are clamped at 0.
constexpr RecordColumn<Shift> kColumns[] = {
    {{"Shift #"}, {.member = &Shift::shift_log_number, .look = CellLook::Number}},
    {{"Kiosk / Tap", ColumnFit::Stretch}, {.member = &Shift::kiosk_or_tap_name}},
    {{"Total m\u00B3 (Jerrycans + Bowser)"}, {.text = [](const Shift& s) {
         return QStringLiteral("%1 m\u00B3 (%2 \u00D7 20L + %3 m\u00B3 bowser)")
             .arg(plain(metered(s), 1), plain(jerrycans(s), 0), plain(s.bowser_bulk_cubic_m, 1)); }}},
    {{"Expected / Remitted"}, {.text = [](const Shift& s) { return industry::money(s.cash_and_mpesa_remitted, s.currency); }}},
    {{"Receipt"}, {.text = [](const Shift& s) { return QStringLiteral("\u2713 ") + s.receipt_doc_number; }}}};
// The tariffs have to be set ahead of reconcile, because the rates and the zero remittance must be
// on the record when the store receives it.
constexpr RecordAction<Shift> kActions[] = {
    {.button = &kReconcile, .prepare = &tariffs, .post = &reconcile, .refusedTitle = "Water Shift Blocked",
     .doneTitle = {"Shift Reconciled \u2014 %1", &Shift::shift_log_number},
     .doneDetail = {.format = "Receipt %1", .posted = true}}};
// clang-format on

} // namespace water_kiosk_desk

namespace gym_pass_desk {

using Pass = GymCoworkAccessPass;
enum Field { Member, Locker, Fee, Deposit, Enroll };
// Action is the position of the empty last column, where the freeze and unfreeze buttons go; a
// column inserted ahead of it must be added here too.
enum Column { Number, MemberLocker, Expiry, FeeDeposit, Gate, Action };

// Counted from the day of sale. The gate compares with >=, so a pass sold on day 0 expires on day
// 30, still opens that day and is blocked from day 31.
constexpr int kPassDays = 30;
// The button text and the done title spell out the 7 as well, so a change here has to be made in
// both.
constexpr int kFreezeDays = 7;
constexpr char kTurnstileOpen[] = "Turnstile Access Active";

// Besides deciding when Unfreeze is offered, this is the test turnstile uses to tell whether a
// change took effect.
bool frozen(const Pass& p)
{
    return p.status == QLatin1String("frozen");
}

// The exact negation of frozen, so a row offers one of Freeze and Unfreeze, not both. A pass with
// some other status than active or frozen is offered Freeze.
bool notFrozen(const Pass& p)
{
    return !frozen(p);
}

// Judged against today's date at every fill, so a pass that lapsed overnight shows blocked.
bool gateOpen(const Pass& p)
{
    // An expiry that yields no valid date blocks the pass, and so does a status other than active,
    // even with days left.
    const QDate expiry = gymPassExpiry(p);
    return p.status == QLatin1String("active") && expiry.isValid() && expiry >= Clock::today();
}

bool thirtyDays(RegisterDialog&, Pass& p)
{
    // Stored as ISO text; gateOpen gets the date back through gymPassExpiry.
    p.expiry_date = Clock::today().addDays(kPassDays).toString(Qt::ISODate);
    return true;
}

bool enroll(RegisterDialog& d, Pass& p, QString* posted, QString* error)
{
    FinancialDocument receipt;
    const bool stored =
        d.store().enrollGymCoworkAccessPass(d.tenant(), p, QString::fromUtf8(industry::kMPesa), &receipt, error);
    *posted = receipt.doc_number;
    return stored;
}

// The store answers false whenever the turnstile would refuse the pass afterwards, which a freeze
// always makes it do; so what counts is the pass as now stored: frozen after a freeze, anything
// else after an unfreeze. The turnstile's text, or that it admits, is the toast's detail.
bool turnstile(RegisterDialog& d, const Pass& p, bool unfreeze, QString* posted, QString* error)
{
    QString message;
    // Freezing sends 7 days and unfreezing 0. Of the call's outcome only the message is kept.
    d.store().freezeExtendOrCheckGymTurnstile(d.tenant(), p.id, unfreeze ? 0 : kFreezeDays, unfreeze, Clock::today(),
                                              &message);
    // Read again after the change, because p still holds the state from before it.
    const std::vector<Pass> now = d.store().getGymCoworkAccessPasses(d.tenant());
    const auto stored = std::find_if(now.begin(), now.end(), [&p](const Pass& q) { return q.id == p.id; });
    // A missing pass is tested first, so the end iterator is not dereferenced. After a freeze, a
    // pass still not frozen compares false == false and is refused; after an unfreeze, one still
    // frozen compares true == true and is refused too.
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
    {.kind = FieldKind::Number, .text = "Locker Dep: ", .maximum = 100000, .start = 1000},
    {.kind = FieldKind::Action, .action = &kEnroll}};
constexpr RecordBinding<Pass> kBindings[] = {
    {Member, &Pass::member_name}, {Locker, &Pass::locker_number}, {Fee, &Pass::membership_fee},
    {Deposit, &Pass::locker_deposit_held}, {RecordSource::Currency, &Pass::currency}};
// Negative amounts count as 0 in the sum; the starting 6500 and 1000 add up to 7500. The gate text
// prints the stored status in brackets, so a blocked row that says active is one whose date has
// passed or is not valid.
constexpr RecordColumn<Pass> kColumns[] = {
    {{"Pass #"}, {.member = &Pass::pass_number}},
    {{"Member & Locker", ColumnFit::Stretch}, {.text = [](const Pass& p) {
         return p.member_name + QStringLiteral(" \u00B7 Locker ")
             + (p.locker_number.isEmpty() ? QStringLiteral("-") : p.locker_number); }}},
    {{"Expiry Date"}, {.member = &Pass::expiry_date}},
    {{"Fee + Deposit"}, {.text = [](const Pass& p) {
         return industry::money(std::max(p.membership_fee, 0.0) + std::max(p.locker_deposit_held, 0.0), p.currency); }}},
    {{"Turnstile Gate"}, {.text = [](const Pass& p) {
         return (gateOpen(p) ? QStringLiteral("\u2713 OPEN (") : QStringLiteral("\u26D4 BLOCKED (")) + p.status + u')'; }}},
    {{"Actions"}, {}}};
// Enrolment names no column, being the form's own button. The two row actions carry a fallback
// text, since turnstile can refuse with an empty message.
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
    // Applied first, so that the assignments below win over whatever it sets.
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

// The header's extern declaration gives this const object external linkage; without that include
// it would be visible in this file only.
const RecordRegister<WaterKioskAndBowserShiftLog> kWaterKioskBowserDesk{
    .frame = industry::cardFrame(
        {.title = "Borehole Water Kiosk Tap & Bowser Bulk Tariff Reconciliation (WTR-KSK)",
         .minimum = {980, 620},
         .headerText = "20L Kiosk Jerrycan Meter Ticks + Bulk Water Bowser m\u00B3 Tariff & Shift Cash Reconciliation",
         .form = {.panel = RegisterForm::Panel::CardRow, .fields = water_kiosk_desk::kInputs, .left = 14, .right = 14,
                  .spacing = 8},
         .rowHeight = 42,
         .family = &FamilyRegistry::waterKioskShiftLogs}),
    .columns = water_kiosk_desk::kColumns,
    .form = water_kiosk_desk::kBindings,
    .actions = water_kiosk_desk::kActions,
    .records = &VaultDatabase::getWaterKioskShiftLogs};

// The opening size goes with the Resize mode set in passFrame. A minimum given here would have no
// effect, as passFrame zeroes it.
const RecordRegister<GymCoworkAccessPass> kGymCoworkPassesDesk{
    .frame = gym_pass_desk::passFrame({.title = "Gym, Fitness & Co-Working Access Passes & Turnstile (GYM-ACC)",
                                       .open = {980, 600},
                                       .form = {.fields = gym_pass_desk::kInputs},
                                       .rowHeight = 46,
                                       .family = &FamilyRegistry::gymCoworkAccessPasses}),
    .columns = gym_pass_desk::kColumns,
    .form = gym_pass_desk::kBindings,
    .actions = gym_pass_desk::kActions,
    .records = &VaultDatabase::getGymCoworkAccessPasses,
    // A store is all it asks for, open or not.
    .opens = &industry::storePresent};

} // namespace zuvenika
