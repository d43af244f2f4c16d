// The window's status elements and the dialogs it opens by itself: the tray icon, the icons that
// follow the theme, the shift button, the cloud-sync status, the workspace identity, language and
// brand, the first-launch wizard, the shift check-in and the live-monitor pairing.
#include "mainwindow/MainWindow.h"

#include "core/AppLocale.h"
#include "core/PermissionMatrix.h"
#include "dialogs/FirstLaunchWizardDialog.h"
#include "dialogs/ShiftCheckInDialog.h"
#include "dialogs/monitor/LiveMonitorDialog.h"
#include "pages/hub/IndustryHubPage.h"
#include "pages/reports/ReportsPage.h"
#include "pages/settings/SettingsPage.h"
#include "services/ServiceOriginOverride.h"
#include "services/sync/SyncEngine.h"
#include "store/VaultCore.h"
#include "store/settings/SettingKeys.h"
#include "store/settings/TenantConfig.h"
#include "store/staff/AttendanceRecord.h"
#include "ui/UiKit.h"
#include "ui/overlays/AboutOverlay.h"
#include "ui/theme/IconFont.h"
#include "ui/theme/Theme.h"
#include "ui/widgets/SidebarNavItem.h"

#include <QAction>
#include <QApplication>
#include <QDateTime>
#include <QImage>
#include <QLabel>
#include <QMenu>
#include <QPixmap>
#include <QPushButton>
#include <QSystemTrayIcon>

