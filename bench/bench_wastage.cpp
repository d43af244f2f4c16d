// A stock write-off in a store of 10,000 items and 10,000 earlier write-offs against one of 100 and
// 100: the item is found by its id, not by reading every item, so only rewriting the write-off list
// grows with the data. A bare setSecret of each store's list is printed beside it.
#include "BenchData.h"
#include "BenchStore.h"
#include "BenchTiming.h"
#include "VaultDatabaseTestAccess.h"

#include "store/VaultCore.h"
#include "store/VaultDatabase.h"
#include "store/families/stock/StockWastageRecord.h"
#include "store/frame/FamilyList.h"
#include "store/frame/FamilyRegistry.h"
#include "store/items/InventoryItem.h"
#include "store/settings/TenantConfig.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>

#include <cstdio>
#include <memory>

using namespace zuvenika;

namespace {

// Shared by the saved config, the items and the write-offs, and the ending of the key under which
// main reads each list back.
const QString kWastageTenant = QStringLiteral("bench-tenant");

// Builds a store of n items with one earlier write-off for each, and returns null when opening or
// filling fails. The size is part of the directory name, so the two stores, open at the same time,
// do not share files.
bench::BenchStore storeWithWastage(int n)
{
    const QString dir = bench::BenchData::workDir(QStringLiteral("wastage_%1").arg(n));
    // Leftovers of an earlier run would add to the n records and change the size being measured.
    QDir(dir).removeRecursively();
    QDir().mkpath(dir);
    auto store = std::make_unique<VaultDatabase>();
    if (!store->open(dir, nullptr))
        return nullptr;
    TenantConfig config;
    config.id = kWastageTenant;
    store->saveTenantConfig(config);
    const FamilyCodec<StockWastageRecord> codec{stockWastageRecordFromJson, stockWastageRecordToJson,
                                                &StockWastageRecord::id, &StockWastageRecord::wastage_number};
    // Items and list are written in one transaction. The first item that cannot be stored ends the
    // fill with false, and the caller gets no store.
    const bool filled = VaultDatabaseTestAccess::writeTransaction(*store, [&] {
        FamilyList<StockWastageRecord> list(*store, FamilyRegistry::stockWastage, codec, QString());
        for (int i = 0; i < n; ++i) {
            InventoryItem item;
            // Padded to six digits, so index 42 becomes item-000042, the id writeOffOnce asks for.
            // It exists in both stores because even the small one reaches index 99.
            item.id = QStringLiteral("item-%1").arg(i, 6, 10, QLatin1Char('0'));
            item.tenant_id = kWastageTenant;
            item.name = QStringLiteral("Item %1").arg(i, 6, 10, QLatin1Char('0'));
            item.sku = item.id.toUpper();
            // Far more than the 25 single units the rounds write off, so the stock cannot run out
            // midway.
            item.stock_qty = 1e9;
            item.unit_price = 120;
            item.cost_price = 80;
            if (!store->upsertInventoryItem(item, false))
                return false;
            StockWastageRecord r;
            r.id = VaultCore::newUuid();
            r.tenant_id = kWastageTenant;
            r.wastage_number = QStringLiteral("WST-%1").arg(i + 1, 4, 10, QLatin1Char('0'));
            r.item_id = item.id;
            r.item_name = item.name;
            r.sku = item.sku;
            r.qty_written_off = 1;
            r.unit_cost = 80;
            r.total_cost_value = 80;
            r.reason_category = QStringLiteral("breakage");
            r.notes = QStringLiteral("Dropped while shelving");
            r.approved_by = QStringLiteral("Store Manager");
            r.created_at = QStringLiteral("2026-01-01T08:00:00.000Z");
            list.insertFront(r);
        }
        // Saved once after the loop; saving inside it would rewrite the growing list for every
        // record added.
        return list.save(*store);
    });
    if (!filled)
        return nullptr;
    store->getStockWastageRecords(QString()); // a warm cache, as after the register was opened
    return store;
}

// Times one write-off of one unit in milliseconds, with the record built before the clock starts.
// Each one recorded lengthens the list, so over 25 rounds the small list grows from 100 to 125 and
// the large from 10,000 to 10,025, which barely moves the ratio.
double writeOffOnce(VaultDatabase& store)
{
    StockWastageRecord r;
    r.item_id = QStringLiteral("item-000042");
    r.qty_written_off = 1;
    r.reason_category = QStringLiteral("expired");
    QElapsedTimer t;
    t.start();
    store.recordStockWastageWriteOff(QString(), r, nullptr);
    return double(t.nsecsElapsed()) / 1e6;
}

// Writes the same text under a key of its own, so the real list stays as the write-offs left it
// and only the cost of storing a value that long is timed.
double bareSetSecretOnce(VaultDatabase& store, const QString& value)
{
    QElapsedTimer t;
    t.start();
    store.setSecret(QStringLiteral("bench_copy_of_write_offs"), value);
    return double(t.nsecsElapsed()) / 1e6;
}

} // namespace

int zuvenika_bench_wastage_main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    auto small = storeWithWastage(100);
    auto large = storeWithWastage(10000);
    if (!small || !large)
        return 1;
    // Both lists are read before the rounds, so the bare writes keep the starting sizes of 100 and
    // 10,000 records while the real lists grow.
    const QString smallValue = small->getSecret(QStringLiteral("stock_wastage_") + kWastageTenant);
    const QString largeValue = large->getSecret(QStringLiteral("stock_wastage_") + kWastageTenant);
    std::vector<double> opSmall, opLarge, bareSmall, bareLarge;
    // All four timings are taken in every round, so a slow spell of the machine falls on both
    // sizes and both kinds of write.
    for (int round = 0; round < 25; ++round) {
        opSmall.push_back(writeOffOnce(*small));
        opLarge.push_back(writeOffOnce(*large));
        bareSmall.push_back(bareSetSecretOnce(*small, smallValue));
        bareLarge.push_back(bareSetSecretOnce(*large, largeValue));
    }
    const double s = bench::medianOf(opSmall), l = bench::medianOf(opLarge);
    const double bs = bench::medianOf(bareSmall), bl = bench::medianOf(bareLarge);
    std::printf("recordStockWastageWriteOff: %.3f ms with 100 items and write-offs; %.3f ms with 10,000\n", s, l);
    // The bracketed figure shows how much of the growth comes from storing the longer text alone.
    // For example, 0.2 ms against 4 ms prints 20.00, to be read beside the write-off ratio on the
    // next line.
    std::printf("bare setSecret of the list: %.3f ms for 100; %.3f ms for 10,000 (%.2f)\n", bs, bl, bl / bs);
    std::printf("ratio wastage_10000_vs_100 = %.2f (target <= 40)\n", l / s);
    return 0;
}
