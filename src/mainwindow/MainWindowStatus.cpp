// The window's status elements and the dialogs it opens by itself: the tray icon, the icons that
// follow the theme, the shift button, the cloud-sync status, the workspace identity, language and
// brand, the first-launch wizard, the shift check-in and the live-monitor pairing.
#include "mainwindow/MainWindow.h"

#include "core/PermissionMatrix.h"
#include "dialogs/placeholders/FirstLaunchWizardDialog.h"
#include "dialogs/placeholders/LiveMonitorDialog.h"
#include "dialogs/placeholders/ShiftCheckInDialog.h"
#include "pages/placeholders/IndustryHubPage.h"
#include "store/VaultDatabase.h"
#include "ui/IconFont.h"
#include "ui/SidebarNavItem.h"
#include "ui/Theme.h"
#include "ui/UiKit.h"

#include <QAction>
#include <QMenu>
#include <QPushButton>
#include <QSystemTrayIcon>

namespace zuvenika {

void MainWindow::setupSystemTray()
{
    // The small tray menu stands until the full one (sync, about) is built with the status
    // elements. It exists without a tray as well, so that the lock treats both alike.
    const auto add = [this](const QString& text, char32_t glyph, const char* colour, auto slot) {
        QAction* action = trayMenu->addAction(IconFont::icon(glyph, QColor(QLatin1String(colour)), 14), text);
        connect(action, &QAction::triggered, this, slot);
    };
    const auto bringForward = [this] {
        showNormal();
        raise();
        activateWindow();
    };
    trayMenu = new QMenu(this);
    add(QStringLiteral("Open Zuvenika Rovez"), 0xF200, "#6366F1", bringForward);
    add(QStringLiteral("Point of Sale"), 0xF788, "#10B981", [this, bringForward] {
        bringForward();
        switchToPage(QStringLiteral("pos"));
    });
    trayMenu->addSeparator();
    add(QStringLiteral("Quit"), 0xF2F5, "#EF4444", [this] { close(); });
    if (!QSystemTrayIcon::isSystemTrayAvailable())
        return;
    trayIcon = new QSystemTrayIcon(QIcon(QStringLiteral(":/icons/zuvenika.png")), this);
    trayIcon->setToolTip(QStringLiteral("Zuvenika Rovez — Business & POS"));
    trayIcon->setContextMenu(trayMenu);
    trayIcon->show();
}

void MainWindow::updateThemeIcons()
{
    const bool dark = Theme::darkMode_;
    for (SidebarNavItem* item : std::as_const(navItemsByKey))
        item->update();
    for (SidebarNavItem* item : std::as_const(businessNavItems))
        item->update();
    for (SidebarNavItem* item : std::as_const(hubSubmenuItems))
        item->update();
    if (aboutButton)
        aboutButton->setIcon(IconFont::icon(0xF05A, Theme::accentIndigo(), 14));
    if (switchUserButton)
        switchUserButton->setIcon(
            IconFont::icon(0xF0C0, QColor(dark ? QStringLiteral("#60A5FA") : QStringLiteral("#1D4ED8")), 13));
    if (themeToggleButton)
        themeToggleButton->setIcon(IconFont::icon(dark ? 0xF185 : 0xF186,
                                                  QColor(dark ? QStringLiteral("#FBBF24") : QStringLiteral("#1D4ED8")), 15));
    if (lockButton)
        lockButton->setIcon(IconFont::icon(0xF023, QColor(dark ? QStringLiteral("#CBD5E1") : QStringLiteral("#334155")), 14));
    if (hubPage)
        hubPage->refresh();
}

void MainWindow::updateShiftStatusPill()
{
    // Not built yet: the shift button keeps its " Clock In" text until the shift status is shown
    // with the status elements.
}

void MainWindow::showSyncState(int state, const QString& message, int pending)
{
    // Not built yet: the Cloud Sync button keeps " Cloud Sync" until the sync status is shown
    // with the status elements.
    Q_UNUSED(state)
    Q_UNUSED(message)
    Q_UNUSED(pending)
}

void MainWindow::refreshWorkspaceIdentity()
{
    // Not built yet: the workspace name, window title, shift button and translation follow data
    // changes once the status elements are built.
}

void MainWindow::applyLanguageAndBrandCustomizations()
{
    // Not built yet: the business logo, the translation of the window and the menu bar rebuild
    // come with the status elements; until then the window shows its English texts and the
    // application logo.
}

void MainWindow::openFirstLaunchWizard()
{
    if (!db)
        return;
    // The wizard's customisation (theme, settings reload, business navigation, toast) is applied
    // once the status elements are built; the wizard runs here already.
    FirstLaunchWizardDialog wizard(db, fiscal, hardware, this);
    wizard.exec();
}

void MainWindow::openShiftDialog(bool mandatory)
{
    if (!db)
        return;
    ShiftCheckInDialog dialog(db, syncEngine, mandatory, this);
    dialog.exec();
    if (dialog.signOutRequested()) {
        endSession(); // the shift dialog itself was the place to clock in or out
        return;
    }
    // The shift button, the Y report and the clock-in and clock-out toasts follow the dialog once
    // the status elements are built.
}

void MainWindow::openMobileMonitorDialog()
{
    if (!db)
        return;
    if (db->activePermissions().effectiveLevel(QStringLiteral("sync.monitor")) > AccessLevel::Locked) {
        LiveMonitorDialog dialog(db, syncEngine, lanServer, this);
        dialog.exec();
        return;
    }
    UiKit::showToast(this, QStringLiteral("Access restricted"),
                     QStringLiteral("Mobile monitoring QR pairing is locked for your role."), true);
}

} // namespace zuvenika
