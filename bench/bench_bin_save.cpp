// The bin studio's save: every row's code stored in one write of the bin map, for 10,000 items
// against 100. One read and one write of the map per save: 100 times the rows, at most 150 times
// the time.
#include "BenchData.h"
#include "BenchTiming.h"

#include "pages/inventory/warehouse/BinPickingStudioDialog.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QTableView>

#include <cstdio>
#include <memory>

using namespace zuvenika;

namespace {

// The median time of one save over n items with a code each, in milliseconds; below 0 on failure.
double saveMs(int n)
{
    QStringList ids;
    auto store = bench::BenchData::openStoreWithItems(QStringLiteral("bin_save_%1").arg(n), n, &ids);
    if (!store || ids.size() != n)
        return -1;
    QWidget page;
    BinPickingStudioDialog studio(*store, store->getInventoryItems(store->currentTenantId(), false), &page);
    QTableView* table = studio.dialog().table();
    std::vector<double> times;
    for (int round = 0; round < 9; ++round) {
        // A changed code on every row each round, so every save writes the map anew.
        for (int r = 0; r < table->model()->rowCount(); ++r)
            qobject_cast<QLineEdit*>(table->indexWidget(table->model()->index(r, 2)))->setText(QStringLiteral("A%1-R%2").arg(r % 40).arg(round));
        QElapsedTimer t;
        t.start();
        const bool saved = studio.saveCodes();
        times.push_back(double(t.nsecsElapsed()) / 1e6);
        if (!saved)
            return -1;
    }
    const QList<InventoryItem> stored = store->getInventoryItems(store->currentTenantId(), false);
    if (stored.size() != n || stored.last().bin_location.isEmpty())
        return -1;
    return bench::medianOf(times);
}

} // namespace

int zuvenika_bench_bin_save_main(int argc, char** argv)
{
    QApplication app(argc, argv);
    const double small = saveMs(100);
    const double large = saveMs(10000);
    if (small <= 0 || large <= 0) {
        std::printf("setup failed\n");
        return 1;
    }
    std::printf("bin save, 100 items: %.2f ms (median)\n", small);
    std::printf("bin save, 10,000 items: %.2f ms (median)\n", large);
    std::printf("ratio bin_save = %.1f (target <= 150)\n", large / small);
    return 0;
}
