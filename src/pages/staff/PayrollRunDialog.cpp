/*
 * Records one salary payment for one staff member and month. A change of member or month works out
 * the commission and then the deductions; a change of allowances or regime goes straight to the
 * deductions. Both paths end in formatStatutoryBreakdown, which keeps the latest result in
 * breakdown and scheduledRecovery. Saving builds on those two fields, so they must be current
 * whenever the user can press Save. Under an automatic regime the deductions are filled in by the
 * calculation, while under manual deductions the typed figure is the input.
 */
#include "pages/staff/PayrollRunDialog.h"

#include "pages/staff/StaffRowParts.h"

#include "core/Clock.h"
#include "core/PermissionMatrix.h"
#include "store/VaultDatabase.h"
#include "ui/UiKit.h"
#include "ui/widgets/TypedNumberBox.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QVBoxLayout>

#include <algorithm>

namespace zuvenika {

namespace {

// The key is what the payroll calculation receives and what the code compares; the label is only
// shown.
struct PayRegime
{
    const char* key;
    const char* label;
};
// The first entry is the one selected when the dialog opens, and the constructor starts the
// breakdown with the same key. "NONE" is also compared by name in the constructor's slot, in
// formatStatutoryBreakdown and nowhere in this table, so renaming it means changing those places
// too.
constexpr PayRegime kPayRegimes[] = {
    {"KE_STATUTORY", "Kenya Statutory (PAYE + NSSF + SHIF + Housing Levy)"},
    {"FLAT_10", "10% Flat Withholding / Consultant Tax"},
    {"NONE", "Manual Deductions Only (No Auto-Tax)"},
};

// Amounts cannot be negative, since the range starts at 0. The fixed English locale keeps the
// separators the same whatever the computer's own settings are.
QDoubleSpinBox* payAmountBox(const char* objectName, QWidget* parent)
{
    auto* box = new TypedNumberBox(parent);
    box->setObjectName(QString::fromLatin1(objectName));
    box->setRange(0, 100000000);
    box->setDecimals(2);
    box->setLocale(QLocale(QLocale::English, QLocale::AnyTerritory));
    box->setGroupSeparatorShown(true);
    return box;
}

} // namespace

// Adds the four employee lines set by law and leaves out advances and manual deductions. With 100,
// 50, 30 and 20 the result is 200, the lowest total that trySave accepts.
double PayrollRunDialog::statutoryDeductions(const StatutoryPayrollBreakdown& b)
{
    return b.nssf_employee + b.shif_employee + b.housing_levy_employee + b.paye_net;
}

// The database must not be null: the tenant is read from it in the initialiser list. That tenant
// is then used for each query and for the record, even if the current one changes while the dialog
// is open.
PayrollRunDialog::PayrollRunDialog(VaultDatabase* db, const QList<StaffMember>& staff, bool mayWrite, QWidget* parent)
    : QDialog(parent)
    , db(db)
    , tenant(db->currentTenantId())
    , staff(staff)
{
    breakdown.regime = QStringLiteral("KE_STATUTORY");
    setWindowTitle(QStringLiteral("Record Salary & Commission Payment"));
    setMinimumWidth(460);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(24, 22, 24, 20);
    layout->setSpacing(14);
    auto* form = new QFormLayout;
    form->setVerticalSpacing(10);
    memberBox = new QComboBox(this);
    memberBox->setObjectName(QStringLiteral("PayMember"));
    for (const StaffMember& m : staff)
        memberBox->addItem(m.name, m.id);
    monthEdit = new QLineEdit(Clock::today().toString(QStringLiteral("yyyy-MM")), this);
    monthEdit->setObjectName(QStringLiteral("PayMonth"));
    commissionLabel = new QLabel(this);
    commissionLabel->setObjectName(QStringLiteral("PayCommission"));
    commissionLabel->setWordWrap(true);
    commissionLabel->setStyleSheet(QStringLiteral("color: #059669; font-size: 12px; font-weight: 700;"));
    allowancesBox = payAmountBox("PayAllowances", this);
    regimeBox = new QComboBox(this);
    regimeBox->setObjectName(QStringLiteral("PayRegime"));
    for (const PayRegime& r : kPayRegimes)
        regimeBox->addItem(QString::fromUtf8(r.label), QString::fromLatin1(r.key));
    deductionsBox = payAmountBox("PayDeductions", this);
    breakdownLabel = new QLabel(this);
    breakdownLabel->setObjectName(QStringLiteral("PayBreakdown"));
    breakdownLabel->setWordWrap(true);
    breakdownLabel->setStyleSheet(QStringLiteral("color: #4F46E5; font-size: 11.5px; font-weight: 700;"));
    form->addRow(QStringLiteral("Team Member:"), memberBox);
    form->addRow(QStringLiteral("Pay Month (YYYY-MM):"), monthEdit);
    form->addRow(QStringLiteral("Earned Commission:"), commissionLabel);
    form->addRow(QStringLiteral("Allowances + Comm:"), allowancesBox);
    form->addRow(QStringLiteral("Statutory Regime:"), regimeBox);
    form->addRow(QStringLiteral("Total Deductions:"), deductionsBox);
    form->addRow(QStringLiteral("Statutory Breakdown:"), breakdownLabel);
    layout->addLayout(form);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Save | QDialogButtonBox::Cancel, this);
    saveButton = buttons->button(QDialogButtonBox::Save);
    saveButton->setObjectName(QStringLiteral("PrimaryBtn"));
    // Affects the button only. trySave asks for the permission again when it runs.
    UiKit::markReadOnlyButton(saveButton, !mayWrite);
    layout->addWidget(buttons);
    // Save leads to trySave and not to accept, so the dialog closes only once the payment is
    // stored.
    connect(buttons, &QDialogButtonBox::accepted, this, &PayrollRunDialog::trySave);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    // The signals are connected after the boxes have been filled, so that filling them sets off no
    // calculation.
    connect(memberBox, &QComboBox::currentIndexChanged, this, &PayrollRunDialog::computeCommissionHint);
    connect(monthEdit, &QLineEdit::textChanged, this, &PayrollRunDialog::computeCommissionHint);
    connect(allowancesBox, &QDoubleSpinBox::valueChanged, this, &PayrollRunDialog::formatStatutoryBreakdown);
    connect(regimeBox, &QComboBox::currentIndexChanged, this, &PayrollRunDialog::formatStatutoryBreakdown);
    // Typed deductions are the figure itself only under manual deductions.
    connect(deductionsBox, &QDoubleSpinBox::valueChanged, this, [this] {
        if (regimeBox->currentData().toString() == QLatin1String("NONE"))
            formatStatutoryBreakdown();
    });
    // Nothing has fired yet, so the first member's figures are worked out here. This also fills
    // the breakdown before Save can be pressed.
    computeCommissionHint();
}

