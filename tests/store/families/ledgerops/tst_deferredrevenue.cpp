// Retainers paid upfront: the money account of the method, the receipt that the balances leave to
// the journal, slices of a month's share down to the last one, which takes what remains.
#include "../StockFamilyChecks.h"
#include "LedgerBalances.h"
#include "LedgerOpsChecks.h"
#include "StoreFixture.h"
#include "TestRegistry.h"

#include "store/VaultCore.h"
#include "store/families/ledgerops/DeferredRevenueSchedule.h"

using namespace zuvenika;
using namespace zuvenika::test;

namespace {

// Sets only what a caller has to supply. The schedule number, the status and the receipt number
// are left for the store to write back, so a test that finds them filled knows that recording did
// it.
DeferredRevenueSchedule retainer(double amount, int months, const QString& method = "Bank Transfer")
{
    DeferredRevenueSchedule s;
    s.customer_name = "Acme Holdings";
    s.retainer_description = "Annual audit support";
    s.total_retainer_amount = amount;
    s.term_months = months;
    s.payment_method = method;
    return s;
}

} // namespace

// Each test starts from an empty store opened for tenant t1. Calls on the schedules pass an empty
// tenant, and their results are then found under t1, so the empty argument stands for the tenant
// that is open.
class TstDeferredRevenue : public QObject
{
    Q_OBJECT

    std::unique_ptr<StoreFixture> t;
    VaultCore& db() { return t->store(); }

private slots:
    void init()
    {
        // The fixture gets a fixed time, and it is built anew for every row, so numbering starts
        // again at DEF-0001 each time.
        t = std::make_unique<StoreFixture>(QDateTime(QDate(2025, 3, 10), QTime(9, 0), Qt::UTC));
        QVERIFY(t->openAs("t1"));
    }
    void cleanup() { t.reset(); }

    void moneyAccountOfMethod_data()
    {
        QTest::addColumn<QString>("method");
        QTest::addColumn<QString>("account");
        QTest::addColumn<QString>("receiptMethod");
        QTest::newRow("m-pesa") << "M-Pesa" << "1020" << "M-Pesa";
        QTest::newRow("cash") << "Cash" << "1000" << "Cash";
        QTest::newRow("bank") << "Bank Transfer" << "1010" << "Bank Transfer";
        // An empty method falls back to Bank Transfer, both for the account debited and for the
        // method printed on the receipt.
        QTest::newRow("none given") << "" << "1010" << "Bank Transfer";
    }
    void moneyAccountOfMethod()
    {
        QFETCH(QString, method);
        QFETCH(QString, account);
        DeferredRevenueSchedule s = retainer(120000, 12, method);
        FinancialDocument receipt;
        // The schedule is passed by reference and completed by the call; the checks below read the
        // number, status and receipt number from the same object.
        QVERIFY(db().recordUpfrontCustomerRetainer("", s, &receipt, nullptr));
        QCOMPARE(s.schedule_number, QStringLiteral("DEF-0001"));
        QCOMPARE(s.status, QStringLiteral("active"));
        QCOMPARE(s.receipt_doc_number, receipt.doc_number);
        // QTEST compares with the row's receiptMethod column directly. It differs from the method
        // passed in only in the row that gives none.
        QTEST(receipt.payment_method, "receiptMethod");
        QCOMPARE(receipt.line_items.size(), 1);
        QCOMPARE(receipt.line_items[0].name, QStringLiteral("Annual audit support"));
        QCOMPARE(receipt.line_items[0].unit, QStringLiteral("retainer"));
        QCOMPARE(receipt.line_items[0].tax_rate, 0.0);
        // The receipt carries the full 120000 although nothing is earned yet; only the balances
        // below show that it is held as a liability.
        QCOMPARE(receipt.grand_total, 120000.0);
        QCOMPARE(receipt.notes, QString::fromUtf8("Upfront Retainer DEF-0001 (12 months — held in GL 2400 Unearned Revenue)"));
        // Money in against the liability; the receipt adds no sale.
        QCOMPARE(nonZeroBalances(db(), "t1"), account + "=120000.00 2400=120000.00");
        QCOMPARE(latestEvent(t->whole(), "deferred_revenue_retainer"),
                 QString::fromUtf8("Recorded Upfront Retainer DEF-0001 (Acme Holdings · KES 120000.00 over 12m)"));
    }

