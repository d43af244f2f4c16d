#pragma once
// Shared by the sync engine's tests: a store signed in to a stand-in cloud as tenant "t-sync",
// the cloud client and the engine, and the states the engine reported.

#include "StandInCloud.h"
#include "TempStore.h"

#include "services/ApiClient.h"
#include "services/sync/SyncEngine.h"
#include "store/settings/TenantConfig.h"
#include "store/VaultCore.h"

#include <QTest>

#include <functional>
#include <memory>

namespace zuvenika::test {

class SyncFixture
{
public:
    static inline const QString kTenant = QStringLiteral("t-sync");

    struct Reported
    {
        SyncEngine::State state;
        QString message;
        int pending;
    };

    // tls: the stand-in speaks https with it (the test must trust it for its client).
    bool open(const TestCertificate* tls = nullptr)
    {
        temp = std::make_unique<TempStore>();
        if (!temp->open() || !cloud.start(tls))
            return false;
        TenantConfig tenant;
        tenant.id = kTenant;
        tenant.name = QStringLiteral("Duka la Sync");
        if (!store().saveTenantConfig(tenant) || !cloud.signIn(store()))
            return false;
        api = std::make_unique<ApiClient>(&store());
        api->setTransferTimeoutMs(1500); // a silent peer fails quickly
        engine = std::make_unique<SyncEngine>(&store(), api.get());
        QObject::connect(engine.get(), &SyncEngine::syncStateChanged, engine.get(),
                         [this](SyncEngine::State s, const QString& m, int p) { reported.append({s, m, p}); });
        return true;
    }

    ~SyncFixture()
    {
        engine.reset();
        api.reset();
        temp.reset();
    }

    VaultCore& store() { return temp->store(); }

    VaultDatabase& whole() { return temp->whole(); }
    TempStore& files() { return *temp; }

    // Waits until the engine reports a state other than Syncing after the first `from` reports.
    bool waitForEnd(int from = 0, int timeoutMs = 8000)
    {
        return QTest::qWaitFor(
            [&] {
                for (int i = from; i < reported.size(); ++i)
                    if (reported[i].state != SyncEngine::State::Syncing)
                        return true;
                return false;
            },
            timeoutMs);
    }
    // The first report after `from` that is not Syncing.
    Reported endState(int from = 0) const
    {
        for (int i = from; i < reported.size(); ++i)
            if (reported[i].state != SyncEngine::State::Syncing)
                return reported[i];
        return {SyncEngine::State::Syncing, QString(), -1};
    }
    // Runs work (a step or a quick push) and waits for the end of the chain it starts.
    Reported runToEnd(const std::function<void()>& work)
    {
        const int from = reported.size();
        work();
        [&] { QVERIFY(waitForEnd(from)); }();
        return endState(from);
    }
    QStringList messages() const
    {
        QStringList out;
        for (const Reported& r : reported)
            out << r.message;
        return out;
    }

    std::unique_ptr<TempStore> temp;
    StandInCloud cloud;
    std::unique_ptr<ApiClient> api;
    std::unique_ptr<SyncEngine> engine;
    QList<Reported> reported;
};

} // namespace zuvenika::test