// The pointer leads into the dialog's own staff list and stays good as long as that list is not
// changed. It is null when the list is empty, and the callers handle that.
const StaffMember* PayrollRunDialog::currentMember() const
{
    const QString id = memberBox->currentData().toString();
    for (const StaffMember& m : staff)
        if (m.id == id)
            return &m;
    return nullptr;
}

// Falls back to KES when no member is selected or the profile has a blank currency.
QString PayrollRunDialog::currency() const
{
    const StaffMember* m = currentMember();
    return m && !m->salary_currency.trimmed().isEmpty() ? m->salary_currency : QStringLiteral("KES");
}

void PayrollRunDialog::computeCommissionHint()
{
    const StaffMember* m = currentMember();
    const QString period = monthEdit->text().trimmed();
    // A rate of 0.001 or less counts as no commission, which avoids comparing a floating-point
    // number with exactly zero.
    if (m && m->commission_rate > 0.001) {
        int count = 0;
        const double amount = db->computeStaffCommissionEarned(tenant, *m, period, &count, nullptr);
        {
            // The breakdown follows once, below.
            const QSignalBlocker quiet(allowancesBox);
            allowancesBox->setValue(amount);
        }
        commissionLabel->setText(QStringLiteral("Auto-calculated %1% commission on %2 sale/job(s) in %3: %4 %5")
                                     .arg(QString::number(m->commission_rate, 'f', 1), QString::number(count),
                                          period.isEmpty() ? QStringLiteral("all periods") : period, currency(),
                                          StaffRowParts::englishFigure(amount, 2)));
    } else if (m) {
        commissionLabel->setText(
            QStringLiteral("No commission % configured on profile (enter manual allowance if needed)."));
    }
    // Needed even without a commission, because the new member brings another basic salary and
    // perhaps an advance to recover.
    formatStatutoryBreakdown();
}

// Recalculates pay from the fields on screen. The two regimes differ in the direction of the
// deductions box: it is an output under an automatic regime and an input under "NONE".
void PayrollRunDialog::formatStatutoryBreakdown()
{
    const StaffMember* m = currentMember();
    const double basic = m ? m->basic_salary : 0;
    // Kept in a field because trySave needs it later to decide how much of the deductions repays
    // an advance.
    scheduledRecovery = m ? db->computeScheduledAdvanceDeduction(tenant, m->id) : 0;
    const QString regime = regimeBox->currentData().toString();
    const auto f0 = [](double v) { return StaffRowParts::englishFigure(v, 0); };
    if (regime != QLatin1String("NONE")) {
        // The scheduled advance goes in as the further deduction, so the total written to the box
        // covers the statutory lines and the recovery together.
        breakdown = VaultDatabase::computeStatutoryPayroll(basic, allowancesBox->value(), scheduledRecovery, regime);
        {
            // The box only shows a result here, so its change signal is held back.
            const QSignalBlocker quiet(deductionsBox);
            deductionsBox->setValue(breakdown.total_deductions);
        }
        breakdownLabel->setText(QStringLiteral("NSSF: %1 · SHIF: %2 · Housing: %3 · PAYE: %4%5  →  Net Pay: %6 %7")
                                    .arg(f0(breakdown.nssf_employee), f0(breakdown.shif_employee),
                                         f0(breakdown.housing_levy_employee), f0(breakdown.paye_net),
                                         scheduledRecovery > 0.005
                                             ? QStringLiteral(" · Advance/Loan: ") + f0(scheduledRecovery)
                                             : QString(),
                                         currency(), StaffRowParts::englishFigure(breakdown.net_pay, 2)));
        return;
    }
    // Here the typed deductions take the place of the scheduled advance. The advance is merely
    // mentioned in the text, as a hint for the figure to type.
    breakdown = VaultDatabase::computeStatutoryPayroll(basic, allowancesBox->value(), deductionsBox->value(), regime);
    breakdownLabel->setText(QStringLiteral("Net Pay: %1 %2%3")
                                .arg(currency(), StaffRowParts::englishFigure(breakdown.net_pay, 2),
                                     scheduledRecovery > 0.005
                                         ? QStringLiteral(" (Sched. Advance/Loan: %1)").arg(f0(scheduledRecovery))
                                         : QString()));
}

