// Documents: numbering, saving, listing and the metadata replacement.
#include "store/VaultCore.h"
#include "store/common/OperationHelpers.h"

#include "store/documents/DocumentRows.h"
#include "store/common/FieldContexts.h"
#include "store/documents/FinancialDocument.h"
#include "store/common/JsonFields.h"
#include "store/common/StatementGuard.h"

#include <QDateTime>

namespace zuvenika {

namespace {

// The tenant's documents (of one type, unless it is empty), newest first.
QString tenantDocumentsSql(const QString& docType)
{
    return QLatin1String(DocumentRows::selectColumns())
        + (docType.isEmpty() ? QLatin1String("WHERE tenant_id = ? ORDER BY created_at DESC;")
                             : QLatin1String("WHERE tenant_id = ? AND doc_type = ? ORDER BY created_at DESC;"));
}

} // namespace

QString VaultCore::nextDocumentNumber(const QString& tenantId, const QString& docType) const
{
    QMutexLocker lock(&mutex);
    return DocumentRows::nextNumber(*this, tenantId, docType);
}

bool VaultCore::saveDocument(const FinancialDocument& doc, bool queueSync, QString* error)
{
    FinancialDocument row = doc;
    const QString now = nowIsoUtc();
    if (row.created_at.isEmpty())
        row.created_at = now;
    row.updated_at = now;
    if (row.id.trimmed().isEmpty())
        return failWith(error, QStringLiteral("The document has no id; nothing was saved."));
    return writeAndAnnounce(
        [&] { return DocumentRows::write(*this, row, DocumentRows::Write::Upsert, queueSync, error); }, DataChanged,
        QStringLiteral("Saved ") + row.doc_number, error);
}

QList<FinancialDocument> VaultCore::getDocuments(const QString& tenantId, const QString& docType) const
{
    QMutexLocker lock(&mutex);
    QList<FinancialDocument> out;
    if (!db)
        return out;
    StatementGuard q(db, tenantDocumentsSql(docType), StatementGuard::Fixed);
    q.bind(1, tenantId);
    if (!docType.isEmpty())
        q.bind(2, docType);
    while (q.next())
        out.append(DocumentRows::fromRow(*this, q));
    return out;
}

QList<FinancialDocument> VaultCore::getDocumentTotals(const QString& tenantId) const
{
    QMutexLocker lock(&mutex);
    QList<FinancialDocument> out;
    if (!db)
        return out;
    // getDocuments' own statement, so that documents of one time come in the same order.
    StatementGuard q(db, tenantDocumentsSql(QString()), StatementGuard::Fixed);
    q.bind(1, tenantId);
    while (q.next())
        out.append(DocumentRows::totalsFromRow(*this, q));
    return out;
}

QList<FinancialDocument> VaultCore::getNewestDocuments(const QString& tenantId, int limit) const
{
    QMutexLocker lock(&mutex);
    QList<FinancialDocument> out;
    if (!db || limit < 1)
        return out;
    StatementGuard q(db,
                     QLatin1String(DocumentRows::selectColumns())
                         + QLatin1String("WHERE tenant_id = ? ORDER BY created_at DESC LIMIT ?;"),
                     StatementGuard::Fixed);
    q.bindAll(tenantId, limit);
    while (q.next())
        out.append(DocumentRows::fromRow(*this, q));
    return out;
}

QList<FinancialDocument> VaultCore::getDocumentHeads(const QString& tenantId) const
{
    QMutexLocker lock(&mutex);
    QList<FinancialDocument> out;
    if (!db)
        return out;
    StatementGuard q(db, QLatin1String(DocumentRows::headColumns()) + QLatin1String("WHERE tenant_id = ?;"),
                     StatementGuard::Fixed);
    q.bind(1, tenantId);
    while (q.next())
        out.append(DocumentRows::headFromRow(*this, q));
    return out;
}

QList<FinancialDocument> VaultCore::getDocumentsCreatedAfter(const QString& tenantId, const QString& sinceIso) const
{
    const QDateTime since = QDateTime::fromString(sinceIso.trimmed(), Qt::ISODateWithMs);
    if (!since.isValid())
        return getDocuments(tenantId, QString());
    QMutexLocker lock(&mutex);
    QList<FinancialDocument> out;
    if (!db)
        return out;
    // Two ranges of the date index: the texts from a day before the time on (room for any offset a
    // time was written with; every text that begins with a letter sorts there too) and the texts
    // below "0" (empty, blanks), which are no time at all. The times themselves are then compared.
    // A text that begins with a digit but is no time, from before that day, is not seen.
    const QString from = since.toUTC().addDays(-1).toString(QStringLiteral("yyyy-MM-dd"));
    const QLatin1String select(DocumentRows::selectColumns());
    StatementGuard q(db,
                     select + QLatin1String("WHERE tenant_id = ? AND created_at >= ? UNION ALL ") + select
                         + QLatin1String("WHERE tenant_id = ? AND created_at < '0' ORDER BY 17 DESC;"),
                     StatementGuard::Fixed);
    q.bindAll(tenantId, from, tenantId);
    constexpr int kCreatedAtColumn = 16; // of selectColumns(): compared before anything is decrypted
    while (q.next()) {
        const QDateTime at = QDateTime::fromString(q.text(kCreatedAtColumn), Qt::ISODateWithMs);
        if (!at.isValid() || at > since)
            out.append(DocumentRows::fromRow(*this, q));
    }
    return out;
}

QList<FinancialDocument> VaultCore::getDocumentsCreatedOrPaidAfter(const QString& tenantId,
                                                                   const QString& sinceIso) const
{
    QList<FinancialDocument> out = getDocumentsCreatedAfter(tenantId, sinceIso);
    const QDateTime since = QDateTime::fromString(sinceIso.trimmed(), Qt::ISODateWithMs);
    if (!since.isValid())
        return out;
    QMutexLocker lock(&mutex);
    if (!db)
        return out;
    // Older invoices saved since the time (a payment is a save): those the first read left out,
    // made at the time or before it (the day before it too, which that read compares and drops).
    const QString from = since.toUTC().addDays(-1).toString(QStringLiteral("yyyy-MM-dd"));
    const QString until = since.toUTC().addDays(1).toString(QStringLiteral("yyyy-MM-dd"));
    StatementGuard q(db,
                     QLatin1String(DocumentRows::selectColumns())
                         + QLatin1String("WHERE tenant_id = ? AND doc_type = 'invoice' AND updated_at >= ? "
                                         "AND created_at >= '0' AND created_at < ?;"),
                     StatementGuard::Fixed);
    q.bindAll(tenantId, from, until);
    constexpr int kCreatedAtColumn = 16;
    constexpr int kUpdatedAtColumn = 17;
    while (q.next()) {
        const QDateTime made = QDateTime::fromString(q.text(kCreatedAtColumn), Qt::ISODateWithMs);
        if (made.isValid() && made > since)
            continue; // made after the time: the first read has it
        const QDateTime at = QDateTime::fromString(q.text(kUpdatedAtColumn), Qt::ISODateWithMs);
        if (at.isValid() && at > since)
            out.append(DocumentRows::fromRow(*this, q));
    }
    return out;
}

bool VaultCore::findDocument(const QString& tenantId, const QString& localUuidOrId, FinancialDocument* out) const
{
    QMutexLocker lock(&mutex);
    if (!db || localUuidOrId.isEmpty())
        return false;
    // "+tenant_id" keeps the planner off the tenant's indexes, which would walk the tenant's
    // documents one by one: the id and the local id are looked up in their own indexes instead.
    StatementGuard q(db,
                     QLatin1String(DocumentRows::selectColumns())
                         + QLatin1String("WHERE +tenant_id = ? AND (local_uuid = ? OR id = ?) LIMIT 1;"),
                     StatementGuard::Fixed);
    if (!q.bindAll(tenantId, localUuidOrId, localUuidOrId).next())
        return false;
    if (out)
        *out = DocumentRows::fromRow(*this, q);
    return true;
}

bool VaultCore::findDocumentByNumber(const QString& tenantId, const QString& docType, const QString& docNumber,
                                     FinancialDocument* out) const
{
    QMutexLocker lock(&mutex);
    if (!db || docNumber.isEmpty())
        return false;
    // Numbers are unique per tenant and type: the unique index answers without reading other rows.
    StatementGuard q(db,
                     QLatin1String(DocumentRows::selectColumns())
                         + QLatin1String("WHERE tenant_id = ? AND doc_type = ? AND doc_number = ? LIMIT 1;"),
                     StatementGuard::Fixed);
    if (!q.bindAll(tenantId, docType, docNumber).next())
        return false;
    if (out)
        *out = DocumentRows::fromRow(*this, q);
    return true;
}

bool VaultCore::updateDocumentMetadata(const QString& localUuid, const QString& metadataJson)
{
    QMutexLocker lock(&mutex);
    if (!db)
        return false;
    QString id, tenant, local, type, number;
    {
        StatementGuard q(db, "SELECT id, tenant_id, local_uuid, doc_type, doc_number FROM documents "
                             "WHERE local_uuid = ? OR id = ? LIMIT 1;");
        if (!q.bindAll(localUuid, localUuid).next())
            return false;
        id = q.text(0);
        tenant = q.text(1);
        local = q.text(2).isEmpty() ? id : q.text(2);
        type = q.text(3);
        number = q.text(4);
    }
    const QString stored = enc("doc:", id, metadataJson);
    if (stored.isEmpty() && !metadataJson.isEmpty())
        return false;
    // The synced flag stays as it is: the change itself still has to reach the cloud.
    return writeTransaction([&] {
        StatementGuard u(db, "UPDATE documents SET metadata_enc = ?, updated_at = ? WHERE id = ? AND tenant_id = ?;");
        if (!u.bindAll(stored, nowIsoUtc(), id, tenant).exec() || sqlite3_changes(db) != 1
            || !indexPaymentReferencesUnlocked(tenant, id, metadataJson) || !keepDocumentPostingUnlocked(id))
            return false;
        return enqueueOutboxUnlocked(tenant, QStringLiteral("document"), id, local, QStringLiteral("update"),
                                     QJsonObject{{"doc_type", type},
                                                 {"doc_number", number},
                                                 {"metadata", json::parseObject(metadataJson)}});
    });
}

bool VaultCore::storeCloudDocumentMetadata(const QString& tenantId, const QString& localUuidOrId,
                                           const QJsonObject& metadata, QString* error)
{
    if (localUuidOrId.isEmpty())
        return failWith(error, QStringLiteral("No document was named."));
    return writeAndAnnounce(
        [&] {
            QString id, stored;
            {
                // By the id and local id indexes, as findDocument reads.
                StatementGuard q(db, "SELECT id, metadata_enc FROM documents WHERE +tenant_id = ? "
                                     "AND (local_uuid = ? OR id = ?) ORDER BY local_uuid = ? DESC LIMIT 1;");
                if (!q.bindAll(tenantId, localUuidOrId, localUuidOrId, localUuidOrId).next())
                    return failWith(error, QStringLiteral("No document of this business matches %1.").arg(localUuidOrId));
                id = q.text(0);
                stored = q.text(1);
            }
            bool readable = true;
            QJsonObject merged = json::parseObject(dec(kDoc, id, stored, &readable));
            if (!readable)
                return failWith(error, QStringLiteral("The stored details of the document could not be read."));
            for (auto it = metadata.constBegin(); it != metadata.constEnd(); ++it)
                merged.insert(it.key(), it.value());
            const QString text = json::compact(merged);
            const QString encrypted = enc(kDoc, id, text);
            if (encrypted.isEmpty() && !text.isEmpty())
                return failWith(error, QStringLiteral("The document's details could not be encrypted."));
            StatementGuard u(db, "UPDATE documents SET metadata_enc = ?, updated_at = ?, "
                                 "is_synced = NOT EXISTS (SELECT 1 FROM sync_outbox WHERE tenant_id = ? "
                                 "AND entity_type = 'document' AND entity_id = ? AND status = 'pending') "
                                 "WHERE id = ? AND tenant_id = ?;");
            return u.bindAll(encrypted, nowIsoUtc(), tenantId, id, id, tenantId).exec() && sqlite3_changes(db) == 1
                && indexPaymentReferencesUnlocked(tenantId, id, text) && keepDocumentPostingUnlocked(id);
        },
        DataChanged, QString(), error);
}

} // namespace zuvenika
