// The warehouse locations matrix: every cell of 2,000 items at 5 locations read one by one with
// getLocationStockQty, as the locations dialog fills its table, against what the dialog needs at
// the least: one read of the same items and one parse of the location stock text. Half the items
// have no entry at the default location, so their cell is derived from the item's catalogue stock.
#include "BenchData.h"
#include "BenchTiming.h"

#include "store/families/warehouse/WarehouseLocation.h"
#include "store/items/InventoryItem.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QJsonDocument>
#include <QJsonObject>

#include <cstdio>
#include <memory>

using namespace zuvenika;

namespace {

constexpr int kLocationMatrixItems = 2000;

// Three more places beside the two seeded, and entries as transfers leave them: every item at two
// of the other four locations, half of them at the default location too.
QStringList addLocationsAndStock(VaultCore& store, const QStringList& ids)
{
    store.ensureDefaultWarehouseLocations(QString());
    for (const char* name : {"Cold Room A", "Branch Eldoret", "Delivery Van 1"}) {
        WarehouseLocation loc;
        loc.name = QString::fromLatin1(name);
        store.upsertWarehouseLocation(QString(), loc);
    }
    QStringList locations;
    for (const WarehouseLocation& l : store.getWarehouseLocations(QString()))
        locations << l.id;
    QJsonObject stock;
    for (int l = 0; l < locations.size(); ++l) {
        QJsonObject entry;
        for (int i = 0; i < ids.size(); ++i) {
            const bool held = l == 0 ? i % 2 == 0 : (i + l) % 4 < 2;
            if (held)
                entry.insert(ids[i], double((i * 7 + l) % 40));
        }
        stock.insert(locations[l], entry);
    }
    store.setSecret(QStringLiteral("warehouse_stock_") + store.currentTenantId(),
                    QString::fromUtf8(QJsonDocument(stock).toJson(QJsonDocument::Compact)));
    return locations;
}

} // namespace

int zuvenika_bench_location_matrix_main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QStringList ids;
    auto store = bench::BenchData::openStoreWithItems(QStringLiteral("location_matrix"), kLocationMatrixItems, &ids);
    if (!store || ids.size() != kLocationMatrixItems) {
        std::printf("setup failed\n");
        return 1;
    }
    const QStringList locations = addLocationsAndStock(store.core(), ids);
    if (locations.size() != 5) {
        std::printf("setup failed: %d locations\n", int(locations.size()));
        return 1;
    }
    const QString tenant = store->currentTenantId();
    const QString key = QStringLiteral("warehouse_stock_") + tenant;
    double sum = 0;
    std::vector<double> matrix, baseline;
    for (int round = 0; round < 15; ++round) {
        QElapsedTimer t;
        t.start();
        for (const QString& item : ids)
            for (const QString& loc : locations)
                sum += store->getLocationStockQty(QString(), loc, item);
        matrix.push_back(double(t.nsecsElapsed()) / 1e6);
        t.start();
        const QList<InventoryItem> items = store->getInventoryItems(tenant, false);
        const QJsonObject parsed = QJsonDocument::fromJson(store->getSecret(key).toUtf8()).object();
        baseline.push_back(double(t.nsecsElapsed()) / 1e6);
        if (items.size() != kLocationMatrixItems || parsed.size() != locations.size()) {
            std::printf("the baseline read lost data\n");
            return 1;
        }
    }
    const double m = bench::medianOf(matrix), b = bench::medianOf(baseline);
    std::printf("getLocationStockQty for %d cells: %.2f ms (median; sum %.0f)\n", kLocationMatrixItems * 5, m, sum / 15);
    std::printf("getInventoryItems of %d items and one parse of the location stock: %.2f ms\n", kLocationMatrixItems, b);
    std::printf("ratio location_matrix = %.2f (target <= 3)\n", m / b);
    return 0;
}
