/*
 * Folds requests into one run of a zero-interval timer, or notes a debt that the next showing
 * turns into a request.
 */
#include "ui/widgets/PageRefresh.h"

#include <QTimer>
#include <QWidget>

namespace zuvenika {

PageRefresh::PageRefresh(QWidget* page_, std::function<bool()> ready_, std::function<void()> rebuild)
    : QObject(page_)
    , page(page_)
    , ready(std::move(ready_))
{
    timer = new QTimer(this);
    timer->setSingleShot(true);
    timer->setInterval(0);
    connect(timer, &QTimer::timeout, this, std::move(rebuild));
}

void PageRefresh::request()
{
    if (!ready() || (page->parentWidget() && !page->isVisibleTo(page->window()))) {
        timer->stop();
        owed = true;
        return;
    }
    if (!timer->isActive())
        timer->start();
}

void PageRefresh::shown()
{
    if (owed)
        request();
}

// The rebuild has to call this: the debt is cleared only here, and while it stands each showing
// asks again.
void PageRefresh::settled()
{
    timer->stop();
    owed = false;
}

} // namespace zuvenika
