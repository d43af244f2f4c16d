// Staff tasks and leave requests: tenant-wide lists and insert-or-update writers that can queue
// the change for sync.
#include "store/VaultCore.h"

#include "store/common/JsonFields.h"
#include "store/payroll/LeaveRequest.h"
#include "store/common/OwnTenantUpsert.h"
#include "store/common/RowById.h"
#include "store/common/StatementGuard.h"
#include "store/payroll/TaskItem.h"

namespace zuvenika {

namespace {

// Maps staff tasks and leave requests between table rows and structs, and writes changes together
// with their sync entries. Both families follow one pattern: a column list, a mapper that reads it
// by position, a visitor that walks a tenant's rows under the mutex, a list built on that visitor,
// and a lookup by id. Writers check the id, build the sync payload, then upsert the row and queue
// the payload in one callback. An update never reaches a row of another tenant.
constexpr char kTaskColumns[] = "SELECT id, tenant_id, staff_member_id, staff_name, title, description, due_date, "
                                "priority, status, sla_hours, created_at, completed_at FROM tasks";
// Nine columns, in the same order as the member table in the leave mapper.
constexpr char kLeaveColumns[] = "SELECT id, tenant_id, staff_member_id, staff_name, leave_type, start_date, end_date, "
                                 "reason, status FROM leave_requests";

// Indexes follow the task column list. A column inserted in the middle of that list shifts every
// index after it, and most fields are text, so a mismatch would raise no error.
TaskItem taskFromRow(const StatementGuard& q)
{
    TaskItem t;
    t.id = q.text(0);
    t.tenant_id = q.text(1);
    t.staff_member_id = q.text(2);
    t.staff_name = q.text(3);
    t.title = q.text(4);
    t.description = q.text(5);
    t.due_date = q.text(6);
    t.priority = q.text(7);
    t.status = q.text(8);
    t.sla_hours = q.integer(9);
    t.created_at = q.text(10);
    t.completed_at = q.text(11);
    return t;
}

LeaveRequest leaveFromRow(const StatementGuard& q)
{
    LeaveRequest r;
    // Every leave column is text, so a table of member pointers replaces nine assignments. Its
    // order must match the column list: index 4 is the leave type and index 8 the status.
    QString* const members[] = {&r.id,         &r.tenant_id, &r.staff_member_id, &r.staff_name, &r.leave_type,
                                &r.start_date, &r.end_date,  &r.reason,          &r.status};
    // The bound equals the size of the table; a new column needs an entry there, one in the SELECT
    // and a higher bound here.
    for (int i = 0; i < 9; ++i)
        *members[i] = q.text(i);
    return r;
}

} // namespace

QList<TaskItem> VaultCore::getTasks(const QString& tenantId) const
{
    QList<TaskItem> out;
    // The visitor does the locking and reading; this only gathers the rows, so an unopened
    // database gives an empty list.
    visitTasks(tenantId, [&](TaskItem&& r) { out.append(std::move(r)); });
    return out;
}

void VaultCore::visitTasks(const QString& tenantId, const std::function<void(TaskItem&&)>& visit) const
{
    // Held until the last row is visited, so the callback runs inside the lock and should stay
    // short.
    QMutexLocker lock(&mutex);
    if (!db)
        return;
    // Newest first by text comparison, which follows time as long as the stored timestamps share
    // one ISO format.
    StatementGuard q(db, QLatin1String(kTaskColumns) + QLatin1String(" WHERE tenant_id = ? ORDER BY created_at DESC;"),
                     StatementGuard::Fixed);
    q.bind(1, tenantId);
    while (q.next())
        visit(taskFromRow(q));
}

bool VaultCore::findTask(const QString& tenantId, const QString& taskId, TaskItem* out) const
{
    QMutexLocker lock(&mutex);
    // Uses the mapper of the listing, so a task found by id has the same fields filled as one from
    // the list.
    return readRowById(db, QLatin1String(kTaskColumns), tenantId, taskId, out, taskFromRow);
}

bool VaultCore::upsertTask(const TaskItem& record, bool queueSync, QString* error)
{
    // The id is the conflict key of the upsert and names the record in the sync entry, so a bad
    // one is refused before anything is written.
    if (!requireRecordId(record.id, QStringLiteral("task"), error))
        return false;
    // Matters only for a new task: the update leaves created_at out, so saving an old task with an
    // empty time does not make it look new.
    const QString createdAt = record.created_at.isEmpty() ? nowIsoUtc() : record.created_at;
    // Id and tenant are not in the payload because they are passed to the queue separately. The
    // creation time is not sent at all.
    const QJsonObject payload{{QStringLiteral("staff_member_id"), record.staff_member_id},
                              {QStringLiteral("staff_name"), record.staff_name},
                              {QStringLiteral("title"), record.title},
                              {QStringLiteral("description"), record.description},
                              {QStringLiteral("due_date"), record.due_date},
                              {QStringLiteral("priority"), record.priority},
                              {QStringLiteral("status"), record.status},
                              {QStringLiteral("sla_hours"), record.sla_hours},
                              {QStringLiteral("completed_at"), json::textOrNull(record.completed_at)}};
    return writeAndAnnounce(
        [&] {
            // An existing task keeps its tenant, assignee and creation time.
            StatementGuard q(db, "INSERT INTO tasks(id, tenant_id, staff_member_id, staff_name, title, description, "
                                 "due_date, priority, status, sla_hours, created_at, completed_at) "
                                 "VALUES(?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?) ON CONFLICT(id) DO UPDATE SET "
                                 "title=excluded.title, description=excluded.description, due_date=excluded.due_date, "
                                 "priority=excluded.priority, status=excluded.status, sla_hours=excluded.sla_hours, "
                                 "completed_at=excluded.completed_at WHERE tasks.tenant_id = excluded.tenant_id;");
            // Twelve values for twelve placeholders, in the order of the INSERT column list. The
            // computed creation time is bound, not the record's own field.
            q.bindAll(record.id, record.tenant_id, record.staff_member_id, record.staff_name, record.title,
                      record.description, record.due_date, record.priority, record.status, record.sla_hours,
                      createdAt, record.completed_at);
            // A failed or refused upsert stops here, so no sync entry is queued for a change that
            // was not stored. A failed queue step fails the callback in turn.
            return stepOwnTenantUpsert(db, q, QStringLiteral("task"), error)
                && queueRecordUpsert(*this, queueSync, record.tenant_id, QStringLiteral("task"), record.id, payload);
        },
        DataChanged, QString(), error);
}

QList<LeaveRequest> VaultCore::getLeaveRequests(const QString& tenantId) const
{
    QList<LeaveRequest> out;
    // Requests arrive in the visitor's order, latest start date first, and are moved into the
    // list.
    visitLeaveRequests(tenantId, [&](LeaveRequest&& r) { out.append(std::move(r)); });
    return out;
}

void VaultCore::visitLeaveRequests(const QString& tenantId, const std::function<void(LeaveRequest&&)>& visit) const
{
    // As with tasks, the lock covers the whole walk, including the time spent in the callback.
    QMutexLocker lock(&mutex);
    if (!db)
        return;
    // Sorted by the leave's start date, not by when it was requested, so leave far ahead comes
    // before leave already taken.
    StatementGuard q(db, QLatin1String(kLeaveColumns) + QLatin1String(" WHERE tenant_id = ? ORDER BY start_date DESC;"),
                     StatementGuard::Fixed);
    q.bind(1, tenantId);
    while (q.next())
        visit(leaveFromRow(q));
}

bool VaultCore::findLeaveRequest(const QString& tenantId, const QString& requestId, LeaveRequest* out) const
{
    QMutexLocker lock(&mutex);
    // The tenant is part of the lookup, so an id alone does not reach a request of another tenant.
    return readRowById(db, QLatin1String(kLeaveColumns), tenantId, requestId, out, leaveFromRow);
}

bool VaultCore::upsertLeaveRequest(const LeaveRequest& record, bool queueSync, QString* error)
{
    if (!requireRecordId(record.id, QStringLiteral("leave request"), error))
        return false;
    // Carries the full request, not just the two fields an update changes, because the same
    // payload also serves a request that is new.
    const QJsonObject payload{{QStringLiteral("staff_member_id"), record.staff_member_id},
                              {QStringLiteral("staff_name"), record.staff_name},
                              {QStringLiteral("leave_type"), record.leave_type},
                              {QStringLiteral("start_date"), record.start_date},
                              {QStringLiteral("end_date"), record.end_date},
                              {QStringLiteral("reason"), record.reason},
                              {QStringLiteral("status"), record.status}};
    return writeAndAnnounce(
        [&] {
            // Once requested, the kind of leave and its dates stay; the decision and the reason change.
            StatementGuard q(db, "INSERT INTO leave_requests(id, tenant_id, staff_member_id, staff_name, leave_type, "
                                 "start_date, end_date, reason, status) VALUES(?, ?, ?, ?, ?, ?, ?, ?, ?) "
                                 "ON CONFLICT(id) DO UPDATE SET status=excluded.status, reason=excluded.reason "
                                 "WHERE leave_requests.tenant_id = excluded.tenant_id;");
            // For an existing request only the status and reason bound here are used. Saving one
            // with status "approved" and a new end date changes the status and leaves the stored
            // end date.
            q.bindAll(record.id, record.tenant_id, record.staff_member_id, record.staff_name, record.leave_type,
                      record.start_date, record.end_date, record.reason, record.status);
            // The row goes first and the queue second, inside the same callback, so the sync entry
            // describes a request that was written.
            return stepOwnTenantUpsert(db, q, QStringLiteral("leave request"), error)
                && queueRecordUpsert(*this, queueSync, record.tenant_id, QStringLiteral("leave_request"), record.id,
                                     payload);
        },
        DataChanged, QString(), error);
}

} // namespace zuvenika
