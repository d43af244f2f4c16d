#pragma once

#include <QObject>

#include <functional>
#include <mutex>
#include <vector>

namespace zuvenika {

// Hands work from a thread of its own to the GUI thread. The call, and all its thread wrote before
// posting it, pass to the GUI thread under a lock of this class's own: a functor posted through
// Qt's event queue is made on one thread and freed on the other, ordered by a lock inside Qt only,
// which the thread-sanitizer build cannot see.
class GuiThreadCalls : public QObject
{
    Q_OBJECT

public:
    // Runs `call` on the application's thread, queued (from that thread too). Nothing runs without
    // an application; `call` checks for itself that what it works on is still there.
    static void post(std::function<void()> call);

private:
    GuiThreadCalls() = default;
    Q_INVOKABLE void runWaiting();

    std::mutex mutex;
    std::vector<std::function<void()>> waiting; // guarded by mutex
};

} // namespace zuvenika
