/*
 * Gives a test one devices page with everything that page works on, and takes it all down again in
 * a fixed order. The constructor redirects process-wide settings, open() makes the store usable,
 * and the first call of page() or a() then creates the server, the beacon and the page over that
 * one store. So open() has to succeed before the page is asked for. Records written through
 * storeTickets() and storeTerminals() land in the same store that the page, the server and the
 * beacon share.
 */
#pragma once

// The devices page over a shop whose owner is signed in, at 09:00 on 10 March 2026, with a LAN
// server of its own (not listening unless a test starts it) and a beacon that listens on a loopback
// port of the test's choosing and announces nowhere but there.

#include "DevicesPageTestAccess.h"
#include "FreeLoopbackPorts.h"
#include "LoopbackUdpPeer.h"
#include "ShopOperators.h"
#include "StoreFixture.h"
#include "TestInterfaces.h"

#include "services/edge/EdgeEcosystemStore.h"
#include "services/edge/LanTerminalRecord.h"
#include "services/edge/QueueTicketRecord.h"
#include "services/lan/LanClusterBeacon.h"
#include "services/lan/LanInterfaces.h"
#include "services/lan/LanSyncServer.h"
#include "store/VaultCore.h"

#include <QHostAddress>
#include <QJsonArray>
#include <QJsonDocument>

#include <memory>
#include <vector>

namespace zuvenika::test {

class DevicesPageFixture
{
public:
    static inline const QString kTenant = QStringLiteral("tenant-devices");

    DevicesPageFixture()
        : files(QDateTime(QDate(2026, 3, 10), QTime(6, 0), Qt::UTC))
    {
        // With an empty interface list, what is derived from this machine's addresses does not
        // change with the machine the test runs on. This setting and the beacon's endpoints are
        // static, so they outlast the fixture unless the destructor puts them back.
        LanInterfaces::setStandIn(std::vector<LanInterface>{});
        LanClusterBeacon::setEndpoints(LanClusterBeacon::Endpoints{
            QHostAddress(QHostAddress::LocalHost), LoopbackUdpPeer::freePort(), LoopbackUdpPeer::freePort()});
    }
    ~DevicesPageFixture()
    {
        // Users go before what they use: the page holds plain pointers to the beacon and the
        // server, and all three point into the store held by files, which is the first member
        // declared and so the last destroyed.
        pagePtr.reset();
        beacon.reset();
        server.reset();
        LanClusterBeacon::setEndpoints(std::nullopt);
        useTestMachineInterfaces();
    }

    bool open()
    {
        return files.openAs(kTenant) && ShopOperators::signInOwner(store(), kTenant, QStringLiteral("Duka la Mama"));
    }

    // The page, built, at the size given (1280 x 860 unless told).
    DevicesEcosystemPage& page(const QSize& size = QSize(1280, 860))
    {
        // Built on the first call only, so a size passed on a later call has no effect.
        if (!pagePtr) {
            server = std::make_unique<LanSyncServer>(&whole());
            beacon = std::make_unique<LanClusterBeacon>(&store(), server->port());
            beacon->startDiscoveryListening();
            pagePtr = std::make_unique<DevicesEcosystemPage>(&whole(), server.get(), beacon.get(), nullptr);
            pagePtr->resize(size);
            access = std::make_unique<DevicesEcosystemPageTestAccess>(*pagePtr);
            access->build();
        }
        return *pagePtr;
    }
    DevicesEcosystemPageTestAccess& a()
    {
        // Makes sure access is set, building the page at the default size if no test asked for it
        // earlier.
        page();
        return *access;
    }

    // Replaces the stored queue and terminals with these.
    void storeTickets(const std::vector<QueueTicketRecord>& tickets)
    {
        // The whole list goes under one key, so an empty vector stores "[]" and clears the queue.
        QJsonArray list;
        for (const QueueTicketRecord& t : tickets)
            list.append(queueTicketToJson(t));
        store().setSecret(QStringLiteral("edge_service_queue"),
                          QString::fromUtf8(QJsonDocument(list).toJson(QJsonDocument::Compact)));
    }
    void storeTerminals(const std::vector<LanTerminalRecord>& terminals)
    {
        QJsonArray list;
        for (const LanTerminalRecord& t : terminals)
            list.append(lanTerminalToJson(t));
        store().setSecret(QStringLiteral("edge_lan_terminals"),
                          QString::fromUtf8(QJsonDocument(list).toJson(QJsonDocument::Compact)));
    }
    // The id comes from the number: "A001" gives "id-A001", and two tickets of one number share an
    // id.
    static QueueTicketRecord ticket(const QString& number, const QString& status,
                                    const QString& servicePoint = QString(), const QString& calledAt = QString(),
                                    const QString& customer = QString())
    {
        QueueTicketRecord t;
        t.id = QStringLiteral("id-") + number;
        t.ticket_number = number;
        t.status = status;
        t.service_point = servicePoint;
        t.called_at = calledAt;
        t.customer_name = customer;
        t.created_at = QStringLiteral("2026-03-10T09:00:00");
        return t;
    }

    VaultCore& store() { return files.store(); }

    VaultDatabase& whole() { return files.whole(); }

    StoreFixture files;
    std::unique_ptr<LanSyncServer> server;
    std::unique_ptr<LanClusterBeacon> beacon;
    std::unique_ptr<DevicesEcosystemPage> pagePtr;
    std::unique_ptr<DevicesEcosystemPageTestAccess> access;
};

} // namespace zuvenika::test
