#pragma once

#include <QObject>

#include <functional>

class QEvent;
class QWidget;

namespace zuvenika {

class VaultDatabase;

// Turns a burst of the store's change announcements (dataChanged, permissionsChanged) into one
// refresh of a page: any number in one turn of the event loop refresh it once, on the next turn;
// while the page is hidden they only mark it out of date, and it refreshes once when it is shown
// again. Until the page is built (arm()) announcements are ignored: the build reads the store.
class CoalescedRefresh : public QObject
{
    Q_OBJECT
public:
    // Lives with the page; the store may be null.
    CoalescedRefresh(QWidget* page, VaultDatabase* store, std::function<void()> refresh);

    // The page has its widgets: announcements count from now on.
    void arm() { armed = true; }
    // A change was announced.
    void request();
    // The page just refreshed by itself: nothing is owed.
    void markFresh() { outOfDate = false; }
    bool isOutOfDate() const { return outOfDate; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void runQueued();

    QWidget* page = nullptr;
    std::function<void()> refresh;
    bool armed = false;
    bool queued = false;
    bool outOfDate = false;
};

} // namespace zuvenika
