#include "BenchData.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QUuid>

#include <sqlite3.h>

namespace zuvenika::bench {

QString BenchData::randomEncText(int plainBytes)
{
    QByteArray blob(12 + plainBytes + 16, '\0');
    QRandomGenerator::global()->fillRange(reinterpret_cast<quint32*>(blob.data()), int(blob.size() / 4));
    return QStringLiteral("ENC1:") + QString::fromLatin1(blob.toBase64());
}

QString BenchData::workDir(const QString& name)
{
    QString base = qEnvironmentVariable("ZUVENIKA_BENCH_DIR");
    if (base.isEmpty())
        base = QDir::temp().filePath(QStringLiteral("zuvenika-bench"));
    const QString dir = QDir(base).filePath(name);
    QDir(dir).removeRecursively();
    QDir().mkpath(base);
    return dir;
}

bool BenchData::fillDocumentsRaw(const QString& dbPath, const QString& tenantId, qint64 n, QString* error)
{
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(QFile::encodeName(dbPath).constData(), &db, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) {
        if (error)
            *error = QStringLiteral("cannot open %1").arg(dbPath);
        sqlite3_close_v2(db);
        return false;
    }
    sqlite3_exec(db, "PRAGMA journal_mode=WAL; PRAGMA synchronous=OFF; BEGIN;", nullptr, nullptr, nullptr);
    sqlite3_stmt* st = nullptr;
    sqlite3_prepare_v2(db,
                       "INSERT INTO documents(id, tenant_id, doc_type, doc_number, status, currency, subtotal, tax_total,"
                       " discount_amt, grand_total, customer_name_enc, customer_phone_enc, customer_email_enc,"
                       " payment_method, notes_enc, line_items_enc, created_at, updated_at, is_synced, local_uuid,"
                       " metadata_enc) VALUES(?,?,?,?,?,'KES',?,?,0,?,?,?,'','Cash',?,?,?,?,1,?,?)",
                       -1, &st, nullptr);
    const QDateTime start = QDateTime::currentDateTimeUtc().addDays(-730);
    auto bind = [&](int i, const QString& s) {
        const QByteArray b = s.toUtf8();
        sqlite3_bind_text(st, i, b.constData(), int(b.size()), SQLITE_TRANSIENT);
    };
    auto* rng = QRandomGenerator::global();
    bool ok = true;
    for (qint64 i = 0; i < n && ok; ++i) {
        const bool receipt = (i % 5) != 0;
        const QString type = receipt ? QStringLiteral("receipt") : QStringLiteral("invoice");
        const QDateTime at = start.addSecs(i * (730LL * 86400 / qMax<qint64>(n, 1)));
        const QString stamp = at.toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss.zzzZ"));
        const double total = 50 + rng->bounded(5000);
        const QString id = QUuid::createUuid().toString(QUuid::WithoutBraces);
        bind(1, id);
        bind(2, tenantId);
        bind(3, type);
        bind(4, QStringLiteral("%1-%2-%3").arg(receipt ? "RCP" : "INV", at.toString("yyyyMM")).arg(i + 1, 4, 10, QChar('0')));
        bind(5, receipt ? QStringLiteral("paid") : QStringLiteral("unpaid"));
        sqlite3_bind_double(st, 6, total / 1.16);
        sqlite3_bind_double(st, 7, total - total / 1.16);
        sqlite3_bind_double(st, 8, total);
        bind(9, randomEncText(14));
        bind(10, randomEncText(12));
        bind(11, randomEncText(8));
        bind(12, randomEncText(160));
        bind(13, stamp);
        bind(14, stamp);
        bind(15, id);
        bind(16, randomEncText(60));
        ok = sqlite3_step(st) == SQLITE_DONE;
        sqlite3_reset(st);
        if (i % 100000 == 99999) {
            sqlite3_exec(db, "COMMIT; BEGIN;", nullptr, nullptr, nullptr);
        }
    }
    sqlite3_finalize(st);
    sqlite3_exec(db, ok ? "COMMIT;" : "ROLLBACK;", nullptr, nullptr, nullptr);
    sqlite3_wal_checkpoint_v2(db, nullptr, SQLITE_CHECKPOINT_TRUNCATE, nullptr, nullptr);
    if (!ok && error)
        *error = QString::fromUtf8(sqlite3_errmsg(db));
    sqlite3_close_v2(db);
    return ok;
}

} // namespace zuvenika::bench
