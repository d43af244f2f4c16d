#pragma once

#include "core/PermissionMatrix.h"

#include <QList>
#include <QMainWindow>
#include <QMap>
#include <QPointer>
#include <QString>

#include <functional>

class QAction;
class QDialog;
class QFrame;
class QHBoxLayout;
class QKeySequence;
class QLabel;
class QMenu;
class QMessageBox;
class QPushButton;
class QSystemTrayIcon;
class QVBoxLayout;

namespace zuvenika {

class AccountingPage;
struct BusinessModulePack;
struct BusinessModuleShortcut;
class ApiClient;
class DevicesEcosystemPage;
class DocumentsPage;
class EmptyStateWidget;
class FiscalDeviceManager;
class HardwareManager;
class IndustryHubPage;
class IntegrationGateway;
class InventoryPage;
class LanClusterBeacon;
class LanSyncServer;
class LockOverlay;
class PosPage;
class ReportsPage;
class SettingsPage;
class SidebarNavItem;
class SmoothStackedWidget;
class SoftwareUpdateCheck;
class SyncEngine;
class SyncVaultPage;
class VaultCore;
class VaultDatabase;
struct CaptureEventRecord;

// The top-level window of one signed-in session. It creates and owns the session's services
// (hardware, integrations, fiscal, update check, LAN server and beacon), the thirteen pages in one
// stack, the sidebar, the top bar, the user dock and the lock overlay, and it is the one place
// where pages and services are wired to each other. Every page change goes through switchToPage,
// which applies the active operator's rights; applyPermissions re-applies them to the whole window
// whenever the store reports a change of operator, role preview or role.
//
// The window is split over several source files by area (MainWindow<Area>.cpp). Some operations
// are declared here before their area is built; each says so where it is defined.
class MainWindow : public QMainWindow
{
    Q_OBJECT
public:
    MainWindow(VaultDatabase* db, ApiClient* api, SyncEngine* syncEngine, QWidget* parent = nullptr);
    ~MainWindow() override;

    // ---- Page switching and permission gating (MainWindowNavigation.cpp) ------------------------
    // Shows the page of the key (an argument may follow a colon: "inventory:low") when the
    // operator may open it; a refused page says so in a toast. True when the page is on show.
    bool switchToPage(const QString& pageKey);
    void applyPermissions();

    // ---- Chrome: sidebar, top bar, user dock (MainWindowChrome.cpp) -----------------------------
    void updateViewOnlyBadge();
    // The lock command: locks when a screen-lock PIN is set, otherwise points to the settings (or
    // to the operator switcher for a role without the security settings).
    void lockScreen();
    // The menu's Lock Screen without a PIN: how to set one (or who does).
    void explainMissingLockPin();

    // ---- Status elements and start-up dialogs (MainWindowStatus.cpp) ----------------------------
    void setupSystemTray();
    void updateThemeIcons();
    void updateShiftStatusPill();
    void applyLanguageAndBrandCustomizations();
    void openFirstLaunchWizard();
    void openShiftDialog(bool mandatory);
    void openMobileMonitorDialog();

    // ---- Operator switching and logout (MainWindowSession.cpp) ----------------------------------
    void openSwitchOperatorDialog();
    // Offers to clock out of an open shift, then ends the session (see endSession).
    void performLogout();

    // ---- Business modules, embedded module view, shortcuts (MainWindowModules.cpp) --------------
    void rebuildDynamicBusinessNav();
    void rebuildIndustryHubSubmenus();
    void launchEmbeddedModule(const QString& moduleKey, const QString& title, std::function<void()> launcher,
                              bool viewOnly);
    void dismissEmbeddedModule();
    void launchBusinessShortcut(const QString& key);
    void openFocusedQuickLaunchDialog();

    // ---- Captures and launch arguments (MainWindowCapture.cpp, MainWindowRequests.cpp) ----------
    // Fills the form the operator works in from a capture, else rings a barcode up at the point
    // of sale (never while a modal dialog is open), else copies the main value to the clipboard.
    // Never writes into a password field or a payment or tender dialog.
    void applyRovezCaptureAutofill(const CaptureEventRecord& event);
    // Acts on a launch argument, link or opened file: brings the window forward, then opens what
    // the text asks for when the operator's rights allow it. A backup file only opens the restore
    // on the cloud and backups page; nothing is restored without the owner's confirmation there.
    // While the screen is locked a request only brings the window forward.
    void handleExternalArgument(const QString& text);

