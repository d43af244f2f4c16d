#pragma once

#include "BenchStore.h"

#include <QByteArray>
#include <QString>

#include <memory>

namespace zuvenika {
class VaultDatabase;
}

namespace zuvenika::bench {

// The tenant both backup benchmarks work on: ZUVENIKA_BACKUP_BENCH_DOCS documents of two lines
// each (1,000,000 unless set; a tenth in a sanitizer build, BenchScale), 10,000 items (100 with a
// 60 KB picture), 10,000 customers, 2,000 staff and 50 filled family stores, written through the
// store's own saves so every encrypted field is real. Made once under ZUVENIKA_BENCH_DIR and kept for the other benchmark; its sealed
// backup is kept beside it.
class BackupBench
{
public:
    static constexpr char kPassphrase[] = "bench passphrase";

    static qint64 documentCount();
    // The store, made first when it is not there yet; null with the reason in error.
    static BenchStore openTenantStore(QString* error);
    static QString backupPath();
    // A folder of its own for a fresh store, emptied first.
    static QString freshDir(const QString& name);
    static void removeDir(const QString& name);
    // Removes everything the benchmarks kept (ZUVENIKA_BACKUP_BENCH_KEEP=1 keeps it).
    static void cleanUp();

    // The same for a tenant of `documents` documents instead of documentCount(), each kept in a
    // folder of its own, so two sizes can be measured in one run.
    static BenchStore openTenantStore(qint64 documents, QString* error);
    static QString backupPath(qint64 documents);
    // The backup file of that tenant, made through exportBackupFile when it is not there yet.
    static bool ensureBackupFile(qint64 documents, QString* error);
    static QString freshDir(qint64 documents, const QString& name);
    static void cleanUp(qint64 documents);

    // The resident memory of the process in MB now.
    static double residentMemoryMb();

    // The peak resident memory of the process in MB since the last reset, and the reset.
    static double peakMemoryMb();
    static void resetPeakMemory();
};

} // namespace zuvenika::bench
