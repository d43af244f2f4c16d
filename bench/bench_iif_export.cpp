// The desktop interchange export of a store of 100,000 documents and bills with 10,000 customers,
// suppliers and items against one of 1,000 with 100 of each: each record is written once, with no
// lookup per line, so the time grows with the store and no faster.
#include "ExportBench.h"

#include "services/quickbooks/QuickBooksImporter.h"

#include <QCoreApplication>
#include <QDir>

#include <cstdio>

using namespace zuvenika;
using namespace zuvenika::bench;

int zuvenika_bench_iif_export_main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    ExportBench::Store small = ExportBench::storeOf(QStringLiteral("iif_export_small"), 900, 100, 100);
    ExportBench::Store large = ExportBench::storeOf(QStringLiteral("iif_export_large"), 90000, 10000, 10000);
    return ExportBench::compare(small, large, "export_iif_100000_vs_1000", 150, [](ExportBench::Store& s) {
        QString error;
        const bool ok = QuickBooksImporter::exportToQuickBooksIif(
            s.db.core(), QDir(s.outDir).filePath(QStringLiteral("books.iif")), &error);
        if (!ok)
            std::fprintf(stderr, "export failed: %s\n", qPrintable(error));
        return ok;
    });
}
