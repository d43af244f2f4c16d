/*
 * Describes the petty cash register in constant tables and supplies the functions they point to. A
 * voucher goes from the form through the bindings into a record, and the store call issues it
 * along with an expense bill. The two header buttons bypass the form and ask a question of their
 * own, one for a new ceiling and one for the account that tops up the float. The prepare hook
 * creates a status label and the filled hook writes the ceiling, balance and shortfall into it, so
 * prepare has to run first.
 */
#include "pages/accounting/registers/PettyCashImprestDialog.h"

#include "core/MoneyText.h"
#include "store/VaultCore.h"
#include "store/frame/FamilyRegistry.h"
#include "store/ledger/ExpenseBill.h"
#include "ui/registers/RegisterDialog.h"

#include <QBoxLayout>
#include <QInputDialog>
#include <QLabel>

#include <algorithm>

// clang-format off
namespace zuvenika {

namespace {

using Petty = PettyCashVoucherEntry;

// kPettyActions refers to these by position, 0 for the ceiling and 1 for the top-up; swapping them
// here would give each button the other's function.
constexpr RegisterAction kPettyHeader[] = {
    {.text = "  Set Imprest Ceiling", .look = RegisterAction::Look::Plain},
    {.text = "  Replenish Float to Ceiling", .glyph = 0xF021, .name = "AccentBtn"}};
// Numbered in the order of kPettyFields: Amount is 2, and its field is the third there. Issue is
// the button and has no binding.
enum class PettyField : int { Payee, Purpose, Amount, Issue };
constexpr RegisterAction kPettyIssue{.text = "  Issue Petty Cash Voucher (PCV)", .glyph = 0xF067};
constexpr RegisterField kPettyFields[] = {
    {.kind = FieldKind::Text, .text = "Payee Name (e.g. Rider Messenger / Office Cleaner)", .name = "PettyPayee",
     .stretch = 1, .width = RegisterField::Width::Placeholder, .clearedAfterWrite = true},
    {.kind = FieldKind::Text, .text = "Voucher Purpose (e.g. Drinking water, postage,tea & milk)", .name = "PettyPurpose",
     .stretch = 2, .clearedAfterWrite = true},
    {.kind = FieldKind::Money, .text = "Amount", .name = "PettyAmount", .minimum = 1, .maximum = 1000000, .start = 850, .groupDigits = true},
    {.kind = FieldKind::Action, .action = &kPettyIssue}};
constexpr RecordBinding<Petty> kPettyBindings[] = {
    {PettyField::Payee, &Petty::payee_or_source}, {PettyField::Purpose, &Petty::description},
    {PettyField::Amount, &Petty::amount}, {RecordSource::Currency, &Petty::currency}};

// Decides the prefix, sign and colour of a row. An entry type other than imprest_replenish, an
// empty one included, counts as a payout.
bool pettyTopUp(const Petty& v)
{
    return v.entry_type == QLatin1String("imprest_replenish");
}

constexpr RecordColumn<Petty> kPettyColumns[] = {
    {{"Voucher #"}, {.member = &Petty::voucher_number, .look = CellLook::Number}},
    {{"Type & Payee / Source"}, {.text = [](const auto& v) {
        return (pettyTopUp(v) ? QStringLiteral("TOP-UP \u00B7 ") : QStringLiteral("PAYOUT \u00B7 ")) + v.payee_or_source; }}},
    {{"Narration", ColumnFit::Stretch}, {.member = &Petty::description}},
    {{"Amount"}, {.text = [](const auto& v) { return (pettyTopUp(v) ? u'+' : u'-') + v.currency + u' ' + moneyText(v.amount); },
                  .look = CellLook::Status, .colourOf = [](const auto& v) { return pettyTopUp(v) ? "#059669" : "#E11D48"; }}},
    {{"Custodian Balance After & Ref"}, {.text = [](const auto& v) {
        // The journal number stands in when there is no expense number; with neither, the cell
        // ends after the balance, without the separating dot.
        const QString ref = v.expense_ref_number.isEmpty() ? v.journal_number : v.expense_ref_number;
        return v.currency + u' ' + moneyText(v.balance_after) + (ref.isEmpty() ? QString() : QStringLiteral(" \u00B7 ") + ref); }}}};

// The ceiling belongs to the tenant and not to a voucher, so the record argument goes unnamed; the
// .own signature requires it. The prompt opens at the current ceiling and accepts 1,000 to
// 10,000,000 with two decimals.
void setPettyCeiling(RegisterDialog& d, const Petty&)
{
    bool ok = false;
    const double value = QInputDialog::getDouble(&d, QStringLiteral("Petty Cash Imprest Ceiling"),
                                                 QStringLiteral("Authorized maximum Petty Cash Box float (%1):").arg(d.currency()),
                                                 d.face<VaultCore>().getPettyCashImprestCeiling(d.tenant()), 1000, 10000000, 2, &ok,
                                                 Qt::WindowFlags(), 1);
    if (!ok)
        return;
    d.face<VaultCore>().setPettyCashImprestCeiling(d.tenant(), value);
    // The status line shows the ceiling too, and filling the list again lets showPettyStatus write
    // the new figure.
    d.refill();
}

void replenishPettyFloat(RegisterDialog& d, const Petty&)
{
    const QStringList sources = {QStringLiteral("1010 \u2014 Business Bank Account"),
                                 QStringLiteral("1020 \u2014 M-Pesa Till / Paybill")};
    bool ok = false;
    const QString chosen = QInputDialog::getItem(&d, QStringLiteral("Replenish Petty Cash Float to Ceiling"),
                                                 QStringLiteral("Select funding account to top up Petty Cash Box:"),
                                                 sources, 0, false, &ok);
    if (!ok)
        return;
    // The choice list is not editable, so the text is one of the two sources and its leading code
    // tells them apart. The labels must keep those codes: a till label that no longer began with
    // 1020 would fall through to 1010.
    const QString code = chosen.startsWith(QLatin1String("1020")) ? QStringLiteral("1020") : QStringLiteral("1010");
    Petty voucher;
    QString error;
    if (!d.face<VaultCore>().replenishPettyCashToCeiling(d.tenant(), code, &voucher, &error)) {
        d.refused(QStringLiteral("Replenishment Info"), error);
        return;
    }
    d.changed(QStringLiteral("Petty Cash Replenished \u2014 ") + voucher.voucher_number,
              QStringLiteral("Topped up ") + d.currency() + u' ' + moneyText(voucher.amount) + QStringLiteral(" \u00B7 GL ")
                  + voucher.journal_number);
}

constexpr RecordAction<Petty> kPettyActions[] = {
    {.button = &kPettyHeader[0], .own = setPettyCeiling},
    {.button = &kPettyHeader[1], .own = replenishPettyFloat},
    {.button = &kPettyIssue, .store = [](RegisterDialog& d, Petty& v, QString* error) {
         ExpenseBill bill;
         const bool stored = d.face<VaultCore>().issuePettyCashVoucher(d.tenant(), v, &bill, error);
         // The success message sees only the record, so the bill's number travels in it;
         // balance_after is likewise read from the record after the store call.
         v.expense_ref_number = bill.ref_number;
         return stored; },
     .refusedTitle = "Petty Cash Blocked", .fallback = "The change could not be stored.",
     .doneTitle = {"Petty Cash Voucher Issued \u2014 %1", &Petty::voucher_number},
     .doneDetail = {.make = [](const RegisterDialog& d, const Petty& v) {
         return QStringLiteral("Posted Expense ") + v.expense_ref_number + QStringLiteral(" \u00B7 Float rem: ") + d.currency()
             + u' ' + moneyText(v.balance_after); }},
     .pageChanges = true}};

// The status line sits between the header and the form card.
bool preparePettyStatus(RegisterDialog& d)
{
    auto* status = new QLabel(&d);
    status->setObjectName(QStringLiteral("PettyCashStatus"));
    status->setWordWrap(true);
    status->setStyleSheet(QStringLiteral("font-size: 13px; font-weight: 800; color: #0D9488; padding: 8px 12px; "
                                         "border: 1px solid #99F6E4; border-radius: 8px; background: rgba(13,148,136,0.08);"));
    // The cast is unchecked and relies on the dialog having a QVBoxLayout. Inserting at the form
    // panel's index pushes the panel down by one; for a panel not directly in this layout indexOf
    // gives -1, and Qt would append the label at the end.
    auto* layout = static_cast<QVBoxLayout*>(d.layout());
    layout->insertWidget(layout->indexOf(d.formPanel()), status);
    return true;
}

void showPettyStatus(RegisterDialog& d, const std::vector<Petty>&)
{
    const double ceiling = d.face<VaultCore>().getPettyCashImprestCeiling(d.tenant());
    const double balance = d.face<VaultCore>().getPettyCashCustodianBalance(d.tenant());
    // Finds the label by the object name set in preparePettyStatus, so the two spellings must
    // match. One arg call fills all the places, which lets %1 repeat the currency. The top-up
    // stops at zero: a ceiling of 10,000 with a float of 7,500 needs 2,500, and with a float of
    // 12,000 needs 0.
    d.findChild<QLabel*>(QStringLiteral("PettyCashStatus"))->setText(
        QStringLiteral("Imprest Ceiling: %1 %2   |   Current Custodian Box Float: %1 %3   |   Top-Up Needed: %1 %4")
            .arg(d.currency(), moneyText(ceiling), moneyText(balance), moneyText(std::max(ceiling - balance, 0.0))));
}

} // namespace

// The extern declaration in the included header gives this constant external linkage, which a
// constexpr lacks by default.
constexpr RecordRegister<Petty> kPettyCashImprestRegister{
    .frame = {.title = "Petty Cash Float Custodian Box & Imprest Replenishment (PCV)", .minimum = {920, 620},
              .open = {1200, 680}, // wider where the screen allows, so the title and narrations keep to a line
              .opening = RegisterFrame::Opening::Resize, .margins = {.left = 24, .top = 22, .right = 24, .bottom = 20},
              .header = RegisterFrame::Header::TitleRow,
              .headerText = "Custodian Petty Cash Box \u2014 Voucher Payouts (PCV-XXXX) & Imprest Float Top-Ups",
              .headerName = "CardTitle", .titleWraps = true,
              .titleStretch = 20, // the title takes the spare width before it wraps
              .headerActions = kPettyHeader,
              .form = {.panel = RegisterForm::Panel::CardRow, .fields = kPettyFields, .spacing = 8, .keepWhole = true},
              .rowHeight = 46, .writeKey = "accounting.coa", .family = &FamilyRegistry::pettyCashVouchers},
    .columns = kPettyColumns, .form = kPettyBindings, .actions = kPettyActions,
    .records = &VaultCore::getPettyCashVouchers, .prepare = preparePettyStatus, .filled = showPettyStatus};

} // namespace zuvenika
