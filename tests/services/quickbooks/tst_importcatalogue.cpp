// Catalogues and lists as shops keep them, read from files written the way web shops and
// spreadsheets export them: the file's own delimiter and decimal commas, headers read for what
// they mean (dates, options, taxes and search listings never a name or a figure), barcodes as
// text, first and last names joined, and a table that is no list said so. Each file is read,
// committed into a fresh store and imported again, which adds nothing.
#include "TestRegistry.h"

#include "ImportTableText.h"
#include "TempStore.h"
#include "core/Clock.h"
#include "services/quickbooks/QuickBooksImporter.h"

#include <QTemporaryDir>
#include <QTest>

using namespace zuvenika;
using namespace zuvenika::test;

namespace {

// Each item's SKU and barcode, in the batch's order.
QStringList barcodesOf(const QList<InventoryItem>& items)
{
    QStringList out;
    for (const InventoryItem& i : items)
        out << i.sku + QLatin1Char('=') + i.barcode;
    return out;
}

} // namespace

class TstImportCatalogue : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { Clock::setFixedNow(QDateTime(QDate(2026, 5, 20), QTime(9, 0), Qt::UTC)); }
    void cleanupTestCase() { Clock::clearFixedNow(); }

    void shopFiles_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QStringList>("records");
        QTest::addColumn<QStringList>("barcodes");
        QTest::addColumn<QStringList>("warnings");

        // Semicolons, and a comma before the cents: 1.234,50 is 1234.50; 3,5 in the quantity
        // column is three and a half; "980,00" and "5" in the cost column are 980 and 5.
        QTest::newRow("semicolon product list with decimal commas")
            << "products.csv"
            << QByteArray("SKU;Name;Price;Cost;Quantity;Category\r\n"
                          "A-1;Kaffee 500 g;1.234,50;980,00;12;Home\r\n"
                          "A-2;Tee lose;7,25;5;3,5;Home\r\n")
            << QStringList{"item | A-1 | Kaffee 500 g | Home | pcs | 1234.5 | 980 | 12 | 10 | stock",
                           "item | A-2 | Tee lose | Home | pcs | 7.25 | 5 | 3.5 | 10 | stock"}
            << QStringList{"A-1=", "A-2="} << QStringList();
        // 1.500,00 owed is 1500.00: one opening invoice; 0 owes nothing.
        QTest::newRow("semicolon customer list with a decimal comma balance")
            << "clients.csv"
            << QByteArray("Name;Phone;Email;Balance\n"
                          "Wanjiru Traders;0722 100 200;wt@example.ke;1.500,00\n"
                          "Otieno Hardware;0733 200 300;;0\n")
            << QStringList{"customer | Wanjiru Traders | 0722 100 200 | wt@example.ke | ",
                           "customer | Otieno Hardware | 0733 200 300 |  | ",
                           balanceInvoice("QBO-BAL-1001", "Wanjiru Traders", "1500")}
            << QStringList() << QStringList();
        // Vertical bars, and a blank between the thousands: 2 500,75 is 2500.75.
        QTest::newRow("supplier list split by vertical bars")
            << "suppliers.csv"
            << QByteArray("Supplier|Contact|Phone|Open Balance\nRift Millers|Achieng|0711 000 111|2 500,75\n")
            << QStringList{"vendor | Rift Millers | Achieng | 0711 000 111 |  |  | Net 30 | 2500.75"} << QStringList()
            << QStringList();
        // The sale starts 2017-01-01 and ends 2017-02-01: neither is a price. The regular price
        // (25, and 12.50) wins over the sale price (18); "Stock" is the quantity; the cap has no
        // SKU, so it takes its name's.
        QTest::newRow("web shop export with sale-date columns")
            << "shop-products.csv"
            << QByteArray("ID,Type,SKU,Name,Published,Date sale price starts,Date sale price ends,Tax status,"
                          "Tax class,In stock?,Stock,Sale price,Regular price,Categories\n"
                          "101,simple,TS-01,T-shirt plain,1,2017-01-01,2017-02-01,taxable,,1,14,18,25,Clothing\n"
                          "102,simple,,Cap,1,,,taxable,,1,3,,12.50,Clothing\n")
            << QStringList{"item | TS-01 | T-shirt plain | Clothing | pcs | 25 | 0 | 14 | 10 | stock",
                           "item | CAP | Cap | Clothing | pcs | 12.5 | 0 | 3 | 10 | stock"}
            << QStringList{"TS-01=", "CAP="} << QStringList();
        // The name is the title, never "Option1 Name" ("Title") nor the search listing's title.
        // The barcode keeps its leading zeros; 8.90123E+12 is what a spreadsheet left of the
        // kettle's: the kettle comes in without it, and row 3 says why.
        QTest::newRow("web shop export with option columns and variant barcodes")
            << "catalogue.csv"
            << QByteArray("Handle,Title,Option1 Name,Option1 Value,Variant SKU,Variant Price,Variant Inventory Qty,"
                          "Variant Barcode,Cost per item,SEO Title\n"
                          "mug,Enamel mug,Title,Default Title,MUG-1,450.00,20,0061234567890,300.00,Enamel mug - shop\n"
                          "kettle,Steel kettle,Title,Default Title,KET-1,1200.00,5,8.90123E+12,800.00,Kettle\n")
            << QStringList{"item | MUG-1 | Enamel mug | General | pcs | 450 | 300 | 20 | 10 | stock",
                           "item | KET-1 | Steel kettle | General | pcs | 1200 | 800 | 5 | 10 | stock"}
            << QStringList{"MUG-1=0061234567890", "KET-1="}
            << QStringList{"catalogue.csv, row 3: the barcode \"8.90123E+12\" was turned into a number by a "
                           "spreadsheet; the item came in without it."};
        // Semicolons and decimal commas again; the price before tax (23,90) wins over the one
        // with it (28,68) and the wholesale one; "Tax rules ID" is no price; the reference is the
        // SKU and the EAN13 the barcode, its two leading zeros kept.
        QTest::newRow("cart export with prices before and after tax")
            << "products-cart.csv"
            << QByteArray("ID;Active (0/1);Name *;Categories (x,y,z...);Tax rules ID;Price tax included;"
                          "Price tax excluded;Wholesale price;On sale (0/1);Reference #;EAN13;UPC;Quantity\n"
                          "1;1;Printed t-shirt;Men;1;28,68;23,90;5,49;0;demo_1;0012345678905;;300\n")
            << QStringList{"item | demo_1 | Printed t-shirt | Men | pcs | 23.9 | 0 | 300 | 10 | stock"}
            << QStringList{"demo_1=0012345678905"} << QStringList();
        // Only a price with tax: 1160 with 16% tax is 1000 before it.
        QTest::newRow("a price only with tax is kept before tax")
            << "products-gross.csv" << QByteArray("Product name,Price incl. tax,Qty\nRice 10 kg,1160,4\n")
            << QStringList{"item | RICE 10 KG | Rice 10 kg | General | pcs | 1000 | 0 | 4 | 10 | stock"}
            << QStringList{"RICE 10 KG="} << QStringList();
        // A person's first and last names are the customer's name; a row without either is the
        // firm's.
        QTest::newRow("customer list with first and last names")
            << "customers.csv"
            << QByteArray("First Name,Last Name,Company,Email,Phone\n"
                          "Amina,Njeri,,amina@example.ke,0700 111 222\n"
                          "Brian,Odhiambo,Odhiambo Agencies,,0700 333 444\n"
                          ",,Lake Fisheries Ltd,,0700 555 666\n")
            << QStringList{"customer | Amina Njeri | 0700 111 222 | amina@example.ke | ",
                           "customer | Brian Odhiambo | 0700 333 444 |  | ",
                           "customer | Lake Fisheries Ltd | 0700 555 666 |  | "}
            << QStringList() << QStringList();
        // The firm is the party, not the agent who looks after it: two customers, one owing 1,200.
        QTest::newRow("customer list with agent and party names")
            << "debtors.csv"
            << QByteArray("AGENT NAME,PARTY NAME,MOBILE,BALANCE\n"
                          "Musa,Kamau Stores,0722 000 001,1200\n"
                          "Musa,Baraka Wholesalers,0722 000 002,0\n")
            << QStringList{"customer | Kamau Stores | 0722 000 001 |  | ",
                           "customer | Baraka Wholesalers | 0722 000 002 |  | ",
                           balanceInvoice("QBO-BAL-1001", "Kamau Stores", "1200")}
            << QStringList() << QStringList();
        // Storage bins are no customers: nothing comes in, and the warning says which table.
        QTest::newRow("a table no rule recognises")
            << "bins.csv" << QByteArray("Bin,Aisle,Shelf,Count\nB-01,A,3,40\nB-02,A,4,12\n") << QStringList()
            << QStringList()
            << QStringList{"bins.csv: a table of the columns \"Bin, Aisle, Shelf, Count\" is not recognised as any "
                           "list; nothing of it was imported."};
    }
    void shopFiles()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, bytes);
        QFETCH(QStringList, records);
        QFETCH(QStringList, barcodes);
        QFETCH(QStringList, warnings);
        QTemporaryDir dir;
        const QString path = writeImportFile(QDir(dir.path()), name, bytes);
        QVERIFY(!path.isEmpty());
        const QuickBooksImportBatch batch = QuickBooksImporter::parseFiles({path}, QStringLiteral("KES"),
                                                                           QStringLiteral("1010"));
        QCOMPARE(describeBatch(batch), records);
        QCOMPARE(barcodesOf(batch.inventoryItems), barcodes);
        QCOMPARE(batch.warnings, warnings);

        TempStore t;
        QVERIFY(t.open());
        const QuickBooksImportSummary first = QuickBooksImporter::commitBatch(t.store(), batch, QuickBooksImportOptions());
        QVERIFY2(first.errorText.isEmpty(), qPrintable(first.errorText));
        QCOMPARE(first.recordsRefused, 0);
        const QString tenant = t.store().currentTenantId();
        QStringList stored = barcodesOf(t.store().getInventoryItems(tenant, false));
        stored.sort();
        QStringList expected = barcodes;
        expected.sort();
        QCOMPARE(stored, expected);
        const qsizetype customers = t.store().getCustomers(tenant).size();
        const qsizetype vendors = t.store().getVendors(tenant).size();
        QCOMPARE(customers, qsizetype(batch.customers.size()));
        QCOMPARE(vendors, qsizetype(batch.vendors.size()));

        const QuickBooksImportSummary again = QuickBooksImporter::commitBatch(
            t.store(), QuickBooksImporter::parseFiles({path}, QStringLiteral("KES"), QStringLiteral("1010")),
            QuickBooksImportOptions());
        QCOMPARE(again.recordsImported(), 0);
        QCOMPARE(t.store().getInventoryItems(tenant, false).size(), qsizetype(barcodes.size()));
        QCOMPARE(t.store().getCustomers(tenant).size(), customers);
        QCOMPARE(t.store().getVendors(tenant).size(), vendors);
    }
};

ZUVENIKA_TEST_MAIN(TstImportCatalogue)
#include "tst_importcatalogue.moc"
