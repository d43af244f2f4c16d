// What a product row shows and how the stock states read an item: the markers and colours of the
// first line, the stock pill, the price column with its wholesale tier and variant range, the
// detail line, and the KPI values, which no filter changes.
#include "TestRegistry.h"
#include "InventoryFixture.h"

#include "pages/inventory/ProductStockChip.h"

#include <QtTest/QTest>

using namespace zuvenika;
using namespace zuvenika::test;

namespace {

// Reads the model rather than the painted table. For the foreground role it returns the colour as
// upper-case #RRGGBB, or an empty string when the model sets none and the default applies. Row 0
// suffices for tests that create a single item.
QString cell(InventoryPageTestAccess& a, int column, int role = Qt::DisplayRole, int row = 0)
{
    const QVariant v = a.model()->index(row, column).data(role);
    if (role == Qt::ForegroundRole)
        return v.isValid() ? v.value<QColor>().name(QColor::HexRgb).toUpper() : QString();
    return v.toString();
}

// The chosen filter stays set after the call. Anything read from the model afterwards sees the
// filtered rows, so the tests here read their cells before calling this.
QStringList listedUnder(InventoryFixture& f, const QString& state)
{
    f.a().stockStateFilter()->setCurrentIndex(f.a().stockStateFilter()->findData(state));
    return f.a().rowNames();
}

} // namespace

