// What the window starts and connects: the start-up dialogs, the release check and the hardware
// scan on their timers (also in the two screenshot modes), the hand-over to the fiscal discovery,
// the LAN server and beacon by the host setting and the network rules, the signals of the pages
// and the LAN server, the backup timer, the services a logout stops, and the sign-in prompt when
// the cloud refuses the session.
#include "TestRegistry.h"
#include "CloudEngine.h"
#include "DocumentsPageProbe.h"
#include "LoopbackHttpServer.h"
#include "FreeLoopbackPorts.h"
#include "LoopbackUdpPeer.h"
#include "IndustryHubPageTestAccess.h"
#include "MainWindowTestAccess.h"
#include "../pages/inventory/InventoryPageTestAccess.h"
#include "WindowFixture.h"
#include "RecordBuilders.h"
#include "ShotsOut.h"
#include "WizardWatch.h"

#include "dialogs/CloudSignInDialog.h"
#include "dialogs/FirstLaunchWizardDialog.h"
#include "mainwindow/MainWindow.h"
#include "pages/analytics/AnalyticsFxPage.h"
#include "pages/customers/CustomersPage.h"
#include "pages/dashboard/DashboardPage.h"
#include "pages/devices/DevicesEcosystemPage.h"
#include "pages/reports/ReportsPage.h"
#include "pages/settings/SettingsPage.h"
#include "pages/staff/StaffPage.h"
#include "pages/sync/SyncVaultPage.h"
#include "services/sync/SyncEngine.h"
#include "services/fiscal/FiscalDeviceManager.h"
#include "services/hardware/HardwareManager.h"
#include "services/lan/LanClusterBeacon.h"
#include "services/lan/LanSyncServer.h"
#include "CallLog.h"
#include "store/documents/FinancialDocument.h"
#include "store/engine/CryptoVault.h"
#include "store/sales/PosCartItem.h"
#include "store/staff/AttendanceRecord.h"
#include "ui/theme/Theme.h"

#include <QApplication>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMessageBox>

#include <QProcess>
#include <QSignalSpy>
#include <QTcpServer>
#include <QDir>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest/QTest>

#include <cstdio>

using namespace zuvenika;
using namespace zuvenika::test;

namespace {

// The calls of the start-up steps, in the order they came.
QStringList startupCalls(const QStringList& calls)
{
    QStringList out;
    for (const QString& c : calls)
        if (c.startsWith("FirstLaunchWizardDialog::") || c.startsWith("ShiftCheckInDialog::")
            || c.startsWith("ReleaseSource::") || c.startsWith("HardwareManager::scanAllAsync")
            || c.startsWith("FiscalDeviceManager::discoverDevicesAsync"))
            out << c;
    return out;
}

// The window's fiscal manager is the real one: each discovery run it starts goes into the call
// log with the others, in the order it came.
void logFiscalDiscoveryRuns(MainWindow& w)
{
    FiscalDeviceManager* fiscal = MainWindowTestAccess(w).fiscal();
    QObject::connect(fiscal, &FiscalDeviceManager::discoveryStarted, fiscal, [fiscal] {
        CallLog::record(QStringLiteral("FiscalDeviceManager::discoverDevicesAsync(%1)")
                                     .arg(CallLog::flag(fiscal->discoveryAnnounce())));
    });
}

// The hardware manager's background scans, entered in the list of calls as they start.
void recordHardwareScans(MainWindow& w)
{
    QObject::connect(MainWindowTestAccess(w).hardware(), &HardwareManager::discoveryStarted, &w,
                     [] { CallLog::record(QStringLiteral("HardwareManager::scanAllAsync(true)")); });
}

const QString kWizard = QStringLiteral("FirstLaunchWizardDialog::exec()");
const QString kShift = QStringLiteral("ShiftCheckInDialog::exec(mandatory)");
const QString kReleaseCheck = QStringLiteral("ReleaseSource::GET /desktop/latest.json");

// A release source on this computer, pointed at by the store's setting; every request it gets goes
// into the list of calls, so the release check is seen in order with the other steps.
void standInReleaseSource(LoopbackHttpServer& source, VaultCore& store)
{
    source.setReply("/desktop/latest.json", LoopbackHttpServer::Reply::json(200, QJsonObject{{"tag_name", "v1.7.9"}}));
    QObject::connect(&source, &LoopbackHttpServer::requestReceived, &source, [&source] {
        CallLog::record("ReleaseSource::" + QString::fromLatin1(source.requests().last().method) + " "
                                 + source.requests().last().path);
    });
    if (source.listen())
        store.setSecret("update_release_info_url", source.baseUrl() + "/desktop/latest.json");
}

// Until the window's start-up timers (the last at 650 ms) have all fired and the release check
// they start has reached the stand-in source: on a loaded machine the dialogs that come first can
// hold that request past the timers, so the wait ends on its arrival (the time still passes, so
// that a step that should not run has had its chance to).
void waitForStartupSteps()
{
    QTest::qWait(900);
    // Not there by then: the callers say what came instead.
    static_cast<void>(QTest::qWaitFor([] { return CallLog::all().contains(kReleaseCheck); }, 10000));
}

// A window on a fresh shop, shown until its start-up timers have all fired; prints the calls.
int runScreenshotModeChild(int argc, char** argv)
{
    QApplication app(argc, argv);
    WindowFixture f;
    if (!f.openAsOwner())
        return 3;
    WizardWatch wizard;
    LoopbackHttpServer releases;
    standInReleaseSource(releases, f.store());
    CallLog::clear();
    MainWindow w(&f.whole(), nullptr, nullptr);
    logFiscalDiscoveryRuns(w);
    recordHardwareScans(w);
    waitForStartupSteps();
    for (const QString& c : startupCalls(CallLog::all()))
        std::printf("CALL %s\n", qPrintable(c));
    return 0;
}

} // namespace

