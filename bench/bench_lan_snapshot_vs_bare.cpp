// The live monitor snapshot through the LAN server on loopback, as paired phones and the monitor
// page poll it: 16 clients keep 16 requests in flight, one request per connection, each a GET of
// /api/lan/snapshot with the pairing key, on a store of 200 items, 50 documents and 20 queue
// tickets. Against a bare responder in the same run that answers the very bytes the server gave,
// both served on this thread's event loop. Nothing in the store changes while it runs, so the
// server has the snapshot at hand and each request must cost at most about two bare round trips.
#include "LoopbackHttpLoad.h"
#include "TempStore.h"

#include "core/Clock.h"
#include "services/edge/EdgeEcosystemStore.h"
#include "services/lan/LanSyncServer.h"
#include "store/VaultDatabase.h"
#include "store/documents/FinancialDocument.h"
#include "store/items/InventoryItem.h"
#include "store/settings/TenantConfig.h"

#include <QCoreApplication>
#include <QElapsedTimer>

#include <cstdio>

using namespace zuvenika;
using namespace zuvenika::bench;

namespace {

constexpr int kSnapshotBenchItems = 200;
constexpr int kSnapshotBenchDocuments = 50;
constexpr int kSnapshotBenchTickets = 20;

bool fillSnapshotStore(VaultDatabase& db, QString* error)
{
    const QString tenant = db.currentTenantId();
    QList<InventoryItem> items;
    for (int i = 0; i < kSnapshotBenchItems; ++i) {
        InventoryItem item;
        item.id = QStringLiteral("item-%1").arg(i, 4, 10, QLatin1Char('0'));
        item.tenant_id = tenant;
        item.sku = QStringLiteral("SKU-%1").arg(i, 4, 10, QLatin1Char('0'));
        item.barcode = QStringLiteral("616110%1").arg(i, 7, 10, QLatin1Char('0'));
        item.name = QStringLiteral("Item %1").arg(i, 4, 10, QLatin1Char('0'));
        item.stock_qty = i % 25;
        item.unit_price = 40 + i % 90;
        item.cost_price = 25 + i % 60;
        items << item;
    }
    if (!db.upsertInventoryItems(items, false, error))
        return false;
    const QDateTime start = Clock::nowUtc().addSecs(-3600);
    for (int d = 0; d < kSnapshotBenchDocuments; ++d) {
        FinancialDocument doc;
        doc.id = QStringLiteral("doc-%1").arg(d, 3, 10, QLatin1Char('0'));
        doc.local_uuid = doc.id + QStringLiteral("-local");
        doc.tenant_id = tenant;
        doc.doc_type = d % 5 ? QStringLiteral("receipt") : QStringLiteral("invoice");
        doc.status = QStringLiteral("paid");
        doc.doc_number = QStringLiteral("RCT-%1").arg(d, 5, 10, QLatin1Char('0'));
        doc.customer_name = QStringLiteral("Customer %1").arg(d % 13);
        doc.payment_method = QStringLiteral("Cash");
        for (int l = 0; l < 4; ++l) {
            DocumentLineItem line;
            line.name = items.at((d * 4 + l) % kSnapshotBenchItems).name;
            line.quantity = 1 + l;
            line.unit_price = 50 + d % 30;
            line.tax_rate = 16;
            doc.line_items.append(line);
            doc.subtotal += line.net();
            doc.tax_total += line.taxAmount();
        }
        doc.grand_total = doc.subtotal + doc.tax_total;
        doc.created_at = start.addSecs(d * 60).toString(Qt::ISODateWithMs);
        if (!db.saveDocument(doc, false, error))
            return false;
    }
    for (int i = 0; i < kSnapshotBenchTickets; ++i)
        EdgeEcosystemStore::issueQueueTicket(&db, i % 2 ? QStringLiteral("Pharmacy") : QStringLiteral("General"),
                                             QStringLiteral("Customer %1").arg(i));
    return true;
}

} // namespace

int zuvenika_bench_lan_snapshot_vs_bare_main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    test::TempStore t;
    QString error;
    TenantConfig config;
    config.id = QStringLiteral("bench-tenant");
    config.name = QStringLiteral("Bench Shop");
    if (!t.open(&error) || !t->saveTenantConfig(config) || !fillSnapshotStore(t.whole(), &error)) {
        std::printf("store failed: %s\n", qPrintable(error));
        return 1;
    }
    const QString key = t->monitorPairingToken();
    LanSyncServer server(&t.whole());
    if (!server.start(18985) && !server.start(28985)) {
        std::printf("the LAN server did not start\n");
        return 1;
    }
    const QByteArray request = "GET /api/lan/snapshot HTTP/1.1\r\nHost: 127.0.0.1\r\nX-Monitor-Key: "
        + key.toUtf8() + "\r\n\r\n";

    // The bare responder answers the bytes the server gave, head and body.
    const QByteArray snapshotReply = servedRequest(server.port(), request);
    if (snapshotReply.isEmpty() || !snapshotReply.contains("\"recent_sales\"")) {
        std::printf("the snapshot request failed\n");
        return 1;
    }
    BareResponder responder(snapshotReply);
    if (!responder.listen()) {
        std::printf("the bare responder did not start\n");
        return 1;
    }
    std::printf("snapshot reply %lld bytes (store: %d items, %d documents, %d tickets)\n",
                qlonglong(snapshotReply.size()), kSnapshotBenchItems, kSnapshotBenchDocuments, kSnapshotBenchTickets);

    // What building the snapshot costs alone, for the figures.
    QElapsedTimer build;
    build.start();
    for (int i = 0; i < 20; ++i)
        (void)LanSyncServer::buildLiveMonitorSnapshot(&t.whole(), server.port());
    std::printf("one snapshot built from the store: %.2f ms\n", double(build.nsecsElapsed()) / 1e6 / 20);

    LoadResult base;
    LoadResult real;
    runInTurn(responder.port(), server.port(), request, &base, &real);
    printLoad("bare responder", base);
    printLoad("LAN server", real);
    if (base.errors || real.errors)
        std::printf("errors seen: bare %ld, server %ld\n", base.errors, real.errors);
    const double ratio = real.requestsPerSecond > 0 && !real.errors ? base.requestsPerSecond / real.requestsPerSecond
                                                                    : 999;
    std::printf("ratio lan_snapshot_vs_bare = %.2f (target <= 2)\n", ratio);
    return 0;
}
