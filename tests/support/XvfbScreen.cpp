/*
 * Runs the test program a second time as a child on a private X server and judges it by its exit
 * and its output. The server has to be started first, because the display name it reports goes
 * into the environment given to the window manager, the probe and the child. Failures come back as
 * false with the text in `*why`, which is written without a null check, so callers must pass a
 * real string. The server lives as long as the object.
 */
#include "XvfbScreen.h"
#include "TestRegistry.h"

#include <QCoreApplication>

#include <QDeadlineTimer>
#include <QStandardPaths>
#include <QTest>
#include <QThread>

namespace zuvenika::test {

// Asks the server to end first, so it can remove its display's lock and socket, and kills it only
// after 5 seconds. An object whose server never started has nothing to wait for.
XvfbScreen::~XvfbScreen()
{
    if (server.state() != QProcess::NotRunning) {
        server.terminate();
        if (!server.waitForFinished(5000)) {
            server.kill();
            server.waitForFinished(2000);
        }
    }
}

bool XvfbScreen::start(const QSize& size, QString* why)
{
    const QString program = QStandardPaths::findExecutable(QStringLiteral("Xvfb"));
    if (program.isEmpty()) {
        *why = QStringLiteral("Xvfb is not installed (scripts/install-deps.sh installs it)");
        return false;
    }
    // -displayfd: the server picks a free display and writes its number to our end of the pipe
    // once it accepts connections.
    server.setProcessChannelMode(QProcess::SeparateChannels);
    // Descriptor 1 is the standard output read below. A size of 1280 by 800 becomes "1280x800x24",
    // the last figure being the colour depth. With -noreset the server does not reset when its
    // last client leaves, which matters here because short-lived xprop clients come and go.
    server.start(program,
                 {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-screen"), QStringLiteral("0"),
                  QStringLiteral("%1x%2x24").arg(size.width()).arg(size.height()), QStringLiteral("-nolisten"),
                  QStringLiteral("tcp"), QStringLiteral("-noreset")});
    if (!server.waitForStarted(5000)) {
        *why = QStringLiteral("Xvfb did not start: ") + server.errorString();
        return false;
    }
    QByteArray out;
    const QDeadlineTimer deadline(15000);
    // Reads on until the newline because the number may come in pieces: "1" and then "2\n" must
    // give 12, not 1. A server that exits ends the wait early, before the 15 seconds are up.
    while (!out.contains('\n') && !deadline.hasExpired() && server.state() == QProcess::Running) {
        server.waitForReadyRead(int(deadline.remainingTime()));
        out += server.readAllStandardOutput();
    }
    bool number = false;
    // Empty output fails the conversion too, so a server that died without a number ends in the
    // error below, with its own error text kept apart by the separate channels.
    const int display = out.trimmed().toInt(&number);
    if (!number) {
        *why = QStringLiteral("Xvfb gave no display: ") + QString::fromLocal8Bit(server.readAllStandardError());
        return false;
    }
    name = u':' + QString::number(display);
    return true;
}

// The inserts replace values inherited from the caller. Before a successful start the display name
// is empty, so this is of use only afterwards.
QProcessEnvironment XvfbScreen::environment() const
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("DISPLAY"), name);
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    // A bare X server has no desktop session. Without a bus address, Qt's session-bus connection
    // has libdbus autolaunch a bus for the display through dbus-launch (where that is missing,
    // libdbus leaks the buffer it read the failure into). The display's programs get no session
    // bus, as on a desktop without one.
    env.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), QStringLiteral("disabled:"));
    return env;
}

// The manager and the child are local, so an early return ends whichever still runs when its
// QProcess is destroyed.
bool XvfbScreen::runSelf(const QStringList& args, bool windowManager, const QString& shotsSub, QString* output,
                         QString* why)
{
    QProcessEnvironment env = environment();
    QProcess manager;
    if (windowManager) {
        const QString openbox = QStandardPaths::findExecutable(QStringLiteral("openbox"));
        if (openbox.isEmpty()) {
            *why = QStringLiteral("openbox is not installed (apt-get install openbox)");
            return false;
        }
        manager.setProcessEnvironment(env);
        manager.start(openbox, {QStringLiteral("--sm-disable")});
        const QDeadlineTimer deadline(20000);
        bool named = false;
        // Asks every 100 ms, for up to 20 seconds, whether the root window carries the manager's
        // check window; xprop prints "window id" only once it is set. Starting the child sooner
        // could show its windows before anything manages them. A manager that failed to start ends
        // the loop at once.
        while (manager.waitForStarted() && !named && !deadline.hasExpired()) {
            QProcess xprop;
            xprop.setProcessEnvironment(env);
            xprop.start(QStringLiteral("xprop"), {QStringLiteral("-root"), QStringLiteral("_NET_SUPPORTING_WM_CHECK")});
            named = xprop.waitForFinished() && xprop.readAll().contains("window id");
            if (!named)
                QThread::msleep(100);
        }
        if (!named) {
            *why = QStringLiteral("openbox did not start on ") + name;
            return false;
        }
    }
    // With "/tmp/shots" and "xvfb-bare" the child writes to "/tmp/shots/xvfb-bare", so bare and
    // managed runs do not overwrite each other. Unset, nothing is passed on.
    const QString shots = qEnvironmentVariable("ZUVENIKA_SHOTS_OUT");
    if (!shots.isEmpty())
        env.insert(QStringLiteral("ZUVENIKA_SHOTS_OUT"), shots + u'/' + shotsSub);
    QProcess child;
    child.setProcessEnvironment(env);
    child.setProcessChannelMode(QProcess::MergedChannels);
    child.start(QCoreApplication::applicationFilePath(), selfArguments(args));
    // After 240 seconds the output read so far is still handed back, and the child is killed on
    // return.
    const bool finished = child.waitForFinished(240000);
    *output = QString::fromLocal8Bit(child.readAll());
    if (manager.state() != QProcess::NotRunning) {
        manager.terminate();
        manager.waitForFinished(5000);
    }
    // The exit status is tested beside the code because a crashed process has no meaningful exit
    // code.
    if (!finished || child.exitStatus() != QProcess::NormalExit || child.exitCode() != 0) {
        *why = *output;
        return false;
    }
    return true;
}

// Call this from a test's data function; the test then fetches the bool by the column's name and
// runs once per row.
void XvfbScreen::addWindowManagerRows()
{
    QTest::addColumn<bool>("windowManager");
    QTest::newRow("no window manager") << false;
    QTest::newRow("openbox") << true;
}

bool XvfbScreen::passesOnADisplay(const QSize& size, const QStringList& functions, bool windowManager,
                                  const QStringList& passes, QString* why)
{
    XvfbScreen display;
    if (!display.start(size, why))
        return false;
    QString out;
    if (!display.runSelf(functions, windowManager,
                         windowManager ? QStringLiteral("xvfb-openbox") : QStringLiteral("xvfb-bare"), &out, why))
        return false;
    // An exit code of 0 does not prove that a function ran to its end, since a skipped test also
    // exits with 0. So each expected line must appear in the output, and the first one missing is
    // reported with the whole output.
    for (const QString& pass : passes) {
        if (!out.contains(pass)) {
            *why = pass + QStringLiteral(" is not in:\n") + out;
            return false;
        }
    }
    return true;
}

} // namespace zuvenika::test
