// Statutory payroll: the deductions of one pay (pension, health, housing levy and income tax under
// the Kenyan rules, a flat 10 % withholding, or none), and the breakdown kept with each payroll
// record so payslips and remittances show the figures that were used.
#include "store/families/FamilyOperations.h"
#include "store/families/finance/StatutoryPayrollBreakdown.h"
#include "store/frame/FamilyEntries.h"
#include "store/payroll/PayrollRecord.h"

#include <algorithm>
#include <cmath>

namespace zuvenika {

ZUVENIKA_RECORD_DEFINE(StatutoryPayrollBreakdown, ZUVENIKA_STATUTORY_PAYROLL_BREAKDOWN);

namespace {

// Rounds to two decimals, halves away from zero: 0.125 becomes 0.13.
double payrollCents(double v)
{
    return std::round(v * 100.0) / 100.0;
}

// Monthly income tax by bands; each band is taken only while taxable pay remains.
double incomeTax(double taxable)
{
    struct Band
    {
        double width;
        double rate;
    };
    // Widths, not upper limits: the bands end at 24,000, 32,333, 500,000 and 800,000, and the rest
    // is taxed at 35 %. Taxable pay of 44,875 gives 2,400 + 2,083.25 + 3,762.60 = 8,245.85.
    static constexpr Band kBands[] = {{24000, 0.10}, {8333, 0.25}, {467667, 0.30}, {300000, 0.325}};
    double tax = 0;
    double left = taxable;
    for (const Band& b : kBands) {
        if (left <= 0)
            return tax;
        const double part = std::min(left, b.width);
        tax += part * b.rate;
        left -= part;
    }
    return tax + std::max(left, 0.0) * 0.35;
}

} // namespace

StatutoryPayrollBreakdown VaultCore::computeStatutoryPayroll(double basicSalary, double allowances,
                                                             double manualDeductions, const QString& regime)
{
    StatutoryPayrollBreakdown b;
    // A blank regime means the Kenyan rules, and so does any name other than "NONE" and "FLAT_10",
    // as the code below falls through to them. The comparison is case-sensitive.
    b.regime = regime.trimmed().isEmpty() ? QStringLiteral("KE_STATUTORY") : regime.trimmed();
    b.basic_salary = std::max(basicSalary, 0.0);
    b.allowances = std::max(allowances, 0.0);
    b.manual_deductions = std::max(manualDeductions, 0.0);
    b.gross_pay = b.basic_salary + b.allowances;
    const double gross = b.gross_pay;
    b.taxable_pay = gross;
    // Without pay or without a regime only the manual deductions count; this also keeps the 300
    // minimum below from being charged on a pay of zero.
    if (gross <= 0.005 || b.regime == QLatin1String("NONE")) {
        b.total_deductions = b.manual_deductions;
        b.net_pay = std::max(gross - b.manual_deductions, 0.0);
        return b;
    }
    if (b.regime == QLatin1String("FLAT_10")) {
        b.paye_net = payrollCents(gross * 0.10);
        b.total_deductions = b.manual_deductions + b.paye_net;
        b.net_pay = std::max(gross - b.total_deductions, 0.0);
        return b;
    }
    // The pension share stops growing at a gross of 72,000, where 6 % reaches 4,320. The health
    // share is at least 300, which applies below a gross of about 10,909.
    b.nssf_employee = payrollCents(std::min(gross * 0.06, 4320.0));
    b.shif_employee = payrollCents(std::max(gross * 0.0275, 300.0));
    b.housing_levy_employee = payrollCents(gross * 0.015);
    // The three contributions come off before tax, so they must be worked out first. A gross of
    // 50,000 loses 3,000, 1,375 and 750, leaving 44,875 taxable.
    b.taxable_pay = std::max(gross - b.nssf_employee - b.shif_employee - b.housing_levy_employee, 0.0);
    // The 2,400 comes off the tax, not the pay, and cannot turn it negative: 8,245.85 becomes
    // 5,845.85. With no manual deductions, the net pay on 50,000 is then 39,029.15.
    b.paye_net = payrollCents(std::max(incomeTax(b.taxable_pay) - 2400.0, 0.0));
    b.total_deductions = b.manual_deductions + b.housing_levy_employee + b.nssf_employee + b.shif_employee + b.paye_net;
    b.net_pay = payrollCents(std::max(gross - b.total_deductions, 0.0));
    b.employer_contribution = payrollCents(b.nssf_employee + b.housing_levy_employee);
    return b;
}

bool VaultCore::savePayrollStatutoryMeta(const QString& tenantId, const QString& payrollId,
                                         const StatutoryPayrollBreakdown& breakdown)
{
    if (payrollId.isEmpty())
        return false;
    // Each pay's breakdown under its own key: a save writes its own, whatever the tenant holds.
    FamilyEntries meta(*this, FamilyRegistry::payrollStatutoryMeta, tenantId);
    return meta.set(*this, payrollId, statutoryBreakdownToJson(breakdown));
}

bool VaultCore::recordPayrollPayment(const PayrollRecord& record, const StatutoryPayrollBreakdown& breakdown,
                                     double recovery, QString* error)
{
    // The nested writers run in savepoints of this one transaction: a failure of any undoes all.
    QString stepError;
    // The steps run in order and the first failure ends the transaction. A recovery that was asked
    // for but books nothing counts as a failure, so a pay is not stored with a deduction that no
    // advance received.
    const bool stored = writeTransaction(
        [&] {
            if (!upsertPayrollRecord(record, true, &stepError))
                return false;
            if (!savePayrollStatutoryMeta(record.tenant_id, record.id, breakdown)) {
                stepError = QStringLiteral("The statutory breakdown could not be stored; nothing was saved.");
                return false;
            }
            if (recovery > 0.005
                && applyPayrollAdvanceRecovery(record.tenant_id, record.staff_member_id, recovery) <= 0.005) {
                stepError = QStringLiteral("The advance recovery could not be booked; nothing was saved.");
                return false;
            }
            return true;
        },
        error);
    // A message already set by the transaction is kept; the failing step's own message fills in
    // only when there is none.
    if (!stored && error && error->isEmpty())
        *error = stepError;
    return stored;
}

bool VaultCore::getPayrollStatutoryMeta(const QString& tenantId, const QString& payrollId,
                                        StatutoryPayrollBreakdown* out) const
{
    if (payrollId.isEmpty())
        return false;
    const FamilyEntries meta(*this, FamilyRegistry::payrollStatutoryMeta, tenantId);
    QJsonObject stored;
    // Every state but Present gives false and leaves out untouched. With a null out the call only
    // tells whether a breakdown is stored.
    if (meta.read(payrollId, &stored) != FamilyFrame::State::Present)
        return false;
    if (out)
        *out = statutoryBreakdownFromJson(stored);
    return true;
}

} // namespace zuvenika
