// The inventory valuation: active items only, the cost and retail values of each and in total, the
// reorder flag of tracked items at or below their threshold, the SKU or else the barcode, and the
// chart drawn from the tiles.
#include "SalesReportCells.h"
#include "ShotsOut.h"
#include "TestRegistry.h"

#include "store/counter/FxRate.h"
#include "store/items/InventoryItem.h"

#include <QPainter>
#include <QTest>

using namespace zuvenika;
using test::RegisterSeed;
using test::RegisterShop;

namespace {

// Filled by position in braces, so the order of the fields is part of every call. The defaults at
// the end let most lines stop at the price; giving a currency means spelling out tracked and
// active as well, as the Matoke line does.
struct StockLine
{
    const char* sku;
    const char* barcode;
    const char* name;
    double quantity;
    double threshold;
    double cost;
    double price;
    bool tracked = true;
    bool active = true;
    const char* currency = "KES";
};

// Saves one line as an item of the shop. The line is read at once and not kept, so its pointers
// need to hold for the call alone.
void stock(RegisterShop& s, const StockLine& line)
{
    InventoryItem item;
    // The id comes from the name and not the SKU, because two of the seeded items have an empty
    // SKU and would end up with the same id. Names must therefore differ within one shop.
    item.id = QStringLiteral("item-") + QString::fromUtf8(line.name);
    item.tenant_id = QString::fromLatin1(RegisterShop::kTenant);
    item.sku = QString::fromUtf8(line.sku);
    item.barcode = QString::fromUtf8(line.barcode);
    item.name = QString::fromUtf8(line.name);
    item.stock_qty = line.quantity;
    item.low_stock_threshold = line.threshold;
    item.cost_price = line.cost;
    item.unit_price = line.price;
    item.track_inventory = line.tracked;
    item.is_active = line.active;
    item.currency = QString::fromLatin1(line.currency);
    QVERIFY(s.store().upsertInventoryItem(item, false));
}

} // namespace

class TestInventoryValuation : public QObject
{
    Q_OBJECT

private slots:
    // The seed column holds a function rather than items. It is run later, in the test, against
    // the shop opened for that row.
    void valuationCases_data()
    {
        QTest::addColumn<RegisterSeed>("seed");
        QTest::addColumn<QList<QStringList>>("rows"); // the item rows, in name order
        QTest::addColumn<QStringList>("tiles");       // the four tiles' values
        QTest::addColumn<bool>("reorderAlert");

        // The kettle's 40 at 900 would add 36,000.00 at cost if it were counted. With no item rows
        // expected, the table is left with its total row, "0 SKUs".
        QTest::newRow("no active items; an inactive one never listed")
            << RegisterSeed([](RegisterShop& s) {
                   stock(s, {"OLD-1", "", "Retired Kettle", 40, 5, 900, 1500, true, false});
               })
            << QList<QStringList>() << QStringList{"0", "KES 0.00", "KES 0.00", "0"} << false;
        // Quantity 5 at threshold 5 is flagged and 6 is not. The bag has 0 against 10 but is
        // untracked, and the kettle has 1 against 5 but is inactive, so the count stays at 1. Cost
        // adds up as 0 + 840 + 750 = 1,590 and retail as 0 + 1,110 + 1,050 = 2,160. The items are
        // seeded out of name order, so the expected rows also prove the sorting.
        QTest::newRow("reorder at the threshold, in stock above it, untracked never flagged")
            << RegisterSeed([](RegisterShop& s) {
                   stock(s, {"UNGA-2", "", "Unga Pembe 2kg", 5, 5, 150, 210});
                   stock(s, {"SUK-1", "", "Sukari Kabras 1kg", 6, 5, 140, 185});
                   stock(s, {"BAG-1", "", "Carrier Bag", 0, 10, 2, 5, false});
                   stock(s, {"OLD-1", "", "Retired Kettle", 1, 5, 900, 1500, true, false});
               })
            << QList<QStringList>{{"BAG-1", "Carrier Bag", "0 pcs", "2.00", "5.00", "0.00", "0.00", "In Stock"},
                                  {"SUK-1", "Sukari Kabras 1kg", "6 pcs", "140.00", "185.00", "840.00", "1,110.00",
                                   "In Stock"},
                                  {"UNGA-2", "Unga Pembe 2kg", "5 pcs", "150.00", "210.00", "750.00", "1,050.00",
                                   "REORDER"}}
            << QStringList{"3", "KES 1,590.00", "KES 2,160.00", "1"} << true;
        // Weighed stock keeps its decimals: 9.5 is never printed as 10.
        QTest::newRow("a part quantity is printed with its decimals")
            << RegisterSeed([](RegisterShop& s) { stock(s, {"CU-1", "", "Copper Wire", 9.5, 1, 800, 1040}); })
            << QList<QStringList>{{"CU-1", "Copper Wire", "9.50 pcs", "800.00", "1,040.00", "7,600.00", "9,880.00",
                                   "In Stock"}}
            << QStringList{"1", "KES 7,600.00", "KES 9,880.00", "0"} << false;
        // Stock below zero takes value away and is printed in parentheses: -2 at 700 is
        // (1,400.00). The cost total is 120 - 1,400 + 12 = -1,268 and the retail total 195 - 1,780
        // + 24 = -1,561. An item with neither SKU nor barcode keeps an empty first cell.
        QTest::newRow("3 at cost 40 and price 65; the barcode for an empty SKU; negative stock")
            << RegisterSeed([](RegisterShop& s) {
                   stock(s, {"", "6161101234567", "Maziwa 500ml", 3, 1, 40, 65});
                   stock(s, {"OIL-3", "", "Cooking Oil 3L", -2, 0, 700, 890});
                   stock(s, {"", "", "Loose Sweets", 12, 1, 1, 2});
               })
            << QList<QStringList>{{"OIL-3", "Cooking Oil 3L", "-2 pcs", "700.00", "890.00", "(1,400.00)",
                                   "(1,780.00)", "REORDER"},
                                  {"", "Loose Sweets", "12 pcs", "1.00", "2.00", "12.00", "24.00", "In Stock"},
                                  {"6161101234567", "Maziwa 500ml", "3 pcs", "40.00", "65.00", "120.00", "195.00",
                                   "In Stock"}}
            << QStringList{"3", "KES (1,268.00)", "KES (1,561.00)", "1"} << true;
    }

