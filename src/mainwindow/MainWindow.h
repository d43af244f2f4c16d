#pragma once

#include <QMainWindow>
#include <QString>

class QLabel;

namespace zuvenika {

class ApiClient;
class SyncEngine;
class VaultDatabase;

// Stand-in for the main window (sidebar, pages, menus, services) until it is built: one plain
// window with the constructor, signals and calls the start-up relies on. It shows that the
// workspace is open and the last request handed to it; it runs no page and starts no service.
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

    QString lastExternalArgument() const { return lastArgument; }
    QString currentPageKey() const { return pageKey; }

signals:
    void sessionLoggedOut();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    VaultDatabase* store = nullptr;
    ApiClient* api = nullptr;
    SyncEngine* sync = nullptr;
    QLabel* requestLabel = nullptr;
    QString lastArgument;
    QString pageKey = QStringLiteral("dashboard");
    bool loggingOut = false;
};

} // namespace zuvenika
