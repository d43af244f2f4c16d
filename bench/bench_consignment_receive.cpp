// Receiving a consignment batch into a catalogue of 10,000 items against one of 100: the item of
// the batch's name is looked up among all the tenant's items (the last in name order, so the
// lookup reads the whole catalogue), its stock moved through the audited adjustment.
#include "BenchStore.h"
#include "BenchTiming.h"
#include "OperationsBench.h"
#include "VaultDatabaseTestAccess.h"

#include "store/VaultCore.h"
#include "store/VaultFaces.h"
#include "store/families/industry/warehouse/ConsignmentInBatch.h"
#include "store/families/industry/warehouse/WarehouseVault.h"
#include "store/items/InventoryItem.h"

#include <QCoreApplication>

#include <cstdio>
#include <memory>
#include <vector>

using namespace zuvenika;
using namespace zuvenika::bench;

namespace {

BenchStore storeWithCatalogue(int n)
{
    auto store = OperationsBench::freshStore(QStringLiteral("consignment_%1").arg(n));
    if (!store)
        return nullptr;
    const QString tenant = store->currentTenantId();
    const bool written = VaultDatabaseTestAccess::writeTransaction(store.core(), [&] {
        for (int i = 0; i < n; ++i) {
            InventoryItem item;
            item.id = VaultCore::newUuid();
            item.tenant_id = tenant;
            item.sku = QStringLiteral("SKU-%1").arg(i);
            // The consigned product sorts last, so the lookup passes every other item first.
            item.name = i == n - 1 ? QStringLiteral("Zz Kitenge Dress") : QStringLiteral("Item %1").arg(i, 5, 10, QLatin1Char('0'));
            item.stock_qty = 5;
            item.unit_price = 300;
            if (!store->upsertInventoryItem(item, false))
                return false;
        }
        return true;
    });
    return written ? std::move(store) : nullptr;
}

double receiveOnce(VaultDatabase& store)
{
    ConsignmentInBatch b;
    b.supplier_name = QStringLiteral("Mama Kitenge Designs");
    b.item_name = QStringLiteral("zz kitenge dress");
    b.qty_received = 24;
    b.supplier_payout_per_unit = 250;
    QString error;
    return msOf([&] {
        if (!faceOf<WarehouseVault>(store).receiveConsignmentInStock(QString(), b, &error))
            std::printf("the receipt was refused: %s\n", qPrintable(error));
    });
}

} // namespace

int zuvenika_bench_consignment_receive_main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    auto small = storeWithCatalogue(100);
    auto large = storeWithCatalogue(10000);
    if (!small || !large) {
        std::printf("the catalogues could not be written\n");
        return 1;
    }
    // The two in turn in every round, so that both meet the same load of the machine.
    std::vector<double> onSmall, onLarge;
    for (int round = 0; round < 15; ++round) {
        onSmall.push_back(receiveOnce(*small));
        onLarge.push_back(receiveOnce(*large));
    }
    const double smallMs = medianOf(onSmall), largeMs = medianOf(onLarge);
    std::printf("receiveConsignmentInStock: %.3f ms with 100 items; %.3f ms with 10,000 items\n", smallMs, largeMs);
    std::printf("ratio consignment_receive_10000_items_vs_100 = %.2f (target <= 150)\n", largeMs / smallMs);
    return 0;
}
