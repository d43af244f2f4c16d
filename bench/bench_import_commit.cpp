// Committing an import batch of 100,000 records (20,000 customers, 20,000 items, 40,000 documents
// of two lines, 10,000 bills, 10,000 journal entries) into a store that holds 10,000 of each kind,
// against writing the same records through the same writers in one operation without any matching,
// into a copy of that store, the two timed in turn: the matching must cost little beside the writes.
#include "BackupBench.h"
#include "BenchTiming.h"
#include "ImportBench.h"

#include "services/quickbooks/QuickBooksImporter.h"

#include <QCoreApplication>
#include <QElapsedTimer>

#include <cstdio>

using namespace zuvenika;
using namespace zuvenika::bench;

namespace {

// The batch's records through the same writers in one operation, as the commit would write them
// were nothing matched.
bool writeWithoutMatching(VaultCore& db, const QuickBooksImportBatch& batch)
{
    const QString tenant = db.currentTenantId();
    return db.runAsOneOperation(QStringLiteral("Import saved"), [&] {
        for (Customer c : batch.customers) {
            c.tenant_id = tenant;
            if (!db.upsertCustomer(c, true))
                return false;
        }
        for (InventoryItem i : batch.inventoryItems) {
            i.tenant_id = tenant;
            if (!db.upsertInventoryItem(i, true))
                return false;
        }
        for (FinancialDocument d : batch.documents) {
            d.tenant_id = tenant;
            if (!db.saveDocument(d, true))
                return false;
        }
        for (ExpenseBill e : batch.expenseBills) {
            e.tenant_id = tenant;
            if (e.ref_number.startsWith(QLatin1String("QBO-")))
                e.paid_from_account_code = QStringLiteral("1010");
            if (!db.upsertExpenseBill(e, true))
                return false;
        }
        for (JournalEntry j : batch.journalEntries) {
            j.tenant_id = tenant;
            if (!db.upsertJournalEntry(j, true))
                return false;
        }
        return true;
    });
}

} // namespace

int zuvenika_bench_import_commit_main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const ImportBench::Sizes batchSizes{20000, 20000, 40000, 10000, 10000};
    const QString held = ImportBench::heldStore(QStringLiteral("import-held"), ImportBench::Sizes{10000, 10000, 10000, 10000, 10000});
    if (held.isEmpty())
        return 1;
    const QString baselineDir = BackupBench::freshDir(QStringLiteral("import-baseline"));
    const QString commitDir = BackupBench::freshDir(QStringLiteral("import-commit"));
    if (!ImportBench::copyFolder(held, baselineDir) || !ImportBench::copyFolder(held, commitDir)) {
        std::printf("the held store could not be copied\n");
        return 1;
    }
    const QuickBooksImportBatch batch = ImportBench::batchOf(batchSizes, QStringLiteral("NEW"));
    std::printf("batch of %lld records into a store holding 10,000 of each kind\n", ImportBench::recordsOf(batch));

    // The two timed in turn, each into its own copy of the held store.
    double baselineMs = 0;
    {
        auto db = ImportBench::openStore(baselineDir);
        if (!db)
            return 1;
        bool written = false;
        baselineMs = msOf([&] { written = writeWithoutMatching(db.core(), batch); });
        if (!written) {
            std::printf("the baseline writes failed\n");
            return 1;
        }
    }
    auto db = ImportBench::openStore(commitDir);
    if (!db)
        return 1;
    QuickBooksImportSummary s;
    const double commitMs =
        msOf([&] { s = QuickBooksImporter::commitBatch(db.core(), batch, QuickBooksImportOptions()); });
    if (!s.errorText.isEmpty() || s.recordsImported() != ImportBench::recordsOf(batch)) {
        std::printf("the commit did not write the batch: %d records, %s\n", s.recordsImported(),
                    qPrintable(s.errorText));
        return 1;
    }
    std::printf("writes without matching: %.0f ms; commit: %.0f ms\n", baselineMs, commitMs);

    std::printf("ratio import_commit_vs_writes = %.2f (target <= 1.5)\n", commitMs / baselineMs);
    db.reset();
    BackupBench::cleanUp();
    return 0;
}