    // Checks the one table first, then the tiles, then the chart against the tiles, so a wrong
    // figure is reported at the table where it is easiest to trace.
    void valuationCases()
    {
        QFETCH(RegisterSeed, seed);
        QFETCH(QList<QStringList>, rows);
        QFETCH(QStringList, tiles);
        QFETCH(bool, reorderAlert);
        RegisterShop s;
        QVERIFY(s.open());
        seed(s);
        // The period plays no part: the stock is valued as it stands now.
        const TypesetDocument d =
            test::salesReport(s, ReportKind::InventoryValuation, QDate(2020, 1, 1), QDate(2020, 1, 2));
        QCOMPARE(d.reference, QStringLiteral("INV-VAL"));
        // The date comes from the shop's present time, not from the 2020 period passed in the call
        // above.
        QCOMPARE(d.periodText, QStringLiteral("As at 10 Mar 2026, 14:05"));
        QCOMPARE(d.tables.size(), 1);
        const ReportTable& t = d.tables.at(0);
        QCOMPARE(t.columns.size(), 8);
        // One more than the items, for the total row. The size is compared before the loop because
        // a failed QCOMPARE leaves the test, which keeps the indexes below in range.
        QCOMPARE(t.rows.size(), rows.size() + 1);
        for (int i = 0; i < rows.size(); ++i)
            QCOMPARE(t.rows.at(i).cells, rows.at(i));
        QCOMPARE(t.rows.last().style, ReportRowStyle::GrandTotal);
        // The total row is built from the expected tiles, so the table and the tiles cannot
        // disagree: "3" becomes "3 SKUs", and the cost and retail texts are used as they are.
        QCOMPARE(t.rows.last().cells, QStringList({"Total Catalog Valuation", tiles.at(0) + " SKUs", "", "", "",
                                                   tiles.at(1), tiles.at(2), ""}));
        QCOMPARE(d.tiles.size(), 4);
        // Gathered into one list so that the number, the order and the texts of the tiles are
        // compared together: items, cost, retail, items to reorder.
        QStringList values;
        for (const ReportSummaryTile& tile : d.tiles)
            values << tile.valueText;
        QCOMPARE(values, tiles);
        // The alert goes with a reorder count above zero; the rows with "0" expect none.
        QCOMPARE(d.tiles.at(3).alert, reorderAlert);
        // Expected in all the cases, the one with a negative retail total included.
        QVERIFY(d.tiles.at(2).positive);
        // The Status column never reads as a figure, so the chart is the four tiles.
        QCOMPARE(d.chartSlices.size(), 4);
        // Slices follow the tiles in order. A label is the tile's caption cut to 24 characters,
        // while the amount is the tile's text unchanged.
        for (int i = 0; i < 4; ++i) {
            QCOMPARE(d.chartSlices.at(i).label, d.tiles.at(i).caption.left(24));
            QCOMPARE(d.chartSlices.at(i).amountText, d.tiles.at(i).valueText);
        }
    }

