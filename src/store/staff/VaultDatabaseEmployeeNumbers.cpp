// Which employee numbers the staff of a tenant hold, for proposing the next free one.
#include "store/VaultCore.h"

#include "store/common/StatementGuard.h"
#include "store/engine/VaultHotReads.h"

namespace zuvenika {

namespace {

// Printable ASCII only: SQLite's upper() and trim() then agree with QString's.
bool plainAscii(const QString& text)
{
    for (const QChar c : text) {
        if (c.unicode() < 0x20 || c.unicode() > 0x7E)
            return false;
    }
    return true;
}

} // namespace

int VaultCore::staffRecordCount(const QString& tenantId) const
{
    QMutexLocker lock(&mutex);
    if (!db)
        return 0;
    // Counting walks every staff row of the tenant; the count is kept until the next writer, so
    // proposing a number costs the same with 10 staff or 2,000.
    const bool cacheable = hotReadsUsable();
    if (cacheable) {
        const auto hit = hotReads->staffCounts.constFind(tenantId);
        if (hit != hotReads->staffCounts.cend())
            return *hit;
    }
    StatementGuard q(db, "SELECT COUNT(*) FROM staff_members WHERE tenant_id = ?;");
    q.bind(1, tenantId);
    if (!q.next())
        return 0; // a failed count is not kept
    const int count = q.integer(0);
    if (cacheable)
        hotReads->staffCounts.insert(tenantId, count);
    return count;
}

bool VaultCore::isEmployeeIdTaken(const QString& tenantId, const QString& employeeId) const
{
    const QString key = employeeId.trimmed().toUpper();
    if (key.isEmpty())
        return false;
    QMutexLocker lock(&mutex);
    if (!db)
        return false;
    // Ids of printable ASCII are matched through the expression index. The few stored ids with
    // other characters (accents, tabs) have an index of their own and are compared here, so the
    // answer is the same as comparing every id with QString's rules.
    if (plainAscii(key)) {
        StatementGuard q(db, "SELECT 1 FROM staff_members WHERE tenant_id = ? AND upper(trim(employee_id)) = ? "
                             "LIMIT 1;");
        q.bindAll(tenantId, key);
        if (q.next())
            return true;
    }
    StatementGuard q(db, "SELECT employee_id FROM staff_members WHERE tenant_id = ? AND employee_id GLOB '*[^ -~]*';");
    q.bind(1, tenantId);
    while (q.next()) {
        if (q.text(0).trimmed().toUpper() == key)
            return true;
    }
    return false;
}

} // namespace zuvenika
