#pragma once

#include "BenchStore.h"

#include "services/quickbooks/QuickBooksImportBatch.h"

#include <QString>

#include <memory>

namespace zuvenika {
class VaultDatabase;
}

namespace zuvenika::bench {

// Import batches and stores for the commit benchmarks.
class ImportBench
{
public:
    struct Sizes
    {
        int customers;
        int items;
        int documents;
        int bills;
        int journals;
    };

    // A batch of new records (documents of two lines), each named and numbered from `tag` so that
    // two batches never meet.
    static QuickBooksImportBatch batchOf(const Sizes& n, const QString& tag);
    static qint64 recordsOf(const QuickBooksImportBatch& b);
    // The store in the folder, opened; null (with a line printed) when it cannot be.
    static BenchStore openStore(const QString& dir);
    // A store in a fresh folder of the benchmark data holding `held` of each kind, committed as one
    // import and closed again; its folder, empty when it could not be made.
    static QString heldStore(const QString& name, const Sizes& held);
    static bool copyFolder(const QString& from, const QString& to);
    // Commits the batch into the store a second time; the milliseconds it took, -1 (with a line
    // printed) when it wrote anything, failed or did not find every transaction present.
    static double recommitMs(VaultDatabase& db, const QuickBooksImportBatch& batch);
};

} // namespace zuvenika::bench
