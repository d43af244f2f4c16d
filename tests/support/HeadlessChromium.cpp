/*
 * Runs a chromium process and talks to it in the DevTools protocol over two pipes, as JSON
 * messages that end in a zero byte. start() comes first; open() then makes the tab and the session
 * that eval(), waitFor(), setFiles() and screenshot() work in. Requests go through command(),
 * which numbers and writes them, then looks in the shared message list for the answer with that
 * number. readMessages() fills that list from the pipe.
 */
#include "HeadlessChromium.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QJsonArray>
#include <QJsonDocument>
#include <QStandardPaths>
#include <QTimer>

#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

namespace zuvenika::test {

// The browser has to be gone before the body ends, since the profile folder it writes to is
// deleted with the members right after. It gets 5 s to end by itself and is killed otherwise.
HeadlessChromium::~HeadlessChromium()
{
    if (process.state() != QProcess::NotRunning) {
        process.terminate();
        if (!process.waitForFinished(5000)) {
            process.kill();
            process.waitForFinished(5000);
        }
    }
    if (toBrowser >= 0)
        ::close(toBrowser);
    if (fromBrowser >= 0)
        ::close(fromBrowser);
}

QString HeadlessChromium::executable()
{
    return QStandardPaths::findExecutable(QStringLiteral("chromium"));
}

QStringList HeadlessChromium::quietSwitches(const QString& profileDir)
{
    // What a fresh profile reaches out to on its own, seen in the browser's net log, and what stops it:
    // - the network-time check (clients2.google.com/time): its feature switched off;
    // - the sign-in service's account list (accounts.google.com/ListAccounts) and the on-demand install
    //   of one component (update.googleapis.com), which no switch turns off: every host name but
    //   127.0.0.1 fails in the browser's own resolver, so neither sends even a name look-up;
    // - the scheduled component, sync and background requests: their switches.
    // Before each resolution the browser also picks a route to a public IPv6 address (a UDP connect
    // that sends nothing); no switch stops that, and in the tests' network it finds no route.
    QStringList args{"--headless",
                     "--user-data-dir=" + profileDir,
                     "--no-first-run",
                     "--no-default-browser-check",
                     "--disable-gpu",
                     "--disable-quic",
                     "--disable-background-networking",
                     "--disable-component-update",
                     "--disable-default-apps",
                     "--disable-sync",
                     "--disable-extensions",
                     "--disable-features=NetworkTimeServiceQuerying",
                     "--no-proxy-server",
                     "--host-resolver-rules=MAP * ~NOTFOUND, EXCLUDE 127.0.0.1"};
    if (::geteuid() == 0) // chromium will not start as root with its sandbox
        args.prepend("--no-sandbox");
    return args;
}

bool HeadlessChromium::start(QString* why)
{
    const QString exe = executable();
    if (exe.isEmpty()) {
        if (why)
            *why = QStringLiteral("chromium is not installed (scripts/install-deps.sh installs it)");
        return false;
    }
    int in[2];
    int out[2];
    // Close-on-exec keeps these ends out of programs started from this process. The browser gets
    // its two through dup2 below, whose copies do not carry the flag.
    if (::pipe2(in, O_CLOEXEC) != 0 || ::pipe2(out, O_CLOEXEC) != 0)
        return false;
    profile = std::make_unique<QTemporaryDir>();
    QStringList args = quietSwitches(profile->path());
    args << "--remote-debugging-pipe"
         << "--autoplay-policy=no-user-gesture-required"
         << "--hide-scrollbars"
         << "about:blank";
    const int childIn = in[0];
    const int childOut = out[1];
    // The browser reads commands from its descriptor 3 and writes answers to 4.
    process.setChildProcessModifier([childIn, childOut] {
        // Copies from 10 upwards come first, because the pipe ends may themselves be numbered 3 or
        // 4. If childOut were 3, a direct dup2 of childIn onto 3 would close it before it could be
        // moved to 4.
        const int a = ::fcntl(childIn, F_DUPFD, 10);
        const int b = ::fcntl(childOut, F_DUPFD, 10);
        ::dup2(a, 3);
        ::dup2(b, 4);
    });
    process.setStandardOutputFile(QProcess::nullDevice());
    process.setStandardErrorFile(QProcess::nullDevice());
    process.start(exe, args);
    ::close(in[0]);
    ::close(out[1]);
    toBrowser = in[1];
    // Made non-blocking below, so that the read loop in readMessages() ends once the pipe is
    // drained instead of hanging there.
    fromBrowser = out[0];
    ::fcntl(fromBrowser, F_SETFL, ::fcntl(fromBrowser, F_GETFL) | O_NONBLOCK);
    if (!process.waitForStarted(10000)) {
        if (why)
            *why = QStringLiteral("chromium did not start");
        return false;
    }
    // One round trip outside a tab, as no session exists yet: a started process does not yet prove
    // that the browser reads and answers on the pipe.
    const QJsonObject version = command(QStringLiteral("Browser.getVersion"), {}, false);
    if (!version.contains(QLatin1String("result"))) {
        if (why)
            *why = QStringLiteral("chromium's DevTools pipe did not answer");
        return false;
    }
    return true;
}

// True means that the pipe had something to report within waitMs, not that a whole message has
// arrived.
bool HeadlessChromium::readMessages(int waitMs)
{
    pollfd p{fromBrowser, POLLIN, 0};
    if (::poll(&p, 1, waitMs) <= 0)
        return false;
    char buf[65536];
    for (;;) {
        const ssize_t n = ::read(fromBrowser, buf, sizeof buf);
        if (n <= 0)
            break;
        pending.append(buf, n);
    }
    qsizetype end;
    // A read can end in the middle of a message. With {A}, a zero byte and {B in pending, A moves
    // to the list and {B stays until later reads complete it.
    while ((end = pending.indexOf('\0')) >= 0) {
        messages.append(QJsonDocument::fromJson(pending.left(end)).object());
        pending.remove(0, end + 1);
    }
    return true;
}

// Gives the whole answer, so callers look for "result" to tell success from a protocol error. An
// empty object means that the write failed or no answer came in time.
QJsonObject HeadlessChromium::command(const QString& method, const QJsonObject& params, bool inTab, int timeoutMs)
{
    const int id = nextId++;
    QJsonObject message{{"id", id}, {"method", method}, {"params", params}};
    if (inTab)
        message.insert("sessionId", sessionId);
    const QByteArray bytes = QJsonDocument(message).toJson(QJsonDocument::Compact) + '\0';
    qsizetype sent = 0;
    while (sent < bytes.size()) {
        const ssize_t n = ::write(toBrowser, bytes.constData() + sent, size_t(bytes.size() - sent));
        if (n <= 0)
            return {};
        sent += n;
    }
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < timeoutMs) {
        // Events carry no id and read as 0 here, which matches no command because numbering starts
        // at 1. The answer is taken out of the list; other messages stay.
        for (qsizetype i = 0; i < messages.size(); ++i)
            if (messages.at(i).value("id").toInt() == id)
                return messages.takeAt(i);
        // This returns as soon as no event is pending, so the wait of up to 5 ms in readMessages()
        // is what keeps the loop from spinning.
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        readMessages(5);
    }
    return {};
}

