/*
 * Prepares the process for fuzzing and turns its event loop. The environment is filled in before
 * the application object is made, since Qt reads the platform name while constructing it. Waits
 * then go through runUntil(), which ends in settle().
 */
#include "FuzzRuntime.h"

#include "FuzzEntry.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QEvent>
#include <QTemporaryDir>

#include <cstdio>
#include <cstdlib>

namespace zuvenika::fuzz {

void FuzzRuntime::start(int* argc, char*** argv)
{
    // A second call changes nothing, as the application object already exists.
    if (QCoreApplication::instance())
        return;
    qputenv("ZUVENIKA_LOOPBACK_ONLY", "1");
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("LANG", "C.UTF-8");
    // A time zone set by the caller is kept, so a run can be repeated under another one.
    if (qEnvironmentVariableIsEmpty("TZ"))
        qputenv("TZ", "Africa/Nairobi");
    if (qEnvironmentVariableIsEmpty("ZUVENIKA_MACHINE_SECRET"))
        qputenv("ZUVENIKA_MACHINE_SECRET", "fuzz-machine-secret");
    // Static, so the folder outlives this call and stays for the whole run.
    static QTemporaryDir home;
    if (!home.isValid()) {
        std::fprintf(stderr, "fuzz: no temporary home folder\n");
        std::abort();
    }
    const QByteArray root = home.path().toUtf8();
    qputenv("HOME", root);
    qputenv("XDG_CONFIG_HOME", root + "/.config");
    qputenv("XDG_DATA_HOME", root + "/.local/share");
    qputenv("XDG_CACHE_HOME", root + "/.cache");
    qputenv("XDG_RUNTIME_DIR", root);
    // Thousands of inputs a second would each log their warnings; only fatal messages count.
    qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& text) {
        if (type == QtFatalMsg)
            std::fprintf(stderr, "%s\n", qPrintable(text));
    });
    // Lives as long as the process: libFuzzer never returns from its loop.
    if (makeApplication)
        makeApplication(*argc, *argv);
    else
        new QCoreApplication(*argc, *argv);
}

void FuzzRuntime::runUntil(const std::function<bool()>& done)
{
    QDeadlineTimer deadline(kHangMs);
    while (!done()) {
        if (deadline.hasExpired()) {
            std::fprintf(stderr, "fuzz: no outcome within %d ms: the input hangs the component\n", kHangMs);
            std::abort();
        }
        // The 50 ms cap ends a pass even when events keep arriving, so done() and the deadline are
        // looked at again.
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    }
    settle();
}

void FuzzRuntime::settle()
{
    // Handlers run first because they may call deleteLater(); processEvents() leaves those
    // deletions queued, so the next line sends them explicitly.
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace zuvenika::fuzz

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    zuvenika::fuzz::FuzzRuntime::start(argc, argv);
    return 0;
}
