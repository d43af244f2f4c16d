// exportPdf of a one-table report of 20,000 rows against one of 10,000 rows, in one run: the
// document is laid out once for all its pages, so the export grows with its length, not with the
// square of it.
#include "BenchData.h"
#include "BenchReports.h"
#include "BenchTiming.h"

#include "services/reports/TypesetReportEngine.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>

#include <cstdio>
#include <vector>

using namespace zuvenika;

int zuvenika_bench_export_pdf_main(int argc, char** argv)
{
    QApplication app(argc, argv);
    const QDir dir(bench::BenchData::workDir(QStringLiteral("export-pdf")));
    QDir().mkpath(dir.path());
    const TypesetDocument small = bench::benchJournalReport(10000);
    const TypesetDocument large = bench::benchJournalReport(20000);
    const QString path = dir.filePath(QStringLiteral("report.pdf"));
    const auto exportMs = [&](const TypesetDocument& d) {
        QElapsedTimer t;
        t.start();
        const bool written = TypesetReportEngine::exportPdf(path, d);
        const double ms = double(t.nsecsElapsed()) / 1e6;
        return written ? ms : -1.0;
    };
    if (exportMs(small) < 0) { // warm-up: the faces, the glyph caches
        std::printf("the PDF could not be written to %s\n", qPrintable(path));
        return 1;
    }
    // The two timed in turn in every round, so the load of the moment falls on both alike.
    std::vector<double> smallMs, largeMs;
    for (int round = 0; round < 3; ++round) {
        smallMs.push_back(exportMs(small));
        largeMs.push_back(exportMs(large));
        if (smallMs.back() < 0 || largeMs.back() < 0) {
            std::printf("the PDF could not be written to %s\n", qPrintable(path));
            return 1;
        }
    }
    const double s = bench::medianOf(smallMs);
    const double l = bench::medianOf(largeMs);
    std::printf("exportPdf of 10,000 rows (%d pages): %.0f ms; of 20,000 rows (%d pages): %.0f ms (%.1f MB)\n",
                small.pageCount, s, large.pageCount, l, QFileInfo(path).size() / 1e6);
    std::printf("ratio export_pdf_20000_vs_10000 = %.2f (target <= 2.3)\n", l / s);
    return 0;
}
