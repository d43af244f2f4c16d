#include "store/engine/ScanCacheScope.h"

#include "store/common/StatementGuard.h"

#include <QByteArray>

#include <sqlite3.h>

namespace zuvenika {

ScanCacheScope::ScanCacheScope(sqlite3* const& handle)
    : db(handle)
    , widened(handle)
{
    if (!widened)
        return;
    {
        StatementGuard q(widened, "PRAGMA cache_size;");
        if (!q.next())
            return;
        previous = q.integer(0);
    }
    changed = execSql(widened, "PRAGMA cache_size = -65536;");
}

ScanCacheScope::~ScanCacheScope()
{
    if (!changed || db != widened)
        return;
    execSql(widened, ("PRAGMA cache_size = " + QByteArray::number(previous) + ';').constData());
}

} // namespace zuvenika
