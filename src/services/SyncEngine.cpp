#include "services/SyncEngine.h"

#include "services/placeholders/PlaceholderCalls.h"

#include <QTimer>

namespace zuvenika {

SyncEngine::SyncEngine(VaultDatabase* store, ApiClient* apiClient, QObject* parent)
    : QObject(parent)
    , store(store)
    , api(apiClient)
    , periodic(new QTimer(this))
    , heartbeatDebounce(new QTimer(this))
{
    periodic->setInterval(30000);
    heartbeatDebounce->setInterval(1000);
    heartbeatDebounce->setSingleShot(true);
}

SyncEngine::~SyncEngine() = default;

void SyncEngine::synchronizeNow()
{
    PlaceholderCalls::record(QStringLiteral("SyncEngine::synchronizeNow()"));
}

void SyncEngine::startPeriodicSync()
{
    PlaceholderCalls::record(QStringLiteral("SyncEngine::startPeriodicSync()"));
    periodic->start();
}

void SyncEngine::stopPeriodicSync()
{
    PlaceholderCalls::record(QStringLiteral("SyncEngine::stopPeriodicSync()"));
    periodic->stop();
    heartbeatDebounce->stop();
}

void SyncEngine::pushMonitorHeartbeat()
{
    PlaceholderCalls::record(QStringLiteral("SyncEngine::pushMonitorHeartbeat()"));
}

void SyncEngine::pushOutboxFast()
{
    PlaceholderCalls::record(QStringLiteral("SyncEngine::pushOutboxFast()"));
}

void SyncEngine::setLanPort(quint16 port)
{
    PlaceholderCalls::record(QStringLiteral("SyncEngine::setLanPort(%1)").arg(port));
    lanServerPort = port;
}

} // namespace zuvenika
