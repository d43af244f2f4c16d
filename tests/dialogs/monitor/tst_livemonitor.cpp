// The phone pairing dialog over a real store, a LAN server listening on 127.0.0.1 and a sync engine
// whose cloud is a loopback stand-in: the LAN and relay texts as they change, the QR code read
// back with zbarimg, the channel, the copy and open actions, and the key rotation with its rights,
// its question and a store that refuses it.
#include "../kpi/KpiFixture.h"
#include "../../mainwindow/CloudEngine.h"
#include "FreeLoopbackPorts.h"
#include "OutputReaders.h"
#include "RawSqlite.h"
#include "RecordingUrlHandler.h"
#include "TestInterfaces.h"
#include "TestRegistry.h"

#include "dialogs/monitor/LiveMonitorDialog.h"
#include "services/lan/LanInterfaces.h"
#include "services/lan/LanSyncServer.h"

#include <QClipboard>
#include <QElapsedTimer>
#include <QMessageBox>
#include <QPainter>
#include <QTcpSocket>

using namespace zuvenika;
using namespace zuvenika::test;

namespace zuvenika {

// Reads the dialog's own labels and counters through a reference, so each call gives what the
// dialog holds at that moment. It must not be used once the dialog is gone, which is why the test
// class drops it first.
class LiveMonitorDialogTestAccess
{
public:
    explicit LiveMonitorDialogTestAccess(LiveMonitorDialog& dialog)
        : d(dialog)
    {
    }
    QString lanStatus() const { return d.lanStatusLabel->text(); }
    QString lanActivity() const { return d.lanActivityLabel->text(); }
    QString relay() const { return d.relayStatusLabel->text(); }
    QString channel() const { return d.channelLabel->text(); }
    QString link() const { return d.pairingLink; }
    // The image keeps its pixels when the label is later given another pixmap, so a picture taken
    // before a rotation can be compared with the one after it.
    QImage qr() const { return d.qrLabel->pixmap().toImage(); }
    int qrDraws() const { return d.qrDraws; }
    int refreshes() const { return d.refreshes; }
    QPushButton* rotate() const { return d.rotateButton; }
    // The caption must match exactly, leading spaces included: "  Copy Monitor Link" is found,
    // "Copy Monitor Link" is not. Gives nullptr when no button has the text.
    QPushButton* button(const QString& text) const
    {
        for (QPushButton* b : d.findChildren<QPushButton*>())
            if (b->text() == text)
                return b;
        return nullptr;
    }

private:
    LiveMonitorDialog& d;
};

} // namespace zuvenika

namespace {

// Sets only the name and one address; the other fields keep the defaults of LanInterface.
LanInterface wifi(const QString& name, const QString& address)
{
    LanInterface i;
    i.name = name;
    i.addresses = {QHostAddress(address)};
    return i;
}

// What zbarimg reads from the picture, on the white card it is shown on.
QString decoded(const QImage& image)
{
    // A new QImage holds undefined pixels, so it is filled before the code is drawn over it; RGB32
    // has no transparency, so transparent parts of the picture come out white.
    QImage onCard(image.size(), QImage::Format_RGB32);
    onCard.fill(Qt::white);
    // The painter is a temporary that ends with this statement, so the drawing is finished before
    // the decoder reads the image.
    QPainter(&onCard).drawImage(0, 0, image);
    return QString::fromUtf8(decodeQrImage(onCard));
}

// Answers the next question box with the button given.
void answerQuestion(QObject* context, QMessageBox::StandardButton answer, QString* asked = nullptr)
{
    // Arm this before the click that raises the question, since callers check the outcome right
    // after click(). The lambda copies its values because this function has returned by the time
    // the box shows; the string behind asked must still be alive then.
    whenModalShowsWithin<QMessageBox>(context, [=](QMessageBox* box) {
        // Title and text are joined as "title | text", so the caller checks both with one
        // comparison.
        if (asked)
            *asked = box->windowTitle() + QStringLiteral(" | ") + box->text();
        box->button(answer)->click();
    });
}

} // namespace

class TstLiveMonitor : public QObject
{
    Q_OBJECT

    std::unique_ptr<KpiFixture> f;
    // The server and the dialog are built on the fixture, and the dialog may use the server.
    // Declared in this order, the members are also destroyed in reverse, users before what they
    // use.
    std::unique_ptr<LanSyncServer> server;
    std::unique_ptr<LiveMonitorDialog> dialog;
    std::unique_ptr<LiveMonitorDialogTestAccess> a;

