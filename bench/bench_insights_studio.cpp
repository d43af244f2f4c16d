// Opening the owner's studio of category margins, the salesperson leaderboard and dead stock (the
// three analyses read fresh, their tables filled and laid out on show) over 100,000 stored sales
// and 10,000 items in 40 categories, of which 2,000 never sold, against three reads of every
// document of the same store, timed in turn in one run. Each analysis reads the documents once,
// so the studio should cost little more than those three reads.
#include "BenchDocuments.h"
#include "BenchStore.h"
#include "BenchTiming.h"
#include "KeptStore.h"

#include "pages/analytics/insights/ExecutiveInsights.h"
#include "pages/analytics/insights/ExecutiveInsightsDialog.h"
#include "store/VaultDatabase.h"
#include "store/documents/FinancialDocument.h"
#include "store/items/Category.h"
#include "store/items/InventoryItem.h"
#include "store/settings/TenantConfig.h"

#include <QApplication>
#include <QElapsedTimer>

#include <cstdio>
#include <vector>

using namespace zuvenika;
using namespace zuvenika::bench;

namespace {

const QString kStudioTenant = QStringLiteral("insights-bench-tenant");
constexpr int kStudioDocuments = 100000;
constexpr int kStudioItems = 10000;
constexpr int kSoldItems = 8000; // the rest never sell, so the dead-stock tab has rows to lay out
constexpr int kStudioCategories = 40;

bool fillShop(VaultDatabase& db, QString* error)
{
    QList<InventoryItem> items;
    items.reserve(kStudioItems);
    for (int i = 0; i < kStudioItems; ++i) {
        InventoryItem item;
        item.id = QStringLiteral("studio-item-%1").arg(i);
        item.tenant_id = kStudioTenant;
        item.sku = QStringLiteral("SKU-%1").arg(i, 6, 10, QLatin1Char('0'));
        item.name = QStringLiteral("Catalogue product %1").arg(i, 6, 10, QLatin1Char('0'));
        item.category_id = QStringLiteral("studio-cat-%1").arg(i % kStudioCategories);
        item.stock_qty = 1 + i % 60;
        item.cost_price = i % 4 == 0 ? 0 : 20 + i % 400;
        item.unit_price = 30 + i % 520;
        items << item;
    }
    if (!db.upsertInventoryItems(items, false, error))
        return false;
    // Two years of sales up to now, six in ten by one of 30 salespeople.
    const QDateTime start = QDateTime::currentDateTimeUtc().addDays(-730);
    return db.runAsOneOperation(
        QString(),
        [&] {
            for (int c = 0; c < kStudioCategories; ++c) {
                Category cat;
                cat.id = QStringLiteral("studio-cat-%1").arg(c);
                cat.tenant_id = kStudioTenant;
                cat.name = QStringLiteral("Department %1").arg(c);
                cat.parent_id = c >= 10 ? QStringLiteral("studio-cat-%1").arg(c % 10) : QString();
                if (!db.upsertCategory(cat, false))
                    return false;
            }
            for (int i = 0; i < kStudioDocuments; ++i) {
                FinancialDocument d =
                    benchOneLineSale(kStudioTenant, QStringLiteral("studio-doc-"), QStringLiteral("studio-item-"),
                                     kSoldItems, i, start.addSecs(qint64(i) * 630));
                if (i % 10 < 6)
                    d.metadata = QStringLiteral("{\"salesperson_name\":\"Sales Rep %1\"}").arg(i % 30);
                if (!db.saveDocument(d, false))
                    return false;
            }
            return true;
        },
        error);
}

} // namespace

int zuvenika_bench_insights_studio_main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QString error;
    QElapsedTimer making;
    making.start();
    BenchStore db = KeptStore::open(
        QStringLiteral("insights-studio-100000"), QStringLiteral("shop"),
        [](VaultDatabase& store, QString* why) {
            TenantConfig config;
            config.id = kStudioTenant;
            config.name = QStringLiteral("Studio Bench Hardware");
            config.base_currency = QStringLiteral("KES");
            std::printf("making the shop: %d items in %d categories, %d sales\n", kStudioItems, kStudioCategories,
                        kStudioDocuments);
            std::fflush(stdout);
            return store.saveTenantConfig(config) && fillShop(store, why);
        },
        &error);
    if (!db) {
        std::printf("store failed: %s\n", qPrintable(error));
        return 1;
    }
    std::printf("store ready in %.1f s\n", making.elapsed() / 1000.0);

    qsizetype read = 0;
    int rows[3] = {0, 0, 0};
    std::vector<double> reads, studios;
    // In turn, so both meet the same cache and the same load.
    for (int round = 0; round < 5; ++round) {
        reads.push_back(msOf([&] {
            for (int i = 0; i < 3; ++i)
                read = db->getDocuments(kStudioTenant, QString()).size();
        }));
        studios.push_back(msOf([&] {
            const ExecutiveInsights insights = ExecutiveInsights::read(db.get());
            ExecutiveInsightsDialog studio(insights, {});
            studio.show();
            QApplication::processEvents();
            rows[0] = int(insights.categories.size());
            rows[1] = int(insights.staff.size());
            rows[2] = int(insights.deadStock.size());
        }));
    }
    const double readMs = medianOf(reads);
    const double studioMs = medianOf(studios);
    std::printf("three reads of all %lld documents: %.1f ms\n", qlonglong(read), readMs);
    std::printf("opening the studio (%d categories, %d salespeople, %d dead items): %.1f ms\n", rows[0], rows[1],
                rows[2], studioMs);
    std::printf("ratio insights_studio_vs_reads = %.2f (target <= 1.5)\n", studioMs / readMs);
    return 0;
}
