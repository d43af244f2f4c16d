#pragma once

#include <QList>
#include <QMainWindow>
#include <QPointer>
#include <QString>

class QAction;
class QLabel;
class QMenu;
class QSystemTrayIcon;

namespace zuvenika {

class ApiClient;
class LockOverlay;
class SyncEngine;
class VaultDatabase;

// Stand-in for the main window (sidebar, pages, menus, services) until it is built: one plain
// window with the constructor, signals and calls the start-up relies on. It shows that the
// workspace is open and the last request handed to it; it runs no page and starts no service.
// It carries the lock overlay with a small File menu and tray menu, whose actions the lock
// disables while it is shown.
class MainWindow : public QMainWindow
{
    Q_OBJECT
public:
    MainWindow(VaultDatabase* store, ApiClient* apiClient, SyncEngine* syncEngine, QWidget* parent = nullptr);
    ~MainWindow() override;

    void handleExternalArgument(const QString& text);
    void switchToPage(const QString& pageKey);
    // Ends the session (the store forgets it) and hands over to the session launcher, which
    // deletes this window and shows the sign-in window.
    void logout();
    // The lock command: locks when a screen-lock PIN is set, otherwise points to the settings.
    void lockScreen();

    QString lastExternalArgument() const { return lastArgument; }
    QString currentPageKey() const { return pageKey; }

signals:
    void sessionLoggedOut();

public:
    LockOverlay* lockOverlay = nullptr;
    QMenu* trayMenu = nullptr;
    QSystemTrayIcon* trayIcon = nullptr; // null when the desktop has no tray

protected:
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void buildMenus();
    void setMenusEnabled(bool enabled);

    VaultDatabase* store = nullptr;
    ApiClient* api = nullptr;
    SyncEngine* sync = nullptr;
    QLabel* requestLabel = nullptr;
    QString lastArgument;
    QString pageKey = QStringLiteral("dashboard");
    bool loggingOut = false;
    QList<QPointer<QAction>> disabledByLock;
};

} // namespace zuvenika
