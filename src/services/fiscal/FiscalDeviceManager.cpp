// Fiscal signing: the manager's life.
#include "services/fiscal/FiscalDeviceManager.h"

#include "services/hardware/HardwareManager.h"

#include <QDeadlineTimer>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QThread>

namespace zuvenika {

FiscalDeviceManager::FiscalDeviceManager(VaultCore* store, ApiClient* api, HardwareManager* hardware,
                                         QObject* parent)
    : QObject(parent)
    , store(store)
    , api(api)
    , hardware(hardware)
    , nam(std::make_unique<QNetworkAccessManager>())
    , aliveFlag(std::make_shared<std::atomic_bool>(true))
{
    endpoints.append(DiscoveredFiscalEndpoint{QStringLiteral("kra_oscu"),
                                              QStringLiteral("KRA eTIMS OSCU Portal (Online Real-Time Tax Signing)"),
                                              QStringLiteral("Cloud Gateway"), onlineServiceAddress(), true});
}

FiscalDeviceManager::~FiscalDeviceManager()
{
    aliveFlag->store(false, std::memory_order_release);
    if (discoveryThread) {
        discoveryThread->wait(QDeadlineTimer(2000));
        // A thread still running after the wait is left to end on its own (the flag is already
        // false); only a finished one is deleted here.
        if (discoveryThread && discoveryThread->isFinished())
            delete discoveryThread.data();
    }
    // Requests still in flight are dropped: their callbacks never run.
    for (QNetworkReply* reply : nam->findChildren<QNetworkReply*>()) {
        reply->disconnect(this);
        reply->abort();
    }
    nam.reset();
}

void FiscalDeviceManager::setTransferTimeoutMs(int ms)
{
    timeoutMs = ms > 0 ? ms : kTransferTimeoutMs;
}

} // namespace zuvenika
