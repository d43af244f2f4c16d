#include "store/engine/DocumentNumberIndex.h"

#include "store/common/OperationHelpers.h"
#include "store/common/StatementGuard.h"
#include "store/common/TransactionGuard.h"

#include <QList>

#include <sqlite3.h>

namespace zuvenika {

bool DocumentNumberIndex::ensureUnique(sqlite3* db, QMap<QString, int>* renamedPerTenant, QString* error)
{
    {
        StatementGuard exists(db, "SELECT 1 FROM sqlite_master WHERE type = 'index' AND name = 'idx_docs_number_unique';");
        if (exists.next())
            return true;
    }
    TransactionGuard txn(db);
    if (!txn.usable())
        return failWith(error, txn.beginError());
    // Later duplicates, oldest first within each number.
    struct Rename { QString id, number, tenant; };
    QList<Rename> toRename;
    {
        StatementGuard q(db, "SELECT d.id, d.doc_number, d.tenant_id, d.doc_type FROM documents d JOIN ("
                             " SELECT tenant_id, doc_type, doc_number FROM documents"
                             " GROUP BY tenant_id, doc_type, doc_number HAVING COUNT(*) > 1) g"
                             " ON d.tenant_id = g.tenant_id AND d.doc_type = g.doc_type AND d.doc_number = g.doc_number"
                             " ORDER BY d.tenant_id, d.doc_type, d.doc_number, d.created_at, d.rowid;");
        QString lastKey;
        while (q.next()) {
            const QString key = q.text(2) + u'\n' + q.text(3) + u'\n' + q.text(1);
            if (key == lastKey)
                toRename.append({q.text(0), q.text(1), q.text(2)});
            lastKey = key;
        }
        if (q.lastCode() != SQLITE_DONE)
            return failWith(error, QString::fromUtf8(sqlite3_errmsg(db)));
    }
    for (const Rename& r : toRename) {
        const QString& id = r.id;
        const QString& number = r.number;
        // Find a free suffix within the same tenant and type.
        for (int n = 2;; ++n) {
            const QString candidate = number + u'-' + QString::number(n);
            StatementGuard taken(db, "SELECT 1 FROM documents WHERE doc_number = ? AND tenant_id = "
                                     "(SELECT tenant_id FROM documents WHERE id = ?) AND doc_type = "
                                     "(SELECT doc_type FROM documents WHERE id = ?) LIMIT 1;");
            taken.bindAll(candidate, id, id);
            if (taken.next())
                continue;
            StatementGuard u(db, "UPDATE documents SET doc_number = ? WHERE id = ?;");
            if (!u.bindAll(candidate, id).exec())
                return failWith(error, QString::fromUtf8(sqlite3_errmsg(db)));
            break;
        }
    }
    if (!execSql(db, "CREATE UNIQUE INDEX IF NOT EXISTS idx_docs_number_unique "
                     "ON documents(tenant_id, doc_type, doc_number);", error))
        return false;
    if (!txn.commit(error))
        return false;
    if (renamedPerTenant)
        for (const Rename& r : toRename)
            ++(*renamedPerTenant)[r.tenant];
    return true;
}

} // namespace zuvenika
