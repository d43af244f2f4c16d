// How long a sale holds the window's input while its drawer pulse and its receipt are given to a
// print queue and followed to their answer, on a private cupsd whose driver queue sits on the plain
// socket:// address (the backend asks the printer over SNMP first: some 4 s a job). Baseline: the
// pulse followed to its answer, then the receipt. Measured: both followed side by side within one
// window. Rounds alternate, the queue left idle between them.
//
// Target: side by side at most 0.6 of in turn (one follow window of 3 s instead of two).
#include "PrivateCups.h"
#include "RawPrinterListener.h"

#include "services/hardware/HardwareManager.h"
#include "services/hardware/SpooledJob.h"

#include <QApplication>
#include <QElapsedTimer>

#include <algorithm>
#include <cstdio>

using namespace zuvenika;
using namespace zuvenika::test;

namespace {

const QString kQueue = QStringLiteral("Office");

bool queueIdle(const PrivateCups& cups)
{
    for (const PrivateCups::Job& job : cups.jobs(kQueue))
        if (job.state == QLatin1String("pending") || job.state == QLatin1String("processing"))
            return false;
    return true;
}

// Milliseconds until both jobs have answered.
qint64 oneSale(bool sideBySide)
{
    const QByteArray pulse = HardwareManager::buildEscPosDrawerKickPayload();
    const QByteArray receipt = QByteArray("\x1B\x40 RECEIPT BENCH\n\n\n", 20);
    QElapsedTimer clock;
    clock.start();
    if (sideBySide) {
        const QDeadlineTimer window(SpooledJob::kFollowMs);
        const auto p = SpooledJob::start("/usr/bin/lp", kQueue, pulse, true, SpooledJob::Kind::DrawerPulse, {}, window);
        const auto r = SpooledJob::start("/usr/bin/lp", kQueue, receipt, true, SpooledJob::Kind::Document, {}, window);
        p->answer();
        r->answer();
    } else {
        const auto p = SpooledJob::start("/usr/bin/lp", kQueue, pulse, true, SpooledJob::Kind::DrawerPulse);
        p->answer();
        const auto r = SpooledJob::start("/usr/bin/lp", kQueue, receipt, true, SpooledJob::Kind::Document);
        r->answer();
    }
    return clock.elapsed();
}

} // namespace

int zuvenika_bench_receipt_and_pulse_main(int argc, char** argv)
{
    QApplication app(argc, argv);
    PrivateCups cups;
    QString why;
    if (!cups.start(&why)) {
        std::printf("cupsd did not start: %s\n", qPrintable(why));
        return 1;
    }
    RawPrinterListener printer;
    if (!printer.listenOn() || !cups.addQueue(kQueue, printer.serverPort(), "drv:///sample.drv/generic.ppd", QString())) {
        std::printf("no driver queue on a loopback listener\n");
        return 1;
    }
    const int rounds = 3;
    qint64 inTurn = 0;
    qint64 together = 0;
    for (int round = 0; round < rounds; ++round) {
        for (const bool sideBySide : {false, true}) {
            const qint64 ms = oneSale(sideBySide);
            (sideBySide ? together : inTurn) += ms;
            std::printf("round %d, %s: input held %lld ms\n", round + 1, sideBySide ? "side by side" : "in turn", ms);
            // The jobs still at work finish (or are withdrawn) before the next round.
            QElapsedTimer idle;
            idle.start();
            while (idle.elapsed() < 30000 && !queueIdle(cups))
                QCoreApplication::processEvents(QEventLoop::AllEvents, 100);
            // The follows see the end too before the printing system goes with this program.
            for (const qint64 until = idle.elapsed() + 300; idle.elapsed() < until;)
                QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
            std::printf("  the queue was idle again after %lld ms\n", idle.elapsed());
        }
    }
    std::printf("mean input held: %.0f ms side by side, %.0f ms in turn\n", double(together) / rounds,
                double(inTurn) / rounds);
    std::printf("ratio receipt_and_pulse = %.2f (target <= 0.6)\n", double(together) / double(inTurn));
    return 0;
}
