// Fiscal device discovery: the endpoints this computer can sign with (middleware answering on known
// loopback ports, serial ETR ports of the hardware device list and the authority's online service),
// gathered on a worker thread and handed to the GUI thread by a queued call.
#include "services/fiscal/FiscalDeviceManager.h"

#include "BuildConfig.h"
#include "core/NetworkGate.h"
#include "services/ApiClient.h"
#include "services/GuiThreadCalls.h"
#include "services/hardware/HardwareManager.h"
#include "services/hardware/TcpConnectRound.h"

#include <QCoreApplication>
#include <QHostAddress>
#include <QThread>

#include <optional>

namespace zuvenika {

namespace {

using FiscalEndpointList = QList<DiscoveredFiscalEndpoint>;

bool fiscalDiscoveryAlive(const std::shared_ptr<std::atomic_bool>& flag)
{
    return flag->load(std::memory_order_acquire);
}

// A device the hardware scan found that may be a fiscal printer: on a serial line, or named as an ETR.
bool isFiscalEtrDevice(const DiscoveredPeripheral& device)
{
    return device.transport.contains(QLatin1String("Serial"))
           || device.name.contains(QLatin1String("ETR"), Qt::CaseInsensitive);
}

// One round: the seven probes connect at once; the round ends when every probe has answered or the
// time is up. A port that accepts is put at the front of the list, so the latest to connect comes first.
void probeLocalFiscalMiddleware(const std::vector<FiscalDeviceManager::LocalMiddlewareProbe>& probes, int roundMs,
                                FiscalEndpointList& found)
{
    const QString loopback = QHostAddress(QHostAddress::LocalHost).toString();
    if (!NetworkGate::allowHost(loopback))
        return;
    QList<TcpConnectRound::Target> targets;
    for (const FiscalDeviceManager::LocalMiddlewareProbe& probe : probes)
        targets << TcpConnectRound::Target{loopback, probe.port};
    TcpConnectRound::run(targets, roundMs, [&found, &probes](int i) {
        const FiscalDeviceManager::LocalMiddlewareProbe& probe = probes.at(size_t(i));
        found.prepend(DiscoveredFiscalEndpoint{probe.profileKey, probe.displayName,
                                               QStringLiteral("Local Middleware (Detected)"), probe.address, true});
    });
}

// The worker's list, or nothing when the manager went away on the way.
std::optional<FiscalEndpointList> gatherFiscalEndpoints(const std::shared_ptr<std::atomic_bool>& alive,
                                                        const PeripheralList& devices,
                                                        const std::vector<FiscalDeviceManager::LocalMiddlewareProbe>& probes,
                                                        int roundMs, const QString& onlineAddress)
{
    if (!fiscalDiscoveryAlive(alive))
        return std::nullopt;
    FiscalEndpointList found;
    found << DiscoveredFiscalEndpoint{QStringLiteral("kra_oscu"),
                                      QStringLiteral("KRA eTIMS OSCU Portal (Merchant's Own Direct KRA Credentials)"),
                                      QStringLiteral("Merchant Direct API"), onlineAddress, true};
    for (const DiscoveredPeripheral& device : devices) {
        if (isFiscalEtrDevice(device))
            found << DiscoveredFiscalEndpoint{QStringLiteral("kra_etr_tremol"),
                                              QStringLiteral("Serial / USB Fiscal ETR Port — ") + device.name,
                                              QStringLiteral("USB / Serial ETR"), device.address, true};
    }
    if (!fiscalDiscoveryAlive(alive))
        return std::nullopt;
    probeLocalFiscalMiddleware(probes, roundMs, found);
    if (!fiscalDiscoveryAlive(alive))
        return std::nullopt;
    return found;
}

} // namespace

const std::vector<FiscalDeviceManager::LocalMiddlewareProbe>& FiscalDeviceManager::localMiddlewareProbes()
{
    static const std::vector<LocalMiddlewareProbe> table = [] {
        struct Row
        {
            quint16 port;
            const char* key;
            const char* name;
            const char* address;
        };
        static const Row rows[] = {
            {8088, "kra_vscu", "Local KRA eTIMS VSCU Middleware (Port 8088)",
             "http://127.0.0.1:8088/etims-api/saveTrnsSalesOsdc"},
            // Offered under the VSCU profile and its path, not as the Daisy profile's endpoint.
            {8080, "kra_vscu", "Local KRA eTIMS / Daisy ETR Service (Port 8080)",
             "http://127.0.0.1:8080/etims-api/saveTrnsSalesOsdc"},
            {8085, "kra_etr_incotex", "Local KRA OSCU / Incotex ETR Bridge (Port 8085)", "http://127.0.0.1:8085/etr/sign"},
            {4444, "kra_etr_tremol", "Tremol ZFPLab KRA ETR Server (Port 4444)", "http://127.0.0.1:4444"},
            {4999, "kra_etr_datecs", "Datecs Fiscal ETR Local Bridge (Port 4999)", "http://127.0.0.1:4999/fiscal"},
            {9090, "kra_etr_aclas", "Aclas KRA ETR Service (Port 9090)", "http://127.0.0.1:9090/aclas/sign"},
            // Rwanda's and Zambia's VSDC share the port; the Rwanda endpoint is the one offered.
            {8086, "rw_rra_ebm", "RRA EBM v2.1 / ZRA Smart Invoice VSDC (Port 8086)", "http://127.0.0.1:8086/ebm-vsdc/sign"},
        };
        std::vector<LocalMiddlewareProbe> out;
        for (const Row& r : rows)
            out.push_back({r.port, QString::fromLatin1(r.key), QString::fromUtf8(r.name), QString::fromLatin1(r.address)});
        return out;
    }();
    return table;
}

QString FiscalDeviceManager::onlineServiceAddress()
{
    return ApiClient::trimmedBaseUrl(QString::fromUtf8(build::fiscal::kraEtimsOrigin)) + QStringLiteral("/api/v1");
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
    // Copied here, so the worker never reaches into the hardware manager.
    const PeripheralList devices = hardware ? hardware->devices() : PeripheralList();
    const QPointer<FiscalDeviceManager> self(this);
    const std::shared_ptr<std::atomic_bool> alive = aliveFlag;
    QThread* thread = QThread::create([self, alive, devices, probes = probes, roundMs = probeRoundMs,
                                       online = onlineServiceAddress()] {
        std::optional<FiscalEndpointList> found = gatherFiscalEndpoints(alive, devices, probes, roundMs, online);
        if (!found)
            return;
        // The manager itself is looked for on the GUI thread.
        GuiThreadCalls::post([self, alive, list = std::move(*found)] {
            if (self && fiscalDiscoveryAlive(alive))
                self->applyDiscoveryResults(list);
        });
    });
    discoveryThread = thread;
    connect(thread, &QThread::finished, thread, &QObject::deleteLater);
    thread->start(QThread::InheritPriority);
}

void FiscalDeviceManager::applyDiscoveryResults(const QList<DiscoveredFiscalEndpoint>& found)
{
    endpoints = found;
    discoveryRunning = false;
    emit discoveryFinished(int(endpoints.size()));
}

} // namespace zuvenika
