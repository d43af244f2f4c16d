// Ending and handing over the session: logout and the operator switcher.
#include "mainwindow/MainWindow.h"

#include "pages/placeholders/DevicesEcosystemPage.h"
#include "services/SyncEngine.h"
#include "services/placeholders/LanClusterBeacon.h"
#include "services/placeholders/LanSyncServer.h"
#include "store/VaultDatabase.h"

#include <QMessageBox>
#include <QPushButton>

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

void MainWindow::promptCloudSignIn()
{
    if (loggingOut)
        return;
    if (cloudSignInPrompt) {
        cloudSignInPrompt->raise();
        return;
    }
    auto* box = new QMessageBox(QMessageBox::Warning, QStringLiteral("Sign In Again"),
                                QStringLiteral("The cloud no longer accepts this session, so syncing has stopped. "
                                               "Sign in again to resume it. Everything recorded on this computer "
                                               "stays here and is sent once you are signed in."),
                                QMessageBox::NoButton, this);
    box->setObjectName(QStringLiteral("CloudSignInPrompt"));
    QPushButton* signIn = box->addButton(QStringLiteral("Sign In"), QMessageBox::AcceptRole);
    box->addButton(QStringLiteral("Later"), QMessageBox::RejectRole);
    box->setDefaultButton(signIn);
    box->setAttribute(Qt::WA_DeleteOnClose);
    connect(box, &QMessageBox::buttonClicked, this, [this, signIn](QAbstractButton* clicked) {
        if (clicked == signIn)
            logout(); // the session launcher shows the sign-in window
    });
    cloudSignInPrompt = box;
    box->open();
}

} // namespace zuvenika
