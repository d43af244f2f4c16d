#include "pages/accounting/registers/PettyCashImprestDialog.h"

#include "core/MoneyText.h"
#include "store/VaultDatabase.h"
#include "store/families/ledgerops/PettyCashVoucherEntry.h"
#include "store/frame/FamilyRegistry.h"
#include "store/ledger/ExpenseBill.h"
#include "ui/registers/RegisterDialog.h"

#include <QBoxLayout>
#include <QDoubleSpinBox>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <algorithm>

namespace zuvenika {

namespace {

constexpr RegisterAction kPettyHeader[] = {
    {.text = "  Set Imprest Ceiling", .look = RegisterAction::Look::Plain},
    {.text = "  Replenish Float to Ceiling", .glyph = 0xF021, .name = "AccentBtn"},
};

enum class PettyField : int { Payee, Purpose, Amount, Issue };
constexpr RegisterAction kPettyIssue{.text = "  Issue Petty Cash Voucher (PCV)", .glyph = 0xF067};
using PettyKind = RegisterField::Kind;
constexpr RegisterField kPettyFields[] = {
    {.kind = PettyKind::Text,
     .text = "Payee Name (e.g. Rider Messenger / Office Cleaner)",
     .name = "PettyPayee",
     .stretch = 1, .width = RegisterField::Width::Placeholder},
    {.kind = PettyKind::Text,
     .text = "Voucher Purpose (e.g. Drinking water, postage,tea & milk)",
     .name = "PettyPurpose",
     .stretch = 2},
    {.kind = PettyKind::Money,
     .name = "PettyAmount",
     .minimum = 1,
     .maximum = 1000000,
     .start = 850,
     .groupDigits = true},
    {.kind = PettyKind::Action, .action = &kPettyIssue},
};

using PettyFit = RegisterColumn::Fit;
constexpr RegisterColumn kPettyColumns[] = {
    {"Voucher #"}, {"Type & Payee / Source"},         {"Narration", PettyFit::Stretch},
    {"Amount"},    {"Custodian Balance After & Ref"},
};

constexpr RegisterFrame kPettyFrame{
    .title = "Petty Cash Float Custodian Box & Imprest Replenishment (PCV)",
    .minimum = {920, 620},
    .open = {1200, 680}, // wider where the screen allows, so the title and narrations keep to a line
    .opening = RegisterFrame::Opening::Resize,
    .margins = {.left = 24, .top = 22, .right = 24, .bottom = 20},
    .header = RegisterFrame::Header::TitleRow,
    .headerText = "Custodian Petty Cash Box \u2014 Voucher Payouts (PCV-XXXX) & Imprest Float Top-Ups",
    .headerName = "CardTitle",
    .titleWraps = true,
    .titleStretch = 20, // the title takes the spare width before it wraps
    .headerActions = kPettyHeader,
    .form = {.panel = RegisterForm::Panel::CardRow, .fields = kPettyFields, .spacing = 8, .keepWhole = true},
    .columns = kPettyColumns,
    .rowHeight = 46,
    .writeKey = "accounting.coa",
    .family = &FamilyRegistry::pettyCashVouchers,
};

bool topUp(const PettyCashVoucherEntry& v)
{
    return v.entry_type == QLatin1String("imprest_replenish");
}

} // namespace

PettyCashImprestDialog::PettyCashImprestDialog(RegisterDialog& dialog, std::function<void()> changed)
    : dialog(dialog)
    , changed(std::move(changed))
{
}

void PettyCashImprestDialog::run(VaultDatabase& db, QWidget* page, const std::function<void()>& changed)
{
    if (!RegisterDialog::mayOpen(&db, kPettyFrame, page))
        return;
    RegisterDialog dialog(kPettyFrame, db, page);
    PettyCashImprestDialog reg(dialog, changed);
    reg.status = new QLabel(&dialog);
    reg.status->setObjectName(QStringLiteral("PettyCashStatus"));
    reg.status->setWordWrap(true);
    reg.status->setStyleSheet(QStringLiteral("font-size: 13px; font-weight: 800; color: #0D9488; padding: 8px 12px; "
                                             "border: 1px solid #99F6E4; border-radius: 8px; background: "
                                             "rgba(13,148,136,0.08);"));
    // The status line sits between the header and the form card.
    auto* layout = static_cast<QVBoxLayout*>(dialog.layout());
    layout->insertWidget(layout->indexOf(dialog.formPanel()), reg.status);
    QObject::connect(dialog.headerButton(0), &QPushButton::clicked, &dialog, [&reg] { reg.setCeiling(); });
    QObject::connect(dialog.headerButton(1), &QPushButton::clicked, &dialog, [&reg] { reg.replenish(); });
    QObject::connect(dialog.fields().button(PettyField::Issue), &QPushButton::clicked, &dialog,
                     [&reg] { reg.issue(); });
    dialog.setRefill([&reg] { reg.fill(); });
    dialog.run();
}

void PettyCashImprestDialog::fill()
{
    VaultDatabase& db = dialog.store();
    const double ceiling = db.getPettyCashImprestCeiling(dialog.tenant());
    const double balance = db.getPettyCashCustodianBalance(dialog.tenant());
    status->setText(QStringLiteral("Imprest Ceiling: %1 %2   |   Current Custodian Box Float: %1 %3   |   "
                                   "Top-Up Needed: %1 %4")
                        .arg(dialog.currency(), moneyText(ceiling), moneyText(balance),
                             moneyText(std::max(ceiling - balance, 0.0))));
    dialog.setRecords(db.getPettyCashVouchers(dialog.tenant()), [](const PettyCashVoucherEntry& v, RegisterRow& row) {
        row.setRecordNumber(v.voucher_number);
        row.setCell(
            1, (topUp(v) ? QStringLiteral("TOP-UP \u00B7 ") : QStringLiteral("PAYOUT \u00B7 ")) + v.payee_or_source);
        row.setCell(2, v.description);
        row.setStatusCell(
            3, (topUp(v) ? QStringLiteral("+") : QStringLiteral("-")) + v.currency + u' ' + moneyText(v.amount),
            topUp(v) ? QStringLiteral("#059669") : QStringLiteral("#E11D48"));
        const QString ref = v.expense_ref_number.isEmpty() ? v.journal_number : v.expense_ref_number;
        row.setCell(4,
                    v.currency + u' ' + moneyText(v.balance_after)
                        + (ref.isEmpty() ? QString() : QStringLiteral(" \u00B7 ") + ref));
    });
}

void PettyCashImprestDialog::setCeiling()
{
    if (!dialog.mayWrite())
        return;
    bool ok = false;
    const double value = QInputDialog::getDouble(
        &dialog, QStringLiteral("Petty Cash Imprest Ceiling"),
        QStringLiteral("Authorized maximum Petty Cash Box float (%1):").arg(dialog.currency()),
        dialog.store().getPettyCashImprestCeiling(dialog.tenant()), 1000, 10000000, 2, &ok, Qt::WindowFlags(), 1);
    if (!ok)
        return;
    dialog.store().setPettyCashImprestCeiling(dialog.tenant(), value);
    dialog.refill();
}

void PettyCashImprestDialog::replenish()
{
    if (!dialog.mayWrite())
        return;
    const QStringList sources = {QStringLiteral("1010 \u2014 Business Bank Account"),
                                 QStringLiteral("1020 \u2014 M-Pesa Till / Paybill")};
    bool ok = false;
    const QString chosen = QInputDialog::getItem(&dialog, QStringLiteral("Replenish Petty Cash Float to Ceiling"),
                                                 QStringLiteral("Select funding account to top up Petty Cash Box:"),
                                                 sources, 0, false, &ok);
    if (!ok)
        return;
    const QString code = chosen.startsWith(QLatin1String("1020")) ? QStringLiteral("1020") : QStringLiteral("1010");
    PettyCashVoucherEntry voucher;
    QString error;
    if (!dialog.store().replenishPettyCashToCeiling(dialog.tenant(), code, &voucher, &error)) {
        dialog.refused(QStringLiteral("Replenishment Info"), error);
        return;
    }
    dialog.refill();
    if (changed)
        changed();
    dialog.notify(QStringLiteral("Petty Cash Replenished \u2014 ") + voucher.voucher_number,
                  QStringLiteral("Topped up ") + dialog.currency() + u' ' + moneyText(voucher.amount)
                      + QStringLiteral(" \u00B7 GL ") + voucher.journal_number);
}

void PettyCashImprestDialog::issue()
{
    if (!dialog.mayWrite())
        return;
    const RegisterFormFields& form = dialog.fields();
    PettyCashVoucherEntry voucher;
    voucher.payee_or_source = form.edit(PettyField::Payee)->text().trimmed();
    voucher.description = form.edit(PettyField::Purpose)->text().trimmed();
    voucher.amount = form.number(PettyField::Amount)->value();
    voucher.currency = dialog.currency();
    ExpenseBill bill;
    QString error;
    if (!dialog.store().issuePettyCashVoucher(dialog.tenant(), voucher, &bill, &error)) {
        dialog.refused(QStringLiteral("Petty Cash Blocked"), error);
        return;
    }
    form.edit(PettyField::Payee)->clear();
    form.edit(PettyField::Purpose)->clear();
    dialog.refill();
    if (changed)
        changed();
    dialog.notify(QStringLiteral("Petty Cash Voucher Issued \u2014 ") + voucher.voucher_number,
                  QStringLiteral("Posted Expense ") + bill.ref_number + QStringLiteral(" \u00B7 Float rem: ")
                      + dialog.currency() + u' ' + moneyText(voucher.balance_after));
}

} // namespace zuvenika
