// Whether a drawer kick holds up the window: the longest gap between the ticks of a 10 ms timer
// while the drawer pulse goes to a drawer port that accepts and never reads (the send waits out
// its whole time-out), against the same timer on an idle event loop.
//
// Target: the longest gap at most 3 times the idle one (the window keeps painting and serving its
// timers while the send runs on its own thread).
#include "RawPrinterListener.h"
#include "TempStore.h"

#include "services/hardware/HardwareManager.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTimer>

#include <algorithm>
#include <cstdio>

using namespace zuvenika;

namespace {

// Longest gap (ms) between ticks of a 10 ms timer while `during` runs (or for idleMs when empty).
double longestTickGapMs(const std::function<void()>& during, int idleMs)
{
    QElapsedTimer clock;
    QTimer ticker;
    ticker.setTimerType(Qt::PreciseTimer);
    ticker.setInterval(10);
    qint64 last = -1;
    qint64 longest = 0;
    QObject::connect(&ticker, &QTimer::timeout, [&] {
        const qint64 now = clock.nsecsElapsed();
        if (last >= 0)
            longest = std::max(longest, now - last);
        last = now;
    });
    clock.start();
    ticker.start();
    QEventLoop loop;
    if (during) {
        // Started from inside the event loop, as a button press would start it.
        QTimer::singleShot(50, [&] {
            during();
            loop.quit();
        });
    } else {
        QTimer::singleShot(idleMs, &loop, &QEventLoop::quit);
    }
    loop.exec();
    ticker.stop();
    return longest / 1e6;
}

} // namespace

int zuvenika_bench_drawer_blocking_main(int argc, char** argv)
{
    QApplication app(argc, argv);
    zuvenika::test::TempStore store;
    if (!store.open()) {
        std::printf("store did not open\n");
        return 1;
    }
    zuvenika::test::RawPrinterListener drawer(zuvenika::test::RawPrinterListener::Mode::NeverReads);
    if (!drawer.listenOn()) {
        std::printf("no loopback listener\n");
        return 1;
    }
    HardwareManager hw(&store.store());
    HardwareRoleConfig config;
    config.cash_drawer_mode = QStringLiteral("network_escpos");
    config.cash_drawer_uri = drawer.uri();
    hw.saveConfig(config);

    const double idle = longestTickGapMs({}, 2300);
    bool opened = true;
    QString message;
    QElapsedTimer kickTime;
    const double kicking = longestTickGapMs(
        [&] {
            kickTime.start();
            opened = hw.openCashDrawerNow(&message);
            std::printf("drawer kick returned after %lld ms: %s (%s)\n", kickTime.elapsed(),
                        opened ? "opened" : "not opened", qPrintable(message));
        },
        0);
    std::printf("longest tick gap of a 10 ms timer: %.2f ms during the kick, %.2f ms idle\n", kicking, idle);
    std::printf("ratio drawer_blocking = %.2f (target <= 3)\n", kicking / idle);
    return 0;
}