    void slicesToTheEnd_data()
    {
        QTest::addColumn<double>("total");
        QTest::addColumn<int>("months");
        QTest::addColumn<double>("firstSlice");
        QTest::newRow("120,000 over 12") << 120000.0 << 12 << 10000.0;
        // The share is expected unrounded, 33333.333 and so on. QCOMPARE on doubles allows a
        // relative difference of about 1e-12, so a slice rounded to 33333.33 would fail.
        QTest::newRow("100,000 over 3") << 100000.0 << 3 << 100000.0 / 3;
    }
    void slicesToTheEnd()
    {
        QFETCH(double, total);
        QFETCH(int, months);
        QFETCH(double, firstSlice);
        DeferredRevenueSchedule s = retainer(total, months);
        // The receipt and error pointers are optional, and null is passed where the test has no
        // use for them.
        QVERIFY(db().recordUpfrontCustomerRetainer("", s, nullptr, nullptr));
        JournalEntry first;
        // An amount of 0 asks for the regular monthly share; a positive amount is a manual slice,
        // as in manualSliceCapped.
        QVERIFY(db().recognizeDeferredRevenueSlice("", s.id, 0, &first, nullptr));
        QCOMPARE(first.total_debit, firstSlice);
        // The order of the lines matters to the test: the liability 2400 comes first and is
        // reduced, the revenue 4100 comes second and grows by the same amount.
        QCOMPARE(first.lines[0].account_code, QStringLiteral("2400"));
        QCOMPARE(first.lines[1].account_code, QStringLiteral("4100"));
        QCOMPARE(first.memo, QString::fromUtf8("Earned Revenue Recognition DEF-0001 — Period 1/%1 (Acme Holdings)")
                                 .arg(months));
        // For 100,000 over 3 this reads 1010=100000.00 2400=66666.67 4100=33333.33. The bank does
        // not move, since the money came in with the retainer.
        QCOMPARE(nonZeroBalances(db(), "t1"), QStringLiteral("1010=%1 2400=%2 4100=%3")
                                                  .arg(total, 0, 'f', 2)
                                                  .arg(total - firstSlice, 0, 'f', 2)
                                                  .arg(firstSlice, 0, 'f', 2));
        // Starts at 1 because the first slice is already taken, so 12 months need 11 more calls.
        for (int i = 1; i < months; ++i)
            QVERIFY(db().recognizeDeferredRevenueSlice("", s.id, 0, nullptr, nullptr));
        const DeferredRevenueSchedule done = db().getDeferredRevenueSchedules("").front();
        // The recognized amount must reach the full total even when the monthly share is not a
        // whole number of cents, or the status would never be backed by the books.
        QCOMPARE(done.recognized_amount, total);
        QCOMPARE(done.recognized_months, months);
        QCOMPARE(done.status, QStringLiteral("fully_recognized"));
        // Account 2400 is gone from the list because it is back at zero. Both %1 markers are
        // filled by the single arg call, as Qt replaces every occurrence of the lowest marker.
        QCOMPARE(nonZeroBalances(db(), "t1"), QStringLiteral("1010=%1 4100=%1").arg(total, 0, 'f', 2));
        QString error;
        // The finished schedule is still found, but it refuses another slice; the journal count
        // below shows that the refusal posts nothing.
        QVERIFY(!db().recognizeDeferredRevenueSlice("", s.id, 0, nullptr, &error));
        QCOMPARE(error, QStringLiteral("This retainer schedule has already been 100% recognized."));
        // One journal for the money received and one for each slice: 12 months make 13 entries, 3
        // months make 4.
        QCOMPARE(db().getJournalEntries("t1").size(), months + 1);
    }

    // A manual slice above what remains finishes the schedule at once.
    void manualSliceCapped()
    {
        DeferredRevenueSchedule s = retainer(1000, 4);
        QVERIFY(db().recordUpfrontCustomerRetainer("", s, nullptr, nullptr));
        JournalEntry j;
        // Of the 5000 asked for, only the 1000 still held is posted. Without the cap 2400 would go
        // below zero by 4000.
        QVERIFY(db().recognizeDeferredRevenueSlice("", s.id, 5000, &j, nullptr));
        QCOMPARE(j.total_credit, 1000.0);
        QCOMPARE(db().getDeferredRevenueSchedules("").front().status, QStringLiteral("fully_recognized"));
        QString error;
        // An unknown id has its own message, distinct from the one for a schedule that is already
        // finished.
        QVERIFY(!db().recognizeDeferredRevenueSlice("", "no-such", 0, nullptr, &error));
        QCOMPARE(error, QStringLiteral("Deferred revenue schedule not found."));
    }

    void refusedAndRolledBack()
    {
        QString error;
        // Half a cent is above zero yet still refused, with the same text as a missing amount; the
        // customer name is valid here, so the amount alone causes it.
        DeferredRevenueSchedule tiny = retainer(0.005, 12);
        QVERIFY(!db().recordUpfrontCustomerRetainer("", tiny, nullptr, &error));
        QCOMPARE(error, QStringLiteral("Enter customer name and upfront retainer amount greater than zero."));
        // A receipt that cannot be saved takes the journal back with it.
        QVERIFY(breakTable(t->dbPath(), "documents"));
        // The input is valid this time, so the broken documents table is the only reason for the
        // refusal.
        DeferredRevenueSchedule s = retainer(5000, 2);
        QVERIFY(!db().recordUpfrontCustomerRetainer("", s, nullptr, &error));
        QCOMPARE(error, QStringLiteral("Could not save the receipt; nothing was changed."));
        // Both must be empty: a journal left behind would show a liability without a receipt, and
        // a schedule left behind could be recognized without money received.
        QVERIFY(db().getJournalEntries("t1").isEmpty());
        QVERIFY(db().getDeferredRevenueSchedules("").empty());
    }

    // Stored values outside the ranges read back inside them; an element that is no object is left out.
    void readerHoldsRanges()
    {
        // Writes the stored list directly, past the recording code, to get values that recording
        // would not produce. The term 0 becomes 1 and the count -3 becomes 0.
        db().setSecret("deferred_revenue_schedules_t1",
                       R"([{"id":"a","term_months":0,"recognized_months":-3},7,{"id":"b"}])");
        const auto list = db().getDeferredRevenueSchedules("");
        // Three elements are stored and two come back, since the bare 7 is skipped without losing
        // the entry after it.
        QCOMPARE(list.size(), std::size_t(2));
        QCOMPARE(list[0].term_months, 1);
        QCOMPARE(list[0].recognized_months, 0);
        // Entry b has only an id, so its method must come from the default.
        QCOMPARE(list[1].payment_method, QStringLiteral("Bank Transfer"));
    }
};

ZUVENIKA_TEST_GUILESS_MAIN(TstDeferredRevenue)
#include "tst_deferredrevenue.moc"
