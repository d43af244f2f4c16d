#pragma once

#include <QString>

#include <memory>

class QObject;

namespace zuvenika {

class ApiClient;
class AuthWindow;
class MainWindow;
class SyncEngine;
class VaultDatabase;

// Decides, each time a main window is about to be built, whether the stored session may be
// resumed (demo sessions end, an owner session needs a verified address, a staff session is
// checked against the staff record), runs the sign-in window when there is none, then puts the
// main window into the start-up's window slot and shows it. The launch argument goes to the first
// window only; a logout deletes the window and runs the launcher again.
class SessionLauncher
{
public:
    // context receives the logout connection (the application object).
    SessionLauncher(VaultDatabase* store, ApiClient* api, SyncEngine* sync,
                    std::unique_ptr<MainWindow>* windowSlot, QObject* context, QString launchArgument);
    ~SessionLauncher();

    // A sign-in window built ahead (without its store), for the first run to show when it needs
    // one; dropped when the stored session goes straight to the main window.
    void useSignInWindow(std::unique_ptr<AuthWindow> window);

    // True when a main window is up; false when the user closed the sign-in window.
    bool run();

    // The checks of the stored session, without any window; true when a session is still stored.
    bool screenStoredSession();
    static bool isDemoSession(const QString& token, const QString& tenantId);

private:
    bool staffSessionStillValid(const QString& token) const;
    void relaunchAfterLogout();

    VaultDatabase* store;
    ApiClient* api;
    SyncEngine* sync;
    std::unique_ptr<MainWindow>* slot;
    QObject* context;
    QString launchArgument;
    bool launchArgumentHandled = false;
    std::unique_ptr<AuthWindow> builtAhead;
};

} // namespace zuvenika
