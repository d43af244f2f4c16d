/*
 * Passes change requests to a refresh callback through two flags: one marks a run already waiting
 * on a zero timer, the other a change that came while the page was hidden, which the event filter
 * on the page acts on at its next show.
 */
#include "ui/widgets/CoalescedRefresh.h"

#include "store/VaultDatabase.h"

#include <QEvent>
#include <QTimer>
#include <QWidget>

#include <utility>

namespace zuvenika {

CoalescedRefresh::CoalescedRefresh(QWidget* page, VaultDatabase* store, std::function<void()> refresh)
    : QObject(page)
    , page(page)
    , refresh(std::move(refresh))
{
    if (store) {
        connect(store, &VaultDatabase::dataChanged, this, &CoalescedRefresh::request);
        connect(store, &VaultDatabase::permissionsChanged, this, &CoalescedRefresh::request);
    }
    page->installEventFilter(this);
}

void CoalescedRefresh::request()
{
    if (!armed)
        return;
    if (!page->isVisible()) {
        outOfDate = true;
        return;
    }
    if (queued)
        return;
    queued = true;
    QTimer::singleShot(0, this, &CoalescedRefresh::runQueued);
}

void CoalescedRefresh::runQueued()
{
    // Cleared before the callback runs, so a change announced during the refresh queues another
    // run.
    queued = false;
    if (!page->isVisible()) {
        outOfDate = true;
        return;
    }
    refresh();
}

// Leaves outOfDate set; until markFresh() is called, each such show refreshes again.
bool CoalescedRefresh::eventFilter(QObject* watched, QEvent* event)
{
    // Shown by the program (a page switch), not by the window coming back from the task bar.
    if (watched == page && event->type() == QEvent::Show && !event->spontaneous() && outOfDate)
        refresh();
    return QObject::eventFilter(watched, event);
}

} // namespace zuvenika
