// Opening the purchase-return register over 10,000 stored returns, 5,000 items and 500 suppliers
// against its three reads (returns, items, suppliers) on the same warm store, the two in turn in
// every round. Its two lists of choices hold every item and supplier; its table describes only
// the rows a screen shows.
#include "BenchData.h"
#include "BenchTiming.h"
#include "VaultDatabaseTestAccess.h"

#include "pages/accounting/registers/PurchaseReturnsDialog.h"
#include "store/VaultDatabase.h"
#include "store/families/stock/SupplierPurchaseReturn.h"
#include "store/frame/FamilyList.h"
#include "store/frame/FamilyRegistry.h"
#include "store/items/InventoryItem.h"
#include "store/ledger/Vendor.h"

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QElapsedTimer>
#include <QTimer>

#include <cstdio>

using namespace zuvenika;

namespace {

constexpr int kReturns = 10000;
constexpr int kReturnItems = 5000;
constexpr int kReturnSuppliers = 500;
// Counts the registers that really appeared and were closed, which main compares with the number
// of openings.
int returnRegistersShown = 0;

// The fields follow from i, so each run stores the same data. For i = 7 the return is PRN-0008
// from Supplier 000008 Ltd, with 8 units at 350 making 2,800, settled as cash_refund because 7 is
// odd. The list of items must not be empty, as its size is the divisor below.
SupplierPurchaseReturn benchReturn(int i, const QStringList& items)
{
    SupplierPurchaseReturn r;
    r.id = QStringLiteral("prn-%1").arg(i);
    r.return_number = QStringLiteral("PRN-%1").arg(i + 1, 4, 10, QLatin1Char('0'));
    r.vendor_name = QStringLiteral("Supplier %1 Ltd").arg(i % kReturnSuppliers + 1, 6, 10, QLatin1Char('0'));
    r.item_id = items.value(i % items.size());
    r.item_name = QStringLiteral("Item %1").arg(i % kReturnItems);
    r.qty_returned = 1 + i % 9;
    r.unit_cost = 350;
    r.total_return_amount = r.qty_returned * r.unit_cost;
    r.settlement_mode = i % 2 ? QStringLiteral("cash_refund") : QStringLiteral("ap_credit_offset");
    r.journal_number = QStringLiteral("JRN-%1").arg(i + 1, 4, 10, QLatin1Char('0'));
    r.created_at = QStringLiteral("2026-02-01T10:00:00.000Z");
    return r;
}

// The register runs modally, so the closing has to be queued before it opens. The zero timer fires
// inside the dialog's own event loop, counts it and rejects it, which lets the call return. The
// time therefore covers building, showing and closing. If no dialog is active at that moment,
// nothing is counted.
double openReturnsUs(VaultDatabase& store, QWidget& page)
{
    QTimer::singleShot(0, &page, [] {
        if (auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
            ++returnRegistersShown;
            d->reject();
        }
    });
    QElapsedTimer t;
    t.start();
    runRecordRegister(kPurchaseReturnsRegister, &store, &page);
    return double(t.nsecsElapsed()) / 1000.0;
}

} // namespace

int zuvenika_bench_return_register_main(int argc, char** argv)
{
    using bench::BenchData;
    QApplication app(argc, argv);
    const QString dir = BenchData::workDir(QStringLiteral("return_register"));
    QDir(dir).removeRecursively();
    QString error;
    QString tenant;
    {
        // Opened first to create the database and learn the tenant id. The block closes it again
        // before the raw fills write to the same file.
        VaultDatabase schema;
        if (!schema.open(dir, &error)) {
            std::printf("setup failed: %s\n", qPrintable(error));
            return 1;
        }
        tenant = schema.currentTenantId();
    }
    const QString dbPath = QDir(dir).filePath(QStringLiteral("zuvenika_vault.db"));
    QStringList items;
    // The fill also hands back the item ids in items, which benchReturn needs to point at stored
    // items.
    if (!BenchData::fillVendorsRaw(dbPath, tenant, kReturnSuppliers, &error)
        || !BenchData::fillItemsRaw(dbPath, tenant, kReturnItems, &items, &error)) {
        std::printf("setup failed: %s\n", qPrintable(error));
        return 1;
    }
    VaultDatabase store;
    if (!store.open(dir, &error)
        || !BenchData::signInOwner(store, tenant, QStringLiteral("Bench Shop"), QStringLiteral("Bench Owner"))) {
        std::printf("setup failed: %s\n", qPrintable(error));
        return 1;
    }
    const FamilyCodec<SupplierPurchaseReturn> codec{supplierPurchaseReturnFromJson, supplierPurchaseReturnToJson,
                                                    &SupplierPurchaseReturn::id,
                                                    &SupplierPurchaseReturn::return_number};
    // The returns are gathered in the list and saved once after the loop, inside one write
    // transaction. As insertFront puts each at the head, the last one made (prn-9999) comes first.
    VaultDatabaseTestAccess::writeTransaction(store, [&] {
        FamilyList<SupplierPurchaseReturn> returns(store, FamilyRegistry::supplierPurchaseReturns, codec, QString());
        for (int i = 0; i < kReturns; ++i)
            returns.insertFront(benchReturn(i, items));
        return returns.save(store);
    });
    // Confirms the data before anything is timed, whatever the fills and the transaction reported.
    // Returns and suppliers must match exactly, while the items may be more than kReturnItems.
    if (store.getSupplierPurchaseReturns(QString()).size() != std::size_t(kReturns)
        || store.getInventoryItems(tenant, false).size() < kReturnItems
        || store.getVendors(tenant).size() != kReturnSuppliers) {
        std::printf("setup failed\n");
        return 1;
    }
    QWidget page;
    page.resize(1360, 800);
    openReturnsUs(store, page); // warm, as after the first opening of the day
    // Summing the sizes gives the reads a visible result. With exactly 5,000 items, seven rounds
    // of 15,500 records come to 108,500.
    std::size_t seen = 0;
    std::vector<double> registerUs, readsUs;
    for (int round = 0; round < 7; ++round) {
        registerUs.push_back(openReturnsUs(store, page));
        // A single call per round; the median is taken over the seven rounds afterwards, as for
        // the register.
        readsUs.push_back(bench::medianUsPerCall(1, 1, [&] {
            seen += store.getSupplierPurchaseReturns(tenant).size() + std::size_t(store.getInventoryItems(tenant, false).size())
                + std::size_t(store.getVendors(tenant).size());
        }));
    }
    // One warm opening and seven timed ones make 8. Any other count means that some time does not
    // belong to a register that was shown and closed, so no ratio is printed.
    if (returnRegistersShown != 8) {
        std::printf("the register opened %d times of 8\n", returnRegistersShown);
        return 1;
    }
    // Both medians go from microseconds to milliseconds, which leaves their ratio unchanged: 6 ms
    // against 3 ms gives 2.00.
    const double r = bench::medianOf(registerUs) / 1000.0, g = bench::medianOf(readsUs) / 1000.0;
    std::printf("return register opened over %d returns, %d items, %d suppliers: %.2f ms (median); the three "
                "reads: %.3f ms (%zu read)\n",
                kReturns, kReturnItems, kReturnSuppliers, r, g, seen);
    std::printf("ratio return_register_10000 = %.2f (target <= 3)\n", r / g);
    return 0;
}
