#pragma once

#include "store/common/StatementGuard.h"

#include <QString>

namespace zuvenika {

// The one row of a tenant with this id, read with a list's own column list (`select`, ending
// before its WHERE; a constant of the program, so the statement is kept prepared) and row reader,
// so a single read and the list never differ. The caller holds the store's lock. A blank id finds
// nothing.
template <typename Record, typename Reader>
bool readRowById(sqlite3* db, const QString& select, const QString& tenantId, const QString& id, Record* out,
                 Reader&& read)
{
    if (!db || id.isEmpty())
        return false;
    StatementGuard q(db, select + QStringLiteral(" WHERE id = ? AND tenant_id = ? LIMIT 1;"), StatementGuard::Fixed);
    if (!q.bindAll(id, tenantId).next())
        return false;
    if (out)
        *out = read(q);
    return true;
}

} // namespace zuvenika
