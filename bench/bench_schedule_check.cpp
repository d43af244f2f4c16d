// The five-minute backup check with nothing due, on a store of 1,000,000 documents against an
// empty one, timed in turn in one run. Both have a safe folder, an hourly schedule whose last
// backup was a minute ago and a cloud upload an hour ago, so the check reads its settings and
// writes nothing: the store's size should not show.
#include "BenchData.h"
#include "BenchStore.h"
#include "BenchTiming.h"

#include "core/Clock.h"
#include "pages/sync/SyncVaultPage.h"

#include <QApplication>
#include <QDir>

#include <cstdio>
#include <memory>
#include <vector>

using namespace zuvenika;
using zuvenika::bench::BenchData;
using zuvenika::bench::medianUsPerCall;

namespace {

struct ScheduleCheckShop
{
    QString name;
    bench::BenchStore db;
    std::unique_ptr<SyncVaultPage> page;
    QString folder;
};

bool makeShop(ScheduleCheckShop& shop, const QString& name, qint64 documents, QString* error)
{
    shop.name = name;
    shop.db = BenchData::openStoreWith(name, 0, documents, error);
    if (!shop.db || !BenchData::signInOwner(*shop.db, shop.db->currentTenantId(), QStringLiteral("Bench Shop"),
                                            QStringLiteral("Bench Owner")))
        return false;
    shop.folder = BenchData::workDir(name + QStringLiteral("-safe-folder"));
    const QString minuteAgo = QString::number(Clock::nowUtc().toSecsSinceEpoch() - 60);
    const QString hourAgo = QString::number(Clock::nowUtc().toSecsSinceEpoch() - 3600);
    if (!shop.db->setSecret(QStringLiteral("backup_safe_dir"), shop.folder)
        || !shop.db->setSecret(QStringLiteral("backup_schedule_seconds"), QStringLiteral("3600"))
        || !shop.db->setSecret(QStringLiteral("backup_last_local_epoch"), minuteAgo)
        || !shop.db->setSecret(QStringLiteral("backup_last_cloud_epoch"), hourAgo)) {
        *error = QStringLiteral("the settings could not be stored");
        return false;
    }
    shop.page = std::make_unique<SyncVaultPage>(shop.db.get(), nullptr);
    return true;
}

} // namespace

int zuvenika_bench_schedule_check_main(int argc, char** argv)
{
    QApplication app(argc, argv);
    // One fixed moment for both, so neither comes due while it is timed.
    Clock::setFixedNow(QDateTime::currentDateTimeUtc());
    QString error;
    ScheduleCheckShop large;
    ScheduleCheckShop empty;
    std::printf("making the stores...\n");
    std::fflush(stdout);
    if (!makeShop(large, QStringLiteral("schedule-check-1m"), 1000000, &error)
        || !makeShop(empty, QStringLiteral("schedule-check-empty"), 0, &error)) {
        std::printf("setup failed: %s\n", qPrintable(error));
        return 1;
    }
    std::vector<double> emptyUs;
    std::vector<double> largeUs;
    for (int round = 0; round < 9; ++round) {
        emptyUs.push_back(medianUsPerCall(1, 200, [&] { empty.page->checkAndRunScheduledBackups(); }));
        largeUs.push_back(medianUsPerCall(1, 200, [&] { large.page->checkAndRunScheduledBackups(); }));
    }
    const double e = bench::medianOf(emptyUs);
    const double l = bench::medianOf(largeUs);
    const qsizetype written = QDir(large.folder).entryList(QDir::Files).size() + QDir(empty.folder).entryList(QDir::Files).size();
    for (ScheduleCheckShop* s : {&large, &empty}) {
        s->page.reset();
        s->db.reset();
        BenchData::workDir(s->name);
    }
    Clock::clearFixedNow();
    if (written != 0) {
        std::printf("a check with nothing due wrote %lld files\n", static_cast<long long>(written));
        return 1;
    }
    std::printf("check with nothing due: empty store %.2f us; 1,000,000 documents %.2f us (medians of 9 rounds of 200)\n",
                e, l);
    std::printf("ratio schedule_check_idle_1m_vs_empty = %.2f (target <= 1.5)\n", l / e);
    return 0;
}
