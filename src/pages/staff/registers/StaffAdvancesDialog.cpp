#include "pages/staff/registers/StaffAdvancesDialog.h"

#include "core/MoneyText.h"
#include "core/Rounding.h"
#include "pages/staff/StaffPage.h"
#include "store/VaultDatabase.h"
#include "store/families/finance/StaffSalaryAdvance.h"
#include "store/frame/FamilyRegistry.h"
#include "store/staff/StaffMember.h"
#include "ui/registers/RegisterDialog.h"

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLineEdit>
#include <QPushButton>

#include <algorithm>

namespace zuvenika {

namespace {

constexpr RegisterAction kAdvanceIssue{.text = "  Issue Advance / Loan", .glyph = 0xF067, .glyphSize = 13};

constexpr RegisterChoice kAdvanceTypes[] = {
    {"Mid-Month Salary Advance", "salary_advance"},
    {"Multi-Month Staff Loan", "staff_loan"},
};
constexpr RegisterChoice kAdvanceMethods[] = {{"M-Pesa"}, {"Cash"}, {"Bank Transfer"}};

enum class AdvanceField : int { Member, Type, Method, Principal, Recovery, Reason, Issue };
using AdvanceKind = RegisterField::Kind;
constexpr RegisterField kAdvanceFields[] = {
    {.kind = AdvanceKind::Choice, .stretch = 1, .spacing = 8},
    {.kind = AdvanceKind::Choice, .choices = kAdvanceTypes, .width = RegisterField::Width::Minimum},
    {.kind = AdvanceKind::Choice, .choices = kAdvanceMethods, .width = RegisterField::Width::Minimum},
    {.kind = AdvanceKind::Money, .text = "Principal ", .row = 1, .minimum = 100, .maximum = 50000000, .start = 5000,
     .spacing = 8},
    {.kind = AdvanceKind::Money, .text = "Monthly Recovery ", .row = 1, .minimum = 100, .maximum = 50000000,
     .start = 5000},
    {.kind = AdvanceKind::Text, .text = "Reason / approval note (optional)...", .row = 1, .stretch = 1,
     .width = RegisterField::Width::Placeholder, .clearedAfterWrite = true},
    {.kind = AdvanceKind::Action, .row = 1, .action = &kAdvanceIssue},
};

constexpr RegisterColumn kAdvanceColumns[] = {
    {"ADV #"},
    {"Team Member & Type", RegisterColumn::Fit::Stretch},
    {"Principal"},
    {"Monthly Deduction"},
    {"Recovered"},
    {"Balance & Status"},
};

constexpr RegisterFrame kAdvanceFrame{
    .title = "Staff Salary Advances, Loans & Automatic Payroll Recovery (ADV-XXXX)",
    .minimum = {920, 600},
    .spacing = 14,
    .header = RegisterFrame::Header::Badge,
    .headerText = "Staff Salary Advances & Loans (Automatic Payroll Recovery)",
    .captionText = "Disburse mid-month salary advances or multi-month staff loans \u2014 scheduled monthly "
                   "installments are automatically deducted during Payroll runs until fully recovered.",
    .badgeGlyph = 0xF555,
    .accent = "#D97706",
    .form = {.panel = RegisterForm::Panel::SubtlePanel, .fields = kAdvanceFields, .rowSpacing = 10},
    .columns = kAdvanceColumns,
    .rowHeight = 44,
    .writeKey = "staff.payroll",
    .family = &FamilyRegistry::staffAdvances,
    .noMembersDetail = "Add a staff member first before issuing a salary advance or loan.",
};

QString advanceMoney(const QString& currency, double amount)
{
    return moneyText(amount, {.currency = currency});
}

} // namespace

StaffAdvancesDialog::StaffAdvancesDialog(RegisterDialog& dialog, StaffPage& page)
    : dialog(dialog)
    , page(page)
{
}

void StaffAdvancesDialog::run(VaultDatabase* db, StaffPage* page)
{
    if (!page || !RegisterDialog::mayOpen(db, kAdvanceFrame, page))
        return;
    RegisterDialog dialog(kAdvanceFrame, *db, page);
    StaffAdvancesDialog advances(dialog, *page);
    advances.takeForm();
    dialog.setRefill([&advances] { advances.fill(); });
    dialog.run();
}

QString StaffAdvancesDialog::balanceText(const StaffSalaryAdvance& a, bool* settled)
{
    const double balance = std::max(a.principal_amount - a.amount_recovered, 0.0);
    const bool done = a.status == QLatin1String("settled") || balance <= 0.01;
    if (settled)
        *settled = done;
    return done ? QStringLiteral("SETTLED (0.00)") : advanceMoney(a.currency, balance) + QStringLiteral(" ACTIVE");
}

double StaffAdvancesDialog::recoveryFor(bool loan, double principal)
{
    return loan ? std::max(roundHalfAwayFromZero(principal / 3, 0), 100.0) : principal;
}

void StaffAdvancesDialog::takeForm()
{
    const RegisterFormFields& form = dialog.fields();
    member = form.list(AdvanceField::Member);
    for (const StaffMember& m : dialog.store().getStaffMembers(dialog.tenant()))
        member->addItem(QStringLiteral("%1 (Salary: %2 %3)")
                            .arg(m.name, dialog.currency(), moneyText(m.basic_salary, {.decimals = 0})),
                        m.id);
    type = form.list(AdvanceField::Type);
    method = form.list(AdvanceField::Method);
    principal = form.number(AdvanceField::Principal);
    recovery = form.number(AdvanceField::Recovery);
    reason = form.edit(AdvanceField::Reason);
    QObject::connect(type, &QComboBox::currentIndexChanged, &dialog,
                     [this](int index) { recovery->setValue(recoveryFor(index != 0, principal->value())); });
    QObject::connect(form.button(AdvanceField::Issue), &QPushButton::clicked, &dialog, [this] { issue(); });
}

void StaffAdvancesDialog::fill()
{
    dialog.setRecords(dialog.store().getStaffAdvances(dialog.tenant()), [](const StaffSalaryAdvance& a, RegisterRow& row) {
        row.setRecordNumber(a.advance_number);
        QString who = a.advance_type == QLatin1String("staff_loan") ? QStringLiteral("[LOAN] ")
                                                                     : QStringLiteral("[ADVANCE] ");
        who += a.staff_name;
        if (!a.notes.isEmpty())
            who += QStringLiteral(" \u00b7 ") + a.notes;
        row.setCell(1, who);
        row.setCell(2, advanceMoney(a.currency, a.principal_amount));
        row.setCell(3, advanceMoney(a.currency, a.monthly_installment) + QStringLiteral("/mo"));
        row.setCell(4, advanceMoney(a.currency, a.amount_recovered));
        bool settled = false;
        const QString balance = balanceText(a, &settled);
        row.setStatusCell(5, balance, settled ? QStringLiteral("#059669") : QStringLiteral("#D97706"));
    });
}

void StaffAdvancesDialog::issue()
{
    if (!dialog.mayWrite())
        return;
    StaffSalaryAdvance advance;
    advance.staff_id = member->currentData().toString();
    advance.advance_type = type->currentData().toString();
    advance.principal_amount = principal->value();
    advance.monthly_installment = recovery->value();
    advance.payment_method = method->currentText();
    advance.currency = dialog.currency();
    advance.notes = reason->text().trimmed();
    if (!dialog.store().issueStaffAdvance(dialog.tenant(), advance)) {
        dialog.notSaved(QString());
        return;
    }
    dialog.fields().clearAfterWrite();
    dialog.refill();
    page.refresh();
    dialog.notify(QStringLiteral("Disbursed \u2014 ") + advance.advance_number,
                  advance.staff_name + QStringLiteral(" \u00b7 ") + advanceMoney(dialog.currency(), advance.principal_amount));
}

} // namespace zuvenika
