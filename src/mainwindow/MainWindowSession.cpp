// Ending and handing over the session: logout and the operator switcher.
#include "mainwindow/MainWindow.h"

#include "pages/placeholders/DevicesEcosystemPage.h"
#include "services/SyncEngine.h"
#include "services/placeholders/LanClusterBeacon.h"
#include "services/placeholders/LanSyncServer.h"
#include "store/VaultDatabase.h"

namespace zuvenika {

void MainWindow::openSwitchOperatorDialog()
{
    // Not built yet: the operator switcher (staff PIN, owner's screen-lock PIN, sign-out) comes
    // with operator switching. Until then the user dock's button and the lock fallback open
    // nothing; signing out stays in the File menu.
}

void MainWindow::performLogout()
{
    // The question about an open shift comes with operator switching; until then the logout
    // ends the session at once.
    logout();
}

void MainWindow::logout()
{
    if (loggingOut)
        return;
    loggingOut = true; // closing the window now neither backs up nor quits
    dismissEmbeddedModule();
    if (devicesPage)
        devicesPage->closeAllExternalDisplays();
    // The session's background work stops before the store forgets the session.
    if (clusterBeacon)
        clusterBeacon->stopBroadcasting();
    if (lanServer)
        lanServer->stop();
    if (syncEngine)
        syncEngine->stopPeriodicSync();
    if (db)
        db->clearSession();
    emit sessionLoggedOut();
}

} // namespace zuvenika
