/*
 * Turns the outcome of a single-row upsert and of its outbox entry into a bool plus a message for
 * the user.
 */
#include "store/common/RowWritten.h"

#include "store/common/OperationHelpers.h"

#include <QLatin1String>

#include <sqlite3.h>

namespace zuvenika {

bool rowWritten(sqlite3* db, bool executed, const char* what, const QString& name, QString* error)
{
    if (!executed)
        return failWith(error, QStringLiteral("The %1 %2 could not be saved: %3")
                                   .arg(QLatin1String(what), name, QString::fromUtf8(sqlite3_errmsg(db))));
    // The change count belongs to the connection's latest completed write, so this check must come
    // before another statement writes on it.
    if (sqlite3_changes(db) != 1)
        return failWith(error, QStringLiteral("The %1 %2 belongs to another business; nothing was saved.")
                                   .arg(QLatin1String(what), name));
    return true;
}

bool queuedOrFail(bool queued, const char* what, QString* error)
{
    // The message is written only when queueing failed; on success error stays untouched.
    return queued
        || failWith(error,
                    QStringLiteral("The %1's sync entry could not be queued; nothing was saved.").arg(QLatin1String(what)));
}

} // namespace zuvenika