    // ---- Menu bar (MainWindowMenus*.cpp) --------------------------------------------------------
    // Throws the whole bar away and builds it again from the operator's rights, the language, the
    // active business modules, the theme and the owner; the old menus go once control is back in
    // the event loop, so an action of the bar may call it. Nothing without a store.
    void rebuildMenuBar();

    // ---- Software update (MainWindowUpdates.cpp) ------------------------------------------------
    void openSoftwareUpdaterDialog(bool autoCheck);
    void refreshUpdateBanner();

    // Non-owning access for the start-up modes; either may be null.
    SettingsPage* settingsPageView() const { return settingsPage; }
    SoftwareUpdateCheck* softwareUpdateCheck() const { return updateCheck; }

signals:
    void sessionLoggedOut();

protected:
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    friend class MainWindowTestAccess;

    // Construction (MainWindow.cpp).
    struct StackOnlyPages;
    // The sidebar, the top bar and the page stack (the sidebar returned for its user dock).
    QFrame* buildWindowFrame();
    void createServices();
    void startLanServices();
    StackOnlyPages createPages();
    void connectPages(const StackOnlyPages& pages);
    // A backup after each sealed Z report, and the scheduled ones checked every five minutes.
    void scheduleBackups();
    void addNavigationItems(const StackOnlyPages& stackOnly);
    void connectServices();
    void startStartupTimers();
    void leaveHiddenWidgetsUnstyled();
    void routeScannedCode(const QString& code);
    void showSavedNotice(const QString& message);
    void onLanClientConnected(const QString& address);

    // Chrome (MainWindowChrome.cpp).
    QFrame* buildSidebar(QWidget* parent);
    QWidget* buildWorkspacePill(QWidget* parent);
    QWidget* buildNavigation(QWidget* parent);
    QFrame* buildTopBar(QWidget* parent);
    // The chrome most sessions never show is built when first needed, hidden, in its place.
    QWidget* ensureViewOnlyBadge();
    QPushButton* ensureExitPreviewButton();
    QPushButton* ensureModulesButton();
    QFrame* ensureUpdateBanner();
    void adoptLateChrome(QWidget* widget);
    QFrame* buildUserDock(QWidget* parent);
    QWidget* addNavGroupLabel(const QString& caption);
    void addNavItem(const QString& key, const QString& title, char32_t glyph, QWidget* page, const QString& hint);
    void toggleTheme();
    void exitRolePreview();
    // The user dock and the workspace pill: operator name, initials, second line, role.
    void refreshOperatorTexts(const QString& roleName);
    void showViewOnlyBadgeFor(const PermissionMatrix& rights);
    // The first two characters of the trimmed name in upper case; "ZS" for a blank name.
    static QString operatorInitials(const QString& displayName);

    // Navigation (MainWindowNavigation.cpp).
    // switchToPage with the operator's rights already taken (null: no store, every page opens).
    bool switchToPageWith(const QString& pageKey, const PermissionMatrix* rights);
    bool hubRuleHolds(const PermissionMatrix& rights) const;
    void runPageStep(const QString& baseKey, const QString& argument);
    void showNoAccessPage();
    // Changes a widget's visibility only when it differs (null: nothing).
    static void showIf(QWidget* widget, bool shown);

    // Business navigation (MainWindowBusinessNav.cpp), with the operator's rights already taken
    // (applyPermissions has them; reading them costs a pass over the staff).
    void rebuildBusinessNavWith(const PermissionMatrix& rights);
    void rebuildHubSubmenusWith(const PermissionMatrix& rights);
    // The sidebar text of a hub module, without its code in parentheses and cut to 26 characters.
    static QString hubSubmenuLabel(const QString& title);

    // Session (MainWindowSession.cpp).
    // Ends the session without the shift question: the module view closes, the session's
    // services stop, the store forgets the session and the sale screen's cart draft, and the
    // session launcher is told, which deletes this window and shows the sign-in window. While a
    // module dialog runs in its nested event loop the launcher is told only once that run has
    // returned, so the window is never deleted under it.
    void endSession();
    // The cloud refused the session; asks to sign in again.
    void promptCloudSignIn();
    // The owner signed in offline and the cloud answers: a sign-in in place lets the changes go.
    void promptOwnerCloudSignIn();

    // Module view (MainWindowModules.cpp): the embedded dialog has finished; starts the launch
    // queued meanwhile, if any.
    void onModuleDialogFinished();

