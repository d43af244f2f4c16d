// A table read into an import batch (framed as the table target frames it: the first line its
// label, rows at line feeds, cells at tabs) and committed into a store: the batch twice, then the
// same input read afresh (new ids) a third time. The second and third commits add no row to any
// table; the tenant's documents never share a type and number; every stored journal balances; a
// commit that failed reports all counts 0.
#include "FuzzEntry.h"
#include "FuzzRuntime.h"
#include "FuzzStore.h"
#include "Renewed.h"

#include "QuickBooksImporterTestAccess.h"
#include "VaultDatabaseTestAccess.h"
#include "store/VaultDatabase.h"

#include <QMap>
#include <QSet>
#include <QStringList>

#include <sqlite3.h>

#include <cstdio>
#include <cstdlib>

using namespace zuvenika;
using namespace zuvenika::fuzz;

namespace {

Renewed<FuzzStore> harness;

void fail(const char* what, const QString& value)
{
    std::fprintf(stderr, "fuzz: %s: \"%s\"\n", what, qPrintable(value));
    std::abort();
}

QuickBooksImportBatch readTable(const QString& label, const QList<QStringList>& rows)
{
    QuickBooksImportBatch batch;
    QuickBooksImporterTestAccess::parseTabularRowsIntoBatch(rows, label, QStringLiteral("KES"), QStringLiteral("1010"),
                                                            batch,
                                                            QStringLiteral("QuickBooks Online / Desktop (.CSV)"));
    return batch;
}

// How many rows each table of the store holds.
QMap<QString, qint64> rowCounts(VaultDatabase& db)
{
    sqlite3* c = VaultDatabaseTestAccess::connection(db);
    QStringList tables;
    sqlite3_stmt* list = nullptr;
    sqlite3_prepare_v2(c, "SELECT name FROM sqlite_master WHERE type = 'table';", -1, &list, nullptr);
    while (sqlite3_step(list) == SQLITE_ROW)
        tables << QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(list, 0)));
    sqlite3_finalize(list);
    QMap<QString, qint64> out;
    for (const QString& table : tables) {
        sqlite3_stmt* q = nullptr;
        sqlite3_prepare_v2(c, QStringLiteral("SELECT COUNT(*) FROM \"%1\";").arg(table).toUtf8().constData(), -1, &q,
                           nullptr);
        out.insert(table, q && sqlite3_step(q) == SQLITE_ROW ? sqlite3_column_int64(q, 0) : -1);
        sqlite3_finalize(q);
    }
    return out;
}

QuickBooksImportSummary committed(VaultDatabase& db, const QuickBooksImportBatch& batch)
{
    const QuickBooksImportSummary s = QuickBooksImporter::commitBatch(db, batch, QuickBooksImportOptions());
    if (!s.errorText.isEmpty() && (s.recordsImported() != 0 || s.recordsAlreadyPresent != 0 || s.recordsRefused != 0))
        fail("a failed commit that counts records", s.errorText);
    return s;
}

void sameRows(const QMap<QString, qint64>& before, const QMap<QString, qint64>& after, const char* what)
{
    for (auto it = after.cbegin(); it != after.cend(); ++it)
        if (before.value(it.key(), 0) != it.value())
            fail(what, it.key());
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size));
    QStringList lines = text.split(QLatin1Char('\n'));
    const QString label = lines.takeFirst();
    QList<QStringList> rows;
    for (const QString& line : std::as_const(lines))
        rows.append(line.split(QLatin1Char('\t')));

    VaultDatabase& db = harness.next().whole();
    const QuickBooksImportBatch batch = readTable(label, rows);
    committed(db, batch);
    const QMap<QString, qint64> afterFirst = rowCounts(db);
    committed(db, batch);
    sameRows(afterFirst, rowCounts(db), "the same batch committed again added rows to");
    committed(db, readTable(label, rows));
    sameRows(afterFirst, rowCounts(db), "the same table read and committed again added rows to");

    QSet<QString> numbers;
    for (const FinancialDocument& d : db.getDocuments(FuzzStore::kTenant, QString())) {
        const QString key = d.doc_type + QLatin1Char('/') + d.doc_number;
        if (numbers.contains(key))
            fail("two documents of one type and number", key);
        numbers.insert(key);
    }
    for (const JournalEntry& j : db.getJournalEntries(FuzzStore::kTenant))
        if (const QString refusal = VaultDatabase::journalRefusal(j); !refusal.isEmpty())
            fail("a stored journal the store would refuse", j.entry_number + QStringLiteral(": ") + refusal);
    return 0;
}
