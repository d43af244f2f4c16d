// The reconciliation tab driven as a user would: the summary line, the statement balance it fills
// in and keeps, the payments it lists, what "Finish Reconciliation" marks (only what cleared), and
// the refusals of a view-only role and of the store.
#include "AccountingFixture.h"
#include "RawSqlite.h"
#include "TestRegistry.h"

#include "pages/pos/PaintedChip.h"
#include "pages/pos/PosCellDelegate.h"
#include "store/ledger/LedgerAccount.h"

#include <QTest>

using namespace zuvenika;
using namespace zuvenika::test;

namespace {

// Separates the three figures of the summary line. The summary is compared as one whole string, so
// the three spaces on each side of the bullet are part of what is tested.
const QString kDot = QStringLiteral("   \u2022   ");

// Creates the default chart first, so the account exists to be copied, changed and written back. A
// code that matches no account changes nothing and raises no failure here. A failed QVERIFY leaves
// only this helper; the calling test carries on, already marked as failed.
void setBookOpening(AccountingFixture& f, const QString& code, double opening)
{
    QVERIFY(f.store().ensureDefaultChartOfAccounts(AccountingFixture::kTenant));
    for (LedgerAccount a : f.store().getLedgerAccounts(AccountingFixture::kTenant, false))
        if (a.code == code) {
            a.opening_balance = opening;
            QVERIFY(f.store().upsertLedgerAccount(a, false));
        }
}

// Stores a bill of 1000 whatever was paid on it, and returns it so that the test can read the same
// bill back by its id.
ExpenseBill payment(AccountingFixture& f, const QString& vendor, double paid, const QString& status,
                    const QString& account)
{
    return f.bill(vendor, 1000, status, [&](ExpenseBill& b) {
        b.amount_paid = paid;
        b.paid_from_account_code = account;
    });
}

// Reads the payee cells as the view would show them, in row order, so the comparison covers both
// which payments are listed and their text.
QStringList listedPayees(AccountingFixture& f)
{
    QStringList out;
    PaymentTableModel* m = f.a().paymentsModel();
    for (int r = 0; r < m->rowCount(); ++r)
        out << m->index(r, PaymentTableModel::PayeeColumn).data().toString();
    return out;
}

} // namespace

// Each test builds its own AccountingFixture, so no records, toasts or permissions pass from one
// test, or one data row, to the next.
class TstAccountingReconcile : public QObject
{
    Q_OBJECT

private slots:
    void theSummaryAndTheStatementBalance()
    {
        AccountingFixture f;
        QVERIFY(f.open());
        setBookOpening(f, QStringLiteral("1010"), 5000);
        setBookOpening(f, QStringLiteral("1020"), 700);
        AccountingPageTestAccess& a = f.a();
        a.tabs()->setCurrentIndex(3);
        // Nothing typed: the book balance stands in for the statement's.
        QCOMPARE(a.statementBalance()->value(), 5000.0);
        QCOMPARE(a.reconcileSummary()->text(),
                 QStringLiteral("Ledger Book Balance: KES 5,000.00") + kDot
                     + QStringLiteral("Statement Ending Balance: KES 5,000.00") + kDot
                     + QStringLiteral("Difference: KES 0.00"));
        // The difference is book minus statement: 5,000 - 4,200 = 800.
        a.statementBalance()->setValue(4200);
        QCOMPARE(a.reconcileSummary()->text(),
                 QStringLiteral("Ledger Book Balance: KES 5,000.00") + kDot
                     + QStringLiteral("Statement Ending Balance: KES 4,200.00") + kDot
                     + QStringLiteral("Difference: KES 800.00"));
        // Another account keeps what was typed.
        a.reconcileAccount()->setCurrentIndex(1);
        // Index 1 is account 1020, opened at 700. With 4,200 kept as the statement balance the
        // difference is 700 - 4,200 = -3,500, and the sign stands after the currency code.
        QCOMPARE(a.statementBalance()->value(), 4200.0);
        QVERIFY(a.reconcileSummary()->text().endsWith(QStringLiteral("Difference: KES -3,500.00")));
        // Zero typed over a balance puts the book balance back; over a zero book it stays.
        a.statementBalance()->setValue(0);
        QCOMPARE(a.statementBalance()->value(), 700.0);
        a.reconcileAccount()->setCurrentIndex(2); // the cash drawer, at 0
        a.statementBalance()->setValue(0);
        QCOMPARE(a.statementBalance()->value(), 0.0);
    }

    // A payment is listed only above half a cent, so 0.005 stays out and 0.006 comes in. The last
    // two rows are paid in full and fail on one other condition each: the void status, or an
    // account other than the 1010 on show.
    void theListedPayments_data()
    {
        QTest::addColumn<double>("paid");
        QTest::addColumn<QString>("status");
        QTest::addColumn<QString>("account");
        QTest::addColumn<bool>("listed");
        QTest::newRow("0.005 paid is not") << 0.005 << "partial"
                                           << "1010" << false;
        QTest::newRow("0.006 paid is") << 0.006 << "partial"
                                       << "1010" << true;
        QTest::newRow("paid in full") << 1000.0 << "paid"
                                      << "1010" << true;
        QTest::newRow("void") << 1000.0 << "void"
                              << "1010" << false;
        QTest::newRow("another account") << 1000.0 << "paid"
                                         << "1020" << false;
    }
    void theListedPayments()
    {
        QFETCH(double, paid);
        QFETCH(QString, status);
        QFETCH(QString, account);
        QFETCH(bool, listed);
        AccountingFixture f;
        QVERIFY(f.open());
        f.bill("Mombasa Traders", 1000, status, [&](ExpenseBill& b) {
            b.amount_paid = paid;
            b.paid_from_account_code = account;
            b.notes = QStringLiteral("Cement");
        });
        f.page();
        QCOMPARE(listedPayees(f), listed ? QStringList{"Mombasa Traders \u2014 Cement"} : QStringList());
        // Of the partial rows only 0.006 is listed. It is shown as money going out, rounded to two
        // decimals: "- KES 0.01".
        if (listed && status == QLatin1String("partial"))
            QCOMPARE(f.a().paymentsModel()->index(0, PaymentTableModel::AmountColumn).data().toString(),
                     QStringLiteral("- KES 0.01"));
    }