    // Either argument may be null, which gives a dialog without a cloud relay or without a LAN
    // server. The old accessor goes first because it refers to the dialog about to be replaced.
    LiveMonitorDialogTestAccess& open(SyncEngine* engine = nullptr, LanSyncServer* lan = nullptr)
    {
        a.reset();
        dialog = std::make_unique<LiveMonitorDialog>(&f->whole(), engine, lan);
        dialog->show();
        // Only a warning: QVERIFY leaves its function without a value, which one returning a
        // reference cannot do.
        if (!QTest::qWaitForWindowExposed(dialog.get()))
            qWarning("the live monitor did not show");
        a = std::make_unique<LiveMonitorDialogTestAccess>(*dialog);
        return *a;
    }
    bool listen()
    {
        server = std::make_unique<LanSyncServer>(&f->whole());
        // The port is picked anew for each server, so tests read server->port() and never assume a
        // number.
        return server->start(FreeLoopbackPorts::tcpRun(LanSyncServer::kPortsTried));
    }
    // One request with the pairing key, as a phone on the network would send it.
    void phoneAsks()
    {
        QTcpSocket s;
        s.connectToHost(QHostAddress::LocalHost, server->port());
        // A failing QVERIFY here leaves only this helper: the test is marked failed, but its
        // caller goes on to the next line.
        QVERIFY(s.waitForConnected(3000));
        // The key is read from the store at each call, so a request after a rotation would carry
        // the new key. The blank line ends the request's headers.
        s.write("GET /api/lan/queue HTTP/1.1\r\nX-Monitor-Key: " + f->store().monitorPairingToken().toUtf8()
                + "\r\n\r\n");
        // The wait runs the event loop, which sends the queued bytes and lets the server's side
        // work. It ends when the connection is closed; the reply itself is not looked at.
        QVERIFY(QTest::qWaitFor([&] { return s.state() == QAbstractSocket::UnconnectedState; }, 5000));
    }

private slots:
    // Runs before every test and every data row, so no key, role or secret carries over. If the
    // store does not open, the test itself is skipped.
    void init()
    {
        f = std::make_unique<KpiFixture>();
        QVERIFY(f->open());
    }
    // Runs after a failed test too, which is why the process-wide listen address and interfaces
    // are put back here and not at the end of the tests that change them. The objects go in order
    // of use: accessor, dialog, server, fixture.
    void cleanup()
    {
        a.reset();
        dialog.reset();
        server.reset();
        f.reset();
        LanSyncServer::setLinkListenAddress(std::nullopt);
        useTestMachineInterfaces();
    }

    // The LAN text names where the server listens: each LAN address on a shop's machine that
    // listens on all of them, 127.0.0.1 alone when it listens on loopback only (as this run).
    void lanStatusNamesEveryAddress_data()
    {
        QTest::addColumn<QStringList>("addresses"); // the machine's
        QTest::addColumn<bool>("onEveryAddress");
        QTest::addColumn<QString>("status");        // %1: the port
        QTest::newRow("two LAN addresses") << QStringList{"192.168.1.20", "10.0.0.7"} << true
                                           << "Listening on http://192.168.1.20:%1  ·  http://10.0.0.7:%1";
        QTest::newRow("no LAN address") << QStringList{} << true
                                        << "Listening on port %1 (connect to Wi-Fi/Ethernet for LAN pairing)";
        // The machine has the same two LAN addresses as in the first row, so this row shows that
        // they are not named when nothing listens on them.
        QTest::newRow("loopback only") << QStringList{"192.168.1.20", "10.0.0.7"} << false
                                       << "Listening on http://127.0.0.1:%1";
    }
    void lanStatusNamesEveryAddress()
    {
        QFETCH(QStringList, addresses);
        QFETCH(bool, onEveryAddress);
        QFETCH(QString, status);
        std::vector<LanInterface> interfaces;
        // The size before each push numbers the names: eth0, then eth1.
        for (const QString& address : addresses)
            interfaces.push_back(wifi(QStringLiteral("eth%1").arg(interfaces.size()), address));
        LanInterfaces::setStandIn(interfaces);
        // Set before listen() and open(), so that the server starts and the dialog writes its text
        // under it. Without it the run's own loopback address stays in force.
        if (onEveryAddress)
            LanSyncServer::setLinkListenAddress(QHostAddress(QHostAddress::AnyIPv4));
        QVERIFY(listen());
        QCOMPARE(open(nullptr, server.get()).lanStatus(), status.arg(server->port()));
    }

