// Launching, redrawing and closing the display windows on the desktop's screens.
#include "dialogs/displays/DisplayScreenManager.h"

#include "dialogs/displays/CustomerPosDisplayWindow.h"
#include "dialogs/displays/KioskDisplayWindow.h"
#include "dialogs/displays/QueueDisplayWindow.h"
#include "dialogs/displays/StatusBoardWindow.h"

#include <QGuiApplication>
#include <QScreen>

#include <algorithm>

namespace zuvenika {

DisplayScreenManager::DisplayScreenManager(VaultDatabase* db_, QObject* parent)
    : QObject(parent)
    , db(db_)
{
}

// launchDisplay() gives the windows no parent, so without this call they would stay open after the
// manager is gone.
DisplayScreenManager::~DisplayScreenManager()
{
    closeAllDisplays();
}

// An area of 1920 x 1040 gives 1160 x 720 at (380, 160); one of 1024 x 768 gives 944 x 688.
QRect DisplayScreenManager::windowedGeometry(const QRect& available)
{
    QRect placed(0, 0, std::min(available.width(), 1240) - 80, std::min(available.height(), 800) - 80);
    placed.moveCenter(available.center());
    return placed;
}

QWidget* DisplayScreenManager::launchDisplay(int screenIndex, const QString& mode, bool fullScreen,
                                             const QString& title, const QString& extra)
{
    QWidget* window = nullptr;
    // Only the kiosk is connected back to the manager, since its tickets change what the others
    // show. The kiosk and the status board take no extra text.
    if (mode == QLatin1String("kiosk_self_service") || mode == QLatin1String("kiosk")) {
        auto* kiosk = new KioskDisplayWindow(db, title);
        connect(kiosk, &KioskDisplayWindow::ticketIssued, this, &DisplayScreenManager::onKioskTicketIssued);
        window = kiosk;
    } else if (mode == QLatin1String("status_board") || mode == QLatin1String("board")) {
        window = new StatusBoardWindow(db, title);
    } else if (mode == QLatin1String("customer_pos")) {
        window = new CustomerPosDisplayWindow(db, title, extra);
    } else {
        window = new QueueDisplayWindow(db, title, extra);
    }
    window->setAttribute(Qt::WA_DeleteOnClose);

    const QList<QScreen*> screens = QGuiApplication::screens();
    // With two screens, an index of -1 or 2 falls back to the primary one. That can be null when
    // there are no screens, and the window is then shown unplaced.
    QScreen* screen =
        screenIndex < 0 || screenIndex >= screens.size() ? QGuiApplication::primaryScreen() : screens.at(screenIndex);
    if (!screen) {
        window->show();
    } else if (fullScreen) {
        window->setScreen(screen);
        // Placed on the chosen screen before going full screen, so that it fills that screen and
        // not the one it would have opened on.
        window->setGeometry(screen->geometry());
        window->showFullScreen();
    } else {
        window->setScreen(screen);
        // The available area leaves out task bars and docks, which full screen covers.
        const QRect placed = windowedGeometry(screen->availableGeometry());
        window->resize(placed.size());
        window->move(placed.topLeft());
        window->show();
    }
    window->raise();
    window->activateWindow();
    openDisplays.append(QPointer<QWidget>(window));
    return window;
}

void DisplayScreenManager::refreshAllDisplays()
{
    // A copy: a redraw runs no event loop, but the list must not change under the walk anyway.
    const QList<QPointer<QWidget>> windows = openDisplays;
    for (const QPointer<QWidget>& w : windows) {
        if (!w)
            continue;
        // A kiosk matches none of these casts and is passed over: it shows no shared data and runs
        // its own clock.
        if (auto* queue = qobject_cast<QueueDisplayWindow*>(w.data()))
            queue->refreshDisplay();
        else if (auto* board = qobject_cast<StatusBoardWindow*>(w.data()))
            board->refreshBoard();
        else if (auto* counter = qobject_cast<CustomerPosDisplayWindow*>(w.data()))
            counter->refreshLatestSale();
    }
}

void DisplayScreenManager::closeAllDisplays()
{
    const QList<QPointer<QWidget>> windows = openDisplays;
    for (const QPointer<QWidget>& w : windows)
        if (w)
            w->close();
    // The entries are dropped at once, though Qt deletes the closed windows a little later.
    openDisplays.clear();
}

int DisplayScreenManager::activeDisplayCount() const
{
    // Visibility is tested as well because a closed window is hidden at once but its pointer turns
    // null only when the deferred deletion runs.
    return int(std::count_if(openDisplays.begin(), openDisplays.end(),
                             [](const QPointer<QWidget>& w) { return w && w->isVisible(); }));
}

void DisplayScreenManager::onKioskTicketIssued()
{
    // The redraw comes first, so whoever receives queueChanged() finds the displays already up to
    // date.
    refreshAllDisplays();
    emit queueChanged();
}

} // namespace zuvenika
