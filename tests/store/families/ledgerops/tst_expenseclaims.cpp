// Staff expense claims: numbering past the stored claims, the bill of a reimbursement from the
// account of its method, the drawer payout only for cash, and no second payment of a claim.
#include "../StockFamilyChecks.h"
#include "LedgerBalances.h"
#include "StoreFixture.h"
#include "TestRegistry.h"

#include "store/families/counter/CashDrawerMovement.h"
#include "store/families/ledgerops/StaffExpenseClaim.h"
#include "store/ledger/ExpenseBill.h"

using namespace zuvenika;
using namespace zuvenika::test;

namespace {

// The account code is a single space on purpose: the store has to treat it as not given and use
// 6300.
StaffExpenseClaim claim(const QString& name = "Driver One", double amount = 1200)
{
    StaffExpenseClaim c;
    c.staff_name = name;
    c.amount = amount;
    c.receipt_ref = "QX12";
    c.notes = "Site visit";
    c.expense_account_code = " ";
    return c;
}

} // namespace

// A claim goes from submitted to reimbursed once. The tests follow that step through the bill, the
// claim, the drawer and the balances, which must change together or not at all.
class TstExpenseClaims : public QObject
{
    Q_OBJECT

    std::unique_ptr<StoreFixture> t;
    VaultCore& db() { return t->store(); }

    // The fifth claim of the tenant.
    StaffExpenseClaim fifth()
    {
        // Four small claims come first, so the claim under test must be numbered from what is
        // stored and found by its id among others.
        for (int i = 0; i < 4; ++i) {
            StaffExpenseClaim c = claim("Earlier", 10);
            // QVERIFY cannot be used here, as it returns without a value from a method that has to
            // return a claim. A failure gives back an empty claim, and the caller's checks then
            // fail.
            if (!db().submitStaffExpenseClaim("", c))
                return {};
        }
        StaffExpenseClaim c = claim();
        db().submitStaffExpenseClaim("", c);
        return c;
    }

private slots:
    void init()
    {
        t = std::make_unique<StoreFixture>(QDateTime(QDate(2025, 3, 10), QTime(9, 0), Qt::UTC));
        QVERIFY(t->openAs("t1"));
    }
    void cleanup() { t.reset(); }

    void submit()
    {
        const StaffExpenseClaim c = fifth();
        QCOMPARE(c.claim_number, QStringLiteral("CLM-0005"));
        QCOMPARE(c.status, QStringLiteral("submitted"));
        // The space given as the account code was replaced by the default account.
        QCOMPARE(c.expense_account_code, QStringLiteral("6300"));
        // The newest claim comes first; the later tests rely on this when they read front to get
        // the fifth claim.
        QCOMPARE(db().getStaffExpenseClaims("").front().id, c.id);
        // One input is wrong in each of these two: a name of spaces with a valid amount, then a
        // valid name with amount 0.
        StaffExpenseClaim blank = claim("   ");
        StaffExpenseClaim zero = claim("Driver One", 0);
        QVERIFY(!db().submitStaffExpenseClaim("", blank));
        QVERIFY(!db().submitStaffExpenseClaim("", zero));
        // Still the five from the set-up, so the refused claims were not stored.
        QCOMPARE(db().getStaffExpenseClaims("").size(), std::size_t(5));
    }

    void reimburse_data()
    {
        QTest::addColumn<QString>("method");
        QTest::addColumn<QString>("storedMethod");
        QTest::addColumn<QString>("paidFrom");
        QTest::addColumn<int>("movements");
        QTest::newRow("cash") << "Cash" << "Cash" << "1000" << 1;
        // The account is found whatever the case of the letters, but the method is stored just as
        // it was given.
        QTest::newRow("m-pesa") << "m-pesa" << "m-pesa" << "1020" << 0;
        QTest::newRow("bank") << "Bank Transfer" << "Bank Transfer" << "1010" << 0;
        // With no method given a claim is paid by M-Pesa from 1020, and that name is stored on
        // both the bill and the claim.
        QTest::newRow("none given") << "" << "M-Pesa" << "1020" << 0;
    }
    void reimburse()
    {
        QFETCH(QString, method);
        QFETCH(QString, paidFrom);
        const StaffExpenseClaim c = fifth();
        ExpenseBill bill;
        // The claim is looked up by id, and the paid bill is handed back through the pointer.
        QVERIFY(db().approveAndReimburseClaim("", c.id, method, &bill));
        QCOMPARE(bill.vendor_name, QString::fromUtf8("Staff Reimbursement — Driver One"));
        QCOMPARE(bill.paid_from_account_code, paidFrom);
        QTEST(bill.payment_method, "storedMethod");
        QCOMPARE(bill.total_amount, 1200.0);
        // Total and paid amount are equal and there is no tax, so the bill leaves nothing owing to
        // the staff member.
        QCOMPARE(bill.amount_paid, 1200.0);
        QCOMPARE(bill.tax_amount, 0.0);
        // The date is that of the time given to the fixture, not of the day the test runs.
        QCOMPARE(bill.expense_date, QStringLiteral("2025-03-10"));
        QCOMPARE(bill.notes, QString::fromUtf8("Staff Claim CLM-0005 · Ref QX12 — Site visit"));
        const StaffExpenseClaim paid = db().getStaffExpenseClaims("").front();
        QCOMPARE(paid.status, QStringLiteral("reimbursed"));
        // The claim keeps the bill's number, which is the link from one to the other.
        QCOMPARE(paid.expense_ref_number, bill.ref_number);
        QTEST(paid.payment_method, "storedMethod");
        const auto moves = db().getCashDrawerMovements("");
        // The column is declared as int, and QTEST needs the same type, hence the cast from the
        // container's size.
        QTEST(int(moves.size()), "movements");
        // Only the cash row has a movement; calling front on the empty list of the other rows
        // would be undefined.
        if (!moves.empty()) {
            QCOMPARE(moves.front().movement_type, QStringLiteral("petty_payout"));
            QCOMPARE(moves.front().amount, 1200.0);
            QCOMPARE(moves.front().reason, QStringLiteral("Staff Expense Reimbursement CLM-0005 (Driver One)"));
        }
        // No money was taken in beforehand, so the paying account goes below zero: for cash,
        // 1000=-1200.00 6300=1200.00.
        QCOMPARE(nonZeroBalances(db(), "t1"), paidFrom + "=-1200.00 6300=1200.00");

        // Paid once only.
        QVERIFY(!db().approveAndReimburseClaim("", c.id, method, nullptr));
        QVERIFY(!db().approveAndReimburseClaim("", "no-such", method, nullptr));
        // The same balances as before the two refused calls; a second payment would show as 2400.
        QCOMPARE(nonZeroBalances(db(), "t1"), paidFrom + "=-1200.00 6300=1200.00");
        QCOMPARE(int(db().getCashDrawerMovements("").size()), int(moves.size()));
    }

    // A bill that cannot be saved pays nothing: the claim stays submitted.
    void failedBillChangesNothing()
    {
        const StaffExpenseClaim c = fifth();
        QVERIFY(breakTable(t->dbPath(), "expenses_bills"));
        // Cash is the method that would also record a drawer payout, so the empty movement list
        // below shows that this step was held back too.
        QVERIFY(!db().approveAndReimburseClaim("", c.id, "Cash", nullptr));
        QCOMPARE(db().getStaffExpenseClaims("").front().status, QStringLiteral("submitted"));
        QVERIFY(db().getCashDrawerMovements("").empty());
    }
};

ZUVENIKA_TEST_GUILESS_MAIN(TstExpenseClaims)
#include "tst_expenseclaims.moc"
