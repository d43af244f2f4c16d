// Returnable containers: deposits into the drawer on issue, swaps and loans that hold none, and
// empties taken back with their share of the deposit refunded once.
#include "../StockFamilyChecks.h"
#include "StoreFixture.h"
#include "TestRegistry.h"

#include "store/VaultCore.h"
#include "store/families/counter/CashDrawerMovement.h"
#include "store/families/counter/ReturnableContainerRecord.h"

using namespace zuvenika;
using namespace zuvenika::test;

namespace {

ReturnableContainerRecord shells(const QString& mode, int count, double deposit)
{
    ReturnableContainerRecord r;
    r.customer_name = QStringLiteral("Mama Njeri");
    r.container_type = QStringLiteral("6kg LPG Gas Cylinder Shell");
    r.mode = mode;
    r.qty_issued = count;
    r.deposit_per_unit = deposit;
    return r;
}

} // namespace

class TstReturnableContainers : public QObject
{
    Q_OBJECT

    std::unique_ptr<StoreFixture> t;
    VaultCore& db() { return t->store(); }

    ReturnableContainerRecord storedRecord(const QString& id)
    {
        for (const ReturnableContainerRecord& r : db().getReturnableContainers("t1"))
            if (r.id == id)
                return r;
        return ReturnableContainerRecord();
    }
    int movements(const char* type)
    {
        int n = 0;
        for (const CashDrawerMovement& m : db().getCashDrawerMovements("t1"))
            n += m.movement_type == QLatin1String(type);
        return n;
    }

private slots:
    void init()
    {
        t = std::make_unique<StoreFixture>(QDateTime(QDate(2026, 3, 15), QTime(9, 0), Qt::UTC));
        QVERIFY(t->openAs("t1"));
    }
    void cleanup() { t.reset(); }

    void issuing_data()
    {
        QTest::addColumn<QString>("mode");
        QTest::addColumn<int>("count");
        QTest::addColumn<double>("deposit");
        QTest::addColumn<int>("storedCount");
        QTest::addColumn<int>("returned");
        QTest::addColumn<double>("held");
        QTest::addColumn<QString>("status");
        QTest::newRow("deposit") << "deposit_paid" << 3 << 2500.0 << 3 << 0 << 7500.0 << "outstanding";
        QTest::newRow("swap holds nothing") << "empty_swapped" << 2 << 2500.0 << 2 << 2 << 0.0 << "swapped";
        QTest::newRow("loan") << "loaned_shell" << 1 << 0.0 << 1 << 0 << 0.0 << "outstanding";
        QTest::newRow("count 0 is 1") << "deposit_paid" << 0 << 0.004 << 1 << 0 << 0.004 << "outstanding";
    }
    void issuing()
    {
        QFETCH(QString, mode);
        QFETCH(int, count);
        QFETCH(double, deposit);
        QFETCH(int, storedCount);
        QFETCH(int, returned);
        QFETCH(double, held);
        QFETCH(QString, status);
        ReturnableContainerRecord r = shells(mode, count, deposit);
        QVERIFY(db().issueReturnableContainer("", r));
        QCOMPARE(r.record_number, QStringLiteral("DEP-0001"));
        QCOMPARE(r.tenant_id, QStringLiteral("t1"));
        const ReturnableContainerRecord back = storedRecord(r.id);
        QCOMPARE(back.qty_issued, storedCount);
        QCOMPARE(back.qty_returned, returned);
        QCOMPARE(back.total_deposit_held, held);
        QCOMPARE(back.status, status);
        const std::vector<CashDrawerMovement> drawer = db().getCashDrawerMovements("t1");
        QCOMPARE(drawer.size(), std::size_t(held > 0.005 ? 1 : 0));
        if (!drawer.empty()) {
            QCOMPARE(drawer[0].movement_type, QStringLiteral("cash_in"));
            QCOMPARE(drawer[0].amount, held);
            QCOMPARE(drawer[0].reason,
                     QStringLiteral("Container Deposit In (DEP-0001 • 3x 6kg LPG Gas Cylinder Shell — Mama Njeri)"));
        }
    }

