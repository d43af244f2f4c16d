// The main window's construction, in its fixed order (identity and size, the session's services,
// the LAN server and beacon, the pages, the chrome, the connections, the start-up timers), the
// routing of scanned codes, the saved notice and the close and resize handling.
#include "mainwindow/MainWindow.h"

#include "core/NetworkGate.h"
#include "core/PermissionMatrix.h"
#include "pages/accounting/AccountingPage.h"
#include "pages/analytics/AnalyticsFxPage.h"
#include "pages/customers/CustomersPage.h"
#include "pages/dashboard/DashboardPage.h"
#include "pages/devices/DevicesEcosystemPage.h"
#include "pages/documents/DocumentsPage.h"
#include "pages/hub/IndustryHubPage.h"
#include "pages/inventory/InventoryPage.h"
#include "pages/pos/PosPage.h"
#include "pages/reports/ReportsPage.h"
#include "pages/settings/SettingsPage.h"
#include "pages/staff/StaffPage.h"
#include "pages/sync/SyncVaultPage.h"
#include "services/edge/EdgeEcosystemStore.h"
#include "services/sync/SyncEngine.h"
#include "services/fiscal/FiscalDeviceManager.h"
#include "services/hardware/HardwareManager.h"
#include "services/integrations/IntegrationGateway.h"
#include "services/lan/LanClusterBeacon.h"
#include "services/lan/LanSyncServer.h"
#include "services/edge/RovezCaptureParser.h"
#include "services/update/SoftwareUpdateCheck.h"
#include "store/settings/SettingKeys.h"
#include "store/settings/TenantConfig.h"
#include "store/VaultDatabase.h"
#include "ui/overlays/AboutOverlay.h"
#include "ui/widgets/EmptyStateWidget.h"
#include "ui/overlays/LockOverlay.h"
#include "ui/widgets/ScreenFit.h"
#include "ui/Resources.h"
#include "ui/widgets/SmoothStackedWidget.h"
#include "ui/theme/Theme.h"
#include "ui/UiKit.h"
#include "services/ServiceOriginOverride.h"

#include <QApplication>
#include <QCloseEvent>
#include <QHBoxLayout>
#include <QJsonObject>
#include <QLabel>
#include <QMenuBar>
#include <QResizeEvent>
#include <QSystemTrayIcon>
#include <QTimer>

#include <initializer_list>

