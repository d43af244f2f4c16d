// What the documents add to each account: one row a posted document, kept by the document writers,
// and a running total a tenant that triggers keep from those rows, so a figure of the books reads
// one row instead of every document. Filled once from the documents stored before it existed.
#include "store/VaultDatabase.h"
#include "store/common/OperationHelpers.h"

#include "store/common/FieldContexts.h"
#include "store/common/StatementGuard.h"
#include "store/common/TransactionGuard.h"
#include "store/documents/DocumentRows.h"
#include "store/documents/FinancialDocument.h"
#include "store/engine/SchemaPresence.h"
#include "store/ledger/DocumentPosting.h"

namespace zuvenika {

namespace {

// A deleted document takes its row with it, and every row added or taken away moves its tenant's
// totals, whichever statement did it (a shop reset deletes documents with one statement). The
// marker table gets its one row once the documents stored before the tables existed are in.
const char* const kDocumentPostingsSchema = R"SQL(
CREATE TABLE IF NOT EXISTS document_postings (
  doc_id TEXT PRIMARY KEY, tenant_id TEXT NOT NULL, cash REAL NOT NULL, bank REAL NOT NULL,
  mobile REAL NOT NULL, receivables REAL NOT NULL, sales REAL NOT NULL, sales_tax REAL NOT NULL,
  unearned REAL NOT NULL);
CREATE TABLE IF NOT EXISTS document_posting_totals (
  tenant_id TEXT PRIMARY KEY, cash REAL NOT NULL DEFAULT 0, bank REAL NOT NULL DEFAULT 0,
  mobile REAL NOT NULL DEFAULT 0, receivables REAL NOT NULL DEFAULT 0, sales REAL NOT NULL DEFAULT 0,
  sales_tax REAL NOT NULL DEFAULT 0, unearned REAL NOT NULL DEFAULT 0);
CREATE TABLE IF NOT EXISTS document_postings_filled (filled_at TEXT NOT NULL);
CREATE TRIGGER IF NOT EXISTS document_postings_follow_documents AFTER DELETE ON documents
BEGIN DELETE FROM document_postings WHERE doc_id = OLD.id; END;
CREATE TRIGGER IF NOT EXISTS document_postings_added AFTER INSERT ON document_postings
BEGIN
  INSERT OR IGNORE INTO document_posting_totals(tenant_id) VALUES(NEW.tenant_id);
  UPDATE document_posting_totals SET cash = cash + NEW.cash, bank = bank + NEW.bank,
    mobile = mobile + NEW.mobile, receivables = receivables + NEW.receivables, sales = sales + NEW.sales,
    sales_tax = sales_tax + NEW.sales_tax, unearned = unearned + NEW.unearned
  WHERE tenant_id = NEW.tenant_id;
END;
CREATE TRIGGER IF NOT EXISTS document_postings_removed AFTER DELETE ON document_postings
BEGIN
  UPDATE document_posting_totals SET cash = cash - OLD.cash, bank = bank - OLD.bank,
    mobile = mobile - OLD.mobile, receivables = receivables - OLD.receivables, sales = sales - OLD.sales,
    sales_tax = sales_tax - OLD.sales_tax, unearned = unearned - OLD.unearned
  WHERE tenant_id = OLD.tenant_id;
END;
)SQL";

bool documentPostingsFilled(sqlite3* db)
{
    StatementGuard q(db, "SELECT 1 FROM document_postings_filled LIMIT 1;");
    return q.next();
}

// A document outside the books has no row.
bool insertDocumentPosting(sqlite3* db, const FinancialDocument& doc)
{
    const DocumentPosting p = DocumentPosting::of(doc);
    if (p.isZero())
        return true;
    StatementGuard add(db, "INSERT INTO document_postings(doc_id, tenant_id, cash, bank, mobile, receivables, sales, "
                           "sales_tax, unearned) VALUES(?, ?, ?, ?, ?, ?, ?, ?, ?);");
    return add.bindAll(doc.id, doc.tenant_id, p.cash, p.bank, p.mobile, p.receivables, p.sales, p.salesTax, p.unearned)
        .exec();
}

} // namespace

bool VaultDatabase::keepDocumentPostingUnlocked(const FinancialDocument& doc)
{
    if (!db)
        return false;
    StatementGuard clear(db, "DELETE FROM document_postings WHERE doc_id = ?;");
    return clear.bind(1, doc.id).exec() && insertDocumentPosting(db, doc);
}

bool VaultDatabase::keepDocumentPostingUnlocked(const QString& docId)
{
    if (!db)
        return false;
    StatementGuard q(db, QLatin1String(DocumentRows::selectColumns()) + QLatin1String("WHERE id = ?;"),
                     StatementGuard::Fixed);
    if (!q.bind(1, docId).next())
        return false;
    return keepDocumentPostingUnlocked(DocumentRows::fromRow(*this, q));
}

bool VaultDatabase::ensureDocumentPostings(QString* error)
{
    QMutexLocker lock(&mutex);
    if (!db)
        return failWith(error, QStringLiteral("The store is not open."));
    if (!SchemaPresence(db).covers(kDocumentPostingsSchema) && !execSql(db, kDocumentPostingsSchema, error))
        return false;
    if (documentPostingsFilled(db) || !vault.isInitialised())
        return true;
    // Every tenant's documents in one transaction, so a fill cut short leaves no marker and is
    // simply done again. Only the columns a posting depends on are read.
    TransactionGuard txn(db);
    if (!txn.usable() || !execSql(db, "DELETE FROM document_postings; DELETE FROM document_posting_totals;", nullptr))
        return true;
    {
        StatementGuard q(db, "SELECT id, tenant_id, doc_type, status, tax_total, grand_total, payment_method, "
                             "metadata_enc FROM documents;");
        while (q.next()) {
            FinancialDocument d;
            d.id = q.text(0);
            d.tenant_id = q.text(1);
            d.doc_type = q.text(2);
            d.status = q.text(3);
            d.tax_total = q.real(4);
            d.grand_total = q.real(5);
            d.payment_method = q.text(6);
            d.metadata = dec(kDoc, d.id, q.text(7));
            if (!insertDocumentPosting(db, d))
                return true;
        }
    }
    StatementGuard mark(db, "INSERT INTO document_postings_filled(filled_at) VALUES(?);");
    if (mark.bind(1, nowIsoUtc()).exec())
        txn.commit();
    return true;
}

bool VaultDatabase::keptDocumentTotals(const QString& tenantId, DocumentPosting* out) const
{
    QMutexLocker lock(&mutex);
    if (!db || !out || !documentPostingsFilled(db))
        return false;
    *out = DocumentPosting();
    StatementGuard q(db, "SELECT cash, bank, mobile, receivables, sales, sales_tax, unearned "
                         "FROM document_posting_totals WHERE tenant_id = ?;");
    if (q.bind(1, tenantId).next()) {
        out->cash = q.real(0);
        out->bank = q.real(1);
        out->mobile = q.real(2);
        out->receivables = q.real(3);
        out->sales = q.real(4);
        out->salesTax = q.real(5);
        out->unearned = q.real(6);
    }
    return true;
}

} // namespace zuvenika
