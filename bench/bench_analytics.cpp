// The business analytics and a staff member's commission over 100,000 stored sales (two or three lines each, most attributed to a
// salesperson, a few debt repayments and wallet deposits) with 2,000 items in 40 categories and 30
// staff: each computation reads the documents once and looks items, categories and staff up by id,
// so the slowest of them stays close to one read of the same documents, timed in the same run.
#include "BenchData.h"
#include "BenchStore.h"
#include "BenchTiming.h"
#include "VaultDatabaseTestAccess.h"

#include "store/VaultCore.h"
#include "store/VaultDatabase.h"
#include "store/common/JsonFields.h"
#include "store/documents/FinancialDocument.h"
#include "store/families/finance/BudgetVarianceLine.h"
#include "store/items/Category.h"
#include "store/items/InventoryItem.h"
#include "store/reports/CategoryProfitMargin.h"
#include "store/reports/DeadStockItem.h"
#include "store/reports/StaffSalesLeaderboardEntry.h"
#include "store/settings/TenantConfig.h"
#include "store/staff/StaffMember.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QJsonObject>

#include <cstdio>
#include <functional>
#include <memory>
#include <utility>

using namespace zuvenika;

namespace {

// Every record is computed from its loop index, so apart from the uuids and the start time each
// run measures the same data. filledStore() writes the categories, items and staff and then the
// sales from sale() in one write transaction; sales refer to those records by ids rebuilt through
// idOf(), without a lookup. The main function times the full document read as its base, then each
// report over the same store, and prints the slowest report divided by that base.
const QString kTenant = QStringLiteral("bench-tenant");
constexpr int kDocuments = 100000;
constexpr int kItems = 2000;
constexpr int kCategories = 40;
constexpr int kStaff = 30;

// Equal arguments give equal ids, which is what links a sale to its item and salesperson:
// idOf("item", 7) is "item-000007" wherever it is called.
QString idOf(const char* prefix, int i)
{
    return QStringLiteral("%1-%2").arg(QLatin1String(prefix)).arg(i, 6, 10, QLatin1Char('0'));
}

bool fillMasterData(VaultDatabase& store)
{
    for (int c = 0; c < kCategories; ++c) {
        Category cat;
        cat.id = idOf("cat", c);
        cat.tenant_id = kTenant;
        cat.name = QStringLiteral("Category %1").arg(c);
        // Categories 0 to 9 are roots and the other 30 hang below them, so category 27 has parent
        // 7. Roots have the lower indexes and are stored before their children.
        cat.parent_id = c >= 10 ? idOf("cat", c % 10) : QString();
        if (!store.upsertCategory(cat, false))
            return false;
    }
    for (int i = 0; i < kItems; ++i) {
        InventoryItem item;
        item.id = idOf("item", i);
        item.tenant_id = kTenant;
        item.name = QStringLiteral("Item %1").arg(i);
        item.sku = item.id.toUpper();
        item.category_id = idOf("cat", i % kCategories);
        item.stock_qty = 5 + i % 50;
        item.unit_price = 100 + i % 400;
        // Every fourth item has a cost of 0, so the margins also meet items without a cost. For
        // the others the cost stays at least 40 below the price: item 250 costs 110 and sells at
        // 350.
        item.cost_price = i % 4 == 0 ? 0 : 60 + i % 200;
        if (!store.upsertInventoryItem(item, false))
            return false;
    }
    for (int s = 0; s < kStaff; ++s) {
        StaffMember m;
        m.id = idOf("staff", s);
        m.tenant_id = kTenant;
        m.name = QStringLiteral("Sales Rep %1").arg(s);
        m.commission_rate = 2 + s % 5;
        if (!store.upsertStaffMember(m, false))
            return false;
    }
    return store.ensureDefaultChartOfAccounts(kTenant);
}

FinancialDocument sale(int i, const QDateTime& start)
{
    FinancialDocument d;
    d.id = VaultCore::newUuid();
    d.local_uuid = d.id;
    d.tenant_id = kTenant;
    d.doc_type = i % 5 == 0 ? QStringLiteral("invoice") : QStringLiteral("receipt");
    d.doc_number = QStringLiteral("%1-%2").arg(d.doc_type == QLatin1String("invoice") ? "INV" : "RCP").arg(i + 1, 6, 10, QLatin1Char('0'));
    // The invoice test comes first, so a multiple of both 5 and 97 is an unpaid invoice and not
    // void: sale 97 is a void receipt, sale 485 an unpaid invoice.
    d.status = i % 5 == 0 ? QStringLiteral("unpaid") : (i % 97 == 0 ? QStringLiteral("void") : QStringLiteral("paid"));
    d.customer_name = QStringLiteral("Customer %1").arg(i % 3000);
    // Steps of 630 seconds spread the 100,000 sales over about 729 days, so from a start 730 days
    // ago the last one still falls before now. A larger step or count would date sales in the
    // future.
    d.created_at = start.addSecs(qint64(i) * 630).toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss.zzzZ"));
    d.updated_at = d.created_at;
    for (int l = 0; l < 2 + i % 2; ++l) {
        DocumentLineItem line;
        // 7 shares no factor with 2,000, so the first lines of any 2,000 consecutive sales name
        // each item once. The offset of 13 keeps the items within one sale different.
        line.item_id = idOf("item", (i * 7 + l * 13) % kItems);
        line.name = QStringLiteral("Item line");
        line.quantity = 1 + (i + l) % 3;
        line.unit_price = 100 + (i + l) % 400;
        line.discount_percent = l == 1 ? 5 : 0;
        d.line_items.append(line);
        d.subtotal += line.net();
        d.tax_total += line.taxAmount();
    }
    d.grand_total = d.subtotal + d.tax_total;
    QJsonObject meta;
    // Six sales in ten name a salesperson. Since 30 is a multiple of 10, these are always the same
    // 18 staff, those whose index ends in 0 to 5; the other 12 have no sales.
    if (i % 10 < 6) {
        meta.insert(QStringLiteral("salesperson_id"), idOf("staff", i % kStaff));
        meta.insert(QStringLiteral("salesperson_name"), QStringLiteral("Sales Rep %1").arg(i % kStaff));
    }
    // The else keeps the two flags exclusive: sale 64,507, which is 251 times 257, is a debt
    // repayment only.
    if (i % 251 == 0)
        meta.insert(QStringLiteral("is_debt_repayment"), true);
    else if (i % 257 == 0)
        meta.insert(QStringLiteral("is_wallet_topup"), true);
    if (!meta.isEmpty())
        d.metadata = json::compact(meta);
    return d;
}

bench::BenchStore filledStore()
{
    const QString dir = bench::BenchData::workDir(QStringLiteral("analytics"));
    QDir(dir).removeRecursively();
    QDir().mkpath(dir);
    auto store = std::make_unique<VaultDatabase>();
    if (!store->open(dir, nullptr))
        return nullptr;
    TenantConfig config;
    config.id = kTenant;
    store->saveTenantConfig(config);
    const QDateTime start = QDateTime::currentDateTimeUtc().addDays(-730);
    // A false from any save ends the fill and makes the function return null, so no timing runs
    // over a partly filled store.
    const bool filled = VaultDatabaseTestAccess::writeTransaction(*store, [&] {
        if (!fillMasterData(*store))
            return false;
        for (int i = 0; i < kDocuments; ++i)
            if (!store->saveDocument(sale(i, start), false))
                return false;
        return true;
    });
    return filled ? std::move(store) : nullptr;
}

} // namespace

