// The keyboard-wedge scanner filter's cost: 10,000 key presses (13-digit codes, each ended by
// Return, as a scanner types them) delivered through a window to its focused widget with the
// hardware manager's filter on the application,
// against the same presses with an empty filter installed the same way. The filter reads the
// hardware settings from the store on every press it looks at.
//
// Target: at most 5 times the cost of the empty filter per press (typing and scanning stay fluid).
#include "TempStore.h"

#include "services/hardware/HardwareManager.h"

#include "PassThroughFilter.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTest>
#include <QWindow>
#include <QWidget>

#include <algorithm>
#include <cstdio>

using namespace zuvenika;

namespace {

constexpr int kPresses = 10000;
constexpr int kScannerFilterRounds = 5;

// Microseconds per key press with the filter on the application.
double perPressUs(QObject* filter, QWidget* target)
{
    qApp->installEventFilter(filter);
    const QString code = QStringLiteral("5012345678900");
    QElapsedTimer timer;
    timer.start();
    // As the keyboard delivers them: to the window, which hands each press to its focused widget.
    QWindow* window = target->window()->windowHandle();
    for (int i = 0; i < kPresses; ++i) {
        const int at = i % (code.size() + 1);
        if (at == code.size())
            QTest::keyEvent(QTest::Press, window, Qt::Key_Return);
        else
            QTest::keyEvent(QTest::Press, window, char(code.at(at).unicode()));
    }
    const double us = timer.nsecsElapsed() / 1e3 / kPresses;
    qApp->removeEventFilter(filter);
    return us;
}

} // namespace

int zuvenika_bench_scanner_filter_main(int argc, char** argv)
{
    QApplication app(argc, argv);
    zuvenika::test::TempStore store;
    if (!store.open()) {
        std::printf("store did not open\n");
        return 1;
    }
    HardwareManager hw(&store.store());
    hw.saveConfig(HardwareRoleConfig()); // settings as a shop has them, read on every press
    int scans = 0;
    QObject::connect(&hw, &HardwareManager::barcodeScanned, [&scans] { ++scans; });
    PassThroughFilter empty;

    QWidget window;
    auto* target = new QWidget(&window);
    target->setFocusPolicy(Qt::StrongFocus);
    window.resize(300, 200);
    window.show();
    window.activateWindow();
    target->setFocus();
    QCoreApplication::processEvents();

    // Interleaved rounds; the best of each side, so a busy moment of the machine counts for neither.
    double bestEmpty = 1e9, bestFilter = 1e9;
    for (int round = 0; round < kScannerFilterRounds; ++round) {
        bestEmpty = std::min(bestEmpty, perPressUs(&empty, target));
        bestFilter = std::min(bestFilter, perPressUs(&hw, target));
    }
    std::printf("key press with the scanner filter: %.2f us; with an empty filter: %.2f us (%d presses, %d scans "
                "in the last round)\n",
                bestFilter, bestEmpty, kPresses, scans / kScannerFilterRounds);
    std::printf("ratio scanner_filter = %.2f (target <= 5)\n", bestFilter / bestEmpty);
    return 0;
}
