// The live monitor snapshot on a store of 100,000 documents, 1,000 of them receipts of today (the
// current month and the open register period), against the two figures it copies, the dashboard
// figures and the live register state of the same store, in one run. Beyond those two the snapshot
// reads only bounded lists and the month's documents, so it must not grow with the history.
#include "BenchData.h"
#include "BenchTiming.h"
#include "RawSqlite.h"
#include "TempStore.h"

#include "core/Clock.h"
#include "services/lan/LanInterfaces.h"
#include "services/lan/LanSyncServer.h"
#include "services/reports/TypesetReportEngine.h"
#include "store/VaultCore.h"
#include "store/counter/ZReportRecord.h"
#include "store/documents/FinancialDocument.h"
#include "store/settings/TenantConfig.h"
#include "store/workspace/DashboardMetrics.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonObject>

#include <cstdio>
#include <vector>

using namespace zuvenika;
using namespace zuvenika::bench;

namespace {

constexpr int kTodayReceipts = 1000;

// Receipts of today, after local midnight (where the open period starts) up to now, three lines each.
bool saveTodayReceipts(VaultCore& db, const QString& tenant, int first, int count)
{
    const QDateTime midnight(Clock::today(), QTime(0, 0));
    const qint64 span = qMax<qint64>(midnight.secsTo(QDateTime::currentDateTime()), 1);
    for (int i = first; i < first + count; ++i) {
        FinancialDocument d;
        d.id = QStringLiteral("today-%1").arg(i, 5, 10, QLatin1Char('0'));
        d.local_uuid = d.id + QStringLiteral("-local");
        d.tenant_id = tenant;
        d.doc_type = QStringLiteral("receipt");
        d.status = QStringLiteral("paid");
        d.doc_number = QStringLiteral("RCT-T%1").arg(i);
        d.customer_name = QStringLiteral("Customer %1").arg(i % 97);
        for (int l = 0; l < 3; ++l) {
            DocumentLineItem line;
            line.name = QStringLiteral("Item %1").arg((i + l) % 400);
            line.quantity = 1 + l;
            line.unit_price = 50 + (i % 30);
            d.line_items.append(line);
            d.subtotal += line.net();
            d.tax_total += line.taxAmount();
        }
        d.grand_total = d.subtotal + d.tax_total;
        d.created_at = midnight.addSecs(1 + span * (i - first) / count).toUTC().toString(Qt::ISODateWithMs);
        QString error;
        if (!db.saveDocument(d, false, &error)) {
            std::printf("save failed: %s\n", qPrintable(error));
            return false;
        }
    }
    return true;
}

// A store whose history lies before this month, with `today` receipts of today on top.
bool makeStore(test::TempStore& t, const QString& tenant, qint64 history, QString* error)
{
    if (!BenchData::fillDocumentsRaw(t.dbPath(), tenant, history, error))
        return false;
    // The raw history runs up to now: moved back 32 days, it ends before the first of the month.
    test::RawSqlite raw(t.dbPath());
    if (!raw.exec(QStringLiteral("UPDATE documents SET created_at = strftime('%Y-%m-%dT%H:%M:%fZ', "
                                 "created_at, '-32 days') WHERE id NOT LIKE 'today-%';"),
                  error))
        return false;
    return saveTodayReceipts(t.store(), tenant, 0, kTodayReceipts);
}

} // namespace

int zuvenika_bench_monitor_snapshot_main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    LanInterfaces::setStandIn(std::vector<LanInterface>{}); // the machine's own list is not timed
    const QString tenant = QStringLiteral("bench-tenant");
    QString error;

    std::vector<double> smallMs;
    {
        test::TempStore small;
        TenantConfig config;
        config.id = tenant;
        if (!small.open(&error) || !small->saveTenantConfig(config) || !saveTodayReceipts(small.store(), tenant, 0, kTodayReceipts)) {
            std::printf("small store failed: %s\n", qPrintable(error));
            return 1;
        }
        for (int i = 0; i < 5; ++i)
            smallMs.push_back(msOf([&] { LanSyncServer::buildLiveMonitorSnapshot(&small.store(), 8945); }));
    }

    test::TempStore t;
    TenantConfig config;
    config.id = tenant;
    if (!t.open(&error) || !t->saveTenantConfig(config) || !makeStore(t, tenant, 100000 - kTodayReceipts, &error)) {
        std::printf("store failed: %s\n", qPrintable(error));
        return 1;
    }

    QJsonObject snapshot;
    double figures = 0;
    int period = 0;
    std::vector<double> baseMs, snapshotMs;
    const auto timeBase = [&] {
        baseMs.push_back(msOf([&] {
            figures = t->computeDashboardMetrics(tenant).month_revenue.amountIn(QString());
            period = TypesetReportEngine::computeLiveRegisterState(&t.store(), -1, QString(), QString()).tx_count;
        }));
    };
    const auto timeSnapshot = [&] {
        snapshotMs.push_back(msOf([&] { snapshot = LanSyncServer::buildLiveMonitorSnapshot(&t.store(), 8945); }));
    };
    // Timed in turn, the first of each round changing, so the load of the moment falls on both.
    for (int round = 0; round < 6; ++round) {
        if (round % 2 == 0) {
            timeBase();
            timeSnapshot();
        } else {
            timeSnapshot();
            timeBase();
        }
    }
    const int monthCount = snapshot.value("kpis")["month_doc_count"].toInt();
    const qsizetype listed = snapshot.value("recent_sales").toArray().size();
    if (period != kTodayReceipts || monthCount != kTodayReceipts || listed != 18) {
        std::printf("wrong snapshot: %d sales in the period, %d this month, %lld listed\n", period, monthCount,
                    qlonglong(listed));
        return 1;
    }
    const double base = medianOf(baseMs);
    const double snap = medianOf(snapshotMs);
    std::printf("snapshot at %d documents: %.1f ms (median of 5)\n", kTodayReceipts, medianOf(smallMs));
    std::printf("snapshot at 100000 documents: %.1f ms; dashboard figures plus live register state: %.1f ms "
                "(medians of 6; month revenue %.0f)\n",
                snap, base, figures);
    std::printf("ratio monitor_snapshot_100000 = %.2f (target <= 1.5)\n", snap / base);
    return 0;
}
