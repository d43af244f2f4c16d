// Salary advances and staff loans: issuing (the instalment held to the principal, numbering, the
// staff name looked up, a cash advance paid from the till in the same transaction), the scheduled
// deduction, and recovery oldest first, each advance up to its instalment.
#include "FinanceChecks.h"
#include "StoreFixture.h"
#include "TestRegistry.h"

#include "store/families/counter/CashDrawerMovement.h"
#include "store/families/finance/StaffSalaryAdvance.h"
#include "store/staff/StaffMember.h"

#include <QTest>

using namespace zuvenika;
using namespace zuvenika::test;

namespace {

// Sets no number, name or status, which are left for issuing to fill. "s1" is the staff member
// that init registers.
StaffSalaryAdvance advance(double principal, double instalment, const QString& method = "M-Pesa",
                           const QString& staffId = "s1")
{
    StaffSalaryAdvance a;
    a.staff_id = staffId;
    a.principal_amount = principal;
    a.monthly_installment = instalment;
    a.payment_method = method;
    return a;
}

} // namespace

class TstSalaryAdvances : public QObject
{
    Q_OBJECT

    std::unique_ptr<StoreFixture> t;
    VaultCore& db() { return t->store(); }
    // Returns the copy that issuing has filled in, since the id needed by stored() exists only
    // after that. A refusal merely warns, and the test's own checks then fail.
    StaffSalaryAdvance issued(StaffSalaryAdvance a)
    {
        if (!db().issueStaffAdvance("", a))
            qWarning("advance not issued");
        return a;
    }
    // A fresh read each time, because recovery changes the stored advance and not the copy a test
    // holds. An unknown id gives a default advance.
    StaffSalaryAdvance stored(const QString& id)
    {
        for (const StaffSalaryAdvance& a : db().getStaffAdvances("t1"))
            if (a.id == id)
                return a;
        return {};
    }

private slots:
    void init()
    {
        t = std::make_unique<StoreFixture>(QDateTime(QDate(2026, 3, 15), QTime(9, 0), Qt::UTC));
        QVERIFY(t->openAs("t1"));
        // Only s1 is registered. Tests that use "s2" or "nobody" therefore work with staff ids
        // that have no member behind them.
        StaffMember m;
        m.id = "s1";
        m.tenant_id = "t1";
        m.name = "Wanjiru Kamau";
        QVERIFY(db().upsertStaffMember(m, false));
    }
    void cleanup() { t.reset(); }

    void issuing_data()
    {
        QTest::addColumn<double>("principal");
        QTest::addColumn<double>("instalment");
        QTest::addColumn<double>("storedInstalment");
        // No instalment means the whole principal falls due in one run, and one above the
        // principal is cut to it (12,000 becomes 10,000). The loan keeps its 10,000 and takes
        // three runs.
        QTest::newRow("instalment 0: at once") << 10000.0 << 0.0 << 10000.0;
        QTest::newRow("instalment above the principal") << 10000.0 << 12000.0 << 10000.0;
        QTest::newRow("a loan over three runs") << 30000.0 << 10000.0 << 10000.0;
    }
    void issuing()
    {
        QFETCH(double, principal);
        QFETCH(double, instalment);
        QFETCH(double, storedInstalment);
        StaffSalaryAdvance a = advance(principal, instalment);
        // A status given by the caller does not stand: a new advance starts as active even if it
        // arrives as settled. The cleared currency is filled with KES.
        a.status = "settled";
        a.currency.clear();
        QVERIFY(db().issueStaffAdvance("", a));
        QCOMPARE(a.monthly_installment, storedInstalment);
        QCOMPARE(a.status, QStringLiteral("active"));
        QCOMPARE(a.staff_name, QStringLiteral("Wanjiru Kamau"));
        QCOMPARE(a.advance_number, QStringLiteral("ADV-0001"));
        QCOMPARE(a.currency, QStringLiteral("KES"));
        QCOMPARE(db().computeScheduledAdvanceDeduction("", "s1"), storedInstalment);
        // Recovered run by run until settled; the last run finds nothing left.
        int runs = 0;
        // The limit of five runs ends the loop if the advance never settles, so a fault shows as a
        // wrong count rather than a test that hangs.
        while (stored(a.id).status == QLatin1String("active") && runs < 5) {
            QCOMPARE(db().applyPayrollAdvanceRecovery("", "s1", storedInstalment), storedInstalment);
            ++runs;
        }
        QCOMPARE(runs, int(principal / storedInstalment));
        QCOMPARE(stored(a.id).status, QStringLiteral("settled"));
        QCOMPARE(stored(a.id).amount_recovered, principal);
        QCOMPARE(db().computeScheduledAdvanceDeduction("", "s1"), 0.0);
        // A settled advance takes nothing more, and the return value tells the caller that nothing
        // was deducted.
        QCOMPARE(db().applyPayrollAdvanceRecovery("", "s1", storedInstalment), 0.0);
    }

    void refusedAndNumbered()
    {
        StaffSalaryAdvance blank = advance(100, 0, "M-Pesa", "  ");
        QVERIFY(!db().issueStaffAdvance("", blank));
        StaffSalaryAdvance none = advance(0, 0);
        QVERIFY(!db().issueStaffAdvance("", none));
        QVERIFY(db().getStaffAdvances("").empty());
        issued(advance(100, 0));
        // An id that matches no member is still accepted; the advance is issued with an empty
        // staff name.
        const StaffSalaryAdvance stranger = issued(advance(100, 0, "M-Pesa", "nobody"));
        QVERIFY(stranger.staff_name.isEmpty());
        // The third advance issued is number 3, so the two refused attempts before it used up no
        // numbers.
        QCOMPARE(issued(advance(100, 0)).advance_number, QStringLiteral("ADV-0003"));
    }

