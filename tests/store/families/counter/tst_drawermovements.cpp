// Cash drawer movements: the floor of what is recorded, one slip counter for every type, the codes,
// directions and audit events of the types, what the store fills in, the net of the open register
// period, and values that cannot be read or writes that fail changing nothing.
#include "RawSqlite.h"
#include "StoreFixture.h"
#include "TestRegistry.h"

#include "core/Clock.h"
#include "store/VaultCore.h"
#include "store/counter/ZReportRecord.h"
#include "store/families/counter/CashDrawerMovement.h"
#include "store/outbox/SecurityAuditEvent.h"

#include <QSignalSpy>
#include <QTest>

using namespace zuvenika;
using namespace zuvenika::test;

namespace {

// The key is the family prefix followed by the tenant id. The tests use it to plant, compare and
// clear the stored list without going through the movement calls.
const QString kDrawerKey = QStringLiteral("cash_drawer_movements_t1");

// The amount is given without a sign; whether it adds to the drawer or takes from it follows from
// the type.
CashDrawerMovement movement(const QString& type, double amount, const QString& reason = QString())
{
    CashDrawerMovement m;
    m.movement_type = type;
    m.amount = amount;
    m.reason = reason;
    return m;
}

// Times are UTC. The day is cut in Nairobi time, three hours ahead, so at(9) is noon there and
// well inside the 16th.
QDateTime at(int hour, int minute = 0)
{
    return QDateTime(QDate(2026, 12, 16), QTime(hour, minute), Qt::UTC);
}

} // namespace

// The tests record movements through one call and then look at what it must keep in step: the
// stored list, the slip counter, the audit event and the change signals. The write either does all
// of this or none of it. Time matters throughout, so the clock is set by hand before each movement
// whose date counts.
class TstDrawerMovements : public QObject
{
    Q_OBJECT

    std::unique_ptr<StoreFixture> t;
    VaultCore& db() { return t->store(); }

    // Asks for one event, which is the newest. On an empty log it returns a default event, because
    // first() must not be called on an empty list.
    SecurityAuditEvent lastEvent()
    {
        const QList<SecurityAuditEvent> log = db().getSecurityAuditLog("t1", 1);
        return log.isEmpty() ? SecurityAuditEvent() : log.first();
    }
    CashDrawerMovement recordAt(const QDateTime& when, const QString& type, double amount)
    {
        // The clock has to be set before recording, since the store stamps the movement with its
        // own time and ignores a given one. It stays at that time afterwards.
        Clock::setFixedNow(when);
        CashDrawerMovement m = movement(type, amount);
        // QVERIFY leaves the enclosing function with a bare return, which does not compile in a
        // function that returns a value. The lambda returns void, so the check fits there; after a
        // failure recordAt() still goes on and returns the movement.
        [&] { QVERIFY(db().recordCashDrawerMovement("", m)); }();
        return m;
    }

private slots:
    void init()
    {
        t = std::make_unique<StoreFixture>(at(9));
        QVERIFY(t->openAs("t1"));
    }
    void cleanup() { t.reset(); }

    void amountsAtTheFloor_data()
    {
        QTest::addColumn<double>("amount");
        QTest::addColumn<bool>("recorded");
        // The floor lies between half a cent, which is refused, and one cent, which is recorded.
        QTest::newRow("0.005 is refused") << 0.005 << false;
        QTest::newRow("0.01 is recorded") << 0.01 << true;
        QTest::newRow("nothing") << 0.0 << false;
        QTest::newRow("a negative amount") << -50.0 << false;
    }
    void amountsAtTheFloor()
    {
        QFETCH(double, amount);
        QFETCH(bool, recorded);
        QSignalSpy changed(&db(), &VaultCore::dataChanged);
        CashDrawerMovement m = movement("safe_drop", amount);
        QCOMPARE(db().recordCashDrawerMovement("", m), recorded);
        QCOMPARE(db().getCashDrawerMovements("").size(), std::size_t(recorded ? 1 : 0));
        // A refused amount must not announce a change, and a recorded one announces it exactly
        // once.
        QCOMPARE(changed.size(), recorded ? 1 : 0);
        QCOMPARE(m.ref_number.isEmpty(), !recorded); // the caller's movement is completed only when stored
    }

