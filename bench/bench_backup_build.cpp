// Building the encrypted backup of a large tenant (BackupBench: 1,000,000 documents of two lines,
// 10,000 items, 10,000 customers, 2,000 staff, 50 family stores), sealed with a password, against
// zlib alone compressing the backup's own JSON text at level 9, the two timed in turn. Prints the
// time of each step of the build, the JSON size and the peak memory.
#include "BackupBench.h"

#include "services/backup/BackupBuildTimes.h"
#include "services/backup/BackupService.h"

#include <QCoreApplication>
#include <QElapsedTimer>

#include <zlib.h>

#include <cstdio>

using namespace zuvenika;
using namespace zuvenika::bench;

int zuvenika_bench_backup_build_main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QString error;
    auto db = BackupBench::openTenantStore(&error);
    if (!db) {
        std::printf("the tenant could not be made: %s\n", qPrintable(error));
        return 1;
    }
    // The JSON text the baseline compresses (and a first read of the whole store).
    QByteArray json;
    if (!BackupService::buildBackupJson(db.core(), &json, &error)) {
        std::printf("no JSON: %s\n", qPrintable(error));
        return 1;
    }
    std::printf("JSON text: %.1f MB\n", double(json.size()) / 1e6);

    QElapsedTimer clock;
    clock.start();
    uLongf bound = compressBound(uLong(json.size()));
    QByteArray zlibOut(qsizetype(bound), Qt::Uninitialized);
    const int rc = compress2(reinterpret_cast<Bytef*>(zlibOut.data()), &bound,
                             reinterpret_cast<const Bytef*>(json.constData()), uLong(json.size()), 9);
    const double zlibMs = double(clock.nsecsElapsed()) / 1e6;
    if (rc != Z_OK) {
        std::printf("zlib failed: %d\n", rc);
        return 1;
    }
    std::printf("zlib alone, level 9: %.0f ms (%.1f MB/s), %.1f MB\n", zlibMs, double(json.size()) / 1e3 / zlibMs,
                double(bound) / 1e6);
    const qsizetype jsonSize = json.size();
    json = QByteArray();
    zlibOut = QByteArray();

    BackupBench::resetPeakMemory();
    BackupBuildTimes times;
    QByteArray backup;
    clock.start();
    const bool built = BackupService::buildEncryptedBackupBytes(db.core(), QLatin1String(BackupBench::kPassphrase),
                                                                &backup, &error, &times);
    const double buildMs = double(clock.nsecsElapsed()) / 1e6;
    if (!built) {
        std::printf("the build failed: %s\n", qPrintable(error));
        return 1;
    }
    std::printf("build: %.0f ms = reads %.0f + JSON %.0f + compression %.0f + sealing %.0f; backup %.1f MB\n", buildMs,
                times.reads, times.json, times.compression, times.sealing, double(backup.size()) / 1e6);
    std::printf("JSON size: %lld bytes; peak memory of the build: %.0f MB\n", static_cast<long long>(jsonSize),
                BackupBench::peakMemoryMb());
    std::printf("ratio backup_build_vs_zlib = %.2f (target <= 1.25)\n", buildMs / zlibMs);
    return 0;
}