    // Stock priced in another currency is valued at its selling price in it, row by row, and never
    // added to the shop's as a plain number: converted at a held rate (the caption and the notes say
    // so), or a total row and a figure for each currency. Its cost is kept in the shop's currency
    // and is added as it stands, with or without a rate.
    void valuationKeepsOneCurrency_data()
    {
        // Zero stands for no rate and makes the test store none.
        QTest::addColumn<double>("rate"); // UGX to KES; none held when 0
        // Cost is 5 × 125 + 10 × 150 = 2,125 in both rows. Retail is 2,100 in KES and 5 × 5,400 =
        // 27,000 in UGX; at 0.03125 the latter becomes 843.75, for 2,943.75 in all. Without a rate
        // the UGX total has seven cells against eight in the KES row, and the number of SKUs
        // stands on the first total alone. The lists are compared whole, so their lengths count
        // too.
        QTest::addColumn<QList<QStringList>>("totals");
        QTest::addColumn<QStringList>("tiles"); // the cost and retail tiles: "value | note"
        QTest::newRow("no rate") << 0.0
                                 << QList<QStringList>{{"Total Catalog Valuation — KES", "2 SKUs", "", "", "",
                                                        "KES 2,125.00", "KES 2,100.00", ""},
                                                       {"Total Catalog Valuation — UGX", "", "", "", "",
                                                        "UGX 0.00", "UGX 27,000.00"}}
                                 << QStringList{"KES 2,125.00 | At unit buying cost",
                                                "KES 2,100.00 · UGX 27,000.00 | At selling price"};
        QTest::newRow("a held rate") << 0.03125
                                     << QList<QStringList>{{"Total Catalog Valuation, converted at the stored rates",
                                                            "2 SKUs", "", "", "", "KES 2,125.00", "KES 2,943.75", ""}}
                                     << QStringList{"KES 2,125.00 | At unit buying cost",
                                                    "KES 2,943.75 | At selling price, converted at the stored rates"};
    }
    // The same two items are valued with and without a rate. Their own rows must not change
    // between the two; the totals and the tiles do.
    void valuationKeepsOneCurrency()
    {
        QFETCH(double, rate);
        QFETCH(QList<QStringList>, totals);
        QFETCH(QStringList, tiles);
        RegisterShop s;
        QVERIFY(s.open());
        // Bought at UGX 4,000 a bunch, kept at KES 125.00.
        stock(s, {"MAT-1", "", "Matoke Bunch", 5, 1, 125, 5400, true, true, "UGX"});
        stock(s, {"UNGA-2", "", "Unga Pembe 2kg", 10, 1, 150, 210});
        // The pair is given as from UGX, to KES. One UGX is worth 0.03125 KES, which turns the
        // 4,000 paid for a bunch into the 125.00 held as its cost.
        if (rate > 0)
            QVERIFY(s.store().upsertFxRate(FxRate{"UGX", "KES", rate, QString()}));
        const TypesetDocument d =
            test::salesReport(s, ReportKind::InventoryValuation, QDate(2020, 1, 1), QDate(2020, 1, 2));
        const ReportTable& t = d.tables.at(0);
        // The cost cells carry no currency code because they are in the shop's own; the price and
        // the retail value are marked UGX. A held rate does not alter this row.
        QCOMPARE(t.rows.at(0).cells,
                 QStringList({"MAT-1", "Matoke Bunch", "5 pcs", "125.00", "UGX 5,400.00", "625.00", "UGX 27,000.00",
                              "In Stock"}));
        QCOMPARE(t.rows.at(1).cells,
                 QStringList(
                     {"UNGA-2", "Unga Pembe 2kg", "10 pcs", "150.00", "210.00", "1,500.00", "2,100.00", "In Stock"}));
        // Two item rows, then one total when a rate is held or two when none is.
        QCOMPARE(t.rows.size(), 2 + totals.size());
        for (int i = 0; i < totals.size(); ++i) {
            QCOMPARE(t.rows.at(2 + i).cells, totals.at(i));
            QCOMPARE(t.rows.at(2 + i).style, ReportRowStyle::GrandTotal);
        }
        // Joined in the "value | note" form of the data rows, so the amount and the words that
        // qualify it are checked as a pair.
        QCOMPARE(QStringList({d.tiles.at(1).valueText + " | " + d.tiles.at(1).note,
                              d.tiles.at(2).valueText + " | " + d.tiles.at(2).note}),
                 tiles);
        // Draws the first page as a picture when the variable is set and not empty; an ordinary
        // run skips the whole block.
        if (!qEnvironmentVariableIsEmpty("ZUVENIKA_SHOTS_OUT")) {
            // Ten pixels to the millimetre of an A4 page, 210 by 297. A new QImage holds undefined
            // pixels, hence the white fill before painting.
            QImage page(QSize(2100, 2970), QImage::Format_ARGB32_Premultiplied);
            page.fill(Qt::white);
            QPainter p(&page);
            TypesetReportEngine::paintPage(&p, QRectF(0, 0, 2100, 2970), d, 0);
            // Painting has to be finished before the image is handed on, as the painter still
            // holds it until then.
            p.end();
            // Spaces in the row's name become hyphens, so "no rate" is saved as
            // report-valuation-no-rate.png.
            QVERIFY(test::saveShotIfAsked(
                page, QStringLiteral("report-valuation-%1.png").arg(QTest::currentDataTag()).replace(u' ', u'-')));
        }
    }
};

ZUVENIKA_TEST_MAIN(TestInventoryValuation)
#include "tst_inventoryvaluation.moc"