    // Of the four bills only the first meets every condition. Each of the others misses one:
    // nothing paid, void, or paid from 1020 while 1010 is being reconciled.
    void finishingMarksWhatCleared()
    {
        AccountingFixture f;
        QVERIFY(f.open());
        setBookOpening(f, QStringLiteral("1010"), 5000);
        const ExpenseBill cleared = payment(f, "Cleared Co", 1000, "paid", "1010");
        const ExpenseBill unpaid = payment(f, "Unpaid Co", 0, "unpaid", "1010");
        const ExpenseBill voided = payment(f, "Void Co", 1000, "void", "1010");
        const ExpenseBill elsewhere = payment(f, "Till Co", 1000, "paid", "1020");
        AccountingPageTestAccess& a = f.a();
        // 3,900 differs from the opening 5,000, so finding it in reconciled_balance below shows
        // that the typed statement balance was stored and not the opening one.
        a.statementBalance()->setValue(3900);
        f.page().runStatementReconciliation();
        f.settle();
        QVERIFY(f.storedBill(cleared.id).is_reconciled);
        QVERIFY(!f.storedBill(unpaid.id).is_reconciled);
        QVERIFY(!f.storedBill(voided.id).is_reconciled);
        QVERIFY(!f.storedBill(elsewhere.id).is_reconciled);
        // Read again from the store after the run. If no account had the code 1010, bank would
        // stay default-constructed and the comparisons below would fail.
        LedgerAccount bank;
        for (const LedgerAccount& acc : f.store().getLedgerAccounts(AccountingFixture::kTenant, false))
            if (acc.code == QLatin1String("1010"))
                bank = acc;
        QCOMPARE(bank.reconciled_balance, 3900.0);
        // The expected day is a literal, so this holds only while the page takes its date from a
        // fixed day and not from the machine's clock.
        QCOMPARE(bank.last_reconciled_date, QStringLiteral("2026-03-10"));
        QVERIFY(f.toasts().contains(QStringLiteral("Account Reconciled")));
        QVERIFY(f.toasts().contains(QStringLiteral("Account 1010 reconciled as at 2026-03-10")));
        // Row 0 is Cleared Co, the only one of the four that is listed. The status is painted as a
        // chip, so its text is read from the chip role.
        const auto chip = a.paymentsModel()
                              ->index(0, PaymentTableModel::StatusColumn)
                              .data(PosCellDelegate::ChipRole)
                              .value<PaintedChip>();
        QCOMPARE(chip.text, QStringLiteral("Reconciled"));
        QVERIFY(a.reconcileSummary()->text().endsWith(QStringLiteral("   (Last reconciled: 2026-03-10)")));
    }

    void refusalsChangeNothing_data()
    {
        QTest::addColumn<bool>("viewOnly");
        QTest::addColumn<QString>("toast");
        QTest::newRow("view-only role") << true << "Restricted";
        QTest::newRow("store refuses") << false << "Not saved";
    }
    // Covers two separate barriers, the role's level and a failing write. In both cases the bill
    // must stay unmarked and the success toast must not appear.
    void refusalsChangeNothing()
    {
        QFETCH(bool, viewOnly);
        QFETCH(QString, toast);
        AccountingFixture f;
        QVERIFY(f.open());
        // Writes to ledger_accounts itself, so it has to run before the trigger below is in place.
        setBookOpening(f, QStringLiteral("1010"), 5000);
        const ExpenseBill cleared = payment(f, "Cleared Co", 1000, "paid", "1010");
        if (viewOnly) {
            QVERIFY(f.operateAs({{QStringLiteral("accounting.reconcile"), AccessLevel::ViewOnly}}));
        } else {
            RawSqlite raw(f.dbPath());
            // The trigger is not temporary, so it belongs to the database file and also stops
            // updates made through the store's own connection. It blocks the account and not the
            // bill, which shows that a bill's mark does not outlive a failed account update.
            QVERIFY(raw.exec("CREATE TRIGGER keep_accounts BEFORE UPDATE ON ledger_accounts "
                             "BEGIN SELECT RAISE(ABORT, 'disk full'); END;"));
        }
        f.page();
        QCOMPARE(f.a().finishReconciliationButton()->isEnabled(), !viewOnly);
        // Called directly, past the button that is disabled for a view-only role, so the refusal
        // has to come from the method itself.
        f.page().runStatementReconciliation();
        f.settle();
        QVERIFY(!f.storedBill(cleared.id).is_reconciled);
        QVERIFY2(f.toasts().contains(toast), qPrintable(f.toasts().join(u'|')));
        QVERIFY(!f.toasts().contains(QStringLiteral("Account Reconciled")));
    }
};

ZUVENIKA_TEST_MAIN(TstAccountingReconcile)
#include "tst_accountingreconcile.moc"
