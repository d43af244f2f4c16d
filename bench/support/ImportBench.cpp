/*
 * Makes synthetic QuickBooks batches, commits them into stores on disk and times a commit that
 * should find its transactions already there. A held store is filled and closed before its folder
 * is handed out, so the folder can then be copied and opened again for a run. The recommit needs a
 * store that already holds the very batch it is given, and it checks the importer's summary before
 * it answers a time.
 */
#include "ImportBench.h"
#include "BenchStore.h"

#include "BackupBench.h"

#include "services/quickbooks/QuickBooksImporter.h"
#include "store/VaultCore.h"
#include "store/VaultDatabase.h"
#include "store/settings/TenantConfig.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>

#include <cstdio>

namespace zuvenika::bench {

namespace {

// The held store's configuration and its default roles and departments are both saved under this
// id, before the import runs.
const QString kImportBenchTenant = QStringLiteral("tenant-import-bench");

} // namespace

QuickBooksImportBatch ImportBench::batchOf(const Sizes& n, const QString& tag)
{
    QuickBooksImportBatch b;
    for (int i = 0; i < n.customers; ++i) {
        Customer c;
        c.id = VaultCore::newUuid();
        c.name = QStringLiteral("%1 Customer %2").arg(tag).arg(i);
        // Customer 5 gets 0720000005; starting from 20000000 keeps the number at ten digits.
        c.phone = QStringLiteral("07%1").arg(20000000 + i);
        c.email = QStringLiteral("c%1@%2.example").arg(i).arg(tag.toLower());
        b.customers << c;
    }
    for (int i = 0; i < n.items; ++i) {
        InventoryItem it;
        it.id = VaultCore::newUuid();
        it.sku = QStringLiteral("%1-SKU-%2").arg(tag).arg(i);
        it.name = QStringLiteral("%1 Product %2").arg(tag).arg(i);
        it.unit_price = 50 + i % 900;
        it.cost_price = 30 + i % 500;
        b.inventoryItems << it;
    }
    for (int i = 0; i < n.documents; ++i) {
        FinancialDocument d;
        d.id = VaultCore::newUuid();
        d.doc_type = i % 2 ? QStringLiteral("receipt") : QStringLiteral("invoice");
        d.doc_number = QStringLiteral("%1-%2").arg(tag).arg(i + 1, 6, 10, QLatin1Char('0'));
        d.status = i % 2 ? QStringLiteral("paid") : QStringLiteral("sent");
        // Documents go round the batch's customers: with 3 customers, document 7 names Customer 1.
        // The qMax avoids a division by zero in a batch without customers, whose documents then
        // name a Customer 0 that the batch does not hold.
        d.customer_name = QStringLiteral("%1 Customer %2").arg(tag).arg(i % qMax(n.customers, 1));
        DocumentLineItem first;
        first.name = QStringLiteral("Maize flour 2kg");
        first.quantity = 1 + i % 4;
        first.unit_price = 180;
        first.tax_rate = 0;
        // The copy carries over the quantity and the zero tax rate, which the total below relies
        // on.
        DocumentLineItem second = first;
        second.name = QStringLiteral("Cooking oil 1L");
        second.unit_price = 320;
        d.line_items = {first, second};
        // One of each line costs 180 + 320 = 500 and there is no tax, so the total has to follow
        // when a price or rate changes. Document 2 has quantity 3: 540 + 960 = 1500.
        d.subtotal = d.grand_total = first.quantity * 500;
        // Document 13 is dated 2026-02-14. Days stop at 28, so every month gives a valid date.
        d.created_at = QStringLiteral("2026-%1-%2T10:00:00Z")
                           .arg(1 + i % 12, 2, 10, QLatin1Char('0'))
                           .arg(1 + i % 28, 2, 10, QLatin1Char('0'));
        b.documents << d;
    }
    for (int i = 0; i < n.bills; ++i) {
        ExpenseBill e;
        e.id = VaultCore::newUuid();
        e.record_type = i % 2 ? QStringLiteral("bill") : QStringLiteral("expense");
        e.ref_number = QStringLiteral("QBO-%1-%2").arg(tag).arg(i + 1);
        e.vendor_name = QStringLiteral("Supplier %1").arg(i % 200);
        e.expense_account_code = QStringLiteral("6100");
        e.total_amount = e.subtotal = 100 + i % 5000;
        e.expense_date = QStringLiteral("2026-05-%1").arg(1 + i % 28, 2, 10, QLatin1Char('0'));
        b.expenseBills << e;
    }
    for (int i = 0; i < n.journals; ++i) {
        JournalEntry j;
        j.id = VaultCore::newUuid();
        j.entry_number = QStringLiteral("%1-DEP-%2").arg(tag).arg(i + 1);
        j.entry_date = QStringLiteral("2026-04-%1").arg(1 + i % 28, 2, 10, QLatin1Char('0'));
        j.source = QStringLiteral("bank_feed");
        const double amount = 200 + i % 7000;
        // Both lines carry the same amount in opposite columns, so the entry balances; journal 7
        // has 207 on each side.
        j.lines = {JournalLine{QStringLiteral("1010"), QStringLiteral("Bank"), amount, 0.0, QString()},
                   JournalLine{QStringLiteral("4000"), QStringLiteral("Sales"), 0.0, amount, QString()}};
        b.journalEntries << j;
    }
    return b;
}

// Counts all five kinds, customers and items included, unlike the count of transactions that
// recommitMs expects to find present.
qint64 ImportBench::recordsOf(const QuickBooksImportBatch& b)
{
    return b.customers.size() + b.inventoryItems.size() + b.documents.size() + b.expenseBills.size()
        + b.journalEntries.size();
}

BenchStore ImportBench::openStore(const QString& dir)
{
    auto db = std::make_unique<VaultDatabase>();
    QString error;
    if (!db->open(dir, &error)) {
        std::printf("no store in %s: %s\n", qPrintable(dir), qPrintable(error));
        return nullptr;
    }
    return db;
}

QString ImportBench::heldStore(const QString& name, const Sizes& held)
{
    const QString dir = BackupBench::freshDir(name);
    auto db = openStore(dir);
    if (!db)
        return QString();
    TenantConfig config;
    config.id = kImportBenchTenant;
    if (!db->saveTenantConfig(config) || !db->ensureDefaultRolesAndDepartments(kImportBenchTenant))
        return QString();
    // The batch goes in through the importer itself, with default options, so the held records are
    // stored just as an import stores them.
    const QuickBooksImportSummary s =
        QuickBooksImporter::commitBatch(*db, batchOf(held, QStringLiteral("HELD")), QuickBooksImportOptions());
    if (!s.errorText.isEmpty()) {
        std::printf("the held records were not written: %s\n", qPrintable(s.errorText));
        return QString();
    }
    // Closed before the path is handed out, so that a copy of the folder is not taken from a store
    // still open here.
    db->close();
    return dir;
}

// Copies subfolders by recursion and takes hidden files too. QFile::copy does not overwrite, so a
// file already in the target makes this false; it stops at the first failure and leaves what was
// copied so far. A source with no entries gives an empty folder and true.
bool ImportBench::copyFolder(const QString& from, const QString& to)
{
    QDir().mkpath(to);
    for (const QFileInfo& f : QDir(from).entryInfoList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden)) {
        const QString target = QDir(to).filePath(f.fileName());
        if (f.isDir() ? !copyFolder(f.filePath(), target) : !QFile::copy(f.filePath(), target))
            return false;
    }
    return true;
}

double ImportBench::recommitMs(VaultDatabase& db, const QuickBooksImportBatch& batch)
{
    QuickBooksImportSummary s;
    QElapsedTimer t;
    t.start();
    s = QuickBooksImporter::commitBatch(db, batch, QuickBooksImportOptions());
    const double ms = double(t.nsecsElapsed()) / 1e6;
    // Customers and items are left out of the expected count: a batch of 10 customers, 5 items, 20
    // documents, 8 bills and 2 journals must report 30 already present and none imported.
    const qint64 transactions = batch.documents.size() + batch.expenseBills.size() + batch.journalEntries.size();
    if (!s.errorText.isEmpty() || s.recordsImported() != 0 || s.recordsAlreadyPresent != transactions) {
        std::printf("the second commit was not a no-op: %d written, %d present, %s\n", s.recordsImported(),
                    s.recordsAlreadyPresent, qPrintable(s.errorText));
        return -1;
    }
    return ms;
}

} // namespace zuvenika::bench
