// The LAN server's four web pages in a real browser: headless chromium loads them from the server on
// 127.0.0.1 through a relay that records every request, so the tests see what the server saw (the
// key only ever in a header) and what the user sees (the page's DOM, its chime count, its polls).
// Also the workshop board's figures, read straight from the server.
#include "FreeLoopbackPorts.h"
#include "HeadlessChromium.h"
#include "RecordingRelay.h"
#include "StoreFixture.h"
#include "TestInterfaces.h"
#include "TestRegistry.h"

#include "services/edge/CaptureEventRecord.h"
#include "services/edge/EdgeEcosystemStore.h"
#include "services/edge/QueueTicketRecord.h"
#include "services/lan/LanInterfaces.h"
#include "services/lan/LanSyncServer.h"
#include "store/VaultDatabase.h"
#include "store/families/counter/ServiceJobCard.h"
#include "store/families/industry/hospitality/CarWashBayQueueTicket.h"
#include "store/settings/TenantConfig.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPainter>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

#include <memory>

using namespace zuvenika;
using namespace zuvenika::test;

namespace {

const QDateTime kPagesMorning(QDate(2026, 3, 16), QTime(7, 30), Qt::UTC);
const char kRefusedKeyText[] = "Invalid or expired pairing key. Re-scan the QR code in Zuvenika Rovez Desktop.";

// The stored job cards, newest first: card n is "JOB-000n", with its status.
QString jobCardsJson(const QStringList& statuses)
{
    QJsonArray cards;
    for (qsizetype i = statuses.size(); i >= 1; --i) {
        ServiceJobCard c;
        c.id = QStringLiteral("card-%1").arg(i);
        c.job_number = QStringLiteral("JOB-%1").arg(i, 4, 10, QLatin1Char('0'));
        c.customer_name = QStringLiteral("Customer %1").arg(i);
        c.asset_description = QStringLiteral("Asset %1").arg(i);
        c.serial_or_plate = i % 2 ? QStringLiteral("KDA %1P").arg(i) : QString();
        c.technician_name = QStringLiteral("Otieno");
        c.status = statuses.at(i - 1);
        cards.append(serviceJobCardToJson(c));
    }
    return QString::fromUtf8(QJsonDocument(cards).toJson(QJsonDocument::Compact));
}

// The stored car-wash tickets, newest first: ticket n is "CAR-WSH-000n", with its status.
QString carWashJson(const QStringList& statuses)
{
    QJsonArray tickets;
    for (qsizetype i = statuses.size(); i >= 1; --i) {
        CarWashBayQueueTicket t;
        t.id = QStringLiteral("wash-%1").arg(i);
        t.ticket_number = QStringLiteral("CAR-WSH-%1").arg(i, 4, 10, QLatin1Char('0'));
        t.vehicle_plate_number = QStringLiteral("KCB %1Z").arg(100 + i);
        t.bay_label = QStringLiteral("Bay %1").arg(1 + i % 3);
        t.washer_staff_name = QStringLiteral("Juma");
        t.status = statuses.at(i - 1);
        tickets.append(carWashBayQueueTicketToJson(t));
    }
    return QString::fromUtf8(QJsonDocument(tickets).toJson(QJsonDocument::Compact));
}

QString scriptText(const QString& text)
{
    return QString::fromUtf8(QJsonDocument(QJsonArray{text}).toJson(QJsonDocument::Compact)).mid(1).chopped(1);
}

// The request line of one recorded connection ("GET /path HTTP/1.1").
QByteArray sentLine(const QByteArray& request)
{
    return request.left(request.indexOf("\r\n"));
}

QByteArray sentBody(const QByteArray& request)
{
    return request.mid(request.indexOf("\r\n\r\n") + 4);
}

} // namespace

class TstLanPages : public QObject
{
    Q_OBJECT

    std::unique_ptr<StoreFixture> f;
    std::unique_ptr<LanSyncServer> server;
    std::unique_ptr<RecordingRelay> relay;
    std::unique_ptr<HeadlessChromium> browser;
    QString whyNoBrowser;
    QString key;

    VaultDatabase& db() { return f->whole(); }

    QString address(const QString& path, const QString& fragmentKey) const
    {
        QString url = QStringLiteral("http://127.0.0.1:%1%2").arg(relay->port()).arg(path);
        if (!fragmentKey.isEmpty())
            url += "#key=" + QString::fromLatin1(QUrl::toPercentEncoding(fragmentKey));
        return url;
    }
    bool load(const QString& path, QSize viewport = QSize(1280, 800), bool mobile = false)
    {
        relay->clear();
        return browser->open(address(path, key), viewport, mobile)
            && browser->waitFor(QStringLiteral("!!document.getElementById('send') || !!document.querySelector('.grid')"
                                               " || document.body.dataset.polls > 0"));
    }
    QString text(const QString& expression) { return browser->eval(expression).toString(); }
    QString textOf(const QString& id)
    {
        return text(QStringLiteral("document.getElementById('%1').textContent").arg(id));
    }
    void setInput(const QString& id, const QString& value)
    {
        browser->eval(QStringLiteral("document.getElementById('%1').value = %2").arg(id, scriptText(value)));
    }
    void click(const QString& selector)
    {
        browser->eval(QStringLiteral("document.querySelector(%1).click()").arg(scriptText(selector)));
    }
    // The recorded API calls: each connection's bytes whose target begins with "/api/".
    // Every recorded request but the browser's own asking for an icon, and but the connections
    // it opens ahead of need and closes unused (a busy machine's browser does), which carry nothing.
    QList<QByteArray> pageRequests() const
    {
        QList<QByteArray> out;
        for (const QByteArray& r : relay->requests())
            if (!r.isEmpty() && !sentLine(r).contains(" /favicon.ico "))
                out << r;
        return out;
    }
    QList<QByteArray> apiCalls() const
    {
        QList<QByteArray> out;
        for (const QByteArray& r : relay->requests())
            if (sentLine(r).contains(" /api/"))
                out << r;
        return out;
    }
    // Lets the page run for a while without looking at it (its polls keep going).
    void idle(int ms) { browser->waitFor(QStringLiteral("false"), ms); }
    // From now on the page counts its requests that have come back or failed, so a test can wait
    // for the answer it expects nothing from instead of a fixed span.
    void countSettledRequests()
    {
        browser->eval(QStringLiteral(
            "if (!window.settledCount) { window.settledCount = {n: 0}; const send = window.fetch;"
            " window.fetch = function () { return send.apply(this, arguments)"
            ".finally(function () { window.settledCount.n++; }); }; }"));
    }
    int settledRequests() { return browser->eval(QStringLiteral("window.settledCount.n")).toInt(); }
    // Waits until more than `before` requests have settled, then a short quiet span for the page's
    // own handling of the answer.
    bool settledPast(int before)
    {
        if (!browser->waitFor(QStringLiteral("window.settledCount.n > %1").arg(before), 6000))
            return false;
        idle(250);
        return true;
    }
    void rotateKey()
    {
        QString error;
        QVERIFY(!db().rotateMonitorPairingToken(&error).isEmpty());
        QVERIFY(error.isEmpty());
    }
    void issue(const QString& department, const QString& customer, int count = 1)
    {
        for (int i = 0; i < count; ++i)
            EdgeEcosystemStore::issueQueueTicket(&db(), department, customer);
    }
    QString callNext(const QString& point)
    {
        QueueTicketRecord called;
        return EdgeEcosystemStore::callNextQueueTicket(&db(), point, QString(), &called) ? called.ticket_number
                                                                                         : QString();
    }
    void saveShot(const QString& name)
    {
        const QString out = qEnvironmentVariable("ZUVENIKA_SHOTS_OUT");
        if (out.isEmpty())
            return;
        QDir().mkpath(out);
        QFile file(QDir(out).filePath(name));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(browser->screenshot());
    }

private slots:
    void initTestCase()
    {
        QCOMPARE(qgetenv("ZUVENIKA_LOOPBACK_ONLY"), QByteArray("1"));
        browser = std::make_unique<HeadlessChromium>();
        if (!browser->start(&whyNoBrowser))
            browser.reset();
    }
    void cleanupTestCase() { browser.reset(); }

