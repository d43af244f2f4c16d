// A cloud upload of a tenant of 100,000 documents, from uploadCloudBackupNow("manual", true) to its
// handled reply, against exportBackupFile of the same tenant to a file, timed in turn in one run.
// The cloud backup service is a stand-in on 127.0.0.1 in the same process, so its reading of the
// request (the JSON body and its Base64) is inside the upload's time. Prints the request body's
// size and the peak memory of each.
#include "BackupBench.h"
#include "BenchData.h"
#include "CloudBackupStandIn.h"

#include "pages/sync/SyncVaultPage.h"
#include "services/backup/BackupService.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QPushButton>

#include <algorithm>
#include <cstdio>
#include <vector>

using namespace zuvenika;
using namespace zuvenika::bench;

namespace {

constexpr char kPassword[] = "bench passphrase";

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

} // namespace

int zuvenika_bench_cloud_upload_main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QString error;
    std::printf("making the store...\n");
    std::fflush(stdout);
    auto db = BenchData::openStoreWith(QStringLiteral("cloud-upload-100k"), 0, 100000, &error);
    if (!db || !BenchData::signInOwner(*db, db->currentTenantId(), QStringLiteral("Bench Shop"), QStringLiteral("Bench Owner"))) {
        std::printf("setup failed: %s\n", qPrintable(error));
        return 1;
    }
    test::CloudBackupStandIn cloud;
    if (!cloud.start() || !db->setSecret(QStringLiteral("cloud_backup_base_url"), cloud.baseUrl())
        || !db->setSecret(QStringLiteral("backup_passphrase"), QLatin1String(kPassword))) {
        std::printf("the stand-in could not start\n");
        return 1;
    }
    SyncVaultPage page(db.get(), nullptr);
    page.refresh(); // built before the timing, as a shown page is
    QPushButton* upload = nullptr;
    for (QPushButton* b : page.findChildren<QPushButton*>())
        if (b->objectName() == QLatin1String("PrimaryBtn") && b->text().contains(QStringLiteral("Upload")))
            upload = b;
    if (!upload) {
        std::printf("no upload button\n");
        return 1;
    }
    cloud.server().waitForRequests(1); // the page's first status request
    const QString file = QDir(BenchData::workDir(QStringLiteral("cloud-upload-file"))).filePath(QStringLiteral("b.bkp"));

    std::vector<double> exportMs;
    std::vector<double> uploadMs;
    qsizetype bodyBytes = 0;
    double exportPeak = 0;
    double uploadPeak = 0;
    for (int round = 0; round < 5; ++round) {
        BackupBench::resetPeakMemory();
        QElapsedTimer t;
        t.start();
        if (!BackupService::exportBackupFile(db.core(), file, QLatin1String(kPassword), &error)) {
            std::printf("export failed: %s\n", qPrintable(error));
            return 1;
        }
        exportMs.push_back(double(t.nsecsElapsed()) / 1e6);
        exportPeak = std::max(exportPeak, BackupBench::peakMemoryMb());

        cloud.server().clearRequests();
        const qsizetype storedBefore = cloud.stored().size();
        BackupBench::resetPeakMemory();
        t.start();
        page.uploadCloudBackupNow(QStringLiteral("manual"), true);
        // The reply is handled when the button reads idle again.
        while (!(upload->isEnabled() && upload->text() == QLatin1String("  Upload to Cloud Now")))
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
        uploadMs.push_back(double(t.nsecsElapsed()) / 1e6);
        uploadPeak = std::max(uploadPeak, BackupBench::peakMemoryMb());
        if (cloud.stored().size() != storedBefore + 1) {
            std::printf("the upload did not arrive\n");
            return 1;
        }
        for (const auto& r : cloud.requestsTo(test::CloudBackupStandIn::kUpload))
            bodyBytes = r.body.size();
        cloud.server().clearRequests();
    }
    const double e = median(exportMs);
    const double u = median(uploadMs);
    std::printf("backup %.1f MB; upload request body %lld bytes (%.1f MB)\n",
                double(cloud.stored().last().bytes.size()) / 1e6, static_cast<long long>(bodyBytes),
                double(bodyBytes) / 1e6);
    std::printf("export to a file: %.0f ms, peak memory %.0f MB; upload to the stand-in: %.0f ms, peak memory %.0f MB "
                "(medians of 5)\n",
                e, exportPeak, u, uploadPeak);
    std::printf("ratio cloud_upload_vs_file_export = %.2f (target <= 1.5)\n", u / e);
    return 0;
}
