// A water batch released with 10,000 stored batches and items against 100 of each: the list
// rewritten whole and the new item saved into the item indexes, with no look-up of stored items.
#include "BenchStore.h"
#include "BenchTiming.h"
#include "OperationsBench.h"
#include "VaultDatabaseTestAccess.h"

#include "store/VaultCore.h"
#include "store/VaultDatabase.h"
#include "store/VaultFaces.h"
#include "store/families/industry/health/BottledWaterMicroPlantBatch.h"
#include "store/families/industry/health/HealthVault.h"
#include "store/frame/FamilyList.h"
#include "store/items/InventoryItem.h"

#include <QCoreApplication>
#include <QJsonDocument>

#include <cstdio>
#include <memory>
#include <vector>

using namespace zuvenika;
using namespace zuvenika::bench;

namespace {

// Fills two stores with different numbers of water batches, times the same release on each in turn
// and prints the ratio of the medians. Filling runs in one write transaction that saves a stock
// item for each batch and links the two by the item's id. A store that could not be filled comes
// back null, which ends the run before anything is timed. The timed releases write to the stores,
// so later rounds run on what earlier ones left.
BenchStore storeWithWaterBatches(int n)
{
    auto store = OperationsBench::freshStore(QStringLiteral("water_release_%1").arg(n));
    if (!store)
        return nullptr;
    const QString tenant = store->currentTenantId();
    const bool written = VaultDatabaseTestAccess::writeTransaction(*store, [&] {
        // Batches gather in this list and are saved once after the loop; saving inside it would
        // rewrite the growing list n times.
        FamilyList<BottledWaterMicroPlantBatch> batches(*store, kBottledWaterBatches, tenant);
        for (int i = 0; i < n; ++i) {
            BottledWaterMicroPlantBatch b;
            b.id = VaultCore::newUuid();
            b.tenant_id = tenant;
            // Four is a minimum width: i = 0 gives BTL-WTR-0001 and the SKU WTR-BTL-WTR-0001,
            // while i = 9999 gives the five-digit BTL-WTR-10000, so the numbers stay unique.
            b.batch_number = QStringLiteral("BTL-WTR-%1").arg(i + 1, 4, 10, QLatin1Char('0'));
            b.ozone_micro_lab_passed = true;
            b.created_at = QStringLiteral("2026-01-01T08:00:00.000Z");
            InventoryItem item;
            item.id = VaultCore::newUuid();
            item.tenant_id = tenant;
            item.sku = QStringLiteral("WTR-") + b.batch_number;
            item.name = QStringLiteral("%1 (%2 · TDS 110ppm)").arg(b.brand_and_bottle_size, b.batch_number);
            item.unit = QStringLiteral("cases");
            item.stock_qty = 100;
            item.unit_price = 480;
            item.cost_price = 260;
            item.track_inventory = true;
            if (!store->upsertInventoryItem(item, false))
                return false;
            b.packaged_stock_item_id = item.id;
            batches.insertFront(b);
        }
        return batches.save(*store);
    });
    if (!written)
        return nullptr;
    faceOf<HealthVault>(*store).getBottledWaterBatches(QString()); // a warm cache, as once the register has been opened
    return store;
}

// The batch is built before the clock starts, so its construction is not part of the time
// returned.
double releaseWaterOnce(VaultDatabase& store)
{
    BottledWaterMicroPlantBatch b;
    b.ozone_micro_lab_passed = true;
    QString error;
    return msOf([&] {
        if (!store.qcReleaseAndStockWaterBatch(QString(), b, true, &error))
            std::printf("the release was refused: %s\n", qPrintable(error));
    });
}

} // namespace

int zuvenika_bench_industry_stock_release_main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    auto small = storeWithWaterBatches(100);
    auto large = storeWithWaterBatches(10000);
    if (!small || !large) {
        std::printf("the stores could not be written\n");
        return 1;
    }
    std::printf("one stored batch: %lld bytes of JSON\n",
                qint64(QJsonDocument(BottledWaterMicroPlantBatch::toJson(
                                         faceOf<HealthVault>(*small).getBottledWaterBatches(QString()).front()))
                           .toJson(QJsonDocument::Compact)
                           .size()));
    // The two in turn in every round, so that both meet the same load of the machine.
    std::vector<double> onSmall, onLarge;
    // Every release saves one more item, so the small store grows from 100 towards 115 during the
    // run and the large one only from 10,000 towards 10,015.
    for (int round = 0; round < 15; ++round) {
        onSmall.push_back(releaseWaterOnce(*small));
        onLarge.push_back(releaseWaterOnce(*large));
    }
    const double smallMs = medianOf(onSmall), largeMs = medianOf(onLarge);
    std::printf("qcReleaseAndStockWaterBatch: %.3f ms with 100 batches and items; %.3f ms with 10,000\n", smallMs,
                largeMs);
    // The large list is 100 times longer, so a cost purely linear in it would print about 100;
    // fixed work shared by both sizes pulls that down. 2 ms against 50 ms prints 25.00. The target
    // is only printed and does not change the exit code.
    std::printf("ratio industry_stock_release_10000_vs_100 = %.2f (target <= 40)\n", largeMs / smallMs);
    return 0;
}