    void init()
    {
        f = std::make_unique<StoreFixture>(kPagesMorning);
        QVERIFY(f->openAs("t1"));
        TenantConfig config = db().tenantConfig();
        config.name = QStringLiteral("Duka Bora");
        QVERIFY(db().saveTenantConfig(config));
        key = db().monitorPairingToken();
        QVERIFY(!key.isEmpty());
        LanInterfaces::setStandIn(std::vector<LanInterface>{});
        server = std::make_unique<LanSyncServer>(&db());
        const quint16 first = FreeLoopbackPorts::tcpRun(LanSyncServer::kPortsTried);
        QVERIFY(first);
        QVERIFY(server->start(first));
        relay = std::make_unique<RecordingRelay>(server->port());
        QVERIFY(relay->listen());
    }
    void cleanup()
    {
        relay.reset();
        server.reset();
        useTestMachineInterfaces();
        f.reset();
    }

    // ---- the board's figures, from the server alone ----

    void boardSnapshot_data()
    {
        QTest::addColumn<bool>("open");
        QTest::addColumn<QStringList>("cards");
        QTest::addColumn<QStringList>("tickets");
        QTest::addColumn<QStringList>("jobNumbers"); // first and last shown
        QTest::addColumn<int>("jobCount");
        QTest::addColumn<int>("washCount");
        QStringList twenty;
        for (int i = 1; i <= 20; ++i)
            twenty << (i == 20 || i == 7 ? "collected" : "in_progress");
        QStringList washes;
        for (int i = 1; i <= 20; ++i)
            washes << (i % 2 ? "completed" : "in_bay");
        QTest::newRow("nothing stored") << true << QStringList() << QStringList() << QStringList() << 0 << 0;
        QTest::newRow("collected cards left out, 18 of each")
            << true << twenty << washes << QStringList{"JOB-0019", "JOB-0001"} << 18 << 18;
        QTest::newRow("closed store") << false << twenty << washes << QStringList() << 0 << 0;
    }
    void boardSnapshot()
    {
        QFETCH(bool, open);
        QFETCH(QStringList, cards);
        QFETCH(QStringList, tickets);
        QFETCH(QStringList, jobNumbers);
        QFETCH(int, jobCount);
        QFETCH(int, washCount);
        QVERIFY(db().setSecret("service_job_cards_t1", jobCardsJson(cards)));
        QVERIFY(db().setSecret("car_wash_bay_tickets_t1", carWashJson(tickets)));
        if (!open)
            db().close();
        const QJsonObject board = LanSyncServer::buildWorkshopBoardSnapshot(&db());
        QCOMPARE(board.keys(), (QStringList{"car_wash", "job_cards", "ok"}));
        QCOMPARE(board.value("ok"), QJsonValue(true));
        const QJsonArray jobs = board.value("job_cards").toArray();
        const QJsonArray wash = board.value("car_wash").toArray();
        QCOMPARE(jobs.size(), jobCount);
        QCOMPARE(wash.size(), washCount);
        for (const QJsonValue& j : jobs)
            QVERIFY(j.toObject().value("status").toString() != QLatin1String("collected"));
        if (!jobNumbers.isEmpty()) {
            QCOMPARE(jobs.first().toObject().value("job_number").toString(), jobNumbers.first());
            QCOMPARE(jobs.last().toObject().value("job_number").toString(), jobNumbers.last());
            QCOMPARE(jobs.first().toObject(),
                     (QJsonObject{{"job_number", "JOB-0019"},
                                  {"customer", "Customer 19"},
                                  {"asset", "Asset 19"},
                                  {"serial_or_plate", "KDA 19P"},
                                  {"technician", "Otieno"},
                                  {"status", "in_progress"}}));
            QCOMPARE(wash.first().toObject(),
                     (QJsonObject{{"ticket_number", "CAR-WSH-0020"},
                                  {"bay", "Bay 3"},
                                  {"plate", "KCB 120Z"},
                                  {"package", "Executive Full Wash & Vacuum"},
                                  {"washer", "Juma"},
                                  {"status", "in_bay"}}));
        }
        QCOMPARE(LanSyncServer::buildWorkshopBoardSnapshot(nullptr),
                 (QJsonObject{{"ok", true}, {"job_cards", QJsonArray()}, {"car_wash", QJsonArray()}}));
    }

    // The key goes into the page's script as a string, whatever it holds.
    void keyIsAScriptString()
    {
        TenantConfig shop;
        const QString page = LanSyncServer::buildKioskPage(shop, QStringLiteral("k\"</script><b>&'"));
        QVERIFY(page.contains(QStringLiteral("const KEY = \"k\\\"\\u003c/script>\\u003cb>&'\";")));
        QVERIFY(!page.contains(QStringLiteral("</script><b>")));
    }

    // ---- in the browser ----

