// An X-report over a till of 1,000,000 receipts (a tenth of them after the last Z closure, some
// paid by split tender) against reading those 1,000,000 documents from the store (each decrypted,
// its lines and metadata parsed), in one run: the live register state reads the documents once, and
// nothing else in the report grows with the history.
#include "BenchTiming.h"
#include "RegisterBench.h"

#include "core/MoneyText.h"
#include "services/reports/TypesetReportEngine.h"
#include "store/VaultDatabase.h"
#include "store/documents/FinancialDocument.h"

#include <QApplication>

#include <cstdio>
#include <vector>

using namespace zuvenika;
using namespace zuvenika::bench;

int zuvenika_bench_x_report_main(int argc, char** argv)
{
    QApplication app(argc, argv);
    auto db = RegisterBench::openReported();
    if (!db)
        return 1;
    const QString tenant = db->currentTenantId();
    ReportFilterParams request;
    request.kind = ReportKind::XReport;

    qsizetype read = 0;
    TypesetDocument report;
    // The two timed in turn in every round, so the load of the moment falls on both alike; which
    // goes first changes from round to round, so neither always finds the heap the other left.
    std::vector<double> readMs, reportMs;
    const auto timeRead = [&] { readMs.push_back(msOf([&] { read = db->getDocuments(tenant, QString()).size(); })); };
    const auto timeReport = [&] {
        reportMs.push_back(msOf([&] { report = TypesetReportEngine::buildReport(db.get(), request); }));
    };
    for (int round = 0; round < 4; ++round) {
        if (round % 2 == 0) {
            timeRead();
            timeReport();
        } else {
            timeReport();
            timeRead();
        }
    }
    const ZReportRecord z = TypesetReportEngine::computeLiveRegisterState(db.get(), -1, QString(), QString());
    if (read != RegisterBench::documentCount() || z.tx_count != RegisterBench::openPeriodCount()
        || report.reference != QLatin1String("REG-X")) {
        std::printf("wrong reading: %lld documents read, %d sales in the period, reference %s\n",
                    static_cast<long long>(read), z.tx_count, qPrintable(report.reference));
        return 1;
    }
    for (size_t i = 0; i < readMs.size(); ++i)
        std::printf("  round %zu: getDocuments %.0f ms, X-report %.0f ms\n", i + 1, readMs[i], reportMs[i]);
    const double r = medianOf(readMs);
    const double x = medianOf(reportMs);
    std::printf("getDocuments of %lld documents: %.0f ms (median of 4)\n", static_cast<long long>(read), r);
    std::printf("X-report over them (%d sales, gross %s): %.0f ms (median of 4)\n", z.tx_count,
                qPrintable(moneyText(z.gross_sales, {.currency = z.currency, .bracketNegative = true})), x);
    std::printf("ratio x_report_1m_vs_decrypt = %.2f (target <= 1.5)\n", x / r);
    return 0;
}
