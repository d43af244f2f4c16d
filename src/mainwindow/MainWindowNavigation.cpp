// Page switching and permission gating: switchToPage, the only way to change the page on show
// (apart from the embedded module view), and applyPermissions, which re-applies the active
// operator's rights to the whole window.
#include "mainwindow/MainWindow.h"

#include "core/AppLocale.h"
#include "core/PermissionMatrix.h"
#include "pages/devices/DevicesEcosystemPage.h"
#include "pages/documents/DocumentsPage.h"
#include "pages/hub/IndustryHubPage.h"
#include "pages/inventory/InventoryPage.h"
#include "pages/pos/PosPage.h"
#include "services/BusinessModuleCatalog.h"
#include "store/VaultCore.h"
#include "store/VaultDatabase.h"
#include "store/settings/SettingKeys.h"
#include "store/settings/TenantConfig.h"
#include "ui/UiKit.h"
#include "ui/widgets/EmptyStateWidget.h"
#include "ui/widgets/SidebarNavItem.h"
#include "ui/widgets/SmoothStackedWidget.h"

#include <QLabel>
#include <QPushButton>

namespace zuvenika {

namespace {

// The pages an operator is sent to, in this order, when the page on show is closed to them.
const char* const kFallbackPageKeys[] = {"dashboard", "pos",     "inventory", "documents", "accounting", "customers",
                                         "staff",     "reports", "analytics", "devices",   "sync",       "settings"};

// The comparison relies on AccessLevel being ordered, with ViewOnly below FullAccess. The sidebar,
// the page switch and the fallback search all use this one threshold.
bool levelAtLeastView(const PermissionMatrix& rights, const QString& key)
{
    return rights.effectiveLevel(key) >= AccessLevel::ViewOnly;
}

// Stops at the first open key. The keys may be pages or finer rights such as "sync.cloud".
bool anyOpen(const PermissionMatrix& rights, std::initializer_list<const char*> keys)
{
    for (const char* key : keys)
        if (levelAtLeastView(rights, QLatin1String(key)))
            return true;
    return false;
}

} // namespace

// Every change of visibility has the widget polished and laid out, which a widget that stays
// hidden never needs.
void MainWindow::showIf(QWidget* widget, bool shown)
{
    // isHidden tells whether the widget itself was hidden, whereas isVisible is also false while a
    // parent is not on screen and would make each call before the window opens look like a change.
    // A null widget is accepted, which lets callers pass buttons and badges that are made only
    // when needed.
    if (widget && widget->isHidden() == shown)
        widget->setVisible(shown);
}

// The hub has no data right of its own in this rule: the feature must be switched on and at least
// one of the three pages it builds on must be open.
bool MainWindow::hubRuleHolds(const PermissionMatrix& rights) const
{
    return BusinessModuleCatalog::isEnterpriseVerticalsEnabled(db) && anyOpen(rights, {"pos", "inventory", "documents"});
}

// The stored app language comes first, with the tenant's language as its default and English as
// the last resort. The final test covers a stored value of blanks, which trims to nothing and so
// gives "en".
QString MainWindow::languageCode() const
{
    if (!db)
        return QStringLiteral("en");
    const QString tenantLanguage = core->tenantConfig().language.trimmed();
    const QString code =
        core->getSecret(SettingKeys::appLanguage, tenantLanguage.isEmpty() ? QStringLiteral("en") : tenantLanguage)
            .trimmed();
    return code.isEmpty() ? QStringLiteral("en") : code;
}

// Reads the rights once and hands them on. Without a database there is no matrix, and the switch
// then goes ahead with no access test and no view-only badge. A caller that already holds a matrix
// uses switchToPageWith, so that one set of rights governs its whole pass.
bool MainWindow::switchToPage(const QString& pageKey)
{
    if (!db)
        return switchToPageWith(pageKey, nullptr);
    const PermissionMatrix rights = core->activePermissions();
    return switchToPageWith(pageKey, &rights);
}

// True means the page is now on show. On false nothing has changed, neither the page nor a running
// module, and onPage relies on that to drop the rest of its handler. An unknown key fails
// silently, a refused one with a toast.
bool MainWindow::switchToPageWith(const QString& pageKey, const PermissionMatrix* rights)
{
    // The key splits at the first colon: "documents:unpaid" gives the page "documents" and the
    // argument "unpaid", while plain "documents" gives an empty argument.
    const qsizetype colon = pageKey.indexOf(QLatin1Char(':'));
    const QString baseKey = colon < 0 ? pageKey : pageKey.left(colon);
    const QString argument = colon < 0 ? QString() : pageKey.mid(colon + 1);
    // The module view is entered through launchEmbeddedModule, which also arms its host; switching
    // to it by key would show an empty view.
    if (!pageIndexByKey.contains(baseKey) || baseKey == QLatin1String("module_view"))
        return false;
    if (rights) {
        // The hub opens by its own rule or by a level on "modules"; each other page needs a view
        // level on its base key.
        const bool allowed =
            (baseKey == QLatin1String("modules") && hubRuleHolds(*rights)) || levelAtLeastView(*rights, baseKey);
        if (!allowed) {
            UiKit::showToast(this, QStringLiteral("Section locked"),
                             QStringLiteral("Your current role does not have access to this menu."), true);
            return false;
        }
    }
    // Comes after the tests so that a refusal leaves the module running. It also drops a queued
    // launch, which would otherwise start later and take the view away from the page chosen here.
    dismissEmbeddedModule();
    currentPageKey = baseKey;
    pageStack->setCurrentIndexSmooth(pageIndexByKey.value(baseKey));
    pageTitleLabel->setText(AppLocale::trText(pageTitleByKey.value(baseKey, QStringLiteral("Overview")), languageCode()));
    if (rights)
        showViewOnlyBadgeFor(*rights);
    // The comparison uses the base key, so "inventory:low" still lights the inventory item. A page
    // without a sidebar item leaves them all unlit.
    for (auto it = navItemsByKey.cbegin(); it != navItemsByKey.cend(); ++it)
        it.value()->setActive(it.key() == baseKey);
    runPageStep(baseKey, argument);
    return true;
}

// The small step some pages take each time they are shown, also when they already were.
void MainWindow::runPageStep(const QString& baseKey, const QString& argument)
{
    if (baseKey == QLatin1String("modules") && hubPage) {
        hubPage->refresh();
        hubPage->focusSearch();
    } else if (baseKey == QLatin1String("devices") && devicesPage) {
        devicesPage->refreshAll();
    } else if (baseKey == QLatin1String("pos") && posPage) {
        posPage->focusScannerInput();
    } else if (baseKey == QLatin1String("inventory") && inventoryPage && !argument.isEmpty()) {
        // "low" filters and any other argument shows all stock. With no argument the page keeps
        // the filter it had.
        if (argument == QLatin1String("low"))
            inventoryPage->filterToLowStock();
        else
            inventoryPage->showAllStock();
    } else if (baseKey == QLatin1String("documents") && documentsPage && !argument.isEmpty()) {
        // The same filters as the two rows in the Sales menu. An argument other than these two
        // passes empty values for both type and status.
        if (argument == QLatin1String("paid"))
            documentsPage->applyPresetFilter(QString(), QStringLiteral("paid"));
        else if (argument == QLatin1String("unpaid"))
            documentsPage->applyPresetFilter(QStringLiteral("invoice"), QStringLiteral("unpaid"));
        else
            documentsPage->applyPresetFilter(QString(), QString());
    }
}

// Does by hand what switchToPageWith does for a normal page, because this one has no key and no
// right that could open it.
void MainWindow::showNoAccessPage()
{
    if (!noAccessPage) {
        // Made when first needed; most sessions never see it.
        noAccessPage = new EmptyStateWidget(0xF023, QStringLiteral("#D97706"), QStringLiteral("No access"),
                                            QStringLiteral("Your current role does not have access to any section "
                                                           "of this workspace. Ask the business owner for access, "
                                                           "or switch to another operator."),
                                            QString(), pageStack);
        // Appended at the end, so the indexes already stored in pageIndexByKey keep pointing at
        // the right pages.
        pageStack->addWidget(noAccessPage);
    }
    dismissEmbeddedModule();
    // With no current key, the next applyPermissions finds nothing that may stay and moves an
    // operator who has gained access to the first open page.
    currentPageKey.clear();
    pageStack->setCurrentIndexSmooth(pageStack->indexOf(noAccessPage));
    pageTitleLabel->setText(AppLocale::trText(QStringLiteral("No Access"), languageCode()));
    showIf(viewOnlyBadge, false);
    for (SidebarNavItem* item : std::as_const(navItemsByKey))
        item->setActive(false);
}

// One copy of the rights serves the whole pass, so sidebar, menus, buttons and page cannot
// disagree. The page is settled last, and a page that stays also runs its step again, so the
// devices page, for one, is refreshed.
void MainWindow::applyPermissions()
{
    if (!db)
        return;
    const PermissionMatrix rights = core->activePermissions();

    const QString roleName = core->activeRoleDisplayName();
    refreshOperatorTexts(roleName);
    const bool previewing = !core->roleOverrideId().isEmpty();
    // The button is made at the first preview. Until then the pointer may be null, which showIf
    // accepts.
    if (previewing) {
        ensureExitPreviewButton()->setText(QStringLiteral("  Previewing: ") + roleName + QStringLiteral(" · Exit"));
        exitPreviewButton->setProperty("zs_orig_text", exitPreviewButton->text());
    }
    showIf(exitPreviewButton, previewing);

    const bool hub = hubRuleHolds(rights);
    // The hub's item follows the hub rule alone, the others their own level.
    for (auto it = navItemsByKey.cbegin(); it != navItemsByKey.cend(); ++it)
        showIf(it.value(), it.key() == QLatin1String("modules") ? hub : levelAtLeastView(rights, it.key()));
    // A group's heading goes when all the pages named for it are closed, so no heading stands over
    // an empty group.
    showIf(dailySalesGroupLabel, anyOpen(rights, {"dashboard", "pos", "inventory", "documents"}));

    rebuildBusinessNavWith(rights); // the hub's top-bar button too
    rebuildMenuBarWith(rights);

    showIf(managementGroupLabel, anyOpen(rights, {"accounting", "customers", "staff", "reports", "analytics"}));
    showIf(workspaceGroupLabel, anyOpen(rights, {"devices", "sync", "settings"}));
    if (devicesPage)
        devicesPage->applyPermissions();
    showIf(editModulesButton, rights.effectiveLevel(QStringLiteral("modules.manage")) == AccessLevel::FullAccess
                                  && levelAtLeastView(rights, QStringLiteral("settings")));
    showIf(newSaleButton, levelAtLeastView(rights, QStringLiteral("pos")));
    showIf(phoneSyncButton, levelAtLeastView(rights, QStringLiteral("sync.monitor")));
    // Either sync right shows the button, but only full access to sync.cloud enables it, as with
    // Sync Now in the File menu: a role that can merely view sync sees it greyed.
    showIf(cloudSyncButton, anyOpen(rights, {"sync.cloud", "sync"}));
    cloudSyncButton->setEnabled(rights.effectiveLevel(QStringLiteral("sync.cloud")) == AccessLevel::FullAccess);
    refreshUpdateBanner();

    // The page on show is tested again; a page closed to the new operator gives way to the first
    // open one (the industry hub last), and with none open the previous operator's page does not
    // stay on screen: the no-access page takes its place.
    QString fallback;
    // The first open key wins: with only "sync" and "reports" open, the operator lands on
    // "reports", which stands earlier in the list.
    for (const char* key : kFallbackPageKeys) {
        if (levelAtLeastView(rights, QLatin1String(key))) {
            fallback = QLatin1String(key);
            break;
        }
    }
    // Wider than the rule for staying: a hub open only through a level on "modules" yields to any
    // ordinary open page, and is tried at the end when there is none.
    const bool hubOpen = hub || levelAtLeastView(rights, QStringLiteral("modules"));
    const bool mayStay = currentPageKey == QLatin1String("modules")
        ? hub
        : !currentPageKey.isEmpty() && levelAtLeastView(rights, currentPageKey);
    // switchToPageWith returns false for this key before touching anything, so the call leaves the
    // running module and its dialog alone.
    if (currentPageKey == QLatin1String("module_view") && (hubOpen || !fallback.isEmpty()))
        switchToPageWith(currentPageKey, &rights); // the module view stays as it is
    else if (mayStay)
        switchToPageWith(currentPageKey, &rights);
    else if (!fallback.isEmpty())
        switchToPageWith(fallback, &rights);
    else if (!hubOpen || !switchToPageWith(QStringLiteral("modules"), &rights))
        showNoAccessPage();
}

} // namespace zuvenika
