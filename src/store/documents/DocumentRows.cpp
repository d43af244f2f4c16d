#include "store/documents/DocumentRows.h"
#include "store/common/FieldContexts.h"

#include "core/Clock.h"
#include "store/documents/DocumentBalance.h"
#include "store/documents/DocumentNumbering.h"
#include "store/documents/FinancialDocument.h"
#include "store/ledger/BooksCurrency.h"
#include "store/common/JsonFields.h"
#include "store/common/OperationHelpers.h"
#include "store/common/StatementGuard.h"
#include "store/VaultCore.h"

#include <QJsonDocument>

#include <openssl/crypto.h>

#include <algorithm>

namespace zuvenika {

const char* DocumentRows::selectColumns()
{
    return "SELECT id, tenant_id, doc_type, doc_number, status, currency, subtotal, tax_total, discount_amt, "
           "grand_total, customer_name_enc, customer_phone_enc, customer_email_enc, payment_method, notes_enc, "
           "line_items_enc, created_at, updated_at, is_synced, local_uuid, metadata_enc FROM documents ";
}

const char* DocumentRows::headColumns()
{
    return "SELECT id, tenant_id, doc_type, doc_number, status, currency, subtotal, tax_total, discount_amt, "
           "grand_total, customer_name_enc, NULL, NULL, payment_method, NULL, NULL, created_at, updated_at, "
           "is_synced, local_uuid, NULL FROM documents ";
}

template <typename Row>
FinancialDocument DocumentRows::columnsOf(const Row& q)
{
    FinancialDocument d;
    d.id = q.text(0);
    d.tenant_id = q.text(1);
    d.doc_type = q.text(2);
    d.doc_number = q.text(3);
    d.status = q.text(4);
    d.currency = q.text(5);
    d.subtotal = q.real(6);
    d.tax_total = q.real(7);
    d.discount_amt = q.real(8);
    d.grand_total = q.real(9);
    d.payment_method = q.text(13);
    d.created_at = q.text(16);
    d.updated_at = q.text(17);
    d.is_synced = q.integer(18) != 0;
    d.local_uuid = q.text(19);
    return d;
}

template <typename Row>
FinancialDocument DocumentRows::headOf(const VaultCore& store, const Row& q)
{
    FinancialDocument d = columnsOf(q);
    d.customer_name = store.dec(kDoc, d.id, q.text(10));
    return d;
}

template <typename Row>
FinancialDocument DocumentRows::documentOf(const VaultCore& store, const Row& q)
{
    FinancialDocument d = headOf(store, q);
    const auto dec = [&](int col) { return store.dec(kDoc, d.id, q.text(col)); };
    d.customer_phone = dec(11);
    d.customer_email = dec(12);
    d.notes = dec(14);
    const QJsonDocument lines = QJsonDocument::fromJson(dec(15).toUtf8());
    for (const QJsonValue& v : lines.array())
        d.line_items.append(documentLineFromJson(v.toObject()));
    d.metadata = dec(20);
    return d;
}

FinancialDocument DocumentRows::headFromRow(const VaultCore& store, const StatementGuard& q)
{
    return headOf(store, q);
}

FinancialDocument DocumentRows::fromRow(const VaultCore& store, const StatementGuard& q)
{
    return documentOf(store, q);
}

FinancialDocument DocumentRows::totalsFromRow(const VaultCore& store, const StatementGuard& q)
{
    FinancialDocument d = columnsOf(q);
    d.metadata = store.dec(kDoc, d.id, q.text(20));
    return d;
}

void DocumentRows::StoredRows::append(const StatementGuard& q)
{
    for (int col = 0; col < kColumns; ++col) {
        const auto* p = static_cast<const char*>(sqlite3_column_blob(q.handle(), col));
        if (p)
            texts.append(p, sqlite3_column_bytes(q.handle(), col));
        ends.push_back(texts.size());
    }
    amounts.push_back({q.real(6), q.real(7), q.real(8), q.real(9)});
    synced.push_back(q.integer(18));
}

QString DocumentRows::StoredRows::Row::text(int col) const
{
    const size_t field = size_t(index) * kColumns + size_t(col);
    const qsizetype begin = field == 0 ? 0 : rows.ends[field - 1];
    return QString::fromUtf8(rows.texts.constData() + begin, rows.ends[field] - begin);
}

QByteArrayView DocumentRows::StoredRows::Row::bytes(int col) const
{
    const size_t field = size_t(index) * kColumns + size_t(col);
    const qsizetype begin = field == 0 ? 0 : rows.ends[field - 1];
    return QByteArrayView(rows.texts.constData() + begin, rows.ends[field] - begin);
}

FinancialDocument DocumentRows::fromStored(const VaultCore& store, const StoredRows& rows, qsizetype index)
{
    // What documentOf reads from a live row, with each sealed field opened from its stored bytes
    // under the one context of the document and the lines parsed from the UTF-8 they open to.
    const StoredRows::Row q{rows, index};
    FinancialDocument d = columnsOf(q);
    const QByteArray context = VaultCore::ctx(kDoc, d.id);
    const auto text = [&](int col) {
        QByteArray plain = store.vault.decryptUtf8(q.bytes(col), context);
        const QString value = QString::fromUtf8(plain.constData(), plain.size());
        OPENSSL_cleanse(plain.data(), size_t(plain.size()));
        return value;
    };
    d.customer_name = text(10);
    d.customer_phone = text(11);
    d.customer_email = text(12);
    d.notes = text(14);
    QByteArray lineText = store.vault.decryptUtf8(q.bytes(15), context);
    // Text that is not plain ASCII goes through UTF-16 and back as before, so bytes that are not
    // UTF-8 are read exactly as they were.
    const bool ascii = std::all_of(lineText.cbegin(), lineText.cend(), [](char c) { return uchar(c) < 0x80; });
    const QJsonDocument lines =
        QJsonDocument::fromJson(ascii ? lineText : QString::fromUtf8(lineText.constData(), lineText.size()).toUtf8());
    OPENSSL_cleanse(lineText.data(), size_t(lineText.size()));
    for (const QJsonValue& v : lines.array())
        d.line_items.append(documentLineFromJson(v.toObject()));
    d.metadata = text(20);
    return d;
}

QJsonArray DocumentRows::linesJson(const QList<DocumentLineItem>& lines)
{
    QJsonArray out;
    for (const DocumentLineItem& l : lines)
        out.append(documentLineToJson(l));
    return out;
}

qint64 DocumentRows::counterBase(const VaultCore& store, const QString& tenantId, const QString& docType, bool* stored)
{
    const QString value = store.getSecret(DocumentNumbering::counterKey(tenantId, docType));
    bool ok = false;
    const qint64 counter = value.toLongLong(&ok);
    *stored = ok;
    if (ok)
        return counter;
    // No counter yet (a store from before counters, or the type's first document): start from
    // what is stored, the count and the highest number of the series, whichever is larger.
    qint64 base = 0;
    {
        StatementGuard q(store.db, "SELECT COUNT(*) FROM documents WHERE tenant_id = ? AND doc_type = ?;");
        if (q.bindAll(tenantId, docType).next())
            base = q.int64(0);
    }
    const QString prefix = DocumentNumbering::prefixForType(docType);
    StatementGuard q(store.db, "SELECT doc_number FROM documents WHERE tenant_id = ? AND doc_type = ? "
                               "AND doc_number GLOB ?;");
    q.bindAll(tenantId, docType, prefix + QStringLiteral("-[0-9][0-9][0-9][0-9][0-9][0-9]-*"));
    while (q.next())
        base = std::max(base, DocumentNumbering::sequenceOf(docType, q.text(0)));
    return base;
}

QString DocumentRows::nextNumber(const VaultCore& store, const QString& tenantId, const QString& docType)
{
    const QDate today = Clock::today();
    if (!store.db)
        return DocumentNumbering::format(docType, today, 1);
    bool stored = false;
    qint64 seq = counterBase(store, tenantId, docType, &stored) + 1;
    // Skip numbers already taken (documents that arrived from elsewhere).
    StatementGuard taken(store.db, "SELECT 1 FROM documents WHERE tenant_id = ? AND doc_type = ? AND doc_number = ? "
                                   "LIMIT 1;");
    for (;; ++seq) {
        const QString number = DocumentNumbering::format(docType, today, seq);
        taken.reset();
        if (!taken.bindAll(tenantId, docType, number).next())
            return number;
    }
}

bool DocumentRows::stampLineCosts(const VaultCore& store, FinancialDocument& doc)
{
    if (!isSalesDocumentType(doc.doc_type))
        return false;
    bool stamped = false;
    StatementGuard cost(store.db, "SELECT cost_price FROM inventory_items WHERE tenant_id = ? AND id = ?;");
    for (DocumentLineItem& line : doc.line_items) {
        if (line.unit_cost || line.item_id.isEmpty())
            continue;
        cost.reset();
        // An item that is not (or no longer) in the catalogue leaves the line without a cost.
        if (cost.bindAll(doc.tenant_id, line.item_id).next()) {
            line.unit_cost = std::max(cost.real(0), 0.0);
            stamped = true;
        }
    }
    return stamped;
}

bool DocumentRows::write(VaultCore& store, const FinancialDocument& doc, Write mode, bool queueSync, QString* error)
{
    // A sale keeps what its goods cost when it was made, so later changes of cost do not move it.
    FinancialDocument costed;
    const bool stamped = isSalesDocumentType(doc.doc_type) && (costed = doc, stampLineCosts(store, costed));
    // A document in another currency keeps the rate it is issued at. Without a rate held it is
    // refused, unless it was stored before rates were kept: it stays as written until one is set.
    FinancialDocument rated = stamped ? costed : doc;
    QString refusal;
    if (!BooksCurrency::stampDocument(store, rated, &refusal)) {
        StatementGuard stored(store.db, "SELECT 1 FROM documents WHERE id = ?;");
        if (mode == Write::SaleInsert || !stored.bind(1, doc.id).next())
            return failWith(error, refusal);
    }
    const FinancialDocument& d = rated;
    const QJsonArray lines = linesJson(d.line_items);
    const QString lineText = QString::fromUtf8(QJsonDocument(lines).toJson(QJsonDocument::Compact));
    const QString plains[6] = {d.customer_name, d.customer_phone, d.customer_email, d.notes, lineText, d.metadata};
    QString cipher[6];
    for (int i = 0; i < 6; ++i) {
        cipher[i] = store.enc(kDoc, d.id, plains[i]);
        if (cipher[i].isEmpty() && !plains[i].isEmpty())
            return failWith(error, QStringLiteral("The document could not be encrypted; nothing was saved."));
    }
    const QString localUuid = d.local_uuid.isEmpty() ? d.id : d.local_uuid;

    bool counterStored = false;
    const qint64 base = counterBase(store, d.tenant_id, d.doc_type, &counterStored);

    const char* sql = mode == Write::SaleInsert
        ? "INSERT INTO documents(id, tenant_id, doc_type, doc_number, status, currency, subtotal, tax_total, "
          "discount_amt, grand_total, customer_name_enc, customer_phone_enc, customer_email_enc, payment_method, "
          "notes_enc, line_items_enc, created_at, updated_at, is_synced, local_uuid, metadata_enc) "
          "VALUES(?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?);"
        : "INSERT INTO documents(id, tenant_id, doc_type, doc_number, status, currency, subtotal, tax_total, "
          "discount_amt, grand_total, customer_name_enc, customer_phone_enc, customer_email_enc, payment_method, "
          "notes_enc, line_items_enc, created_at, updated_at, is_synced, local_uuid, metadata_enc) "
          "VALUES(?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?) ON CONFLICT(id) DO UPDATE SET "
          "doc_type=excluded.doc_type, doc_number=excluded.doc_number, status=excluded.status, "
          "currency=excluded.currency, subtotal=excluded.subtotal, tax_total=excluded.tax_total, "
          "discount_amt=excluded.discount_amt, grand_total=excluded.grand_total, "
          "customer_name_enc=excluded.customer_name_enc, customer_phone_enc=excluded.customer_phone_enc, "
          "customer_email_enc=excluded.customer_email_enc, payment_method=excluded.payment_method, "
          "notes_enc=excluded.notes_enc, line_items_enc=excluded.line_items_enc, updated_at=excluded.updated_at, "
          "is_synced=excluded.is_synced, metadata_enc=excluded.metadata_enc "
          "WHERE documents.tenant_id = excluded.tenant_id;";
    StatementGuard q(store.db, sql);
    q.bindAll(d.id, d.tenant_id, d.doc_type, d.doc_number, d.status, d.currency, d.subtotal, d.tax_total,
              d.discount_amt, d.grand_total, cipher[0], cipher[1], cipher[2], d.payment_method, cipher[3], cipher[4],
              d.created_at, d.updated_at, d.is_synced && mode == Write::Upsert, localUuid, cipher[5]);
    if (!q.exec()) {
        const int code = sqlite3_extended_errcode(store.db);
        if (code == SQLITE_CONSTRAINT_PRIMARYKEY)
            return failWith(error, QStringLiteral("A document with the id %1 already exists.").arg(d.id));
        if (code == SQLITE_CONSTRAINT_UNIQUE)
            return failWith(
                error,
                QStringLiteral("The number %1 is already used by another document of this type.").arg(d.doc_number));
        return failWith(
            error,
            QStringLiteral("The document could not be saved: %1").arg(QString::fromUtf8(sqlite3_errmsg(store.db))));
    }
    if (sqlite3_changes(store.db) == 0)
        return failWith(error,
                        QStringLiteral("The document %1 belongs to another business; nothing was saved.").arg(d.id));
    if (!store.indexPaymentReferencesUnlocked(d.tenant_id, d.id, d.metadata))
        return failWith(error, QStringLiteral("The document's payment reference could not be indexed; nothing was saved."));
    if (!store.keepDocumentPostingUnlocked(d))
        return failWith(error, QStringLiteral("The document's ledger totals could not be updated; nothing was saved."));

    const qint64 counter = std::max(base, DocumentNumbering::sequenceOf(d.doc_type, d.doc_number));
    if ((!counterStored || counter != base)
        && !store.setSecret(DocumentNumbering::counterKey(d.tenant_id, d.doc_type), QString::number(counter)))
        return failWith(error, QStringLiteral("The document number counter could not be saved."));

    if (!queueSync)
        return true;
    QJsonObject payload{
        {"doc_type", d.doc_type},
        {"doc_number", d.doc_number},
        {"status", d.status},
        {"currency", d.currency},
        {"subtotal", d.subtotal},
        {"tax_total", d.tax_total},
        {"discount_amt", d.discount_amt},
        {"grand_total", d.grand_total},
        {"customer_name", d.customer_name},
        {"customer_phone", d.customer_phone},
        {"notes", d.notes},
        {"line_items", lines},
    };
    if (mode == Write::SaleInsert)
        payload.insert("payment_method", d.payment_method);
    else
        payload.insert("customer_email", d.customer_email);
    if (!store.enqueueOutboxUnlocked(d.tenant_id, QStringLiteral("document"), d.id, localUuid,
                                     mode == Write::SaleInsert ? QStringLiteral("create") : QStringLiteral("upsert"),
                                     payload))
        return failWith(error, QStringLiteral("The document's sync entry could not be queued; nothing was saved."));
    return true;
}

} // namespace zuvenika