class TstStartupWiring : public QObject
{
    Q_OBJECT

    std::unique_ptr<WindowFixture> f;
    std::unique_ptr<LoopbackHttpServer> releases;
    std::unique_ptr<WizardWatch> wizard;

private slots:
    void init()
    {
        CallLog::clear();
        wizard = std::make_unique<WizardWatch>();
        f = std::make_unique<WindowFixture>();
        QVERIFY(f->openAsOwner());
        releases = std::make_unique<LoopbackHttpServer>();
        standInReleaseSource(*releases, f->store());
    }
    void cleanup()
    {
        LanClusterBeacon::setEndpoints(std::nullopt);
        LanSyncServer::setFirstPort(std::nullopt);
        releases.reset();
        wizard.reset();
        f.reset();
    }

    void startupStepsOnTheirTimers_data()
    {
        QTest::addColumn<bool>("wizardDone");
        QTest::addColumn<bool>("checkedIn");
        QTest::addColumn<QString>("interruption"); // "", "logout", "store closed"
        QTest::addColumn<QStringList>("calls");
        // The release check follows in every case; the hardware scan probes the network, so it
        // does not run in loopback-only mode.
        QTest::newRow("new shop") << false << false << "" << QStringList{kWizard, kShift, kReleaseCheck};
        QTest::newRow("wizard done") << true << false << "" << QStringList{kShift, kReleaseCheck};
        QTest::newRow("checked in today") << false << true << "" << QStringList{kWizard, kReleaseCheck};
        QTest::newRow("both done") << true << true << "" << QStringList{kReleaseCheck};
        QTest::newRow("logging out") << false << false << "logout" << QStringList{kReleaseCheck};
        QTest::newRow("store closed") << false << false << "store closed" << QStringList{kReleaseCheck};
    }
    void startupStepsOnTheirTimers()
    {
        QFETCH(bool, wizardDone);
        QFETCH(bool, checkedIn);
        QFETCH(QString, interruption);
        QFETCH(QStringList, calls);
        if (wizardDone)
            QVERIFY(f->store().setSecret("first_launch_wizard_completed", "true"));
        if (checkedIn) {
            bool ok = false;
            f->store().startShiftCheckIn(QString(), "Amina Wanjiru", 0, &ok);
            QVERIFY(ok);
        }
        CallLog::clear();
        MainWindow w(&f->whole(), nullptr, nullptr);
        logFiscalDiscoveryRuns(w);
        recordHardwareScans(w);
        QVERIFY(startupCalls(CallLog::all()).isEmpty()); // nothing before the timers fire
        if (interruption == "logout")
            w.performLogout();
        else if (interruption == "store closed")
            f->store().close();
        waitForStartupSteps();
        // The release check has a timer of its own and may fire while a dialog's loop runs, so
        // only the dialogs' order is fixed; the check comes exactly once.
        QStringList seen = startupCalls(CallLog::all());
        QCOMPARE(seen.count(kReleaseCheck), 1);
        seen.removeAll(kReleaseCheck);
        calls.removeAll(kReleaseCheck);
        QCOMPARE(seen, calls);
    }

