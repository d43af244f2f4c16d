// The phone pairing dialog as the user sees it, as it opens and stretched to 1366 x 768, light and
// dark, with the LAN listener on two addresses and after a phone has synced: nothing cut or off
// screen. The shots are saved when ZUVENIKA_SHOTS_OUT names a folder.
#include "../kpi/KpiFixture.h"
#include "FreeLoopbackPorts.h"
#include "ShotsOut.h"
#include "TestInterfaces.h"
#include "TestRegistry.h"

#include "dialogs/monitor/LiveMonitorDialog.h"
#include "services/lan/LanInterfaces.h"
#include "services/lan/LanSyncServer.h"
#include "ui/theme/Theme.h"

using namespace zuvenika;
using namespace zuvenika::test;

class TstLiveMonitorShots : public QObject
{
    Q_OBJECT

private slots:
    void cleanupTestCase()
    {
        Theme::apply(*qApp, false);
        useTestMachineInterfaces();
    }

    void shots_data()
    {
        QTest::addColumn<bool>("stretched");
        QTest::addColumn<bool>("listening");
        QTest::addColumn<bool>("dark");
        for (const bool stretched : {false, true})
            for (const bool listening : {true, false})
                for (const bool dark : {false, true})
                    QTest::addRow("%s %s %s", stretched ? "1366x768" : "default", listening ? "listening" : "stopped",
                                  dark ? "dark" : "light")
                        << stretched << listening << dark;
    }
    void shots()
    {
        QFETCH(bool, stretched);
        QFETCH(bool, listening);
        QFETCH(bool, dark);
        Theme::apply(*qApp, dark);
        KpiFixture f;
        QVERIFY(f.open());
        LanInterface wlan;
        wlan.name = "wlan0";
        wlan.addresses = {QHostAddress("192.168.1.20")};
        LanInterface eth;
        eth.name = "eth0";
        eth.addresses = {QHostAddress("10.0.0.7")};
        LanInterfaces::setStandIn(std::vector<LanInterface>{wlan, eth});
        // Locals are destroyed in reverse order, so the dialog goes before the server it points
        // to, and the server before the fixture it reads from. Keep the three declared in this
        // order.
        LanSyncServer server(&f.whole());
        // A stopped row still hands the dialog a server, one that was not started, rather than a
        // null pointer.
        if (listening)
            QVERIFY(server.start(FreeLoopbackPorts::tcpRun(LanSyncServer::kPortsTried)));
        LiveMonitorDialog dialog(&f.whole(), nullptr, &server);
        dialog.show();
        if (stretched) {
            dialog.resize(1366, 768);
            dialog.move(0, 0);
        }
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        QTest::qWait(120);
        // Measured here but compared only after the shot is saved: a failing QCOMPARE returns at
        // once, and the picture of a bad layout is the one worth having.
        const QString cut = firstCutControl(&dialog);
        const QString outside = firstButtonOutside(&dialog);
        // The file name carries the size the dialog really took, not the one asked for.
        const QSize shown = dialog.size();
        QVERIFY(saveShotIfAsked(grabAsShown(&dialog), QStringLiteral("livemonitor_%1_%2x%3_%4.png")
                                                          .arg(listening ? "listening" : "stopped")
                                                          .arg(shown.width())
                                                          .arg(shown.height())
                                                          .arg(dark ? "dark" : "light")));
        QCOMPARE(cut, QString());
        QCOMPARE(outside, QString());
        QVERIFY(dialog.width() >= 690);
    }
};

ZUVENIKA_TEST_MAIN(TstLiveMonitorShots)
#include "tst_livemonitorshots.moc"
