/*
 * Writes and clears staff rows for tests with plain SQL on the store's own connection, each call
 * inside a single write transaction.
 */
#include "StaffRows.h"

#include "VaultDatabaseTestAccess.h"
#include "store/common/StatementGuard.h"

namespace zuvenika::test {

bool StaffRows::insert(VaultCore& db, const QString& tenantId, const QStringList& employeeIds)
{
    sqlite3* handle = VaultDatabaseTestAccess::connection(db);
    return VaultDatabaseTestAccess::writeTransaction(db, [&] {
        StatementGuard q(handle, "INSERT INTO staff_members(id, tenant_id, name, employee_id, salary_enc) "
                                 "VALUES(?, ?, ?, ?, '');");
        for (const QString& employeeId : employeeIds) {
            // The prepared statement is reused for each row, so it has to be reset before new
            // values are bound.
            q.reset();
            // Employee id "7" is stored with the name "Staff 7" and a fresh uuid.
            if (!q.bindAll(VaultCore::newUuid(), tenantId, QStringLiteral("Staff ") + employeeId, employeeId).exec())
                return false;
        }
        return true;
    });
}

bool StaffRows::removeAll(VaultCore& db)
{
    sqlite3* handle = VaultDatabaseTestAccess::connection(db);
    return VaultDatabaseTestAccess::writeTransaction(db, [&] { return StatementGuard(handle, "DELETE FROM staff_members;").exec(); });
}

} // namespace zuvenika::test