    // Through the page a browser gets without a key: the fragment's key is asked for again in the
    // header, the page comes back, and every call it makes carries the key in the header alone.
    void keyTravelsInTheHeaderOnly_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("act");  // what a user does once the page is shown
        QTest::addColumn<QString>("done"); // true once the page's call is answered
        QTest::newRow("companion")
            << "/companion"
            << "Duka Bora — Phone Capture Companion"
            << "document.getElementById('plate').value='kda 1a';document.getElementById('send').click()"
            << "document.getElementById('status').textContent !== ''";
        QTest::newRow("queue display") << "/display/queue"
                                       << "Duka Bora — Service Queue Display"
                                       << ""
                                       << "document.body.dataset.polls > 0";
        QTest::newRow("kiosk") << "/display/kiosk"
                               << "Duka Bora — Self-Service Kiosk"
                               << "document.querySelector('.grid button').click()"
                               << "document.body.dataset.tickets > 0";
        QTest::newRow("board") << "/display/board"
                               << "Duka Bora — Live Workshop & Bay Status Board"
                               << ""
                               << "document.body.dataset.polls > 0";
        // The short paths opened with the link's "#key=" behave as their display pages.
        QTest::newRow("queue, short path") << "/queue"
                                           << "Duka Bora — Service Queue Display"
                                           << ""
                                           << "document.body.dataset.polls > 0";
        QTest::newRow("kiosk, short path") << "/kiosk"
                                           << "Duka Bora — Self-Service Kiosk"
                                           << "document.querySelector('.grid button').click()"
                                           << "document.body.dataset.tickets > 0";
        QTest::newRow("board, short path") << "/board"
                                           << "Duka Bora — Live Workshop & Bay Status Board"
                                           << ""
                                           << "document.body.dataset.polls > 0";
    }
    void keyTravelsInTheHeaderOnly()
    {
        QFETCH(QString, path);
        QFETCH(QString, title);
        QFETCH(QString, act);
        QFETCH(QString, done);
        if (!browser)
            QSKIP(qPrintable(whyNoBrowser));
        QVERIFY(load(path));
        QCOMPARE(text("document.title"), title);
        if (!act.isEmpty())
            browser->eval(act);
        QVERIFY(browser->waitFor(done));
        const QList<QByteArray> seen = pageRequests();
        QVERIFY(seen.size() >= 3);
        QCOMPARE(sentLine(seen.at(0)), "GET " + path.toUtf8() + " HTTP/1.1");
        QVERIFY(!seen.at(0).contains("X-Monitor-Key"));
        QCOMPARE(sentLine(seen.at(1)), "GET " + path.toUtf8() + " HTTP/1.1");
        QVERIFY(seen.at(1).contains("X-Monitor-Key: " + key.toUtf8() + "\r\n"));
        for (const QByteArray& r : seen) {
            QVERIFY2(!sentLine(r).contains(key.toUtf8()), sentLine(r).constData());
            QVERIFY2(!sentLine(r).contains("key="), sentLine(r).constData());
        }
        const QList<QByteArray> calls = apiCalls();
        QVERIFY(!calls.isEmpty());
        for (const QByteArray& r : calls)
            QVERIFY2(r.contains("X-Monitor-Key: " + key.toUtf8() + "\r\n"), sentLine(r).constData());
    }

    void withoutTheKeyThePairingTextStays_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("fragment");
        QTest::newRow("companion, no fragment") << "/companion"
                                                << "";
        QTest::newRow("board, no fragment") << "/display/board"
                                            << "";
        QTest::newRow("queue display, a wrong key") << "/display/queue"
                                                    << "not-the-key";
        QTest::newRow("short kiosk path, no fragment") << "/kiosk"
                                                       << "";
    }
    void withoutTheKeyThePairingTextStays()
    {
        QFETCH(QString, path);
        QFETCH(QString, fragment);
        if (!browser)
            QSKIP(qPrintable(whyNoBrowser));
        relay->clear();
        QVERIFY(browser->open(address(path, fragment)));
        idle(300); // a keyed page asks at once, as its script starts
        QVERIFY(text("document.body.textContent").contains("Pairing Key Required"));
        QVERIFY(apiCalls().isEmpty());
    }

    // After the key is rotated on the desktop an open page is refused: it never draws the refusal
    // as data. A display keeps its last state for three refused polls, then shows the pairing
    // screen and stops polling; a tap that is refused shows it at once. The new link then opens at
    // once in the same browser, though the old one's polls and earlier wrong keys came from there.
    void aRotatedKeyShowsThePairingScreen_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<int>("polls"); // refused polls before the screen shows; 0 for a tap
        QTest::newRow("queue display on a TV") << "/display/queue" << QSize(1920, 1080) << 3;
        QTest::newRow("board on a TV") << "/display/board" << QSize(1920, 1080) << 3;
        QTest::newRow("companion on a phone") << "/companion" << QSize(390, 844) << 0;
        QTest::newRow("kiosk") << "/display/kiosk" << QSize(1280, 800) << 0;
    }
    void aRotatedKeyShowsThePairingScreen()
    {
        QFETCH(QString, path);
        QFETCH(QSize, size);
        QFETCH(int, polls);
        if (!browser)
            QSKIP(qPrintable(whyNoBrowser));
        issue("General", "Amina", 3);
        QVERIFY(!callNext("Counter 2").isEmpty());
        QVERIFY(db().setSecret("service_job_cards_t1", jobCardsJson({"in_progress"})));
        QVERIFY(db().setSecret("car_wash_bay_tickets_t1", carWashJson({"in_bay"})));
        QVERIFY(load(path, size, size.width() < 500));
        if (path == "/display/queue")
            QVERIFY(browser->waitFor("document.getElementById('waitPill').textContent === '2 Waiting'"));
        if (path == "/display/board")
            QVERIFY(browser->waitFor("document.querySelectorAll('#jobs .badge').length === 1"));
        const QString shown = polls ? text("document.querySelector('main').innerHTML") : QString();
        // Wrong keys from this address before (a guess, an older page): four, one short of a wait.
        for (int i = 0; i < 4; ++i)
            QVERIFY(browser->eval("fetch('/api/lan/queue', {headers: {'X-Monitor-Key': 'not-the-key'}})"
                                  ".then(r => r.status)")
                        .toInt()
                    == 401);
        countSettledRequests();
        const int settled = settledRequests();
        rotateKey();
        const QString paired = "document.body.dataset.unpaired === '1'";
        if (polls) {
            QVERIFY(browser->waitFor(paired, 3 * 3000 + 4000));
            QCOMPARE(settledRequests() - settled, polls);
            QCOMPARE(text("document.body.dataset.refused"), QString::number(polls));
        } else if (path == "/companion") {
            setInput("plate", "KDA 1A");
            click("#send");
            QVERIFY(browser->waitFor(paired));
            QCOMPARE(textOf("status"), QString());
        } else {
            setInput("name", "Baraka");
            click(".grid button");
            QVERIFY(browser->waitFor(paired));
            QCOMPARE(browser->eval("document.getElementById('overlay').classList.contains('open')"), QJsonValue(false));
            QCOMPARE(browser->eval("document.getElementById('name').value").toString(), QStringLiteral("Baraka"));
        }
        QVERIFY(text("document.getElementById('lanUnpaired').textContent")
                    .contains("This screen is no longer paired. Scan the new code on the desktop: Devices & IoT."));
        QCOMPARE(text("getComputedStyle(document.getElementById('lanUnpaired')).display"), QStringLiteral("flex"));
        // What a display showed before stays under it: no empty queue, no zeros.
        if (polls)
            QCOMPARE(text("document.querySelector('main').innerHTML"), shown);
        saveShot("lan-unpaired" + path.mid(path.lastIndexOf('/')).replace('/', '-')
                 + (size.width() < 500 ? "-phone.png" : "-tv.png"));
        // The polls have stopped.
        const int after = settledRequests();
        idle(polls ? 4000 : 500);
        QCOMPARE(settledRequests(), after);
        // The new link, opened in the same browser: it is let in at once.
        key = db().monitorPairingToken();
        QVERIFY(load(path, size, size.width() < 500));
        QCOMPARE(text("document.body.dataset.unpaired || ''"), QString());
        QVERIFY(!text("document.body.textContent").contains("Pairing Key Required")
                || text("getComputedStyle(document.getElementById('lanUnpaired')).display") == "none");
        if (path == "/display/queue")
            QVERIFY(browser->waitFor("document.getElementById('waitPill').textContent === '2 Waiting'"));
    }

    // "Try again" on the pairing screen asks the desktop whether the key is good again: while it is
    // refused the screen stays, once it is good the display polls again.
    void tryAgainResumesWhenTheKeyIsGood()
    {
        if (!browser)
            QSKIP(qPrintable(whyNoBrowser));
        issue("General", "Amina", 2);
        QVERIFY(load("/display/queue", QSize(1920, 1080)));
        const QString old = key;
        rotateKey();
        QVERIFY(browser->waitFor("document.body.dataset.unpaired === '1'", 3 * 2000 + 4000));
        countSettledRequests();
        click("#lanRetry");
        QVERIFY(settledPast(0));
        QCOMPARE(text("document.body.dataset.unpaired"), QStringLiteral("1"));
        // The desktop holds the old key again (a backup put back): the display resumes.
        QVERIFY(db().setSecret("monitor_pairing_token_t1", old));
        issue("General", "Baraka");
        click("#lanRetry");
        QVERIFY(browser->waitFor("document.body.dataset.unpaired === '0'"));
        QVERIFY(browser->waitFor("document.getElementById('waitPill').textContent === '3 Waiting'", 6000));
        QCOMPARE(text("getComputedStyle(document.getElementById('lanUnpaired')).display"), QStringLiteral("none"));
    }

    // The new link typed into the same tab (only its "#key=" differs, so the browser loads nothing):
    // the page takes the new key at once, and the old one is not sent again. A display refused
    // while open polls again, a companion is paired again, and the pairing page of an old link
    // opens the page.
    void aNewLinkInTheSameTabIsTakenAtOnce_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("before"); // "refused while open" or "old link"
        QTest::addColumn<QString>("paired"); // the page's state once it is let in
        QTest::newRow("queue display refused while open")
            << "/display/queue" << "refused while open" << "document.getElementById('waitPill').textContent === '2 Waiting'";
        QTest::newRow("companion refused at a tap")
            << "/companion" << "refused while open" << "!!document.getElementById('send')";
        QTest::newRow("pairing page of an old link")
            << "/display/queue" << "old link" << "document.getElementById('waitPill').textContent === '2 Waiting'";
    }
    void aNewLinkInTheSameTabIsTakenAtOnce()
    {
        QFETCH(QString, path);
        QFETCH(QString, before);
        QFETCH(QString, paired);
        if (!browser)
            QSKIP(qPrintable(whyNoBrowser));
        issue("General", "Amina", 2);
        const QString old = key;
        if (before == "old link") {
            rotateKey();
            QVERIFY(browser->open(address(path, old)));
            QVERIFY(browser->waitFor("!document.getElementById('again').hidden"));
        } else {
            QVERIFY(load(path));
            rotateKey();
            if (path == "/companion") {
                setInput("plate", "KDA 1A");
                click("#send");
            }
            QVERIFY(browser->waitFor("document.body.dataset.unpaired === '1'", 3 * 2000 + 4000));
        }
        key = db().monitorPairingToken();
        relay->clear();
        browser->eval(QStringLiteral("location.href = %1").arg(scriptText(address(path, key))));
        QVERIFY(browser->waitFor(paired));
        if (before != "old link")
            QVERIFY(browser->waitFor("document.body.dataset.unpaired === '0'"));
        QVERIFY(!text("document.body.textContent").contains("Pairing Key Required")
                || text("getComputedStyle(document.getElementById('lanUnpaired')).display") == "none");
        // Nothing more went with the old key; what was asked for went with the new one.
        if (path != "/companion")
            QVERIFY(browser->waitFor("document.body.dataset.polls > 0"));
        const QList<QByteArray> sent = pageRequests();
        QVERIFY(!sent.isEmpty());
        for (const QByteArray& r : sent) {
            QVERIFY2(!r.contains(old.toLatin1()), sentLine(r).constData());
            QVERIFY2(r.contains("X-Monitor-Key: " + key.toLatin1() + "\r\n"), sentLine(r).constData());
        }
    }

    // The companion opened with the capture link (the link a role without the network's right is
    // given): its capture reaches the shop; after a new pairing key the old link is refused at the
    // next tap, and the new capture link typed into the same tab is taken at once.
    void theCaptureLinkPairsTheCompanion()
    {
        if (!browser)
            QSKIP(qPrintable(whyNoBrowser));
        key = LanSyncServer::captureKeyForToken(db().monitorPairingToken());
        QVERIFY(load("/companion"));
        setInput("plate", "KDA 1A");
        click("#send");
        QVERIFY(browser->waitFor("document.getElementById('status').textContent !== ''"));
        QVERIFY(QTest::qWaitFor([&] { return EdgeEcosystemStore::getRecentCaptures(&db()).size() == 1; }, 5000));
        rotateKey();
        setInput("plate", "KDB 2B");
        click("#send");
        QVERIFY(browser->waitFor("document.body.dataset.unpaired === '1'", 3 * 2000 + 4000));
        key = LanSyncServer::captureKeyForToken(db().monitorPairingToken());
        browser->eval(QStringLiteral("location.href = %1").arg(scriptText(address("/companion", key))));
        QVERIFY(browser->waitFor("document.body.dataset.unpaired === '0'"));
        QCOMPARE(EdgeEcosystemStore::getRecentCaptures(&db()).size(), size_t(1)); // the refused one never came
    }

    // The page a browser gets without the key, and the pairing screen of a refused display, on a
    // phone: laid out at the phone's width (no sideways scroll) with text a phone can read.
    void pairingPagesFitAPhone_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<bool>("refusedWhileOpen");
        QTest::newRow("pairing page of a link with an old key") << "/display/queue" << false;
        QTest::newRow("short path without a key") << "/board" << false;
        QTest::newRow("queue display refused while open") << "/display/queue" << true;
    }
    void pairingPagesFitAPhone()
    {
        QFETCH(QString, path);
        QFETCH(bool, refusedWhileOpen);
        if (!browser)
            QSKIP(qPrintable(whyNoBrowser));
        QString words;
        if (refusedWhileOpen) {
            QVERIFY(load(path, QSize(390, 844), true));
            rotateKey();
            QVERIFY(browser->waitFor("document.body.dataset.unpaired === '1'", 3 * 2000 + 4000));
            words = "#lanUnpaired p";
        } else {
            relay->clear();
            QVERIFY(browser->open(address(path, path == "/board" ? QString() : QStringLiteral("not-the-key")),
                                  QSize(390, 844), true));
            if (path != "/board")
                QVERIFY(browser->waitFor("!document.getElementById('again').hidden"));
            QVERIFY(text("document.body.textContent").contains("Zuvenika Rovez Desktop → Devices & IoT."));
            words = "p";
        }
        QCOMPARE(browser->eval("window.innerWidth").toInt(), 390);
        QVERIFY(browser->eval("document.documentElement.scrollWidth <= window.innerWidth").toBool());
        const double px = browser->eval(QStringLiteral("parseFloat(getComputedStyle(document.querySelector('%1'))"
                                                       ".fontSize)")
                                            .arg(words))
                              .toDouble();
        QVERIFY2(px >= 16, qPrintable(QString::number(px)));
        QVERIFY(browser->eval(QStringLiteral("document.querySelector('%1').getBoundingClientRect().right "
                                             "<= window.innerWidth")
                                  .arg(words))
                    .toBool());
        saveShot(QStringLiteral("lan-pairing-%1%2-phone.png")
                     .arg(path.mid(path.lastIndexOf('/') + 1), refusedWhileOpen ? "-refused" : ""));
    }

    // The business name as the page's title and header: the product's name without one, and every
    // character of it shown as typed.
    void businessNameShownLiterally_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("header"); // an element showing the name
        QTest::newRow("queue display, no name") << "/display/queue"
                                                << ""
                                                << "Zuvenika Rovez — Service Queue Display"
                                                << ".biz";
        QTest::newRow("kiosk, no name") << "/display/kiosk"
                                        << "   "
                                        << "Zuvenika Rovez — Self-Service Kiosk"
                                        << "h1";
        QTest::newRow("board, & and <") << "/display/board"
                                        << "Mama & <Sons> Garage"
                                        << "Mama & <Sons> Garage — Live Workshop & Bay Status Board"
                                        << "h1";
        QTest::newRow("companion, markup") << "/companion"
                                           << "Fundi <b>Bora</b> & Co"
                                           << "Fundi <b>Bora</b> & Co — Phone Capture Companion"
                                           << ".biz";
    }
    void businessNameShownLiterally()
    {
        QFETCH(QString, path);
        QFETCH(QString, name);
        QFETCH(QString, title);
        QFETCH(QString, header);
        if (!browser)
            QSKIP(qPrintable(whyNoBrowser));
        TenantConfig config = db().tenantConfig();
        config.name = name;
        QVERIFY(db().saveTenantConfig(config));
        QVERIFY(load(path));
        QCOMPARE(text("document.title"), title);
        const QString shown = name.trimmed().isEmpty() ? QStringLiteral("Zuvenika Rovez") : name;
        QVERIFY(text(QStringLiteral("document.querySelector('%1').textContent").arg(header)).startsWith(shown));
        QCOMPARE(browser->eval(QStringLiteral("document.querySelectorAll('%1 *').length").arg(header)).toInt(), 0);
        QVERIFY(text("document.querySelector('.logo img').src").startsWith("data:image/png;base64,"));
    }

    // A customer name holding markup is shown as its text, on the served ticket and in the list.
    void markupInATicketIsShownAsText()
    {
        if (!browser)
            QSKIP(qPrintable(whyNoBrowser));
        const QString name = QStringLiteral("<img src=x onerror=window.ranMarkup=1>");
        issue("General", name, 2);
        QVERIFY(!callNext("Counter 1").isEmpty());
        QVERIFY(load("/display/queue"));
        QVERIFY(browser->waitFor("document.getElementById('waitPill').textContent === '1 Waiting'"));
        QCOMPARE(textOf("nowLine"), "General · " + name);
        QVERIFY(textOf("waitList").contains(name));
        QCOMPARE(browser->eval("document.querySelectorAll('img').length").toInt(), 1); // the logo
        idle(300);
        QCOMPARE(browser->eval("window.ranMarkup === undefined"), QJsonValue(true));
    }

    // The first poll shows the served ticket silently; a new served ticket on a later poll chimes
    // once, and the next poll that finds the same ticket does not chime again.
    void aNewServedTicketChimesOnce()
    {
        if (!browser)
            QSKIP(qPrintable(whyNoBrowser));
        issue("Cashier", "Amina", 2);
        const QString first = callNext("Till 3");
        QVERIFY(!first.isEmpty());
        QVERIFY(load("/display/queue"));
        QCOMPARE(textOf("nowNumber"), first);
        QCOMPARE(textOf("nowPoint"), QStringLiteral("Till 3"));
        QCOMPARE(textOf("nowLine"), QStringLiteral("Cashier · Amina"));
        QVERIFY(textOf("clock") != QLatin1String("--:--:--"));
        QCOMPARE(text("document.body.dataset.chimes"), QStringLiteral("0"));
        const QString second = callNext("Till 3");
        QVERIFY(!second.isEmpty() && second != first);
        QVERIFY(browser->waitFor(
            QStringLiteral("document.getElementById('nowNumber').textContent === %1").arg(scriptText(second)), 6000));
        QCOMPARE(text("document.body.dataset.chimes"), QStringLiteral("1"));
        const int polls = text("document.body.dataset.polls").toInt();
        QVERIFY(browser->waitFor(QStringLiteral("document.body.dataset.polls > %1").arg(polls), 6000));
        QCOMPARE(text("document.body.dataset.chimes"), QStringLiteral("1"));
    }

    void queueStates_data()
    {
        QTest::addColumn<int>("waiting");
        QTest::addColumn<bool>("serve");
        QTest::addColumn<QString>("number"); // "*" any ticket number
        QTest::addColumn<QString>("point");
        QTest::addColumn<QString>("pill");
        QTest::addColumn<int>("rows");
        QTest::newRow("nobody served or waiting") << 0 << false << "---"
                                                  << "Ready for Next Customer"
                                                  << "0 Waiting" << 0;
        QTest::newRow("twelve waiting") << 12 << false << "---"
                                        << "Ready for Next Customer"
                                        << "12 Waiting" << 10;
        QTest::newRow("served, service point empty") << 2 << true << "*"
                                                     << "Counter 1"
                                                     << "1 Waiting" << 1;
    }
    void queueStates()
    {
        QFETCH(int, waiting);
        QFETCH(bool, serve);
        QFETCH(QString, number);
        QFETCH(QString, point);
        QFETCH(QString, pill);
        QFETCH(int, rows);
        if (!browser)
            QSKIP(qPrintable(whyNoBrowser));
        issue("General", QString(), waiting);
        if (serve)
            QVERIFY(!callNext(QString()).isEmpty());
        QVERIFY(load("/display/queue"));
        if (number != "*")
            QCOMPARE(textOf("nowNumber"), number);
        QCOMPARE(textOf("nowPoint"), point);
        QCOMPARE(textOf("waitPill"), pill);
        QCOMPARE(browser->eval("document.querySelectorAll('#waitList .row').length").toInt(), rows);
        for (int i = 0; i < rows; ++i) {
            const QString row = QStringLiteral("document.querySelectorAll('#waitList .row')[%1]").arg(i);
            QCOMPARE(text(row + ".querySelector('.pill').textContent"), QStringLiteral("Pos %1").arg(i + 1));
            QCOMPARE(text(row + ".querySelector('.pos').textContent"), QStringLiteral("#%1").arg(i + 1));
        }
        if (!rows)
            QCOMPARE(textOf("waitList"), QStringLiteral("No customers waiting in queue"));
    }

    // A display whose desktop is gone: a failed poll or two change nothing but the clock; from the
    // third in a row it says since when the desktop is not reachable, over its last state, until an
    // answer comes again.
    void aDisplayWhoseDesktopIsGoneSaysSo_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<int>("everyMs");
        QTest::newRow("queue display") << "/display/queue" << 2000;
        QTest::newRow("board") << "/display/board" << 3000;
    }
    void aDisplayWhoseDesktopIsGoneSaysSo()
    {
        QFETCH(QString, path);
        QFETCH(int, everyMs);
        if (!browser)
            QSKIP(qPrintable(whyNoBrowser));
        issue("General", "Amina", 3);
        QVERIFY(!callNext("Counter 4").isEmpty());
        QVERIFY(db().setSecret("service_job_cards_t1", jobCardsJson({"ready", "in_progress"})));
        QVERIFY(load(path, QSize(1920, 1080)));
        const QString before = text("document.querySelector('main').innerHTML");
        countSettledRequests();
        const int settled = settledRequests();
        const quint16 port = server->port();
        server->stop();
        QVERIFY(browser->waitFor(QStringLiteral("document.body.dataset.unreachable == 2"), 2 * everyMs + 3000));
        QCOMPARE(text("getComputedStyle(document.getElementById('lanGone')).display"), QStringLiteral("none"));
        QCOMPARE(text("document.querySelector('main').innerHTML"), before);
        QVERIFY(browser->waitFor(QStringLiteral("document.body.dataset.unreachable == 3"), everyMs + 3000));
        QCOMPARE(settledRequests() - settled, 3);
        QVERIFY(QRegularExpression("^Desktop not reachable since \\d\\d:\\d\\d$")
                    .match(textOf("lanGone"))
                    .hasMatch());
        if (path == "/display/queue") {
            // One clock on one screen: the display's own reads as the bar does (24-hour), a poll or
            // two after the bar's time.
            const QRegularExpressionMatch clock =
                QRegularExpression("^([01]\\d|2[0-3]):([0-5]\\d):[0-5]\\d$").match(textOf("clock"));
            QVERIFY2(clock.hasMatch(), qPrintable(textOf("clock")));
            const QString since = textOf("lanGone").right(5);
            const int gap = (clock.captured(1).toInt() * 60 + clock.captured(2).toInt()
                             - since.left(2).toInt() * 60 - since.right(2).toInt() + 1440)
                            % 1440;
            QVERIFY2(gap <= 1, qPrintable(textOf("clock") + " / " + since));
        }
        QCOMPARE(text("getComputedStyle(document.getElementById('lanGone')).display"), QStringLiteral("block"));
        QCOMPARE(text("document.querySelector('main').innerHTML"), before);
        saveShot("lan-unreachable" + path.mid(path.lastIndexOf('/')).replace('/', '-') + "-tv.png");
        // The desktop is back, on the port it kept: the next answer takes the banner away.
        QVERIFY(server->start(port));
        QCOMPARE(server->port(), port);
        QVERIFY(browser->waitFor("getComputedStyle(document.getElementById('lanGone')).display === 'none'",
                                 everyMs + 3000));
    }

    // A department button asks for a ticket in its own name and shows it; the overlay closes on
    // "Done" or by itself after 7 seconds.
    void kioskIssuesATicket()
    {
        if (!browser)
            QSKIP(qPrintable(whyNoBrowser));
        issue("Cashier", QString(), 2); // two before this one
        QVERIFY(load("/display/kiosk"));
        setInput("name", "  Amina Hassan  ");
        click(".grid button.green");
        QVERIFY(browser->waitFor("document.getElementById('overlay').classList.contains('open')"));
        const QueueTicketRecord t = EdgeEcosystemStore::getQueueTickets(&db()).back();
        QCOMPARE(t.department, QStringLiteral("Cashier & Payments"));
        QCOMPARE(t.customer_name, QStringLiteral("Amina Hassan"));
        QCOMPARE(QJsonDocument::fromJson(sentBody(apiCalls().last())).object(),
                 (QJsonObject{{"department", "Cashier & Payments"}, {"customer_name", "Amina Hassan"}}));
        QCOMPARE(textOf("tNumber"), t.ticket_number);
        QCOMPARE(textOf("tDept"), QStringLiteral("Cashier & Payments"));
        QCOMPARE(textOf("tPos"), QStringLiteral("3"));
        QCOMPARE(browser->eval("document.getElementById('name').value").toString(), QString());
        click("#done");
        QCOMPARE(browser->eval("document.getElementById('overlay').classList.contains('open')"), QJsonValue(false));
        click(".grid button.purple");
        QVERIFY(browser->waitFor("document.body.dataset.tickets == 2"));
        idle(6000);
        QCOMPARE(browser->eval("document.getElementById('overlay').classList.contains('open')"), QJsonValue(true));
        QVERIFY(browser->waitFor("!document.getElementById('overlay').classList.contains('open')", 3000));
    }

    // A tap that brings no ticket says why: the pairing screen when the key is refused, the
    // banner when the desktop does not answer; no ticket is shown and the name stays.
    void kioskSaysWhyThereIsNoTicket_data()
    {
        QTest::addColumn<QString>("how");
        QTest::addColumn<QString>("shown"); // the element that is shown
        QTest::newRow("the key refused") << "rotate"
                                         << "lanUnpaired";
        QTest::newRow("the computer gone") << "stop"
                                           << "lanGone";
    }
    void kioskSaysWhyThereIsNoTicket()
    {
        QFETCH(QString, how);
        QFETCH(QString, shown);
        if (!browser)
            QSKIP(qPrintable(whyNoBrowser));
        QVERIFY(load("/display/kiosk"));
        if (how == "rotate")
            rotateKey();
        else
            server.reset();
        setInput("name", "Baraka");
        countSettledRequests();
        click(".grid button");
        QVERIFY(settledPast(0));
        QCOMPARE(browser->eval("document.getElementById('overlay').classList.contains('open')"), QJsonValue(false));
        QCOMPARE(browser->eval("document.getElementById('name').value").toString(), QStringLiteral("Baraka"));
        QVERIFY(browser->eval(QStringLiteral("document.getElementById('%1').classList.contains('open')").arg(shown))
                    .toBool());
        if (how == "stop")
            QVERIFY(textOf("lanGone").startsWith("Desktop not reachable since "));
    }

    // The name field stops at what the desktop takes; a longer name (put in by a script) is refused
    // by the desktop, and the kiosk says so in words, keeping the name and issuing no ticket.
    void kioskSaysWhenANameIsTooLong()
    {
        if (!browser)
            QSKIP(qPrintable(whyNoBrowser));
        QVERIFY(load("/display/kiosk", QSize(390, 844), true));
        QCOMPARE(browser->eval("document.getElementById('name').maxLength").toInt(), 120);
        const QString buttonsAt = "JSON.stringify(document.querySelector('.grid').getBoundingClientRect())";
        const QString before = text(buttonsAt);
        const QString name(121, u'n');
        setInput("name", name);
        click(".grid button");
        QVERIFY(browser->waitFor("document.getElementById('refused').textContent !== ''"));
        QCOMPARE(textOf("refused"),
                 QStringLiteral("No ticket: the name is longer than the desktop takes (at most 120 characters)."));
        // The words take room kept for them: the buttons stay under the customer's finger.
        QCOMPARE(text(buttonsAt), before);
        saveShot("lan-kiosk-name-too-long-phone.png");
        QCOMPARE(browser->eval("document.getElementById('overlay').classList.contains('open')"), QJsonValue(false));
        QCOMPARE(browser->eval("document.getElementById('name').value").toString(), name);
        QVERIFY(EdgeEcosystemStore::getQueueTickets(&db()).empty());
        // The next ticket that comes takes the words away.
        setInput("name", "Amina");
        click(".grid button");
        QVERIFY(browser->waitFor("document.getElementById('overlay').classList.contains('open')"));
        QCOMPARE(textOf("refused"), QString());
    }

    // The companion's fields keep within what the desktop takes: a one-line field stops at 120
    // characters, a pasted text past 4,000 is not sent and the page says which and by how much, and
    // what the desktop refuses all the same is said in words.
    void companionKeepsItsTextsWithinBounds_data()
    {
        QTest::addColumn<QString>("mode");
        QTest::addColumn<QString>("input");
        QTest::addColumn<int>("length");
        QTest::addColumn<bool>("sent");
        QTest::addColumn<QString>("said");
        QTest::newRow("ID text past 4,000")
            << "id_card" << "idText" << 4001 << false
            << "Not sent: the Single-Snap ID / Passport / MRZ Text (Auto-Extracts All Fields) is 4,001 characters "
               "long, and the desktop takes at most 4,000. Shorten it and send again.";
        QTest::newRow("receipt text past 4,000, in characters beyond the basic plane")
            << "receipt" << "rcText" << -4001 << false
            << "Not sent: the Receipt / M-Pesa / Supplier Bill Text is 4,001 characters long, and the desktop "
               "takes at most 4,000. Shorten it and send again.";
        QTest::newRow("plate past 4,000 put in by a script, refused by the desktop")
            << "plate" << "plate" << 4001 << true
            << "Not sent: a text is longer than the desktop takes (a name at most 120 characters, a text at most "
               "4,000).";
    }
    void companionKeepsItsTextsWithinBounds()
    {
        QFETCH(QString, mode);
        QFETCH(QString, input);
        QFETCH(int, length);
        QFETCH(bool, sent);
        QFETCH(QString, said);
        if (!browser)
            QSKIP(qPrintable(whyNoBrowser));
        QVERIFY(load("/companion"));
        QCOMPARE(browser->eval("Array.from(document.querySelectorAll('input[type=text], input[type=tel]'))"
                               ".every(function (i) { return i.maxLength === 120; })"),
                 QJsonValue(true));
        click(QStringLiteral(".tabs button[data-mode='%1']").arg(mode));
        // A negative length: that many characters of two UTF-16 units each.
        setInput(input, length < 0 ? QString::fromUtf8("\xF0\x9F\x93\x84").repeated(-length) : QString(length, u'r'));
        countSettledRequests();
        click("#send");
        QVERIFY(browser->waitFor("document.getElementById('status').textContent !== ''"));
        if (sent)
            QVERIFY(settledPast(0));
        QCOMPARE(textOf("status"), said);
        QCOMPARE(text("document.getElementById('status').className"), QStringLiteral("err"));
        QCOMPARE(apiCalls().size(), sent ? 1 : 0);
        QVERIFY(EdgeEcosystemStore::getRecentCaptures(&db()).empty());
    }

    // Each mode sends its own fields and raw text; the plate and barcode modes empty their input.
    void companionSendsEachMode_data()
    {
        QTest::addColumn<QString>("mode");
        QTest::addColumn<QStringList>("inputs"); // id=value
        QTest::addColumn<QString>("raw");
        QTest::addColumn<QJsonObject>("fields");
        QTest::addColumn<QString>("emptied"); // the input emptied after success, or ""
        QTest::addColumn<QString>("said");    // the success line
        QTest::newRow("plate in lower case")
            << "plate" << QStringList{"plate= kda 482p ", "plateName=Baraka"} << "kda 482p"
            << QJsonObject{{"plate", "KDA 482P"}, {"full_name", "Baraka"}} << "plate"
            << "Sent: plate KDA 482P, name Baraka";
        QTest::newRow("id card, phone left empty")
            << "id_card"
            << QStringList{"idText=ID NO 34567890 JANE WANJIKU", "idName=Jane Wanjiku", "idNumber=34567890",
                           "idDob=1990-04-01"}
            << "ID NO 34567890 JANE WANJIKU"
            << QJsonObject{{"full_name", "Jane Wanjiku"}, {"id_number", "34567890"}, {"dob", "1990-04-01"}} << ""
            << "Sent: name Jane Wanjiku, ID 34567890, document National ID / License, born 1990-04-01";
        QTest::newRow("receipt with a total")
            << "receipt" << QStringList{"rcText=Paid KES 4,500.50 to Naivas", "rcVendor=Naivas", "rcTotal=4500.50"}
            << "Paid KES 4,500.50 to Naivas" << QJsonObject{{"vendor", "Naivas"}, {"total", 4500.5}} << ""
            << "Sent: vendor Naivas, total 4500.5";
        QTest::newRow("receipt, total unreadable") << "receipt" << QStringList{"rcVendor=Naivas", "rcTotal=abc"} << ""
                                                   << QJsonObject{{"vendor", "Naivas"}, {"total", 0.0}} << ""
                                                   << "Sent: vendor Naivas, total 0";
        QTest::newRow("barcode") << "barcode" << QStringList{"code=6161101560012"} << "6161101560012"
                                 << QJsonObject{{"barcode", "6161101560012"}} << "code"
                                 << "Sent: code 6161101560012";
    }
    void companionSendsEachMode()
    {
        QFETCH(QString, mode);
        QFETCH(QStringList, inputs);
        QFETCH(QString, raw);
        QFETCH(QJsonObject, fields);
        QFETCH(QString, emptied);
        QFETCH(QString, said);
        if (!browser)
            QSKIP(qPrintable(whyNoBrowser));
        QVERIFY(load("/companion"));
        click(QStringLiteral(".tabs button[data-mode='%1']").arg(mode));
        for (const QString& input : inputs)
            setInput(input.section('=', 0, 0), input.section('=', 1));
        click("#send");
        QVERIFY(browser->waitFor("document.getElementById('status').textContent !== ''"));
        const QJsonObject sent = QJsonDocument::fromJson(sentBody(apiCalls().last())).object();
        QCOMPARE(sent.value("capture_type").toString(), mode);
        QCOMPARE(sent.value("raw_text").toString(), raw);
        QCOMPARE(sent.value("fields").toObject(), fields);
        QCOMPARE(sent.value("image_base64").toString(), QString());
        QCOMPARE(sent.value("source_device").toString(), QStringLiteral("Phone Web Companion"));
        QCOMPARE(textOf("status"), said);
        QCOMPARE(text("document.getElementById('status').className"), QStringLiteral("ok"));
        for (const QString& input : inputs) {
            const QString id = input.section('=', 0, 0);
            const QString value =
                browser->eval(QStringLiteral("document.getElementById('%1').value").arg(id)).toString();
            QCOMPARE(value, id == emptied ? QString() : input.section('=', 1));
        }
    }

    void companionNeedsSomethingToSend()
    {
        if (!browser)
            QSKIP(qPrintable(whyNoBrowser));
        QVERIFY(load("/companion"));
        setInput("plate", "   ");
        click("#send");
        QCOMPARE(textOf("status"), QStringLiteral("Enter text or snap a photo first."));
        idle(500);
        QVERIFY(apiCalls().isEmpty());
    }

    // What the last send said goes as soon as the user changes what is to be sent: typing, another
    // mode, a photo.
    void companionStatusGoesWhenTheInputChanges_data()
    {
        QTest::addColumn<QString>("change");
        QTest::newRow("typing the plate") << "type";
        QTest::newRow("another mode") << "mode";
        QTest::newRow("a photo") << "photo";
    }
    void companionStatusGoesWhenTheInputChanges()
    {
        QFETCH(QString, change);
        if (!browser)
            QSKIP(qPrintable(whyNoBrowser));
        QVERIFY(load("/companion", QSize(390, 844), true));
        click("#send");
        QCOMPARE(textOf("status"), QStringLiteral("Enter text or snap a photo first."));
        if (change == "type") {
            browser->eval("const p = document.getElementById('plate'); p.focus(); p.value = 'K';"
                          "p.dispatchEvent(new InputEvent('input', {bubbles: true, data: 'K'}))");
        } else if (change == "mode") {
            click(".tabs button[data-mode='barcode']");
        } else {
            QTemporaryDir dir;
            QImage image(QSize(320, 200), QImage::Format_RGB32);
            image.fill(Qt::yellow);
            QVERIFY(image.save(dir.filePath("plate.png")));
            QVERIFY(browser->setFiles("#photo", {dir.filePath("plate.png")}));
            QVERIFY(browser->waitFor("document.getElementById('preview').classList.contains('shown')"));
        }
        QCOMPARE(textOf("status"), QString());
        QCOMPARE(text("document.getElementById('status').className"), QString());
    }

    // A photo is reduced on the phone: at most 900 pixels wide, as JPEG; the preview goes after it is sent.
    void companionSendsAReducedPhoto_data()
    {
        QTest::addColumn<QSize>("picture");
        QTest::addColumn<QSize>("sent");
        QTest::newRow("wide") << QSize(2000, 1200) << QSize(900, 540);
        QTest::newRow("already small") << QSize(640, 480) << QSize(640, 480);
    }
    void companionSendsAReducedPhoto()
    {
        QFETCH(QSize, picture);
        QFETCH(QSize, sent);
        if (!browser)
            QSKIP(qPrintable(whyNoBrowser));
        QTemporaryDir dir;
        QImage image(picture, QImage::Format_RGB32);
        image.fill(QColor(0x1E, 0x3A, 0x8A));
        QPainter(&image).fillRect(QRect(QPoint(0, 0), picture / 2), Qt::yellow);
        const QString path = dir.filePath("plate.png");
        QVERIFY(image.save(path));
        QVERIFY(load("/companion", QSize(390, 844), true));
        QVERIFY(browser->setFiles("#photo", {path}));
        QVERIFY(browser->waitFor("document.getElementById('preview').classList.contains('shown')"));
        click("#send");
        QVERIFY(browser->waitFor("document.getElementById('status').className === 'ok'"));
        const QByteArray jpeg = QByteArray::fromBase64(
            QJsonDocument::fromJson(sentBody(apiCalls().last())).object().value("image_base64").toString().toLatin1());
        QVERIFY(jpeg.startsWith("\xFF\xD8\xFF"));
        QCOMPARE(QImage::fromData(jpeg, "JPEG").size(), sent);
        QCOMPARE(browser->eval("document.getElementById('preview').classList.contains('shown')"), QJsonValue(false));
    }

    void companionSaysWhenTheComputerIsGone()
    {
        if (!browser)
            QSKIP(qPrintable(whyNoBrowser));
        QVERIFY(load("/companion"));
        server.reset();
        setInput("plate", "KDA 482P");
        click("#send");
        QVERIFY(browser->waitFor("document.getElementById('status').textContent !== ''"));
        QCOMPARE(textOf("status"),
                 QStringLiteral("Connection failed. Ensure phone and computer are on the same Wi-Fi."));
        QCOMPARE(browser->eval("document.getElementById('plate').value").toString(), QStringLiteral("KDA 482P"));
        QVERIFY(textOf("lanGone").startsWith("Desktop not reachable since "));
    }

    // Collected cards are left out, 18 of 19 open ones shown (the newest), and a completed wash
    // ticket has a green badge.
    void boardShowsOpenCardsAndEveryWash()
    {
        if (!browser)
            QSKIP(qPrintable(whyNoBrowser));
        QStringList cards(19, QStringLiteral("in_progress"));
        cards[4] = QStringLiteral("ready");
        cards << QStringLiteral("collected"); // the newest
        QVERIFY(db().setSecret("service_job_cards_t1", jobCardsJson(cards)));
        QVERIFY(db().setSecret("car_wash_bay_tickets_t1", carWashJson({"completed", "in_bay"})));
        QVERIFY(load("/display/board"));
        QCOMPARE(browser->eval("document.querySelectorAll('#jobs tr').length").toInt(), 18);
        QCOMPARE(text("document.querySelector('#jobs tr td').textContent"), QStringLiteral("JOB-0019"));
        QVERIFY(!text("document.getElementById('jobs').textContent").contains("JOB-0020"));
        QVERIFY(!text("document.getElementById('jobs').textContent").contains("JOB-0001"));
        // Card 18 has no serial or plate: its asset stands in.
        QCOMPARE(text("document.querySelectorAll('#jobs tr')[1].children[1].textContent"), QStringLiteral("Asset 18"));
        QCOMPARE(text("[...document.querySelectorAll('#jobs .badge.green')].map(b => b.textContent).join()"),
                 QStringLiteral("READY"));
        QCOMPARE(
            text("[...document.querySelectorAll('#wash tr')].map(r => r.textContent).join('|')"),
            QStringLiteral(
                "Bay 3KCB 102ZExecutive Full Wash & VacuumIN_BAY|Bay 2KCB 101ZExecutive Full Wash & VacuumCOMPLETED"));
        QCOMPARE(text("document.querySelector('#wash tr:last-child .badge').className"), QStringLiteral("badge green"));
        QCOMPARE(text("document.querySelector('#wash tr:first-child .badge').className"), QStringLiteral("badge"));
    }

    // The four pages at a phone's and a TV's size, with a queue, job cards and wash tickets, for
    // looking at (saved when ZUVENIKA_SHOTS_OUT names a folder).
    void pagesAsShown_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<bool>("mobile");
        const struct
        {
            const char* name;
            QSize size;
            bool mobile;
        } screens[] = {{"phone", QSize(390, 844), true}, {"tv", QSize(1920, 1080), false}};
        for (const auto& s : screens)
            for (const char* path : {"/companion", "/display/queue", "/display/kiosk", "/display/board"})
                QTest::addRow("%s %s", path, s.name) << QString::fromLatin1(path) << s.size << s.mobile;
        // A laptop's screen as the TV, its clock in the header.
        QTest::addRow("/display/queue laptop") << QStringLiteral("/display/queue") << QSize(1366, 768) << false;
    }
    void pagesAsShown()
    {
        QFETCH(QString, path);
        QFETCH(QSize, size);
        QFETCH(bool, mobile);
        if (!browser)
            QSKIP(qPrintable(whyNoBrowser));
        TenantConfig config = db().tenantConfig();
        config.name = QStringLiteral("Kilimani Auto Care & Wash");
        QVERIFY(db().saveTenantConfig(config));
        issue("Workshop & Service Bay", "Otieno Kamau", 3);
        issue("Cashier & Payments", "Amina", 9);
        QVERIFY(!callNext("Bay Desk 2").isEmpty());
        QStringList cards{"received", "diagnosing", "in_progress", "ready", "in_progress", "collected", "ready"};
        QVERIFY(db().setSecret("service_job_cards_t1", jobCardsJson(cards)));
        QVERIFY(db().setSecret("car_wash_bay_tickets_t1", carWashJson({"completed", "in_bay", "in_bay", "completed"})));
        QVERIFY(load(path, size, mobile));
        if (path == "/companion")
            browser->eval("document.getElementById('status').textContent = 'Sent: plate KDA 482P, name John Driver';"
                          "document.getElementById('status').className = 'ok'");
        // Nothing runs past the viewport's width.
        QVERIFY(browser
                    ->eval("[...document.querySelectorAll('body *')].every("
                           "e => e.getBoundingClientRect().right <= window.innerWidth + 1)")
                    .toBool());
        const QString name = path.mid(path.lastIndexOf('/') + 1)
                             + (mobile ? "-phone.png" : size.width() == 1366 ? "-laptop.png" : "-tv.png");
        saveShot("lan-" + name);
        if (path == "/display/kiosk") {
            click(".grid button.amber");
            QVERIFY(browser->waitFor("document.getElementById('overlay').classList.contains('open')"));
            saveShot("lan-kiosk-ticket" + QString(mobile ? "-phone.png" : "-tv.png"));
        }
    }
};

ZUVENIKA_TEST_MAIN(TstLanPages)
#include "tst_lanpages.moc"
