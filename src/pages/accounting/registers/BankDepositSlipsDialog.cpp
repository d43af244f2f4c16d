#include "pages/accounting/registers/BankDepositSlipsDialog.h"

#include "core/MoneyText.h"
#include "pages/accounting/AccountingPage.h"
#include "services/printing/WrittenFileOpener.h"
#include "store/VaultDatabase.h"
#include "store/families/ledgerops/BankDepositSlipRecord.h"
#include "store/frame/FamilyRegistry.h"
#include "store/ledger/LedgerAccount.h"
#include "ui/registers/RegisterDialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLineEdit>
#include <QPushButton>

namespace zuvenika {

namespace {

enum class SlipField : int { Account, Teller, Cash, Cheque, Notes, SafeDrop, Spare, Record };
constexpr RegisterAction kSlipRecord{.text = "  Record Bank Deposit Slip (BNK-DEP)", .glyph = 0xF19C};
using SlipKind = RegisterField::Kind;
constexpr RegisterField kSlipFields[] = {
    // Wide enough for the chart's "1010 — Business Bank Account (Checking)" whole.
    {.kind = SlipKind::Records, .label = "Bank Account:", .name = "DepositAccount", .column = 1, .minimumContents = 36},
    {.kind = SlipKind::Text,
     .text = "Teller / agency slip # (KCB, Equity, Co-op)",
     .label = "Teller / Agency Ref:",
     .name = "DepositTeller",
     .column = 3,
     .width = RegisterField::Width::Minimum,
     .minimumWidth = 340, // the placeholder whole in the style's semi-bold type
     .clearedAfterWrite = true},
    {.kind = SlipKind::Money,
     .label = "Cash Amount:",
     .name = "DepositCash",
     .row = 1,
     .column = 1,
     .maximum = 999999999,
     .start = 25000,
     .step = 5000,
     .groupDigits = true},
    {.kind = SlipKind::Money,
     .label = "Cheque Amount:",
     .name = "DepositCheque",
     .row = 1,
     .column = 3,
     .maximum = 999999999,
     .step = 5000,
     .groupDigits = true},
    {.kind = SlipKind::Text,
     .text = "Deposit notes (e.g. End-of-day register banking)",
     .label = "Notes:",
     .name = "DepositNotes",
     .row = 2,
     .column = 1,
     .clearedAfterWrite = true},
    // The box and the button under the fields, across the card: beside the notes they would not
    // show whole at the register's size.
    {.kind = SlipKind::Check,
     .text = "Deduct Cash from Open POS Drawer (Safe-Drop)",
     .name = "DepositSafeDrop",
     .row = 3,
     .column = 0,
     .columnSpan = 4,
     .start = 1,
     .width = RegisterField::Width::Fixed},
    {.kind = SlipKind::Stretch, .row = 3, .column = 0, .stretch = 1},
    {.kind = SlipKind::Action, .row = 3, .column = 0, .action = &kSlipRecord},
};
constexpr int kSlipStretch[] = {1, 1, 3, 1};

using SlipFit = RegisterColumn::Fit;
constexpr RegisterColumn kSlipColumns[] = {
    {"Deposit #"},  {"Date & Bank Account", SlipFit::Stretch}, {"Teller Ref & Depositor"}, {"Cash + Cheques"},
    // The voucher's button drawn across its cell, 6 from its sides, as a row button of its own.
    {"GL Journal"}, {"Voucher PDF", SlipFit::Painted, 0, 6},
};

constexpr RegisterFrame kSlipFrame{
    .title = "Daily Cash-Up & Bank Deposit Slip Reconciliation (BNK-DEP)",
    .minimum = {940, 640},
    .open = {1240, 680}, // wider where the screen allows, so account names keep to a line
    .opening = RegisterFrame::Opening::Resize,
    .margins = {.left = 24, .top = 22, .right = 24, .bottom = 20},
    .spacing = 12,
    .header = RegisterFrame::Header::CardTitle,
    .headerText = "Bundle Register Cash & Cheques into Bank Deposit Slips (Dr 1010 Bank / Cr 1000 Cash Drawer)",
    .form = {.panel = RegisterForm::Panel::CardGrid,
             .fields = kSlipFields,
             .spacing = 10,
             .columnStretch = kSlipStretch,
             .keepWhole = true},
    .columns = kSlipColumns,
    .rowHeight = 46,
    .writeKey = "accounting.reconcile",
    .family = &FamilyRegistry::bankDepositSlips,
};

// An export: every role that may open the register may print its vouchers.
constexpr RegisterAction kSlipPdf{.text = " PDF",
                                  .glyph = 0xF1C1,
                                  .glyphColour = "#DC2626",
                                  .look = RegisterAction::Look::TableAction,
                                  .writes = false,
                                  .height = 28};

const QString kFallbackBankCode = QStringLiteral("1010");
const QString kFallbackBankName = QStringLiteral("Business Bank Account");

double totalOf(const BankDepositSlipRecord& slip)
{
    return slip.cash_amount + slip.cheque_amount;
}

} // namespace

BankDepositSlipsDialog::BankDepositSlipsDialog(RegisterDialog& dialog, std::function<void()> recorded,
                                               WritePdf writePdf)
    : dialog(dialog)
    , recorded(std::move(recorded))
    , writePdf(std::move(writePdf))
{
}

void BankDepositSlipsDialog::run(VaultDatabase& db, QWidget* page, const std::function<void()>& recorded,
                                 WritePdf writePdf)
{
    if (!RegisterDialog::mayOpen(&db, kSlipFrame, page))
        return;
    RegisterDialog dialog(kSlipFrame, db, page);
    BankDepositSlipsDialog reg(dialog, recorded, std::move(writePdf));
    reg.fillAccounts();
    QObject::connect(dialog.fields().button(SlipField::Record), &QPushButton::clicked, &dialog,
                     [&reg] { reg.record(); });
    dialog.setRefill([&reg] { reg.fill(); });
    dialog.run();
}

bool BankDepositSlipsDialog::offeredAsBank(const LedgerAccount& account)
{
    if (account.account_type.compare(QLatin1String("Asset"), Qt::CaseInsensitive) != 0)
        return false;
    return account.code == QLatin1String("1010") || account.code == QLatin1String("1020")
        || account.sub_type == QLatin1String("Bank")
        || account.name.contains(QLatin1String("bank"), Qt::CaseInsensitive);
}

void BankDepositSlipsDialog::fillAccounts()
{
    QComboBox* box = dialog.fields().list(SlipField::Account);
    // Each entry carries its account's code and name, so the slip takes the name as stored.
    for (const LedgerAccount& a : dialog.store().getLedgerAccounts(dialog.tenant(), true))
        if (offeredAsBank(a))
            box->addItem(a.code + QString::fromUtf8(" — ") + a.name, QStringList{a.code, a.name});
    if (box->count() == 0)
        box->addItem(kFallbackBankCode + QString::fromUtf8(" — ") + kFallbackBankName,
                     QStringList{kFallbackBankCode, kFallbackBankName});
}

void BankDepositSlipsDialog::fill()
{
    dialog.setRecords(
        dialog.store().sharedBankDepositSlips(dialog.tenant()),
        [this](const BankDepositSlipRecord& s, RegisterRow& row) {
            row.setRecordNumber(s.deposit_number);
            row.setCell(1,
                        s.deposit_date + QString::fromUtf8(" · ") + s.bank_account_code + u' ' + s.bank_account_name);
            const QString teller =
                s.teller_or_agency_slip_ref.isEmpty() ? QString::fromUtf8("—") : s.teller_or_agency_slip_ref;
            row.setCell(2, teller + QStringLiteral(" (") + s.deposited_by + u')');
            row.setStatusCell(3, s.currency + u' ' + moneyText(totalOf(s)), QStringLiteral("#059669"));
            row.setCell(4, s.journal_number);
            row.addAction(5, kSlipPdf, [this, s] { exportVoucher(s); });
        });
}

void BankDepositSlipsDialog::record()
{
    if (!dialog.mayWrite())
        return;
    const RegisterFormFields& form = dialog.fields();
    const QStringList account = form.list(SlipField::Account)->currentData().toStringList();
    BankDepositSlipRecord slip;
    slip.bank_account_code = account.value(0, kFallbackBankCode);
    slip.bank_account_name = account.value(1, kFallbackBankName);
    slip.teller_or_agency_slip_ref = form.edit(SlipField::Teller)->text().trimmed();
    slip.cash_amount = form.number(SlipField::Cash)->value();
    slip.cheque_amount = form.number(SlipField::Cheque)->value();
    slip.notes = form.edit(SlipField::Notes)->text().trimmed();
    slip.currency = dialog.currency();
    QString error;
    if (!dialog.store().recordBankDepositSlip(dialog.tenant(), slip, form.check(SlipField::SafeDrop)->isChecked(),
                                              &error)) {
        dialog.warn(QStringLiteral("Deposit Slip Blocked"),
                    error.isEmpty() ? QStringLiteral("Enter a positive deposit amount.") : error);
        return;
    }
    form.clearAfterWrite();
    dialog.refill();
    if (recorded)
        recorded();
    // A slip of cheques already in 1010 moves nothing and has no journal: "Posted GL  · ...".
    dialog.notify(QString::fromUtf8("Bank Deposit Recorded — ") + slip.deposit_number,
                  QStringLiteral("Posted GL ") + slip.journal_number + QString::fromUtf8(" · ")
                      + dialog.money(totalOf(slip)));
}

QString BankDepositSlipsDialog::proposedFileName(const BankDepositSlipRecord& slip)
{
    return AccountingPage::fileNameSafe(slip.deposit_number + QStringLiteral("_DepositSlip.pdf"));
}

void BankDepositSlipsDialog::exportVoucher(const BankDepositSlipRecord& slip)
{
    const QString path = RegisterDialog::askSavePath(&dialog, QStringLiteral("Export Bank Deposit Voucher PDF"),
                                                     proposedFileName(slip), QStringLiteral("PDF Document (*.pdf)"));
    if (path.isEmpty())
        return;
    if (!writePdf || !writePdf(slip, path)) {
        dialog.warn(QStringLiteral("File not saved"), path);
        return;
    }
    WrittenFileOpener::open(path);
    dialog.notify(QStringLiteral("Bank Deposit Voucher Exported"), path);
}

QString BankDepositSlipsDialog::voucherHtml(const BankDepositSlipRecord& slip, const QString& business)
{
    const auto e = [](const QString& text) { return text.toHtmlEscaped(); };
    const QString teller =
        slip.teller_or_agency_slip_ref.isEmpty() ? QString::fromUtf8("—") : slip.teller_or_agency_slip_ref;
    const QString notes = slip.notes.isEmpty() ? QStringLiteral("Daily register cash-up deposit") : slip.notes;
    // One replacement for all thirteen places, so "%1" never takes the start of "%10".
    return QString::fromUtf8(
               "<html><body style='font-family:sans-serif; padding:24px; color:#0F172A;'><h2 "
               "style='margin-bottom:4px; color:#0D9488;'>%1 — BANK DEPOSIT SLIP VOUCHER</h2><p style='color:#475569; "
               "margin-top:0;'>Deposit #: <b>%2</b> · Date: <b>%3</b> · GL Journal: <b>%4</b></p><table width='100%' "
               "border='1' cellspacing='0' cellpadding='8' style='border-collapse:collapse; border-color:#CBD5E1; "
               "margin-top:14px;'><tr style='background:#F1F5F9;'><th align='left'>Field</th><th "
               "align='left'>Details</th></tr><tr><td>Destination Bank Account</td><td><b>%5 — "
               "%6</b></td></tr><tr><td>Bank Teller / Agency Slip Ref</td><td>%7</td></tr><tr><td>Deposited "
               "By</td><td>%8</td></tr><tr><td>Cash Notes &amp; Coins Bundled</td><td>%9 %10</td></tr><tr><td>Cheques "
               "Bundled</td><td>%9 %11</td></tr><tr style='background:#ECFDF5;'><td><b>Total Bank "
               "Deposit</b></td><td><b>%9 %12</b></td></tr><tr><td>Reconciliation "
               "Notes</td><td>%13</td></tr></table><p "
               "style='margin-top:36px;'>Depositor Signature: ________________________ &nbsp;&nbsp;&nbsp; Verified By: "
               "________________________</p></body></html>")
        .arg(e(business), e(slip.deposit_number), e(slip.deposit_date), e(slip.journal_number),
             e(slip.bank_account_code), e(slip.bank_account_name), e(teller), e(slip.deposited_by), e(slip.currency),
             moneyText(slip.cash_amount), moneyText(slip.cheque_amount), moneyText(totalOf(slip)), e(notes));
}

} // namespace zuvenika
