#include "services/GuiThreadCalls.h"

#include <QCoreApplication>

namespace zuvenika {

void GuiThreadCalls::post(std::function<void()> call)
{
    QCoreApplication* app = QCoreApplication::instance();
    if (!app)
        return;
    // One receiver on the application's thread, never destroyed: a call may still be posted while
    // the program's statics are destroyed.
    static GuiThreadCalls* receiver = [app] {
        auto* made = new GuiThreadCalls;
        made->moveToThread(app->thread());
        return made;
    }();
    {
        std::lock_guard<std::mutex> lock(receiver->mutex);
        receiver->waiting.push_back(std::move(call));
    }
    // By name: Qt makes up the queued call itself, and it carries nothing of this thread's.
    QMetaObject::invokeMethod(receiver, "runWaiting", Qt::QueuedConnection);
}

void GuiThreadCalls::runWaiting()
{
    std::vector<std::function<void()>> calls;
    {
        std::lock_guard<std::mutex> lock(mutex);
        calls.swap(waiting);
    }
    // A call posted meanwhile waits for its own turn, which finds the list empty or runs it then.
    for (const std::function<void()>& call : calls)
        call();
}

} // namespace zuvenika
