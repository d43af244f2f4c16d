#pragma once
// Shared by the main window's tests: a real sync engine signed in to a stand-in cloud, so what the
// window asks of the engine shows as the requests the cloud receives.

#include "StandInCloud.h"

#include "services/ApiClient.h"
#include "services/sync/SyncEngine.h"
#include "store/VaultCore.h"

#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include <memory>

namespace zuvenika::test {

class CloudEngine
{
public:
    // Signs the store in to the stand-in with a cloud session and makes the engine.
    bool start(VaultCore& store)
    {
        if (!cloud.start() || !cloud.signIn(store))
            return false;
        api = std::make_unique<ApiClient>(&store);
        engine = std::make_unique<SyncEngine>(&store, api.get());
        relay = std::make_unique<QSignalSpy>(engine.get(), &SyncEngine::monitorRelayUpdated);
        return true;
    }

    // Waits until the cycle the window started has ended and its heartbeat has come back, stops
    // the heartbeat's debounce, and forgets the requests so far.
    bool settle()
    {
        const bool ended = QTest::qWaitFor(
            [&] {
                const SyncEngine::State s = engine->state();
                return s != SyncEngine::State::Ready && s != SyncEngine::State::Syncing && !relay->isEmpty();
            },
            8000);
        engine->heartbeatDebounceTimer()->stop();
        cloud.server().clearRequests();
        return ended;
    }

    // The requests of the path that arrive within a short while.
    int arrived(const QString& path, int expected)
    {
        if (expected > 0)
            cloud.waitFor(path, expected, 5000);
        QTest::qWait(150);
        return cloud.count(path);
    }

    StandInCloud cloud;
    std::unique_ptr<ApiClient> api;
    std::unique_ptr<SyncEngine> engine;
    std::unique_ptr<QSignalSpy> relay;
};

} // namespace zuvenika::test