bool HeadlessChromium::open(const QString& url, QSize viewport, bool mobile)
{
    if (!targetId.isEmpty())
        command(QStringLiteral("Target.closeTarget"), {{"targetId", targetId}}, false);
    // The tab starts blank so that the session and the viewport are in place before the real page
    // loads and lays itself out.
    const QJsonObject made =
        command(QStringLiteral("Target.createTarget"), {{"url", "about:blank"}}, false).value("result").toObject();
    targetId = made.value("targetId").toString();
    sessionId = command(QStringLiteral("Target.attachToTarget"), {{"targetId", targetId}, {"flatten", true}}, false)
                    .value("result")
                    .toObject()
                    .value("sessionId")
                    .toString();
    if (sessionId.isEmpty())
        return false;
    command(QStringLiteral("Emulation.setDeviceMetricsOverride"),
            {{"width", viewport.width()}, {"height", viewport.height()}, {"deviceScaleFactor", 1}, {"mobile", mobile}});
    command(QStringLiteral("Page.enable"));
    // Drops the events gathered so far, which nothing here reads and which would otherwise pile up
    // from tab to tab.
    messages.clear();
    if (!command(QStringLiteral("Page.navigate"), {{"url", url}}).contains(QLatin1String("result")))
        return false;
    // The blank start page is already complete, so readyState alone could be true before the
    // navigation takes effect. For the same reason, opening about:blank itself waits out the time
    // and gives false.
    return waitFor(QStringLiteral("document.readyState === 'complete' && location.href !== 'about:blank'"));
}

