// The product import of a web shop's export of 100,000 rows against one of 1,000: the headers read
// for what they mean once per table, each variation put under its parent by a lookup, and SKUs
// made distinct through a set, so the time per row must not grow with the table.
#include "BenchTiming.h"

#include "QuickBooksImporterTestAccess.h"

#include <QCoreApplication>
#include <QStringList>

#include <cstdio>
#include <vector>

using namespace zuvenika;
using namespace zuvenika::bench;

namespace {

const QStringList kShopColours = {QStringLiteral("Red"), QStringLiteral("Blue"), QStringLiteral("Black")};

// Rows as a web shop writes them, in runs of five: a product with variations, its three
// variations (named by the parent's id or SKU), and a simple product without a SKU of its own.
QList<QStringList> productExport(int rows)
{
    QList<QStringList> table;
    table.reserve(rows + 1);
    table.append({"ID", "Type", "SKU", "Name", "Parent", "Attribute 1 name", "Attribute 1 value(s)",
                  "Date sale price starts", "Date sale price ends", "Tax status", "Sale price", "Regular price",
                  "Stock", "Categories"});
    QString parentId;
    QString parentSku;
    for (int i = 0; i < rows; ++i) {
        const QString id = QString::number(1000 + i);
        const QString price = QStringLiteral("%1.%2").arg(100 + i % 900).arg(i % 100, 2, 10, QLatin1Char('0'));
        switch (i % 5) {
        case 0:
            parentId = id;
            parentSku = QStringLiteral("HOOD-%1").arg(i);
            table.append({id, "variable", parentSku, QStringLiteral("Hooded top %1").arg(i), QString(), "Colour",
                          kShopColours.join(QStringLiteral(", ")), QString(), QString(), "taxable", QString(),
                          QString(), QString(), "Clothing"});
            break;
        case 1:
        case 2:
        case 3: {
            const QString colour = kShopColours.at(i % 5 - 1);
            table.append({id, "variation", parentSku + QLatin1Char('-') + colour,
                          QStringLiteral("Hooded top - %1").arg(colour),
                          i % 2 ? QStringLiteral("id:") + parentId : parentSku, "Colour", colour, "2017-01-01",
                          "2017-02-01", "taxable", QString(), price, QString::number(i % 40), "Clothing"});
            break;
        }
        default:
            table.append({id, "simple", QString(), QStringLiteral("Enamel mug, hand painted, series %1").arg(i % 7),
                          QString(), QString(), QString(), QString(), QString(), "taxable", QString(), price,
                          QString::number(i % 25), "Kitchen"});
            break;
        }
    }
    return table;
}

// Milliseconds one import of the table takes, over `calls` imports in a row.
double catalogueMsPerImport(const QList<QStringList>& table, int calls)
{
    std::size_t items = 0;
    const double us = medianUsPerCall(1, calls, [&] {
        QuickBooksImportBatch batch;
        QuickBooksImporterTestAccess::parseTabularRowsIntoBatch(table, QStringLiteral("wc-product-export.csv"),
                                                                QStringLiteral("KES"), QStringLiteral("1010"), batch,
                                                                QStringLiteral("CSV"));
        items += std::size_t(batch.inventoryItems.size());
    });
    if (items == 0)
        std::fprintf(stderr, "the export gave no products\n");
    return us / 1000.0;
}

} // namespace

int zuvenika_bench_import_catalogue_main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QList<QStringList> small = productExport(1000);
    const QList<QStringList> large = productExport(100000);
    catalogueMsPerImport(small, 5); // warm-up
    // The two timed in turn, round by round, so both see the same machine.
    std::vector<double> smallMs;
    std::vector<double> largeMs;
    for (int round = 0; round < 7; ++round) {
        smallMs.push_back(catalogueMsPerImport(small, 10));
        largeMs.push_back(catalogueMsPerImport(large, 1));
    }
    const double s = medianOf(smallMs);
    const double l = medianOf(largeMs);
    if (s <= 0)
        return 1;
    std::printf("product export, 1,000 rows: %.2f ms per import; 100,000 rows: %.1f ms per import\n", s, l);
    std::printf("ratio import_catalogue_100000_vs_1000 = %.1f (target <= 150)\n", l / s);
    return 0;
}
