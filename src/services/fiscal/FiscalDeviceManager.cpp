// Fiscal signing: the manager's life, and the entry point of the fiscal device discovery.
#include "services/fiscal/FiscalDeviceManager.h"

#include "BuildConfig.h"
#include "services/ApiClient.h"

#include <QDeadlineTimer>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QThread>
#include <QTimer>

namespace zuvenika {

FiscalDeviceManager::FiscalDeviceManager(VaultDatabase* store, ApiClient* api, HardwareManager* hardware,
                                         QObject* parent)
    : QObject(parent)
    , store(store)
    , api(api)
    , hardware(hardware)
    , nam(std::make_unique<QNetworkAccessManager>())
    , aliveFlag(std::make_shared<std::atomic_bool>(true))
{
    const QString oscu = ApiClient::trimmedBaseUrl(QString::fromUtf8(build::fiscal::kraEtimsOrigin));
    endpoints.append(DiscoveredFiscalEndpoint{QStringLiteral("kra_oscu"),
                                              QStringLiteral("KRA eTIMS OSCU Portal (Online Real-Time Tax Signing)"),
                                              QStringLiteral("Cloud Gateway"), oscu + QStringLiteral("/api/v1"), true});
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

void FiscalDeviceManager::discoverDevicesAsync(bool announce)
{
    if (discoveryRunning) {
        if (announce)
            announceRequested = true;
        return;
    }
    discoveryRunning = true;
    announceRequested = announce;
    emit discoveryStarted();
    // Stands in for the device discovery, which comes with the hardware manager's device list: until
    // then a run finds nothing and keeps the endpoint list as it is.
    QTimer::singleShot(0, this, [this] {
        discoveryRunning = false;
        emit discoveryFinished(0);
    });
}

} // namespace zuvenika
