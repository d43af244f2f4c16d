// Cooperative weighments: the day's weights at the rate less the store advance, the member code on
// the record's own counter, and the settlement bill paid from the method's money account.
#include "../../StockFamilyChecks.h"
#include "StoreFixture.h"
#include "TestRegistry.h"

#include "store/VaultCore.h"
#include "store/VaultFaces.h"
#include "store/families/industry/agro/AgroVault.h"
#include "store/families/industry/agro/CooperativeDailyWeighmentRecord.h"
#include "store/ledger/ExpenseBill.h"

#include <QSignalSpy>

using namespace zuvenika;
using namespace zuvenika::test;

namespace {

// Checks what a farmer is owed for a day's weights and how that sum is settled through a bill.
// weighed() builds a record with a name, two weights and an advance, and leaves the member code
// and the default rate of 55 as they are. Recording numbers the record and opens it as
// accumulating; settling then finds it by id, saves a bill if anything is owed and marks it
// settled. The tests read the record back to see the settled state, since settling does not touch
// the local copy.
CooperativeDailyWeighmentRecord weighed(double morning = 7.5, double evening = 5, double advance = 100)
{
    CooperativeDailyWeighmentRecord w;
    w.farmer_name = QStringLiteral("Wambui Njeri");
    w.morning_kg = morning;
    w.evening_kg = evening;
    w.agro_store_advance_deducted = advance;
    return w;
}

} // namespace

// Each test and row gets its own store from init(), so the first record is AG-CUM-0001 and its
// member MBR-0001.
class TstCooperativeWeighments : public QObject
{
    Q_OBJECT

    std::unique_ptr<StoreFixture> t;
    VaultCore& db() { return t->store(); }

private slots:
    void init()
    {
        t = std::make_unique<StoreFixture>(QDateTime(QDate(2026, 3, 2), QTime(9, 0), Qt::UTC));
        QVERIFY(t->openAs("t1"));
    }
    void cleanup() { t.reset(); }

    void recordingWeighsAndRefuses_data()
    {
        QTest::addColumn<double>("morning");
        QTest::addColumn<double>("evening");
        QTest::addColumn<double>("rate");
        QTest::addColumn<bool>("recorded");
        QTest::addColumn<double>("kg");
        QTest::addColumn<double>("net");
        // (7.5 + 5) * 55 = 687.5 gross, less the advance of 100, leaves 587.5.
        QTest::newRow("7.5 + 5 at 55 less 100") << 7.5 << 5.0 << 55.0 << true << 12.5 << 587.5;
        // A negative weight counts as 0 and does not reduce the other one: 4 * 55 - 100 = 120.
        QTest::newRow("-3 and 4 weigh 4") << -3.0 << 4.0 << 55.0 << true << 4.0 << 120.0;
        // Both weights are above 0, but their sum of 0.005 kg is still too little to record.
        QTest::newRow("0.003 and 0.002") << 0.003 << 0.002 << 55.0 << false << 0.0 << 0.0;
        QTest::newRow("a rate of 0") << 7.5 << 5.0 << 0.0 << false << 0.0 << 0.0;
    }
    void recordingWeighsAndRefuses()
    {
        QFETCH(double, morning);
        QFETCH(double, evening);
        QFETCH(double, rate);
        QFETCH(bool, recorded);
        QFETCH(double, kg);
        QFETCH(double, net);
        CooperativeDailyWeighmentRecord w = weighed(morning, evening);
        w.rate_per_kg = rate;
        // The caller's status is ignored. If it were kept, a new record would count as paid and
        // could not be settled.
        w.status = QStringLiteral("settled");
        QString error;
        QCOMPARE(faceOf<AgroVault>(t->whole()).recordCooperativeDailyWeighment("", w, &error), recorded);
        if (!recorded) {
            QCOMPARE(error, QStringLiteral("Enter farmer name, morning/evening weighment (kg), and rate per kg."));
            QVERIFY(faceOf<AgroVault>(t->whole()).getCooperativeWeighments("").empty());
            return;
        }
        QCOMPARE(cooperativeTotalKg(w), kg);
        QCOMPARE(cooperativeNetPayout(w), net);
        // The weight is stored as given, -3 included; only the total treats it as 0.
        QCOMPARE(w.morning_kg, morning);
        QCOMPARE(w.status, QStringLiteral("accumulating"));
        QCOMPARE(summariesOf(db(), "cooperative_weighment_logged"),
                 QStringList{QStringLiteral("Weighed AG-CUM-0001 (Wambui Njeri · %1 kg Raw Milk · Net KES %2)")
                                 .arg(kg, 0, 'f', 1)
                                 .arg(net, 0, 'f', 2)});
    }

