// Staff tasks and leave requests: what a re-save may change, the creation time filled once, the
// sync payloads, the list order, and rows of another tenant never listed or taken over.
#include "TestRegistry.h"
#include "StoreFixture.h"

#include "core/Clock.h"
#include "store/payroll/LeaveRequest.h"
#include "store/payroll/TaskItem.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>
#include <QTest>

#include <utility>

using namespace zuvenika;
using namespace zuvenika::test;

namespace {

// Saves staff tasks and leave requests and checks the stored rows, the outbox payloads and the
// change signals. task() and leave() build records for t1 unless told otherwise, upsertTask() and
// upsertLeaveRequest() write them, and the lists are read back by tenant. onlyPayload() decodes
// what a save has queued for sync. Each test starts on an empty store from a fixture set to a
// fixed time, which is why an exact creation time can be expected.
TaskItem task(const QString& id, const QString& tenant = "t1")
{
    TaskItem t;
    t.id = id;
    t.tenant_id = tenant;
    t.staff_member_id = "s-1";
    t.staff_name = "Wanjiru";
    t.title = "Count the till";
    t.due_date = "2026-12-20";
    // created_at is left unset, so that the store fills it in on the first save.
    return t;
}

// A request for a single day, as the end equals the start. The status is not set here and reads
// back as "pending" after a save.
LeaveRequest leave(const QString& id, const QString& start, const QString& tenant = "t1")
{
    LeaveRequest r;
    r.id = id;
    r.tenant_id = tenant;
    r.staff_member_id = "s-1";
    r.staff_name = "Wanjiru";
    r.leave_type = "annual";
    r.start_date = start;
    r.end_date = start;
    return r;
}

// Gives an empty object unless exactly one entry is pending. A test that checks the number of
// fields therefore also fails when nothing was queued, or when two entries were.
QJsonObject onlyPayload(VaultCore& store, const QString& tenant = "t1")
{
    const auto entries = store.getOutboxEntries(tenant, true);
    if (entries.size() != 1)
        return {};
    return QJsonDocument::fromJson(entries.first().payload.toUtf8()).object();
}

} // namespace

class TstTasksLeave : public QObject
{
    Q_OBJECT

    std::unique_ptr<StoreFixture> t;

private slots:
    void init()
    {
        // This is the moment that the task test expects as creation time,
        // 2026-12-16T09:00:00.000Z; change both together.
        t = std::make_unique<StoreFixture>(QDateTime(QDate(2026, 12, 16), QTime(9, 0), Qt::UTC));
        QVERIFY(t->open());
    }
    void cleanup()
    {
        t.reset();
    }

    void taskResaveKeepsAssigneeAndCreationTime()
    {
        QSignalSpy changed(&t->store(), &VaultCore::dataChanged);
        QSignalSpy committed(&t->store(), &VaultCore::vaultCommitted);
        QVERIFY(t->store().upsertTask(task("k1"), false));
        QCOMPARE(changed.size(), 1);
        // Saving a task sends dataChanged once and no vaultCommitted, even with false as the
        // second argument.
        QCOMPARE(committed.size(), 0);

        TaskItem again = task("k1");
        again.staff_member_id = "s-2";
        again.staff_name = "Otieno";
        // A later save may carry another creation time, but it must not replace the one set at
        // first.
        again.created_at = "2020-01-01T00:00:00.000Z";
        again.title = "Count the till twice";
        again.due_date = "2026-12-21";
        again.priority = "high";
        again.status = "completed";
        // Zero is a real value here and has to be stored, not read as "not given".
        again.sla_hours = 0;
        again.completed_at = "2026-12-16T10:00:00.000Z";
        QVERIFY(t->store().upsertTask(again, false));

        const QList<TaskItem> list = t->store().getTasks("t1");
        QCOMPARE(list.size(), 1);
        const TaskItem& got = list.first();
        QCOMPARE(got.staff_member_id, QStringLiteral("s-1"));
        QCOMPARE(got.staff_name, QStringLiteral("Wanjiru"));
        // Comes from the fixture's clock at the first save, not from the 2020 value sent with the
        // second.
        QCOMPARE(got.created_at, QStringLiteral("2026-12-16T09:00:00.000Z"));
        QCOMPARE(got.title, again.title);
        QCOMPARE(got.due_date, again.due_date);
        QCOMPARE(got.priority, QStringLiteral("high"));
        QCOMPARE(got.status, QStringLiteral("completed"));
        QCOMPARE(got.sla_hours, 0);
        QCOMPARE(got.completed_at, again.completed_at);
    }

