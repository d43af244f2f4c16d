// A two-line landed cost receipt with 10,000 items in the catalogue against the same with 100: each
// line's item is found by its id, not by reading the catalogue, so only the shipment list (the same
// in both stores) grows. The two stores take turns in every round so both meet the same load.
#include "BenchData.h"
#include "BenchStore.h"
#include "BenchTiming.h"

#include "store/families/warehouse/LandedCostShipment.h"

#include <QCoreApplication>
#include <QElapsedTimer>

#include <cstdio>
#include <memory>

using namespace zuvenika;

namespace {

struct Catalogue
{
    bench::BenchStore store;
    QStringList ids;
};

Catalogue storeWithLandedCostReceipt(int items)
{
    Catalogue c;
    c.store = bench::BenchData::openStoreWithItems(QStringLiteral("landed_cost_%1").arg(items), items, &c.ids);
    if (c.store)
        c.store->ensureDefaultChartOfAccounts(c.store->currentTenantId());
    return c;
}

double receiveUs(Catalogue& c, bool* ok)
{
    LandedCostShipment s;
    s.supplier_name = QStringLiteral("Shenzhen Tools Ltd");
    s.freight_cost = 300;
    s.customs_duty_cost = 150;
    // Every tenth item of the raw catalogue is kept by variant; these two are not.
    for (const QString& id : {c.ids.value(1), c.ids.value(2)}) {
        LandedCostLine l;
        l.item_id = id;
        l.qty_received = 10;
        l.fob_unit_cost = 100;
        s.lines.append(l);
    }
    QElapsedTimer t;
    t.start();
    QString error;
    *ok = c.store->receiveLandedCostShipment(QString(), s, &error) && *ok;
    return double(t.nsecsElapsed()) / 1000.0;
}

} // namespace

int zuvenika_bench_landed_cost_receipt_main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    Catalogue big = storeWithLandedCostReceipt(10000);
    Catalogue small = storeWithLandedCostReceipt(100);
    if (!big.store || !small.store) {
        std::printf("setup failed\n");
        return 1;
    }
    bool ok = true;
    receiveUs(big, &ok); // warm caches, as after the first receipt of the day
    receiveUs(small, &ok);
    std::vector<double> bigUs, smallUs;
    for (int round = 0; round < 41; ++round) {
        bigUs.push_back(receiveUs(big, &ok));
        smallUs.push_back(receiveUs(small, &ok));
    }
    if (!ok) {
        std::printf("a receipt failed\n");
        return 1;
    }
    const double b = bench::medianOf(bigUs), s = bench::medianOf(smallUs);
    std::printf("receiveLandedCostShipment with 10,000 items: %.1f us (median); with 100 items: %.1f us\n", b, s);
    std::printf("ratio landed_cost_receipt = %.2f (target <= 2)\n", b / s);
    return 0;
}
