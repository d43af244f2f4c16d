#pragma once

#include <QString>

#include <memory>

namespace zuvenika {

class ApiClient;
class MainWindow;
class SyncEngine;
class VaultDatabase;
class ZuvenikaApplication;

// Puts the main window of a session into the start-up's window slot and shows it. The launch
// argument goes to the first window only; a logout deletes the window and runs the launcher again.
//
// Until the sign-in window exists, every run resumes straight into the main window.
class SessionLauncher
{
public:
    SessionLauncher(VaultDatabase* store, ApiClient* api, SyncEngine* sync,
                    std::unique_ptr<MainWindow>* windowSlot, ZuvenikaApplication* app, QString launchArgument);

    // True when a main window is up; false when the user left without signing in.
    bool run();

private:
    VaultDatabase* store;
    ApiClient* api;
    SyncEngine* sync;
    std::unique_ptr<MainWindow>* slot;
    ZuvenikaApplication* app;
    QString launchArgument;
    bool launchArgumentHandled = false;
};

} // namespace zuvenika
