// Statutory remittances: a month's PAYE, pension, health and housing-levy deductions summed from the
// payroll and paid over, once a month, with the employer's match.
#include "core/Clock.h"
#include "store/families/FamilyOperations.h"
#include "store/families/FamilyStock.h"
#include "store/families/finance/StatutoryPayrollBreakdown.h"
#include "store/families/ledgerops/StatutoryRemittanceSummary.h"
#include "store/families/ledgerops/StatutoryRemittanceVoucher.h"
#include "store/ledger/ExpenseBill.h"
#include "store/ledger/LedgerAccountHelpers.h"
#include "store/payroll/PayrollRecord.h"

#include <cmath>

namespace zuvenika {

// A payment either brings its own totals or leaves them out to have them summed from the payroll.
// The check settles the month and the totals, and the step then posts them: the employer's share
// as a paid bill, the employees' share as a journal. Whether the totals were computed is carried
// from check to step, where it decides if the month is compared with the vouchers already held.
// The monthly summary can also be asked for alone and posts nothing.
ZUVENIKA_RECORD_DEFINE(StatutoryRemittanceVoucher, ZUVENIKA_STATUTORY_REMITTANCE_VOUCHER);

namespace {

using RemittanceVouchers = FamilyList<StatutoryRemittanceVoucher>;

// Paid payroll holds its deductions in 2200 and its salaries in 6200: the remittance clears the one
// and expenses the employer's match beside the other, both from the money account of the method.
bool postRemittance(VaultCore& store, const QString& tenant, StatutoryRemittanceVoucher& v, ExpenseBill* bill,
                    QString* error)
{
    const QString money = cashAccountCodeForPaymentMethod(v.payment_method);
    // With 3000 withheld and 1200 from the employer, the bill takes 1200 and the journal below
    // 3000, so the money account falls by the full 4200. Without an employer's share no bill is
    // posted.
    if (v.total_employer_contribution > 0.005) {
        FamilyPostings::Bill b;
        b.vendorName = QStringLiteral("Statutory Authorities (NSSF / Housing Levy Employer Match)");
        b.accountCode = QStringLiteral("6200");
        b.accountName = QStringLiteral("Salaries, Wages & Employer Statutory");
        b.paidFrom = money;
        b.paymentMethod = v.payment_method;
        b.currency = v.currency;
        b.amount = v.total_employer_contribution;
        b.notes = QString::fromUtf8("Employer Statutory Match (%1 · %2)").arg(v.voucher_number, v.year_month);
        if (!FamilyPostings::paidBill(store, tenant, b, bill, error))
            return false;
        // bill must not be null when there is an employer's share; the one caller here passes the
        // address of a local.
        v.expense_ref_number = bill->ref_number;
    }
    FamilyPostings::Journal j;
    j.memo = QString::fromUtf8("Statutory Payroll Remittance %1 (%2 · PRN %3)")
                 .arg(v.voucher_number, v.year_month,
                      v.kra_prn_ref.isEmpty() ? QStringLiteral("Filed") : v.kra_prn_ref);
    j.debitCode = QStringLiteral("2200");
    j.debitName = QStringLiteral("Payroll & Statutory Liabilities");
    j.creditCode = money;
    j.creditName = cashAccountNameForCode(money);
    // Only the employees' part, since the employer's was never held in 2200 and has been expensed
    // by the bill.
    j.amount = v.total_employee_withheld;
    j.createdAt = v.paid_at;
    return FamilyPostings::journal(store, tenant, j, error, &v.journal_number);
}

} // namespace

// paid_at serves as the creation stamp, and postRemittance dates its journal by it.
const FamilySpec<StatutoryRemittanceVoucher> kStatutoryRemittances{
    .family = FamilyRegistry::statutoryRemittances,
    .created = &StatutoryRemittanceVoucher::paid_at,
    .audit = {.type = "statutory_remittance", .summary = [](const StatutoryRemittanceVoucher& v) {
                  return QStringLiteral("Remitted %1 for %2 (%3 %4)")
                      .arg(v.voucher_number, v.year_month, v.currency, familyAmount(v.total_remitted));
              }},
};

StatutoryRemittanceSummary VaultCore::computeMonthlyStatutoryRemittance(const QString& tenantId,
                                                                        const QString& yearMonth) const
{
    const QString tenant = tenantOr(tenantId);
    StatutoryRemittanceSummary s;
    s.year_month = yearMonth.trimmed();
    s.currency = FamilyStock::currency(*this, QString());
    for (const PayrollRecord& p : getPayrollRecords(tenant)) {
        // An empty month takes in every record fetched; otherwise the period must equal the
        // trimmed month exactly.
        if (!s.year_month.isEmpty() && p.pay_period != s.year_month)
            continue;
        StatutoryPayrollBreakdown b;
        // Payroll without a stored breakdown has its deductions worked out afresh from salary and
        // allowances.
        if (!getPayrollStatutoryMeta(tenant, p.id, &b))
            b = computeStatutoryPayroll(p.basic_salary, p.allowances, 0, QStringLiteral("KE_STATUTORY"));
        ++s.staff_count;
        s.gross_pay += b.gross_pay;
        s.paye_net += b.paye_net;
        s.nssf_employee += b.nssf_employee;
        // The employer matches the employee one for one: 1080 from the employee adds 1080 here
        // too. The housing levy below is matched likewise, while PAYE and SHIF have no employer
        // side.
        s.nssf_employer += b.nssf_employee;
        s.shif_employee += b.shif_employee;
        s.housing_levy_employee += b.housing_levy_employee;
        s.housing_levy_employer += b.housing_levy_employee;
    }
    return s;
}

ZUVENIKA_FAMILY_GET(VaultCore::getStatutoryRemittanceVouchers, kStatutoryRemittances);

bool VaultCore::recordStatutoryRemittancePayment(const QString& tenantId, StatutoryRemittanceVoucher& voucher,
                                                 ExpenseBill* outBill, QString* error)
{
    // Set by the check and read by the step, so it has to outlive both.
    bool computed = false;
    const auto check = [&](RemittanceVouchers&, StatutoryRemittanceVoucher& done) {
        if (done.year_month.trimmed().isEmpty())
            done.year_month = Clock::today().toString(QStringLiteral("yyyy-MM"));
        // A missing total means "compute it", and both parts are then overwritten, even if the
        // caller had filled them in.
        computed = !(done.total_remitted > 0.005);
        if (computed) {
            const StatutoryRemittanceSummary s = computeMonthlyStatutoryRemittance(tenantId, done.year_month);
            done.total_employee_withheld = s.employeeWithheld();
            done.total_employer_contribution = s.employerContribution();
            done.total_remitted = done.total_employee_withheld + done.total_employer_contribution;
            // Totals given by the caller are tested but not changed: 3000 and 1200 pass with 4200
            // and are refused with 4201.
            if (done.currency.isEmpty())
                done.currency = s.currency;
        } else if (std::abs(done.total_employee_withheld + done.total_employer_contribution - done.total_remitted)
                   > 0.005) {
            return failWith(error, QStringLiteral("Statutory remittance totals do not add up."));
        }
        // Reached with nothing to pay only when the computed sums come to zero, as in a month
        // without payroll.
        return done.total_remitted > 0.005
            || failWith(error, QStringLiteral("No statutory payroll deductions found for ") + done.year_month + u'.');
    };
    ExpenseBill bill;
    const auto remit = [&](RemittanceVouchers& register_, StatutoryRemittanceVoucher& done) {
        // Compares with the vouchers held before this one; if records() already contained the new
        // voucher, it would match its own month and be refused.
        if (computed)
            for (const StatutoryRemittanceVoucher& held : register_.records())
                if (held.year_month == done.year_month)
                    return failWith(error, QStringLiteral("A statutory remittance for %1 is already recorded (%2).")
                                               .arg(done.year_month, held.voucher_number));
        return postRemittance(*this, register_.tenant(), done, &bill, error);
    };
    if (!RemittanceVouchers::create(*this, kStatutoryRemittances, tenantId, voucher, error, {.check = check, .step = remit}))
        return false;
    // bill is filled only when an employer's share was posted, so outBill stays untouched for a
    // voucher without an expense reference.
    if (outBill && !voucher.expense_ref_number.isEmpty())
        *outBill = bill;
    return true;
}

} // namespace zuvenika
