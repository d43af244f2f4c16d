#include "services/SyncEngine.h"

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

} // namespace zuvenika
