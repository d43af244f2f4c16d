/*
 * Describes the bank deposit slip register as constant tables, which the shared register code
 * reads to build the window and run it. Opening it fills the account list from the ledger through
 * fillDepositAccounts(). On the record button the bindings copy the form into a slip, the action's
 * prepare step adds the chosen account, and its store step passes the slip to VaultCore with the
 * safe-drop choice. The row button writes the voucher PDF of a stored slip.
 */
#include "pages/accounting/registers/BankDepositSlipsDialog.h"

#include "core/MoneyText.h"
#include "services/printing/BankDepositVoucher.h"
#include "store/VaultCore.h"
#include "store/frame/FamilyRegistry.h"
#include "store/ledger/LedgerAccount.h"
#include "ui/FileQuestion.h"
#include "ui/registers/RegisterDialog.h"

#include <QComboBox>

// clang-format off
namespace zuvenika {

namespace {

using Slip = BankDepositSlipRecord;

// Numbers the entries of kSlipFields by position, from Account at 0 to Record at 7. A field added
// or moved there needs the same change here, or a lookup by name reaches another field.
enum class SlipField : int { Account, Teller, Cash, Cheque, Notes, SafeDrop, Spare, Record };
// Shared by address: the form's last field shows this button, and kSlipActions names the same
// object to say what it does.
constexpr RegisterAction kSlipRecord{.text = "  Record Bank Deposit Slip (BNK-DEP)", .glyph = 0xF19C};
// Only the teller reference and the notes are marked to be cleared after a write; account, amounts
// and safe-drop box carry no such mark.
constexpr RegisterField kSlipFields[] = {
    // Wide enough for the chart's "1010 — Business Bank Account (Checking)" whole.
    {.kind = FieldKind::Records, .label = "Bank Account:", .name = "DepositAccount", .column = 1, .minimumContents = 36},
    {.kind = FieldKind::Text, .text = "Teller / agency slip # (KCB, Equity, Co-op)", .label = "Teller / Agency Ref:",
     .name = "DepositTeller", .column = 3, .width = RegisterField::Width::Minimum,
     .minimumWidth = 340, // the placeholder whole in the style's semi-bold type
     .clearedAfterWrite = true},
    {.kind = FieldKind::Money, .label = "Cash Amount:", .name = "DepositCash", .row = 1, .column = 1, .maximum = 999999999,
     .start = 25000, .step = 5000, .groupDigits = true},
    {.kind = FieldKind::Money, .label = "Cheque Amount:", .name = "DepositCheque", .row = 1, .column = 3,
     .maximum = 999999999, .step = 5000, .groupDigits = true},
    {.kind = FieldKind::Text, .text = "Deposit notes (e.g. End-of-day register banking)", .label = "Notes:",
     .name = "DepositNotes", .row = 2, .column = 1, .clearedAfterWrite = true},
    // The box and the button under the fields, across the card: beside the notes they would not
    // show whole at the register's size.
    {.kind = FieldKind::Check, .text = "Deduct Cash from Open POS Drawer (Safe-Drop)", .name = "DepositSafeDrop", .row = 3,
     .column = 0, .columnSpan = 4, .start = 1, .width = RegisterField::Width::Fixed},
    {.kind = FieldKind::Stretch, .row = 3, .column = 0, .stretch = 1},
    {.kind = FieldKind::Action, .row = 3, .column = 0, .action = &kSlipRecord}};
constexpr int kSlipStretch[] = {1, 1, 3, 1};
// Two inputs are left out on purpose of this table's form. The account yields both a code and a
// name, which the action's prepare step sets, and the safe drop is no part of the slip but an
// argument of the store call. The currency comes from the register, not from a field.
constexpr RecordBinding<Slip> kSlipBindings[] = {
    {SlipField::Teller, &Slip::teller_or_agency_slip_ref}, {SlipField::Cash, &Slip::cash_amount},
    {SlipField::Cheque, &Slip::cheque_amount}, {SlipField::Notes, &Slip::notes}, {RecordSource::Currency, &Slip::currency}};

// Used twice: as the only entry when the ledger offers no account, and as the default when the
// chosen entry carries no code or name.
const QString kFallbackBankCode = QStringLiteral("1010");
const QString kFallbackBankName = QStringLiteral("Business Bank Account");

// The one sum behind the amount column and the message after recording: 25000 in cash with 5000 in
// cheques gives 30000.
double slipTotal(const Slip& s)
{
    return s.cash_amount + s.cheque_amount;
}

// The naming function is defined further down; its declaration in the header lets this table refer
// to it already.
constexpr RecordFile<Slip> kSlipVoucher{
    .caption = "Export Bank Deposit Voucher PDF", .name = bankDepositVoucherFileName,
    .write = [](RegisterDialog& d, const Slip& s, const QString& path) {
        return BankDepositVoucher::write(s, d.businessName(), path); },
    .doneTitle = "Bank Deposit Voucher Exported"};

// Counted from 0, the voucher column is number 5, which the PDF action below repeats as its
// column; a column put before it shifts that number.
constexpr RecordColumn<Slip> kSlipColumns[] = {
    {{"Deposit #"}, {.member = &Slip::deposit_number, .look = CellLook::Number}},
    {{"Date & Bank Account", ColumnFit::Stretch}, {.text = [](const auto& s) {
        return s.deposit_date + QString::fromUtf8(" · ") + s.bank_account_code + u' ' + s.bank_account_name; }}},
    {{"Teller Ref & Depositor"}, {.text = [](const auto& s) {
        // A slip without a reference shows a dash, and the depositor follows in brackets either
        // way.
        return (s.teller_or_agency_slip_ref.isEmpty() ? QString::fromUtf8("—") : s.teller_or_agency_slip_ref)
            + QStringLiteral(" (") + s.deposited_by + u')'; }}},
    {{"Cash + Cheques"}, {.text = [](const auto& s) { return s.currency + u' ' + moneyText(slipTotal(s)); },
                          .look = CellLook::Status, .colour = "#059669"}},
    {{"GL Journal"}, {.member = &Slip::journal_number}},
    // The voucher's button drawn across its cell, 6 from its sides, as a row button of its own.
    {{"Voucher PDF", ColumnFit::Painted, 0, 6}}};

constexpr RecordAction<Slip> kSlipActions[] = {
    // Each account entry carries its code and name, so the slip takes the name as stored.
    {.button = &kSlipRecord, .prepare = [](RegisterDialog& d, Slip& s) {
         // The code and name are read from the entry's data, not cut out of its visible text,
         // where a dash inside an account name would mislead. With nothing selected the list is
         // empty, and value() then falls back to 1010 and its name.
         const QStringList account = d.fields().list(SlipField::Account)->currentData().toStringList();
         s.bank_account_code = account.value(0, kFallbackBankCode);
         s.bank_account_name = account.value(1, kFallbackBankName);
         return true; },
     .store = [](RegisterDialog& d, Slip& s, QString* error) {
         // The check box is read as a number, where anything but 0 means ticked. It is asked for
         // at the moment of storing, since the slip has no member bound to it.
         return d.face<VaultCore>().recordBankDepositSlip(d.tenant(), s, d.fields().value(SlipField::SafeDrop) != 0, error); },
     .refusedTitle = "Deposit Slip Blocked", .fallback = "Enter a positive deposit amount.",
     .doneTitle = {"Bank Deposit Recorded \u2014 %1", &Slip::deposit_number},
     // A slip of cheques already in 1010 moves nothing and has no journal: "Posted GL  · ...".
     .doneDetail = {.make = [](const RegisterDialog& d, const Slip& s) {
         return QStringLiteral("Posted GL ") + s.journal_number + QString::fromUtf8(" · ") + d.money(slipTotal(s)); }},
     .pageChanges = true},
    {.button = &kRegisterRowPdf, .column = 5, .file = &kSlipVoucher}};

// An account offered as the slip's destination: an asset account coded 1010 or 1020, of the "Bank"
// sub type, or named with "bank" in any case.
bool offeredAsDepositBank(const LedgerAccount& account)
{
    // The type is tested first and rules out the rest: a liability named "Bank Loan" is not
    // offered, while an asset coded 1050 and named "Savings bank" is, by its name. Type and name
    // ignore case, but the sub type has to read exactly "Bank".
    if (account.account_type.compare(QLatin1String("Asset"), Qt::CaseInsensitive) != 0)
        return false;
    return account.code == QLatin1String("1010") || account.code == QLatin1String("1020")
        || account.sub_type == QLatin1String("Bank") || account.name.contains(QLatin1String("bank"), Qt::CaseInsensitive);
}

bool fillDepositAccounts(RegisterDialog& d)
{
    QComboBox* box = d.fields().list(SlipField::Account);
    // The entry shows code and name as one text and carries them apart as a two-part list, code
    // first; the record action relies on that order.
    for (const LedgerAccount& a : d.face<VaultCore>().getLedgerAccounts(d.tenant(), true))
        if (offeredAsDepositBank(a))
            box->addItem(a.code + QString::fromUtf8(" — ") + a.name, QStringList{a.code, a.name});
    // A ledger without a fitting account still leaves one choice, so the box is never empty.
    if (box->count() == 0)
        box->addItem(kFallbackBankCode + QString::fromUtf8(" — ") + kFallbackBankName,
                     QStringList{kFallbackBankCode, kFallbackBankName});
    return true;
}

} // namespace

QString bankDepositVoucherFileName(const BankDepositSlipRecord& slip)
{
    // The suffix is added before the name is made safe, so the whole proposed name passes through
    // the same check.
    return FileQuestion::safeFileName(slip.deposit_number + QStringLiteral("_DepositSlip.pdf"));
}

// A constexpr object at namespace scope would by itself be visible in this file only. The extern
// declaration in the included header gives it external linkage, so other files can use it.
constexpr RecordRegister<Slip> kBankDepositSlipsRegister{
    .frame = {.title = "Daily Cash-Up & Bank Deposit Slip Reconciliation (BNK-DEP)", .minimum = {940, 640},
              .open = {1240, 680}, // wider where the screen allows, so account names keep to a line
              .opening = RegisterFrame::Opening::Resize, .margins = {.left = 24, .top = 22, .right = 24, .bottom = 20},
              .spacing = 12, .header = RegisterFrame::Header::CardTitle,
              .headerText = "Bundle Register Cash & Cheques into Bank Deposit Slips (Dr 1010 Bank / Cr 1000 Cash Drawer)",
              .form = {.panel = RegisterForm::Panel::CardGrid, .fields = kSlipFields, .spacing = 10,
                       .columnStretch = kSlipStretch, .keepWhole = true},
              .rowHeight = 46, .writeKey = "accounting.reconcile", .family = &FamilyRegistry::bankDepositSlips},
    .columns = kSlipColumns, .form = kSlipBindings, .actions = kSlipActions,
    .shared = &VaultCore::sharedBankDepositSlips, .prepare = fillDepositAccounts};

} // namespace zuvenika