    // The wizard comes once at the start of a new shop; after Finish or Skip no later start shows
    // it again, while closing it with Escape brings it back at the next start.
    void wizardOnlyUntilFinishedOrSkipped_data()
    {
        QTest::addColumn<QString>("close");
        QTest::addColumn<int>("shownAtNextStart");
        QTest::newRow("finish") << "finish" << 0;
        QTest::newRow("skip") << "skip" << 0;
        QTest::newRow("escape") << "escape" << 1;
    }
    void wizardOnlyUntilFinishedOrSkipped()
    {
        QFETCH(QString, close);
        QFETCH(int, shownAtNextStart);
        wizard.reset(); // this test closes the wizard itself
        int shown = 0;
        QTimer watch;
        watch.setInterval(5);
        connect(&watch, &QTimer::timeout, this, [&] {
            auto* w = qobject_cast<FirstLaunchWizardDialog*>(QApplication::activeModalWidget());
            if (!w || !w->isVisible())
                return;
            ++shown;
            if (close == QLatin1String("finish"))
                w->finish();
            else if (close == QLatin1String("skip"))
                w->skip();
            else
                QTest::keyClick(w, Qt::Key_Escape);
        });
        watch.start();
        // Each start's dialog step has run once its shift check-in, which follows the wizard, shows.
        const auto checkIns = [] { return CallLog::all().count(kShift); };
        {
            MainWindow first(&f->whole(), nullptr, nullptr);
            QTRY_COMPARE_WITH_TIMEOUT(checkIns(), 1, 10000);
            QCOMPARE(shown, 1);
        }
        QCOMPARE(f->store().getSecret("first_launch_wizard_completed") == QLatin1String("true"), close != "escape");
        for (int start = 0; start < 2; ++start) {
            MainWindow next(&f->whole(), nullptr, nullptr);
            QTRY_COMPARE_WITH_TIMEOUT(checkIns(), 2 + start, 10000);
        }
        // Escaped twice more, it came at each start.
        QCOMPARE(shown, 1 + 2 * shownAtNextStart);
    }

    void screenshotModesSkipTheDialogs_data()
    {
        QTest::addColumn<QString>("mode");
        QTest::addColumn<QStringList>("calls");
        QTest::newRow("ordinary start") << "--ordinary" << QStringList{kWizard, kShift, kReleaseCheck};
        QTest::newRow("verify screenshots") << "--verify-ui-screenshots" << QStringList{kReleaseCheck};
        QTest::newRow("help screenshots") << "--capture-help-shots" << QStringList{kReleaseCheck};
    }
    void screenshotModesSkipTheDialogs()
    {
        QFETCH(QString, mode);
        QFETCH(QStringList, calls);
        QProcess child;
        child.start(QCoreApplication::applicationFilePath(), selfArguments({"--screenshot-mode-child", mode}));
        QVERIFY(child.waitForFinished(60000));
        QCOMPARE(child.exitCode(), 0);
        QStringList seen;
        for (const QByteArray& line : child.readAllStandardOutput().split('\n'))
            if (line.startsWith("CALL "))
                seen << QString::fromUtf8(line.mid(5));
        // As above: the release check's timer may fire inside a dialog's loop.
        QCOMPARE(seen.count(kReleaseCheck), 1);
        seen.removeAll(kReleaseCheck);
        calls.removeAll(kReleaseCheck);
        QCOMPARE(seen, calls);
    }

    void onlyTheFirstDiscoveryStartsTheFiscalOne()
    {
        MainWindow w(&f->whole(), nullptr, nullptr);
        MainWindowTestAccess a(w);
        logFiscalDiscoveryRuns(w);
        CallLog::clear();
        QSignalSpy fiscalDone(a.fiscal(), &FiscalDeviceManager::discoveryFinished);
        // Each device added by hand announces the device list, as a finished scan does.
        a.hardware()->addManualNetworkDevice("127.0.0.1:9100", "thermal_printer", QString());
        // The fiscal run ends before the next announcement, so a second start would not be swallowed by it.
        QVERIFY(fiscalDone.wait(2000));
        a.hardware()->addManualNetworkDevice("127.0.0.1:9101", "cash_drawer", QString()); // a later announcement
        QTest::qWait(50);
        QCOMPARE(fiscalDone.size(), 1);
        QCOMPARE(CallLog::matching("FiscalDeviceManager::discoverDevicesAsync"),
                 QStringList{"FiscalDeviceManager::discoverDevicesAsync(false)"});
    }

