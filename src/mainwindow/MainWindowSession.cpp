// Ending and handing over the session: logout and the operator switcher.
#include "mainwindow/MainWindow.h"

#include "core/StoredTime.h"
#include "dialogs/CloudSignInDialog.h"
#include "dialogs/SwitchOperatorDialog.h"
#include "pages/devices/DevicesEcosystemPage.h"
#include "pages/pos/PosPage.h"
#include "services/lan/LanClusterBeacon.h"
#include "services/lan/LanSyncServer.h"
#include "services/sync/SyncEngine.h"
#include "store/VaultCore.h"
#include "store/staff/AttendanceRecord.h"
#include "ui/UiKit.h"

#include <QMessageBox>
#include <QPushButton>

namespace zuvenika {

void MainWindow::openSwitchOperatorDialog()
{
    if (!db)
        return;
    SwitchOperatorDialog dialog(db, this);
    if (dialog.exec() == QDialog::Accepted) {
        // The store's change of operator has already re-applied the rights and reloaded the pages;
        // the dock shows the operator and role as the store now reports them.
        UiKit::showToast(this, QStringLiteral("Switched Active User"),
                         userNameLabel->text() + QStringLiteral(" · ") + workspaceRoleLabel->text());
        return;
    }
    if (dialog.signOutRequested())
        performLogout();
}

void MainWindow::performLogout()
{
    if (!db || loggingOut)
        return;
    AttendanceRecord shift;
    if (core->activeShiftForSession(&shift)) {
        QMessageBox box(QMessageBox::Question, QStringLiteral("End Shift Before Signing Out?"),
                        QStringLiteral("%1 is still clocked in on shift since %2.\n\nWould you like to Clock Out "
                                       "before signing out?")
                            .arg(shift.staff_name, StoredTime::localClock(shift.check_in)),
                        QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, this);
        box.setObjectName(QStringLiteral("EndShiftQuestion"));
        box.setDefaultButton(QMessageBox::Yes);
        const int answer = box.exec();
        if (answer == QMessageBox::Yes) {
            QString refusal;
            if (core->finishShiftCheckOut(shift.id, QString(), &refusal)) {
                if (syncEngine)
                    syncEngine->pushOutboxFast();
            } else {
                // Another person's shift stays open: say so rather than sign out as if it closed.
                QMessageBox left(QMessageBox::Information, QStringLiteral("Shift Left Open"),
                                 refusal.isEmpty() ? QStringLiteral("The end of the shift could not be recorded.")
                                                   : refusal + QStringLiteral(" It stays open."),
                                 QMessageBox::Ok, this);
                left.setObjectName(QStringLiteral("ShiftLeftOpen"));
                left.exec();
            }
        } else if (answer != QMessageBox::No) {
            return; // Cancel, Escape or closing the box: the session goes on
        }
    }
    endSession();
}

void MainWindow::endSession()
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
    if (db) {
        // Saved while the session still names its tenant, whose draft it is.
        if (posPage)
            posPage->keepCartForNextSignIn();
        else
            core->clearPosCartDraft();
        core->clearSession();
    }
    // A module dialog dismissed above still has its nested event loop on the stack, inside this
    // window's code; the launcher deletes the window only after that run has returned.
    if (moduleRunDepth > 0) {
        sessionEndPending = true;
        return;
    }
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
            endSession(); // the session launcher shows the sign-in window
    });
    cloudSignInPrompt = box;
    box->open();
}

void MainWindow::promptOwnerCloudSignIn()
{
    if (loggingOut || !db || !syncEngine)
        return;
    if (ownerSignInPrompt) {
        ownerSignInPrompt->raise();
        return;
    }
    auto* dialog = new CloudSignInDialog(db, api, core->pendingOutboxCount(core->currentTenantId()), this);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    connect(dialog, &QDialog::accepted, this, [this] {
        UiKit::showToast(this, QStringLiteral("Signed in to the cloud"),
                         QStringLiteral("The changes recorded on this computer are being sent."));
        if (syncEngine)
            syncEngine->synchronizeNow();
    });
    ownerSignInPrompt = dialog;
    dialog->open();
}

} // namespace zuvenika