// There is no shared fixture: each test builds its own as a local, so it is torn down even when a
// failed check returns early. The access object is a reference obtained from that fixture and must
// not outlive it.
class TstProductRows : public QObject
{
    Q_OBJECT

private slots:
    // Today is 2026-03-10.
    void stockStatesMarkersAndColours_data()
    {
        // The rows sit on both sides of each limit: stock 5 and 6 around the threshold, and 30 and
        // 31 days around the expiry window. An item can be near expiry without being low, so the
        // two flags are given separately.
        QTest::addColumn<bool>("tracked");
        QTest::addColumn<double>("stock");
        QTest::addColumn<QString>("expiry");
        QTest::addColumn<QString>("batch");
        QTest::addColumn<bool>("low");
        QTest::addColumn<QString>("firstLine");
        QTest::addColumn<QString>("colour"); // of the first column's text; empty: the default
        QTest::addColumn<bool>("nearExpiry");
        // Threshold 5 throughout.
        QTest::newRow("untracked is never low") << false << 0.0 << "" << "" << false << "Maziwa" << "" << false;
        QTest::newRow("at the threshold is low") << true << 5.0 << "" << "" << true << "Maziwa" << "" << false;
        QTest::newRow("one above is not") << true << 6.0 << "" << "" << false << "Maziwa" << "" << false;
        // The batch number is given but not shown, because an expiry marker takes its place.
        QTest::newRow("expires today") << true << 50.0 << "2026-03-10" << "B-1" << false
                                       << "Maziwa  [EXP 0d \u00B7 2026-03-10]" << "#B45309" << true;
        QTest::newRow("30 days ahead") << true << 50.0 << "2026-04-09" << "" << false
                                       << "Maziwa  [EXP 30d \u00B7 2026-04-09]" << "#B45309" << true;
        // One day outside the window, so no expiry marker or colour applies and the batch number
        // is shown instead, with its surrounding spaces trimmed.
        QTest::newRow("31 days ahead shows the batch") << true << 50.0 << "2026-04-10" << " B-77 " << false
                                                       << "Maziwa  [Batch B-77]" << "" << false;
        // A passed date still counts as near expiry, both in the card and under the filter; only
        // the marker and the colour differ.
        QTest::newRow("yesterday") << true << 50.0 << "2026-03-09" << "" << false << "Maziwa  [EXPIRED 2026-03-09]"
                                   << "#DC2626" << true;
        QTest::newRow("only the date of a longer text") << true << 50.0 << "2026-03-25T23:59:59Z" << "" << false
                                                        << "Maziwa  [EXP 15d \u00B7 2026-03-25]" << "#B45309" << true;
        // Text that does not parse as a date is treated as no date at all: no marker, no colour
        // and no count.
        QTest::newRow("no readable date") << true << 50.0 << "soon" << "" << false << "Maziwa" << "" << false;
    }
    void stockStatesMarkersAndColours()
    {
        QFETCH(bool, tracked);
        QFETCH(double, stock);
        QFETCH(QString, expiry);
        QFETCH(QString, batch);
        QFETCH(bool, low);
        QFETCH(QString, firstLine);
        QFETCH(QString, colour);
        QFETCH(bool, nearExpiry);
        InventoryFixture f;
        QVERIFY(f.open());
        f.item("Maziwa", 65, [&](InventoryItem& it) {
            it.track_inventory = tracked;
            it.stock_qty = stock;
            it.expiry_date = expiry;
            it.batch_number = batch;
        });
        InventoryPageTestAccess& a = f.a();
        // The cell holds two lines, and only the first carries the name and marker. The detail
        // line is covered by other tests.
        QCOMPARE(cell(a, ProductTableModel::ProductColumn).section(u'\n', 0, 0), firstLine);
        QCOMPARE(cell(a, ProductTableModel::ProductColumn, Qt::ForegroundRole), colour);
        const auto chip = a.model()->index(0, ProductTableModel::StockColumn)
                              .data(ProductTableModel::StockChipRole)
                              .value<ProductStockChip>();
        // The pill has just two states, so an untracked item with 0 in stock gets the same green
        // as a well-stocked one.
        QCOMPARE(chip.colour.name().toUpper(), low ? QStringLiteral("#DC2626") : QStringLiteral("#059669"));
        QCOMPARE(chip.glyph, low ? char32_t(0xF071) : char32_t(0xF00C));
        QCOMPARE(chip.text, QStringLiteral("%1 pcs").arg(stock));
        // The tip is expected in every row, including the untracked item, whose threshold has no
        // effect.
        QCOMPARE(cell(a, ProductTableModel::StockColumn, Qt::ToolTipRole),
                 QStringLiteral("Low-stock alert threshold: 5 pcs"));
        // The cards are read before any filter is set, and their wording switches between singular
        // and plural.
        QCOMPARE(a.lowStockValue()->text(), low ? QStringLiteral("1 item") : QStringLiteral("0 items"));
        QCOMPARE(a.expiryValue()->text(), nearExpiry ? QStringLiteral("1 batch") : QStringLiteral("0 batches"));
        const QStringList one{QStringLiteral("Maziwa")};
        // "low" and "ok" split the items between them, so exactly one lists the product. "expiry"
        // is independent: an item with 50 in stock that expires today is listed under both "ok"
        // and "expiry".
        QCOMPARE(listedUnder(f, "low"), low ? one : QStringList());
        QCOMPARE(listedUnder(f, "ok"), low ? QStringList() : one);
        QCOMPARE(listedUnder(f, "expiry"), nearExpiry ? one : QStringList());
    }

