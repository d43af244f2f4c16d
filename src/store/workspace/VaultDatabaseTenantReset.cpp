// Whole-tenant deletions: the flush that empties the local records before a full download from the
// server, and the shop reset ("start afresh"). Each commits as a whole or not at all: a reset that
// stopped half-way would leave sales without their journals, or staff without their shifts.
#include "store/VaultCore.h"
#include "store/common/OperationHelpers.h"
#include "store/frame/FamilyRegistry.h"

#include "store/common/StatementGuard.h"

#include <QRegularExpression>
#include <QSet>

#include <sqlite3.h>

namespace zuvenika {

namespace {

// The tenant's synchronised records, emptied before the server sends them all again. The settings
// table, serial units, the audit log, exchange rates, Z reports, campaigns and feedback stay.
const char* const kFlushedTables[] = {
    "inventory_categories", "inventory_items", "documents",      "customers",        "staff_members",
    "departments",          "positions",       "roles",          "attendances",      "tasks",
    "leave_requests",       "payroll_payments", "ledger_accounts", "vendors",         "expenses_bills",
    "journal_entries",      "sync_outbox",
};

// Cleared by every reset: sales and the other day-to-day transactions.
const char* const kTransactionTables[] = {
    "documents", "sync_outbox",      "attendances", "tasks",          "leave_requests", "payroll_payments",
    "z_reports", "campaigns",        "customer_feedback", "expenses_bills", "journal_entries",
};

// Cleared as well by a full reset: the master data. Roles, the chart of accounts, exchange rates
// and the audit log are never cleared.
const char* const kMasterDataTables[] = {
    "inventory_items", "inventory_categories", "product_serials", "customers",
    "vendors",         "staff_members",        "departments",     "positions",
};

// Installation-wide keys of work in progress. "last_sync_at" is an old unsuffixed marker; the sync
// engine's own per-tenant marker ("last_sync_at:" + tenant) stays, so downloads continue from it.
const char* const kResetFixedKeys[] = {"pos_cart_draft", "doc_editor_draft", "last_sync_at"};

bool deleteTenantRows(sqlite3* db, const char* table, const QString& tenantId, QString* error)
{
    StatementGuard q(db, QStringLiteral("DELETE FROM %1 WHERE tenant_id = ?;").arg(QLatin1String(table)));
    if (q.prepared() && q.bind(1, tenantId).exec())
        return true;
    return failWith(error,
                    QStringLiteral("The %1 records could not be cleared (%2); nothing was changed.")
                        .arg(QString::fromLatin1(table).replace(u'_', u' '), QString::fromUtf8(sqlite3_errmsg(db))));
}

bool deleteKey(sqlite3* db, const QString& key, QString* error)
{
    StatementGuard q(db, "DELETE FROM secure_kv WHERE k = ?;");
    if (q.prepared() && q.bind(1, key).exec())
        return true;
    return failWith(error,
                    QStringLiteral("A saved setting of the business could not be cleared (%1); nothing was changed.")
                        .arg(QString::fromUtf8(sqlite3_errmsg(db))));
}

// Every tenant the file knows of: each one that was ever signed in has its roles and chart.
QSet<QString> knownTenants(sqlite3* db)
{
    QSet<QString> out;
    StatementGuard q(db, "SELECT tenant_id FROM roles UNION SELECT tenant_id FROM ledger_accounts "
                         "UNION SELECT tenant_id FROM documents UNION SELECT tenant_id FROM inventory_items "
                         "UNION SELECT tenant_id FROM customers UNION SELECT tenant_id FROM staff_members;");
    while (q.next())
        out.insert(q.text(0));
    return out;
}

// Whether the key is a month-keyed family's for the tenant: its prefix, the tenant id, "_" and the
// month ("yyyy-MM"), as the monthly budgets are kept.
bool monthKeyOfTenant(const QString& key, const QString& tenantId)
{
    static const QRegularExpression month(QStringLiteral("_\\d{4}-\\d{2}$"));
    const QRegularExpressionMatch m = month.match(key);
    if (!m.hasMatch())
        return false;
    const QString head = key.left(m.capturedStart());
    const FamilyDescriptor* family = FamilyRegistry::familyOfKey(head);
    return family && family->monthKey && head == QLatin1String(family->prefix) + tenantId;
}

// The keys kept under a prefix, "_" and the tenant id (or, for a month-keyed family, the month after it). The suffix is compared as plain text, so
// "%" or "_" in an id match only themselves. A key that also ends with "_" and a longer known
// tenant id (tenant "1" and tenant "shop_1") belongs to that longer one and is left alone.
bool tenantKeys(sqlite3* db, const QString& tenantId, bool full, QStringList* keys, QString* error)
{
    const QString suffix = u'_' + tenantId;
    QStringList longerSuffixes;
    for (const QString& other : knownTenants(db)) {
        const QString otherSuffix = u'_' + other;
        if (otherSuffix.size() > suffix.size() && otherSuffix.endsWith(suffix))
            longerSuffixes << otherSuffix;
    }
    StatementGuard q(db, "SELECT k FROM secure_kv;");
    if (!q.prepared())
        return failWith(error,
                        QStringLiteral("The saved settings could not be read (%1); nothing was changed.")
                            .arg(QString::fromUtf8(sqlite3_errmsg(db))));
    while (q.next()) {
        const QString key = q.text(0);
        if (monthKeyOfTenant(key, tenantId)) {
            if (full || !FamilyRegistry::keptByTransactionsReset(key))
                keys->append(key);
            continue;
        }
        if (!key.endsWith(suffix))
            continue;
        bool otherTenant = false;
        for (const QString& longer : longerSuffixes)
            otherTenant = otherTenant || key.endsWith(longer);
        if (otherTenant || (!full && FamilyRegistry::keptByTransactionsReset(key)))
            continue;
        keys->append(key);
    }
    if (q.lastCode() != SQLITE_DONE)
        return failWith(error,
                        QStringLiteral("The saved settings could not be read (%1); nothing was changed.")
                            .arg(QString::fromUtf8(sqlite3_errmsg(db))));
    return true;
}

} // namespace

bool VaultCore::flushTenantData(const QString& tenantId, QString* error)
{
    QMutexLocker lock(&mutex); // nothing may queue a change between the check and the deletions
    if (!db)
        return failWith(error, QStringLiteral("The store is not open."));
    if (tenantId.trimmed().isEmpty())
        return failWith(error, QStringLiteral("No business was named; nothing was deleted."));
    {
        // Changes not yet sent exist nowhere else: deleting them would lose them for good. That
        // holds for the ones set aside after the server kept refusing them, too.
        StatementGuard q(db, "SELECT COUNT(*) FROM sync_outbox WHERE tenant_id = ? "
                             "AND status IN ('pending', 'failed');");
        if (!q.bind(1, tenantId).next())
            return failWith(
                error, QStringLiteral("The changes waiting to be sent could not be counted; nothing was deleted."));
        if (const int pending = q.integer(0); pending > 0)
            return failWith(error,
                            QStringLiteral("%1 change(s) of this business have not been sent to the server yet; "
                                           "the local records were kept. Sync first, then try again.")
                                .arg(pending));
    }
    if (!createHotSnapshot())
        return failWith(error, QStringLiteral("A safety copy of the store could not be made; nothing was deleted."));
    const bool ok = writeTransaction(
        [&] {
            for (const char* table : kFlushedTables)
                if (!deleteTenantRows(db, table, tenantId, error))
                    return false;
            return true;
        },
        error);
    lock.unlock(); // announced once the lock held from the check to the deletions is released
    if (ok)
        emit dataChanged();
    return ok;
}

bool VaultCore::resetShopData(const QString& tenantId, const QString& scope, QString* error)
{
    const QString tenant = tenantOr(tenantId);
    if (tenant.trimmed().isEmpty())
        return failWith(error, QStringLiteral("No business was named; nothing was reset."));
    const bool full = scope == QLatin1String("full");
    return writeAndAnnounce(
        [&] {
            for (const char* table : kTransactionTables)
                if (!deleteTenantRows(db, table, tenant, error))
                    return false;
            if (full) {
                for (const char* table : kMasterDataTables)
                    if (!deleteTenantRows(db, table, tenant, error))
                        return false;
            }
            QStringList keys;
            if (!tenantKeys(db, tenant, full, &keys, error))
                return false;
            for (const char* fixed : kResetFixedKeys)
                keys << QString::fromLatin1(fixed);
            for (const QString& key : keys) {
                dropFamilyValue(key);
                if (!deleteKey(db, key, error))
                    return false;
            }
            return true;
        },
        DataChanged, QString(), error);
}

} // namespace zuvenika