void PayrollRunDialog::refuse(const QString& title, const QString& detail)
{
    UiKit::showToast(this, title, detail, true);
}

// Checks the entries, asks about a repeated payment, then stores the record together with its
// breakdown. Each refusal returns with the dialog open and the entries untouched.
void PayrollRunDialog::trySave()
{
    if (!UiKit::writeAllowed(db->activePermissions(), QStringLiteral("staff.payroll"), this))
        return;
    const StaffMember* m = currentMember();
    if (!m)
        return;
    const QString period = monthEdit->text().trimmed();
    // Requires four digits, a hyphen and a month from 01 to 12: "2024-07" passes, "2024-7" and
    // "2024-13" do not.
    static const QRegularExpression kMonth(QStringLiteral("^\\d{4}-(0[1-9]|1[0-2])$"));
    if (!kMonth.match(period).hasMatch()) {
        refuse(QStringLiteral("Pay month required"), QStringLiteral("Enter the pay month as YYYY-MM."));
        return;
    }
    const double statutory = statutoryDeductions(breakdown);
    const double deductions = deductionsBox->value();
    // The box holds two decimals while the calculated sum can have more. With a sum of 200.004 the
    // box shows 200.00, which the half-cent margin lets through; 199.99 is refused.
    if (deductions < statutory - 0.005) {
        refuse(QStringLiteral("Deductions too low"),
               QStringLiteral("Total deductions cannot be less than the statutory deductions (%1 %2).")
                   .arg(currency(), StaffRowParts::englishFigure(statutory, 2)));
        return;
    }
    // A second payment for the same month is allowed, but only after a Yes. The loop stops at the
    // first match, so the question comes once however many payments exist.
    for (const PayrollRecord& r : db->getPayrollRecords(tenant))
        if (r.staff_member_id == m->id && r.pay_period == period) {
            QMessageBox ask(
                QMessageBox::Question, QStringLiteral("Record Another Payment?"),
                QStringLiteral("%1 already has a payment recorded for %2. Record another?").arg(m->name, period),
                QMessageBox::Yes | QMessageBox::No, this);
            ask.setObjectName(QStringLiteral("RecordAnotherPaymentQuestion"));
            if (ask.exec() != QMessageBox::Yes)
                return;
            break;
        }
    PayrollRecord record;
    record.id = VaultDatabase::newUuid();
    record.tenant_id = tenant;
    record.staff_member_id = m->id;
    record.staff_name = m->name;
    record.pay_period = period;
    record.basic_salary = m->basic_salary;
    record.allowances = allowancesBox->value();
    record.deductions = deductions;
    // Net pay stops at zero: 1,000 basic plus 200 allowances less 1,500 deductions gives 0, not
    // -300.
    record.net_pay = std::max(record.basic_salary + record.allowances - deductions, 0.0);
    record.status = QStringLiteral("paid");
    record.paid_at = StaffRowParts::utcNowToTheSecond();
    // What was withheld beyond the statutory lines is the manual part, so the slip adds up to
    // what was paid; the recovery never exceeds it.
    const double withheld = std::min(deductions, record.basic_salary + record.allowances);
    // In the same example no more than 1,200 can be withheld. With 200 of it statutory, the manual
    // part is 1,000. The floor at zero covers pay too small for the statutory lines.
    const double manual = std::max(withheld - statutory, 0.0);
    // A copy is adjusted, so the dialog's own breakdown still matches the screen if the write
    // fails and the user tries again.
    StatutoryPayrollBreakdown stored = breakdown;
    stored.manual_deductions = manual;
    stored.total_deductions = withheld;
    stored.net_pay = record.net_pay;
    // The recovery is limited by the manual part: of a scheduled 300, a manual part of 1,000
    // repays 300, but one of 50 repays just 50. Amounts up to half a cent count as none.
    const double recovery = scheduledRecovery > 0.005 ? std::min(scheduledRecovery, manual) : 0.0;
    QString error;
    if (!db->recordPayrollPayment(record, stored, recovery, &error)) {
        refuse(QStringLiteral("Not saved"),
               error.isEmpty() ? QStringLiteral("The change could not be stored.") : error);
        return;
    }
    // Set only after the payment was stored, and before accept, so code that runs on acceptance
    // finds the record filled in.
    saved = record;
    accept();
}

} // namespace zuvenika
