// The software-update banner and the update centre.
#include "mainwindow/MainWindow.h"

#include "core/AppConstants.h"
#include "mainwindow/SoftwareUpdaterDialog.h"
#include "services/update/SoftwareUpdateCheck.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QTimer>

namespace zuvenika {

void MainWindow::openSoftwareUpdaterDialog(bool autoCheck)
{
    if (!updateCheck)
        return;
    SoftwareUpdaterDialog dialog(updateCheck, this);
    connect(&dialog, &SoftwareUpdaterDialog::releaseChecked, this, &MainWindow::refreshUpdateBanner);
    // The banner opens it only for a release already known; the other ways in check at once.
    if (autoCheck)
        QTimer::singleShot(80, &dialog, &SoftwareUpdaterDialog::pressCheckLive);
    dialog.exec();
}

void MainWindow::refreshUpdateBanner()
{
    if (!updateCheck || !updateCheck->isUpdateAvailable() || updateBannerDismissed) {
        if (updateBanner)
            updateBanner->hide();
        return;
    }
    ensureUpdateBanner();
    const QString notes = updateCheck->releaseNotes();
    updateBannerLabel->setTextFormat(Qt::PlainText); // the notes come from the update server
    updateBannerLabel->setText(
        QStringLiteral("Software Update Available: Zuvenika Rovez v%1 (Installed: v%2)  ·  %3")
            .arg(updateCheck->latestVersion(), QString::fromLatin1(AppConstants::kAppVersion),
                 notes.isEmpty() ? QStringLiteral("New features, performance & security improvements ready to install.")
                                 : notes));
    updateBanner->show();
}

} // namespace zuvenika
