/*
 * Sets up two counter desks as constant tables: prepaid visit passes that are sold and then
 * punched, and funeral cases that are admitted, paid towards and released. Each namespace pairs
 * its tables of inputs, bindings, columns and actions with small functions that test a row or call
 * the store. A click on an action leads to a VaultDatabase call, whose success is handed back with
 * the number of the receipt or journal entry it filled in. The two registers at the end join those
 * tables to a frame, a record family and the store's list method. Nothing here keeps state of its
 * own, so a change made by an action lives in the store.
 */
#include "pages/pos/industry/SpaAndFuneralDesks.h"

#include "core/MoneyText.h"
#include "pages/industry/IndustryDialog.h"
#include "store/VaultDatabase.h"
#include "store/ledger/JournalEntry.h"

#include <algorithm>

namespace zuvenika {

namespace punch_pass_desk {

using Pass = PrepaidSessionPunchPass;
// The values are positions in kInputs, and kBindings uses them to pair an input with a member.
// Adding or moving an input means changing this list in step: Sell is 4, the fifth entry.
enum Field { Client, Bundle, Sessions, Price, Sell };
// Positions in kColumns. Punch is 5, the sixth column, whose cell is left empty there because the
// kPunch action takes it by this index.
enum Column { Number, ClientPackage, Punched, Value, Status, Punch };

int left(const Pass& p)
{
    // Held at zero so that a pass redeemed past its total never shows a negative count: 2 of 6
    // gives 4, while 7 of 6 gives 0 and not -1.
    return std::max(p.total_sessions - p.redeemed_sessions, 0);
}

bool sessionsLeft(const Pass& p)
{
    // Decides whether a row still offers its punch button. With 5 of 6 redeemed it does; at 6 of
    // 6, or with a total of 0, the row shows the action's done text instead.
    return p.redeemed_sessions < p.total_sessions;
}

double perVisit(const Pass& p)
{
    // One visit's share of the price: 24000 over 6 visits is 4000. The test keeps a pass without
    // sessions from dividing by zero and gives it a share of 0.
    return p.total_sessions >= 1 ? p.package_price_paid / p.total_sessions : 0;
}

// The store's verdict is returned unchanged, and the receipt's number goes out through posted for
// the done message. Both happen on refusal too, so a caller should read posted as an issued number
// after a true result.
bool sell(RegisterDialog& d, Pass& p, QString* posted, QString* error)
{
    FinancialDocument receipt;
    // M-Pesa is passed for each sale, since the form has no input for how the client pays.
    const bool stored = d.store().sellPrepaidSessionPunchPass(d.tenant(), p, QStringLiteral("M-Pesa"), &receipt, error);
    *posted = receipt.doc_number;
    return stored;
}

// The store is given just the pass's id and finds the rest itself. The row's copy is not touched
// here, and the done message needs only its price and total, which a punch does not alter in that
// copy.
bool punch(RegisterDialog& d, Pass& p, QString* posted, QString* error)
{
    JournalEntry journal;
    // The name of who performed the visit is a fixed text, not taken from the form or the dialog.
    const bool stored = d.store().redeemPrepaidSessionPunch(d.tenant(), p.id, QStringLiteral("Lead Therapist"), &journal,
                                                            error);
    *posted = journal.entry_number;
    return stored;
}

// clang-format off
constexpr RegisterAction kSell{.text = "  Sell Punch-Pass"};
constexpr RegisterAction kPunch{.text = "Punch 1 Visit"};
// In the order of Field. Two visits is the smallest pack, which keeps the divisor in perVisit
// above zero for passes sold here; the opening values of 6 visits and 24000 come to 4000 a visit.
constexpr RegisterField kInputs[] = {
    {.text = "Client / Patient Name", .stretch = 2, .clearedAfterWrite = true},
    {.text = "Bundle (e.g. 6-Session Physiotherapy Rehab / Laser Pack)", .stretch = 2, .clearedAfterWrite = true},
    {.kind = FieldKind::Whole, .minimum = 2, .maximum = 100, .start = 6, .suffix = " visits"},
    {.kind = FieldKind::Number, .text = "Pack: ", .minimum = 500, .maximum = 9999999, .start = 24000, .decimals = 0},
    {.kind = FieldKind::Action, .action = &kSell}};
// The currency has no input: it is bound to a record source instead of a Field position.
constexpr RecordBinding<Pass> kBindings[] = {
    {Client, &Pass::client_name}, {Bundle, &Pass::package_title}, {Sessions, &Pass::total_sessions},
    {Price, &Pass::package_price_paid}, {RecordSource::Currency, &Pass::currency}};
// In the order of Column. The session count and the per-visit value are worked out afresh from the
// record, through left and perVisit, so no derived figure has to be stored beside it.
constexpr RecordColumn<Pass> kColumns[] = {
    {{"Pass #"}, {.member = &Pass::pass_number, .look = CellLook::Number}},
    {{"Client & Package", ColumnFit::Stretch}, {.member = &Pass::client_name, .joined = &Pass::package_title,
                                                .separator = " \u2014 "}},
    {{"Punched / Total"}, {.text = [](const Pass& p) {
         // Reads "2 / 6 (4 left)" for a pass with two visits used.
         return QStringLiteral("%1 / %2 (%3 left)").arg(p.redeemed_sessions).arg(p.total_sessions).arg(left(p)); }}},
    {{"Pack Value (Per Visit)"}, {.text = [](const Pass& p) {
         return QStringLiteral("%1 (%2/visit)").arg(industry::money(p.package_price_paid, p.currency),
                                                     moneyText(perVisit(p), {.decimals = 0})); }}},
    {{"Status"}, {.member = &Pass::status}},
    {{"Punch Visit"}, {}}};
// kSell names no column, as its button sits among the inputs, whereas kPunch names the Punch
// column and is offered row by row through sessionsLeft. Both go through .post, because their done
// messages need the number that the store issued.
constexpr RecordAction<Pass> kActions[] = {
    {.button = &kSell, .post = &sell, .refusedTitle = "Punch-Pass Blocked",
     .doneTitle = {"Punch-Pass Issued \u2014 %1", &Pass::pass_number},
     .doneDetail = {.format = "Deferred Receipt %1", .posted = true}},
    {.button = &kPunch, .column = Punch, .offered = &sessionsLeft, .doneText = "\u2713 Exhausted", .keepRows = true,
     .post = &punch, .fallback = "The change could not be stored.",
     .doneTitle = {"Visit Punched \u2014 %1", &Pass::pass_number},
     .doneDetail = {.madePosted = [](const RegisterDialog&, const Pass& p, const QString& journal) {
         // The amount is this pass's per-visit share, 4000 for a pack of 6 at 24000, followed by
         // the journal entry's number that punch handed back.
         return QStringLiteral("Recognized %1 (%2)").arg(industry::money(perVisit(p), p.currency, 2), journal); }}}};
// clang-format on

} // namespace punch_pass_desk

namespace funeral_desk {

using Case = FuneralParlourCaseRecord;
// Positions in kInputs, as used by kBindings; the two lists change together.
enum Field { Deceased, Kin, Days, Package, Admit };
// Action is the last column and is shared by kContribute and kRelease, which is why that column
// asks for packed buttons.
enum Column { Number, DeceasedKin, Total, Paid, Balance, Action };

bool inParlour(const Case& c)
{
    // An exact, case-sensitive match on the stored status. A case with another status, or an empty
    // one, is offered neither a contribution nor a release.
    return c.status == QLatin1String("in_parlour");
}

// A contribution is asked for only while something is owed, and never more than that.
bool owing(const Case& c)
{
    // The margin of 0.01 absorbs rounding left over in the sums. The Balance column tests against
    // the same figure, so a case that reads CLEARED is not asked for more money.
    return inParlour(c) && funeralOutstandingBalance(c) > 0.01;
}

// The answers arrive in the order of the action's prompts. kAmount has one prompt, so given[0] is
// the amount; reading it relies on .prompts and .answered being set together on the action.
bool contribute(RegisterDialog& d, Case& c, std::span<const RecordSteps::Answer> given, QString* posted,
                QString* error)
{
    FinancialDocument receipt;
    // The same store call serves payments and releases, and the false here marks a payment.
    const bool stored = d.store().recordFuneralContributionOrRelease(d.tenant(), c.id, given[0].number, false,
                                                                     QStringLiteral("M-Pesa"), &receipt, error);
    *posted = receipt.doc_number;
    return stored;
}

bool release(RegisterDialog& d, Case& c, QString* error)
{
    // A release carries no money, hence the amount of 0, the true flag and no receipt to fill.
    // Being in the parlour is enough for the button to be offered, so the balance is not checked
    // on this side and the store's answer decides.
    return d.store().recordFuneralContributionOrRelease(d.tenant(), c.id, 0, true, QStringLiteral("M-Pesa"), nullptr,
                                                        error);
}

// clang-format off
constexpr RegisterAction kAdmit{.text = "  Admit Case"};
constexpr RegisterAction kContribute{.text = "Add Contribution"};
constexpr RegisterAction kRelease{.text = "Release", .look = RegisterAction::Look::Plain, .name = "AccentBtn"};
// In the order of Field. The names are marked to clear after a write, while days and package price
// are not.
constexpr RegisterField kInputs[] = {
    {.text = "Deceased Full Name", .stretch = 2, .clearedAfterWrite = true},
    {.text = "Next-of-Kin Name", .stretch = 2, .clearedAfterWrite = true},
    {.kind = FieldKind::Whole, .minimum = 1, .maximum = 365, .start = 7, .suffix = " days"},
    {.kind = FieldKind::Number, .text = "Casket/Hearse: ", .maximum = 9999999, .start = 45000, .decimals = 0},
    {.kind = FieldKind::Action, .action = &kAdmit}};
// Contributions are not among the bindings: they change through contribute, on a case that already
// exists.
constexpr RecordBinding<Case> kBindings[] = {
    {Deceased, &Case::deceased_full_name}, {Kin, &Case::next_of_kin_name}, {Days, &Case::preservation_days},
    {Package, &Case::casket_and_hearse_package_amount}, {RecordSource::Currency, &Case::currency}};
constexpr RecordColumn<Case> kColumns[] = {
    {{"Case #"}, {.member = &Case::case_number, .look = CellLook::Number}},
    {{"Deceased & Next-of-Kin", ColumnFit::Stretch}, {.text = [](const Case& c) {
         return QStringLiteral("%1 (NOK: %2)").arg(c.deceased_full_name, c.next_of_kin_name); }}},
    {{"Total Bill"}, {.text = [](const Case& c) { return industry::money(funeralCaseTotal(c), c.currency); }}},
    {{"Family Paid"}, {.text = [](const Case& c) { return industry::money(c.family_contributions_paid, c.currency); }}},
    {{"Balance / Gate"}, {.text = [](const Case& c) {
         const double due = funeralOutstandingBalance(c);
         // A balance of 12000 reads as that amount Due, while 0.01 or less reads as cleared, the
         // same limit that owing applies.
         return due > 0.01 ? industry::money(due, c.currency) + QStringLiteral(" Due") : QStringLiteral("CLEARED \u2713"); }}},
    {{"Action", ColumnFit::Actions}, {}, RecordSteps::Buttons::Packed}};
// The balance is both the starting value and the upper limit. With 12000 owing the prompt opens on
// 12000 and takes whole amounts from 1 to 12000, so a family can pay part but not too much.
constexpr RecordPrompt<Case> kAmount[] = {
    {.kind = RecordPrompt<Case>::Kind::Decimal, .title = {"Family Contribution \u2014 %1", &Case::case_number},
     .label = "Amount paid by family / committee:", .minimum = 1, .decimals = 0,
     .startOf = &funeralOutstandingBalance, .maximumOf = &funeralOutstandingBalance}};
// Admission needs no wrapper, because it reports no document number: the store method is named
// directly and the messages read the case itself. A contribution does return a receipt, so its
// title shows the posted number and its detail the case number.
constexpr RecordAction<Case> kActions[] = {
    {.button = &kAdmit, .saveWithError = &VaultDatabase::intakeFuneralParlourCase, .refusedTitle = "Admission Blocked",
     .doneTitle = {"Case Admitted \u2014 %1", &Case::case_number}, .doneDetail = {"%1", &Case::deceased_full_name}},
    {.button = &kContribute, .column = Action, .offered = &owing, .doneText = "\u2713 Released", .keepRows = true,
     .fallback = "The change could not be stored.",
     .doneTitle = {.format = "Contribution Receipted \u2014 %1", .posted = true},
     .doneDetail = {"%1", &Case::case_number}, .prompts = kAmount, .answered = &contribute},
    {.button = &kRelease, .column = Action, .offered = &inParlour, .keepRows = true, .store = &release,
     .refusedTitle = "Release Blocked", .doneTitle = {"Case Released \u2014 %1", &Case::case_number},
     .doneDetail = {"%1", &Case::deceased_full_name}}};
// clang-format on

} // namespace funeral_desk

// The header's extern declaration must be seen first: a const object at namespace scope is
// otherwise private to its own source, and other code could not link to it. The account numbers in
// the header text are for display; postings are made by the store calls.
const RecordRegister<PrepaidSessionPunchPass> kPrepaidSpaPunchPassDesk{
    .frame = industry::cardFrame(
        {.title = "Salon, Spa & Clinic Prepaid Multi-Session Treatment Punch-Pass (SPA-PKG)",
         .minimum = {1000, 640},
         .headerText = "Prepaid Multi-Session Treatment Bundles (Deferred GL 2400 -> Per-Visit GL 4100 Recognition)",
         .form = {.panel = RegisterForm::Panel::CardRow, .fields = punch_pass_desk::kInputs, .left = 14, .right = 14,
                  .spacing = 8},
         .rowHeight = 44,
         .family = &FamilyRegistry::prepaidSessionPunchPasses}),
    .columns = punch_pass_desk::kColumns,
    .form = punch_pass_desk::kBindings,
    .actions = punch_pass_desk::kActions,
    .records = &VaultDatabase::getPrepaidSessionPunchPasses};

// The frame, bindings and actions refer to tables in funeral_desk, so input order, Field and
// kBindings have to stay in step when one of them changes.
const RecordRegister<FuneralParlourCaseRecord> kFuneralParlourCasesDesk{
    .frame = industry::cardFrame(
        {.title = "Funeral Home / Mortuary Parlour Preservation, Hearse & Casket Package (MRT-CAS)",
         .minimum = {1020, 640},
         .headerText = "Cold-Room Preservation Days, Casket & Hearse Package, Family Contributions & Release Gate",
         .form = {.panel = RegisterForm::Panel::CardRow, .fields = funeral_desk::kInputs, .left = 14, .right = 14,
                  .spacing = 8},
         .rowHeight = 44,
         .family = &FamilyRegistry::funeralParlourCases}),
    .columns = funeral_desk::kColumns,
    .form = funeral_desk::kBindings,
    .actions = funeral_desk::kActions,
    .records = &VaultDatabase::getFuneralParlourCases};

} // namespace zuvenika
