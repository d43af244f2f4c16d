/*
 * Runs one program in two roles. The parent makes a small and a large tenant, then starts itself
 * again for each measurement, with the child flag and a document count, and takes the peak from a
 * line the child prints. The child opens the kept tenant or restores its backup, notes the
 * resident memory, resets the peak, does its one step and prints the difference. For uploads the
 * receiving peer lives in the parent, so the parent waits for a child in an event loop. The
 * medians over the rounds give the ratio.
 */
#include "BackupMemoryBench.h"

#include "BenchTiming.h"
#include "BackupBench.h"
#include "UploadSink.h"

#include "pages/sync/SyncVaultPage.h"

#include "services/backup/BackupService.h"
#include "store/VaultDatabase.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QPushButton>
#include <QTimer>

#include <memory>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <vector>

namespace zuvenika::bench {

namespace {

// The lower size is also the divisor of the ratio. With a documentCount() of 10,000 both sizes
// share one folder, and the tenant is compared with itself.
constexpr qint64 kSmallTenant = 10000;
constexpr char kChildFlag[] = "--child";
// The children print this text and child() looks for it at the start of a line, so nothing may
// come before it there.
constexpr char kPeakLine[] = "peak above the start: ";

// The page's silent upload of the tenant to the peer at base, from the call to its handled reply.
int measureUpload(qint64 documents, const QString& base)
{
    QString error;
    auto db = BackupBench::openTenantStore(documents, &error);
    // The epoch goes back to "0" because a kept tenant can still hold the one from an earlier
    // round; the check after the upload relies on that.
    if (!db || !db->setSecret(QStringLiteral("cloud_backup_base_url"), base)
        || !db->setSecret(QStringLiteral("backup_passphrase"), QLatin1String(BackupBench::kPassphrase))
        || !db->setSecret(QStringLiteral("backup_last_cloud_epoch"), QStringLiteral("0"))) {
        std::printf("no tenant: %s\n", qPrintable(error));
        return 1;
    }
    SyncVaultPage page(db.get(), nullptr);
    page.refresh();
    // The button is found by object name and caption, so a change to either on the page ends the
    // measurement here.
    QPushButton* button = nullptr;
    for (QPushButton* b : page.findChildren<QPushButton*>())
        if (b->objectName() == QLatin1String("PrimaryBtn") && b->text().contains(QStringLiteral("Upload")))
            button = b;
    if (!button) {
        std::printf("no upload button\n");
        return 1;
    }
    // The page's own first status request is answered before anything is measured.
    QElapsedTimer settle;
    settle.start();
    while (settle.elapsed() < 800)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    const double start = BackupBench::residentMemoryMb();
    BackupBench::resetPeakMemory();
    QElapsedTimer clock;
    clock.start();
    page.uploadCloudBackupNow(QStringLiteral("manual"), true);
    // The button's state is the only sign of the end that is read here. The call above must have
    // changed it before the first test, and the caption must come back exactly, two leading spaces
    // included, or the loop ends too early or not at all.
    while (!(button->isEnabled() && button->text() == QLatin1String("  Upload to Cloud Now")))
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    const double ms = double(clock.nsecsElapsed()) / 1e6;
    const double peak = BackupBench::peakMemoryMb();
    // The button alone does not tell whether the upload was accepted; an epoch still at "0" shows
    // that none was recorded.
    if (db->getSecret(QStringLiteral("backup_last_cloud_epoch"), QString()) == QLatin1String("0")) {
        std::printf("the upload was not taken\n");
        return 1;
    }
    std::printf("upload of %lld documents: %.0f ms; start %.0f MB, peak %.0f MB\n", static_cast<long long>(documents),
                ms, start, peak);
    std::printf("%s%.1f\n", kPeakLine, peak - start);
    return 0;
}

// One measurement in this process: prints the peak above the start in MB.
int measure(BackupMemoryBench::Step step, qint64 documents)
{
    QString error;
    if (step == BackupMemoryBench::Step::Build) {
        auto db = BackupBench::openTenantStore(documents, &error);
        if (!db) {
            std::printf("no tenant: %s\n", qPrintable(error));
            return 1;
        }
        const QString path = QDir(BackupBench::freshDir(documents, QStringLiteral("memory-build")))
                                 .filePath(QStringLiteral("built.bkp"));
        // The store is already open here, so its own memory is in start and not in the result.
        const double start = BackupBench::residentMemoryMb();
        BackupBench::resetPeakMemory();
        QElapsedTimer clock;
        clock.start();
        const bool built = BackupService::exportBackupFile(*db, path, QLatin1String(BackupBench::kPassphrase), &error);
        const double ms = double(clock.nsecsElapsed()) / 1e6;
        const double peak = BackupBench::peakMemoryMb();
        // The size has to be read before the next line, which removes the folder with the built
        // file whether the build worked or not.
        const qint64 size = QFileInfo(path).size();
        BackupBench::freshDir(documents, QStringLiteral("memory-build"));
        if (!built) {
            std::printf("the build failed: %s\n", qPrintable(error));
            return 1;
        }
        std::printf("build of %lld documents: %.0f ms, %.1f MB file; start %.0f MB, peak %.0f MB\n",
                    static_cast<long long>(documents), ms, double(size) / 1e6, start, peak);
        std::printf("%s%.1f\n", kPeakLine, peak - start);
        return 0;
    }
    const QString dir = BackupBench::freshDir(documents, QStringLiteral("memory-restore"));
    int count = -1;
    double start = 0;
    double peak = 0;
    double ms = 0;
    {
        // The block closes the store before its folder is removed below; the results are declared
        // outside it so that they outlast it.
        VaultDatabase db;
        if (!db.open(dir, &error)) {
            std::printf("no empty store: %s\n", qPrintable(error));
            return 1;
        }
        start = BackupBench::residentMemoryMb();
        BackupBench::resetPeakMemory();
        QElapsedTimer clock;
        clock.start();
        count = BackupService::restoreBackupFile(db, BackupBench::backupPath(documents),
                                                 QLatin1String(BackupBench::kPassphrase), &error);
        ms = double(clock.nsecsElapsed()) / 1e6;
        peak = BackupBench::peakMemoryMb();
    }
    BackupBench::freshDir(documents, QStringLiteral("memory-restore"));
    if (count < 0) {
        std::printf("the restore failed: %s\n", qPrintable(error));
        return 1;
    }
    std::printf("restore of %lld documents: %.0f ms, %d records; start %.0f MB, peak %.0f MB\n",
                static_cast<long long>(documents), ms, count, start, peak);
    std::printf("%s%.1f\n", kPeakLine, peak - start);
    return 0;
}

// Runs one measurement in a child process; the peak above the start, or -1. This process's
// event loop runs meanwhile (the upload's peer lives here).
double child(const char* benchName, qint64 documents, const QString& extra)
{
    QProcess p;
    p.setProcessChannelMode(QProcess::MergedChannels);
    QStringList arguments{QString::fromLatin1(benchName), QLatin1String(kChildFlag), QString::number(documents)};
    if (!extra.isEmpty())
        arguments << extra;
    QEventLoop loop;
    QObject::connect(&p, &QProcess::finished, &loop, &QEventLoop::quit);
    QObject::connect(&p, &QProcess::errorOccurred, &loop, &QEventLoop::quit);
    p.start(QCoreApplication::applicationFilePath(), arguments);
    // A failed start emits errorOccurred before the loop runs, where quit has no effect, so the
    // loop is entered only once the child is up.
    if (p.waitForStarted(-1))
        loop.exec();
    if (p.state() != QProcess::NotRunning || p.exitStatus() != QProcess::NormalExit) {
        std::printf("the child for %lld documents did not finish\n", static_cast<long long>(documents));
        return -1;
    }
    // A child that could not start passes the check above but leaves no output, so the result
    // stays -1.
    double peak = -1;
    for (const QByteArray& line : p.readAll().split('\n')) {
        if (line.isEmpty())
            continue;
        if (line.startsWith(kPeakLine))
            peak = line.mid(int(std::strlen(kPeakLine))).toDouble();
        else
            std::printf("  %s\n", line.constData());
    }
    std::fflush(stdout);
    return p.exitCode() == 0 ? peak : -1;
}

} // namespace

// In the parent, 0 means that all measurements were taken, whatever the ratio is, and 1 that
// something failed; on a failure the clean-up at the end is skipped.
int BackupMemoryBench::run(int argc, char** argv, Step step, const char* ratioName)
{
    // The upload is the page's, so its child needs the widgets; the others take the core alone.
    std::unique_ptr<QCoreApplication> app = step == Step::Upload ? std::make_unique<QApplication>(argc, argv)
                                                                 : std::make_unique<QCoreApplication>(argc, argv);
    if (argc >= 3 && std::strcmp(argv[1], kChildFlag) == 0)
        return step == Step::Upload ? measureUpload(QByteArray(argv[2]).toLongLong(), QString::fromLatin1(argc >= 4 ? argv[3] : ""))
                                    : measure(step, QByteArray(argv[2]).toLongLong());
    UploadSink sink;
    if (step == Step::Upload && !sink.listen()) {
        std::printf("the peer could not listen\n");
        return 1;
    }
    const QString extra = step == Step::Upload ? sink.baseUrl() : QString();

    const qint64 large = BackupBench::documentCount();
    const qint64 sizes[] = {kSmallTenant, large};
    QString error;
    // Each store is dropped as soon as it is tested, so this process holds none open while a child
    // uses the folder. The children then find the marker and spend no memory on making rows.
    for (const qint64 documents : sizes) {
        // Both tenants, and for the restore their backup files, are made before anything is measured.
        if (step != Step::Restore ? !BackupBench::openTenantStore(documents, &error)
                                : !BackupBench::ensureBackupFile(documents, &error)) {
            std::printf("the tenant of %lld documents could not be made: %s\n", static_cast<long long>(documents),
                        qPrintable(error));
            return 1;
        }
    }
    // Unset, zero, negative or unreadable text gives 3 rounds.
    const int rounds = std::max(1,
                                qEnvironmentVariableIntValue("ZUVENIKA_BACKUP_MEMORY_ROUNDS") > 0
                                    ? qEnvironmentVariableIntValue("ZUVENIKA_BACKUP_MEMORY_ROUNDS")
                                    : 3);
    std::vector<double> small;
    std::vector<double> big;
    for (int r = 0; r < rounds; ++r) {
        const double s = child(argv[0], kSmallTenant, extra);
        const double b = child(argv[0], large, extra);
        // The small figure divides the ratio and so must be above 0; the large one may be 0.
        if (s <= 0 || b < 0)
            return 1;
        std::printf("round %d: %lld documents %.1f MB, %lld documents %.1f MB above the start\n", r + 1,
                    static_cast<long long>(kSmallTenant), s, static_cast<long long>(large), b);
        std::fflush(stdout);
        small.push_back(s);
        big.push_back(b);
    }
    if (step == Step::Upload)
        std::printf("the peer took %d uploads whole, the last of %.1f MB\n", sink.uploads(),
                    double(sink.lastBodyBytes()) / 1e6);
    // Each round starts two children with one upload each, so three rounds must give six; with
    // another number the figures are not used.
    if (step == Step::Upload && sink.uploads() != 2 * rounds)
        return 1;
    const double s = medianOf(small);
    const double b = medianOf(big);
    std::printf("median peak above the start: %lld documents %.1f MB, %lld documents %.1f MB\n",
                static_cast<long long>(kSmallTenant), s, static_cast<long long>(large), b);
    BackupBench::cleanUp(kSmallTenant);
    BackupBench::cleanUp(large);
    std::printf("ratio %s = %.2f (target <= 2)\n", ratioName, b / s);
    return 0;
}

} // namespace zuvenika::bench
