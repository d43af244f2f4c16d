// Opening the fixed-asset register over 10,000 stored assets (its totals summed over all of them)
// against the assets getter on the same warm list, the two in turn in every round. The register
// may cost little more than reading what it lists: it describes only the rows a screen shows.
#include "BenchData.h"
#include "BenchTiming.h"
#include "OperationsBench.h"
#include "VaultDatabaseTestAccess.h"

#include "pages/accounting/registers/FixedAssetsDialog.h"
#include "store/VaultDatabase.h"
#include "store/families/finance/FixedAssetRecord.h"
#include "store/frame/FamilyList.h"
#include "store/frame/FamilyRegistry.h"

#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QTimer>

#include <cstdio>

using namespace zuvenika;

namespace {

constexpr int kAssets = 10000;
int assetRegistersShown = 0;

FixedAssetRecord benchAsset(int i)
{
    FixedAssetRecord a;
    a.id = QStringLiteral("asset-%1").arg(i);
    a.asset_code = QStringLiteral("AST-%1").arg(i + 1, 4, 10, QLatin1Char('0'));
    a.name = QStringLiteral("Delivery Van %1").arg(i);
    a.category = QStringLiteral("Vehicles & Motorcycles");
    a.purchase_date = QStringLiteral("2025-01-15");
    a.purchase_cost = 120000 + i % 500 * 100;
    a.salvage_value = i % 4 == 0 ? 20000 : 0;
    a.method = i % 3 == 0 ? QStringLiteral("reducing_balance") : QStringLiteral("straight_line");
    a.accumulated_depreciation = i % 24 * 2000;
    a.last_depreciated_ym = QStringLiteral("2026-02");
    return a;
}

// Opens the register and closes it as soon as its event loop runs.
double openAssetsUs(VaultDatabase& store, QWidget& page)
{
    QTimer::singleShot(0, &page, [] {
        if (auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
            ++assetRegistersShown;
            d->reject();
        }
    });
    QElapsedTimer t;
    t.start();
    runRecordRegister(kFixedAssetsRegister, &store, &page);
    return double(t.nsecsElapsed()) / 1000.0;
}

} // namespace

int zuvenika_bench_asset_register_main(int argc, char** argv)
{
    QApplication app(argc, argv);
    auto store = bench::OperationsBench::freshStore(QStringLiteral("asset_register"));
    if (!store
        || !bench::BenchData::signInOwner(*store, store->currentTenantId(), QStringLiteral("Bench Shop"),
                                          QStringLiteral("Bench Owner"))) {
        std::printf("setup failed\n");
        return 1;
    }
    const FamilyCodec<FixedAssetRecord> codec{fixedAssetFromJson, fixedAssetToJson, &FixedAssetRecord::id,
                                              &FixedAssetRecord::asset_code};
    VaultDatabaseTestAccess::writeTransaction(*store, [&] {
        FamilyList<FixedAssetRecord> assets(*store, FamilyRegistry::fixedAssets, codec, QString());
        for (int i = 0; i < kAssets; ++i)
            assets.insertFront(benchAsset(i));
        return assets.save(*store);
    });
    if (store->getFixedAssets(QString()).size() != std::size_t(kAssets)) {
        std::printf("setup failed\n");
        return 1;
    }
    QWidget page;
    page.resize(1360, 800);
    openAssetsUs(*store, page); // warm, as after the first opening of the day
    std::size_t seen = 0;
    std::vector<double> registerUs, getterUs;
    for (int round = 0; round < 11; ++round) {
        registerUs.push_back(openAssetsUs(*store, page));
        getterUs.push_back(bench::medianUsPerCall(1, 1, [&] { seen += store->getFixedAssets(QString()).size(); }));
    }
    if (assetRegistersShown != 12) {
        std::printf("the register opened %d times of 12\n", assetRegistersShown);
        return 1;
    }
    const double r = bench::medianOf(registerUs) / 1000.0, g = bench::medianOf(getterUs) / 1000.0;
    std::printf("asset register opened over %d assets: %.2f ms (median); getFixedAssets: %.3f ms (%zu read)\n",
                kAssets, r, g, seen);
    std::printf("ratio asset_register_10000 = %.2f (target <= 3)\n", r / g);
    return 0;
}
