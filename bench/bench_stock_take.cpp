// A physical stock-take commit of 2,000 changed lines against one of 20, over the same 2,000 items
// with the inventory page on show: the items are found through a map by id and written in one
// transaction, so the commit grows with the lines and not with lines x items. The page's rebuilds
// per commit are counted too: the store's change signals reach it as one refresh.
#include "../tests/pages/inventory/InventoryPageTestAccess.h"
#include "BenchStore.h"
#include "BenchTiming.h"
#include "OperationsBench.h"

#include "pages/inventory/InventoryPage.h"
#include "store/items/InventoryItem.h"
#include "store/ledger/JournalEntry.h"
#include "store/stock/StockCountLine.h"

#include <QApplication>
#include <QElapsedTimer>

#include <cstdio>
#include <memory>

using namespace zuvenika;

namespace {

const QString kStockTakeTenant = QStringLiteral("bench-tenant");
constexpr int kStockTakeItems = 2000;

bench::BenchStore storeWithItems()
{
    auto store = bench::OperationsBench::freshStore(QStringLiteral("stock_take"));
    if (!store)
        return nullptr;
    for (int i = 0; i < kStockTakeItems; ++i) {
        InventoryItem item;
        item.id = QStringLiteral("item-%1").arg(i, 6, 10, QLatin1Char('0'));
        item.tenant_id = kStockTakeTenant;
        item.name = QStringLiteral("Item %1").arg(i, 6, 10, QLatin1Char('0'));
        item.stock_qty = 100;
        item.unit_price = 120;
        item.cost_price = 80;
        if (!store->upsertInventoryItem(item, false))
            return nullptr;
    }
    return store;
}

// Counts the first `lines` items at `counted`, against the stock they hold now.
QList<StockCountLine> countLines(int lines, double system, double counted)
{
    QList<StockCountLine> out;
    for (int i = 0; i < lines; ++i) {
        StockCountLine l;
        l.item_id = QStringLiteral("item-%1").arg(i, 6, 10, QLatin1Char('0'));
        l.name = l.item_id;
        l.system_qty = system;
        l.counted_qty = counted;
        l.unit_cost = 80;
        out.append(l);
    }
    return out;
}

struct Run
{
    double ms = 0;
    int rebuilds = 0;
};

// One commit that moves the first `lines` items between 100 and 99, then the page's catch-up.
Run commitOnceStockTake(VaultCore& store, InventoryPageTestAccess& page, int lines, int round)
{
    const double from = round % 2 ? 99 : 100;
    const QList<StockCountLine> count = countLines(lines, from, round % 2 ? 100 : 99);
    JournalEntry journal;
    const int before = page.refreshes();
    QElapsedTimer t;
    t.start();
    const bool ok = store.commitPhysicalStockTake(kStockTakeTenant, count, QString(), &journal);
    Run run{double(t.nsecsElapsed()) / 1e6, 0};
    for (int i = 0; i < 5; ++i)
        QCoreApplication::processEvents();
    run.rebuilds = ok ? page.refreshes() - before : -1;
    return run;
}

} // namespace

int zuvenika_bench_stock_take_main(int argc, char** argv)
{
    QApplication app(argc, argv);
    auto store = storeWithItems();
    if (!store)
        return 1;
    InventoryPage page(store.get());
    page.resize(1360, 800);
    page.show();
    InventoryPageTestAccess access(page);
    QCoreApplication::processEvents();

    std::vector<double> few, many;
    int rebuildsFew = 0, rebuildsMany = 0;
    const int rounds = 8; // even: each store ends where it began
    for (int round = 0; round < rounds; ++round) {
        const Run s = commitOnceStockTake(store.core(), access, 20, round);
        const Run l = commitOnceStockTake(store.core(), access, kStockTakeItems, round);
        if (s.rebuilds < 0 || l.rebuilds < 0) {
            std::printf("a commit was refused\n");
            return 1;
        }
        few.push_back(s.ms);
        many.push_back(l.ms);
        rebuildsFew = std::max(rebuildsFew, s.rebuilds);
        rebuildsMany = std::max(rebuildsMany, l.rebuilds);
    }
    const double s = bench::medianOf(few), l = bench::medianOf(many);
    std::printf("commitPhysicalStockTake over %d items: %.2f ms for 20 changed lines; %.2f ms for %d\n", kStockTakeItems, s, l,
                kStockTakeItems);
    std::printf("page rebuilds per commit: at most %d (20 lines), %d (%d lines) (target 1)\n", rebuildsFew,
                rebuildsMany, kStockTakeItems);
    std::printf("ratio stock_take_2000_vs_20 = %.2f (target <= 150)\n", l / s);
    return 0;
}
