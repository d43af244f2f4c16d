#include "pages/staff/registers/ChamaWelfareDialog.h"

#include "core/MoneyText.h"
#include "store/VaultDatabase.h"
#include "store/families/industry/ChamaWelfareEntry.h"
#include "store/frame/FamilyRegistry.h"
#include "store/staff/StaffMember.h"
#include "ui/registers/RegisterDialog.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QPushButton>

namespace zuvenika {

namespace {

constexpr RegisterAction kWelfarePost{.text = "  Post Chama Entry (CHM)", .glyph = 0xF067};

constexpr RegisterChoice kWelfareTypes[] = {
    {"Monthly Share Contribution (+Savings)", "share_contribution"},
    {"Table-Banking Revolving Advance", "loan_disbursement"},
    {"Table-Banking Advance Repayment", "loan_repayment"},
};

enum class WelfareField : int { Member, Type, Amount, Fee, Post };
using WelfareKind = RegisterField::Kind;
constexpr RegisterField kWelfareFields[] = {
    {.kind = WelfareKind::Editable, .stretch = 1},
    {.kind = WelfareKind::Choice, .choices = kWelfareTypes, .width = RegisterField::Width::Minimum},
    {.kind = WelfareKind::Money, .minimum = 1, .maximum = 99999999, .start = 5000},
    {.kind = WelfareKind::Money, .text = "Loan Fee ", .minimum = 0, .maximum = 9999999, .start = 250},
    {.kind = WelfareKind::Action, .action = &kWelfarePost},
};

constexpr RegisterColumn kWelfareColumns[] = {
    {"Passbook #"},
    {"Member Name", RegisterColumn::Fit::Stretch},
    {"Transaction Type"},
    {"Amount"},
    {"Member Shares & Loan Balance After"},
};

constexpr RegisterFrame kWelfareFrame{
    .title = "Staff Welfare, Chama Shares & Revolving Table-Banking Passbook (CHM-SAV)",
    .minimum = {940, 620},
    .margins = {.top = 22},
    .headerText = "Staff Welfare, Merchant Chama Share Contributions & Revolving Table-Banking Advances",
    .form = {.panel = RegisterForm::Panel::CardRow, .fields = kWelfareFields, .spacing = 8},
    .columns = kWelfareColumns,
    .rowHeight = 46,
    .writeKey = "staff.payroll",
    .family = &FamilyRegistry::chamaWelfareLedger,
    // A passbook that cannot be read is said so; a post then shows the store's refusal.
    .unreadable = RegisterFrame::Unreadable::Warn,
};

// Stands in the member box when the team has nobody yet; any name may be typed over it.
const char* const kWelfareSampleMember = "Team Member";

} // namespace

ChamaWelfareDialog::ChamaWelfareDialog(RegisterDialog& dialog)
    : dialog(dialog)
{
}

void ChamaWelfareDialog::run(VaultDatabase* db, QWidget* page)
{
    if (!RegisterDialog::mayOpen(db, kWelfareFrame, page))
        return;
    RegisterDialog dialog(kWelfareFrame, *db, page);
    ChamaWelfareDialog passbook(dialog);
    passbook.takeForm();
    dialog.setRefill([&passbook] { passbook.fill(); });
    dialog.run();
}

QString ChamaWelfareDialog::poolText(const QString& currency, double poolCash, double outstanding)
{
    return QStringLiteral("Liquid Revolving Pool Cash: %1 %2   |   Active Member Table-Banking Advances: %1 %3")
        .arg(currency, moneyText(poolCash), moneyText(outstanding));
}

QString ChamaWelfareDialog::balancesText(const ChamaWelfareEntry& entry)
{
    return QStringLiteral("Shares: %1 %2 \u00b7 Loan Bal: %1 %3")
        .arg(entry.currency, moneyText(entry.member_savings_after, {.decimals = 0}),
             moneyText(entry.member_loan_balance_after, {.decimals = 0}));
}

void ChamaWelfareDialog::takeForm()
{
    // The pool line sits under the title, above the entry panel.
    pool = new QLabel(&dialog);
    pool->setObjectName(QStringLiteral("WelfarePoolSummary"));
    pool->setStyleSheet(QStringLiteral("font-size: 13px; font-weight: 800; color: #7C3AED; padding: 8px 12px; "
                                       "border: 1px solid #DDD6FE; border-radius: 8px; "
                                       "background: rgba(124,58,237,0.08);"));
    auto* outer = static_cast<QBoxLayout*>(dialog.layout());
    outer->insertWidget(outer->indexOf(dialog.headerLabel()) + 1, pool);

    const RegisterFormFields& form = dialog.fields();
    member = form.list(WelfareField::Member);
    const QList<StaffMember> team = dialog.store().getStaffMembers(dialog.tenant());
    for (const StaffMember& m : team)
        member->addItem(m.name);
    if (team.isEmpty())
        member->setEditText(QString::fromLatin1(kWelfareSampleMember));
    type = form.list(WelfareField::Type);
    amount = form.number(WelfareField::Amount);
    fee = form.number(WelfareField::Fee);
    QObject::connect(form.button(WelfareField::Post), &QPushButton::clicked, &dialog, [this] { post(); });
}

void ChamaWelfareDialog::fill()
{
    double poolCash = 0, outstanding = 0;
    dialog.store().computeChamaPoolSummary(dialog.tenant(), &poolCash, &outstanding);
    pool->setText(poolText(dialog.currency(), poolCash, outstanding));
    dialog.setRecords(dialog.store().getChamaWelfareLedger(dialog.tenant()),
                      [](const ChamaWelfareEntry& e, RegisterRow& row) {
                          row.setRecordNumber(e.entry_number);
                          row.setCell(1, e.member_name);
                          row.setCell(2, e.entry_type);
                          row.setCell(3, moneyText(e.amount, {.currency = e.currency}));
                          row.setCell(4, balancesText(e));
                      });
}

void ChamaWelfareDialog::post()
{
    if (!dialog.mayWrite())
        return;
    ChamaWelfareEntry entry;
    entry.member_name = member->currentText().trimmed();
    entry.entry_type = type->currentData().toString();
    entry.amount = amount->value();
    entry.interest_fee_amount = entry.entry_type == QLatin1String("loan_disbursement") ? fee->value() : 0;
    entry.currency = dialog.currency();
    QString error;
    if (!dialog.store().recordChamaWelfareTransaction(dialog.tenant(), entry, &error)) {
        dialog.warn(QStringLiteral("Chama Transaction Blocked"), error);
        return;
    }
    dialog.refill();
    dialog.notify(QStringLiteral("Chama Passbook Updated \u2014 ") + entry.entry_number, entry.member_name);
}

} // namespace zuvenika