    // Older A (5,000 at 2,000, 4,000 repaid) and newer loan B (12,000 at 3,000): 4,000 is due.
    void recoveredOldestFirst_data()
    {
        QTest::addColumn<double>("amount");
        QTest::addColumn<double>("applied");
        QTest::addColumn<double>("recoveredB");
        // A has 1,000 left, which limits its 2,000 instalment, and B adds 3,000. From 2,500, A
        // takes 1,000 and B the remaining 1,500. From 9,000, B still takes only its 3,000, and the
        // return value of 4,000 leaves the other 5,000 unapplied.
        QTest::newRow("the scheduled 4,000") << 4000.0 << 4000.0 << 3000.0;
        QTest::newRow("2,500") << 2500.0 << 2500.0 << 1500.0;
        QTest::newRow("9,000 applies only what is due") << 9000.0 << 4000.0 << 3000.0;
    }
    void recoveredOldestFirst()
    {
        QFETCH(double, amount);
        QFETCH(double, applied);
        QFETCH(double, recoveredB);
        StaffSalaryAdvance a = advance(5000, 2000);
        // An amount already recovered is kept when the advance is issued, which is how A starts
        // four fifths repaid.
        a.amount_recovered = 4000;
        a = issued(a);
        StaffSalaryAdvance b = advance(12000, 3000);
        b.advance_type = "staff_loan";
        b = issued(b);
        // Belongs to another staff id, and must still owe its full 800 after the recovery for s1.
        issued(advance(800, 0, "M-Pesa", "s2"));
        QCOMPARE(db().computeScheduledAdvanceDeduction("", "s1"), 4000.0);
        QCOMPARE(db().applyPayrollAdvanceRecovery("", "s1", amount), applied);
        QCOMPARE(stored(a.id).status, QStringLiteral("settled"));
        QCOMPARE(stored(a.id).amount_recovered, 5000.0);
        QCOMPARE(stored(b.id).amount_recovered, recoveredB);
        QCOMPARE(stored(b.id).status, QStringLiteral("active"));
        QCOMPARE(db().computeScheduledAdvanceDeduction("", "s2"), 800.0);
    }

    // The recovery leaves 0.005, too little to collect, so the advance closes and its recovered
    // amount is raised to the full 1,000. The return value stays at the 999.995 really deducted.
    void nearlySettledIsSettled()
    {
        StaffSalaryAdvance a = advance(1000, 999.995);
        a = issued(a);
        QVERIFY(qAbs(db().applyPayrollAdvanceRecovery("", "s1", 999.995) - 999.995) < 1e-9);
        QCOMPARE(stored(a.id).status, QStringLiteral("settled"));
        QCOMPARE(stored(a.id).amount_recovered, 1000.0);
    }

    void cashIsPaidFromTheTill_data()
    {
        QTest::addColumn<QString>("method");
        QTest::addColumn<int>("payouts");
        // Cash is recognised in either case, while the advance keeps the method exactly as the
        // caller wrote it.
        QTest::newRow("cash, lower case") << "cash" << 1;
        QTest::newRow("Cash") << "Cash" << 1;
        QTest::newRow("M-Pesa") << "M-Pesa" << 0;
        QTest::newRow("Bank Transfer") << "Bank Transfer" << 0;
    }
    void cashIsPaidFromTheTill()
    {
        QFETCH(QString, method);
        QFETCH(int, payouts);
        const StaffSalaryAdvance a = issued(advance(7000, 0, method));
        const std::vector<CashDrawerMovement> moves = db().getCashDrawerMovements("t1");
        QCOMPARE(int(moves.size()), payouts);
        if (payouts) {
            QCOMPARE(moves.front().movement_type, QStringLiteral("petty_payout"));
            QCOMPARE(moves.front().amount, 7000.0);
            // The text holds the advance number and the looked-up name, so both must be known
            // before the till movement is written.
            QCOMPARE(moves.front().reason, QStringLiteral("Staff Salary Advance ADV-0001 — Wanjiru Kamau"));
            QCOMPARE(stored(a.id).payment_method, method);
        }
    }

    void failedPayoutIssuesNothing()
    {
        // Text that is no JSON stands where the till's movements are kept, so the payout cannot be
        // added. The advance must then fail as a whole, since otherwise a loan would exist that no
        // cash left the till for.
        QVERIFY(db().setSecret("cash_drawer_movements_t1", "{broken"));
        StaffSalaryAdvance a = advance(7000, 0, "Cash");
        QVERIFY(!db().issueStaffAdvance("", a));
        // The caller's object stays without an id after the failure, so it cannot be mistaken for
        // an issued advance.
        QVERIFY(a.id.isEmpty());
        QVERIFY(db().getStaffAdvances("").empty());
        // The unreadable movements are left as found and not replaced by a new list, which would
        // lose whatever could still be recovered from them.
        QCOMPARE(db().getSecret("cash_drawer_movements_t1"), QStringLiteral("{broken"));
    }
};

ZUVENIKA_TEST_GUILESS_MAIN(TstSalaryAdvances)
#include "tst_salaryadvances.moc"
