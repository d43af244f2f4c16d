// The products-and-stock page over 10,000 active items: a whole refresh (rights, categories, the
// items read from the store, the KPI values, the filters and the table drawn) against reading the
// same items from the store alone, and a five-keystroke search, each key followed by the turn of
// the event loop that draws the table, against the same read.
//
// Target: at most 2x for each. The rows may not dominate what the page costs: the table is a
// model whose rows are drawn only when shown, and typing filters the items the refresh read.
#include "BenchData.h"
#include "BenchTiming.h"

#include "pages/inventory/InventoryPage.h"
#include "store/VaultDatabase.h"

#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QTest>

#include <algorithm>
#include <cstdio>
#include <memory>

using namespace zuvenika;
using namespace zuvenika::bench;

namespace {

constexpr qint64 kInventoryPageItems = 10000;
constexpr int kInventoryPageRounds = 15;
const QString kInventoryPageTenant = QStringLiteral("local-default-tenant");

void settleInventoryPage()
{
    for (int i = 0; i < 3; ++i)
        QCoreApplication::processEvents();
}

} // namespace

int zuvenika_bench_inventory_page_main(int argc, char** argv)
{
    QApplication app(argc, argv);
    const QString dir = BenchData::workDir(QStringLiteral("inventory-page"));
    QDir(dir).removeRecursively();
    QString error;
    {
        VaultDatabase schema;
        if (!schema.open(dir, &error)) {
            std::printf("setup failed: %s\n", qPrintable(error));
            return 1;
        }
    }
    if (!BenchData::fillItemsRaw(QDir(dir).filePath(QStringLiteral("zuvenika_vault.db")), kInventoryPageTenant, kInventoryPageItems, nullptr,
                                 &error)) {
        std::printf("setup failed: %s\n", qPrintable(error));
        return 1;
    }
    auto db = std::make_unique<VaultDatabase>();
    if (!db->open(dir, &error) || !BenchData::signInOwner(*db, kInventoryPageTenant, "Bench Shop", "Bench Owner")) {
        std::printf("setup failed: %s\n", qPrintable(error));
        return 1;
    }
    auto page = std::make_unique<InventoryPage>(db.get());
    page->resize(1360, 860);
    page->show();
    settleInventoryPage();
    QLineEdit* search = page->findChild<QLineEdit*>();
    if (!search || db->getInventoryItems(kInventoryPageTenant, true).size() != kInventoryPageItems) {
        std::printf("setup failed: the page or its items are missing\n");
        return 1;
    }

    // Five keys that every item's name holds ("Item 000123"), so each key lists the whole
    // catalogue again; the search is taken back (not timed) for the next round. The read, the
    // refresh and the search take turns within a round, so a busy machine slows all three alike.
    const QString query = QStringLiteral("item ");
    std::vector<double> reads, refreshes, searches;
    QElapsedTimer t;
    for (int r = 0; r < kInventoryPageRounds; ++r) {
        t.start();
        if (db->getInventoryItems(kInventoryPageTenant, true).size() != kInventoryPageItems)
            std::printf("the read lost items\n");
        reads.push_back(double(t.nsecsElapsed()) / 1000.0);
        t.start();
        page->refresh();
        settleInventoryPage();
        refreshes.push_back(double(t.nsecsElapsed()) / 1000.0);
        t.start();
        for (QChar c : query) {
            QTest::keyClick(search, c.toLatin1());
            settleInventoryPage();
        }
        searches.push_back(double(t.nsecsElapsed()) / 1000.0);
        search->clear();
        settleInventoryPage();
    }
    const double readUs = medianOf(reads);
    const double refreshUs = medianOf(refreshes);
    const double searchUs = medianOf(searches);

    const double refreshRatio = refreshUs / readUs;
    const double searchRatio = searchUs / readUs;
    std::printf("%lld items: store read %.0f us, page refresh %.0f us, five-key search %.0f us\n",
                static_cast<long long>(kInventoryPageItems), readUs, refreshUs, searchUs);
    std::printf("refresh vs read = %.2f; five-key search vs read = %.2f (each target <= 2)\n", refreshRatio,
                searchRatio);
    page.reset();
    db.reset();
    QDir(dir).removeRecursively();
    std::printf("ratio inventory_page = %.2f (target <= 2)\n", std::max(refreshRatio, searchRatio));
    return 0;
}