QJsonValue HeadlessChromium::eval(const QString& expression)
{
    const QJsonObject result = command(QStringLiteral("Runtime.evaluate"),
                                       {{"expression", expression}, {"returnByValue", true}, {"awaitPromise", true}})
                                   .value("result")
                                   .toObject();
    // A failed command ends as undefined too, since the value is then missing from the empty
    // result.
    if (result.contains(QLatin1String("exceptionDetails")))
        return QJsonValue(QJsonValue::Undefined);
    return result.value("result").toObject().value("value");
}

bool HeadlessChromium::waitFor(const QString& condition, int timeoutMs)
{
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < timeoutMs) {
        // toBool() is true for a JSON true alone: a condition that yields 1 or a text counts as
        // not met, so write a comparison or !!. An exception, such as from an element not there
        // yet, just leads to another try.
        if (eval(condition).toBool())
            return true;
        // Asleep in the event loop, not spinning on it: a server of the test on this thread still
        // answers the page at once.
        QEventLoop pause;
        QTimer::singleShot(50, &pause, &QEventLoop::quit);
        pause.exec();
    }
    return false;
}

bool HeadlessChromium::setFiles(const QString& selector, const QStringList& paths)
{
    // Without returnByValue the answer is a handle to the element; a selector that matches nothing
    // yields null, which has no objectId. The selector becomes a script string by way of a
    // one-element JSON array with its brackets cut off: input[name="f"] turns into
    // "input[name=\"f\"]", quotes included.
    const QString objectId =
        command(QStringLiteral("Runtime.evaluate"),
                {{"expression",
                  QStringLiteral("document.querySelector(%1)")
                      .arg(QString::fromUtf8(QJsonDocument(QJsonArray{selector}).toJson(QJsonDocument::Compact))
                               .mid(1)
                               .chopped(1))}})
            .value("result")
            .toObject()
            .value("result")
            .toObject()
            .value("objectId")
            .toString();
    if (objectId.isEmpty())
        return false;
    return command(QStringLiteral("DOM.setFileInputFiles"),
                   {{"files", QJsonArray::fromStringList(paths)}, {"objectId", objectId}})
        .contains(QLatin1String("result"));
}

QByteArray HeadlessChromium::screenshot(bool fullPage)
{
    QJsonObject params{{"format", "png"}};
    if (fullPage)
        params.insert("captureBeyondViewport", true);
    if (fullPage) {
        // The clip covers the page's content in CSS pixels: a page 3000 high in a 1280 by 800
        // viewport gives a clip of 1280 by 3000, which captureBeyondViewport allows to reach past
        // the viewport.
        const QJsonObject metrics = command(QStringLiteral("Page.getLayoutMetrics")).value("result").toObject();
        const QJsonObject size = metrics.value("cssContentSize").toObject();
        params.insert("clip",
                      QJsonObject{{"x", 0},
                                  {"y", 0},
                                  {"width", size.value("width").toDouble()},
                                  {"height", size.value("height").toDouble()},
                                  {"scale", 1}});
    }
    const QString data =
        command(QStringLiteral("Page.captureScreenshot"), params).value("result").toObject().value("data").toString();
    // Empty when the capture failed, as there is then no data to decode.
    return QByteArray::fromBase64(data.toLatin1());
}

} // namespace zuvenika::test
