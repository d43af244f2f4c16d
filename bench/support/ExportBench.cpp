#include "ExportBench.h"

#include "BenchData.h"
#include "BenchTiming.h"
#include "store/VaultDatabase.h"

#include "store/VaultCore.h"
#include "store/ledger/ExpenseBill.h"

#include <QDate>
#include <QDir>

#include <cstdio>
#include <vector>

namespace zuvenika::bench {

ExportBench::Store ExportBench::storeOf(const QString& name, qint64 documents, qint64 bills, qint64 parties)
{
    Store s;
    QString error;
    s.db = BenchData::openStoreWith(name, parties, documents, &error);
    if (!s.db) {
        std::fprintf(stderr, "%s: %s\n", qPrintable(name), qPrintable(error));
        return s;
    }
    s.outDir = BenchData::workDir(name + QStringLiteral("-out"));
    QDir().mkpath(s.outDir);
    const QString tenant = s.db->currentTenantId();
    const QString dataDir = s.db->dataDirectory();
    const QString dbPath = s.db->databasePath();
    s.db.reset();
    if (!BenchData::fillItemsRaw(dbPath, tenant, parties, nullptr, &error)
        || !BenchData::fillVendorsRaw(dbPath, tenant, parties, &error)) {
        std::fprintf(stderr, "%s: %s\n", qPrintable(name), qPrintable(error));
        return s;
    }
    s.db = std::make_unique<VaultDatabase>();
    if (!s.db->open(dataDir, &error)) {
        std::fprintf(stderr, "%s: %s\n", qPrintable(name), qPrintable(error));
        s.db.reset();
        return s;
    }
    const QDate first(2024, 1, 1);
    for (qint64 i = 0; i < bills; ++i) {
        ExpenseBill b;
        b.id = VaultCore::newUuid();
        b.tenant_id = tenant;
        b.record_type = i % 3 ? QStringLiteral("bill") : QStringLiteral("expense");
        b.ref_number = QStringLiteral("BILL-%1").arg(i + 1, 6, 10, QLatin1Char('0'));
        b.status = i % 4 == 0 ? QStringLiteral("paid") : QStringLiteral("partial");
        b.vendor_name = QStringLiteral("Supplier %1").arg(i % qMax<qint64>(parties, 1));
        b.subtotal = 100 + i % 900;
        b.tax_amount = b.subtotal * 0.16;
        b.total_amount = b.subtotal + b.tax_amount;
        b.amount_paid = b.total_amount / 2;
        b.expense_date = first.addDays(i % 700).toString(Qt::ISODate);
        b.due_date = first.addDays(i % 700 + 30).toString(Qt::ISODate);
        b.expense_account_code = QStringLiteral("5000");
        b.expense_account_name = QStringLiteral("Cost of Goods Sold (Purchases)");
        b.notes = QStringLiteral("Restock, week %1").arg(i % 52);
        if (!s.db->upsertExpenseBill(b, false, &error)) {
            std::fprintf(stderr, "%s: bill %lld: %s\n", qPrintable(name), static_cast<long long>(i),
                         qPrintable(error));
            s.db.reset();
            return s;
        }
    }
    return s;
}

int ExportBench::compare(Store& small, Store& large, const char* ratioName, double target,
                         const std::function<bool(Store&)>& exportOnce)
{
    if (!small.db || !large.db)
        return 1;
    bool failed = false;
    const auto msPerExport = [&](Store& s, int calls) {
        return medianUsPerCall(1, calls, [&] { failed = !exportOnce(s) || failed; }) / 1000.0;
    };
    msPerExport(small, 3); // warm-up
    std::vector<double> smallMs;
    std::vector<double> largeMs;
    for (int round = 0; round < 5; ++round) {
        smallMs.push_back(msPerExport(small, 10));
        largeMs.push_back(msPerExport(large, 1));
    }
    if (failed) {
        std::fprintf(stderr, "an export failed\n");
        return 1;
    }
    const double s = medianOf(smallMs);
    const double l = medianOf(largeMs);
    std::printf("small store: %.1f ms per export\n", s);
    std::printf("large store: %.1f ms per export\n", l);
    std::printf("ratio %s = %.1f (target <= %.0f)\n", ratioName, l / s, target);
    return 0;
}

} // namespace zuvenika::bench