    // Not listening, the link names the port the server will take again (the one it kept), and
    // 8945 without a server.
    void aStoppedServerStillGivesALinkForItsPort_data()
    {
        QTest::addColumn<bool>("withServer");
        QTest::newRow("stopped server") << true;
        QTest::newRow("no server") << false;
    }
    void aStoppedServerStillGivesALinkForItsPort()
    {
        QFETCH(bool, withServer);
        LanInterfaces::setStandIn(std::vector<LanInterface>{wifi("wlan0", "192.168.1.20")});
        LanSyncServer::setLinkListenAddress(QHostAddress(QHostAddress::AnyIPv4));
        quint16 port = 8945;
        if (withServer) {
            QVERIFY(listen());
            // Read while the server listens, so the expected port does not depend on what port()
            // gives after stop().
            port = server->port();
            server->stop();
        }
        open(nullptr, withServer ? server.get() : nullptr);
        QCOMPARE(a->lanStatus(), QStringLiteral("Local LAN listener inactive"));
        QCOMPARE(a->lanActivity(), QStringLiteral("Waiting for phone on same Wi-Fi — zero internet needed on LAN."));
        QCOMPARE(a->link(), LanSyncServer::buildPairingUrl(&f->whole(), port));
        QVERIFY(a->link().contains(QStringLiteral("192.168.1.20%3A") + QString::number(port)));
        QCOMPARE(decoded(a->qr()), a->link());
    }

    // A phone polling many times a second redraws the dialog at most once a second, and the QR
    // code only when its link changes (a rotated key).
    void phonePollsRedrawAtMostOnceASecond()
    {
        QVERIFY(listen());
        open(nullptr, server.get());
        // The one refresh and one drawing made by opening are the baseline for the counts below.
        QCOMPARE(a->refreshes(), 1);
        QCOMPARE(a->qrDraws(), 1);
        QElapsedTimer burst;
        burst.start();
        for (int i = 0; i < 30; ++i)
            phoneAsks();
        // Taken before the wait that follows, so that only the burst itself widens the number of
        // refreshes allowed.
        const qint64 spent = burst.elapsed();
        // A held-back redraw may still be due, so the last count is waited for. The space after 30
        // keeps a longer number such as 300 from matching.
        QVERIFY(QTest::qWaitFor([&] { return a->lanActivity().startsWith(QStringLiteral("Connected over LAN: 30 ")); },
                                3000));
        // Leaves out the opening refresh and allows one per full second plus two for the edges: a
        // burst of 400 ms may give 2, one of 2500 ms may give 4.
        QVERIFY2(a->refreshes() - 1 <= 2 + spent / 1000, qPrintable(QString::number(a->refreshes())));
        QCOMPARE(a->qrDraws(), 1);
        answerQuestion(dialog.get(), QMessageBox::Yes);
        a->rotate()->click();
        // Checked right after the click, so the rotation has to redraw the code at once and not
        // with a later refresh.
        QCOMPARE(a->qrDraws(), 2);
        QCOMPARE(decoded(a->qr()), a->link());
    }

    // Keys of the pairing link, each a fixed link (no server: the default port). The second's
    // symbol has modules that also read as a Codabar, which a reader of every kind of code gives
    // joined to the link; a phone's QR scanner, and the test's, read the link alone.
    void qrCodeCarriesTheLinkWithTheKeyAfterTheHash_data()
    {
        QTest::addColumn<QString>("key");
        QTest::newRow("counting key") << "0123456789abcdef0123456789abcdef0123456789abcdef";
        QTest::newRow("modules that also read as a bar code") << "01e8f7661754429f8034c3b5d8b5ef24313b5c928bddc9a7";
        QTest::newRow("digits and letters") << "88de162afbeddc5313c0450f849a5162f48a42696ad8a6b0";
        QTest::newRow("longer key kept") << "7d1c0e9b5a3f2e4d6c8b0a1f3e5d7c9b2a4f6e8d0c1b3a5f7e9d2c4b6a8f0e1d3c5b";
    }
    void qrCodeCarriesTheLinkWithTheKeyAfterTheHash()
    {
        QFETCH(QString, key);
        // The secret's name ends in the tenant's id. It is stored before the dialog opens, so the
        // first drawing already uses this key.
        QVERIFY(f->store().setSecret(QStringLiteral("monitor_pairing_token_") + f->store().currentTenantId(), key));
        open();
        // Makes sure the store hands out the key just set; otherwise the checks below would search
        // the link for the wrong one.
        QCOMPARE(f->store().monitorPairingToken(), key);
        const QString link = a->link();
        QCOMPARE(decoded(a->qr()), link);
        // A browser does not send what follows the # to the server, so the key may stand only
        // there. Above zero means that the # was found and has a link before it.
        const qsizetype hash = link.indexOf(u'#');
        QVERIFY(hash > 0);
        QVERIFY(!link.left(hash).contains(key));
        QVERIFY(link.mid(hash).contains(key));
        QCOMPARE(a->qr().size(), QSize(236, 236));

        const QString channel = a->channel();
        QVERIFY(channel.startsWith(QStringLiteral("CHANNEL ID: ")));
        // "CHANNEL ID: " is 12 characters long; the id after it is the first 12 characters of the
        // key's pair id, in capitals.
        const QString id = channel.mid(12);
        QCOMPARE(id.size(), 12);
        QCOMPARE(id, LanSyncServer::pairIdForToken(key).left(12).toUpper());
        QCOMPARE(id, id.toUpper());
    }

