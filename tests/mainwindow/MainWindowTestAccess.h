/*
 * Wraps one window and forwards each call to it, so a test reads the window's current state
 * instead of a copy made when the wrapper was built. Most accessors hand back a field as it
 * stands, while a few go through the window's own ensure functions and so may create the widget
 * they return. Two methods act on the window instead of reading it: one calls its tray handler,
 * the other sets its logging-out flag. The register shots receive this wrapper to reach the page a
 * dialog is opened from.
 */
#pragma once
// The main window's members as its tests read them (the window keeps them private).

#include "mainwindow/MainWindow.h"
#include "ui/widgets/EmptyStateWidget.h"

#include <QMap>
#include <QString>

namespace zuvenika {

// Reaching private members compiles only while MainWindow names this class, in this namespace, as
// a friend; renaming or moving it means changing that declaration too.
class MainWindowTestAccess
{
public:
    // Keeps a reference and takes no ownership, so the window must outlive this object.
    explicit MainWindowTestAccess(MainWindow& window)
        : w(window)
    {
    }

    QString currentPageKey() const { return w.currentPageKey; }
    SmoothStackedWidget* pageStack() const { return w.pageStack; }
    // The maps come back by reference and follow later changes in the window; copy one before a
    // step that may alter it during a loop. Indexing this one with an unknown key yields 0, the
    // same as a stored 0, so ask contains() first.
    const QMap<QString, int>& pageIndexByKey() const { return w.pageIndexByKey; }
    const QMap<QString, QString>& pageTitleByKey() const { return w.pageTitleByKey; }
    const QMap<QString, SidebarNavItem*>& navItemsByKey() const { return w.navItemsByKey; }
    EmptyStateWidget* noAccessPage() const { return w.noAccessPage; }
    QWidget* moduleViewHost() const { return w.moduleViewHost; }

    // The shot openers onPos, onInventory and onDocuments call through these page pointers without
    // a null check, so the page must exist before a shot opens.
    PosPage* posPage() const { return w.posPage; }
    InventoryPage* inventoryPage() const { return w.inventoryPage; }
    DocumentsPage* documentsPage() const { return w.documentsPage; }
    IndustryHubPage* hubPage() const { return w.hubPage; }
    ReportsPage* reportsPage() const { return w.reportsPage; }
    DevicesEcosystemPage* devicesPage() const { return w.devicesPage; }
    SyncVaultPage* syncVaultPage() const { return w.syncVaultPage; }
    SettingsPage* settingsPage() const { return w.settingsPage; }

    HardwareManager* hardware() const { return w.hardware; }
    FiscalDeviceManager* fiscal() const { return w.fiscal; }
    LanSyncServer* lanServer() const { return w.lanServer; }
    LanClusterBeacon* clusterBeacon() const { return w.clusterBeacon; }
    SoftwareUpdateCheck* updateCheck() const { return w.updateCheck; }
    LockOverlay* lockOverlay() const { return w.lockOverlay; }
    QMenu* trayMenu() const { return w.trayMenu; }
    // As the tray icon reports a click (QSystemTrayIcon::ActivationReason).
    void trayActivated(int reason) { w.onTrayActivated(reason); }

    QLabel* pageTitleLabel() const { return w.pageTitleLabel; }
    // The chrome the window builds when first needed: asking builds it, hidden, as the window would.
    QWidget* viewOnlyBadge() const { return w.ensureViewOnlyBadge(); }
    QLabel* savedLabel() const { return w.savedLabel; }
    QLabel* workspaceTitleLabel() const { return w.workspaceTitleLabel; }
    QLabel* workspaceLogoLabel() const { return w.workspaceLogoLabel; }
    QLabel* workspaceRoleLabel() const { return w.workspaceRoleLabel; }
    QLabel* avatarLabel() const { return w.avatarLabel; }
    QLabel* userNameLabel() const { return w.userNameLabel; }
    QLabel* userSubLabel() const { return w.userSubLabel; }
    QPushButton* exitPreviewButton() const { return w.ensureExitPreviewButton(); }
    QPushButton* shiftButton() const { return w.shiftButton; }
    QPushButton* phoneSyncButton() const { return w.phoneSyncButton; }
    QPushButton* cloudSyncButton() const { return w.cloudSyncButton; }
    QPushButton* modulesButton() const { return w.ensureModulesButton(); }
    QPushButton* newSaleButton() const { return w.newSaleButton; }
    QPushButton* aboutButton() const { return w.aboutButton; }
    QPushButton* editModulesButton() const { return w.editModulesButton; }
    QPushButton* switchUserButton() const { return w.switchUserButton; }
    QPushButton* themeToggleButton() const { return w.themeToggleButton; }
    QPushButton* lockButton() const { return w.lockButton; }
    // A non-null result does not show that the window had already needed the banner, since this
    // call itself makes sure of it.
    QFrame* updateBanner() const { return w.ensureUpdateBanner(); }
    // The comma runs ensureUpdateBanner() first and drops its result, so the label is read only
    // after the banner has been ensured; reading the field alone could give its value from before.
    QLabel* updateBannerLabel() const { return w.ensureUpdateBanner(), w.updateBannerLabel; }
    QPushButton* updateButton() const { return w.ensureUpdateBanner(), w.updateButton; }
    QWidget* dailySalesGroupLabel() const { return w.dailySalesGroupLabel; }
    QWidget* managementGroupLabel() const { return w.managementGroupLabel; }
    QWidget* workspaceGroupLabel() const { return w.workspaceGroupLabel; }
    QWidget* businessModulesHeader() const { return w.businessModulesHeader; }
    QWidget* hubSubmenuHost() const { return w.hubSubmenuHost; }
    QWidget* businessNavHost() const { return w.businessNavHost; }
    const QMap<QString, SidebarNavItem*>& businessNavItemsByKey() const { return w.businessNavItemsByKey; }
    const QMap<QString, SidebarNavItem*>& hubSubmenuItemsByKey() const { return w.hubSubmenuItemsByKey; }
    QString embeddedModuleKey() const { return w.embeddedModuleKey; }

    bool lanClientToastShown() const { return w.lanClientToastShown; }
    bool loggingOut() const { return w.loggingOut; }
    // Sets the flag alone and runs no logout step; it keeps this value until the window or a test
    // changes it.
    void setLoggingOut(bool on) { w.loggingOut = on; }

private:
    MainWindow& w;
};

} // namespace zuvenika
