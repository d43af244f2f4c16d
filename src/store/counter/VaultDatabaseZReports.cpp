// Z reports: the sealed end-of-day closures of the register, each numbered after the newest one
// and carrying its grand total forward.
#include "store/VaultCore.h"
#include "store/common/FieldContexts.h"
#include "store/common/OperationHelpers.h"

#include "core/Clock.h"
#include "store/common/JsonFields.h"
#include "store/common/StatementGuard.h"
#include "store/counter/ZReportRecord.h"

#include <QJsonDocument>
#include <QTimeZone>

#include <algorithm>
#include <cmath>
#include <initializer_list>

namespace zuvenika {

namespace {


// One row as read back. The plain columns are filled even when the encrypted figures cannot be
// read, so a damaged report can still be listed and named by its number.
struct StoredZReport
{
    ZReportRecord report;
    // Decrypted, parsed, and holding the grand total that the next closure carries forward.
    bool chainReadable = false;
};

// A figure that is not a number would be sealed as null, and the closure after it could then
// never carry the grand total forward.
bool figuresAreNumbers(const ZReportRecord& r)
{
    // The two grand totals are not in this list because saveZReport() works them out later and
    // checks the new one there.
    for (double v : {r.opening_float, r.cash_sales, r.mpesa_sales, r.card_sales, r.bank_sales, r.gross_sales,
                     r.discount_total, r.tax_total, r.net_sales, r.refunds_total, r.expected_cash, r.counted_cash,
                     r.variance_cash}) {
        if (!std::isfinite(v))
            return false;
    }
    return true;
}

// Highest sequence first; among repeats an older store may hold, the later insert first.
bool readZReports(sqlite3* db, const CryptoVault& vault, const QString& tenantId, bool newestOnly,
                  const std::function<void(StoredZReport&&)>& visit)
{
    StatementGuard q(db, newestOnly ? "SELECT id, tenant_id, z_seq, z_number, period_start, period_end, closed_by, "
                                      "currency, payload_enc, created_at FROM z_reports WHERE tenant_id = ? "
                                      "ORDER BY z_seq DESC, rowid DESC LIMIT 1;"
                                    : "SELECT id, tenant_id, z_seq, z_number, period_start, period_end, closed_by, "
                                      "currency, payload_enc, created_at FROM z_reports WHERE tenant_id = ? "
                                      "ORDER BY z_seq DESC, rowid DESC;");
    q.bind(1, tenantId);
    while (q.next()) {
        StoredZReport row;
        ZReportRecord& r = row.report;
        r.id = q.text(0);
        r.tenant_id = q.text(1);
        r.z_seq = q.integer(2);
        r.z_number = q.text(3);
        r.period_start = q.text(4);
        r.period_end = q.text(5);
        r.closed_by = q.text(6);
        r.currency = q.text(7);
        r.created_at = q.text(9);
        bool decrypted = false;
        // The context is built from kZrep and the row's own id, the same two values saveZReport()
        // gives enc(), so the two places must change together.
        const QString plain = vault.decryptString(q.text(8), QByteArray(kZrep) + r.id.toUtf8(), &decrypted);
        const QJsonDocument doc = decrypted ? QJsonDocument::fromJson(plain.toUtf8()) : QJsonDocument();
        if (doc.isObject()) {
            readZReportFigures(doc.object(), r);
            // A missing or null total would read as 0, which looks like a real total; testing the
            // type keeps the two apart.
            row.chainReadable = doc.object().value(QLatin1String("new_grand_total")).isDouble();
        }
        // Rows whose figures could not be read are passed on too; the caller decides by
        // chainReadable.
        visit(std::move(row));
    }
    // Only a run that reached the end of the rows counts as read. No rows at all is still true,
    // which lets saveZReport() tell a first closure from a failed read.
    return q.prepared() && q.lastCode() == SQLITE_DONE;
}

bool readZReports(sqlite3* db, const CryptoVault& vault, const QString& tenantId, bool newestOnly,
                  std::vector<StoredZReport>* out)
{
    return readZReports(db, vault, tenantId, newestOnly, [&](StoredZReport&& row) { out->push_back(std::move(row)); });
}

} // namespace

std::vector<ZReportRecord> VaultCore::getZReports(const QString& tenantId) const
{
    std::vector<ZReportRecord> out;
    visitZReports(tenantId, [&](ZReportRecord&& r) { out.push_back(std::move(r)); });
    return out;
}

void VaultCore::visitZReports(const QString& tenantId, const std::function<void(ZReportRecord&&)>& visit) const
{
    QMutexLocker lock(&mutex);
    if (!db)
        return;
    // The callback runs with the store's mutex held, so a slow one keeps other users of that mutex
    // waiting.
    readZReports(db, vault, tenantId, false, [&](StoredZReport&& row) { visit(std::move(row.report)); });
}

QString VaultCore::lastZClosureIso(const QString& tenantId) const
{
    {
        QMutexLocker lock(&mutex);
        if (db) {
            StatementGuard q(db, "SELECT period_end FROM z_reports WHERE tenant_id = ? "
                                 "ORDER BY z_seq DESC, rowid DESC LIMIT 1;");
            q.bind(1, tenantId);
            if (q.next())
                return q.text(0);
        }
    }
    // With no closure yet, or no open store, the period starts at today's local midnight, given in
    // UTC: at UTC+3 that is 21:00 of the day before.
    const QDateTime midnight(Clock::today(), QTime(0, 0), QTimeZone::systemTimeZone());
    return midnight.toUTC().toString(Qt::ISODate);
}

// Seals a closure in order: fill the blanks, read the newest report, number and chain the new one,
// then insert it and queue it in one transaction. The report is changed in place, so after a
// failure it may already carry an id, a number and totals.
bool VaultCore::saveZReport(ZReportRecord& report, bool queueSync, QString* error)
{
    QString failure;
    {
        QMutexLocker lock(&mutex);
        if (!db)
            return failWith(error, QStringLiteral("The store is not open; the Z report was not sealed."));
        if (!figuresAreNumbers(report))
            return failWith(error, QStringLiteral("A figure of the Z report is not a number; it was not sealed."));
        // The id is needed before encryption, which is tied to it, and the tenant before the
        // newest report is looked up.
        if (report.id.isEmpty())
            report.id = newUuid();
        if (report.tenant_id.isEmpty())
            report.tenant_id = currentTenantId();
        if (report.created_at.isEmpty())
            report.created_at = nowIsoUtc();
        // This end is what lastZClosureIso() returns afterwards, so it must not be left blank.
        if (report.period_end.isEmpty())
            report.period_end = report.created_at;

        // The lock is held from here to the commit, so numbering and chaining cannot interleave.
        std::vector<StoredZReport> newest;
        if (!readZReports(db, vault, report.tenant_id, true, &newest))
            return failWith(error,
                            QStringLiteral("The previous Z report could not be read (%1); the Z report was not sealed.")
                                .arg(QString::fromUtf8(sqlite3_errmsg(db))));
        double carried = 0;
        int next = 1;
        if (!newest.empty()) {
            const StoredZReport& previous = newest.front();
            // Starting the grand total again at 0 would break the chain for good.
            if (!previous.chainReadable)
                return failWith(error,
                                QStringLiteral("The previous Z report %1 cannot be read, so its grand total cannot be "
                                               "carried forward. The Z report was not sealed; restore the workspace "
                                               "from a backup or snapshot first.")
                                    .arg(previous.report.z_number));
            carried = previous.report.new_grand_total;
            // The first closure is 1, one after 7 is 8, and a stored number below zero still leads
            // to 1.
            next = std::max(previous.report.z_seq + 1, 1);
        }
        report.z_seq = next;
        report.z_number = zReportNumber(next);
        report.prev_grand_total = carried;
        // Gross sales are what accumulates: 1000 carried and 250 gross give 1250, whatever the
        // discounts and refunds.
        report.new_grand_total = carried + report.gross_sales;
        // Two finite figures can still add up to infinity, which JSON cannot hold as a number.
        if (!std::isfinite(report.new_grand_total))
            return failWith(error, QStringLiteral("The grand total is out of range; the Z report was not sealed."));

        // Built only after the number and totals are set, as the same object is both encrypted
        // into the row and queued for sync.
        const QJsonObject payload = zReportPayload(report);
        QString txError;
        const bool sealed = writeTransaction(
            [&] {
                const QString plain = json::compact(payload);
                const QString stored = enc(kZrep, report.id, plain);
                if (stored.isEmpty()) {
                    failure = QStringLiteral("The Z report could not be encrypted; it was not sealed.");
                    return false;
                }
                StatementGuard q(db, "INSERT INTO z_reports(id, tenant_id, z_seq, z_number, period_start, period_end, "
                                     "closed_by, currency, payload_enc, created_at) VALUES(?, ?, ?, ?, ?, ?, ?, ?, ?, ?);");
                if (!q.bindAll(report.id, report.tenant_id, report.z_seq, report.z_number, report.period_start,
                               report.period_end, report.closed_by, report.currency, stored, report.created_at)
                         .exec()) {
                    // The error is read straight after the failed insert, before another call on
                    // the connection can replace it. The extended code tells a repeated id from
                    // other broken constraints.
                    failure = sqlite3_extended_errcode(db) == SQLITE_CONSTRAINT_PRIMARYKEY
                        ? QStringLiteral("This Z report has already been sealed.")
                        : QStringLiteral("The Z report could not be sealed: ") + QString::fromUtf8(sqlite3_errmsg(db));
                    return false;
                }
                // Queued inside the transaction, so that a report that cannot be queued is not
                // kept either.
                if (queueSync
                    && !enqueueOutboxUnlocked(report.tenant_id, QStringLiteral("z_report"), report.id, report.id,
                                              QStringLiteral("create"), payload)) {
                    failure = QStringLiteral("The Z report could not be queued for sync; it was not sealed.");
                    return false;
                }
                return true;
            },
            &txError);
        // The reason noted inside the transaction is the more exact one; txError serves when the
        // body noted none, such as a failure to begin or commit.
        if (!sealed)
            return failWith(error, failure.isEmpty() ? txError : failure);
    }
    // Announced here, once the lock held from the numbering to the commit is released.
    emit dataChanged();
    emit vaultCommitted(QStringLiteral("Fiscal ") + report.z_number + QStringLiteral(" closed & sealed"));
    return true;
}

} // namespace zuvenika
