// The sale screen's scan guard's cost: 10,000 key presses (13-digit codes, each ended by Return,
// as a scanner types them) delivered through a window to a line edit on a guarded screen, each
// code taken out of the field again and handed to the screen, against the same presses into the
// same field with an empty filter installed the same way (where the field empties itself at Return).
//
// Target: at most 5 times the cost of the empty filter per press (typing and scanning stay fluid).
#include "ui/forms/ScanGuard.h"

#include "PassThroughFilter.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QTest>
#include <QVBoxLayout>
#include <QWidget>
#include <QWindow>

#include <algorithm>
#include <cstdio>

using namespace zuvenika;

namespace {

constexpr int kGuardPresses = 10000;
constexpr int kScanGuardRounds = 5;

// Microseconds per key press, the field emptied before each round.
double guardedPressUs(QLineEdit* field)
{
    field->clear();
    const QString code = QStringLiteral("5012345678900");
    QWindow* window = field->window()->windowHandle();
    QElapsedTimer timer;
    timer.start();
    for (int i = 0; i < kGuardPresses; ++i) {
        const int at = i % (code.size() + 1);
        if (at == code.size())
            QTest::keyEvent(QTest::Press, window, Qt::Key_Return);
        else
            QTest::keyEvent(QTest::Press, window, char(code.at(at).unicode()));
    }
    return timer.nsecsElapsed() / 1e3 / kGuardPresses;
}

} // namespace

int zuvenika_bench_scan_guard_main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QWidget screen;
    auto* layout = new QVBoxLayout(&screen);
    auto* field = new QLineEdit(&screen);
    layout->addWidget(field);
    screen.resize(300, 200);
    screen.show();
    screen.activateWindow();
    field->setFocus();
    QCoreApplication::processEvents();

    // Without the guard the code's Return empties the field, as a search field does once it found
    // the code: both sides leave the field as they found it once a code.
    QObject::connect(field, &QLineEdit::returnPressed, field, &QLineEdit::clear);
    int scans = 0;
    auto* guard = new ScanGuard(&screen, [&scans](const QString&) { ++scans; }, [] {});
    qApp->removeEventFilter(guard);
    PassThroughFilter empty;

    double bestEmpty = 1e9, bestGuard = 1e9;
    for (int round = 0; round < kScanGuardRounds; ++round) {
        qApp->installEventFilter(&empty);
        bestEmpty = std::min(bestEmpty, guardedPressUs(field));
        qApp->removeEventFilter(&empty);
        qApp->installEventFilter(guard);
        bestGuard = std::min(bestGuard, guardedPressUs(field));
        qApp->removeEventFilter(guard);
    }
    std::printf("key press into a guarded screen's field: %.2f us; with an empty filter: %.2f us (%d presses, %d "
                "scans in the last round, field left \"%s\")\n",
                bestGuard, bestEmpty, kGuardPresses, scans / kScanGuardRounds, qPrintable(field->text()));
    std::printf("ratio scan_guard = %.2f (target <= 5)\n", bestGuard / bestEmpty);
    return 0;
}
