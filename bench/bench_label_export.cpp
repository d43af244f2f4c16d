// Exporting 2,400 barcode labels (100 A4 sheets of 3 x 8) against 24 labels (one sheet) in the
// same run: the PDF must grow no faster than the labels (a ratio near 100).
#include "BenchTiming.h"

#include "services/printing/BarcodeLabelSheet.h"

#include <QApplication>
#include <QTemporaryDir>

#include <cstdio>

using namespace zuvenika;

int zuvenika_bench_label_export_main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QTemporaryDir dir;
    const QString pdf = dir.filePath("labels.pdf");
    InventoryItem item;
    item.name = QStringLiteral("Ballpoint Pen (Blue) - Box of 12");
    item.barcode = QStringLiteral("6161234567890");
    item.unit_price = 1250;
    item.expiry_date = QStringLiteral("2027-06-30");
    const auto exportLabels = [&](int copies) {
        if (!BarcodeLabelSheet::exportLabelsPdf(pdf, {BarcodeLabelJob{item, copies}}, QStringLiteral("Duka la Mama"),
                                                BarcodeLabelLayout::A4Sheet3x8))
            std::printf("label export failed\n");
    };
    exportLabels(24); // warm-up: fonts and the PDF engine
    exportLabels(2400);
    const double smallUs = bench::medianUsPerCall(7, 5, [&] { exportLabels(24); });
    const double largeUs = bench::medianUsPerCall(3, 1, [&] { exportLabels(2400); });
    const double ratio = largeUs / smallUs;
    std::printf("exportLabelsPdf   24 labels: %10.1f us; 2400 labels: %12.1f us; x%.1f\n", smallUs, largeUs, ratio);
    std::printf("ratio label_export = %.1f (target <= 150)\n", ratio);
    return 0;
}