    void activityFollowsTheFirstAuthenticatedRequest()
    {
        QVERIFY(listen());
        open(nullptr, server.get());
        QCOMPARE(a->lanActivity(), QStringLiteral("Waiting for phone on same Wi-Fi — zero internet needed on LAN."));
        phoneAsks();
        QVERIFY(QTest::qWaitFor([&] { return a->lanActivity().startsWith(QStringLiteral("Connected")); }, 5000));
        QCOMPARE(a->lanActivity(), QStringLiteral("Connected over LAN: 1 syncs (last phone 127.0.0.1 at %1)")
                                       .arg(server->lastRequestTime()));
        // The comparison above takes its time from the server as well, so an empty time would pass
        // it unnoticed.
        QVERIFY(!server->lastRequestTime().isEmpty());
    }

    void relayTextFollowsTheHeartbeat()
    {
        CloudEngine cloud;
        QVERIFY(cloud.start(f->whole()));
        open(cloud.engine.get());
        // The dialog asks for a heartbeat as it opens; the stand-in answers it.
        QVERIFY(cloud.cloud.waitFor(StandInCloud::kHeartbeat, 1));
        QVERIFY(QTest::qWaitFor([&] { return a->relay().startsWith(QStringLiteral("Online")); }, 5000));
        QCOMPARE(a->relay(), QStringLiteral("Online & synced with 127.0.0.1  ·  Last update pushed at %1")
                                 .arg(cloud.engine->relayPushedAt()));

        // Changed before the button is clicked, so the second heartbeat is the one that fails.
        cloud.cloud.setAnswer(StandInCloud::kHeartbeat, StandInCloud::Answer::Fail);
        QPushButton* push = a->button(QStringLiteral("  Refresh Cloud Relay Now"));
        QVERIFY(push);
        push->click();
        QCOMPARE(toastTextsOn(dialog.get()),
                 (QStringList{"Pushing live snapshot", "Updating cloud relay with latest shop figures..."}));
        // The count includes the heartbeat made at opening, so 2 means that the click sent one
        // more.
        QVERIFY(cloud.cloud.waitFor(StandInCloud::kHeartbeat, 2));
        // After a failed push the text must fall back from "Online" and not go on showing the
        // earlier success.
        QVERIFY(QTest::qWaitFor([&] { return a->relay().startsWith(QStringLiteral("Ready")); }, 5000));
        QCOMPARE(a->relay(), QStringLiteral("Ready — automatically streams over internet whenever this computer is online."));
    }

    void copyAndOpenTheLink()
    {
        // The monitor page of a cloud on this computer, which a loopback-only run may open.
        QVERIFY(f->store().setSecret(QStringLiteral("api_base_url"), QStringLiteral("http://127.0.0.1:8787")));
        open();
        QVERIFY(a->link().startsWith(QStringLiteral("http://127.0.0.1:8787/")));
        // In place before either button is clicked, so the single entry expected below also shows
        // that copying opened nothing.
        RecordingUrlHandler browser;
        a->button(QStringLiteral("  Copy Monitor Link"))->click();
        QCOMPARE(QApplication::clipboard()->text(), a->link());
        QCOMPARE(toastTextsOn(dialog.get()),
                 (QStringList{"Monitor link copied", "Send securely to your phone or open in any browser."}));
        a->button(QStringLiteral("  Open Web Dashboard"))->click();
        QCOMPARE(browser.urls(), QList<QUrl>{QUrl(a->link())});
        // The key never shows in a toast.
        for (const QString& text : toastTextsOn(dialog.get()))
            QVERIFY(!text.contains(f->store().monitorPairingToken()));
    }