    void lanServerFollowsTheHostSetting_data()
    {
        QTest::addColumn<QString>("setting"); // empty: not set
        QTest::addColumn<int>("taken");       // ports of the twelve held by others, from the first
        QTest::addColumn<bool>("listens");
        QTest::addColumn<bool>("announces");  // the beacon's first announcement reaches the test
        QTest::addColumn<bool>("standInPeer"); // the beacon sends to the test's socket, not the broadcast
        // A host whose server listens announces itself at once, one that found no port does not;
        // the beacon listens for other hosts in every case.
        QTest::newRow("default, first port free") << "" << 0 << true << true << true;
        QTest::newRow("enabled, first ports taken") << "true" << 3 << true << true << true;
        QTest::newRow("enabled, no port free") << "true" << 12 << false << false << true;
        QTest::newRow("disabled") << "false" << 0 << false << false << true;
        QTest::newRow("not exactly true") << "TRUE" << 0 << false << false << true;
        // Loopback-only mode: the broadcast is refused by the network gate, so a host sends nothing.
        QTest::newRow("host, the broadcast destination") << "true" << 0 << true << false << false;
    }
    void lanServerFollowsTheHostSetting()
    {
        QFETCH(QString, setting);
        QFETCH(int, taken);
        QFETCH(bool, listens);
        QFETCH(bool, announces);
        QFETCH(bool, standInPeer);
        QCOMPARE(qgetenv("ZUVENIKA_LOOPBACK_ONLY"), QByteArray("1"));
        if (!setting.isEmpty())
            QVERIFY(f->store().setSecret("lan_host_server_enabled", setting));
        const quint16 first = FreeLoopbackPorts::tcpRun(LanSyncServer::kPortsTried);
        QVERIFY(first);
        std::vector<std::unique_ptr<QTcpServer>> held;
        for (int i = 0; i < taken; ++i) {
            held.push_back(std::make_unique<QTcpServer>());
            QVERIFY(held.back()->listen(QHostAddress(QHostAddress::LocalHost), quint16(first + i)));
        }
        LanSyncServer::setFirstPort(first);
        const quint16 port = listens ? quint16(first + taken) : quint16(8945);
        // The test's socket on loopback hears what the beacon sends; its listener takes a free port.
        LoopbackUdpPeer peer;
        QVERIFY(peer.isBound());
        const quint16 listenPort = LoopbackUdpPeer::freePort();
        const QHostAddress destination = standInPeer ? QHostAddress(QHostAddress::LocalHost)
                                                     : QHostAddress(QHostAddress::Broadcast);
        LanClusterBeacon::setEndpoints(LanClusterBeacon::Endpoints{destination, peer.port(), listenPort});
        SyncEngine engine(&f->store(), nullptr);
        engine.setLanPort(1); // so that a port the window hands over shows, even the default one
        MainWindow w(&f->whole(), nullptr, &engine);
        LanSyncServer* server = MainWindowTestAccess(w).lanServer();
        LanClusterBeacon* beacon = MainWindowTestAccess(w).clusterBeacon();
        QCOMPARE(server->isListening(), listens);
        QCOMPARE(server->port(), port);
        QCOMPARE(engine.lanPort(), listens ? port : quint16(1));
        if (listens) // really listening, on loopback alone
            QCOMPARE(server->listeningAddress(), QHostAddress(QHostAddress::LocalHost));
        QVERIFY(beacon);
        QCOMPARE(beacon->serverPort(), port);
        if (announces) {
            QTRY_COMPARE(peer.received().size(), 1);
            const QJsonObject sent = QJsonDocument::fromJson(peer.received().first()).object();
            QCOMPARE(sent.value("magic"), QJsonValue("ZUVENIKA_SERVER_V1"));
            QCOMPARE(sent.value("port"), QJsonValue(int(port)));
        }
        QTest::qWait(60);
        QCOMPARE(peer.received().size(), announces ? 1 : 0);
        // The listener is bound on loopback: an announcement sent to it is heard.
        QVERIFY(beacon->isListening());
        QSignalSpy heard(beacon, &LanClusterBeacon::hostDiscovered);
        const QByteArray other = QJsonDocument(QJsonObject{{"magic", "ZUVENIKA_SERVER_V1"}, {"ip", "192.168.1.30"}})
                                     .toJson(QJsonDocument::Compact);
        QVERIFY(LoopbackUdpPeer::sendTo(listenPort, other));
        QVERIFY(heard.wait(2000));
        QCOMPARE(beacon->discoveredHosts().size(), 1);
        QCOMPARE(beacon->discoveredHosts().first().ipAddress, QStringLiteral("192.168.1.30"));
    }

    void onlyTheFirstLanClientIsAnnounced()
    {
        MainWindow w(&f->whole(), nullptr, nullptr);
        MainWindowTestAccess a(w);
        WindowFixture::clearToasts(&w);
        emit a.lanServer()->clientConnected("192.168.1.23", "/api/lan/ping");
        QCOMPARE(WindowFixture::toastTexts(&w),
                 (QStringList{"Device Connected via LAN",
                              "Syncing live business data directly with 192.168.1.23 over local Wi-Fi."}));
        QVERIFY(a.lanClientToastShown());
        WindowFixture::clearToasts(&w);
        emit a.lanServer()->clientConnected("192.168.1.40", "/api/lan/monitor");
        emit a.lanServer()->clientConnected("192.168.1.23", "/api/lan/ping");
        QVERIFY(WindowFixture::toastTexts(&w).isEmpty());
    }

