#pragma once
// The edge store's lock as its tests count it.

#include "services/edge/EdgeStoreLock.h"

namespace zuvenika {

class EdgeStoreLockTestAccess
{
public:
    // How often the lock has been taken since the program started.
    static quint64 taken() { return EdgeStoreLock::taken.load(); }
    // Whether the calling thread holds it now.
    static bool heldHere() { return EdgeStoreLock::heldHere(); }
};

} // namespace zuvenika
