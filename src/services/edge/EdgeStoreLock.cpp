/*
 * A scope guard over one static mutex: construction locks it, destruction releases it, and a
 * thread-local flag records which thread is the holder.
 */
#include "services/edge/EdgeStoreLock.h"

#include <QMutex>

namespace zuvenika {

namespace {

QMutex edgeStoreMutex;
// One copy per thread, so a thread that is still waiting for the mutex reads false.
thread_local bool edgeStoreLockHeldHere = false;

} // namespace

std::atomic<quint64> EdgeStoreLock::taken{0};

EdgeStoreLock::EdgeStoreLock()
{
    if (edgeStoreLockHeldHere)
        qFatal("The edge store's lock was taken again by the operation that holds it.");
    edgeStoreMutex.lock();
    edgeStoreLockHeldHere = true;
    taken.fetch_add(1, std::memory_order_relaxed);
}

bool EdgeStoreLock::heldHere()
{
    return edgeStoreLockHeldHere;
}

EdgeStoreLock::~EdgeStoreLock()
{
    edgeStoreLockHeldHere = false;
    edgeStoreMutex.unlock();
}

} // namespace zuvenika
