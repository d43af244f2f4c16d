#pragma once

#include <QtGlobal>

#include <atomic>

namespace zuvenika {

// The edge store's one process-wide lock. Every operation that changes an edge list holds it from
// before its read until after its write, so that two changes never interleave; it is taken before
// the store's own lock (inside getSecret and setSecret), never after. Readers take no lock.
//
// It is not recursive: an operation that holds it calls no other changing operation. Taking it
// twice on one thread would hang that thread for good, so it stops the program with a message
// instead.
class EdgeStoreLock
{
public:
    EdgeStoreLock();
    ~EdgeStoreLock();
    EdgeStoreLock(const EdgeStoreLock&) = delete;
    EdgeStoreLock& operator=(const EdgeStoreLock&) = delete;

private:
    friend class EdgeStoreLockTestAccess;
    // How often the lock was taken since the program started.
    static std::atomic<quint64> taken;
    // Whether the calling thread holds the lock.
    static bool heldHere();
};

} // namespace zuvenika