    // The fifth record is AG-CUM-0005 of member MBR-0005; a member code given is kept.
    void theMemberCodeSharesTheCounter()
    {
        // These four bring their own member codes and still use up numbers, so the fifth record
        // gets MBR-0005 and not MBR-0001.
        for (int n = 0; n < 4; ++n) {
            CooperativeDailyWeighmentRecord w = weighed();
            w.member_code = QStringLiteral("COOP-%1").arg(n);
            QVERIFY(faceOf<AgroVault>(t->whole()).recordCooperativeDailyWeighment("", w, nullptr));
        }
        CooperativeDailyWeighmentRecord fifth = weighed();
        // A code made only of blanks counts as none, so one is made from the record's number.
        fifth.member_code = QStringLiteral("  ");
        QVERIFY(faceOf<AgroVault>(t->whole()).recordCooperativeDailyWeighment("", fifth, nullptr));
        QCOMPARE(fifth.cumulator_number, QStringLiteral("AG-CUM-0005"));
        QCOMPARE(fifth.member_code, QStringLiteral("MBR-0005"));
        // The list runs from newest to oldest: the first record is at the back, and front() gives
        // the latest one.
        QCOMPARE(faceOf<AgroVault>(t->whole()).getCooperativeWeighments("").back().member_code, QStringLiteral("COOP-0"));
    }

    void settlement_data()
    {
        QTest::addColumn<QString>("method");
        QTest::addColumn<double>("advance");
        QTest::addColumn<QString>("paidFrom"); // empty: no bill
        QTest::newRow("Cash from the drawer") << "Cash" << 100.0 << "1000";
        QTest::newRow("M-Pesa from its till") << "M-Pesa" << 100.0 << "1020";
        QTest::newRow("no method: M-Pesa from its till") << "" << 100.0 << "1020";
        // 687.5 gross less 1000 leaves nothing to pay, so no bill is made, but the record still
        // becomes settled.
        QTest::newRow("an advance above the gross") << "Cash" << 1000.0 << "";
    }
    void settlement()
    {
        QFETCH(QString, method);
        QFETCH(double, advance);
        QFETCH(QString, paidFrom);
        CooperativeDailyWeighmentRecord w = weighed(7.5, 5, advance);
        QVERIFY(faceOf<AgroVault>(t->whole()).recordCooperativeDailyWeighment("", w, nullptr));
        ExpenseBill bill;
        QVERIFY(faceOf<AgroVault>(t->whole()).settleCooperativeFarmerPayout("", w.id, method, &bill, nullptr));
        const CooperativeDailyWeighmentRecord settled = faceOf<AgroVault>(t->whole()).getCooperativeWeighments("").front();
        QCOMPARE(settled.status, QStringLiteral("settled"));
        const QList<ExpenseBill> bills = db().getExpensesAndBills("t1", QString());
        if (paidFrom.isEmpty()) {
            QVERIFY(bills.isEmpty());
            // The bill passed in stays untouched when none is made, so a caller can tell from its
            // empty id.
            QVERIFY(bill.id.isEmpty());
            QVERIFY(settled.settlement_bill_ref.isEmpty());
        } else {
            QCOMPARE(bills.size(), 1);
            // The bill is for the net 587.5, not for the gross 687.5.
            QCOMPARE(bills.front().total_amount, 587.5);
            QCOMPARE(bills.front().paid_from_account_code, paidFrom);
            QCOMPARE(bills.front().payment_method, method.isEmpty() ? QStringLiteral("M-Pesa") : method);
            QCOMPARE(bills.front().expense_account_code, QStringLiteral("5000"));
            QCOMPARE(bills.front().vendor_name, QStringLiteral("Wambui Njeri (MBR-0001)"));
            // The record keeps the bill's reference number, which links the payout to the
            // accounts.
            QCOMPARE(settled.settlement_bill_ref, bills.front().ref_number);
            QCOMPARE(bill.ref_number, bills.front().ref_number);
        }
        QString error;
        // Settling again is refused in the row without a bill as well, so it is the status that
        // decides and not the bill reference. This keeps a farmer from being paid twice.
        QVERIFY(!faceOf<AgroVault>(t->whole()).settleCooperativeFarmerPayout("", w.id, method, nullptr, &error));
        QCOMPARE(error, QStringLiteral("This cooperative weighment record has already been settled."));
    }

    void aFailedBillChangesNothing()
    {
        CooperativeDailyWeighmentRecord w = weighed();
        QVERIFY(faceOf<AgroVault>(t->whole()).recordCooperativeDailyWeighment("", w, nullptr));
        const QString before = db().getSecret("cooperative_weighments_t1");
        // Broken after the record is saved, so that the settlement fails at its bill. The record
        // must then stay open, or it would read as settled with no payment behind it.
        QVERIFY(breakTable(t->dbPath(), "expenses_bills"));
        // Watches only the settlement, as the signals of the recording above have already gone
        // out.
        QSignalSpy changed(&db(), &VaultCore::dataChanged);
        QString error;
        QVERIFY(!faceOf<AgroVault>(t->whole()).settleCooperativeFarmerPayout("", w.id, "Cash", nullptr, &error));
        QCOMPARE(error, QStringLiteral("Could not save the bill; nothing was changed."));
        QCOMPARE(db().getSecret("cooperative_weighments_t1"), before);
        QCOMPARE(changed.count(), 0);
        // No audit event may claim a settlement that was not kept.
        QCOMPARE(eventsOf(db(), "cooperative_weighment_settled"), 0);
    }
};

ZUVENIKA_TEST_GUILESS_MAIN(TstCooperativeWeighments)
#include "tst_cooperativeweighments.moc"
