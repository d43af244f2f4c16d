// The analytics page's refresh over 100,000 stored documents (four receipts to one invoice over two
// years) and 2,000 items, against one read of every document of the tenant in the same run: the
// page's two all-time sums read only the totals, types, statuses and the metadata that decides what
// counts as a sale, never the lines, notes or customer fields. The dashboard's refresh is printed
// beside its figures alone (computeDashboardMetrics).
#include "BenchData.h"
#include "BenchStore.h"
#include "BenchTiming.h"

#include "pages/analytics/AnalyticsFxPage.h"
#include "pages/dashboard/DashboardPage.h"
#include "store/documents/FinancialDocument.h"
#include "store/workspace/DashboardMetrics.h"

#include <QApplication>

#include <algorithm>
#include <cstdio>
#include <vector>

using namespace zuvenika;

namespace {

template <typename Body>
double medianMs(int runs, Body&& body)
{
    std::vector<double> ms;
    for (int i = 0; i < runs; ++i)
        ms.push_back(bench::msOf(body));
    std::sort(ms.begin(), ms.end());
    return ms[ms.size() / 2];
}

} // namespace

int zuvenika_bench_analytics_refresh_main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QString error;
    bench::BenchStore db = bench::BenchData::openStoreWith(QStringLiteral("analytics_refresh"), 0, 100000, &error);
    if (!db) {
        std::printf("store failed: %s\n", qPrintable(error));
        return 1;
    }
    const QString tenant = db->currentTenantId();
    if (!bench::BenchData::signInOwner(*db, tenant, QStringLiteral("Duka la Mama"), QStringLiteral("Amina Wanjiru"))
        || !bench::BenchData::fillItemsRaw(db->databasePath(), tenant, 2000, nullptr, &error)) {
        std::printf("fill failed: %s\n", qPrintable(error));
        return 1;
    }

    AnalyticsFxPage analytics(db.get());
    DashboardPage dashboard(db.get(), nullptr);
    analytics.resize(1280, 860);
    dashboard.resize(1280, 900);
    analytics.show();
    dashboard.show();
    QApplication::processEvents();

    qsizetype read = 0;
    // In turn, so both meet the same cache and the same load.
    std::vector<double> reads, refreshes;
    for (int round = 0; round < 5; ++round) {
        reads.push_back(bench::msOf([&] { read = db->getDocuments(tenant, QString()).size(); }));
        refreshes.push_back(bench::msOf([&] { analytics.refresh(); }));
    }
    const double readMs = bench::medianOf(reads);
    const double analyticsMs = bench::medianOf(refreshes);

    const double metricsMs = medianMs(5, [&] { (void)db->computeDashboardMetrics(tenant); });
    const double dashboardMs = medianMs(5, [&] { dashboard.refresh(); });

    std::printf("reading all %lld documents: %.1f ms; analytics page refresh: %.1f ms\n", qlonglong(read), readMs,
                analyticsMs);
    std::printf("dashboard figures alone: %.1f ms; dashboard page refresh: %.1f ms (ratio %.2f)\n", metricsMs,
                dashboardMs, dashboardMs / metricsMs);
    std::printf("ratio analytics_refresh_vs_read = %.2f (target <= 0.5)\n", analyticsMs / readMs);
    return 0;
}