    // Status (MainWindowStatus.cpp).
    void refreshWorkspaceIdentity();
    void showSyncState(int state, const QString& message, int pending);

    // ---- Menus (MainWindowMenus*.cpp, MainWindowQuickLaunch.cpp) -------------------------------
    // What one rebuild of the menu bar reads once: the operator's rights, the language, the owner.
    struct MenuBuild
    {
        const PermissionMatrix* rights = nullptr;
        QString language;
        bool owner = false;
        // The operator's level of the key: 0 hidden, 1 view only, 2 full access.
        int level(const char* key) const;
        QString tr(const QString& english) const;
    };
    struct MenuRow; // MainWindowMenuRow.h
    MenuBuild menuBuildFor(const PermissionMatrix& rights) const;
    // rebuildMenuBar with the operator's rights already taken (applyPermissions has them).
    void rebuildMenuBarWith(const PermissionMatrix& rights);
    // Rebuilds the bar only when what it is built from has changed since the last build (the
    // workspace refresh runs at every change of the store, most of which change no menu).
    void rebuildMenuBarIfChanged();
    // Everything the bar is built from: equal plans give equal menus.
    struct MenuBarPlan
    {
        QString language;
        bool owner = false;
        bool dark = false;
        bool hub = false;
        QStringList packs;
        PermissionMatrix rights;
        bool operator==(const MenuBarPlan& other) const
        {
            return language == other.language && owner == other.owner && dark == other.dark && hub == other.hub
                && packs == other.packs && rights == other.rights;
        }
    };
    MenuBarPlan menuBarPlan(const PermissionMatrix& rights, const MenuBuild& build) const;
    MenuBarPlan builtMenuBarPlan;
    // A menu of the bar: "&" and the translated title.
    QMenu* addBarMenu(const MenuBuild& build, const QString& title);
    void addMenuRows(QMenu* menu, const MenuBuild& build, const QList<MenuRow>& rows);
    void addMenuAction(QMenu* menu, const QString& label, char32_t glyph, const char* colour,
                       const QKeySequence& shortcut, std::function<void()> handler, bool enabled);
    void addFileMenu(const MenuBuild& build);
    void addSalesMenu(const MenuBuild& build);
    void addInventoryMenu(const MenuBuild& build);
    void addFinanceMenu(const MenuBuild& build);
    void addModulesMenu(const MenuBuild& build);
    void addBusinessModuleSubmenus(QMenu* modules, const MenuBuild& build);
    void addToolsMenu(const MenuBuild& build);
    void addHelpMenu(const MenuBuild& build);
    // A handler that switches to the page and, only when the switch succeeded, runs `then`.
    std::function<void()> onPage(const QString& pageKey, std::function<void()> then = {});
    void setMenusEnabled(bool enabled);
    QList<QMenu*> barMenus; // the menus of the bar now on show

    // The language of titles and menus: the setting app_language, else the tenant's, else "en".
    QString languageCode() const;

    VaultDatabase* db = nullptr;

