#include "app/SessionLauncher.h"

#include "app/StartupTrace.h"
#include "app/ZuvenikaApplication.h"
#include "mainwindow/MainWindow.h"

#include <QTimer>

namespace zuvenika {

SessionLauncher::SessionLauncher(VaultDatabase* store, ApiClient* api, SyncEngine* sync,
                                 std::unique_ptr<MainWindow>* windowSlot, ZuvenikaApplication* app,
                                 QString launchArgument)
    : store(store)
    , api(api)
    , sync(sync)
    , slot(windowSlot)
    , app(app)
    , launchArgument(std::move(launchArgument))
{
}

bool SessionLauncher::run()
{
    slot->reset(new MainWindow(store, api, sync));
    MainWindow* window = slot->get();
    QObject::connect(window, &MainWindow::sessionLoggedOut, app, [this] {
        // The window is deleted from the event loop, never inside its own signal.
        QTimer::singleShot(0, app, [this] {
            slot->reset();
            if (!run())
                QCoreApplication::exit(0);
        });
    }, Qt::QueuedConnection);
    StartupTrace::watchFirstPaint(window);
    window->show();
    StartupTrace::note(QStringLiteral("main-window-created"));
    if (!launchArgument.isEmpty() && !launchArgumentHandled) {
        launchArgumentHandled = true;
        StartupTrace::note(QStringLiteral("external-argument: ") + launchArgument);
        window->handleExternalArgument(launchArgument);
    }
    return true;
}

} // namespace zuvenika
