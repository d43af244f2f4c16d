// A 20 MB HTML table whose rows have no end tags against the same rows closed: rows and cells are
// found by forward scans, so a row left open costs no rescan of the rest of the file.
#include "BenchTiming.h"

#include "services/quickbooks/QuickBooksImporter.h"
#include "services/quickbooks/TextTableReader.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>

#include <cstdio>
#include <vector>

using namespace zuvenika;
using namespace zuvenika::bench;

namespace {

QString table(bool closed)
{
    QString t = QStringLiteral("<table><tr><th>Customer</th><th>Phone</th><th>Email</th></tr>\n");
    const QString row = closed ? QStringLiteral("<tr><td>Customer %1</td><td>0722 %1</td><td>c%1@example.com</td></tr>\n")
                               : QStringLiteral("<tr><td>Customer %1</td><td>0722 %1</td><td>c%1@example.com</td>\n");
    for (int i = 0; t.size() < 20'000'000; ++i)
        t += row.arg(i);
    return t + QStringLiteral("</tr></table>\n");
}

} // namespace

int zuvenika_bench_import_html_unclosed_main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QString open = table(false);
    const QString closed = table(true);
    std::vector<double> openMs;
    std::vector<double> closedMs;
    qsizetype rows = 0;
    for (int round = 0; round < 5; ++round) {
        closedMs.push_back(medianUsPerCall(1, 1, [&] { rows += TextTableReader::htmlRows(closed).size(); }) / 1000.0);
        openMs.push_back(medianUsPerCall(1, 1, [&] { rows += TextTableReader::htmlRows(open).size(); }) / 1000.0);
    }
    // The whole import of each file, once: the closed rows become records, the open ones one row.
    QTemporaryDir dir;
    for (const auto& [name, text] : {std::pair{"open.xls", &open}, std::pair{"closed.xls", &closed}}) {
        QFile f(dir.filePath(QLatin1String(name)));
        if (!f.open(QIODevice::WriteOnly) || f.write(text->toUtf8()) < 0)
            return 1;
        f.close();
        const double ms = medianUsPerCall(1, 1, [&] {
            QuickBooksImporter::parseFiles({f.fileName()}, QStringLiteral("KES"), QStringLiteral("1010"));
        }) / 1000.0;
        std::printf("whole import of %s (%.1f MB): %.0f ms\n", name, text->size() / 1e6, ms);
    }
    std::printf("rows and cells of %.1f MB: closed rows %.0f ms, open rows %.0f ms (%lld rows in all)\n",
                open.size() / 1e6, medianOf(closedMs), medianOf(openMs), static_cast<long long>(rows));
    std::printf("ratio import_html_unclosed_vs_closed = %.2f (target <= 2)\n", medianOf(openMs) / medianOf(closedMs));
    return 0;
}
