/*
 * Builds a large store in three steps that depend on their order. Opening the store once creates
 * the tables, a raw SQLite connection then fills them in bulk, and a second opening saves a few
 * receipts the normal way. Only those receipts carry known reference codes; the bulk rows just
 * give the index its size.
 */
#include "PaymentReferenceStore.h"
#include "BenchStore.h"

#include "BenchData.h"

#include "store/VaultCore.h"
#include "store/VaultDatabase.h"
#include "store/documents/FinancialDocument.h"

#include <QDir>
#include <QFile>

#include <sqlite3.h>

namespace zuvenika::bench {

BenchStore benchStoreWithPaymentReferences(const QString& name, qint64 documents, QString* error)
{
    const QString tenant = QStringLiteral("local-default-tenant");
    const QString dir = BenchData::workDir(name);
    {
        // The inner scope closes this store before the raw writes begin.
        VaultDatabase schema;
        if (!schema.open(dir, error))
            return nullptr;
    }
    const QString dbPath = QDir(dir).filePath(QStringLiteral("zuvenika_vault.db"));
    if (!BenchData::fillDocumentsRaw(dbPath, tenant, documents, error))
        return nullptr;
    sqlite3* raw = nullptr;
    // Runs before the receipts are saved, so it covers the bulk documents alone. Each gets 64
    // random hex characters.
    bool ok = sqlite3_open_v2(QFile::encodeName(dbPath).constData(), &raw, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK
        && sqlite3_exec(raw,
                        "INSERT INTO payment_references(doc_id, tenant_id, ref_lookup) "
                        "SELECT id, tenant_id, lower(hex(randomblob(32))) FROM documents;",
                        nullptr, nullptr, nullptr)
            == SQLITE_OK;
    // The message belongs to the connection, so it is copied out before the close.
    if (!ok && error)
        *error = QString::fromUtf8(sqlite3_errmsg(raw));
    sqlite3_close_v2(raw);
    if (!ok)
        return nullptr;

    auto db = std::make_unique<VaultDatabase>();
    if (!db->open(dir, error))
        return nullptr;
    for (int i = 0; i < 50; ++i) {
        FinancialDocument d;
        d.id = VaultCore::newUuid();
        d.tenant_id = tenant;
        d.doc_type = QStringLiteral("receipt");
        d.doc_number = QStringLiteral("RCP-BENCH-%1").arg(i);
        // Padding to four digits makes i = 7 give "QB0007X7Y2K9".
        d.metadata = QStringLiteral("{\"payment_reference\":\"QB%1X7Y2K9\",\"mpesa_mode\":\"manual\"}")
                         .arg(i, 4, 10, QChar('0'));
        if (!db->saveDocument(d, false, error))
            return nullptr;
    }
    return db;
}

} // namespace zuvenika::bench
