// What the documents add to each account: one row a posted document, kept by the document writers,
// and a running total a tenant that triggers keep from those rows, so a figure of the books reads
// one row instead of every document. Filled once from the documents stored before it existed.
#include "store/VaultCore.h"
#include "store/common/OperationHelpers.h"

#include "store/common/FieldContexts.h"
#include "store/common/StatementGuard.h"
#include "store/common/TransactionGuard.h"
#include "store/counter/CurrencyTotal.h"
#include "store/documents/DocumentBalance.h"
#include "store/documents/DocumentRows.h"
#include "store/documents/FinancialDocument.h"
#include "store/engine/SchemaPresence.h"
#include "store/ledger/BooksCurrency.h"
#include "store/ledger/DocumentPosting.h"

#include <QJsonArray>
#include <QJsonDocument>

#include <QDateTime>

#include <algorithm>
#include <iterator>
#include <limits>
#include <optional>

namespace zuvenika {

namespace {

// A deleted document takes its rows with it, and every row added or taken away moves its tenant's
// totals, whichever statement did it (a shop reset deletes documents with one statement). The
// marker table gets its one row once the documents stored before the tables existed are in. Lines
// written before sales kept their cost are kept as quantities of their item, costed when read.
// One statement an entry, each run only when the store lacks what it makes; a store whose
// postings had no cost yet gets the column and is filled again. New tables have the added columns
// from the start: adding a column makes SQLite read its whole schema again.
const char* const kDocumentPostingsSchema[] = {
    "CREATE TABLE IF NOT EXISTS document_postings (doc_id TEXT PRIMARY KEY, tenant_id TEXT NOT NULL, "
    "cash REAL NOT NULL, bank REAL NOT NULL, mobile REAL NOT NULL, receivables REAL NOT NULL, sales REAL NOT NULL, "
    "sales_tax REAL NOT NULL, unearned REAL NOT NULL, cost_of_sales REAL NOT NULL DEFAULT 0, created_ms INTEGER, "
    "services REAL NOT NULL DEFAULT 0, unconverted_currency TEXT NOT NULL DEFAULT '');",
    "CREATE TABLE IF NOT EXISTS document_posting_totals (tenant_id TEXT PRIMARY KEY, cash REAL NOT NULL DEFAULT 0, "
    "bank REAL NOT NULL DEFAULT 0, mobile REAL NOT NULL DEFAULT 0, receivables REAL NOT NULL DEFAULT 0, "
    "sales REAL NOT NULL DEFAULT 0, sales_tax REAL NOT NULL DEFAULT 0, unearned REAL NOT NULL DEFAULT 0, "
    "cost_of_sales REAL NOT NULL DEFAULT 0, services REAL NOT NULL DEFAULT 0);",
    "CREATE TABLE IF NOT EXISTS document_postings_filled (filled_at TEXT NOT NULL);",
    "CREATE TABLE IF NOT EXISTS document_posting_uncosted (doc_id TEXT NOT NULL, tenant_id TEXT NOT NULL, "
    "item_id TEXT NOT NULL, quantity REAL NOT NULL);",
    "CREATE INDEX IF NOT EXISTS idx_document_posting_uncosted_doc ON document_posting_uncosted(doc_id);",
    "ALTER TABLE document_postings ADD COLUMN cost_of_sales REAL NOT NULL DEFAULT 0;",
    "ALTER TABLE document_posting_totals ADD COLUMN cost_of_sales REAL NOT NULL DEFAULT 0;",
    // When the document was made (milliseconds since the epoch; NULL when its time does not read),
    // so a statement takes the documents' share of a period from the rows.
    "ALTER TABLE document_postings ADD COLUMN created_ms INTEGER;",
    "CREATE TRIGGER IF NOT EXISTS document_postings_follow_documents AFTER DELETE ON documents "
    "BEGIN DELETE FROM document_postings WHERE doc_id = OLD.id; "
    "DELETE FROM document_posting_uncosted WHERE doc_id = OLD.id; END;",
    "DROP TRIGGER IF EXISTS document_postings_added;",
    "DROP TRIGGER IF EXISTS document_postings_removed;",
    // The service share of the sales, kept beside them; a store whose rows lack it is filled again.
    "ALTER TABLE document_postings ADD COLUMN services REAL NOT NULL DEFAULT 0;",
    "ALTER TABLE document_posting_totals ADD COLUMN services REAL NOT NULL DEFAULT 0;",
    "DROP TRIGGER IF EXISTS document_costed_postings_added;",
    "DROP TRIGGER IF EXISTS document_costed_postings_removed;",
    "CREATE TRIGGER IF NOT EXISTS document_service_postings_added AFTER INSERT ON document_postings BEGIN "
    "INSERT OR IGNORE INTO document_posting_totals(tenant_id) VALUES(NEW.tenant_id); "
    "UPDATE document_posting_totals SET cash = cash + NEW.cash, bank = bank + NEW.bank, "
    "mobile = mobile + NEW.mobile, receivables = receivables + NEW.receivables, sales = sales + NEW.sales, "
    "sales_tax = sales_tax + NEW.sales_tax, unearned = unearned + NEW.unearned, "
    "cost_of_sales = cost_of_sales + NEW.cost_of_sales, services = services + NEW.services "
    "WHERE tenant_id = NEW.tenant_id; END;",
    "CREATE TRIGGER IF NOT EXISTS document_service_postings_removed AFTER DELETE ON document_postings BEGIN "
    "UPDATE document_posting_totals SET cash = cash - OLD.cash, bank = bank - OLD.bank, "
    "mobile = mobile - OLD.mobile, receivables = receivables - OLD.receivables, sales = sales - OLD.sales, "
    "sales_tax = sales_tax - OLD.sales_tax, unearned = unearned - OLD.unearned, "
    "cost_of_sales = cost_of_sales - OLD.cost_of_sales, services = services - OLD.services "
    "WHERE tenant_id = OLD.tenant_id; END;",
    // The currency of a row's figures when they are not the shop's (a document in another
    // currency stored without a rate, none held for it); empty when they are. A store whose rows
    // lack it is filled again.
    "ALTER TABLE document_postings ADD COLUMN unconverted_currency TEXT NOT NULL DEFAULT '';",
    "CREATE INDEX IF NOT EXISTS idx_document_postings_unconverted ON document_postings(tenant_id, "
    "unconverted_currency) WHERE unconverted_currency <> '';",
};
// The statements whose running means the kept rows so far lack what they add: they are filled again.
constexpr int kCostColumnStatement = 5;
constexpr int kTimeColumnStatement = 7;
constexpr int kServicesColumnStatement = 11;
constexpr int kUnconvertedColumnStatement = 17;

bool documentPostingsFilled(sqlite3* db)
{
    StatementGuard q(db, "SELECT 1 FROM document_postings_filled LIMIT 1;");
    return q.next();
}

// The currency a posting's figures are in when it is not the shop's, else empty.
QString unconvertedCurrency(const FinancialDocument& doc, const DocumentPosting& p, const QString& shop)
{
    const QString currency = doc.currency.trimmed();
    return p.rated || currency.isEmpty() || currency.compare(shop, Qt::CaseInsensitive) == 0 ? QString() : currency;
}

// A document outside the books has no row.
bool insertDocumentPosting(sqlite3* db, const FinancialDocument& doc, const QString& shop)
{
    int direction = 0;
    const DocumentPosting p = DocumentPosting::of(doc, &direction);
    if (p.isZero() && direction == 0)
        return true;
    StatementGuard add(db, "INSERT INTO document_postings(doc_id, tenant_id, cash, bank, mobile, receivables, sales, "
                           "sales_tax, unearned, cost_of_sales, created_ms, services, unconverted_currency) "
                           "VALUES(?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?);");
    add.bindAll(doc.id, doc.tenant_id, p.cash, p.bank, p.mobile, p.receivables, p.sales, p.salesTax, p.unearned,
                p.costOfSales);
    add.bind(12, p.services);
    add.bind(13, unconvertedCurrency(doc, p, shop));
    const QDateTime made = QDateTime::fromString(doc.created_at.trimmed(), Qt::ISODateWithMs);
    if (made.isValid())
        add.bind(11, made.toMSecsSinceEpoch());
    if (!add.exec())
        return false;
    bool ok = true;
    StatementGuard uncosted(db, "INSERT INTO document_posting_uncosted(doc_id, tenant_id, item_id, quantity) "
                                "VALUES(?, ?, ?, ?);");
    DocumentPosting::forEachUncostedLine(doc, direction, [&](const QString& itemId, double quantity) {
        uncosted.reset();
        ok = ok && uncosted.bindAll(doc.id, doc.tenant_id, itemId, quantity).exec();
    });
    return ok;
}

} // namespace

bool VaultCore::keepDocumentPostingUnlocked(const FinancialDocument& doc)
{
    if (!db)
        return false;
    StatementGuard clear(db, "DELETE FROM document_postings WHERE doc_id = ?;");
    StatementGuard clearUncosted(db, "DELETE FROM document_posting_uncosted WHERE doc_id = ?;");
    return clear.bind(1, doc.id).exec() && clearUncosted.bind(1, doc.id).exec()
        && insertDocumentPosting(db, doc, BooksCurrency::shopCurrency(*this));
}

bool VaultCore::keepDocumentPostingUnlocked(const QString& docId)
{
    if (!db)
        return false;
    StatementGuard q(db, QLatin1String(DocumentRows::selectColumns()) + QLatin1String("WHERE id = ?;"),
                     StatementGuard::Fixed);
    if (!q.bind(1, docId).next())
        return false;
    return keepDocumentPostingUnlocked(DocumentRows::fromRow(*this, q));
}

bool VaultCore::ensureDocumentPostings(QString* error)
{
    QMutexLocker lock(&mutex);
    if (!db)
        return failWith(error, QStringLiteral("The store is not open."));
    {
        // The statements a store lacks run in one transaction, begun at the first of them.
        std::optional<TransactionGuard> schema;
        for (int i = 0; i < int(std::size(kDocumentPostingsSchema)); ++i) {
            const char* statement = kDocumentPostingsSchema[i];
            if (SchemaPresence(db).covers(statement))
                continue;
            if (!schema)
                schema.emplace(db);
            if (!execSql(db, statement, error))
                return false;
            // Rows kept before costs were: fill them again.
            if ((i == kCostColumnStatement || i == kTimeColumnStatement || i == kServicesColumnStatement
                 || i == kUnconvertedColumnStatement)
                && !execSql(db, "DELETE FROM document_postings_filled;", error))
                return false;
        }
        if (schema && schema->usable() && !schema->commit(error))
            return false;
    }
    if (documentPostingsFilled(db) || !vault.isInitialised())
        return true;
    // Every tenant's documents in one transaction, so a fill cut short leaves no marker and is
    // simply done again. Only the columns a posting depends on are read.
    TransactionGuard txn(db);
    if (!txn.usable() || !execSql(db, "DELETE FROM document_postings; DELETE FROM document_posting_totals; "
                                          "DELETE FROM document_posting_uncosted;",
                                          nullptr))
        return true;
    {
        const QString shop = BooksCurrency::shopCurrency(*this);
        StatementGuard q(db, "SELECT id, tenant_id, doc_type, status, tax_total, grand_total, payment_method, "
                             "metadata_enc, line_items_enc, created_at, currency FROM documents;");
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
            d.created_at = q.text(9);
            d.currency = q.text(10);
            // The lines only of the documents whose goods moved: their cost is kept.
            if (isSalesDocumentType(d.doc_type) || d.status == QLatin1String("paid")) {
                const QJsonDocument lines = QJsonDocument::fromJson(dec(kDoc, d.id, q.text(8)).toUtf8());
                for (const QJsonValue& v : lines.array())
                    d.line_items.append(documentLineFromJson(v.toObject()));
            }
            if (!insertDocumentPosting(db, d, shop))
                return true;
        }
    }
    StatementGuard mark(db, "INSERT INTO document_postings_filled(filled_at) VALUES(?);");
    if (mark.bind(1, nowIsoUtc()).exec())
        txn.commit();
    return true;
}

