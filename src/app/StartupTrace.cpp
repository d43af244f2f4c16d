/*
 * Prints timed milestones to standard error while the environment variable switches tracing on.
 * watchFirstPaint() puts a one-shot event filter on a window, which reports through note() and can
 * end the process.
 */
#include "app/StartupTrace.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QTimer>
#include <QWidget>

#include <cstdio>

namespace zuvenika {

namespace {

// Starts at the first call, so times count from the first printed note, not from process start.
QElapsedTimer& clock()
{
    static QElapsedTimer t;
    if (!t.isValid())
        t.start();
    return t;
}

QByteArray mode()
{
    return qgetenv("ZUVENIKA_STARTUP_TRACE");
}

class FirstPaintWatcher : public QObject
{
public:
    using QObject::QObject;

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint) {
            watched->removeEventFilter(this);
            StartupTrace::note(QStringLiteral("window-shown"));
            // The zero timer lets the current paint event finish before the exit.
            if (StartupTrace::quitAfterFirstWindow())
                QTimer::singleShot(0, qApp, [] { QCoreApplication::exit(0); });
            deleteLater();
        }
        return false;
    }
};

} // namespace

bool StartupTrace::enabled()
{
    const QByteArray m = mode();
    return !m.isEmpty() && m != "0";
}

bool StartupTrace::quitAfterFirstWindow()
{
    return mode() == "quit";
}

void StartupTrace::note(const QString& what)
{
    if (!enabled())
        return;
    QString line = what;
    // Keeps each note on one output line.
    line.replace(QLatin1Char('\n'), QLatin1String("\\n"));
    std::fprintf(stderr, "zuvenika-trace: %s [%.1f ms]\n", line.toUtf8().constData(), clock().nsecsElapsed() / 1e6);
    std::fflush(stderr);
}

void StartupTrace::watchFirstPaint(QWidget* window)
{
    if (enabled() && window)
        window->installEventFilter(new FirstPaintWatcher(window));
}

} // namespace zuvenika
