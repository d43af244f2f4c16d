// A pull of 10,000 records that all exist locally against one of 100: each record is read over its
// stored row (keys the cloud leaves out keep their local values) and written back on its own, so
// the cost must grow in line with the records (at most 150 times for 100 times the records). The
// records are stock items, staff members, suppliers and bills in equal parts, with the engine's
// own field mappings; every pull changes a price, a salary or an amount and leaves other keys out.
// A pull runs from the step's start until the stand-in cloud receives the exchange-rate request
// that follows a pull fully applied.
#include "BenchTiming.h"
#include "SyncBench.h"

#include "store/ledger/ExpenseBill.h"
#include "store/items/InventoryItem.h"
#include "store/staff/StaffMember.h"
#include "store/VaultDatabase.h"
#include "store/ledger/Vendor.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <algorithm>
#include <cstdio>
#include <vector>

using namespace zuvenika;
using namespace zuvenika::bench;
using Reply = test::LoopbackHttpServer::Reply;

namespace {

// n records in four sections; full: every key (the first pull, which creates the rows), else only
// the keys that changed in this round.
QByteArray replyOf(int n, const QString& prefix, int round, bool full)
{
    QJsonArray items, staff, vendors, bills;
    for (int i = 0; i < n; ++i) {
        const QString id = prefix + QString::number(i);
        switch (i % 4) {
        case 0: {
            QJsonObject o{{"id", "item-" + id}, {"unit_price", 120 + round + i % 40}, {"stock_qty", i % 90}};
            if (full)
                o = QJsonObject{{"id", "item-" + id},       {"sku", "SKU-" + id},       {"name", "Item " + id},
                                {"category_id", "cat-1"},   {"unit_price", 120},        {"cost_price", 80.5},
                                {"tax_rate", 16},           {"wholesale_price", 110},   {"barcode", "6161" + id},
                                {"meta", QJsonObject{{"batch_number", "B-" + id}, {"expiry_date", "2027-06-30"}}}};
            items.append(o);
            break;
        }
        case 1: {
            QJsonObject o{{"id", "staff-" + id}, {"basic_salary", 20000 + round * 100}};
            if (full)
                o = QJsonObject{{"id", "staff-" + id},  {"name", "Staff " + id},       {"employee_id", "EMP-" + id},
                                {"phone", "0712" + id}, {"email", id + "@duka.example"}, {"basic_salary", 20000},
                                {"role_name", "Cashier"}, {"card_serial", "ZR-" + id}, {"join_date", "2024-01-15"},
                                {"card_expiry_date", "2026-01-15"}};
            staff.append(o);
            break;
        }
        case 2: {
            QJsonObject o{{"id", "vendor-" + id}, {"opening_balance", 1000 + round}};
            if (full)
                o = QJsonObject{{"id", "vendor-" + id}, {"name", "Supplier " + id}, {"phone", "0722" + id},
                                {"email", "s" + id + "@example.com"}, {"tax_id", "P05" + id},
                                {"payment_terms", "Net 14"}, {"notes", "Delivers on Mondays"}};
            vendors.append(o);
            break;
        }
        default: {
            QJsonObject o{{"id", "bill-" + id}, {"amount_paid", round * 10}, {"status", "partial"}};
            if (full)
                o = QJsonObject{{"id", "bill-" + id},     {"record_type", "bill"},       {"ref_number", "BILL-" + id},
                                {"vendor_name", "Supplier"}, {"status", "unpaid"},       {"total_amount", 5000},
                                {"expense_date", "2026-03-01"}, {"due_date", "2026-03-31"}, {"notes", "Stock"}};
            bills.append(o);
            break;
        }
        }
    }
    return QJsonDocument(QJsonObject{{"inventory_items", items},
                                     {"staff", staff},
                                     {"vendors", vendors},
                                     {"expenses_bills", bills},
                                     {"server_time", QStringLiteral("2026-03-01T09:%1:00Z").arg(round, 2, 10, QLatin1Char('0'))}})
        .toJson(QJsonDocument::Compact);
}

} // namespace

int zuvenika_bench_pull_merge_main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    SyncBench s(QStringLiteral("pull_merge"));
    if (!s.ready()) {
        std::printf("store failed: %s\n", qPrintable(s.error()));
        return 1;
    }
    s.cloud().setHandler([](const test::LoopbackHttpServer::Request&) { return Reply::json(200, QJsonObject()); });

    const int sizes[2] = {100, 10000};
    const QString prefixes[2] = {QStringLiteral("s"), QStringLiteral("l")};
    std::vector<double> times[2];
    int pullNo = 0;
    const auto pullOnce = [&](int c, bool full, bool keep) {
        const double t = s.timedPull(replyOf(sizes[c], prefixes[c], ++pullNo, full));
        if (t < 0)
            return false;
        if (keep)
            times[c].push_back(t);
        return true;
    };
    // Both sets exist locally before anything is measured, so the small and the large pulls meet
    // the same store.
    if (!pullOnce(1, true, false) || !pullOnce(0, true, false))
        return 1;
    const int stored = int(s.store().getInventoryItems(SyncBench::kTenant, false).size()
                           + s.store().getStaffMembers(SyncBench::kTenant).size()
                           + s.store().getVendors(SyncBench::kTenant).size()
                           + s.store().getExpensesAndBills(SyncBench::kTenant, QString()).size());
    if (stored != sizes[0] + sizes[1]) {
        std::printf("only %d of %d records were stored\n", stored, sizes[0] + sizes[1]);
        return 1;
    }
    s.settle();
    for (int round = 0; round < 4; ++round) { // the first round warms up
        for (int i = 0; i < 3; ++i)
            if (!pullOnce(0, false, round > 0))
                return 1;
        if (!pullOnce(1, false, round > 0))
            return 1;
    }
    // The merge kept what the cloud left out and took what it sent.
    InventoryItem item;
    ExpenseBill bill;
    const bool itemOk = s.store().findInventoryItem(SyncBench::kTenant, QStringLiteral("item-l0"), &item)
                        && item.sku == QLatin1String("SKU-l0") && item.tax_rate == 16 && item.unit_price > 120;
    const bool billOk = s.store().findExpenseBill(SyncBench::kTenant, QStringLiteral("bill-l3"), &bill)
                        && bill.notes == QLatin1String("Stock") && bill.status == QLatin1String("partial");
    if (!itemOk || !billOk || s.store().pendingOutboxCount(SyncBench::kTenant) != 0) {
        std::printf("the merged records are not as pulled\n");
        return 1;
    }
    double ms[2];
    for (int c = 0; c < 2; ++c) {
        ms[c] = medianOf(times[c]);
        std::printf("merging pull of %d existing records: %.1f ms (median of %d)\n", sizes[c], ms[c],
                    int(times[c].size()));
    }
    std::printf("ratio pull_merge_records = %.1f (target <= 150)\n", ms[1] / ms[0]);
    return 0;
}
