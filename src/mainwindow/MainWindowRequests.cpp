// Launch arguments, links of the program's own scheme and opened files: what a text from the
// command line, a second launch or the desktop's file-open event asks the window to open.
#include "mainwindow/MainWindow.h"

#include "core/PermissionMatrix.h"
#include "pages/documents/DocumentsPage.h"
#include "pages/sync/SyncVaultPage.h"
#include "services/sync/SyncEngine.h"
#include "store/VaultCore.h"
#include "ui/UiKit.h"
#include "ui/overlays/LockOverlay.h"

#include <QFileInfo>

namespace zuvenika {

namespace {

enum class Request { None, Pos, NewInvoice, Sync, RestoreBackup };

// The first request the trimmed text matches, in this order: exact options, then the links by
// their prefix, then a backup file by its suffix in any letter case.
Request requestOf(const QString& text)
{
    if (text == QLatin1String("--pos") || text.startsWith(QLatin1String("zuvenika://pos")))
        return Request::Pos;
    if (text == QLatin1String("--new-invoice") || text.startsWith(QLatin1String("zuvenika://invoice")))
        return Request::NewInvoice;
    if (text == QLatin1String("--sync") || text.startsWith(QLatin1String("zuvenika://sync")))
        return Request::Sync;
    if (text.endsWith(QLatin1String(".bkp"), Qt::CaseInsensitive))
        return Request::RestoreBackup;
    return Request::None;
}

} // namespace

void MainWindow::handleExternalArgument(const QString& text)
{
    const QString request = text.trimmed();
    if (request.isEmpty())
        return; // not even raised
    bringToFront();
    // The lock stays in force: a page, editor or restore offer opened now would stand over the
    // lock screen for whoever is at the desk.
    if (lockOverlay && lockOverlay->isLocked())
        return;
    switch (requestOf(request)) {
    case Request::None:
        return;
    case Request::Pos:
        switchToPage(QStringLiteral("pos")); // refuses with its own notice
        return;
    case Request::NewInvoice: {
        if (!db)
            return;
        const PermissionMatrix rights = core->activePermissions();
        // Refused silently, as the request came from outside the window.
        if (rights.effectiveLevel(QStringLiteral("documents")) < AccessLevel::ViewOnly
            || rights.effectiveLevel(QStringLiteral("documents.invoices")) != AccessLevel::FullAccess)
            return;
        if (switchToPage(QStringLiteral("documents")) && documentsPage)
            documentsPage->openNewDocumentDialog(QString()); // the page picks the type itself
        return;
    }
    case Request::Sync:
        if (db && syncEngine
            && core->activePermissions().effectiveLevel(QStringLiteral("sync.cloud")) == AccessLevel::FullAccess)
            syncEngine->synchronizeNow();
        return;
    case Request::RestoreBackup: {
        const QFileInfo file(request);
        if (!file.isFile())
            return; // a backup that is not there is ignored
        if (!db
            || core->activePermissions().effectiveLevel(QStringLiteral("sync.backups")) != AccessLevel::FullAccess) {
            UiKit::showToast(this, QStringLiteral("Access restricted"),
                             QStringLiteral("Only the Business Owner can restore encrypted backups."), true);
            return;
        }
        // Only offered: the restore page names the file and restores nothing without the owner's
        // own confirmation there.
        if (switchToPage(QStringLiteral("sync")) && syncVaultPage)
            syncVaultPage->promptRestoreBackupFromFile(request);
        return;
    }
    }
}

} // namespace zuvenika
