// The menu bar: its rebuild from the operator's rights, language and modules, the form every
// action shares, the File menu, and the lock's hold on the menus. The other menus are in
// MainWindowMenusCommerce.cpp and MainWindowMenusTools.cpp.
#include "mainwindow/MainWindow.h"

#include "mainwindow/MainWindowMenuRow.h"
#include "store/VaultDatabase.h"
#include "store/settings/SettingKeys.h"

#include "core/AppLocale.h"
#include "core/PermissionMatrix.h"
#include "pages/documents/DocumentsPage.h"
#include "pages/sync/SyncVaultPage.h"
#include "services/BusinessModuleCatalog.h"
#include "services/sync/SyncEngine.h"
#include "store/VaultCore.h"
#include "store/settings/UserProfile.h"
#include "ui/overlays/LockOverlay.h"
#include "ui/theme/IconFont.h"
#include "ui/theme/Theme.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

namespace zuvenika {

int MainWindow::MenuBuild::level(const char* key) const
{
    return rights ? static_cast<int>(rights->effectiveLevel(QLatin1String(key))) : 2;
}

QString MainWindow::MenuBuild::tr(const QString& english) const
{
    return AppLocale::trText(english, language);
}

void MainWindow::rebuildMenuBar()
{
    if (!db)
        return;
    rebuildMenuBarWith(core->activePermissions());
}

MainWindow::MenuBuild MainWindow::menuBuildFor(const PermissionMatrix& rights) const
{
    MenuBuild build;
    build.rights = &rights;
    build.language = languageCode();
    // The owner at the desk: not while a staff member operates the owner's session or a role is
    // previewed, so the shop reset is never offered to another operator.
    build.owner = core->userProfile().role.trimmed().toLower() == QLatin1String("owner")
        && core->activeOperatorStaffId().isEmpty() && core->roleOverrideId().isEmpty();
    return build;
}

MainWindow::MenuBarPlan MainWindow::menuBarPlan(const PermissionMatrix& rights, const MenuBuild& build) const
{
    MenuBarPlan plan;
    plan.language = build.language;
    plan.owner = build.owner;
    plan.dark = Theme::darkMode_;
    plan.hub = BusinessModuleCatalog::isEnterpriseVerticalsEnabled(db);
    plan.packs = BusinessModuleCatalog::activePackIds(db);
    plan.rights = rights;
    return plan;
}

void MainWindow::rebuildMenuBarIfChanged()
{
    if (!db || !qobject_cast<QMenuBar*>(menuWidget()))
        return;
    const PermissionMatrix rights = core->activePermissions();
    if (!barMenus.isEmpty() && menuBarPlan(rights, menuBuildFor(rights)) == builtMenuBarPlan)
        return;
    rebuildMenuBarWith(rights);
}

void MainWindow::rebuildMenuBarWith(const PermissionMatrix& rights)
{
    auto* bar = qobject_cast<QMenuBar*>(menuWidget());
    if (!bar || !db)
        return;

    // The old menus leave the bar now and go once control is back in the event loop: the caller
    // may be the handler of one of their actions (the theme switch). Off the bar, their shortcuts
    // answer no key meanwhile.
    bar->clear();
    for (QMenu* old : std::as_const(barMenus)) {
        old->setParent(this);
        old->hide();
        old->deleteLater();
    }
    barMenus.clear();

    const MenuBuild build = menuBuildFor(rights);
    builtMenuBarPlan = menuBarPlan(rights, build);

    addFileMenu(build);
    addSalesMenu(build);
    addInventoryMenu(build);
    addFinanceMenu(build);
    addModulesMenu(build);
    addToolsMenu(build);
    addHelpMenu(build);

    // Menus built while the lock shows are held like the ones it found.
    if (lockOverlay && lockOverlay->isLocked())
        setMenusEnabled(false);
}

QMenu* MainWindow::addBarMenu(const MenuBuild& build, const QString& title)
{
    QMenu* menu = menuBar()->addMenu(QStringLiteral("&") + build.tr(title));
    barMenus.append(menu);
    return menu;
}

void MainWindow::addMenuRows(QMenu* menu, const MenuBuild& build, const QList<MenuRow>& rows)
{
    for (const MenuRow& row : rows) {
        if (!row.shown)
            continue;
        if (row.label.isEmpty()) {
            // The menu itself folds adjacent separators and hides those at either end.
            menu->addSeparator();
            continue;
        }
        addMenuAction(menu, build.tr(row.label) + row.suffix, row.glyph, row.colour, row.keys, row.onTrigger,
                      row.enabled);
    }
}

void MainWindow::addMenuAction(QMenu* menu, const QString& label, char32_t glyph, const char* colour,
                               const QKeySequence& shortcut, std::function<void()> handler, bool enabled)
{
    // A label's own "&" is text ("Cloud & Backups"), not a mnemonic mark.
    QString text = label;
    text.replace(QLatin1Char('&'), QLatin1String("&&"));
    QAction* action = menu->addAction(IconFont::icon(glyph, QColor(QLatin1String(colour)), 13), text);
    if (!shortcut.isEmpty())
        action->setShortcut(shortcut);
    action->setEnabled(enabled);
    // The menu as context: when it goes, so does the connection.
    if (handler)
        connect(action, &QAction::triggered, menu, std::move(handler));
}

std::function<void()> MainWindow::onPage(const QString& pageKey, std::function<void()> then)
{
    // A refused page says so itself; nothing of the handler runs behind it.
    return [this, pageKey, then = std::move(then)] {
        if (switchToPage(pageKey) && then)
            then();
    };
}

void MainWindow::addFileMenu(const MenuBuild& b)
{
    const bool syncShown = b.level("sync") > 0 || b.level("sync.cloud") > 0;
    const bool newDocument = b.level("documents") >= 1 && b.level("documents.invoices") == 2;
    const bool settings = b.level("settings") > 0;
    addMenuRows(
        addBarMenu(b, QStringLiteral("File")), b,
        {
            {QStringLiteral("Overview"), 0xF200, "#4F46E5", onPage(QStringLiteral("dashboard")),
             QKeySequence(Qt::CTRL | Qt::Key_1), b.level("dashboard") > 0},
            {QStringLiteral("Point of Sale"), 0xF788, "#10B981", onPage(QStringLiteral("pos")),
             QKeySequence(Qt::Key_F2), b.level("pos") > 0},
            {QStringLiteral("New Invoice / Document..."), 0xF571, "#2563EB",
             onPage(QStringLiteral("documents"),
                    [this] {
                        // The editor chooses its own starting type.
                        if (documentsPage)
                            documentsPage->openNewDocumentDialog(QString());
                    }),
             QKeySequence(QKeySequence::New), newDocument},
            MenuRow::separator(),
            {QStringLiteral("Sync Now"), 0xF021, "#6366F1",
             [this] {
                 if (syncEngine)
                     syncEngine->synchronizeNow();
             },
             QKeySequence(QKeySequence::Save), syncShown, b.level("sync.cloud") == 2},
            {QStringLiteral("Cloud & Backups"), 0xF0EE, "#0EA5E9", onPage(QStringLiteral("sync")), QKeySequence(),
             syncShown},
            {QStringLiteral("Export Encrypted Backup (.bkp)..."), 0xF019, "#059669",
             onPage(QStringLiteral("sync"),
                    [this] {
                        if (syncVaultPage)
                            syncVaultPage->exportEncryptedBackup();
                    }),
             QKeySequence(Qt::CTRL | Qt::Key_B), b.level("sync.backups") > 0},
            MenuRow::separator(),
            {QStringLiteral("Business Setup Wizard..."), 0xE2CA, "#7C3AED", [this] { openFirstLaunchWizard(); },
             QKeySequence(), settings},
            {QStringLiteral("Settings"), 0xF1DE, "#475569", onPage(QStringLiteral("settings")),
             QKeySequence(Qt::CTRL | Qt::Key_Comma), settings},
            MenuRow::separator(),
            {QStringLiteral("Switch Operator / Role..."), 0xF505, "#0284C7", [this] { openSwitchOperatorDialog(); }},
            {QStringLiteral("Start / Manage Shift..."), 0xF017, "#059669", [this] { openShiftDialog(false); }},
            {QStringLiteral("Lock Screen"), 0xF023, "#F59E0B",
             [this] {
                 // Locks only when a PIN is set; otherwise it says how to set one.
                 if (db && core->getSecret(SettingKeys::vaultPinHash).isEmpty())
                     explainMissingLockPin();
                 else if (lockOverlay)
                     lockOverlay->lockNow();
             },
             QKeySequence(Qt::CTRL | Qt::Key_L)},
            MenuRow::separator(),
            {QStringLiteral("Sign Out"), 0xF2F5, "#EF4444", [this] { performLogout(); }},
            {QStringLiteral("Quit"), 0xF00D, "#DC2626", [this] { close(); }, QKeySequence(QKeySequence::Quit)},
        });
}

void MainWindow::setMenusEnabled(bool enabled)
{
    menuBar()->setEnabled(enabled);
    if (enabled) {
        // Only what the lock itself disabled comes back.
        for (const QPointer<QAction>& action : std::as_const(disabledByLock))
            if (action)
                action->setEnabled(true);
        disabledByLock.clear();
        return;
    }
    QList<QAction*> actions;
    for (QMenu* menu : menuBar()->findChildren<QMenu*>())
        actions += menu->actions();
    if (trayMenu)
        actions += trayMenu->actions();
    for (QAction* action : std::as_const(actions)) {
        if (action->isEnabled() && !action->isSeparator()) {
            action->setEnabled(false);
            disabledByLock.append(action);
        }
    }
}

} // namespace zuvenika
