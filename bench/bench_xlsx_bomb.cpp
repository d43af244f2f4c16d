// Reading the three hostile workbooks of about 1 MB each (a worksheet of zeros, one of rows without
// references, an honest workbook whose entries all claim 2,000,000,000 bytes) against an honest
// workbook of about 1 MB: a refusal stops after 8 MiB of output, about what the honest workbook
// gives, so no hostile file may cost much more than an honest one of its size.
#include "BenchTiming.h"
#include "XlsxBench.h"

#include "QuickBooksImporterTestAccess.h"

#include <QCoreApplication>

#include <algorithm>
#include <cstdio>
#include <vector>

using namespace zuvenika;
using namespace zuvenika::bench;

namespace {

struct Case
{
    const char* name;
    QByteArray workbook;
    std::vector<double> ms;
};

double msPerReadXlsxBomb(const QByteArray& workbook, int calls, QStringList* warnings)
{
    return medianUsPerCall(1, calls,
                           [&] {
                               QuickBooksImportBatch batch;
                               QuickBooksImporterTestAccess::parseExcelXlsxBytes(workbook, QStringLiteral("book.xlsx"),
                                                                                 QStringLiteral("KES"),
                                                                                 QStringLiteral("1010"), batch);
                               *warnings = batch.warnings;
                           })
        / 1000.0;
}

} // namespace

int zuvenika_bench_xlsx_bomb_main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    constexpr qint64 kPacked = 1000 * 1000;
    // The honest workbook's row count for about 1 MB.
    const QList<XlsxBench::Sheet> sheets = XlsxBench::sheets(25000);
    std::vector<Case> cases;
    cases.push_back({"honest workbook", XlsxBench::workbook(sheets), {}});
    cases.push_back({"zeros", XlsxBench::zeroBomb(kPacked), {}});
    cases.push_back({"rows without references", XlsxBench::rowBomb(kPacked), {}});
    cases.push_back({"2 GB claimed", XlsxBench::workbook(sheets, 0, 2000000000u), {}});

    QStringList warnings;
    for (Case& c : cases)
        msPerReadXlsxBomb(c.workbook, 1, &warnings); // warm-up
    for (int round = 0; round < 7; ++round)
        for (Case& c : cases)
            c.ms.push_back(msPerReadXlsxBomb(c.workbook, 3, &warnings));
    const double honest = medianOf(cases.front().ms);
    double worst = 0;
    for (Case& c : cases) {
        msPerReadXlsxBomb(c.workbook, 1, &warnings);
        const double ms = medianOf(c.ms);
        std::printf("%-24s %8lld bytes: %7.1f ms per read (%.2f times the honest one)%s\n", c.name,
                    static_cast<long long>(c.workbook.size()), ms, ms / honest,
                    warnings.isEmpty() ? "" : qPrintable(QStringLiteral(", ") + warnings.join(QStringLiteral("; "))));
        if (&c != &cases.front())
            worst = std::max(worst, ms / honest);
    }
    std::printf("ratio xlsx_bomb_vs_honest = %.2f (target <= 3)\n", worst);
    return 0;
}
