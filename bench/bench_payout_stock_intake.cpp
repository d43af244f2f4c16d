// A scrap weigh-in with 10,000 stored tickets, expense bills and items against 100 of each: the
// list rewritten whole, the bill numbered among the tenant's bills and the new item saved into the
// item indexes, with no scan of the stored items or bills.
#include "BenchStore.h"
#include "BenchTiming.h"
#include "OperationsBench.h"
#include "VaultDatabaseTestAccess.h"

#include "store/VaultCore.h"
#include "store/VaultDatabase.h"
#include "store/VaultFaces.h"
#include "store/families/industry/construction/ConstructionVault.h"
#include "store/families/industry/construction/ScrapMetalWeighInTicket.h"
#include "store/frame/FamilyList.h"
#include "store/items/InventoryItem.h"
#include "store/ledger/ExpenseBill.h"

#include <QCoreApplication>

#include <cstdio>
#include <memory>
#include <vector>

using namespace zuvenika;
using namespace zuvenika::bench;

namespace {

// Builds a store holding n items, n paid expense bills and n weigh-in tickets, the i-th of each
// linked to one another; null when the store cannot be made or a write fails, so callers must test
// the result.
BenchStore storeWithWeighIns(int n)
{
    auto store = OperationsBench::freshStore(QStringLiteral("scrap_intake_%1").arg(n));
    if (!store)
        return nullptr;
    const QString tenant = store->currentTenantId();
    // Items, bills and the ticket list are written within one transaction; a false from the lambda
    // at any step makes the whole fill count as failed.
    const bool written = VaultDatabaseTestAccess::writeTransaction(*store, [&] {
        FamilyList<ScrapMetalWeighInTicket> tickets(*store, kScrapMetalTickets, tenant);
        for (int i = 0; i < n; ++i) {
            // The width is a minimum, not a limit: i = 0 gives SCR-BUY-0001 and i = 9999 gives
            // SCR-BUY-10000, so numbers stay distinct in the large store.
            const QString number = QStringLiteral("SCR-BUY-%1").arg(i + 1, 4, 10, QLatin1Char('0'));
            InventoryItem item;
            item.id = VaultCore::newUuid();
            item.tenant_id = tenant;
            item.sku = QStringLiteral("SCRAP-") + number;
            item.name = QStringLiteral("Sorted Bright Copper Wire (%1)").arg(number);
            item.unit = QStringLiteral("kg");
            item.stock_qty = 95;
            item.unit_price = 1050;
            item.track_inventory = true;
            ExpenseBill bill;
            bill.id = VaultCore::newUuid();
            bill.tenant_id = tenant;
            bill.record_type = QStringLiteral("expense");
            bill.ref_number = QStringLiteral("EXP-%1").arg(i + 1, 5, 10, QLatin1Char('0'));
            bill.vendor_name = QStringLiteral("Collector %1").arg(i % 50);
            bill.expense_account_code = QStringLiteral("5000");
            bill.payment_method = QStringLiteral("M-Pesa");
            bill.paid_from_account_code = QStringLiteral("1020");
            bill.status = QStringLiteral("paid");
            // All three amounts are equal, which leaves nothing owing and agrees with the "paid"
            // status.
            bill.total_amount = bill.subtotal = bill.amount_paid = 77900;
            bill.expense_date = QStringLiteral("2026-01-01");
            if (!store->upsertInventoryItem(item, false) || !store->upsertExpenseBill(bill, false))
                return false;
            ScrapMetalWeighInTicket s;
            s.id = VaultCore::newUuid();
            s.tenant_id = tenant;
            s.ticket_number = number;
            s.collector_name = bill.vendor_name;
            // The ticket refers to its bill by number but to its item by id, so both records must
            // be filled in before this point.
            s.expense_voucher_ref = bill.ref_number;
            s.stock_item_id = item.id;
            s.created_at = QStringLiteral("2026-01-01T08:00:00.000Z");
            tickets.insertFront(s);
        }
        // The list is saved once after the loop; saving it for each ticket would rewrite a growing
        // list n times.
        return tickets.save(*store);
    });
    if (!written)
        return nullptr;
    faceOf<ConstructionVault>(*store).getScrapMetalWeighInTickets(
        QString()); // a warm cache, as once the register has been opened
    return store;
}

// Times one weigh-in in milliseconds. The ticket is prepared outside the timed lambda, so only the
// store's work is measured. An accepted weigh-in stays in the store, so later rounds run on
// slightly more data.
double weighOnce(VaultDatabase& store)
{
    ScrapMetalWeighInTicket s;
    s.collector_name = QStringLiteral("Juma Collector");
    QString error;
    return msOf([&] {
        if (!store.weighAndPayoutScrapCollector(QString(), s, QStringLiteral("M-Pesa"), nullptr, &error))
            std::printf("the weigh-in was refused: %s\n", qPrintable(error));
    });
}

} // namespace

int zuvenika_bench_payout_stock_intake_main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    auto small = storeWithWeighIns(100);
    auto large = storeWithWeighIns(10000);
    if (!small || !large) {
        std::printf("the stores could not be written\n");
        return 1;
    }
    // The two in turn in every round, so that both meet the same load of the machine.
    std::vector<double> onSmall, onLarge;
    // With 15 rounds the median is the eighth value in order, so a few slow rounds, such as a cold
    // first one, do not move it.
    for (int round = 0; round < 15; ++round) {
        onSmall.push_back(weighOnce(*small));
        onLarge.push_back(weighOnce(*large));
    }
    const double smallMs = medianOf(onSmall), largeMs = medianOf(onLarge);
    std::printf("weighAndPayoutScrapCollector: %.3f ms with 100 tickets, bills and items; %.3f ms with 10,000\n",
                smallMs, largeMs);
    // Stored data differs 100-fold, so cost in step with it would give about 100 and a quadratic
    // step far more. For example, 0.5 ms against 10 ms prints 20.00. The target is only printed:
    // the exit code is 0 whatever the ratio.
    std::printf("ratio payout_stock_intake_10000_vs_100 = %.2f (target <= 60)\n", largeMs / smallMs);
    return 0;
}
