// Price, display name and document description of a cart line.
#include "TestRegistry.h"
#include "core/Clock.h"
#include "store/CartLine.h"
#include "store/PosCartItem.h"

#include <QTest>

using namespace zuvenika;

// Checks the pure functions that turn a cart line into a unit price, a display name and a document
// description. Each table slot ending in _data supplies rows, and the slot of the same name runs
// once per row, fetching columns by name and building a new PosCartItem, so no row depends on
// another. Prices depend on quantity and the chosen variant; the description also depends on the
// current date, so that test fixes the clock.
class TstCartLine : public QObject
{
    Q_OBJECT

private slots:
    void unitPrice_data()
    {
        QTest::addColumn<double>("qty");
        QTest::addColumn<QString>("variantId");
        QTest::addColumn<double>("variantPrice");
        QTest::addColumn<double>("variantWholesale");
        QTest::addColumn<double>("variantMin");
        QTest::addColumn<double>("expected");
        // Item: 100 retail, 80 wholesale from 10.
        QTest::newRow("item retail") << 9.0 << "" << 0.0 << 0.0 << 0.0 << 100.0;
        // The quantity falls 0.0000005 short of 10 and must still earn the wholesale price, so the
        // minimum is compared with a small tolerance.
        QTest::newRow("item wholesale at the minimum") << 9.9999995 << "" << 0.0 << 0.0 << 0.0 << 80.0;
        QTest::newRow("variant retail") << 1.0 << "v" << 120.0 << 0.0 << 0.0 << 120.0;
        QTest::newRow("variant wholesale") << 5.0 << "v" << 120.0 << 90.0 << 5.0 << 90.0;
        QTest::newRow("variant below its minimum") << 4.0 << "v" << 120.0 << 90.0 << 5.0 << 120.0;
        // The variant has no wholesale price of its own, so at 10 units the item's 80 applies and
        // beats the variant's 120. In the next row the variant's 70 is already below 80 and stays.
        QTest::newRow("item wholesale under a dearer variant") << 10.0 << "v" << 120.0 << 0.0 << 0.0 << 80.0;
        QTest::newRow("item wholesale above a cheap variant") << 10.0 << "v" << 70.0 << 0.0 << 0.0 << 70.0;
        // A variant price of 0 means not set, so the item's 100 is charged.
        QTest::newRow("variant without a price") << 1.0 << "v" << 0.0 << 0.0 << 0.0 << 100.0;
        // The only variant on the item is "v", so "w" finds nothing and the line falls back to the
        // item's retail price.
        QTest::newRow("unknown variant id") << 1.0 << "w" << 120.0 << 0.0 << 0.0 << 100.0;
        // A minimum of 1 does not switch wholesale on: 3 units still cost 120, not 90.
        QTest::newRow("variant minimum of one is off") << 3.0 << "v" << 120.0 << 90.0 << 1.0 << 120.0;
    }
    void unitPrice()
    {
        QFETCH(double, qty);
        QFETCH(QString, variantId);
        PosCartItem line;
        line.item.unit_price = 100;
        line.item.wholesale_price = 80;
        line.item.wholesale_min_qty = 10;
        ProductVariant v;
        v.id = "v";
        v.name = "Big";
        QFETCH(double, variantPrice);
        QFETCH(double, variantWholesale);
        QFETCH(double, variantMin);
        v.unit_price = variantPrice;
        v.wholesale_price = variantWholesale;
        v.wholesale_min_qty = variantMin;
        line.item.variants = {v};
        line.qty = qty;
        line.variant_id = variantId;
        QTEST(cartLineUnitPrice(line), "expected");
    }

    void names_data()
    {
        QTest::addColumn<QString>("itemName");
        QTest::addColumn<QString>("variantName");
        QTest::addColumn<QStringList>("serials");
        QTest::addColumn<int>("warranty");
        QTest::addColumn<QString>("display");
        QTest::addColumn<QString>("description");
        QTest::newRow("plain") << "Soap" << "" << QStringList{} << 0 << "Soap" << "Soap";
        // The spaces around the variant name are trimmed before it goes into the brackets.
        QTest::newRow("variant appended") << "Shirt" << " Large " << QStringList{} << 0 << "Shirt (Large)"
                                          << "Shirt (Large)";
        // The match ignores case, so "large" is found in "Shirt LARGE" and is not added twice.
        QTest::newRow("variant already in the name") << "Shirt LARGE" << "large" << QStringList{} << 0
                                                     << "Shirt LARGE" << "Shirt LARGE";
        QTest::newRow("serials and warranty") << "Phone" << "" << QStringList{"A1", "B2"} << 12 << "Phone"
                                              << QString::fromUtf8("Phone [SN/IMEI: A1, B2 • 12m Warranty exp 2027-03-15]");
    }
    void names()
    {
        // The warranty expiry is counted from the current date: 12 months from 2026-03-15 gives
        // the 2027-03-15 expected in the table.
        Clock::setFixedNow(QDateTime(QDate(2026, 3, 15), QTime(9, 0), Qt::UTC));
        PosCartItem line;
        QFETCH(QString, itemName);
        QFETCH(QString, variantName);
        QFETCH(QStringList, serials);
        QFETCH(int, warranty);
        line.item.name = itemName;
        line.item.warranty_months = warranty;
        line.variant_name = variantName;
        line.serial_numbers = serials;
        QTEST(cartLineDisplayName(line), "display");
        QTEST(cartLineDocumentDescription(line), "description");
        Clock::clearFixedNow();
    }
};

ZUVENIKA_TEST_GUILESS_MAIN(TstCartLine)
#include "tst_cartline.moc"
