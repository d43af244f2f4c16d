/*
 * Runs a sync chain to its end, taken as any state other than Syncing.
 */
#include "FuzzSync.h"

#include "FuzzRuntime.h"

namespace zuvenika::fuzz {

FuzzSync::FuzzSync()
    : cloud(store.db())
    , sync(&store.db(), &cloud.client())
{
    QObject::connect(&sync, &SyncEngine::syncStateChanged, &sync, [this](SyncEngine::State state) {
        if (state != SyncEngine::State::Syncing)
            ended = true;
    });
}

void FuzzSync::run(const QString& path, const FuzzReply& reply, const std::function<void()>& start)
{
    cloud.answer(path, reply);
    // Cleared before start(), or a chain ending inside that call would have its end erased.
    ended = false;
    start();
    FuzzRuntime::runUntil([this] { return ended; });
}

} // namespace zuvenika::fuzz
