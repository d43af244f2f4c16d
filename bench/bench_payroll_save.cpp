// Saving one pay as the payroll run does (its record, its statutory breakdown and the advance
// recovery, in one write) with 10,000 pays and breakdowns already stored, against the same with
// 100, two stores timed in turn in each round.
//
// Target: at most 40x. Each breakdown is kept under its own key, so a save writes its own and not
// the tenant's others.
#include "BenchData.h"
#include "BenchStore.h"
#include "BenchTiming.h"

#include "store/VaultCore.h"
#include "store/VaultDatabase.h"
#include "store/families/finance/StaffSalaryAdvance.h"
#include "store/families/finance/StatutoryPayrollBreakdown.h"
#include "store/frame/FamilyFrame.h"
#include "store/payroll/PayrollRecord.h"

#include <QCoreApplication>
#include <QDir>

#include <cstdio>
#include <memory>
#include <vector>

using namespace zuvenika;
using zuvenika::bench::BenchData;
using zuvenika::bench::medianOf;

namespace {

PayrollRecord benchPay(const QString& tenant, int i)
{
    PayrollRecord p;
    p.id = VaultCore::newUuid();
    p.tenant_id = tenant;
    p.staff_member_id = QStringLiteral("staff-%1").arg(i % 500);
    p.staff_name = QStringLiteral("Member %1").arg(i % 500);
    p.pay_period = QStringLiteral("20%1-%2").arg(10 + i / 12 % 16).arg(1 + i % 12, 2, 10, QLatin1Char('0'));
    p.basic_salary = 30000 + i % 17 * 1000;
    p.deductions = p.basic_salary * 0.2;
    p.net_pay = p.basic_salary - p.deductions;
    p.status = QStringLiteral("paid");
    p.paid_at = QStringLiteral("2026-03-31T09:00:00Z");
    return p;
}

// A store with n pays and their breakdowns, and a long-running advance for the timed pays.
bench::BenchStore payrollStore(const QString& name, int n, QString* error)
{
    bench::BenchStore db = BenchData::openStoreWith(name, 0, 0, error);
    if (!db || !BenchData::signInOwner(*db, db->currentTenantId(), QStringLiteral("Bench Shop"),
                                       QStringLiteral("Bench Owner")))
        return nullptr;
    const QString tenant = db->currentTenantId();
    // One write for the filling: each pay with its breakdown.
    const bool filled = FamilyFrame::operation(*db, [&] {
        for (int i = 0; i < n; ++i) {
            const PayrollRecord p = benchPay(tenant, i);
            if (!db->upsertPayrollRecord(p, false)
                || !db->savePayrollStatutoryMeta(tenant, p.id, VaultDatabase::computeStatutoryPayroll(
                                                                   p.basic_salary, 0, 0, QStringLiteral("KE_STATUTORY"))))
                return false;
        }
        return true;
    });
    StaffSalaryAdvance loan;
    loan.staff_id = QStringLiteral("staff-timed");
    loan.staff_name = QStringLiteral("Timed Member");
    loan.principal_amount = 1e9;
    loan.monthly_installment = 2500;
    loan.payment_method = QStringLiteral("Bank Transfer");
    if (!filled || !db->issueStaffAdvance(tenant, loan)) {
        *error = QStringLiteral("the stored pays could not be written");
        return nullptr;
    }
    return db;
}

double timedSave(VaultDatabase& db, int i)
{
    const QString tenant = db.currentTenantId();
    PayrollRecord p = benchPay(tenant, i);
    p.staff_member_id = QStringLiteral("staff-timed");
    StatutoryPayrollBreakdown b = VaultDatabase::computeStatutoryPayroll(p.basic_salary, 0, 2500, "KE_STATUTORY");
    bool ok = false;
    const double ms = bench::msOf([&] { ok = db.recordPayrollPayment(p, b, 2500); });
    if (!ok)
        std::printf("a timed save failed\n");
    return ok ? ms : -1;
}

} // namespace

int zuvenika_bench_payroll_save_main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QString error;
    bench::BenchStore small = payrollStore(QStringLiteral("payroll-save-100"), 100, &error);
    bench::BenchStore large = payrollStore(QStringLiteral("payroll-save-10000"), 10000, &error);
    if (!small || !large) {
        std::printf("setup failed: %s\n", qPrintable(error));
        return 1;
    }
    std::vector<double> smallMs, largeMs;
    for (int round = 0; round < 15; ++round) {
        smallMs.push_back(timedSave(*small, 20000 + round));
        largeMs.push_back(timedSave(*large, 20000 + round));
        if (smallMs.back() < 0 || largeMs.back() < 0)
            return 1;
    }
    const double s = medianOf(smallMs);
    const double l = medianOf(largeMs);
    small.reset();
    large.reset();
    QDir(BenchData::workDir(QStringLiteral("payroll-save-100"))).removeRecursively();
    QDir(BenchData::workDir(QStringLiteral("payroll-save-10000"))).removeRecursively();
    std::printf("save of a pay with 100 stored: %.2f ms; with 10,000 stored: %.2f ms\n", s, l);
    std::printf("ratio payroll_save_10000_vs_100 = %.2f (target <= 40)\n", l / s);
    return l / s <= 40 ? 0 : 1;
}
