// What the encrypted backup needs of the store beyond the ordinary readers and writers: a whole
// restore as one operation, the row counts that prove a list was read whole, sealed Z reports put
// back as they were sealed, and the keys of the key-value table.
#include "store/VaultCore.h"
#include "store/common/FieldContexts.h"
#include "store/common/JsonFields.h"
#include "store/common/OperationHelpers.h"
#include "store/common/OwnTenantUpsert.h"
#include "store/common/StatementGuard.h"
#include "store/counter/ZReportRecord.h"
#include "store/documents/DocumentRows.h"
#include "store/documents/FinancialDocument.h"
#include "store/frame/FamilyEntries.h"
#include "store/frame/FamilyRegistry.h"

#include <QLatin1String>

#include <algorithm>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

namespace zuvenika {

bool VaultCore::runAsOneOperation(const QString& summary, const std::function<bool()>& body, QString* error)
{
    return writeTransaction(
        [&] {
            announce(0, summary);
            return body();
        },
        error);
}

qint64 VaultCore::countRowsForBackup(const QString& table, const QString& tenantId) const
{
    // Each reader that feeds a backup selects every row of the tenant; exchange rates are shared.
    static const char* const kTenantTables[] = {
        "inventory_categories", "inventory_items", "product_serials",  "documents",  "customers",
        "roles",                "staff_members",   "ledger_accounts",  "vendors",    "expenses_bills",
        "journal_entries",      "z_reports",       "attendances",      "payroll_payments",
        "departments",          "positions",       "tasks",            "leave_requests",
        "campaigns",            "customer_feedback"};
    QMutexLocker lock(&mutex);
    if (!db)
        return 0; // a closed store holds no rows a list could leave out
    if (table == QLatin1String("fx_rates")) {
        StatementGuard q(db, "SELECT COUNT(*) FROM fx_rates;");
        return q.next() ? q.int64(0) : -1;
    }
    for (const char* known : kTenantTables) {
        if (table != QLatin1String(known))
            continue;
        StatementGuard q(db, QStringLiteral("SELECT COUNT(*) FROM %1 WHERE tenant_id = ?;").arg(QLatin1String(known)),
                         StatementGuard::Fixed);
        q.bind(1, tenantId);
        return q.next() ? q.int64(0) : -1;
    }
    return -1;
}

bool VaultCore::restoreZReport(const ZReportRecord& report, QString* error)
{
    if (report.id.trimmed().isEmpty())
        return failWith(error, QStringLiteral("The Z report has no id and was not restored."));
    const QString tenant = tenantOr(report.tenant_id);
    return writeAndAnnounce(
        [&] {
            StatementGuard taken(db, "SELECT z_number FROM z_reports WHERE tenant_id = ? AND z_seq = ? AND id <> ? "
                                     "LIMIT 1;");
            if (taken.bindAll(tenant, report.z_seq, report.id).next())
                return failWith(error, QStringLiteral("The Z report %1 holds the sequence %2 already; %3 was not "
                                                      "restored.")
                                           .arg(taken.text(0))
                                           .arg(report.z_seq)
                                           .arg(report.z_number));
            const QString plain = json::compact(zReportPayload(report));
            const QString stored = enc(kZrep, report.id, plain);
            if (stored.isEmpty())
                return failWith(error, QStringLiteral("The Z report %1 could not be encrypted; it was not restored.")
                                           .arg(report.z_number));
            StatementGuard q(db, "INSERT INTO z_reports(id, tenant_id, z_seq, z_number, period_start, period_end, "
                                 "closed_by, currency, payload_enc, created_at) VALUES(?, ?, ?, ?, ?, ?, ?, ?, ?, ?) "
                                 "ON CONFLICT(id) DO UPDATE SET z_seq=excluded.z_seq, z_number=excluded.z_number, "
                                 "period_start=excluded.period_start, period_end=excluded.period_end, "
                                 "closed_by=excluded.closed_by, currency=excluded.currency, "
                                 "payload_enc=excluded.payload_enc, created_at=excluded.created_at "
                                 "WHERE z_reports.tenant_id = excluded.tenant_id;");
            q.bindAll(report.id, tenant, report.z_seq, report.z_number, report.period_start, report.period_end,
                      report.closed_by, report.currency, stored, report.created_at);
            return stepOwnTenantUpsert(db, q, QStringLiteral("Z report ") + report.z_number, error);
        },
        DataChanged, QString(), error);
}

qint64 VaultCore::readDocumentsForBackup(const QString& tenantId, int workers,
                                         const std::function<void(qsizetype, QList<FinancialDocument>&&)>& sink) const
{
    // Small batches, few waiting: the copied rows of a large store never pile up in memory, and a
    // store of ten thousand documents already keeps every worker busy.
    constexpr qsizetype kBatch = 256;
    using Rows = DocumentRows::StoredRows;
    std::mutex queueMutex;
    std::condition_variable wake;
    std::deque<std::pair<qsizetype, Rows>> queue;
    bool done = false;
    const size_t maxWaiting = size_t(std::max(1, workers));
    const auto work = [&] {
        while (true) {
            std::pair<qsizetype, Rows> job;
            {
                std::unique_lock<std::mutex> lock(queueMutex);
                wake.wait(lock, [&] { return done || !queue.empty(); });
                if (queue.empty())
                    return;
                job = std::move(queue.front());
                queue.pop_front();
            }
            wake.notify_all();
            QList<FinancialDocument> batch;
            batch.reserve(job.second.size());
            for (qsizetype i = 0; i < job.second.size(); ++i)
                batch.append(DocumentRows::fromStored(*this, job.second, i));
            job.second = Rows();
            sink(job.first, std::move(batch));
        }
    };
    const auto hand = [&](qsizetype number, Rows&& rows) {
        std::unique_lock<std::mutex> lock(queueMutex);
        wake.wait(lock, [&] { return queue.size() < maxWaiting; });
        queue.emplace_back(number, std::move(rows));
        lock.unlock();
        wake.notify_all();
    };

    // The lock is held until the workers are done: they decrypt with the store's key, which must
    // not change under them, though they never take the lock themselves.
    QMutexLocker lock(&mutex);
    if (!db)
        return 0;
    std::vector<std::thread> threads;
    for (int i = 0; i < std::max(1, workers); ++i)
        threads.emplace_back(work);
    qint64 read = 0;
    {
        StatementGuard q(db,
                         QLatin1String(DocumentRows::selectColumns())
                             + QLatin1String("WHERE tenant_id = ? ORDER BY created_at DESC;"),
                         StatementGuard::Fixed);
        q.bind(1, tenantId);
        Rows rows;
        qsizetype batches = 0;
        while (q.next()) {
            rows.append(q);
            ++read;
            if (rows.size() == kBatch)
                hand(batches++, std::exchange(rows, Rows()));
        }
        if (rows.size() > 0)
            hand(batches++, std::move(rows));
    }
    {
        std::lock_guard<std::mutex> guard(queueMutex);
        done = true;
    }
    wake.notify_all();
    for (std::thread& t : threads)
        t.join();
    return read;
}

QString VaultCore::familyStoreText(const QString& prefix, const QString& tenantId) const
{
    const FamilyDescriptor* family = FamilyRegistry::familyOfKey(prefix);
    if (family && family->entryKeys && prefix == QLatin1String(family->prefix))
        return FamilyEntries::wholeText(*this, *family, tenantId);
    return getSecret(prefix + tenantId, QString());
}

bool VaultCore::restoreFamilyStoreText(const QString& prefix, const QString& tenantId, const QString& text)
{
    const FamilyDescriptor* family = FamilyRegistry::familyOfKey(prefix);
    if (family && family->entryKeys && prefix == QLatin1String(family->prefix))
        return FamilyEntries::putWholeText(*this, *family, tenantId, text);
    return setSecret(prefix + tenantId, text);
}

QStringList VaultCore::keyValueKeys() const
{
    QMutexLocker lock(&mutex);
    QStringList keys;
    if (!db)
        return keys;
    StatementGuard q(db, "SELECT k FROM secure_kv ORDER BY k;");
    while (q.next())
        keys.append(q.text(0));
    return keys;
}

} // namespace zuvenika