    void signalsReachTheirHandlers_data()
    {
        QTest::addColumn<QString>("signal");
        QTest::addColumn<QString>("page");
        QTest::addColumn<QStringList>("calls");
        QTest::addColumn<int>("heartbeats"); // what the engine sent: heartbeats and cycles begun
        QTest::addColumn<int>("cycles");
        QTest::addColumn<int>("section"); // the settings section shown (-2: not looked at)
        // A capture reaches the autofill, whose notice tells it; nothing else is called.
        QTest::newRow("capture from a phone") << "captureReceived" << "accounting" << QStringList() << 0 << 0 << -2;
        QTest::newRow("capture from the devices page") << "rovezCaptureAutofillRequested" << "accounting"
                                                       << QStringList() << 0 << 0 << -2;
        QTest::newRow("sensor update") << "iotUpdated" << "accounting" << QStringList() << 1 << 0 << -2;
        QTest::newRow("queue update") << "queueUpdated" << "accounting" << QStringList() << 1 << 0 << -2;
        // The backups they start are looked at in the safe folder below.
        QTest::newRow("z report sealed") << "zReportSealed" << "accounting" << QStringList() << 0 << 0 << -2;
        QTest::newRow("backup timer") << "backupTimer" << "accounting" << QStringList() << 0 << 0 << -2;
        QTest::newRow("integrations asked") << "openIntegrationsSettingsRequested" << "settings"
                                            << QStringList() << 0 << 0 << int(SettingsPage::Integrations);
        QTest::newRow("numbering asked") << "openNumberingSettingsRequested" << "settings"
                                         << QStringList() << 0 << 0 << int(SettingsPage::Numbering);
        QTest::newRow("dashboard link") << "dashboardNavigate" << "documents"
                                        << QStringList{"DocumentsPage filters(invoice, unpaid)"} << 0 << 0 << -2;
        QTest::newRow("analytics link") << "analyticsNavigate" << "inventory"
                                        << QStringList() << 0 << 0 << -2;
        // The pairing dialog asks the relay for a fresh snapshot as it opens.
        QTest::newRow("phone monitor asked") << "openMobileMonitorRequested" << "accounting"
                                             << QStringList{"LiveMonitorDialog::exec()"} << 1 << 0 << -2;
        QTest::newRow("setup wizard asked") << "openSetupWizardRequested" << "accounting"
                                            << QStringList{"FirstLaunchWizardDialog::exec()"} << 0 << 0 << -2;
        QTest::newRow("shop reset") << "shopResetCompleted" << "dashboard" << QStringList() << 1 << 1 << -2;
        QTest::newRow("theme changed") << "themeChanged" << "accounting" << QStringList() << 1 << 0 << -2;
    }
    void signalsReachTheirHandlers()
    {
        QFETCH(QString, signal);
        QFETCH(QString, page);
        QFETCH(QStringList, calls);
        QFETCH(int, heartbeats);
        QFETCH(int, cycles);
        QFETCH(int, section);
        // A safe folder with an hourly schedule not run yet: the Z report and the backup timer
        // each write their backup there, and nothing else does.
        QTemporaryDir safeFolder;
        QVERIFY(f->store().setSecret("backup_safe_dir", safeFolder.path()));
        QVERIFY(f->store().setSecret("backup_schedule_seconds", "3600"));
        QVERIFY(f->store().setSecret("cloud_backup_auto_upload", "0"));
        CloudEngine cloud;
        QVERIFY(cloud.start(f->store()));
        MainWindow w(&f->whole(), cloud.api.get(), cloud.engine.get());
        MainWindowTestAccess a(w);
        QVERIFY(cloud.settle());
        QVERIFY(w.switchToPage("accounting"));
        CaptureEventRecord event;
        event.capture_type = "plate";
        event.raw_text = "KBZ 410Q";
        event.source_device = "Phone Companion";
        const bool dark = Theme::darkMode_;
        stirDocumentFilters(a.documentsPage());
        InventoryPageTestAccess inventory(*a.inventoryPage());
        inventory.markFilters();
        // The window's start-up timers (the last at 650 ms) fire first, so that on a loaded machine
        // their calls do not land in a handler's own event loop and among its calls.
        QTest::qWait(700);
        CallLog::clear();
        WindowFixture::clearToasts(&w);
        if (signal == "captureReceived")
            emit a.lanServer()->captureReceived(event);
        else if (signal == "rovezCaptureAutofillRequested")
            emit a.devicesPage()->rovezCaptureAutofillRequested(event);
        else if (signal == "iotUpdated")
            emit a.lanServer()->iotUpdated();
        else if (signal == "queueUpdated")
            emit a.lanServer()->queueUpdated();
        else if (signal == "zReportSealed")
            emit a.reportsPage()->zReportSealed("Z-0007");
        else if (signal == "backupTimer") {
            QTimer* backup = nullptr;
            for (QTimer* t : w.findChildren<QTimer*>(Qt::FindDirectChildrenOnly))
                if (t->interval() == 300000 && t->isActive() && !t->isSingleShot())
                    backup = t;
            QVERIFY(backup);
            QVERIFY(QMetaObject::invokeMethod(backup, "timeout"));
        } else if (signal == "openIntegrationsSettingsRequested")
            emit w.findChild<CustomersPage*>()->openIntegrationsSettingsRequested();
        else if (signal == "openNumberingSettingsRequested")
            emit w.findChild<StaffPage*>()->openNumberingSettingsRequested();
        else if (signal == "dashboardNavigate")
            emit w.findChild<DashboardPage*>()->navigateRequested("documents:unpaid");
        else if (signal == "analyticsNavigate")
            emit w.findChild<AnalyticsFxPage*>()->navigateRequested("inventory:low");
        else if (signal == "openMobileMonitorRequested")
            emit a.syncVaultPage()->openMobileMonitorRequested();
        else if (signal == "openSetupWizardRequested")
            emit a.settingsPage()->openSetupWizardRequested();
        else if (signal == "shopResetCompleted")
            emit a.settingsPage()->shopResetCompleted();
        else if (signal == "themeChanged") {
            // The hub made before the change, as after a first visit: the change must reach its widgets.
            a.hubPage()->ensureBuilt();
            emit a.settingsPage()->themeChanged(!dark);
        }
        QStringList seen = CallLog::all();
        if (const QString filters = documentFilters(a.documentsPage()); !filters.isEmpty())
            seen << filters;
        QCOMPARE(seen, calls);
        const QString backup = signal == "zReportSealed" ? "_zreport_Z-0007.bkp"
                               : signal == "backupTimer" ? "_scheduled.bkp"
                                                         : QString();
        const QStringList written = QDir(safeFolder.path()).entryList({"ZuvenikaRovez_AutoBackup_*.bkp"}, QDir::Files);
        QCOMPARE(written.size(), backup.isEmpty() ? 0 : 1);
        if (!backup.isEmpty())
            QVERIFY2(written.first().endsWith(backup), qPrintable(written.first()));
        // The analytics link lands on the low-stock list; nothing else touches the inventory filters.
        QCOMPARE(inventory.preset(), signal == "analyticsNavigate" ? QStringLiteral("low") : QStringLiteral("untouched"));
        QCOMPARE(a.currentPageKey(), page);
        if (section != -2)
            QCOMPARE(a.settingsPage()->currentSection(), section);
        if (signal == "captureReceived" || signal == "rovezCaptureAutofillRequested")
            QCOMPARE(WindowFixture::toastTexts(&w).value(0), QStringLiteral("Rovez Capture Received (PLATE)"));
        QCOMPARE(cloud.arrived(StandInCloud::kHeartbeat, heartbeats), heartbeats);
        QCOMPARE(cloud.arrived(StandInCloud::kHandshake, cycles), cycles);
        if (signal == "themeChanged") {
            QCOMPARE(Theme::darkMode_, !dark);
            // The hub, out of sight, is drawn in the new theme's colours as it is opened: an
            // unselected chip shows them.
            QVERIFY(w.switchToPage(QStringLiteral("modules")));
            QVERIFY(IndustryHubPageTestAccess(*a.hubPage()).chips().value(1)->styleSheet().contains(
                !dark ? QStringLiteral("#1E293B") : QStringLiteral("#F1F5F9")));
            emit a.settingsPage()->themeChanged(dark);
        }
    }

