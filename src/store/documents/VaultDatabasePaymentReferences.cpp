// Payment references of documents: their stored form, the keyed-hash index the document writers
// keep, its one-time filling from the documents stored before it existed, and the look-up.
#include "store/VaultCore.h"
#include "store/common/OperationHelpers.h"

#include "store/common/FieldContexts.h"
#include "store/common/JsonFields.h"
#include "store/common/StatementGuard.h"
#include "store/common/TransactionGuard.h"
#include "store/engine/SchemaPresence.h"

#include <QJsonArray>
#include <QRegularExpression>

namespace zuvenika {

namespace {

constexpr char kPaymentRefLookupContext[] = "pay-ref";

// One row per reference a document names, under the keyed hash of its stored form (references sit
// in encrypted metadata, so they are never kept in the clear here). The marker table gets its one
// row once the documents stored before the index existed have been indexed; documents written
// since are kept by their writers, and a deleted document takes its rows with it.
const char* const kPaymentRefSchema = R"SQL(
CREATE TABLE IF NOT EXISTS payment_references (
  doc_id TEXT NOT NULL, tenant_id TEXT NOT NULL, ref_lookup TEXT NOT NULL,
  PRIMARY KEY (doc_id, ref_lookup));
CREATE INDEX IF NOT EXISTS idx_payment_refs_lookup ON payment_references(tenant_id, ref_lookup);
CREATE TABLE IF NOT EXISTS payment_references_filled (filled_at TEXT NOT NULL);
CREATE TRIGGER IF NOT EXISTS payment_references_follow_documents AFTER DELETE ON documents
BEGIN DELETE FROM payment_references WHERE doc_id = OLD.id; END;
)SQL";

bool paymentReferenceIndexFilled(sqlite3* db)
{
    StatementGuard q(db, "SELECT 1 FROM payment_references_filled LIMIT 1;");
    return q.next();
}

} // namespace

QString VaultCore::paymentReferenceForm(const QString& reference)
{
    static const QRegularExpression separators(QStringLiteral("[\\s-]+"));
    return reference.trimmed().toUpper().remove(separators);
}

QStringList VaultCore::paymentReferencesOfMetadata(const QString& metadataJson)
{
    QStringList out;
    if (metadataJson.trimmed().isEmpty())
        return out;
    const QJsonObject meta = json::parseObject(metadataJson);
    const auto add = [&out](const QJsonValue& value) {
        const QString form = paymentReferenceForm(json::anyToText(value));
        if (!form.isEmpty() && !out.contains(form))
            out.append(form);
    };
    add(meta.value(QLatin1String("payment_reference")));
    for (const QJsonValue& leg : meta.value(QLatin1String("split_tenders")).toArray())
        add(leg.toObject().value(QLatin1String("reference")));
    return out;
}

bool VaultCore::indexPaymentReferencesUnlocked(const QString& tenantId, const QString& docId,
                                               const QString& metadataJson)
{
    if (!db)
        return false;
    StatementGuard clear(db, "DELETE FROM payment_references WHERE doc_id = ?;");
    if (!clear.bind(1, docId).exec())
        return false;
    const QStringList references = paymentReferencesOfMetadata(metadataJson);
    if (references.isEmpty())
        return true;
    StatementGuard add(db, "INSERT OR IGNORE INTO payment_references(doc_id, tenant_id, ref_lookup) VALUES(?, ?, ?);");
    for (const QString& reference : references) {
        const QString lookup = vault.keyedLookupHash(reference.toUtf8(), kPaymentRefLookupContext);
        if (lookup.isEmpty())
            return false;
        add.reset();
        if (!add.bindAll(docId, tenantId, lookup).exec())
            return false;
    }
    return true;
}

bool VaultCore::ensurePaymentReferenceIndex(QString* error)
{
    QMutexLocker lock(&mutex);
    if (!db)
        return failWith(error, QStringLiteral("The store is not open."));
    if (!SchemaPresence(db).covers(kPaymentRefSchema) && !execSql(db, kPaymentRefSchema, error))
        return false;
    if (paymentReferenceIndexFilled(db) || !vault.isInitialised())
        return true;
    // The documents of every tenant in one transaction, so a fill cut short leaves no marker and
    // is simply done again.
    TransactionGuard txn(db);
    if (!txn.usable())
        return true;
    {
        StatementGuard q(db, "SELECT id, tenant_id, metadata_enc FROM documents "
                             "WHERE metadata_enc IS NOT NULL AND metadata_enc <> '';");
        while (q.next()) {
            bool readable = false;
            const QString id = q.text(0);
            const QString metadata = dec(kDoc, id, q.text(2), &readable);
            // Unreadable metadata names no reference that could be compared.
            if (readable && !indexPaymentReferencesUnlocked(q.text(1), id, metadata))
                return true;
        }
    }
    StatementGuard mark(db, "INSERT INTO payment_references_filled(filled_at) VALUES(?);");
    if (mark.bind(1, nowIsoUtc()).exec())
        txn.commit();
    return true;
}

bool VaultCore::findDocumentByPaymentReference(const QString& tenantId, const QString& reference, QString* docNumber)
{
    QMutexLocker lock(&mutex);
    if (!db)
        return false;
    const QString wanted = paymentReferenceForm(reference);
    if (wanted.isEmpty())
        return false;
    const QString tenant = tenantOr(tenantId);
    if (!paymentReferenceIndexFilled(db))
        ensurePaymentReferenceIndex();

    const auto firstNaming = [&](StatementGuard& q) {
        while (q.next()) {
            bool readable = false;
            const QString metadata = dec(kDoc, q.text(0), q.text(2), &readable);
            if (readable && paymentReferencesOfMetadata(metadata).contains(wanted)) {
                if (docNumber)
                    *docNumber = q.text(1);
                return true;
            }
        }
        return false;
    };
    if (paymentReferenceIndexFilled(db)) {
        const QString lookup = vault.keyedLookupHash(wanted.toUtf8(), kPaymentRefLookupContext);
        // CROSS JOIN keeps the index table first: otherwise the planner may walk every document
        // of the tenant in date order and probe the index for each.
        StatementGuard q(db, "SELECT d.id, d.doc_number, d.metadata_enc FROM payment_references r "
                             "CROSS JOIN documents d ON d.id = r.doc_id AND d.tenant_id = r.tenant_id "
                             "WHERE r.tenant_id = ? AND r.ref_lookup = ? ORDER BY d.created_at DESC;");
        q.bindAll(tenant, lookup);
        return firstNaming(q);
    }
    // The index could not be filled (the disk refused the write): every document is read instead,
    // slower but never missing an earlier use of the reference.
    StatementGuard q(db, "SELECT id, doc_number, metadata_enc FROM documents WHERE tenant_id = ? "
                         "AND metadata_enc IS NOT NULL AND metadata_enc <> '' ORDER BY created_at DESC;");
    q.bind(1, tenant);
    return firstNaming(q);
}

} // namespace zuvenika
