// The dashboard figures on a store of 50,000 documents over two years (a fifth of them unpaid
// invoices, which the outstanding amount must read whatever their age) against reading every
// document of the tenant once, which is what the figures would cost if they decoded the whole
// history. The dashboard and the live monitor refresh them often, so they must stay well below it.
#include "BenchData.h"
#include "TempStore.h"

#include "store/workspace/DashboardMetrics.h"
#include "store/documents/FinancialDocument.h"
#include "store/settings/TenantConfig.h"

#include <QCoreApplication>
#include <QElapsedTimer>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

using namespace zuvenika;

namespace {

double medianMsDashboardMetrics(int runs, const std::function<void()>& work)
{
    std::vector<double> ms;
    for (int i = 0; i < runs; ++i) {
        QElapsedTimer timer;
        timer.start();
        work();
        ms.push_back(timer.nsecsElapsed() / 1e6);
    }
    std::sort(ms.begin(), ms.end());
    return ms[ms.size() / 2];
}

} // namespace

int zuvenika_bench_dashboard_metrics_main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    test::TempStore t;
    QString error;
    if (!t.open(&error)) {
        std::printf("store failed: %s\n", qPrintable(error));
        return 1;
    }
    TenantConfig config;
    config.id = QStringLiteral("bench-tenant");
    t->saveTenantConfig(config);
    if (!bench::BenchData::fillDocumentsRaw(t.dbPath(), config.id, 50000, &error)) {
        std::printf("fill failed: %s\n", qPrintable(error));
        return 1;
    }

    qsizetype read = 0;
    double revenue = 0;
    const double allMs = medianMsDashboardMetrics(5, [&] { read = t->getDocuments(config.id, QString()).size(); });
    const double dashboardMs = medianMsDashboardMetrics(
        5, [&] { revenue = t->computeDashboardMetrics(config.id).month_revenue.amountIn(QString()); });
    std::printf("reading all %lld documents: %.1f ms; dashboard figures: %.1f ms (month %.0f)\n", qlonglong(read),
                allMs, dashboardMs, revenue);
    std::printf("ratio dashboard_metrics = %.2f (target <= 0.25)\n", dashboardMs / allMs);
    return 0;
}