    // The cloud refusing the session does not leave sync paused for ever: the window asks to sign
    // in again, once, and signing in ends the session for the sign-in window.
    void refusedCloudSessionAsksToSignIn_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<bool>("signsOut");
        QTest::newRow("sign in") << "Sign In" << true;
        QTest::newRow("later") << "Later" << false;
    }
    void refusedCloudSessionAsksToSignIn()
    {
        QFETCH(QString, button);
        QFETCH(bool, signsOut);
        CloudEngine cloud;
        QVERIFY(cloud.start(f->store()));
        cloud.cloud.setAnswer(StandInCloud::kHandshake, StandInCloud::Answer::Unauthorized);
        cloud.cloud.setAnswer(StandInCloud::kHeartbeat, StandInCloud::Answer::Unauthorized);
        MainWindow w(&f->whole(), cloud.api.get(), cloud.engine.get());
        QSignalSpy ended(&w, &MainWindow::sessionLoggedOut);
        const auto prompts = [&] { return w.findChildren<QMessageBox*>("CloudSignInPrompt"); };
        QVERIFY(QTest::qWaitFor([&] { return !prompts().isEmpty(); }, 8000));
        QTest::qWait(200);
        const int sent = cloud.cloud.count(QString());
        cloud.engine->synchronizeNow(); // asked again meanwhile: still one prompt, nothing sent
        QTest::qWait(200);
        QCOMPARE(prompts().size(), 1);
        QCOMPARE(cloud.cloud.count(QString()), sent);
        QMessageBox* prompt = prompts().first();
        QVERIFY(prompt->isVisible());
        QCOMPARE(prompt->windowTitle(), QStringLiteral("Sign In Again"));
        QVERIFY(prompt->text().contains("Sign in again"));
        QCOMPARE(cloud.engine->state(), SyncEngine::State::Offline);
        QAbstractButton* chosen = nullptr;
        for (QAbstractButton* b : prompt->buttons())
            if (b->text() == button)
                chosen = b;
        QVERIFY(chosen);
        chosen->click();
        QTest::qWait(50);
        QCOMPARE(ended.count(), signsOut ? 1 : 0);
        QCOMPARE(f->store().authToken().isEmpty(), signsOut);
        QVERIFY(QTest::qWaitFor([&] { return prompts().isEmpty(); }, 2000)); // closed and gone
    }

    // An owner who signed in offline made a sale; the cloud is back. Sync Now leads to the sign-in
    // prompt, the status counts what waits until then, and the owner's password there makes the
    // session a cloud session: the sale goes to the cloud once, and nothing went before.
    void ownerSignedInOfflineIsLedToACloudSignIn()
    {
        const QString email = QStringLiteral("amina@duka.test");
        const QString password = QStringLiteral(" Siri ya duka1");
        QVERIFY(f->store().setSecret("local_owner_email", email));
        InventoryItem item = makeItem(WindowFixture::kTenantId, QString(), "Unga Pembe 2kg", 20, 180);
        QVERIFY(f->store().upsertInventoryItem(item, false));
        PosCartItem line;
        line.item = item;
        line.qty = 1;
        FinancialDocument sale;
        sale.tenant_id = WindowFixture::kTenantId;
        QString error;
        QVERIFY2(f->store().completePosSale(sale, {line}, &error), qPrintable(error));
        const int waiting = f->store().pendingOutboxCount(WindowFixture::kTenantId);
        QVERIFY(waiting > 0);

        CloudEngine cloud;
        QVERIFY(cloud.start(f->store()));
        QVERIFY(f->store().setAuthToken("local-owner-session-1")); // the offline sign-in's session
        const QString login = QStringLiteral("/auth/login");
        cloud.cloud.server().setReply(login, LoopbackHttpServer::Reply::json(401, {{"message", "Invalid email or password."}}));
        MainWindow w(&f->whole(), cloud.api.get(), cloud.engine.get());
        MainWindowTestAccess a(w);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        const auto prompts = [&] { return w.findChildren<CloudSignInDialog*>(); };
        // The first cycle finds the cloud and offers the sign-in; Later closes it.
        QVERIFY(QTest::qWaitFor([&] { return !prompts().isEmpty(); }, 8000));
        prompts().first()->laterButton->click();
        QVERIFY(QTest::qWaitFor([&] { return prompts().isEmpty(); }, 2000));
        const QString status = a.cloudSyncButton()->text();
        QVERIFY2(status.contains(QStringLiteral("%1 changes wait for a cloud sign-in").arg(waiting)), qPrintable(status));
        QCOMPARE(cloud.cloud.count(StandInCloud::kPush), 0);
        QVERIFY(saveShotIfAsked(grabAsShown(&w), QStringLiteral("owner-waiting-window.png")));

        // Sync Now leads to it again.
        a.cloudSyncButton()->click();
        QVERIFY(QTest::qWaitFor([&] { return !prompts().isEmpty(); }, 8000));
        CloudSignInDialog* prompt = prompts().first();
        QCOMPARE(prompt->email(), email);
        for (const QSize size : {prompt->size(), QSize(1366, 768)}) {
            prompt->resize(size);
            QTest::qWait(50);
            QCOMPARE(firstCutControl(prompt), QString());
            QVERIFY(saveShotIfAsked(grabAsShown(prompt), QStringLiteral("owner-cloud-sign-in-%1x%2.png")
                                                             .arg(size.width())
                                                             .arg(size.height())));
        }
        prompt->passwordEdit->setText("wrong password");
        prompt->signInButton->click();
        QVERIFY(QTest::qWaitFor([&] { return prompt->statusLine->isVisible(); }, 5000));
        QCOMPARE(prompt->statusLine->text(), QStringLiteral("Invalid email or password."));
        QCOMPARE(f->store().authToken(), QStringLiteral("local-owner-session-1"));

        QCOMPARE(cloud.cloud.server().lastRequest(login)->json().value("email").toString(), email);
        cloud.cloud.server().setReply(
            login, LoopbackHttpServer::Reply::json(
                       200, {{"token", StandInCloud::kToken},
                             {"handshake", QJsonObject{{"id", WindowFixture::kTenantId}, {"name", WindowFixture::kBusiness}}},
                             {"user", QJsonObject{{"id", "user-1"}, {"email", email}, {"role", "owner"},
                                                  {"tenant_id", WindowFixture::kTenantId}}}}));
        prompt->passwordEdit->setText(password);
        prompt->signInButton->click();
        QVERIFY(cloud.cloud.waitFor(StandInCloud::kPush, 1, 8000));
        QCOMPARE(f->store().authToken(), StandInCloud::kToken);
        QVERIFY(QTest::qWaitFor([&] { return f->store().pendingOutboxCount(WindowFixture::kTenantId) == 0; }, 8000));
        QTest::qWait(300);
        QCOMPARE(cloud.cloud.count(StandInCloud::kPush), 1);
        bool saleSent = false;
        for (const QJsonObject& m : cloud.cloud.pushedMutations())
            saleSent = saleSent || m.value("entity_id").toString() == sale.id;
        QVERIFY(saleSent);
        QVERIFY(CryptoVault::verifyPin(password, f->store().getSecret("local_owner_pass_hash")));
    }

    void sessionEndsWithItsServices_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("logout") << "logout";
        QTest::newRow("settings asks") << "settings";
        QTest::newRow("sign-out in the shift check-in") << "shift";
    }
    void sessionEndsWithItsServices()
    {
        QFETCH(QString, how);
        LanClusterBeacon::setEndpoints(LanClusterBeacon::Endpoints{QHostAddress(QHostAddress::LocalHost),
                                                                   LoopbackUdpPeer::freePort(), LoopbackUdpPeer::freePort()});
        LanSyncServer::setFirstPort(FreeLoopbackPorts::tcpRun(LanSyncServer::kPortsTried));
        SyncEngine engine(&f->store(), nullptr);
        MainWindow w(&f->whole(), nullptr, &engine);
        MainWindowTestAccess a(w);
        QVERIFY(engine.periodicTimer()->isActive());
        QVERIFY(a.clusterBeacon()->isListening());
        QVERIFY(a.lanServer()->isListening());
        engine.heartbeatDebounceTimer()->start(); // a heartbeat due after a change
        QSignalSpy ended(&w, &MainWindow::sessionLoggedOut);
        CallLog::clear();
        if (how == "logout") {
            w.performLogout();
        } else if (how == "settings") {
            emit a.settingsPage()->logoutRequested();
        } else {
            f->dialogs().onShift = [](ShiftCheckInDialog* d) { QVERIFY(StartupDialogWatch::press(d, "Sign Out")); };
            w.openShiftDialog(false);
        }
        QCOMPARE(ended.count(), 1);
        QVERIFY(a.loggingOut());
        QVERIFY(!engine.periodicTimer()->isActive());
        QVERIFY(!engine.heartbeatDebounceTimer()->isActive());
        QVERIFY(f->store().authToken().isEmpty());
        QVERIFY(!a.lanServer()->isListening());
        QVERIFY(!a.clusterBeacon()->isListening()); // the beacon no longer hears other hosts
        w.performLogout(); // a second request ends nothing more
        QCOMPARE(ended.count(), 1);
    }
};

static int runArea(int argc, char** argv)
{
    if (argc >= 3 && qstrcmp(argv[1], "--screenshot-mode-child") == 0)
        return runScreenshotModeChild(argc, argv);
    QApplication app(argc, argv);
    app.setAttribute(Qt::AA_Use96Dpi, true);
    TstStartupWiring t;
    return QTest::qExec(&t, argc, argv);
}
ZUVENIKA_TEST_REGISTER(runArea)

#include "tst_startupwiring.moc"