namespace zuvenika {

namespace {

const QString kScannerDeviceName = QStringLiteral("USB/Bluetooth Scanner");

bool inScreenshotMode()
{
    const QStringList args = QCoreApplication::arguments();
    return args.contains(QStringLiteral("--verify-ui-screenshots")) || args.contains(QStringLiteral("--capture-help-shots"));
}

QApplication* widgetApplication()
{
    return qobject_cast<QApplication*>(QCoreApplication::instance());
}

} // namespace

// The pages that no other code calls: reached only through the stack and their signals.
struct MainWindow::StackOnlyPages
{
    DashboardPage* dashboard = nullptr;
    CustomersPage* customers = nullptr;
    StaffPage* staff = nullptr;
    AnalyticsFxPage* analytics = nullptr;
};

MainWindow::MainWindow(VaultDatabase* db, ApiClient* api, SyncEngine* syncEngine, QWidget* parent)
    : QMainWindow(parent)
    , db(db)
    , core(db)
    , api(api)
    , syncEngine(syncEngine)
{
    currentPageKey = QStringLiteral("dashboard");
    if (db)
        core->ensureDefaultRolesAndDepartments(core->currentTenantId());
    UiKit::installRovezNumericInputFilter(QCoreApplication::instance());

    const QString business = db ? core->tenantConfig().name : TenantConfig().name;
    // A practice run says so: its records never reach the real cloud.
    setWindowTitle(QStringLiteral("%1 — %2").arg(QStringLiteral("Zuvenika Rovez"), business)
                   + ServiceOriginOverride::practiceTitleSuffix());
    setWindowIcon(appIcon()); // ":/icons/zuvenika.png", decoded once per process
    // Clamped to the screen it opens on and placed inside it, so a laptop shows it whole.
    ScreenFit::firstGeometry(this, QSize(1360, 860), QSize(1060, 680));
    menuBar()->setNativeMenuBar(false);
    menuBar()->show();

    QFrame* sidebar = buildWindowFrame();

    createServices();
    startLanServices();
    const StackOnlyPages stackOnly = createPages();
    scheduleBackups();
    addNavigationItems(stackOnly);
    connectPages(stackOnly);
    navLayout->addStretch(1);
    sidebar->layout()->addWidget(buildUserDock(sidebar));

    // Over the whole window, menu bar included; while it shows, the menus and the tray are off.
    lockOverlay = new LockOverlay(db, this);
    connect(lockOverlay, &LockOverlay::lockedChanged, this, [this](bool locked) { setMenusEnabled(!locked); });
    connect(lockOverlay, &LockOverlay::fullSignInRequested, this, &MainWindow::endSession);

    connectServices();
    // The about card's update button opens this window's update centre.
    AboutOverlay::setUpdateCheckHandler(this, [this] { openSoftwareUpdaterDialog(true); });
    setupSystemTray();
    applyPermissions();
    // applyPermissions has shown the overview already when the operator may see it; the overview
    // takes no step of its own, so showing it again would change nothing.
    if (currentPageKey != QLatin1String("dashboard")
        && (!db || core->activePermissions().effectiveLevel(QStringLiteral("dashboard")) > AccessLevel::Locked))
        switchToPage(QStringLiteral("dashboard"));
    updateThemeIcons();
    updateShiftStatusPill();
    refreshUpdateBanner();
    connect(updateCheck, &SoftwareUpdateCheck::updateInfoChanged, this, &MainWindow::refreshUpdateBanner);
    if (syncEngine)
        syncEngine->startPeriodicSync();
    startStartupTimers();
    leaveHiddenWidgetsUnstyled();
}

void MainWindow::leaveHiddenWidgetsUnstyled()
{
    // Every widget made asks to be styled at the next turn of the event loop, which comes before
    // the window's first paint. The window's show styles what it shows; what it leaves (the
    // menus, the sidebar's hidden parts) is styled when it first shows, not before the paint.
    QCoreApplication::removePostedEvents(this, QEvent::PolishRequest);
    for (QWidget* widget : findChildren<QWidget*>())
        QCoreApplication::removePostedEvents(widget, QEvent::PolishRequest);
}

MainWindow::~MainWindow() = default;

QFrame* MainWindow::buildWindowFrame()
{
    // Every widget is made with its final parent: moving a styled tree to another parent later
    // makes the style sheet resolve it again.
    auto* central = new QWidget(this);
    setCentralWidget(central);
    auto* row = new QHBoxLayout(central);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    QFrame* sidebar = buildSidebar(central);
    row->addWidget(sidebar);
    contentColumn = new QVBoxLayout;
    contentColumn->setContentsMargins(0, 0, 0, 0);
    contentColumn->setSpacing(0);
    row->addLayout(contentColumn, 1);
    contentColumn->addWidget(buildTopBar(central)); // the update banner goes under it once a release is known
    pageStack = new SmoothStackedWidget(central);
    contentColumn->addWidget(pageStack, 1);

    return sidebar;
}

void MainWindow::scheduleBackups()
{
    if (reportsPage) {
        connect(reportsPage, &ReportsPage::zReportSealed, this, [this](const QString& zReportId) {
            if (!syncVaultPage)
                return;
            bool failed = false;
            const QString outcome
                = syncVaultPage->runEventTriggeredBackups(QStringLiteral("zreport_") + zReportId, true, false, &failed);
            reportsPage->noteSealBackup(outcome, failed);
        });
    }
    auto* backupTimer = new QTimer(this);
    backupTimer->setInterval(300000);
    connect(backupTimer, &QTimer::timeout, this, [this] {
        if (syncVaultPage)
            syncVaultPage->checkAndRunScheduledBackups();
    });
    backupTimer->start();

}

void MainWindow::addNavigationItems(const StackOnlyPages& stackOnly)
{
    // The sidebar adds the pages to the stack in page-key order; the module view comes last.
    struct Item
    {
        const char* key;
        const char* title;
        char32_t glyph;
        QWidget* page;
        const char* hint;
    };
    const auto add = [this](std::initializer_list<Item> items) {
        for (const Item& i : items)
            addNavItem(QString::fromLatin1(i.key), QString::fromUtf8(i.title), i.glyph, i.page,
                       QString::fromLatin1(i.hint));
    };
    dailySalesGroupLabel = addNavGroupLabel(QStringLiteral("DAILY SALES"));
    add({
        {"dashboard", "Overview", 0xF200, stackOnly.dashboard, ""},
        {"pos", "Point of Sale", 0xF788, posPage, "F2"},
        {"inventory", "Products & Stock", 0xF468, inventoryPage, ""},
        {"documents", "Documents & LPOs", 0xF571, documentsPage, ""},
        {"modules", "Industry Hub", 0xF5FD, hubPage, "Ctrl+K"},
    });
    navLayout->addWidget(hubSubmenuHost);
    navLayout->addWidget(businessModulesHeader);
    navLayout->addWidget(businessNavHost);
    managementGroupLabel = addNavGroupLabel(QStringLiteral("MANAGEMENT"));
    add({
        {"accounting", "Accounting & Bills", 0xF24E, accountingPage, ""},
        {"customers", "Customers", 0xF0C0, stackOnly.customers, ""},
        {"staff", "Team & Payroll", 0xF508, stackOnly.staff, ""},
        {"reports", "Reports Center", 0xF56C, reportsPage, "F7"},
        {"analytics", "Analytics & FX", 0xF201, stackOnly.analytics, ""},
    });
    workspaceGroupLabel = addNavGroupLabel(QStringLiteral("WORKSPACE"));
    add({
        {"devices", "Devices & IoT", 0xF519, devicesPage, ""},
        {"sync", "Cloud & Backups", 0xF0EE, syncVaultPage, ""},
        {"settings", "Settings", 0xF1DE, settingsPage, ""},
    });
    moduleViewHost = new QWidget(pageStack);
    moduleViewLayout = new QVBoxLayout(moduleViewHost);
    moduleViewLayout->setContentsMargins(0, 0, 0, 0);
    moduleViewLayout->setSpacing(0);
    pageIndexByKey.insert(QStringLiteral("module_view"), pageStack->addWidget(moduleViewHost));
    pageTitleByKey.insert(QStringLiteral("module_view"), QStringLiteral("Business Module"));
}

void MainWindow::createServices()
{
    hardware = new HardwareManager(db, this);
    gateway = new IntegrationGateway(db, api, this);
    fiscal = new FiscalDeviceManager(db, api, hardware, this);
    updateCheck = new SoftwareUpdateCheck(db, this);
    hardware->installGlobalScannerFilter(this);
}

void MainWindow::startLanServices()
{
    // The server starts only when this desktop is a host; it listens on loopback alone when the
    // network gate says so. The beacon always listens for other hosts, and a host whose server
    // listens announces itself at once; each announcement passes the network gate, which refuses
    // the broadcast in loopback-only mode.
    const bool hosting = EdgeEcosystemStore::isHostServerEnabled(db);
    lanServer = new LanSyncServer(db, this);
    clusterBeacon = new LanClusterBeacon(db, lanServer->port(), this);
    // The heartbeat and the announcements name the port the server has now, as the host switch
    // starts and stops it.
    connect(lanServer, &LanSyncServer::listeningChanged, this, [this](bool listening, quint16 port) {
        if (clusterBeacon)
            clusterBeacon->setServerListening(listening);
        if (!listening)
            return; // the port it kept stays named: it takes that one again
        if (syncEngine)
            syncEngine->setLanPort(port);
        if (clusterBeacon)
            clusterBeacon->setServerPort(port);
    });
    if (hosting)
        lanServer->start(LanSyncServer::firstPort());
    clusterBeacon->startDiscoveryListening();
    if (hosting && lanServer->isListening())
        clusterBeacon->startBroadcasting();
}

MainWindow::StackOnlyPages MainWindow::createPages()
{
    // The hub needs the three operational pages, so they come first.
    StackOnlyPages pages;
    pages.dashboard = new DashboardPage(db, syncEngine, pageStack);
    posPage = new PosPage(db, syncEngine, hardware, gateway, fiscal, pageStack);
    inventoryPage = new InventoryPage(db, pageStack);
    documentsPage = new DocumentsPage(db, syncEngine, hardware, gateway, fiscal, pageStack);
    hubPage = new IndustryHubPage(db, posPage, inventoryPage, documentsPage, pageStack);
    pages.customers = new CustomersPage(db, gateway, pageStack);
    accountingPage = new AccountingPage(db, syncEngine, pageStack);
    pages.staff = new StaffPage(db, pageStack);
    reportsPage = new ReportsPage(db, syncEngine, pageStack);
    pages.analytics = new AnalyticsFxPage(db, pageStack);
    devicesPage = new DevicesEcosystemPage(db, lanServer, clusterBeacon, hardware, pageStack);
    syncVaultPage = new SyncVaultPage(db, syncEngine, pageStack);
    settingsPage = new SettingsPage(db, api, hardware, gateway, fiscal, pageStack);
    return pages;
}

void MainWindow::connectPages(const StackOnlyPages& pages)
{
    connect(hubPage, &IndustryHubPage::moduleLaunchRequested, this,
            [this](const QString& title, std::function<void()> launcher) {
                const bool viewOnly = db
                    && core->activePermissions().effectiveLevel(QStringLiteral("modules.use"))
                        < AccessLevel::FullAccess;
                launchEmbeddedModule(QString(), title, std::move(launcher), viewOnly);
            });
    connect(hubPage, &IndustryHubPage::activeHubModulesChanged, this, &MainWindow::rebuildIndustryHubSubmenus);
    connect(pages.dashboard, &DashboardPage::navigateRequested, this, &MainWindow::switchToPage);
    connect(pages.analytics, &AnalyticsFxPage::navigateRequested, this, &MainWindow::switchToPage);
    connect(syncVaultPage, &SyncVaultPage::openMobileMonitorRequested, this, &MainWindow::openMobileMonitorDialog);
    connect(pages.customers, &CustomersPage::openIntegrationsSettingsRequested, this, [this] {
        switchToPage(QStringLiteral("settings"));
        if (settingsPage)
            settingsPage->openIntegrationsSection();
    });
    connect(pages.staff, &StaffPage::openNumberingSettingsRequested, this, [this] {
        switchToPage(QStringLiteral("settings"));
        if (settingsPage)
            settingsPage->openNumberingSection();
    });
    connect(settingsPage, &SettingsPage::themeChanged, this, [this](bool dark) {
        if (QApplication* app = widgetApplication())
            Theme::apply(*app, dark);
        updateThemeIcons();
        rebuildMenuBar(); // the Tools menu names the other theme
        if (syncEngine)
            syncEngine->pushMonitorHeartbeat();
    });
    connect(settingsPage, &SettingsPage::logoutRequested, this, &MainWindow::performLogout);
    connect(settingsPage, &SettingsPage::openSetupWizardRequested, this, &MainWindow::openFirstLaunchWizard);
    connect(settingsPage, &SettingsPage::checkUpdatesRequested, this, [this] { openSoftwareUpdaterDialog(true); });
    connect(settingsPage, &SettingsPage::languageOrCountryChanged, this, &MainWindow::applyLanguageAndBrandCustomizations);
    connect(settingsPage, &SettingsPage::businessModulesChanged, this, [this] {
        rebuildDynamicBusinessNav();
        rebuildMenuBar();
    });
    connect(settingsPage, &SettingsPage::shopResetCompleted, this, [this] {
        if (syncEngine)
            syncEngine->synchronizeNow();
        switchToPage(QStringLiteral("dashboard"));
    });
    connect(devicesPage, &DevicesEcosystemPage::rovezCaptureAutofillRequested, this,
            &MainWindow::applyRovezCaptureAutofill);
}

void MainWindow::connectServices()
{
    connect(settingsPage, &SettingsPage::lockSettingsChanged, lockOverlay, &LockOverlay::refreshConfig);
    connect(hardware, &HardwareManager::barcodeScanned, this, &MainWindow::routeScannedCode);
    if (db) {
        connect(db, &VaultDatabase::permissionsChanged, this, &MainWindow::applyPermissions);
        connect(db, &VaultDatabase::vaultCommitted, this, &MainWindow::showSavedNotice);
        connect(core, &VaultCore::dataChanged, this, &MainWindow::refreshWorkspaceIdentity);
    }
    if (syncEngine) {
        connect(syncEngine, &SyncEngine::syncStateChanged, this,
                [this](SyncEngine::State state, const QString& message, int pending) {
                    showSyncState(static_cast<int>(state), message, pending);
                });
        connect(syncEngine, &SyncEngine::signInRequired, this, &MainWindow::promptCloudSignIn);
        connect(syncEngine, &SyncEngine::cloudSignInOffered, this, &MainWindow::promptOwnerCloudSignIn);
    }
    connect(lanServer, &LanSyncServer::clientConnected, this,
            [this](const QString& address, const QString&) { onLanClientConnected(address); });
    connect(lanServer, &LanSyncServer::captureReceived, this, &MainWindow::applyRovezCaptureAutofill);
    const auto heartbeat = [this] {
        if (syncEngine)
            syncEngine->pushMonitorHeartbeat();
    };
    connect(lanServer, &LanSyncServer::iotUpdated, this, heartbeat);
    connect(lanServer, &LanSyncServer::queueUpdated, this, heartbeat);
}

void MainWindow::startStartupTimers()
{
    QTimer::singleShot(450, this, [this] {
        if (updateCheck)
            updateCheck->refreshLatestReleaseAsync();
    });
    // Only the first scan of the manager's life leads to the fiscal discovery.
    if (hardware && fiscal)
        connect(hardware, &HardwareManager::discoveryFinished, fiscal,
                [this] { fiscal->discoverDevicesAsync(false); }, Qt::SingleShotConnection);
    QTimer::singleShot(650, this, [this] {
        // The scan probes the local network; in loopback-only mode nothing is probed.
        if (hardware) {
            if (NetworkGate::allowLanScan())
                hardware->scanAllAsync(true);
        } else if (fiscal) {
            fiscal->discoverDevicesAsync(false);
        }
    });
    applyLanguageAndBrandCustomizations();
    QTimer::singleShot(380, this, [this] {
        if (!db || !core->isOpen() || loggingOut || inScreenshotMode())
            return;
        if (core->getSecret(SettingKeys::firstLaunchWizardCompleted, QStringLiteral("false")) != QLatin1String("true"))
            openFirstLaunchWizard();
        if (!loggingOut && !core->hasCheckedInToday())
            openShiftDialog(true);
    });
}

void MainWindow::routeScannedCode(const QString& code)
{
    if (lockOverlay && lockOverlay->isLocked())
        return;
    if (QApplication::activeModalWidget()) {
        // A scan during a dialog fills that dialog; it never reaches the cart.
        QString kind = QStringLiteral("barcode");
        if (code.contains(QLatin1String("<<")) || code.contains(QLatin1String("ID")))
            kind = QStringLiteral("id_card");
        else if (!RovezCaptureParser::extractVehiclePlate(code).isEmpty())
            kind = QStringLiteral("plate");
        applyRovezCaptureAutofill(
            RovezCaptureParser::buildCaptureEvent(kind, code, QJsonObject(), QString(), kScannerDeviceName));
        return;
    }
    if (currentPageKey != QLatin1String("pos") && db
        && core->activePermissions().effectiveLevel(QStringLiteral("pos")) >= AccessLevel::ViewOnly)
        switchToPage(QStringLiteral("pos"));
    if (posPage)
        posPage->takeScannedCode(code);
}

void MainWindow::showSavedNotice(const QString& message)
{
    if (!savedLabel)
        return;
    const bool plain = message.isEmpty() || message.compare(QLatin1String("All changes saved"), Qt::CaseInsensitive) == 0;
    savedLabel->setText(plain ? QStringLiteral("Saved") : message);
    savedLabel->setToolTip(message.isEmpty() ? QStringLiteral("All changes saved automatically to encrypted local vault")
                                             : message);
}

void MainWindow::onLanClientConnected(const QString& address)
{
    if (lanClientToastShown)
        return;
    lanClientToastShown = true;
    UiKit::showToast(this, QStringLiteral("Device Connected via LAN"),
                     QStringLiteral("Syncing live business data directly with %1 over local Wi-Fi.").arg(address));
}

void MainWindow::resizeEvent(QResizeEvent* event)
{
    QMainWindow::resizeEvent(event);
    if (lockOverlay && lockOverlay->isLocked())
        lockOverlay->setGeometry(rect());
}

void MainWindow::closeEvent(QCloseEvent* event)
{
    dismissEmbeddedModule();
    if (devicesPage)
        devicesPage->closeAllExternalDisplays();
    if (clusterBeacon)
        clusterBeacon->stopBroadcasting();
    if (!loggingOut && syncVaultPage)
        syncVaultPage->runEventTriggeredBackups(QStringLiteral("app_exit"), false, true);
    if (db)
        core->checkpointWal();
    if (trayIcon)
        trayIcon->hide();
    event->accept();
    if (!loggingOut)
        QCoreApplication::quit();
}

} // namespace zuvenika
