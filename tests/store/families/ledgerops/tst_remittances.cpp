// Statutory remittances: the month's deductions summed from the stored breakdowns, the employer
// match expensed once beside the salaries, the withheld total clearing what paid payroll left in
// the payroll liabilities, and one remittance a month.
#include "../StockFamilyChecks.h"
#include "LedgerBalances.h"
#include "StoreFixture.h"
#include "TestRegistry.h"

#include "store/VaultCore.h"
#include "store/families/finance/StatutoryPayrollBreakdown.h"
#include "store/families/ledgerops/StatutoryRemittanceSummary.h"
#include "store/families/ledgerops/StatutoryRemittanceVoucher.h"
#include "store/ledger/ExpenseBill.h"
#include "store/payroll/PayrollRecord.h"

using namespace zuvenika;
using namespace zuvenika::test;

namespace {

// The three totals stay unset, so the record call works them out itself. The default Bank Transfer
// pays from 1010; flatRegimePostsNoBill passes M-Pesa to reach 1020.
StatutoryRemittanceVoucher voucherOf(const QString& month, const QString& method = "Bank Transfer")
{
    StatutoryRemittanceVoucher v;
    v.year_month = month;
    v.kra_prn_ref = "PRN-77";
    v.payment_method = method;
    return v;
}

} // namespace

// Qt Test runs init and cleanup around each test and each data row, so a store starts empty and
// its numbers start at 0001. Tests put paid payroll in with paidPay, then remit the month with
// voucherOf and read the ledger back through nonZeroBalances.
class TstRemittances : public QObject
{
    Q_OBJECT

    std::unique_ptr<StoreFixture> t;
    VaultCore& db() { return t->store(); }

    // A paid payroll record of the month whose stored breakdown holds these deductions.
    bool paidPay(const QString& id, double basic, double paye, double nssf, double shif, double levy,
                 const QString& regime = "KE_STATUTORY")
    {
        PayrollRecord p;
        p.id = id;
        p.tenant_id = "t1";
        p.staff_name = id;
        p.pay_period = "2025-02";
        p.basic_salary = basic;
        // Deductions and net pay must split the basic exactly, because the payroll posting is
        // checked to the cent: for p1, 50000 less 1750 leaves 48250.
        p.deductions = paye + nssf + shif + levy;
        p.net_pay = basic - p.deductions;
        p.status = "paid";
        if (!db().upsertPayrollRecord(p, false))
            return false;
        StatutoryPayrollBreakdown b;
        // The regime decides whether the employer owes a match: KE_STATUTORY brings one, FLAT_10
        // none.
        b.regime = regime;
        b.gross_pay = basic;
        b.paye_net = paye;
        b.nssf_employee = nssf;
        b.shif_employee = shif;
        b.housing_levy_employee = levy;
        db().savePayrollStatutoryMeta("t1", id, b);
        return true;
    }

private slots:
    void init()
    {
        t = std::make_unique<StoreFixture>(QDateTime(QDate(2025, 3, 10), QTime(9, 0), Qt::UTC));
        QVERIFY(t->openAs("t1"));
    }
    void cleanup() { t.reset(); }

