// The sales reports over the till of 1,000,000 receipts: the Y-report of one eight-hour shift, the
// sales journal of one calendar month and the profit and loss statement of that month, the
// slowest of the three against reading the 1,000,000 documents from the store (each decrypted, its
// lines and metadata parsed), in one run. Each report reads the documents once; the statement
// costs its lines through the two catalogue maps.
#include "BenchTiming.h"
#include "RegisterBench.h"

#include "services/reports/TypesetReportEngine.h"
#include "store/VaultDatabase.h"
#include "store/documents/FinancialDocument.h"
#include "store/staff/AttendanceRecord.h"

#include <QApplication>

#include <algorithm>
#include <cstdio>
#include <vector>

using namespace zuvenika;
using namespace zuvenika::bench;

namespace {

// Rows of the report's first table less its total row.
qsizetype listedRows(const TypesetDocument& d)
{
    return d.tables.isEmpty() ? 0 : d.tables.first().rows.size() - 1;
}

} // namespace

int zuvenika_bench_sales_reports_main(int argc, char** argv)
{
    QApplication app(argc, argv);
    auto db = RegisterBench::openReported();
    if (!db)
        return 1;
    const QString tenant = db->currentTenantId();

    // One closed shift in the till's first weeks (the same record on every run), so the X-report's
    // staff table of today is not changed by it.
    AttendanceRecord shift;
    shift.id = QStringLiteral("sales-bench-shift");
    shift.tenant_id = tenant;
    shift.staff_member_id = QStringLiteral("sales-bench-cashier");
    shift.staff_name = QStringLiteral("Grace Akinyi");
    shift.check_in = QStringLiteral("2025-06-10T05:00:00Z");
    shift.check_out = QStringLiteral("2025-06-10T13:00:00Z");
    if (!db->upsertAttendance(shift, false)) {
        std::printf("the shift could not be stored\n");
        return 1;
    }
    ReportFilterParams yReport;
    yReport.kind = ReportKind::YReport;
    yReport.shiftId = shift.id;
    ReportFilterParams journal;
    journal.kind = ReportKind::SalesTaxJournal;
    journal.fromDate = QDate(2025, 7, 1);
    journal.toDate = QDate(2025, 7, 31);
    ReportFilterParams statement = journal;
    statement.kind = ReportKind::ProfitAndLoss;

    qsizetype read = 0;
    TypesetDocument y, jnl, pnl;
    std::vector<double> readMs, yMs, journalMs, statementMs;
    const auto timeRead = [&] {
        readMs.push_back(msOf([&] { read = db->getDocuments(tenant, QString()).size(); }));
    };
    const auto timeReports = [&] {
        yMs.push_back(msOf([&] { y = TypesetReportEngine::buildReport(db.get(), yReport); }));
        journalMs.push_back(msOf([&] { jnl = TypesetReportEngine::buildReport(db.get(), journal); }));
        statementMs.push_back(msOf([&] { pnl = TypesetReportEngine::buildReport(db.get(), statement); }));
    };
    // The read and the reports timed in turn, which goes first changing from round to round.
    for (int round = 0; round < 3; ++round) {
        if (round % 2 == 0) {
            timeRead();
            timeReports();
        } else {
            timeReports();
            timeRead();
        }
    }
    // The till has one receipt every 30 seconds from 1 Jun 2025 (UTC): what the shift and the month
    // must hold.
    const QDateTime first(QDate(2025, 6, 1), QTime(0, 0), Qt::UTC);
    const QDateTime shiftStart = QDateTime::fromString(shift.check_in, Qt::ISODate);
    const QDateTime shiftEnd = QDateTime::fromString(shift.check_out, Qt::ISODate);
    qint64 inShift = 0;
    qint64 inMonth = 0;
    for (qint64 i = 0; i < RegisterBench::documentCount(); ++i) {
        const QDateTime at = first.addSecs(30 * i);
        inShift += shiftStart <= at && at <= shiftEnd;
        const QDate day = at.toLocalTime().date();
        inMonth += journal.fromDate <= day && day <= journal.toDate;
    }
    if (read != RegisterBench::documentCount() || y.reference != QLatin1String("REG-Y")
        || y.tables.value(1).rows.size() != inShift + 1 || listedRows(jnl) != inMonth
        || pnl.reference != QLatin1String("FIN-PNL")) {
        std::printf("wrong reports: %lld documents read, %s with %lld rows, %s of %lld documents, %s\n",
                    static_cast<long long>(read), qPrintable(y.reference),
                    static_cast<long long>(y.tables.value(1).rows.size() - 1),
                    qPrintable(jnl.reference), static_cast<long long>(listedRows(jnl)), qPrintable(pnl.reference));
        return 1;
    }
    for (size_t i = 0; i < readMs.size(); ++i)
        std::printf("  round %zu: getDocuments %.0f ms, Y-report %.0f ms, journal %.0f ms, P&L %.0f ms\n", i + 1,
                    readMs[i], yMs[i], journalMs[i], statementMs[i]);
    const double r = medianOf(readMs);
    const double yMedian = medianOf(yMs);
    const double journalMedian = medianOf(journalMs);
    const double statementMedian = medianOf(statementMs);
    std::printf("getDocuments of %lld documents: %.0f ms (median of 3)\n", static_cast<long long>(read), r);
    std::printf("Y-report of one shift (%lld receipts): %.0f ms\n", static_cast<long long>(inShift), yMedian);
    std::printf("journal of July 2025 (%lld documents, %d pages): %.0f ms\n",
                static_cast<long long>(listedRows(jnl)), jnl.pageCount, journalMedian);
    std::printf("profit and loss of July 2025 (net revenue %s): %.0f ms\n", qPrintable(pnl.tiles.value(0).valueText),
                statementMedian);
    const double slowest = std::max({yMedian, journalMedian, statementMedian});
    std::printf("ratio sales_reports_1m_vs_decrypt = %.2f (target <= 1.5)\n", slowest / r);
    return 0;
}