    void priceColumn_data()
    {
        // A tier shows only when its rate is below the unit price, is more than a token amount and
        // starts above one unit. The three rows after the first each break one of these conditions
        // and must fall back to the plain price.
        QTest::addColumn<double>("price");
        QTest::addColumn<double>("wholesale");
        QTest::addColumn<double>("minimum");
        QTest::addColumn<bool>("taxable");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("tip");
        const QString plain = QStringLiteral("KES 1,250.00  \u00B7 16%");
        QTest::newRow("a wholesale tier")
            << 1250.0 << 1100.0 << 12.0 << true << plain + "\nW: 1,100.00 (12+)"
            << "Retail: KES 1,250.00  \u2022  Wholesale Rate: KES 1,100.00 when buying 12+ pcs";
        QTest::newRow("wholesale at the unit price") << 1250.0 << 1250.0 << 12.0 << true << plain << "";
        QTest::newRow("from one unit") << 1250.0 << 1100.0 << 1.0 << true << plain << "";
        // 0.001 is above zero yet still counts as no rate, so a plain comparison with 0 would
        // wrongly show a tier here.
        QTest::newRow("a rate of nothing") << 1250.0 << 0.001 << 12.0 << true << plain << "";
        // An untaxed item still shows a rate, as 0%, instead of dropping that part.
        QTest::newRow("untaxed") << 1250.0 << 0.0 << 0.0 << false << "KES 1,250.00  \u00B7 0%" << "";
    }
    void priceColumn()
    {
        QFETCH(double, price);
        QFETCH(double, wholesale);
        QFETCH(double, minimum);
        QFETCH(bool, taxable);
        QFETCH(QString, text);
        QFETCH(QString, tip);
        InventoryFixture f;
        QVERIFY(f.open());
        f.item("Unga 10kg", price, [&](InventoryItem& it) {
            it.wholesale_price = wholesale;
            it.wholesale_min_qty = minimum;
            it.is_taxable = taxable;
        });
        InventoryPageTestAccess& a = f.a();
        QCOMPARE(cell(a, ProductTableModel::PriceColumn), text);
        QCOMPARE(cell(a, ProductTableModel::PriceColumn, Qt::ToolTipRole), tip);
        // An empty expected tip doubles as the sign that the item has no tier, so the filter must
        // agree with what the price column shows.
        QCOMPARE(listedUnder(f, "wholesale").size(), tip.isEmpty() ? 0 : 1);
    }

    void variants_data()
    {
        // The item itself costs 90, which is the price a variant falls back to when its own is 0.
        QTest::addColumn<QList<double>>("prices");
        QTest::addColumn<QString>("priceText");
        QTest::addColumn<QString>("detail");
        // The prices are given high to low, yet the range must read low to high.
        QTest::newRow("a range, without the tax")
            << QList<double>{150, 120} << "KES 120.00 \u2013 150.00\n2 variations" << "2 variations (Small, Large)";
        QTest::newRow("priced 0: the item's price")
            << QList<double>{0, 0} << "KES 90.00  \u00B7 16%\n2 variations" << "2 variations (Small, Large)";
        // The gap is 0.005, so the column shows the single price and keeps the tax rate, which a
        // real range leaves out.
        QTest::newRow("within a cent is no range")
            << QList<double>{100, 100.005} << "KES 100.00  \u00B7 16%\n2 variations" << "2 variations (Small, Large)";
        // Three names are written out and the rest counted: 5 - 3 = 2 more.
        QTest::newRow("more than three named")
            << QList<double>{10, 10, 10, 10, 10} << "KES 10.00  \u00B7 16%\n5 variations"
            << "5 variations (Small, Large, Size 3, +2 more)";
    }
    void variants()
    {
        QFETCH(QList<double>, prices);
        QFETCH(QString, priceText);
        QFETCH(QString, detail);
        InventoryFixture f;
        QVERIFY(f.open());
        f.item("Soda", 90, [&](InventoryItem& it) {
            for (int i = 0; i < prices.size(); ++i) {
                ProductVariant v;
                v.name = i == 0 ? QStringLiteral("Small") : i == 1 ? QStringLiteral("Large")
                                                                   : QStringLiteral("Size %1").arg(i + 1);
                v.unit_price = prices.at(i);
                v.stock_qty = 4;
                it.variants << v;
            }
        });
        InventoryPageTestAccess& a = f.a();
        QCOMPARE(cell(a, ProductTableModel::PriceColumn), priceText);
        // Takes everything after the first line break, so an unexpected third line would fail the
        // comparison too.
        QCOMPARE(cell(a, ProductTableModel::ProductColumn).section(u'\n', 1), detail);
        // With variants the column gives their number in place of the item's own codes.
        QCOMPARE(cell(a, ProductTableModel::CodeColumn), QStringLiteral("%1 variant SKUs").arg(prices.size()));
        QCOMPARE(listedUnder(f, "variants"), QStringList{"Soda"});
    }