    void refusedIssueStoresNothing_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("drawer"); // what the drawer key holds first
        QTest::newRow("no customer") << " " << "Crate" << "";
        QTest::newRow("no container") << "Mutua" << "  " << "";
        // The deposit cannot reach the drawer: the hand-out is not stored either.
        QTest::newRow("drawer unreadable") << "Mutua" << "Crate" << "{\"not\":1}";
    }
    void refusedIssueStoresNothing()
    {
        QFETCH(QString, name);
        QFETCH(QString, type);
        QFETCH(QString, drawer);
        if (!drawer.isEmpty())
            QVERIFY(db().setSecret("cash_drawer_movements_t1", drawer));
        ReturnableContainerRecord r = shells("deposit_paid", 2, 500);
        r.customer_name = name;
        r.container_type = type;
        QVERIFY(!db().issueReturnableContainer("t1", r));
        QVERIFY(r.record_number.isEmpty());
        QVERIFY(db().getSecret("returnable_containers_t1").isEmpty());
        QCOMPARE(db().getSecret("cash_drawer_movements_t1"), drawer);
    }

    void partialReturnsRefundTheirShare()
    {
        ReturnableContainerRecord r = shells("deposit_paid", 3, 2500);
        QVERIFY(db().issueReturnableContainer("t1", r));
        QVERIFY(db().returnEmptyContainers("t1", r.id, 2, true, "cASH"));
        ReturnableContainerRecord back = storedRecord(r.id);
        QCOMPARE(back.stillOut(), 1);
        QCOMPARE(back.deposit_refunded, 5000.0);
        QCOMPARE(back.status, QStringLiteral("outstanding"));
        QVERIFY(back.returned_at.isEmpty());
        QCOMPARE(movements("petty_payout"), 1);
        QCOMPARE(db().getCashDrawerMovements("t1")[0].amount, 5000.0);
        QCOMPARE(eventsOf(db(), "container_refund"), 0);
        // More than are out: only the last one comes back, refunding only its share.
        QVERIFY(db().returnEmptyContainers("t1", r.id, 5, true, "M-Pesa"));
        back = storedRecord(r.id);
        QCOMPARE(back.qty_returned, 3);
        QCOMPARE(back.deposit_refunded, 7500.0);
        QCOMPARE(back.status, QStringLiteral("returned"));
        QCOMPARE(back.returned_at, QStringLiteral("2026-03-15T09:00:00.000Z"));
        QCOMPARE(movements("petty_payout"), 1);
        QCOMPARE(eventsOf(db(), "container_refund"), 1);
        // Nothing is left out: refused, nothing written.
        const QString before = db().getSecret("returnable_containers_t1");
        QVERIFY(!db().returnEmptyContainers("t1", r.id, 1, true, "Cash"));
        QCOMPARE(db().getSecret("returnable_containers_t1"), before);
    }

    void refusedReturns_data()
    {
        QTest::addColumn<QString>("mode");
        QTest::addColumn<int>("quantity");
        QTest::addColumn<bool>("known");
        QTest::newRow("swapped") << "empty_swapped" << 1 << true;
        QTest::newRow("quantity 0") << "deposit_paid" << 0 << true;
        QTest::newRow("unknown id") << "deposit_paid" << 1 << false;
    }
    void refusedReturns()
    {
        QFETCH(QString, mode);
        QFETCH(int, quantity);
        QFETCH(bool, known);
        ReturnableContainerRecord r = shells(mode, 2, 100);
        QVERIFY(db().issueReturnableContainer("t1", r));
        const QString before = db().getSecret("returnable_containers_t1");
        const int drawer = int(db().getCashDrawerMovements("t1").size());
        QVERIFY(!db().returnEmptyContainers("t1", known ? r.id : QStringLiteral("x"), quantity, true, "Cash"));
        QCOMPARE(db().getSecret("returnable_containers_t1"), before);
        QCOMPARE(int(db().getCashDrawerMovements("t1").size()), drawer);
    }

    // A loan holds nothing to refund: the empties still come back and close the record.
    void loanReturnsWithoutMoney()
    {
        ReturnableContainerRecord r = shells("loaned_shell", 2, 0);
        QVERIFY(db().issueReturnableContainer("t1", r));
        QVERIFY(db().returnEmptyContainers("t1", r.id, 2, true, "M-Pesa"));
        QCOMPARE(storedRecord(r.id).status, QStringLiteral("returned"));
        QVERIFY(db().getCashDrawerMovements("t1").empty());
        QCOMPARE(eventsOf(db(), "container_refund"), 0);
    }
};

ZUVENIKA_TEST_GUILESS_MAIN(TstReturnableContainers)
#include "tst_returnablecontainers.moc"
