// The window's workspace refresh after one data change of the store: the workspace title and the
// window title, the shift button, the logo, the translation of the whole window into Swahili
// (app_language "sw") and the menu bar rebuild, with the point of sale on show. A shop whose sale
// screen holds 10,000 catalogue items against one with 100, measured in the same run; only the
// synchronous work of the signal is timed (the sale screen's own reload of its catalogue follows
// on the next turn of the event loop and is left out).
//
// Target: at most 2x. A data change happens with every saved record; what the window redoes for
// it must not grow with the catalogue.
#include "BenchData.h"
#include "BenchTiming.h"

#include "../tests/mainwindow/MainWindowTestAccess.h"
#include "../tests/pages/pos/PosPageTestAccess.h"

#include "mainwindow/MainWindow.h"
#include "pages/pos/PosPage.h"
#include "store/staff/AttendanceRecord.h"
#include "store/settings/TenantConfig.h"
#include "store/VaultDatabase.h"
#include "ui/theme/Theme.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QLabel>
#include <QPushButton>

#include <cstdio>
#include <memory>
#include <vector>

using namespace zuvenika;
using namespace zuvenika::bench;

namespace {

constexpr int kWorkspaceRefreshRounds = 41;
const QString kWorkspaceRefreshTenant = QStringLiteral("bench-tenant");

// Runs the loop until nothing is left to do: posted events, deferred deletions, layout and paint.
void settleWorkspaceRefresh()
{
    for (int i = 0; i < 4; ++i) {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents(QEventLoop::AllEvents);
    }
}

// The median milliseconds of one refresh with that many items; -1 when the shop could not be set
// up or the refresh did not show.
double refreshMsWorkspaceRefresh(qint64 items, QString* seen)
{
    const QString dir = BenchData::workDir(QStringLiteral("workspace-refresh-%1").arg(items));
    QDir(dir).removeRecursively();
    QString error;
    {
        VaultDatabase schema;
        if (!schema.open(dir, &error))
            return -1;
    }
    if (!BenchData::fillItemsRaw(QDir(dir).filePath(QStringLiteral("zuvenika_vault.db")), kWorkspaceRefreshTenant, items, nullptr,
                                 &error)) {
        std::printf("fill failed: %s\n", qPrintable(error));
        return -1;
    }
    auto db = std::make_unique<VaultDatabase>();
    if (!db->open(dir, &error))
        return -1;
    const QString ownerName = QStringLiteral("Amina Wanjiru");
    if (!BenchData::signInOwner(*db, kWorkspaceRefreshTenant, QStringLiteral("Duka Bora"), ownerName)
        || !db->setSecret(QStringLiteral("first_launch_wizard_completed"), QStringLiteral("true"))
        || !db->setSecret(QStringLiteral("app_language"), QStringLiteral("sw")))
        return -1;
    TenantConfig tenant = db->tenantConfig();
    bool ok = false;
    db->startShiftCheckIn(QString(), ownerName, 0, &ok); // the shift button shows an open shift
    if (!ok)
        return -1;

    double median = -1;
    {
        MainWindow window(db.get(), nullptr, nullptr);
        MainWindowTestAccess access(window);
        window.show();
        if (!window.switchToPage(QStringLiteral("pos")))
            return -1;
        settleWorkspaceRefresh();
        const qsizetype held = PosPageTestAccess(*access.posPage()).catalogItems().size();
        if (held != items) {
            std::printf("the sale screen holds %lld items, not %lld\n", qlonglong(held), qlonglong(items));
            return -1;
        }
        std::vector<double> times;
        for (int round = 0; round <= kWorkspaceRefreshRounds; ++round) {
            // A new name each round, so each refresh has something to show.
            tenant.name = QStringLiteral("Duka Bora %1").arg(round);
            if (!db->saveTenantConfig(tenant))
                return -1;
            QElapsedTimer timer;
            timer.start();
            emit db->dataChanged();
            const double ms = timer.nsecsElapsed() / 1e6;
            if (access.workspaceTitleLabel()->text() != tenant.name
                || access.pageTitleLabel()->text() != QStringLiteral("Sehemu ya Mauzo (POS)"))
                return -1;
            settleWorkspaceRefresh(); // the sale screen's reload, not timed
            if (round > 0) // the first round warms up
                times.push_back(ms);
        }
        median = medianOf(times);
        *seen = QStringLiteral("%1 widgets in the window, shift button \"%2\"")
                    .arg(window.findChildren<QWidget*>().size())
                    .arg(access.shiftButton()->text());
    }
    db.reset();
    QDir(dir).removeRecursively();
    return median;
}

} // namespace

int zuvenika_bench_workspace_refresh_main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QGuiApplication::setQuitOnLastWindowClosed(false);
    Theme::apply(app, false);

    QString smallSeen;
    QString largeSeen;
    const double s = refreshMsWorkspaceRefresh(100, &smallSeen);
    const double l = refreshMsWorkspaceRefresh(10000, &largeSeen);
    if (s <= 0 || l <= 0) {
        std::printf("a shop could not be set up or a refresh did not show\n");
        return 1;
    }
    std::printf("workspace refresh of one data change, Swahili, point of sale on show (median of %d): "
                "100 items: %.2f ms (%s); 10,000 items: %.2f ms (%s)\n",
                kWorkspaceRefreshRounds, s, qPrintable(smallSeen), l, qPrintable(largeSeen));
    std::printf("ratio workspace_refresh = %.2f (target <= 2)\n", l / s);
    return 0;
}
