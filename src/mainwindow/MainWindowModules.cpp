// The embedded module view: business and industry module dialogs shown inside the window's own
// page ("module_view") instead of on top of it, one at a time.
#include "mainwindow/MainWindow.h"

#include "core/PermissionMatrix.h"
#include "store/VaultCore.h"
#include "ui/UiKit.h"
#include "ui/widgets/SidebarNavItem.h"
#include "ui/widgets/SmoothStackedWidget.h"

#include <QDialog>
#include <QLabel>
#include <QTimer>

namespace zuvenika {

void MainWindow::launchEmbeddedModule(const QString& moduleKey, const QString& title, std::function<void()> launcher,
                                      bool viewOnly)
{
    if (!db || !moduleViewHost || !moduleViewLayout || !launcher || loggingOut)
        return;
    if (embeddedDialog && !moduleKey.isEmpty() && moduleKey == embeddedModuleKey)
        return; // already on show

    if (QDialog* shown = embeddedDialog.data()) {
        // One module at a time: this launch waits until the shown one has closed.
        if (moduleKey.isEmpty() || moduleKey.startsWith(QLatin1String("hub:"))) {
            pendingModuleKey = moduleKey;
            pendingModuleTitle = title;
            pendingModuleLauncher = std::move(launcher);
        } else {
            // A business feature is launched again by its key, so its rights are tested anew.
            pendingModuleKey = moduleKey;
            pendingModuleTitle.clear();
            pendingModuleLauncher = nullptr;
        }
        embeddedDialog = nullptr;
        // Leaving a module never confirms what its dialog holds.
        shown->reject();
        return;
    }

    const QString cameFrom = currentPageKey;
    currentPageKey = QStringLiteral("module_view");
    embeddedModuleKey = moduleKey;
    for (SidebarNavItem* item : std::as_const(navItemsByKey))
        item->setActive(false);
    for (SidebarNavItem* item : std::as_const(businessNavItems))
        item->setActive(false);
    for (SidebarNavItem* item : std::as_const(hubSubmenuItems))
        item->setActive(false);
    if (!moduleKey.isEmpty()) {
        if (SidebarNavItem* item = businessNavItemsByKey.value(moduleKey))
            item->setActive(true);
        else if (SidebarNavItem* hubItem = hubSubmenuItemsByKey.value(moduleKey))
            hubItem->setActive(true);
    }
    pageTitleLabel->setText(title); // a module's own title, never translated
    showIf(viewOnly ? ensureViewOnlyBadge() : viewOnlyBadge, viewOnly);
    pageStack->setCurrentIndexSmooth(pageIndexByKey.value(QStringLiteral("module_view")));

    // The callbacks may outlive the window: the window can go while the dialog waits.
    const QPointer<MainWindow> self(this);
    UiKit::armEmbeddedModuleHost(
        moduleViewHost, moduleViewLayout,
        [self](QDialog* dialog) {
            if (self)
                self->embeddedDialog = dialog;
        },
        [self] {
            if (self)
                self->onModuleDialogFinished();
        },
        viewOnly);

    ++moduleRunDepth;
    launcher(); // returns once the embedded dialog has finished
    if (!self)
        return;
    --moduleRunDepth;
    // A launcher that ran no module dialog (a plain modal, or a refusal) left the host armed; a
    // later dialog must open as an ordinary window, not inside a view that no longer waits for it.
    if (UiKit::isModuleHostArmed()) {
        UiKit::clearArmedModuleHost();
        // Nothing was ever shown in the view (the launcher's window of its own has closed, or it
        // refused): back to the page it was launched from rather than an empty view.
        if (!embeddedDialog && currentPageKey == QLatin1String("module_view") && embeddedModuleKey == moduleKey
            && cameFrom != QLatin1String("module_view") && !cameFrom.isEmpty()) {
            embeddedModuleKey.clear();
            switchToPage(cameFrom);
        }
    }
    if (moduleRunDepth == 0 && sessionEndPending) {
        sessionEndPending = false;
        emit sessionLoggedOut();
    }
}

void MainWindow::onModuleDialogFinished()
{
    embeddedDialog = nullptr;
    const QString key = std::exchange(pendingModuleKey, QString());
    const QString title = std::exchange(pendingModuleTitle, QString());
    std::function<void()> launcher = std::exchange(pendingModuleLauncher, nullptr);
    // The queued launch starts once the closed dialog's nested loop has returned.
    if (!key.isEmpty() && !key.startsWith(QLatin1String("hub:"))) {
        QTimer::singleShot(0, this, [this, key] { launchBusinessShortcut(key); });
    } else if (launcher) {
        QTimer::singleShot(0, this, [this, key, title, launcher] {
            const bool viewOnly =
                db && core->activePermissions().effectiveLevel(QStringLiteral("modules.use")) < AccessLevel::FullAccess;
            launchEmbeddedModule(key, title, launcher, viewOnly);
        });
    }
    // Otherwise the view stays on show, empty, with its title, until another page is chosen.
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

} // namespace zuvenika