int zuvenika_bench_analytics_main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QElapsedTimer fill;
    fill.start();
    const bench::BenchStore store = filledStore();
    if (!store) {
        std::printf("store could not be filled\n");
        return 1;
    }
    std::printf("filled %d documents in %.1f s\n", kDocuments, fill.elapsed() / 1000.0);

    qsizetype read = 0;
    const double baseMs = bench::medianUsPerCall(3, 1, [&] { read = store->getDocuments(kTenant, QString()).size(); }) / 1000;
    std::printf("getDocuments of %lld documents: %.1f ms\n", qlonglong(read), baseMs);

    const QString month = QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM"));
    StaffMember rep;
    // Matches staff member 3 as stored, whose rate is 2 + 3 % 5 = 5. The index must be one that
    // sale() attributes sales to, or the commission run would count none.
    rep.id = idOf("staff", 3);
    rep.name = QStringLiteral("Sales Rep 3");
    rep.commission_rate = 5;
    // The reports return different types, so each is wrapped to return a count. The commission run
    // takes its count from the out parameter.
    const std::pair<const char*, std::function<std::size_t()>> runs[] = {
        {"computeCategoryProfitMargins", [&] { return store->computeCategoryProfitMargins(kTenant).size(); }},
        {"computeStaffSalesLeaderboard", [&] { return store->computeStaffSalesLeaderboard(kTenant).size(); }},
        {"computeDeadStockReport(60)", [&] { return store->computeDeadStockReport(kTenant, 60).size(); }},
        {"computeBudgetVsActuals", [&] { return store->computeBudgetVsActuals(kTenant, month).size(); }},
        {"computeStaffCommissionEarned", [&] {
             int count = 0;
             store->computeStaffCommissionEarned(kTenant, rep, QString(), &count, nullptr);
             return std::size_t(count);
         }},
    };
    double slowest = 0;
    for (const auto& [name, run] : runs) {
        std::size_t rows = 0;
        const double ms = bench::medianUsPerCall(3, 1, [&] { rows = run(); }) / 1000;
        std::printf("%s: %.1f ms (%zu rows or sales counted)\n", name, ms, rows);
        slowest = std::max(slowest, ms);
    }
    // With a base of 400 ms and a slowest report of 520 ms this prints 1.30. A ratio above the
    // target is only printed; the exit code stays 0.
    std::printf("ratio analytics_100000_vs_read = %.2f (target <= 1.5)\n", slowest / baseMs);
    return 0;
}