namespace zuvenika {

void MainWindow::setupSystemTray()
{
    // The menu exists without a tray as well, so that the lock treats both alike.
    buildTrayMenu();
    if (!QSystemTrayIcon::isSystemTrayAvailable())
        return;
    trayIcon = new QSystemTrayIcon(QIcon(QStringLiteral(":/icons/zuvenika.png")), this);
    trayIcon->setToolTip(QStringLiteral("Zuvenika Rovez — Business & POS"));
    trayIcon->setContextMenu(trayMenu);
    connect(trayIcon, &QSystemTrayIcon::activated, this,
            [this](QSystemTrayIcon::ActivationReason reason) { onTrayActivated(int(reason)); });
    trayIcon->show();
}

void MainWindow::buildTrayMenu()
{
    trayMenu = new QMenu(this);
    const auto add = [this](const QString& text, char32_t glyph, const char* colour, auto slot) {
        QAction* action = trayMenu->addAction(IconFont::icon(glyph, QColor(QLatin1String(colour)), 14), text);
        connect(action, &QAction::triggered, this, slot);
    };
    add(QStringLiteral("Open Zuvenika Rovez"), 0xF200, "#6366F1", [this] { bringToFront(); });
    add(QStringLiteral("Point of Sale"), 0xF788, "#10B981", [this] {
        bringToFront();
        switchToPage(QStringLiteral("pos"));
    });
    add(QStringLiteral("Sync Now"), 0xF021, "#6366F1", [this] {
        if (syncEngine)
            syncEngine->synchronizeNow();
    });
    add(QStringLiteral("About Zuvenika Rovez"), 0xF05A, "#6366F1", [this] {
        bringToFront();
        AboutOverlay::showOn(this, AboutOverlay::Section::AboutSupport);
    });
    trayMenu->addSeparator();
    add(QStringLiteral("Quit"), 0xF2F5, "#EF4444", [this] { close(); });
}

void MainWindow::onTrayActivated(int reason)
{
    if (reason == QSystemTrayIcon::DoubleClick || reason == QSystemTrayIcon::Trigger)
        bringToFront();
}

void MainWindow::bringToFront()
{
    // A maximised window stays maximised; only a minimised one comes back.
    if (windowState() & Qt::WindowMinimized)
        setWindowState(windowState() & ~Qt::WindowMinimized);
    show();
    raise();
    activateWindow();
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
    // The hub draws its cards in the look's colours; out of sight it is drawn anew as it is
    // opened (switchToPage refreshes it).
    if (hubPage && hubPage->isVisible())
        hubPage->refresh();
}

namespace {

// A button's text that the translation pass takes as its new English source.
void setEnglishText(QPushButton* button, const QString& english)
{
    button->setText(english);
    button->setProperty("zs_orig_text", english);
}

// "HH:mm" of a stored check-in in local time; a text that is not ISO is read by position, so a
// date and time written with a blank instead of the "T" still shows its hours and minutes.
QString checkInClock(const QString& checkIn)
{
    const QDateTime at = QDateTime::fromString(checkIn, Qt::ISODateWithMs);
    return at.isValid() ? at.toLocalTime().toString(QStringLiteral("HH:mm")) : checkIn.mid(11, 5);
}

} // namespace

void MainWindow::updateShiftStatusPill()
{
    if (!db || !shiftButton)
        return;
    AttendanceRecord shift;
    if (core->activeShiftForSession(&shift)) {
        const QString name = shift.staff_name.simplified().section(QLatin1Char(' '), 0, 0);
        const QString firstName = name.isEmpty() ? QStringLiteral("Staff") : name;
        shiftButton->setIcon(IconFont::icon(0xF4FC, QColor(QStringLiteral("#10B981")), 13));
        setEnglishText(shiftButton, QStringLiteral(" Shift · %1").arg(firstName));
        shiftButton->setToolTip(
            QStringLiteral("Active Shift: %1 (Checked in at %2)").arg(firstName, checkInClock(shift.check_in)));
        shiftButton->setStyleSheet(QStringLiteral(
            "QPushButton { background-color: rgba(16, 185, 129, 0.14); color: #059669; border: 1px solid rgba(16, 185, "
            "129, 0.35); border-radius: 9px; padding: 6px 11px; font-size: 12px; font-weight: 700; }QPushButton:hover { "
            "background-color: rgba(16, 185, 129, 0.22); }"));
        return;
    }
    shiftButton->setIcon(IconFont::icon(0xF274, QColor(QStringLiteral("#D97706")), 13));
    setEnglishText(shiftButton, QStringLiteral(" Clock In"));
    shiftButton->setToolTip(QStringLiteral("Daily Staff Shift Check-In & Check-Out"));
    shiftButton->setStyleSheet(QStringLiteral(
        "QPushButton { background-color: rgba(245, 158, 11, 0.14); color: #D97706; border: 1px solid rgba(245, 158, 11, "
        "0.35); border-radius: 9px; padding: 6px 11px; font-size: 12px; font-weight: 700; }QPushButton:hover { "
        "background-color: rgba(245, 158, 11, 0.24); }"));
}

void MainWindow::showSyncState(int state, const QString& message, int pending)
{
    if (!cloudSyncButton)
        return;
    const auto which = SyncEngine::State(state);
    const char* colour = which == SyncEngine::State::Paused   ? "#F59E0B"
                         : which == SyncEngine::State::Synced ? "#10B981"
                                                              : "#6366F1";
    cloudSyncButton->setIcon(IconFont::icon(0xF021, QColor(QLatin1String(colour)), 13));
    // The owner's offline session: the engine's message itself counts what waits for the cloud sign-in.
    const bool countedInMessage = which == SyncEngine::State::Offline && syncEngine
                                  && syncEngine->waitingForCloudSignIn() && message != QLatin1String("Working offline");
    if (which == SyncEngine::State::Syncing || pending < 1 || countedInMessage) {
        setEnglishText(cloudSyncButton, QStringLiteral(" ") + message);
        return;
    }
    const QString shown = which == SyncEngine::State::Offline ? QStringLiteral("Offline") : message;
    setEnglishText(cloudSyncButton, QStringLiteral(" %1 (%2)").arg(shown).arg(pending));
}

void MainWindow::refreshWorkspaceIdentity()
{
    if (!db)
        return;
    const QString business = core->tenantConfig().name;
    if (workspaceTitleLabel)
        workspaceTitleLabel->setText(business);
    setWindowTitle(QStringLiteral("%1 — %2").arg(QStringLiteral("Zuvenika Rovez"), business)
                   + ServiceOriginOverride::practiceTitleSuffix());
    updateShiftStatusPill();
    applyLanguageAndBrandCustomizations();
}

void MainWindow::showWorkspaceLogo()
{
    if (!workspaceLogoLabel)
        return;
    const QString source = core->getSecret(SettingKeys::businessLogo);
    if (source == shownLogoSource)
        return; // the chrome starts with the application logo, which an empty setting shows
    shownLogoSource = source;
    QImage logo;
    if (!source.isEmpty())
        logo.loadFromData(QByteArray::fromBase64(source.toLatin1()));
    // Not valid Base64 image data: the application logo, silently.
    const QPixmap pixmap =
        logo.isNull() ? QPixmap(QStringLiteral(":/icons/zuvenika-128.png")) : QPixmap::fromImage(logo);
    workspaceLogoLabel->setPixmap(pixmap.scaled(38, 38, Qt::KeepAspectRatio, Qt::SmoothTransformation));
}

void MainWindow::applyLanguageAndBrandCustomizations()
{
    if (!db)
        return;
    showWorkspaceLogo();
    const QString language = languageCode();
    // The window is built in English: a pass to English is needed only after another language.
    const bool english = language.trimmed().toLower() == QLatin1String("en");
    if (!english || !translatedLanguage.isEmpty()) {
        AppLocale::translateWidgetTree(this, language);
        translatedLanguage = english ? QString() : language;
    }
    rebuildMenuBarIfChanged();
    if (pageTitleLabel && currentPageKey != QLatin1String("module_view") && pageTitleByKey.contains(currentPageKey))
        pageTitleLabel->setText(AppLocale::trText(pageTitleByKey.value(currentPageKey), language));
}

void MainWindow::openFirstLaunchWizard()
{
    if (!db)
        return;
    FirstLaunchWizardDialog wizard(db, fiscal, hardware, this);
    // Applied while the wizard is still open, each time it applies its choices.
    connect(&wizard, &FirstLaunchWizardDialog::customizationApplied, this, &MainWindow::applyWizardCustomization);
    wizard.exec(); // its result is not used: what it applied stands
}

void MainWindow::applyWizardCustomization()
{
    const bool dark = core->getSecret(SettingKeys::darkMode, QStringLiteral("false")) == QLatin1String("true");
    if (dark != Theme::darkMode_) {
        if (auto* app = qobject_cast<QApplication*>(QCoreApplication::instance()))
            Theme::apply(*app, dark);
        updateThemeIcons();
    }
    if (settingsPage)
        settingsPage->reloadFromDatabase();
    rebuildDynamicBusinessNav();
    applyLanguageAndBrandCustomizations();
    const TenantConfig tenant = core->tenantConfig();
    UiKit::showToast(this, QStringLiteral("Workspace Customized"),
                     QStringLiteral("Configured for %1 (%2 • %3)")
                         .arg(tenant.name, core->getSecret(SettingKeys::businessCountry, QStringLiteral("Kenya")),
                              tenant.base_currency));
}

void MainWindow::openShiftDialog(bool mandatory)
{
    if (!db)
        return;
    const bool activeBefore = core->activeShiftForSession(nullptr);
    ShiftCheckInDialog dialog(db, syncEngine, mandatory, this);
    const int result = dialog.exec();
    if (dialog.signOutRequested()) {
        // Signing out from the check-in ends the session without the end-of-shift question.
        endSession();
        return;
    }
    updateShiftStatusPill();
    const QString yReportShift = dialog.requestedYReportShiftId();
    if (!yReportShift.isEmpty()) {
        // The report opens only on a reports page the operator may see.
        if (reportsPage && switchToPage(QStringLiteral("reports")))
            reportsPage->openShiftYReport(yReportShift);
        return;
    }
    if (result != QDialog::Accepted)
        return;
    const bool activeNow = core->activeShiftForSession(nullptr);
    if (!activeBefore && activeNow)
        UiKit::showToast(this, QStringLiteral("Clocked in for today"),
                         QStringLiteral("Shift attendance recorded and synced live."));
    else if (activeBefore && !activeNow)
        UiKit::showToast(this, QStringLiteral("Clocked out"), QStringLiteral("End-of-shift time recorded and synced live."));
}

void MainWindow::openMobileMonitorDialog()
{
    if (!db)
        return;
    if (core->activePermissions().effectiveLevel(QStringLiteral("sync.monitor")) > AccessLevel::Locked) {
        LiveMonitorDialog dialog(db, syncEngine, lanServer, this);
        dialog.exec();
        return;
    }
    UiKit::showToast(this, QStringLiteral("Access restricted"),
                     QStringLiteral("Mobile monitoring QR pairing is locked for your role."), true);
}

} // namespace zuvenika