    void viewOnlyMayNotRotate()
    {
        QVERIFY(f->operateAs({{"sync.monitor", AccessLevel::ViewOnly}}));
        open();
        QVERIFY(!a->rotate()->isEnabled());
        QCOMPARE(a->rotate()->toolTip(),
                 QStringLiteral("Only administrators with Mobile Pairing write access can rotate the QR key"));
        const QString key = f->store().monitorPairingToken();
        bool asked = false;
        // The box is dismissed if it does appear, so that a failure shows up in asked and does not
        // leave the test waiting on a modal box.
        whenModalShowsWithin<QMessageBox>(dialog.get(), [&](QMessageBox* box) {
            asked = true;
            box->reject();
        });
        // Called directly because click() does nothing on a disabled button: this tests the slot's
        // own check of the right.
        dialog->onRotateKey();
        // Gives a box that opens late the time to be noticed before asked is checked.
        QTest::qWait(50);
        QVERIFY(!asked);
        QCOMPARE(f->store().monitorPairingToken(), key);
    }

    void rotationAskedFirst_data()
    {
        QTest::addColumn<bool>("yes");
        QTest::newRow("no keeps everything") << false;
        QTest::newRow("yes rotates") << true;
    }
    void rotationAskedFirst()
    {
        QFETCH(bool, yes);
        CloudEngine cloud;
        QVERIFY(cloud.start(f->whole()));
        open(cloud.engine.get());
        QVERIFY(cloud.cloud.waitFor(StandInCloud::kHeartbeat, 1));
        QTest::qWait(100);
        QCOMPARE(a->rotate()->toolTip(), QStringLiteral("Disconnect all previously paired phones and issue a new QR code"));
        const QString key = f->store().monitorPairingToken();
        const QString link = a->link();
        const QString channel = a->channel();
        const QImage qr = a->qr();
        QString asked;
        answerQuestion(dialog.get(), yes ? QMessageBox::Yes : QMessageBox::No, &asked);
        a->rotate()->click();
        QCOMPARE(asked, QStringLiteral("Rotate Mobile Pairing QR Key? | Rotating the security key immediately "
                                       "disconnects any previously paired phones. You will need to scan the new QR "
                                       "code to reconnect.\n\nContinue?"));
        // Each comparison asks whether a value changed and expects the answer given, so the same
        // four lines cover both rows: all changed after Yes, none after No.
        QCOMPARE(f->store().monitorPairingToken() != key, yes);
        QCOMPARE(a->link() != link, yes);
        QCOMPARE(a->channel() != channel, yes);
        QCOMPARE(a->qr() != qr, yes);
        if (yes) {
            QCOMPARE(toastTextsOn(dialog.get()),
                     (QStringList{"New QR security key generated", "Previous mobile monitor links have been revoked."}));
            QCOMPARE(decoded(a->qr()), a->link());
            // The new key's proofs go to the relay at once.
            QVERIFY(cloud.cloud.waitFor(StandInCloud::kHeartbeat, 2));
        } else {
            QVERIFY(toastTextsOn(dialog.get()).isEmpty());
        }
    }

    void refusedRotationKeepsTheView()
    {
        open();
        // Read before the triggers exist, so the key is already stored when writing it becomes
        // impossible.
        const QString key = f->store().monitorPairingToken();
        const QString link = a->link();
        const QString channel = a->channel();
        {
            RawSqlite raw(f->dbPath());
            // RAISE(ABORT) undoes the statement and reports an error, so the store sees a failed
            // write. Replacing a key may reach SQLite as an UPDATE or an INSERT, hence two
            // triggers; the % covers the tenant's id at the end of the name.
            QVERIFY(raw.exec("CREATE TRIGGER keep_pairing_key BEFORE UPDATE ON secure_kv "
                             "WHEN NEW.k LIKE 'monitor_pairing_token_%' BEGIN SELECT RAISE(ABORT, 'kept'); END;"));
            QVERIFY(raw.exec("CREATE TRIGGER keep_pairing_key_new BEFORE INSERT ON secure_kv "
                             "WHEN NEW.k LIKE 'monitor_pairing_token_%' BEGIN SELECT RAISE(ABORT, 'kept'); END;"));
        }
        answerQuestion(dialog.get(), QMessageBox::Yes);
        a->rotate()->click();
        QCOMPARE(toastTextsOn(dialog.get()),
                 (QStringList{"Not saved", "The pairing key could not be replaced; the current key stays in force."}));
        QVERIFY(newestToastIsWarningOn(dialog.get()));
        // The store and the view are both checked: a dialog showing a key that was never saved
        // would hand phones a link that does not match the store.
        QCOMPARE(f->store().monitorPairingToken(), key);
        QCOMPARE(a->link(), link);
        QCOMPARE(a->channel(), channel);
    }
};

// The .moc include has to follow because the Q_OBJECT class is defined in this source file and not
// in a header.
ZUVENIKA_TEST_MAIN(TstLiveMonitor)
#include "tst_livemonitor.moc"