    VaultCore* core = nullptr; // the same store, as the core face this page reads
    ApiClient* api = nullptr;
    SyncEngine* syncEngine = nullptr;
    LanSyncServer* lanServer = nullptr;
    LanClusterBeacon* clusterBeacon = nullptr;
    HardwareManager* hardware = nullptr;
    IntegrationGateway* gateway = nullptr;
    FiscalDeviceManager* fiscal = nullptr;
    SoftwareUpdateCheck* updateCheck = nullptr;
    SmoothStackedWidget* pageStack = nullptr;
    QString currentPageKey = QStringLiteral("dashboard");
    QMap<QString, int> pageIndexByKey;
    QMap<QString, SidebarNavItem*> navItemsByKey;
    QMap<QString, QString> pageTitleByKey;
    PosPage* posPage = nullptr;
    InventoryPage* inventoryPage = nullptr;
    DocumentsPage* documentsPage = nullptr;
    IndustryHubPage* hubPage = nullptr;
    AccountingPage* accountingPage = nullptr;
    ReportsPage* reportsPage = nullptr;
    DevicesEcosystemPage* devicesPage = nullptr;
    SyncVaultPage* syncVaultPage = nullptr;
    SettingsPage* settingsPage = nullptr;
    LockOverlay* lockOverlay = nullptr;
    QPushButton* editModulesButton = nullptr;
    QFrame* topBar = nullptr;
    QHBoxLayout* topBarRow = nullptr;
    QVBoxLayout* contentColumn = nullptr;
    QFrame* savedPanel = nullptr;
    QLabel* pageTitleLabel = nullptr;
    QLabel* workspaceLogoLabel = nullptr;
    QLabel* workspaceTitleLabel = nullptr;
    QLabel* workspaceRoleLabel = nullptr;
    QLabel* savedLabel = nullptr;
    QWidget* viewOnlyBadge = nullptr;
    QPushButton* exitPreviewButton = nullptr;
    QPushButton* shiftButton = nullptr;
    QPushButton* phoneSyncButton = nullptr;
    QPushButton* modulesButton = nullptr;
    QPushButton* newSaleButton = nullptr;
    QPushButton* cloudSyncButton = nullptr;
    QPushButton* aboutButton = nullptr;
    QFrame* updateBanner = nullptr;
    QLabel* updateBannerLabel = nullptr;
    QPushButton* updateButton = nullptr;
    bool updateBannerDismissed = false;
    QPushButton* themeToggleButton = nullptr;
    QPushButton* switchUserButton = nullptr;
    QPushButton* lockButton = nullptr;
    QLabel* avatarLabel = nullptr;
    QLabel* userNameLabel = nullptr;
    QLabel* userSubLabel = nullptr;
    QWidget* dailySalesGroupLabel = nullptr;
    QWidget* businessModulesHeader = nullptr;
    QWidget* businessNavHost = nullptr;
    QVBoxLayout* businessNavLayout = nullptr;
    QWidget* hubSubmenuHost = nullptr;
    QVBoxLayout* hubSubmenuLayout = nullptr;
    QList<SidebarNavItem*> hubSubmenuItems;
    QMap<QString, SidebarNavItem*> hubSubmenuItemsByKey;
    QList<SidebarNavItem*> businessNavItems;
    QMap<QString, SidebarNavItem*> businessNavItemsByKey;
    QMap<QString, bool> businessGroupExpanded;
    // What the business groups and the hub entries on show were built from; an equal plan keeps them.
    struct BusinessNavGroup
    {
        const BusinessModulePack* pack = nullptr;
        QList<const BusinessModuleShortcut*> entries;
        bool holdsEmbedded = false;
    };
    void buildBusinessNavGroups(const QList<BusinessNavGroup>& planned);
    QStringList businessNavPlan;
    QStringList hubSubmenuPlan;
    QWidget* moduleViewHost = nullptr;
    QVBoxLayout* moduleViewLayout = nullptr;
    QPointer<QDialog> embeddedDialog;
    QString embeddedModuleKey;
    QString pendingModuleKey;
    QString pendingModuleTitle;
    std::function<void()> pendingModuleLauncher;
    int moduleRunDepth = 0;         // module launchers running (their dialogs' nested event loops)
    bool sessionEndPending = false; // the session ended during a module run; told when it returns
    QWidget* managementGroupLabel = nullptr;
    QWidget* workspaceGroupLabel = nullptr;
    QSystemTrayIcon* trayIcon = nullptr; // null when the desktop has no tray
    bool loggingOut = false;
    bool lanClientToastShown = false;
    QPointer<QMessageBox> cloudSignInPrompt; // while it is on show
    QPointer<QDialog> ownerSignInPrompt;     // while it is on show

    // Shown in the stack when the operator may open no page at all, so the previous operator's
    // page never stays on screen. Not a page key: switchToPage cannot reach it.
    EmptyStateWidget* noAccessPage = nullptr;
    QWidget* navList = nullptr;           // the widget of the sidebar's scrolling navigation
    QVBoxLayout* navLayout = nullptr;     // its layout, to which entries and captions are added
    QMenu* trayMenu = nullptr;            // exists without a tray too, so the lock treats both alike
    QList<QPointer<QAction>> disabledByLock;

    // ---- Status and requests (MainWindowStatus.cpp, MainWindowCapture.cpp, MainWindowRequests.cpp)
    // The tray's context menu, made whether or not the desktop has a tray.
    void buildTrayMenu();
    void onTrayActivated(int reason);
    // Shows the window (out of the task bar when minimised), raises and activates it.
    void bringToFront();
    // What the first-launch wizard's "apply" asks of the window while the wizard still runs.
    void applyWizardCustomization();
    void showWorkspaceLogo();
    // The logo setting the pill shows (empty: the application logo), so an unchanged one is not
    // decoded again at every data change.
    QString shownLogoSource;
    // The language the window's texts were last translated to (empty: never; they are English).
    QString translatedLanguage;
};

} // namespace zuvenika
