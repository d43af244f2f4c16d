/*
 * Describes the post-dated cheque register in constant tables, with two small tests that decide
 * how a cheque is shown and what can be done with it. A cheque is logged from the form through the
 * bindings and a VaultCore member. While it is pending or banked, its row offers Clear and Bounce;
 * afterwards the same cell shows the outcome in words. Clearing runs in one step through the
 * store, whereas bouncing first asks for a fee. Both may yield a financial document, whose number
 * goes into the message to the user.
 */
#include "pages/accounting/registers/PostDatedChequesDialog.h"

#include "core/Clock.h"
#include "core/MoneyText.h"
#include "store/VaultCore.h"
#include "store/documents/FinancialDocument.h"
#include "store/frame/FamilyRegistry.h"
#include "ui/registers/RegisterDialog.h"
#include "ui/StatusWords.h"

#include <QInputDialog>

// clang-format off
namespace zuvenika {

namespace {

using Cheque = PostDatedChequeRecord;

// The enumerators give positions in kChequeFields, so the two lists must keep the same order:
// Maturity is 4, the fifth entry and the first on the second row. Log is the button and is not
// bound.
enum class ChequeField : int { Direction, Party, Bank, Number, Maturity, Amount, Notes, Log };
constexpr RegisterChoice kChequeDirections[] = {{"Incoming Customer Cheque", "incoming_customer"},
                                                {"Outgoing Supplier Cheque", "outgoing_supplier"}};
// Preset drawee banks; the field is free text and stored as typed.
constexpr RegisterChoice kChequeBanks[] = {
    {"KCB Bank Kenya"}, {"Equity Bank Kenya"}, {"Co-operative Bank of Kenya"}, {"NCBA Bank Kenya"},
    {"Absa Bank Kenya"}, {"Stanbic Bank Kenya"}, {"Standard Chartered Kenya"}, {"I&M Bank Kenya"}};
constexpr RegisterAction kChequeLog{.text = "  Log Post-Dated Cheque", .glyph = 0xF067, .glyphSize = 13};
// This button and the next stand in the list's rows and not in the form, so they have no
// ChequeField.
constexpr RegisterAction kChequeClear{.text = " Clear", .look = RegisterAction::Look::Primary};
constexpr RegisterAction kChequeBounce{.text = " Bounce", .look = RegisterAction::Look::Danger};
constexpr RegisterField kChequeFields[] = {
    {.kind = FieldKind::Choice, .label = "Direction:", .name = "ChequeDirection", .choices = kChequeDirections,
     .width = RegisterField::Width::Fixed, .minimumWidth = 290},
    {.kind = FieldKind::Text, .text = "Customer or Supplier Name *", .name = "ChequeParty", .stretch = 1,
     .width = RegisterField::Width::Placeholder, .clearedAfterWrite = true},
    {.kind = FieldKind::Editable, .label = "Bank:", .name = "ChequeBank", .choices = kChequeBanks},
    {.kind = FieldKind::Text, .text = "Cheque # (e.g. 004192) *", .name = "ChequeNumber",
     .width = RegisterField::Width::Placeholder, .minimumWidth = 240, .clearedAfterWrite = true},
    {.kind = FieldKind::Date, .name = "ChequeMaturity", .row = 1, .start = 14, .caption = "Maturity Date"},
    {.kind = FieldKind::Money, .text = "Amount ", .name = "ChequeAmount", .row = 1, .minimum = 1, .maximum = 1000000000,
     .start = 25000, .groupDigits = true},
    {.kind = FieldKind::Text, .text = "Invoice / LPO ref or banking notes (optional)...", .name = "ChequeNotes",
     .row = 1, .stretch = 1, .clearedAfterWrite = true},
    {.kind = FieldKind::Action, .row = 1, .action = &kChequeLog}};
constexpr RecordBinding<Cheque> kChequeBindings[] = {
    {ChequeField::Direction, &Cheque::direction}, {ChequeField::Party, &Cheque::party_name},
    {ChequeField::Bank, &Cheque::bank_name}, {ChequeField::Number, &Cheque::cheque_number},
    {ChequeField::Maturity, &Cheque::maturity_date}, {ChequeField::Amount, &Cheque::amount},
    {RecordSource::Currency, &Cheque::currency}, {ChequeField::Notes, &Cheque::notes}};
// Positions in the form, as plain ints, that the Log action requires. A field added here should
// also be named in that action's missing text, which speaks of the party and the cheque number
// only.
constexpr int kChequeRequired[] = {int(ChequeField::Party), int(ChequeField::Number)};

// The states from which a cheque can still be settled. The answer drives three things together:
// whether Clear and Bounce are offered, whether the Actions cell is left empty for them, and
// whether a due date counts as matured. A new open status belongs here, or its rows would lose
// both buttons.
bool openCheque(const Cheque& c)
{
    return c.status == QLatin1String("pending") || c.status == QLatin1String("banked");
}

// Still open and dated on or before today; a date that does not read is never matured.
bool maturedCheque(const Cheque& c)
{
    // The first ten characters hold the date, so a time stored after it does no harm. The isValid
    // test below is needed because an invalid QDate compares as earlier than a valid one, and an
    // unreadable date would otherwise pass as due.
    const QDate due = QDate::fromString(c.maturity_date.trimmed().left(10), QStringLiteral("yyyy-MM-dd"));
    return openCheque(c) && due.isValid() && due <= Clock::today();
}

constexpr RecordColumn<Cheque> kChequeColumns[] = {
    {{"PDC #"}, {.member = &Cheque::pdc_number, .look = CellLook::Number}},
    {{"Party & Direction", ColumnFit::Stretch}, {.text = [](const auto& c) {
        return (c.direction == QLatin1String("incoming_customer") ? QStringLiteral("[INCOMING] ")
                                                                  : QStringLiteral("[OUTGOING] ")) + c.party_name; }}},
    {{"Bank & Cheque #"}, {.text = [](const auto& c) { return c.bank_name + QStringLiteral(" \u00B7 #") + c.cheque_number; }}},
    {{"Maturity Date"}, {.text = [](const auto& c) {
        // The mark is added to the displayed text only; maturity_date itself stays as stored. A
        // settled cheque loses the mark even if its date has passed, since maturedCheque also asks
        // for an open status.
        return maturedCheque(c) ? c.maturity_date + QStringLiteral(" (MATURED)") : c.maturity_date; },
                         .look = CellLook::Status, .colourOf = [](const auto& c) { return maturedCheque(c) ? "#D97706" : nullptr; }}},
    {{"Amount & Status"}, {.text = [](const auto& c) {
        return c.currency + u' ' + moneyText(c.amount) + QStringLiteral(" \u00B7 ") + StatusWords::of(c.status).toUpper()
            + (c.linked_doc_number.isEmpty() ? QString() : QStringLiteral(" (") + c.linked_doc_number + u')'); },
                           .look = CellLook::Status, .colourOf = [](const auto& c) {
        // Green for cleared, red for bounced and indigo for every other status, so pending and
        // banked differ by their word and not by colour.
        return c.status == QLatin1String("cleared") ? "#059669" : c.status == QLatin1String("bounced") ? "#DC2626" : "#4F46E5"; }}},
    {{"Actions", ColumnFit::Actions}, {.text = [](const auto& c) {
        // Empty for an open cheque, whose buttons take this cell. A status that is neither open
        // nor cleared reads as Dishonoured.
        return openCheque(c) ? QString() : c.status == QLatin1String("cleared") ? QStringLiteral("Cleared")
                                                                                : QStringLiteral("Dishonoured"); }}}};

// The fee asked first; a refusal reads the list again (the row may be stale).
void bounceCheque(RegisterDialog& d, const Cheque& cheque)
{
    bool ok = false;
    // A single arg call fills both places, so a party name that itself contains %1 stays as typed.
    // The fee opens at 2,500 and may be 0, which still goes on to the bounce; Cancel is told apart
    // from it by ok alone.
    const double fee = QInputDialog::getDouble(&d, QStringLiteral("Dishonoured / Bounced Cheque \u2014 ") + cheque.pdc_number,
                                               QStringLiteral("Optional bank dishonoured cheque fee (%1) to bill back to %2:")
                                                   .arg(cheque.currency, cheque.party_name),
                                               2500, 0, 1000000, 2, &ok, Qt::WindowFlags(), 1);
    if (!ok)
        return;
    FinancialDocument invoice;
    // The call gives no reason when it refuses, so notSaved below is passed an empty text.
    if (!d.face<VaultCore>().bouncePostDatedCheque(d.tenant(), cheque.id, fee, &invoice)) {
        d.refill();
        d.notSaved(QString());
        return;
    }
    d.afterChange();
    // An invoice number is present only if the store filled in the document; without one the
    // message speaks of the audit trail instead.
    d.warn(QStringLiteral("Cheque Marked BOUNCED \u2014 ") + cheque.pdc_number,
           invoice.doc_number.isEmpty() ? QStringLiteral("Logged in Security Audit Trail.")
                                        : QStringLiteral("Re-opened Deni Invoice ") + invoice.doc_number);
}

// The three actions run in different ways: Log names a VaultCore member to save with, Clear uses a
// lambda because it also gets a document back, and Bounce leaves everything to its own function
// because it has a question to ask. Column 5 counts from zero and is the Actions column, so a
// column inserted before it means changing both numbers.
constexpr RecordAction<Cheque> kChequeActions[] = {
    {.button = &kChequeLog, .required = kChequeRequired, .missing = "Enter Party Name and Cheque Number.",
     .save = &VaultCore::upsertPostDatedCheque, .doneTitle = {"Post-Dated Cheque Logged \u2014 %1", &Cheque::pdc_number},
     .doneDetail = {.make = [](const RegisterDialog&, const Cheque& c) {
         return c.bank_name + QStringLiteral(" #") + c.cheque_number + QStringLiteral(" \u00B7 Maturity ") + c.maturity_date; }}},
    {.button = &kChequeClear, .column = 5, .offered = openCheque, .store = [](RegisterDialog& d, Cheque& c, QString*) {
         FinancialDocument receipt;
         const bool cleared = d.face<VaultCore>().clearPostDatedCheque(d.tenant(), c.id, &receipt);
         // Puts the receipt's number where doneDetail looks for it; an empty one gives the plain
         // bank ledger text.
         c.linked_doc_number = receipt.doc_number;
         return cleared; },
     .doneTitle = {"Cheque Cleared \u2014 %1", &Cheque::pdc_number}, .doneDetail = {.make = [](const RegisterDialog&, const Cheque& c) {
         return c.linked_doc_number.isEmpty() ? QStringLiteral("Posted to Bank ledger.")
                                              : QStringLiteral("Posted ") + c.linked_doc_number; }},
     .pageChanges = true},
    {.button = &kChequeBounce, .column = 5, .offered = openCheque, .own = bounceCheque}};

} // namespace

// Other source files can link to this constant only because the included header declares it
// extern; constexpr alone would keep it local to this one.
constexpr RecordRegister<Cheque> kPostDatedChequesRegister{
    .frame = {.title = "Post-Dated Cheques (PDC-XXXX) & Bank Clearing / Bounce Register", .minimum = {960, 620},
              .open = {1240, 680}, // wider where the screen allows, so parties and amounts keep to a line
              .opening = RegisterFrame::Opening::Resize, .spacing = 14, .header = RegisterFrame::Header::Badge,
              .headerText = "Post-Dated Cheques (PDC) & Bank Clearing Register",
              .captionText = "Track incoming customer cheques and outgoing supplier post-dated cheques \u2014 clear "
                             "matured cheques into Bank receipts/expenses in 1 click, or mark dishonoured cheques as "
                             "Bounced to re-open Deni with bank bounce fees.",
              .badgeGlyph = 0xF571, .accent = "#0D9488",
              .form = {.panel = RegisterForm::Panel::SubtlePanel, .fields = kChequeFields, .rowSpacing = 10,
                       .spacing = 8, .keepWhole = true},
              .rowHeight = 46, .writeKey = "accounting.coa", .family = &FamilyRegistry::postDatedCheques},
    .columns = kChequeColumns, .form = kChequeBindings, .actions = kChequeActions,
    .shared = &VaultCore::sharedPostDatedCheques};

} // namespace zuvenika
