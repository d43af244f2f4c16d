#pragma once

#include <QByteArray>
#include <QJsonObject>
#include <QJsonValue>
#include <QProcess>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <memory>

namespace zuvenika::test {

// Debian's chromium, headless, driven over its DevTools pipe: the phone, tablet or TV browser of
// the web-page tests. Its profile is a temporary folder, and every host name but 127.0.0.1 fails to
// resolve, so it reaches nothing but loopback. While a command waits for its answer this thread's
// event loop keeps running, so a server of the test on the same thread answers the page.
class HeadlessChromium
{
public:
    HeadlessChromium() = default;
    ~HeadlessChromium();
    HeadlessChromium(const HeadlessChromium&) = delete;
    HeadlessChromium& operator=(const HeadlessChromium&) = delete;

    // Empty when chromium is not installed.
    static QString executable();
    // The switches every test browser starts with, whichever way it is driven: headless, a
    // profile of its own, and none of the browser's own services reaching out (see the .cpp).
    static QStringList quietSwitches(const QString& profileDir);
    bool start(QString* why = nullptr);

    // Opens a new tab of the given viewport (a phone's when mobile) at the address and waits for
    // its load event; the tab before it is closed.
    bool open(const QString& url, QSize viewport = QSize(1280, 800), bool mobile = false);
    // The value of a script expression in the tab, a promise awaited; undefined on an exception.
    QJsonValue eval(const QString& expression);
    // Evaluates the condition until it is true, up to timeoutMs.
    bool waitFor(const QString& condition, int timeoutMs = 10000);
    // Puts the files into the file input that the selector finds, as a user picking them would.
    bool setFiles(const QString& selector, const QStringList& paths);
    // The tab's viewport as PNG, the whole page's height when fullPage.
    QByteArray screenshot(bool fullPage = false);

private:
    QJsonObject command(const QString& method, const QJsonObject& params = {}, bool inTab = true,
                        int timeoutMs = 20000);
    bool readMessages(int waitMs);

    QProcess process;
    std::unique_ptr<QTemporaryDir> profile;
    int toBrowser = -1;
    int fromBrowser = -1;
    int nextId = 1;
    QByteArray pending;
    QList<QJsonObject> messages;
    QString targetId;
    QString sessionId;
};

} // namespace zuvenika::test
