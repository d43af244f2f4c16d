#pragma once

#include "FuzzCloud.h"
#include "FuzzStore.h"

#include "services/sync/SyncEngine.h"

#include <functional>

namespace zuvenika::fuzz {

// The sync engine of a fuzz target on its store, signed in to the in-process cloud.
class FuzzSync
{
public:
    FuzzSync();

    VaultCore& db() { return store.db(); }
    SyncEngine& engine() { return sync; }

    // Runs `start` (which begins a sync chain) with requests of `path` answered by `reply` and all
    // others failing, until the engine reports that the chain ended.
    void run(const QString& path, const FuzzReply& reply, const std::function<void()>& start);

private:
    FuzzStore store;
    FuzzCloud cloud;
    SyncEngine sync;
    bool ended = false;
};

} // namespace zuvenika::fuzz