    void remitClearsPayroll()
    {
        QVERIFY(paidPay("p1", 50000, 1000, 300, 300, 150));
        QVERIFY(paidPay("p2", 80000, 2000, 600, 300, 300));
        // An empty tenant means the open one, t1, and the blanks around the month are trimmed
        // before it is matched with pay_period.
        const StatutoryRemittanceSummary s = db().computeMonthlyStatutoryRemittance("", " 2025-02 ");
        QCOMPARE(s.staff_count, 2);
        QCOMPARE(s.employeeWithheld(), 4950.0);
        // NSSF 300 + 600 and housing levy 150 + 300 are matched one for one, 900 + 450 = 1350.
        // PAYE and SHIF add nothing to the employer's side.
        QCOMPARE(s.employerContribution(), 1350.0);
        // Before remitting, the bank has paid only the net, 48250 + 76800 = 125050. The gross
        // 130000 is already expensed, and the withheld 4950 waits on 2200.
        QCOMPARE(nonZeroBalances(db(), "t1"), QStringLiteral("1010=-125050.00 2200=4950.00 6200=130000.00"));

        StatutoryRemittanceVoucher v = voucherOf("2025-02");
        ExpenseBill bill;
        // The voucher is filled in by reference: its number, totals and journal number are read
        // from v below.
        QVERIFY(db().recordStatutoryRemittancePayment("", v, &bill, nullptr));
        QCOMPARE(v.voucher_number, QStringLiteral("PAY-REM-0001"));
        QCOMPARE(v.total_employee_withheld, 4950.0);
        QCOMPARE(v.total_employer_contribution, 1350.0);
        QCOMPARE(v.total_remitted, 6300.0);
        QCOMPARE(bill.ref_number, v.expense_ref_number);
        // The bill carries the employer's 1350 alone. The withheld 4950 was expensed within the
        // gross salaries, so billing it too would count it twice; the journal clears it instead.
        QCOMPARE(bill.total_amount, 1350.0);
        QCOMPARE(bill.expense_account_code, QStringLiteral("6200"));
        QCOMPARE(bill.paid_from_account_code, QStringLiteral("1010"));
        QCOMPARE(bill.notes, QString::fromUtf8("Employer Statutory Match (PAY-REM-0001 · 2025-02)"));
        const JournalEntry j = journalNumbered(db(), v.journal_number);
        QCOMPARE(j.memo, QString::fromUtf8("Statutory Payroll Remittance PAY-REM-0001 (2025-02 · PRN PRN-77)"));
        QCOMPARE(j.lines.size(), 2);
        QCOMPARE(j.lines[0].account_code, QStringLiteral("2200"));
        QCOMPARE(j.lines[0].debit, 4950.0);
        QCOMPARE(j.lines[1].account_code, QStringLiteral("1010"));
        QCOMPARE(j.lines[1].credit, 4950.0);
        // The bank falls by the whole 6300, from -125050 to -131350, while 6200 rises by the match
        // only. 2200 reaches zero and so drops out of the text.
        QCOMPARE(nonZeroBalances(db(), "t1"), QStringLiteral("1010=-131350.00 6200=131350.00"));

        // The same month again is refused and changes nothing.
        StatutoryRemittanceVoucher again = voucherOf("2025-02");
        QString error;
        QVERIFY(!db().recordStatutoryRemittancePayment("", again, nullptr, &error));
        QCOMPARE(error, QStringLiteral("A statutory remittance for 2025-02 is already recorded (PAY-REM-0001)."));
        QCOMPARE(db().getStatutoryRemittanceVouchers("").size(), std::size_t(1));
        QCOMPARE(nonZeroBalances(db(), "t1"), QStringLiteral("1010=-131350.00 6200=131350.00"));
    }

    // Pay-as-you-earn alone: no match to expense, the journal from the money of the method.
    void flatRegimePostsNoBill()
    {
        QVERIFY(paidPay("p1", 40000, 4000, 0, 0, 0, "FLAT_10"));
        StatutoryRemittanceVoucher v = voucherOf("2025-02", "M-Pesa");
        // Without a PRN the memo ends in the word Filed where the reference would stand.
        v.kra_prn_ref.clear();
        ExpenseBill bill;
        QVERIFY(db().recordStatutoryRemittancePayment("", v, &bill, nullptr));
        QVERIFY(v.expense_ref_number.isEmpty());
        QVERIFY(bill.ref_number.isEmpty());
        QVERIFY(db().getExpensesAndBills("t1", QString()).isEmpty());
        const JournalEntry j = journalNumbered(db(), v.journal_number);
        QVERIFY(j.memo.endsWith(QStringLiteral("PRN Filed)")));
        // The credit follows the voucher's method, not the account the salaries came from: net pay
        // 36000 left 1010, the tax 4000 leaves 1020.
        QCOMPARE(j.lines[1].account_code, QStringLiteral("1020"));
        QCOMPARE(nonZeroBalances(db(), "t1"), QStringLiteral("1010=-36000.00 1020=-4000.00 6200=40000.00"));
    }

    void refused_data()
    {
        QTest::addColumn<QString>("month");
        QTest::addColumn<double>("withheld");
        QTest::addColumn<double>("remitted");
        QTest::addColumn<QString>("message");
        QTest::newRow("no payroll that month") << "2025-01" << 0.0 << 0.0
                                               << "No statutory payroll deductions found for 2025-01.";
        // A nonzero total is checked rather than replaced: 100 withheld with no employer share
        // given does not make 150. The row above leaves both at 0, which asks for computed totals.
        QTest::newRow("supplied totals off") << "2025-02" << 100.0 << 150.0 << "Statutory remittance totals do not add up.";
    }
    void refused()
    {
        QFETCH(QString, month);
        // February payroll exists in both rows, so the January row is refused for its month and
        // not because the store is empty.
        QVERIFY(paidPay("p1", 50000, 1000, 300, 300, 150));
        StatutoryRemittanceVoucher v = voucherOf(month);
        QFETCH(double, withheld);
        QFETCH(double, remitted);
        v.total_employee_withheld = withheld;
        v.total_remitted = remitted;
        QString error;
        QVERIFY(!db().recordStatutoryRemittancePayment("", v, nullptr, &error));
        QTEST(error, "message");
        // A refusal must leave neither a voucher nor the employer's bill behind.
        QVERIFY(db().getStatutoryRemittanceVouchers("").empty());
        QVERIFY(db().getExpensesAndBills("t1", QString()).isEmpty());
    }
};

// The Q_OBJECT class is declared in this .cpp, so its moc output is included after it; the test
// slots could not be linked without it.
ZUVENIKA_TEST_GUILESS_MAIN(TstRemittances)
#include "tst_remittances.moc"
