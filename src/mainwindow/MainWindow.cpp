#include "mainwindow/MainWindow.h"

#include "store/TenantConfig.h"
#include "store/VaultDatabase.h"
#include "ui/IconFont.h"
#include "ui/LockOverlay.h"
#include "ui/UiKit.h"

#include <QAction>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QFrame>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QResizeEvent>
#include <QSystemTrayIcon>
#include <QVBoxLayout>

namespace zuvenika {

MainWindow::MainWindow(VaultDatabase* store, ApiClient* apiClient, SyncEngine* syncEngine, QWidget* parent)
    : QMainWindow(parent)
    , store(store)
    , api(apiClient)
    , sync(syncEngine)
{
    UiKit::installRovezNumericInputFilter(QCoreApplication::instance());
    setWindowTitle(QStringLiteral("Zuvenika Rovez"));
    resize(1100, 720);

    auto* canvas = new QWidget(this);
    auto* column = new QVBoxLayout(canvas);
    column->setContentsMargins(28, 22, 28, 22);
    column->setSpacing(18);
    column->addWidget(UiKit::makePageHeader(QStringLiteral("Zuvenika Rovez"),
                                            QStringLiteral("Your local workspace is open on this computer."),
                                            0xF54E, QStringLiteral("#1D4ED8"), canvas));

    auto* card = new QFrame(canvas);
    card->setObjectName(QStringLiteral("Card"));
    auto* cardColumn = new QVBoxLayout(card);
    cardColumn->setContentsMargins(20, 18, 20, 18);
    cardColumn->setSpacing(8);
    auto* title = new QLabel(QStringLiteral("Workspace"), card);
    title->setObjectName(QStringLiteral("SectionTitle"));
    cardColumn->addWidget(title);
    const TenantConfig tenant = store ? store->tenantConfig() : TenantConfig();
    const QString business = tenant.id.isEmpty() ? QString() : tenant.name.trimmed();
    auto* businessLabel = new QLabel(QStringLiteral("Business: ") + (business.isEmpty() ? QStringLiteral("not set up yet") : business), card);
    businessLabel->setTextFormat(Qt::PlainText);
    cardColumn->addWidget(businessLabel);
    auto* folder = new QLabel(QStringLiteral("Data folder: ") + (store ? store->dataDirectory() : QString()), card);
    folder->setObjectName(QStringLiteral("Muted"));
    folder->setTextFormat(Qt::PlainText);
    cardColumn->addWidget(folder);
    requestLabel = new QLabel(QStringLiteral("No request received yet."), card);
    requestLabel->setObjectName(QStringLiteral("Caption"));
    requestLabel->setTextFormat(Qt::PlainText);
    cardColumn->addWidget(requestLabel);
    column->addWidget(card);
    column->addStretch(1);
    setCentralWidget(canvas);

    buildMenus();
    // Over the whole window, menu bar included; its lock disables the menus and the tray.
    lockOverlay = new LockOverlay(store, this);
    connect(lockOverlay, &LockOverlay::lockedChanged, this, [this](bool locked) { setMenusEnabled(!locked); });
    connect(lockOverlay, &LockOverlay::fullSignInRequested, this, &MainWindow::logout);
}

void MainWindow::buildMenus()
{
    const auto add = [this](QMenu* menu, const QString& text, char32_t glyph, const char* colour,
                            const QKeySequence& keys, auto slot) {
        QAction* action = menu->addAction(IconFont::icon(glyph, QColor(QLatin1String(colour)), 14), text);
        action->setShortcut(keys);
        connect(action, &QAction::triggered, this, slot);
        return action;
    };
    QMenu* file = menuBar()->addMenu(QStringLiteral("&File"));
    add(file, QStringLiteral("Overview"), 0xF200, "#4F46E5", QKeySequence(QStringLiteral("Ctrl+1")),
        [this] { switchToPage(QStringLiteral("dashboard")); });
    add(file, QStringLiteral("Point of Sale"), 0xF788, "#10B981", QKeySequence(Qt::Key_F2),
        [this] { switchToPage(QStringLiteral("pos")); });
    file->addSeparator();
    add(file, QStringLiteral("Lock Screen"), 0xF023, "#F59E0B", QKeySequence(QStringLiteral("Ctrl+L")),
        [this] { lockScreen(); });
    file->addSeparator();
    add(file, QStringLiteral("Sign Out"), 0xF2F5, "#EF4444", QKeySequence(), [this] { logout(); });

    // The tray menu exists without a tray as well, so that the lock treats both alike.
    trayMenu = new QMenu(this);
    add(trayMenu, QStringLiteral("Open Zuvenika Rovez"), 0xF200, "#6366F1", QKeySequence(), [this] {
        showNormal();
        raise();
        activateWindow();
    });
    add(trayMenu, QStringLiteral("Point of Sale"), 0xF788, "#10B981", QKeySequence(), [this] {
        showNormal();
        raise();
        activateWindow();
        switchToPage(QStringLiteral("pos"));
    });
    trayMenu->addSeparator();
    add(trayMenu, QStringLiteral("Quit"), 0xF2F5, "#EF4444", QKeySequence(), [this] { close(); });
    if (QSystemTrayIcon::isSystemTrayAvailable()) {
        trayIcon = new QSystemTrayIcon(QIcon(QStringLiteral(":/icons/zuvenika.png")), this);
        trayIcon->setToolTip(QStringLiteral("Zuvenika Rovez — Business & POS"));
        trayIcon->setContextMenu(trayMenu);
        trayIcon->show();
    }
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
    actions += trayMenu->actions();
    for (QAction* action : std::as_const(actions)) {
        if (action->isEnabled() && !action->isSeparator()) {
            action->setEnabled(false);
            disabledByLock.append(action);
        }
    }
}

void MainWindow::lockScreen()
{
    if (store && !store->getSecret(QStringLiteral("vault_pin_hash")).isEmpty()) {
        lockOverlay->lockNow();
        return;
    }
    switchToPage(QStringLiteral("settings"));
    UiKit::showToast(this, QStringLiteral("Set up a Screen Lock PIN"),
                     QStringLiteral("Create a 4-digit PIN in Settings to lock your screen anytime."), true);
}

void MainWindow::resizeEvent(QResizeEvent* event)
{
    QMainWindow::resizeEvent(event);
    if (lockOverlay && lockOverlay->isLocked())
        lockOverlay->setGeometry(rect());
}

MainWindow::~MainWindow() = default;

void MainWindow::handleExternalArgument(const QString& text)
{
    lastArgument = text;
    requestLabel->setText(QStringLiteral("Last request: ") + text);
}

void MainWindow::switchToPage(const QString& key)
{
    pageKey = key;
}

void MainWindow::logout()
{
    if (loggingOut)
        return;
    loggingOut = true;
    if (store)
        store->clearSession();
    emit sessionLoggedOut();
}

void MainWindow::closeEvent(QCloseEvent* event)
{
    if (trayIcon)
        trayIcon->hide();
    event->accept();
    if (!loggingOut)
        QCoreApplication::quit();
}

} // namespace zuvenika
