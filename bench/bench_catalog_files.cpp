// The inventory page's import and export through their file dialogs: importing a CSV of 5,000
// lines against one of 50, and exporting a catalogue of 10,000 items against one of 100, each pair
// in one store of its own, measured in turns. It also counts the store's change announcements and
// the page's refreshes per import: the whole file is stored in one transaction, so the page
// rebuilds once however many lines it holds.
//
// Target: at most 150 for each ratio (100 times the work; linear is 100).
#include "BenchData.h"
#include "BenchStore.h"
#include "BenchTiming.h"

#include "pages/inventory/InventoryPage.h"
#include "store/VaultCore.h"
#include "store/VaultDatabase.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QSignalSpy>
#include <QTableView>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <memory>

using namespace zuvenika;
using namespace zuvenika::bench;

namespace {

constexpr int kRounds = 5;

void settle()
{
    for (int i = 0; i < 3; ++i)
        QCoreApplication::processEvents();
}

// Answers the next file dialog with path.
void answerFileDialog(const QString& path)
{
    auto* timer = new QTimer;
    timer->setInterval(1);
    QObject::connect(timer, &QTimer::timeout, [timer, path] {
        if (auto* ask = qobject_cast<QFileDialog*>(QApplication::activeModalWidget())) {
            timer->stop();
            timer->deleteLater();
            ask->selectFile(path);
            static_cast<QDialog*>(ask)->done(QDialog::Accepted);
        }
    });
    timer->start();
}

bool writeCsv(const QString& path, int lines)
{
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    f.write("sku,barcode,name,unit,stock_qty,low_stock_threshold,unit_price,cost_price,tax_rate\n");
    for (int i = 0; i < lines; ++i)
        f.write(QStringLiteral("\"SKU-%1\",\"616%1\",\"Imported item %1, \"\"boxed\"\"\",\"pcs\",%2,5,%3.5,%4,16\n")
                    .arg(i)
                    .arg(i % 90)
                    .arg(100 + i % 700)
                    .arg(60 + i % 400)
                    .toUtf8());
    return true;
}

struct Shop
{
    BenchStore db;
    std::unique_ptr<InventoryPage> page;
};

bool openShop(Shop& shop, const QString& name, qint64 items)
{
    QString error;
    shop.db = BenchData::openStoreWithItems(name, items, nullptr, &error);
    if (!shop.db || !BenchData::signInOwner(*shop.db, shop.db->currentTenantId(), "Bench Shop", "Bench Owner")) {
        std::printf("setup failed: %s\n", qPrintable(error));
        return false;
    }
    shop.page = std::make_unique<InventoryPage>(shop.db.get());
    shop.page->resize(1360, 860);
    shop.page->show();
    settle();
    return true;
}

double timed(const std::function<void()>& run)
{
    QElapsedTimer t;
    t.start();
    run();
    settle();
    return double(t.nsecsElapsed()) / 1000.0;
}

} // namespace

int zuvenika_bench_catalog_files_main(int argc, char** argv)
{
    QApplication app(argc, argv);
    const QString dir = BenchData::workDir(QStringLiteral("catalog-files"));
    QDir(dir).mkpath(QStringLiteral("."));
    const QString smallCsv = QDir(dir).filePath(QStringLiteral("small.csv"));
    const QString largeCsv = QDir(dir).filePath(QStringLiteral("large.csv"));
    if (!writeCsv(smallCsv, 50) || !writeCsv(largeCsv, 5000)) {
        std::printf("setup failed: the CSV files could not be written\n");
        return 1;
    }

    // Imports, into one shop: its catalogue grows by the same files in each round.
    Shop importer;
    if (!openShop(importer, QStringLiteral("catalog-files-import"), 0))
        return 1;
    QSignalSpy announced(importer.db.get(), &VaultCore::dataChanged);
    auto* table = importer.page->findChild<QTableView*>();
    int resets = 0;
    QObject::connect(table->model(), &QAbstractItemModel::modelReset, [&resets] { ++resets; });
    // The table resets a few times in one refresh; the rebuilds are counted in whole refreshes.
    importer.page->refresh();
    const int resetsPerRefresh = std::max(resets, 1);
    resets = 0;
    std::vector<double> smallImports, largeImports;
    int announcementsPerImport = 0;
    int resetsPerImport = 0;
    for (int r = 0; r < kRounds; ++r) {
        for (const QString& csv : {smallCsv, largeCsv}) {
            announced.clear();
            resets = 0;
            const double us = timed([&] {
                answerFileDialog(csv);
                importer.page->importCsv();
            });
            (csv == smallCsv ? smallImports : largeImports).push_back(us);
            announcementsPerImport = std::max(announcementsPerImport, int(announced.count()));
            resetsPerImport = std::max(resetsPerImport, resets);
        }
    }
    const qsizetype imported = importer.db->getInventoryItems(importer.db->currentTenantId(), true).size();

    // Exports: two shops of their own sizes, taking turns.
    Shop small, large;
    if (!openShop(small, QStringLiteral("catalog-files-small"), 100)
        || !openShop(large, QStringLiteral("catalog-files-large"), 10000))
        return 1;
    const QString target = QDir(dir).filePath(QStringLiteral("catalog.csv"));
    std::vector<double> smallExports, largeExports;
    for (int r = 0; r < kRounds; ++r) {
        for (Shop* shop : {&small, &large}) {
            const double us = timed([&] {
                answerFileDialog(target);
                shop->page->exportCsv();
            });
            (shop == &small ? smallExports : largeExports).push_back(us);
        }
    }

    const double importRatio = medianOf(largeImports) / medianOf(smallImports);
    const double exportRatio = medianOf(largeExports) / medianOf(smallExports);
    std::printf("import: 50 lines %.0f us, 5,000 lines %.0f us, ratio %.1f; %lld items stored in all\n",
                medianOf(smallImports), medianOf(largeImports), importRatio, static_cast<long long>(imported));
    std::printf("per import: %d change announcement(s), %d page rebuild(s)\n", announcementsPerImport,
                resetsPerImport / resetsPerRefresh);
    std::printf("export: 100 items %.0f us, 10,000 items %.0f us, ratio %.1f\n", medianOf(smallExports),
                medianOf(largeExports), exportRatio);
    importer = {};
    small = {};
    large = {};
    QDir(dir).removeRecursively();
    std::printf("ratio catalog_files = %.1f (target <= 150)\n", std::max(importRatio, exportRatio));
    return 0;
}