bool VaultCore::keptDocumentTotals(const QString& tenantId, DocumentPosting* out,
                                   QHash<QString, double>* uncostedQuantities) const
{
    QMutexLocker lock(&mutex);
    if (!db || !out || !documentPostingsFilled(db))
        return false;
    *out = DocumentPosting();
    StatementGuard q(db, "SELECT cash, bank, mobile, receivables, sales, sales_tax, unearned, cost_of_sales, services "
                         "FROM document_posting_totals WHERE tenant_id = ?;");
    if (q.bind(1, tenantId).next()) {
        out->cash = q.real(0);
        out->bank = q.real(1);
        out->mobile = q.real(2);
        out->receivables = q.real(3);
        out->sales = q.real(4);
        out->salesTax = q.real(5);
        out->unearned = q.real(6);
        out->costOfSales = q.real(7);
        out->services = q.real(8);
    }
    if (uncostedQuantities) {
        uncostedQuantities->clear();
        StatementGuard u(db, "SELECT item_id, SUM(quantity) FROM document_posting_uncosted WHERE tenant_id = ? "
                             "GROUP BY item_id;");
        u.bind(1, tenantId);
        while (u.next())
            uncostedQuantities->insert(u.text(0), u.real(1));
    }
    return true;
}

bool VaultCore::keptSalesTaxByCurrency(const QString& tenantId, CurrencyTotal* out) const
{
    QMutexLocker lock(&mutex);
    if (!db || !out || !documentPostingsFilled(db))
        return false;
    // The kept rows are in the shop's currency but those of documents stored without a rate
    // (none held for their currency), which stay in their own. The share of the documents in
    // another currency converted at their rates is told apart only where there are such: mostly
    // every document is in the shop's currency.
    const QString base = out->currencies().constFirst();
    StatementGuard total(db, "SELECT sales_tax FROM document_posting_totals WHERE tenant_id = ?;");
    double own = total.bind(1, tenantId).next() ? total.real(0) : 0.0;
    StatementGuard other(db, "SELECT 1 FROM documents WHERE tenant_id = ? AND currency NOT IN (?, '') LIMIT 1;");
    if (other.bindAll(tenantId, base).next()) {
        StatementGuard rated(db, "SELECT SUM(p.sales_tax) FROM document_postings p JOIN documents d ON d.id = p.doc_id "
                                 "WHERE p.tenant_id = ? AND p.unconverted_currency = '' AND d.currency NOT IN (?, '');");
        if (rated.bindAll(tenantId, base).next()) {
            own -= rated.real(0);
            out->addConverted(rated.real(0));
        }
    }
    StatementGuard q(db, "SELECT unconverted_currency, SUM(sales_tax) FROM document_postings "
                         "WHERE tenant_id = ? AND unconverted_currency <> '' GROUP BY unconverted_currency;");
    q.bind(1, tenantId);
    while (q.next()) {
        own -= q.real(1);
        out->add(q.real(1), q.text(0));
    }
    out->add(own, base);
    return true;
}

