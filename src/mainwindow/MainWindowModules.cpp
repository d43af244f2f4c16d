// Business-module navigation, the embedded module view, the business shortcuts and the quick
// launcher.
#include "mainwindow/MainWindow.h"

#include "ui/SidebarNavItem.h"
#include "ui/UiKit.h"

#include <QDialog>

namespace zuvenika {

void MainWindow::rebuildDynamicBusinessNav()
{
    // Not built yet: the groups of the active business-module packs come with business-module
    // navigation. Until then no group exists, so the caption row and its host stay hidden.
    for (QWidget* part : {businessModulesHeader, businessNavHost})
        if (part && !part->isHidden())
            part->hide();
    rebuildIndustryHubSubmenus();
}

void MainWindow::rebuildIndustryHubSubmenus()
{
    // Not built yet: the hub's menu modules are listed under the hub entry once business-module
    // navigation is built; until then the submenu host stays hidden.
    if (hubSubmenuHost && !hubSubmenuHost->isHidden())
        hubSubmenuHost->hide();
}

void MainWindow::launchEmbeddedModule(const QString& moduleKey, const QString& title, std::function<void()> launcher,
                                      bool viewOnly)
{
    // Not built yet: modules open inside the window's module view once the embedded module view
    // is built; until then a launch request opens nothing.
    Q_UNUSED(moduleKey)
    Q_UNUSED(title)
    Q_UNUSED(launcher)
    Q_UNUSED(viewOnly)
}

void MainWindow::dismissEmbeddedModule()
{
    UiKit::clearArmedModuleHost(); // a later module dialog runs as an ordinary window again
    pendingModuleKey.clear();
    pendingModuleTitle.clear();
    pendingModuleLauncher = nullptr;
    embeddedModuleKey.clear();
    for (SidebarNavItem* item : std::as_const(businessNavItems))
        item->setActive(false);
    for (SidebarNavItem* item : std::as_const(hubSubmenuItems))
        item->setActive(false);
    // Leaving a module never confirms what its dialog holds: it is rejected, not accepted.
    if (QDialog* dialog = embeddedDialog.data()) {
        embeddedDialog = nullptr;
        dialog->reject();
    }
}

void MainWindow::launchBusinessShortcut(const QString& key)
{
    // Not built yet: the business shortcut launchers come later; until then a shortcut opens
    // nothing.
    Q_UNUSED(key)
}

void MainWindow::openFocusedQuickLaunchDialog()
{
    // Not built yet: the quick launch dialog comes later.
}

} // namespace zuvenika
