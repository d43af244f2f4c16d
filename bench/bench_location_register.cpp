// The stock-locations register's refresh: the lists and the matrix of 2,000 items at 5 locations
// against the same for 20 items, every row read as a search through the register reads them (a
// row is otherwise worked out only when it shows). Each cell is one store call over the tenant's
// parsed location stock, so the refresh should grow with the cells alone (100 times the cells: at
// most 150 times the time).
#include "BenchData.h"
#include "BenchTiming.h"

#include "pages/inventory/warehouse/WarehouseLocationsDialog.h"
#include "store/families/warehouse/WarehouseLocation.h"
#include "ui/registers/RegisterDialog.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QJsonDocument>
#include <QJsonObject>

#include <cstdio>
#include <memory>

using namespace zuvenika;

namespace {

// Five places, every item held at the three last ones; the default location keeps the rest.
bool spreadOverLocations(VaultCore& store, const QStringList& ids)
{
    const QString tenant = store.currentTenantId();
    store.ensureDefaultWarehouseLocations(tenant);
    for (const char* name : {"Cold Room A", "Branch Eldoret", "Delivery Van 1"}) {
        WarehouseLocation place;
        place.name = QString::fromLatin1(name);
        if (!store.upsertWarehouseLocation(tenant, place))
            return false;
    }
    const std::vector<WarehouseLocation> places = store.getWarehouseLocations(tenant);
    QJsonObject byPlace;
    for (std::size_t p = 2; p < places.size(); ++p) {
        QJsonObject held;
        for (int i = 0; i < ids.size(); ++i)
            held.insert(ids[i], double((i + int(p)) % 9));
        byPlace.insert(places[p].id, held);
    }
    return places.size() == 5
           && store.setSecret(QStringLiteral("warehouse_stock_") + tenant,
                              QString::fromUtf8(QJsonDocument(byPlace).toJson(QJsonDocument::Compact)));
}

// The median time of one refresh of the register over n items, in milliseconds; below 0 on failure.
double refreshMs(int n)
{
    QStringList ids;
    auto store = bench::BenchData::openStoreWithItems(QStringLiteral("location_register_%1").arg(n), n, &ids);
    if (!store || ids.size() != n || !spreadOverLocations(store.core(), ids))
        return -1;
    QWidget page;
    WarehouseLocationsDialog locations(*store, &page);
    std::vector<double> times;
    for (int round = 0; round < 9; ++round) {
        QElapsedTimer t;
        t.start();
        locations.refresh();
        const RegisterTableModel* rows = locations.dialog().rows();
        for (int r = 0; r < rows->rowCount(); ++r)
            rows->row(r);
        times.push_back(double(t.nsecsElapsed()) / 1e6);
    }
    const RegisterTableModel* rows = locations.dialog().rows();
    if (rows->rowCount() != n || rows->columnCount() != 8 || rows->row(n - 1).text(7).isEmpty())
        return -1;
    return bench::medianOf(times);
}

} // namespace

int zuvenika_bench_location_register_main(int argc, char** argv)
{
    QApplication app(argc, argv);
    const double small = refreshMs(20);
    const double large = refreshMs(2000);
    if (small <= 0 || large <= 0) {
        std::printf("setup failed\n");
        return 1;
    }
    std::printf("register refresh, 20 items x 5 locations: %.2f ms (median)\n", small);
    std::printf("register refresh, 2,000 items x 5 locations: %.2f ms (median)\n", large);
    std::printf("ratio location_register = %.1f (target <= 150)\n", large / small);
    return 0;
}