    // The detail line from what the store keeps: the category path, tracking, a recipe and the bin
    // location, which lives in its own map.
    void detailLineAndCodes()
    {
        InventoryFixture f;
        QVERIFY(f.open());
        const Category drinks = f.category("Drinks");
        // Created with the first category as its parent. The item below refers only to the child,
        // so the "Drinks" in its path has to come from following that link.
        const Category soda = f.category("Soda", drinks.id);
        f.item("Fanta 500ml", 80, [&](InventoryItem& it) {
            it.category_id = soda.id;
            it.sku = "FAN-500";
            it.barcode = "6001234500012";
            it.track_serials = true;
            it.warranty_months = 12;
            it.bom_components << BomComponent{} << BomComponent{};
            // The ids match no item created here, yet both components are counted: the detail line
            // gives the length of the recipe without needing the parts to exist.
            it.bom_components[0].component_item_id = "x";
            it.bom_components[1].component_item_id = "y";
            // The spaces around the location are expected to be gone in the cell.
            it.bin_location = " A-01 ";
        });
        InventoryPageTestAccess& a = f.a();
        QCOMPARE(cell(a, ProductTableModel::ProductColumn),
                 QStringLiteral("Fanta 500ml\nDrinks \u203A Soda  \u00B7  IMEI/Serial Tracked \u00B7 12m Warranty  \u00B7  "
                                "Bundle / Recipe (2 components)  \u00B7  Bin: A-01"));
        // The SKU comes first and the barcode on the line below it.
        QCOMPARE(cell(a, ProductTableModel::CodeColumn), QStringLiteral("FAN-500\n6001234500012"));
    }

    // The cards count every active item whatever the filters and search show.
    void kpisIgnoreFiltersAndSearch()
    {
        InventoryFixture f;
        QVERIFY(f.open());
        const Category drinks = f.category("Drinks");
        f.item("Chai", 50, [](InventoryItem& it) { it.stock_qty = 3; });       // low: 150
        f.item("Sukari", 200, [&](InventoryItem& it) { it.category_id = drinks.id; it.stock_qty = 2; }); // low: 400
        // The item has no price of its own, so its value comes from the variants alone: 10 x 50 =
        // 500 for the first and 0 for the second. Without the floor at 0, the second would take 4
        // x 50 = 200 off the total.
        f.item("Soda", 0, [](InventoryItem& it) {
            ProductVariant a;
            a.name = "Small";
            a.unit_price = 50;
            a.stock_qty = 10; // 500
            ProductVariant b;
            b.name = "Large";
            b.unit_price = 0; // the item's price: the lowest above 0, 50
            b.stock_qty = -4; // counts as 0
            it.variants << a << b;
        });
        // Inactive, so it must not appear in any card. Its default stock of 50 at a price of 10
        // would otherwise add 500 to the stock value and make a fourth product.
        f.item("Old", 10, [](InventoryItem& it) { it.is_active = false; });
        InventoryPageTestAccess& a = f.a();
        const QStringList before{a.totalProductsValue()->text(), a.stockValueValue()->text(), a.lowStockValue()->text(),
                                 a.expiryValue()->text()};
        // 150 + 400 + 500 = 1,050. The two low items are Chai with 3 and Sukari with 2.
        QCOMPARE(before, (QStringList{"3", "KES 1,050.00", "2 items", "0 batches"}));
        a.searchEdit()->setText("zzz");
        a.categoryFilter()->setCurrentIndex(a.categoryFilter()->findData(drinks.id));
        a.stockStateFilter()->setCurrentIndex(2);
        // Shows that the search and filters really emptied the list; without this, unchanged cards
        // would prove nothing.
        QVERIFY(a.rowNames().isEmpty());
        const QStringList after{a.totalProductsValue()->text(), a.stockValueValue()->text(), a.lowStockValue()->text(),
                                a.expiryValue()->text()};
        QCOMPARE(after, before);
    }
};

ZUVENIKA_TEST_MAIN(TstProductRows)
#include "tst_productrows.moc"
