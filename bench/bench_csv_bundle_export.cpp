// The online package's CSV bundle of a store of 100,000 documents and bills with 10,000
// customers, suppliers and items against one of 1,000 with 100 of each: each record is written
// once, with no lookup per row, so the time grows with the store and no faster.
#include "ExportBench.h"

#include "services/quickbooks/QuickBooksImporter.h"

#include <QCoreApplication>

#include <cstdio>

using namespace zuvenika;
using namespace zuvenika::bench;

int zuvenika_bench_csv_bundle_export_main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    ExportBench::Store small = ExportBench::storeOf(QStringLiteral("csv_bundle_small"), 900, 100, 100);
    ExportBench::Store large = ExportBench::storeOf(QStringLiteral("csv_bundle_large"), 90000, 10000, 10000);
    return ExportBench::compare(small, large, "export_csv_bundle_100000_vs_1000", 150, [](ExportBench::Store& s) {
        QList<QString> paths;
        QString error;
        const bool ok = QuickBooksImporter::exportToQuickBooksOnlineCsvBundle(s.db.core(), s.outDir, &paths, &error);
        if (!ok)
            std::fprintf(stderr, "export failed: %s\n", qPrintable(error));
        return ok;
    });
}
