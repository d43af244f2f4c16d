// Painting the last page of a one-table report of 100,000 rows against the last page of a
// 100-row one, in one run: the painter lays the whole document out again on every call, and that
// arithmetic must stay small beside the painting. The pages are painted as the statement preview
// shows them, at 130 dpi.
#include "BenchReports.h"
#include "BenchTiming.h"

#include "services/reports/TypesetReportEngine.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QPainter>

#include <cstdio>

using namespace zuvenika;

namespace {

volatile int paintedPixels = 0; // keeps the work from being optimised away

} // namespace

int zuvenika_bench_report_paint_main(int argc, char** argv)
{
    QApplication app(argc, argv);
    const TypesetDocument small = bench::benchJournalReport(100);
    const TypesetDocument large = bench::benchJournalReport(100000);
    // 99,976 rows leave the last page the 100-row document's last page: the same 50 rows and the
    // certification panel, so the painting is alike and only the layout differs.
    const TypesetDocument matched = bench::benchJournalReport(99976);
    QImage image(1075, 1520, QImage::Format_ARGB32_Premultiplied);
    const auto paintLast = [&](const TypesetDocument& d) {
        image.fill(Qt::white);
        QPainter p(&image);
        TypesetReportEngine::paintPage(&p, QRectF(0, 0, image.width(), image.height()), d, d.pageCount - 1);
        p.end();
        paintedPixels = paintedPixels + image.pixel(600, 1400);
    };
    const auto lastRows = [](const TypesetDocument& d) {
        int n = 0;
        const ReportPageLayout layout = TypesetReportEngine::layoutPages(d);
        for (const ReportPageBlock& b : layout.pages.last())
            n += b.kind == ReportPageBlock::TableRow;
        return n;
    };

    paintLast(small); // warm-up: the faces, the glyph caches
    paintLast(large);
    // The two timed in turn in every round, so the load of the moment falls on both alike.
    std::vector<double> smallUs, largeUs, matchedUs, layoutUs;
    for (int round = 0; round < 9; ++round) {
        smallUs.push_back(bench::medianUsPerCall(1, 5, [&] { paintLast(small); }));
        largeUs.push_back(bench::medianUsPerCall(1, 5, [&] { paintLast(large); }));
        matchedUs.push_back(bench::medianUsPerCall(1, 5, [&] { paintLast(matched); }));
        layoutUs.push_back(bench::medianUsPerCall(
            1, 5, [&] { paintedPixels = paintedPixels + TypesetReportEngine::layoutPages(large).pageCount(); }));
    }
    const double s = bench::medianOf(smallUs);
    const double l = bench::medianOf(largeUs);
    std::printf("last page of %d pages (%d rows on it), 100 rows:     %9.1f us\n", small.pageCount, lastRows(small), s);
    std::printf("last page of %d pages (%d rows on it), 100,000 rows: %9.1f us\n", large.pageCount, lastRows(large), l);
    std::printf("last page of %d pages (%d rows on it), 99,976 rows:  %9.1f us; x%.2f of the 100-row page\n",
                matched.pageCount, lastRows(matched), bench::medianOf(matchedUs), bench::medianOf(matchedUs) / s);
    std::printf("layoutPages of the 100,000 rows alone:                %9.1f us\n", bench::medianOf(layoutUs));
    std::printf("ratio paint_page_100000_vs_100 = %.2f (target <= 2)\n", l / s);
    return 0;
}
