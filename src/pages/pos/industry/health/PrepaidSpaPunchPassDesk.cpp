/*
 * Sells prepaid bundles of visits and redeems them one at a time. A sale goes through
 * industry::paidPost to the vault as a pass filled from the form. A punch sends the pass's id and
 * gets back a journal entry, whose number is shown beside the value of one visit. The small
 * helpers work from the pass's own counts and price, so the columns, the row button and the
 * message after a punch agree with one another.
 */
#include "pages/pos/industry/health/PrepaidSpaPunchPassDesk.h"

#include "core/MoneyText.h"
#include "pages/industry/IndustryDialog.h"
#include "pages/pos/desks/PosDeskRun.h"
#include "store/families/industry/health/HealthVault.h"
#include "store/ledger/JournalEntry.h"
#include "ui/StatusWords.h"

#include <algorithm>

namespace zuvenika {

namespace punch_pass_desk {

using Pass = PrepaidSessionPunchPass;
// These follow kInputs one for one. Room and Mode stand at the two payment fields, which have no
// entry in kBindings.
enum Field { Client, Bundle, Sessions, Price, Room, Mode, Sell };
enum Column { Number, ClientPackage, Punched, Value, Status, Punch };

// Held at zero for display: 2 redeemed of 6 leaves 4, and 7 redeemed of 6 shows 0 rather than -1.
int left(const Pass& p)
{
    return std::max(p.total_sessions - p.redeemed_sessions, 0);
}

// The strict comparison withdraws the button with the last visit: 5 of 6 is still offered, 6 of 6
// reads as exhausted. The counts alone decide this; the pass's status plays no part.
bool sessionsLeft(const Pass& p)
{
    return p.redeemed_sessions < p.total_sessions;
}

// The test for at least one visit keeps a pass with a zero count from dividing by zero. A pack of
// 24000 over 6 visits gives 4000.
double perVisit(const Pass& p)
{
    return p.total_sessions >= 1 ? p.package_price_paid / p.total_sessions : 0;
}

bool punch(RegisterDialog& d, Pass& p, QString* posted, QString* error)
{
    // The vault fills this entry; its number travels through posted to the message shown after the
    // punch.
    JournalEntry journal;
    const bool stored = d.face<HealthVault>().redeemPrepaidSessionPunch(d.tenant(), p.id, QStringLiteral("Lead Therapist"), &journal,
                                                            error);
    *posted = journal.entry_number;
    return stored;
}

// clang-format off
constexpr RegisterAction kSell{.text = "  Sell Punch-Pass"};
constexpr RegisterAction kPunch{.text = "Punch 1 Visit"};
// The smallest bundle the form accepts is 2 visits, so a pass entered here has a divisor of at
// least 2 in perVisit.
constexpr RegisterField kInputs[] = {
    {.text = "Client / Patient Name", .stretch = 2, .clearedAfterWrite = true},
    {.text = "Bundle (e.g. 6-Session Physiotherapy Rehab / Laser Pack)", .stretch = 2, .clearedAfterWrite = true},
    {.kind = FieldKind::Whole, .text = "Visits", .minimum = 2, .maximum = 100, .start = 6, .suffix = " visits"},
    {.kind = FieldKind::Number, .text = "Pack: ", .minimum = 500, .maximum = 9999999, .start = 24000, .decimals = 0},
    industry::paidByRoom(), industry::payModeField(industry::kMPesa, industry::kPaidBy, 1),
    {.kind = FieldKind::Action, .row = 1, .action = &kSell}};
constexpr RecordBinding<Pass> kBindings[] = {
    {Client, &Pass::client_name}, {Bundle, &Pass::package_title}, {Sessions, &Pass::total_sessions},
    {Price, &Pass::package_price_paid}, {RecordSource::Currency, &Pass::currency}};
constexpr RecordColumn<Pass> kColumns[] = {
    {{"Pass #"}, {.member = &Pass::pass_number, .look = CellLook::Number}},
    {{"Client & Package", ColumnFit::Stretch}, {.member = &Pass::client_name, .joined = &Pass::package_title,
                                                .separator = " \u2014 "}},
    {{"Punched / Total"}, {.text = [](const Pass& p) {
         return QStringLiteral("%1 / %2 (%3 left)").arg(p.redeemed_sessions).arg(p.total_sessions).arg(left(p)); }}},
    {{"Pack Value (Per Visit)"}, {.text = [](const Pass& p) {
         // The value per visit has no decimals here but two in the message after a punch; the
         // difference shows when the price does not divide evenly, as with 10000 over 6.
         return QStringLiteral("%1 (%2/visit)").arg(industry::money(p.package_price_paid, p.currency),
                                                     moneyText(perVisit(p), {.decimals = 0})); }}},
    {{"Status"}, {.text = [](const Pass& p) { return StatusWords::of(p.status); }}},
    {{"Punch Visit"}, {}}};
// Selling names no column and belongs to the form's button. Punching names the Punch column, so it
// is offered row by row through sessionsLeft.
constexpr RecordAction<Pass> kActions[] = {
    {.button = &kSell, .post = &industry::paidPost<&HealthVault::sellPrepaidSessionPunchPass>,
     .refusedTitle = "Punch-Pass Blocked",
     .doneTitle = {"Punch-Pass Issued \u2014 %1", &Pass::pass_number},
     .doneDetail = {.format = "Deferred Receipt %1", .posted = true}},
    {.button = &kPunch, .column = Punch, .offered = &sessionsLeft, .doneText = "\u2713 Exhausted", .keepRows = true,
     .post = &punch, .fallback = "The change could not be stored.",
     .doneTitle = {"Visit Punched \u2014 %1", &Pass::pass_number},
     .doneDetail = {.madePosted = [](const RegisterDialog&, const Pass& p, const QString& journal) {
         // The amount is worked out again from the pass; only the entry number comes from the
         // journal.
         return QStringLiteral("Recognized %1 (%2)").arg(industry::money(perVisit(p), p.currency, 2), journal); }}}};
// clang-format on

} // namespace punch_pass_desk

constinit const RecordRegister<PrepaidSessionPunchPass> kPrepaidSpaPunchPassDesk{
    .frame = industry::cardFrame(
        {.minimum = {1000, 640},
         .headerText = "Prepaid Multi-Session Treatment Bundles (Deferred GL 2400 -> Per-Visit GL 4100 Recognition)",
         .form = {.panel = RegisterForm::Panel::CardRow, .fields = punch_pass_desk::kInputs, .left = 14, .right = 14,
                  .spacing = 8},
         .rowHeight = 44,
         .family = &FamilyRegistry::prepaidSessionPunchPasses}),
    .columns = punch_pass_desk::kColumns,
    .form = punch_pass_desk::kBindings,
    .actions = punch_pass_desk::kActions,
    .records = &HealthVault::getPrepaidSessionPunchPasses};

ZUVENIKA_DESK_RUN(kPrepaidSpaPunchPassDesk);

} // namespace zuvenika
