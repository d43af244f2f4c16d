#include "services/hardware/OffGuiThread.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QThread>

#include <thread>

namespace zuvenika {

void runOffGuiThread(const std::function<void()>& work)
{
    QCoreApplication* app = QCoreApplication::instance();
    if (!app || QThread::currentThread() != app->thread()) {
        work();
        return;
    }
    QEventLoop loop;
    // The loop only keeps the window going; what the work wrote reaches this thread through the
    // join, which orders it for every reader (and for the tools that check the order).
    std::thread worker([&] {
        work();
        // By name: Qt makes up the call itself. A functor made up on this thread and freed on the GUI
        // thread is ordered only by Qt's event queue, which the thread-sanitizer build cannot see.
        QMetaObject::invokeMethod(&loop, "quit", Qt::QueuedConnection);
    });
    loop.exec(QEventLoop::ExcludeUserInputEvents);
    worker.join();
}

} // namespace zuvenika