    void taskPayload_data()
    {
        QTest::addColumn<QString>("completedAt");
        QTest::addColumn<bool>("completedIsNull");
        // The second column says whether the payload should hold JSON null for the completion
        // time.
        QTest::newRow("open task") << QString() << true;
        QTest::newRow("completed task") << QStringLiteral("2026-12-16T10:00:00.000Z") << false;
    }
    void taskPayload()
    {
        QFETCH(QString, completedAt);
        QFETCH(bool, completedIsNull);
        TaskItem k = task("k1");
        k.completed_at = completedAt;
        k.sla_hours = 48;
        QVERIFY(t->store().upsertTask(k, true));
        const auto entry = t->store().getOutboxEntries("t1", true).first();
        QCOMPARE(entry.entity_type, QStringLiteral("task"));
        QCOMPARE(entry.entity_id, QStringLiteral("k1"));
        // No local id is passed for a task, so the entry carries the task's own id in both fields.
        QCOMPARE(entry.local_uuid, QStringLiteral("k1"));
        QCOMPARE(entry.operation, QStringLiteral("upsert"));
        const QJsonObject p = onlyPayload(t->store());
        QCOMPARE(p.size(), 9);
        // The id travels in the entry itself as entity_id, so the payload does not repeat it.
        QVERIFY(!p.contains("id") && !p.contains("tenant_id") && !p.contains("created_at"));
        QCOMPARE(p.value("sla_hours").toInt(), 48);
        // toString() returns "missing" if the key is absent or holds no string. An empty result
        // thus proves that the field is sent as an empty string.
        QCOMPARE(p.value("description").toString("missing"), QString());
        // Unlike the description, an empty completion time is sent as null.
        QCOMPARE(p.value("completed_at").isNull(), completedIsNull);
        if (!completedIsNull)
            QCOMPARE(p.value("completed_at").toString(), completedAt);
    }

    void leaveResaveChangesOnlyStatusAndReason()
    {
        QVERIFY(t->store().upsertLeaveRequest(leave("l1", "2026-12-20"), true));
        // Read before the second save, while the outbox holds the entry of the first one.
        const QJsonObject first = onlyPayload(t->store());
        QCOMPARE(first.size(), 7);
        QCOMPARE(first.value("reason").toString("missing"), QString()); // empty stays a string
        QVERIFY(first.value("reason").isString());

        // The dates, leave type and staff member also differ from the first save, and the checks
        // below expect them to be ignored. A change of dates cannot be made by saving the request
        // again.
        LeaveRequest again = leave("l1", "2027-01-05");
        again.leave_type = "sick";
        again.end_date = "2027-01-09";
        again.staff_member_id = "s-9";
        again.status = "approved";
        again.reason = "Family event";
        QVERIFY(t->store().upsertLeaveRequest(again, false));
        const LeaveRequest got = t->store().getLeaveRequests("t1").first();
        QCOMPARE(got.start_date, QStringLiteral("2026-12-20"));
        QCOMPARE(got.end_date, QStringLiteral("2026-12-20"));
        QCOMPARE(got.leave_type, QStringLiteral("annual"));
        QCOMPARE(got.staff_member_id, QStringLiteral("s-1"));
        QCOMPARE(got.status, QStringLiteral("approved"));
        QCOMPARE(got.reason, QStringLiteral("Family event"));
    }