bool VaultCore::keptDocumentShares(const QString& tenantId, const QDate& from, const QDate& to,
                                   std::array<DocumentPosting, 3>* shares,
                                   std::array<QHash<QString, double>, 3>* uncostedQuantities) const
{
    QMutexLocker lock(&mutex);
    if (!db || !shares || !uncostedQuantities || !documentPostingsFilled(db))
        return false;
    shares->fill(DocumentPosting());
    for (QHash<QString, double>& q : *uncostedQuantities)
        q.clear();
    // Local midnights: the first of the period and the one after its last day. A document whose time
    // does not read counts in the period, as the statements count it.
    // A period open at one end has no days on that side.
    const qint64 start =
        from.isValid() ? QDateTime(from, QTime(0, 0)).toMSecsSinceEpoch() : std::numeric_limits<qint64>::min();
    const qint64 end =
        to.isValid() ? QDateTime(to.addDays(1), QTime(0, 0)).toMSecsSinceEpoch() : std::numeric_limits<qint64>::max();
    const char* const bucket = "CASE WHEN p.created_ms IS NULL THEN 1 WHEN p.created_ms < ?1 THEN 0 "
                               "WHEN p.created_ms >= ?2 THEN 2 ELSE 1 END";
    StatementGuard q(db, QStringLiteral("SELECT %1 AS period, SUM(p.cash), SUM(p.bank), SUM(p.mobile), "
                                        "SUM(p.receivables), SUM(p.sales), SUM(p.sales_tax), SUM(p.unearned), "
                                        "SUM(p.cost_of_sales), SUM(p.services) FROM document_postings p WHERE p.tenant_id = ?3 "
                                        "GROUP BY period;")
                             .arg(QLatin1String(bucket)),
                     StatementGuard::Fixed);
    q.bindAll(start, end, tenantId);
    while (q.next()) {
        const int i = std::clamp(q.integer(0), 0, 2);
        DocumentPosting& out = (*shares)[std::size_t(i)];
        out.cash = q.real(1);
        out.bank = q.real(2);
        out.mobile = q.real(3);
        out.receivables = q.real(4);
        out.sales = q.real(5);
        out.salesTax = q.real(6);
        out.unearned = q.real(7);
        out.costOfSales = q.real(8);
        out.services = q.real(9);
    }
    StatementGuard u(db, QStringLiteral("SELECT %1 AS period, u.item_id, SUM(u.quantity) FROM document_posting_uncosted u "
                                        "JOIN document_postings p ON p.doc_id = u.doc_id WHERE u.tenant_id = ?3 "
                                        "GROUP BY period, u.item_id;")
                             .arg(QLatin1String(bucket)),
                     StatementGuard::Fixed);
    u.bindAll(start, end, tenantId);
    while (u.next())
        (*uncostedQuantities)[std::size_t(std::clamp(u.integer(0), 0, 2))].insert(u.text(1), u.real(2));
    return true;
}

