// The expected drawer cash of a shift on a tenant of 100,000 documents against one of 1,000, both
// with the same 500 cash receipts made after the last Z closure: only the documents of the open
// period are read and decrypted, so the cost must not grow with the history.
#include "BenchData.h"
#include "BenchStore.h"
#include "BenchTiming.h"

#include "store/VaultCore.h"
#include "store/counter/ZReportRecord.h"
#include "store/documents/FinancialDocument.h"

#include <QCoreApplication>
#include <QDateTime>

#include <cstdio>
#include <memory>
#include <vector>

using namespace zuvenika;
using namespace zuvenika::bench;

namespace {

constexpr int kOpenPeriodReceipts = 500;

// The history written straight into the file, a closure after it and the period's receipts through
// the store, each of 100.
BenchStore preparedStoreExpectedDrawerCash(const QString& name, qint64 documents, QString* error)
{
    auto db = BenchData::openStoreWith(name, 0, documents - kOpenPeriodReceipts, error);
    if (!db)
        return nullptr;
    const QString tenant = db->currentTenantId();
    const QDateTime closed = QDateTime::currentDateTimeUtc().addSecs(60);
    ZReportRecord z;
    z.tenant_id = tenant;
    z.period_start = closed.addDays(-1).toString(Qt::ISODate);
    z.period_end = closed.toString(Qt::ISODate);
    if (!db->saveZReport(z, false, error))
        return nullptr;
    for (int i = 0; i < kOpenPeriodReceipts; ++i) {
        FinancialDocument d;
        d.id = VaultCore::newUuid();
        d.local_uuid = d.id;
        d.tenant_id = tenant;
        d.doc_type = QStringLiteral("receipt");
        d.doc_number = QStringLiteral("RCP-OPEN-%1").arg(i + 1);
        d.status = QStringLiteral("paid");
        d.payment_method = QStringLiteral("Cash");
        d.subtotal = d.grand_total = 100;
        d.created_at = closed.addSecs(60 + i).toString(Qt::ISODateWithMs);
        if (!db->saveDocument(d, false, error))
            return nullptr;
    }
    return db;
}

} // namespace

int zuvenika_bench_expected_drawer_cash_main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    struct Run
    {
        const char* name;
        qint64 documents;
        BenchStore db;
        std::vector<double> us;
    };
    Run runs[2] = {{"expected_drawer_cash_big", 100000, nullptr, {}},
                   {"expected_drawer_cash_small", 1000, nullptr, {}}};
    for (Run& run : runs) {
        QString error;
        run.db = preparedStoreExpectedDrawerCash(QString::fromLatin1(run.name), run.documents, &error);
        if (!run.db) {
            std::printf("expected cash failed (%s): %s\n", run.name, qPrintable(error));
            return 1;
        }
    }
    // Both shops open, timed in turn in every round (which goes first changes from round to
    // round), so the load of the moment falls on the two alike.
    for (int round = 0; round < 9; ++round) {
        for (int k = 0; k < 2; ++k) {
            Run& run = runs[(round + k) % 2];
            double cash = 0;
            run.us.push_back(medianUsPerCall(1, 3, [&] { cash = run.db->computeExpectedShiftDrawerCash(QString()); }));
            if (cash != 100.0 * kOpenPeriodReceipts || run.us.back() <= 0) {
                std::printf("expected cash failed (%s): %.2f\n", run.name, cash);
                return 1;
            }
        }
    }
    const double big = medianOf(runs[0].us), small = medianOf(runs[1].us);
    std::printf("expected drawer cash with 100,000 documents: %.1f us (median); with 1,000: %.1f us\n", big, small);
    std::printf("ratio expected_drawer_cash = %.2f (target <= 2)\n", big / small);
    return 0;
}