    void listsAreOrderedNewestFirst()
    {
        // The saving order a, b, c and its reverse both differ from the expected b, c, a, so the
        // list must be sorted by creation time: the 3rd, the 2nd, then the 1st of December.
        for (const auto& [id, created] : {std::pair{"a", "2026-12-01T08:00:00.000Z"},
                                          std::pair{"b", "2026-12-03T08:00:00.000Z"},
                                          std::pair{"c", "2026-12-02T08:00:00.000Z"}}) {
            TaskItem k = task(id);
            // A creation time given with the first save is kept; the store fills in its own when
            // there is none.
            k.created_at = created;
            QVERIFY(t->store().upsertTask(k, false));
        }
        QStringList order;
        for (const TaskItem& k : t->store().getTasks("t1"))
            order << k.id;
        QCOMPARE(order, QStringList({"b", "c", "a"}));

        // Leave requests follow their start date, latest first: y in February 2027, z on 15
        // December, x in November. The order of saving was x, y, z.
        QVERIFY(t->store().upsertLeaveRequest(leave("x", "2026-11-01"), false));
        QVERIFY(t->store().upsertLeaveRequest(leave("y", "2027-02-01"), false));
        QVERIFY(t->store().upsertLeaveRequest(leave("z", "2026-12-15"), false));
        // The list still holds the task ids and would make the comparison fail.
        order.clear();
        for (const LeaveRequest& r : t->store().getLeaveRequests("t1"))
            order << r.id;
        QCOMPARE(order, QStringList({"y", "z", "x"}));
    }

    void tenantsStayApart()
    {
        QVERIFY(t->store().upsertTask(task("k1"), false));
        // An empty tenant is accepted on saving and owns its rows like any other.
        QVERIFY(t->store().upsertTask(task("k-blank", ""), false));
        QVERIFY(t->store().upsertLeaveRequest(leave("l1", "2026-12-20"), false));

        // The same id sent for another tenant neither takes the row over nor queues anything.
        QSignalSpy changed(&t->store(), &VaultCore::dataChanged);
        TaskItem theirs = task("k1", "t2");
        theirs.title = "Hijacked";
        QString error;
        QVERIFY(!t->store().upsertTask(theirs, true, &error));
        // The wording is part of the check, so a changed message needs a change here.
        QVERIFY(error.contains("another business"));
        LeaveRequest theirLeave = leave("l1", "2026-12-20", "t2");
        theirLeave.status = "approved";
        QVERIFY(!t->store().upsertLeaveRequest(theirLeave, true));
        // The spy was made after the three good saves, so zero covers the two refused ones: a
        // refusal must not make listeners reload.
        QCOMPARE(changed.size(), 0);
        QCOMPARE(t->store().pendingOutboxCount("t2"), 0);
        // The refused records carried another title and status; the rows of t1 still show their
        // own.
        QCOMPARE(t->store().getTasks("t1").first().title, QStringLiteral("Count the till"));
        QCOMPARE(t->store().getLeaveRequests("t1").first().status, QStringLiteral("pending"));

        QVERIFY(t->store().getTasks("t2").isEmpty());
        QVERIFY(t->store().getLeaveRequests("t2").isEmpty());
        // Asking for the empty tenant gives its own row and not those of t1.
        const QList<TaskItem> blank = t->store().getTasks("");
        QCOMPARE(blank.size(), 1);
        QCOMPARE(blank.first().id, QStringLiteral("k-blank"));
    }

    void refusedWrites()
    {
        // Without an id two records would collapse into one row.
        QString error;
        QVERIFY(!t->store().upsertTask(task(""), true, &error));
        QVERIFY(!error.isEmpty());
        // An id made up of a space is refused just like an empty one.
        QVERIFY(!t->store().upsertLeaveRequest(leave(" ", "2026-12-20"), true));
        QVERIFY(t->store().getTasks("t1").isEmpty());
        // Both refused saves asked for an outbox entry, and none may remain without its record.
        QCOMPARE(t->store().pendingOutboxCount("t1"), 0);

        // The same records are accepted in other tests, so the closed store is the reason for
        // these refusals. Reading gives empty lists and no error.
        t->store().close();
        QVERIFY(!t->store().upsertTask(task("k1"), false));
        QVERIFY(!t->store().upsertLeaveRequest(leave("l1", "2026-12-20"), false));
        QVERIFY(t->store().getTasks("t1").isEmpty());
        QVERIFY(t->store().getLeaveRequests("t1").isEmpty());
    }
};

ZUVENIKA_TEST_GUILESS_MAIN(TstTasksLeave)
#include "tst_tasksleave.moc"
