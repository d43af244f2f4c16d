// The software-update banner and the update centre.
#include "mainwindow/MainWindow.h"

namespace zuvenika {

void MainWindow::openSoftwareUpdaterDialog(bool autoCheck)
{
    // Not built yet: the update centre comes later; until then this opens nothing.
    Q_UNUSED(autoCheck)
}

void MainWindow::refreshUpdateBanner()
{
    // Not built yet: the banner shows a newer release once the update centre is built; until then
    // it stays hidden, as it starts.
}

} // namespace zuvenika