    // One counter for every type; each type its code, direction and severity. Only "cash_in",
    // exactly, brings cash in; any other text is a drop.
    void typesShareOneCounter_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("reference");
        QTest::addColumn<QString>("severity");
        QTest::addColumn<double>("effect");
        QTest::newRow("safe drop") << "safe_drop" << "DROP-0002" << "warning" << -100.0;
        QTest::newRow("cash in") << "cash_in" << "FLOAT-0002" << "info" << 100.0;
        QTest::newRow("petty cash") << "petty_cash" << "PAYOUT-0002" << "warning" << -100.0;
        // Looks like petty cash but is a different text, so it gets the DROP code of unlisted
        // types and not PAYOUT.
        QTest::newRow("payout to a person") << "petty_payout" << "DROP-0002" << "warning" << -100.0;
        // The type is compared with its case, so this counts as cash going out: -100, not 100.
        QTest::newRow("Cash_In in other case") << "Cash_In" << "DROP-0002" << "warning" << -100.0;
        QTest::newRow("an unlisted type") << "till_float" << "DROP-0002" << "warning" << -100.0;
    }
    void typesShareOneCounter()
    {
        QFETCH(QString, type);
        QFETCH(QString, reference);
        QFETCH(QString, severity);
        QFETCH(double, effect);
        // This movement takes number 1 with another code, so every row expects 0002. A counter
        // kept per type would give 0001 for most of them.
        CashDrawerMovement first = movement("cash_in", 50);
        QVERIFY(db().recordCashDrawerMovement("", first));
        QCOMPARE(first.ref_number, QStringLiteral("FLOAT-0001"));
        CashDrawerMovement m = movement(type, 100);
        QVERIFY(db().recordCashDrawerMovement("", m));
        QCOMPARE(m.ref_number, reference);
        QCOMPARE(m.drawerEffect(), effect);
        // The event carries the type text as given, also for types that have no code of their own.
        QCOMPARE(lastEvent().event_type, type);
        QCOMPARE(lastEvent().severity, severity);
        QCOMPARE(db().getCashDrawerMovements("").front().ref_number, reference); // newest first
    }

    void slipsAreNumberedInOneSeries()
    {
        QStringList refs;
        for (const char* type : {"safe_drop", "cash_in", "petty_cash"}) {
            CashDrawerMovement m = movement(type, 10);
            QVERIFY(db().recordCashDrawerMovement("", m));
            refs << m.ref_number;
        }
        // The extra parentheses keep the commas inside the braces from being read as further macro
        // arguments.
        QCOMPARE(refs, (QStringList{"DROP-0001", "FLOAT-0002", "PAYOUT-0003"}));
        // A slip number is never issued twice, also when the list no longer holds the higher ones.
        db().setSecret(kDrawerKey, "[]");
        // The list is empty now, but three slips were issued, so the next is 0004: the counter
        // does not depend on what the list holds.
        CashDrawerMovement next = movement("safe_drop", 10);
        QVERIFY(db().recordCashDrawerMovement("", next));
        QCOMPARE(next.ref_number, QStringLiteral("DROP-0004"));
    }

    void theAuditSummary_data()
    {
        QTest::addColumn<QString>("reason");
        QTest::addColumn<QString>("summary");
        QTest::newRow("with a reason") << "  Afternoon drop " << "DROP-0004 (KES 2500.00) — Afternoon drop";
        // With nothing left of the reason after trimming, the summary falls back to the type.
        QTest::newRow("a blank reason") << "   " << "DROP-0004 (KES 2500.00) — safe_drop";
    }
    void theAuditSummary()
    {
        QFETCH(QString, reason);
        QFETCH(QString, summary);
        CashDrawerMovement m = movement("safe_drop", 2500, reason);
        // The given number is kept even on an empty store, which makes the summary text
        // predictable. The amount is shown with two decimals.
        m.ref_number = "DROP-0004";
        m.staff_name = "Achieng";
        QSignalSpy committed(&db(), &VaultCore::vaultCommitted);
        QVERIFY(db().recordCashDrawerMovement("", m));
        const SecurityAuditEvent e = lastEvent();
        QCOMPARE(e.event_type, QStringLiteral("safe_drop"));
        QCOMPARE(e.severity, QStringLiteral("warning"));
        QCOMPARE(e.summary, summary);
        // The staff name on the movement becomes the actor of the audit event.
        QCOMPARE(e.actor_name, QStringLiteral("Achieng"));
        QCOMPARE(committed.size(), 1);
        QCOMPARE(committed.at(0).at(0).toString(), QStringLiteral("Recorded DROP-0004"));
        // The reason is stored as given; only the summary trims it.
        QCOMPARE(db().getCashDrawerMovements("").front().reason, reason);
    }

    void whatTheStoreFillsIn()
    {
        CashDrawerMovement m = movement("cash_in", 2000);
        // A given slip number survives, while the given time and tenant below are replaced by the
        // store's own. The empty currency becomes KES, and a staff name of spaces becomes the
        // active operator.
        m.ref_number = "FLOAT-LOCAL-7";
        m.created_at = "2020-01-01T00:00:00.000Z";
        m.tenant_id = "someone-else";
        m.currency.clear();
        m.staff_name = "  ";
        Clock::setFixedNow(at(10, 15));
        QVERIFY(db().recordCashDrawerMovement("", m));
        const CashDrawerMovement stored = db().getCashDrawerMovements("t1").front();
        QCOMPARE(stored.ref_number, QStringLiteral("FLOAT-LOCAL-7"));
        QCOMPARE(stored.created_at, QStringLiteral("2026-12-16T10:15:00.000Z"));
        QCOMPARE(stored.tenant_id, QStringLiteral("t1"));
        QCOMPARE(stored.currency, QStringLiteral("KES"));
        QCOMPARE(stored.staff_name, db().activeOperatorDisplayName());
        QVERIFY(!stored.id.isEmpty());
        // The caller's movement receives the same id as the stored one, so it can be used further
        // without reading the list again.
        QCOMPARE(m.id, stored.id);
    }

    void netOfTheOpenPeriod()
    {
        recordAt(at(8), "safe_drop", 1000); // before the closure
        ZReportRecord z;
        z.tenant_id = "t1";
        z.period_start = "2026-12-16T00:00:00.000Z";
        // The end of the latest closure is where the open period begins.
        z.period_end = "2026-12-16T09:00:00.000Z";
        QString error;
        QVERIFY2(db().saveZReport(z, false, &error), qPrintable(error));
        // The drop of 1000 at 08:00 belongs to the closed period, so the net is 0 and not -1000.
        QCOMPARE(db().computeOpenPeriodCashMovementNet(""), 0.0);
        // The boundary is strict: a movement counts only when it is later than the closure's end,
        // not equal to it.
        recordAt(at(9), "cash_in", 700); // at exactly the closure's end: not in the open period
        recordAt(at(10), "cash_in", 5000);
        recordAt(at(11), "safe_drop", 3000);
        recordAt(at(12), "petty_cash", 500);
        // 5000 - 3000 - 500 = 1500. Counting the 700 at the boundary would give 2200.
        QCOMPARE(db().computeOpenPeriodCashMovementNet(""), 1500.0);
        QCOMPARE(db().computeOpenPeriodCashMovementNet("t1"), 1500.0);
        // A tenant with no movements has a net of 0, so nothing of t1 leaks into it.
        QCOMPARE(db().computeOpenPeriodCashMovementNet("t2"), 0.0);
    }

    void withoutAClosureTheDayCounts()
    {
        // Nairobi is three hours ahead: local midnight of the 16th is 21:00 UTC on the 15th.
        recordAt(QDateTime(QDate(2026, 12, 15), QTime(20, 59), Qt::UTC), "cash_in", 400);
        // 21:01 UTC is 00:01 local time on the 16th, so this 250 counts, while the 400 two minutes
        // earlier belongs to the day before.
        recordAt(QDateTime(QDate(2026, 12, 15), QTime(21, 1), Qt::UTC), "cash_in", 250);
        // The day is taken from the current time: 09:00 UTC on the 16th is the same local day as
        // the movement at 21:01 UTC on the 15th.
        Clock::setFixedNow(at(9));
        QCOMPARE(db().computeOpenPeriodCashMovementNet(""), 250.0);
    }

    void anUnreadableListIsNeverWrittenOver_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::newRow("not JSON") << "{{ drawer";
        // Valid JSON that is not a list is treated like broken text, since writing a new list over
        // it would lose what is there.
        QTest::newRow("an object") << R"({"ref_number":"DROP-0001"})";
    }
    void anUnreadableListIsNeverWrittenOver()
    {
        QFETCH(QString, stored);
        db().setSecret(kDrawerKey, stored);
        CashDrawerMovement m = movement("safe_drop", 500);
        QVERIFY(!db().recordCashDrawerMovement("", m));
        QCOMPARE(db().getSecret(kDrawerKey), stored);
        QVERIFY(db().getCashDrawerMovements("").empty());
        // Reading gives an empty list and a net of 0, the same as for a drawer without movements.
        // This query is how a caller tells the two apart.
        QVERIFY(db().familyValueUnreadable("cash_drawer_movements_", ""));
        QCOMPARE(db().computeOpenPeriodCashMovementNet(""), 0.0);
    }

    // The audit event follows the list write in the same transaction: when it cannot be written
    // the movement is not stored either.
    void aFailedAuditEventStoresNothing()
    {
        // Stored first, so there is a list to compare with, and so that the failed attempt draws
        // number 2.
        CashDrawerMovement kept = movement("safe_drop", 100);
        QVERIFY(db().recordCashDrawerMovement("", kept));
        const QString before = db().getSecret(kDrawerKey);
        {
            // The block ends the life of this second connection object before the store writes
            // again.
            RawSqlite raw(t->dbPath());
            // The trigger makes every insert into the audit table abort. The list write comes
            // first in the transaction, so it has to be rolled back with it.
            QVERIFY(raw.exec("CREATE TRIGGER fault BEFORE INSERT ON security_audit_log "
                             "BEGIN SELECT RAISE(ABORT, 'fault'); END;"));
        }
        QSignalSpy changed(&db(), &VaultCore::dataChanged);
        CashDrawerMovement m = movement("petty_cash", 750);
        QVERIFY(!db().recordCashDrawerMovement("", m));
        QCOMPARE(db().getSecret(kDrawerKey), before);
        QCOMPARE(db().getCashDrawerMovements("").size(), std::size_t(1));
        QCOMPARE(changed.size(), 0);
        // The movement is still blank after the failure, so the same object can be recorded again
        // below.
        QVERIFY(m.ref_number.isEmpty());
        QVERIFY(RawSqlite(t->dbPath()).exec("DROP TRIGGER fault;"));
        // The number the failed attempt drew is not used up.
        QVERIFY(db().recordCashDrawerMovement("", m));
        // The counter was rolled back along with the list, so the retry gets 0002 and leaves no
        // gap in the slip numbers.
        QCOMPARE(m.ref_number, QStringLiteral("PAYOUT-0002"));
    }

    void readsDefaultsForMissingKeys()
    {
        // Covers values of the wrong kind, an entry that is not an object, and an entry with only
        // two keys.
        db().setSecret(kDrawerKey, R"([{"amount":"12","ref_number":7},5,{"movement_type":"cash_in","amount":40}])");
        const std::vector<CashDrawerMovement> list = db().getCashDrawerMovements("");
        // A bad entry is neither dropped nor does it make the list unreadable, so the entries
        // after it keep their position.
        QCOMPARE(list.size(), std::size_t(3));
        QCOMPARE(list[0].movement_type, QStringLiteral("safe_drop"));
        QCOMPARE(list[0].currency, QStringLiteral("KES"));
        // The text "12" is not converted to a number; a value of the wrong kind gives the default,
        // just as the numeric slip number reads as empty text.
        QCOMPARE(list[0].amount, 0.0);
        QVERIFY(list[0].ref_number.isEmpty());
        QCOMPARE(list[1].movement_type, QStringLiteral("safe_drop")); // not an object: a default movement
        QCOMPARE(list[2].drawerEffect(), 40.0);
    }
};

// The test class is defined in this source file, so its moc output has to be included here, after
// the class; without it the meta-object code would not be linked.
ZUVENIKA_TEST_GUILESS_MAIN(TstDrawerMovements)
#include "tst_drawermovements.moc"
