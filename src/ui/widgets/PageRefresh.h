#pragma once

#include <QObject>

#include <functional>

class QTimer;
class QWidget;

namespace zuvenika {

// How a page that rebuilds from the store keeps up with it: however many changes are announced
// in one turn of the event loop, the page rebuilds once, on the next turn; a page not made yet,
// or hidden in the window's stack, rebuilds once when it shows. A page without a parent (as the
// tests hold one) counts as shown.
class PageRefresh : public QObject
{
    Q_OBJECT
public:
    // ready: whether the page's widgets are made; rebuild: the rebuild itself.
    PageRefresh(QWidget* page, std::function<bool()> ready, std::function<void()> rebuild);

    // Asks for one rebuild.
    void request();
    // From the page's show event: runs the rebuild still owed.
    void shown();
    // From the rebuild, once it has read the store: what was announced meanwhile is in that read.
    void settled();

private:
    QWidget* page = nullptr;
    std::function<bool()> ready;
    QTimer* timer = nullptr;
    bool owed = true; // the first rebuild comes with the first show (or the first use)
};

} // namespace zuvenika
