#include "XvfbScreen.h"

#include <QDeadlineTimer>
#include <QStandardPaths>

namespace zuvenika::test {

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
    while (!out.contains('\n') && !deadline.hasExpired() && server.state() == QProcess::Running) {
        server.waitForReadyRead(int(deadline.remainingTime()));
        out += server.readAllStandardOutput();
    }
    bool number = false;
    const int display = out.trimmed().toInt(&number);
    if (!number) {
        *why = QStringLiteral("Xvfb gave no display: ") + QString::fromLocal8Bit(server.readAllStandardError());
        return false;
    }
    name = u':' + QString::number(display);
    return true;
}

QProcessEnvironment XvfbScreen::environment() const
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("DISPLAY"), name);
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    return env;
}

} // namespace zuvenika::test