int VaultCore::unconvertedRecordCount(const QString& tenantId) const
{
    QMutexLocker lock(&mutex);
    if (!db)
        return 0;
    int count = 0;
    StatementGuard docs(db, "SELECT COUNT(*) FROM document_postings WHERE tenant_id = ? AND unconverted_currency <> '';");
    if (docs.bind(1, tenantId).next())
        count += docs.integer(0);
    StatementGuard bills(db, "SELECT COUNT(*) FROM expenses_bills WHERE tenant_id = ? AND status <> 'void' "
                             "AND exchange_rate <= 0 AND trim(currency) COLLATE NOCASE NOT IN (?, '');");
    if (bills.bindAll(tenantId, BooksCurrency::shopCurrency(*this)).next())
        count += bills.integer(0);
    return count;
}

bool VaultCore::rateUnratedRecords(QString* error)
{
    QMutexLocker lock(&mutex);
    if (!db || !vault.isInitialised())
        return true;
    const QString shop = BooksCurrency::shopCurrency(*this);
    QList<FinancialDocument> unrated;
    {
        StatementGuard ids(db, "SELECT doc_id FROM document_postings WHERE unconverted_currency <> '';");
        QStringList found;
        while (ids.next())
            found.append(ids.text(0));
        StatementGuard row(db, QLatin1String(DocumentRows::selectColumns()) + QLatin1String("WHERE id = ?;"),
                           StatementGuard::Fixed);
        for (const QString& id : std::as_const(found)) {
            row.reset();
            if (row.bind(1, id).next()) {
                FinancialDocument doc = DocumentRows::fromRow(*this, row);
                // Those whose currency has no rate yet stay as written.
                if (BooksCurrency::stampDocument(*this, doc, nullptr))
                    unrated.append(doc);
            }
        }
    }
    QStringList billCurrencies;
    {
        StatementGuard q(db, "SELECT DISTINCT trim(currency) FROM expenses_bills WHERE exchange_rate <= 0 "
                             "AND trim(currency) COLLATE NOCASE NOT IN (?, '');");
        q.bind(1, shop);
        while (q.next())
            billCurrencies.append(q.text(0));
    }
    if (unrated.isEmpty() && billCurrencies.isEmpty())
        return true;
    TransactionGuard txn(db);
    if (!txn.usable())
        return failWith(error, txn.beginError());
    for (const FinancialDocument& doc : std::as_const(unrated))
        if (!DocumentRows::write(*this, doc, DocumentRows::Write::Upsert, false, error))
            return false;
    for (const QString& currency : std::as_const(billCurrencies)) {
        double rate = 0;
        if (!BooksCurrency::rateForIssue(*this, currency, &rate, nullptr))
            continue;
        StatementGuard set(db, "UPDATE expenses_bills SET exchange_rate = ? WHERE exchange_rate <= 0 "
                               "AND trim(currency) = ?;");
        if (!set.bindAll(rate, currency).exec())
            return failWith(error, QStringLiteral("The bills in %1 could not be given its rate.").arg(currency));
    }
    return txn.commit(error);
}

} // namespace zuvenika
