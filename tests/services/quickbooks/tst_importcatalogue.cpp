// Catalogues and lists as shops keep them, read from files written the way web shops and
// spreadsheets export them: the file's own delimiter and decimal commas, headers read for what
// they mean (dates, options, taxes and search listings never a name or a figure), barcodes as
// text, first and last names joined, and a table that is no list said so. Each file is read,
// committed into a fresh store and imported again, which adds nothing.
#include "TestRegistry.h"

#include "ImportTableText.h"
#include "TempStore.h"
#include "XlsxParts.h"
#include "ZipFixture.h"
#include "core/Clock.h"
#include "services/quickbooks/QuickBooksImporter.h"
#include "store/VaultCore.h"

#include <QTemporaryDir>
#include <QTest>

using namespace zuvenika;
using namespace zuvenika::test;

namespace {

// Each item as the catalogue holds it: SKU, name, barcode, price (for an item of its own; its
// variants carry theirs), stock and its variants (name, SKU, barcode, price, stock).
QStringList catalogueOf(const QList<InventoryItem>& items)
{
    QStringList out;
    for (const InventoryItem& i : items) {
        QStringList variants;
        for (const ProductVariant& v : i.variants)
            variants << QStringList{v.name, v.sku, v.barcode, importNumber(v.unit_price), importNumber(v.stock_qty)}
                            .join(QLatin1Char(' '));
        out << QStringList{i.sku,
                           i.name,
                           i.barcode,
                           i.variants.isEmpty() ? importNumber(i.unit_price) : QStringLiteral("-"),
                           importNumber(i.stock_qty),
                           variants.join(QStringLiteral("; "))}
                   .join(QStringLiteral(" | "));
    }
    return out;
}

QStringList withoutPrice(QStringList lines)
{
    for (QString& line : lines) {
        QStringList parts = line.split(QStringLiteral(" | "));
        parts.removeAt(3);
        line = parts.join(QStringLiteral(" | "));
    }
    return lines;
}

// A workbook as a spreadsheet program writes one: inline strings, a number cell, and the cells a
// row leaves empty left out of it (row 3 holds only its name and its price).
QByteArray stockWorkbook()
{
    ZipFixture zip;
    zip.add("xl/workbook.xml", xlsxWorkbook({"Products"}));
    zip.add("xl/worksheets/sheet1.xml",
            xlsxWorksheet(xlsxRow(1, {"Item Name", "SKU", "Barcode", "Price", "Qty On Hand"})
                          + xlsxRow(2, {"Sugar 1kg", "SU-1", "0061111111111", "120", "8"})
                          + "<row r=\"3\"><c r=\"A3\" t=\"inlineStr\"><is><t>Salt</t></is></c>"
                            "<c r=\"D3\"><v>45</v></c></row>"));
    return zip.build();
}

int stockMoves(const VaultCore& store)
{
    int n = 0;
    for (const SecurityAuditEvent& e : store.getSecurityAuditLog(store.currentTenantId(), 1000))
        n += e.event_type == QLatin1String("stock_adjust") ? 1 : 0;
    return n;
}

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
    void catalogues_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QStringList>("items");
        QTest::addColumn<QStringList>("warnings");
        QTest::addColumn<int>("moves");

        // The hoodie (row 2) is the product and rows 3 and 4 its variants, one by "id:10" and one
        // by the parent's SKU: its price is its first variant's (1500) and its stock 4 + 0. The
        // winter set (row 6) only groups rows of their own. "Lorem ipsum dolor " is what 18
        // characters of both long names leave: trimmed, then "-2" for the second. Row 9 writes
        // CAP-1 again: the cap of row 5 keeps 450 and 7. Stock moved: the red hoodie's 4, the
        // cap's 7 and the two lorems' 2 and 3, four moves; the blue hoodie's 0 moves nothing.
        QTest::newRow("web shop export with variable parents, variations and a group")
            << "shop.csv"
            << QByteArray("ID,Type,SKU,Name,Parent,Attribute 1 name,Attribute 1 value(s),Attribute 2 name,"
                          "Attribute 2 value(s),Date sale price starts,Regular price,Sale price,Stock,"
                          "Grouped products\n"
                          "10,variable,HOOD,Hoodie,,Color,\"Red, Blue\",Size,\"M, L\",,,,,\n"
                          "11,variation,HOOD-RED-M,Hoodie - Red M,id:10,Color,Red,Size,M,2017-01-01,1500,1200,4,\n"
                          "12,variation,HOOD-BLUE-L,Hoodie - Blue L,HOOD,Color,Blue,Size,L,,1600,,0,\n"
                          "13,simple,CAP-1,Cap,,,,,,,450,,7,\n"
                          "14,grouped,,Winter set,,,,,,,,,,\"HOOD, CAP-1\"\n"
                          "15,simple,,Lorem ipsum dolor sit amet,,,,,,,100,,2,\n"
                          "16,simple,,Lorem ipsum dolor sit consectetur,,,,,,,120,,3,\n"
                          "17,simple,CAP-1,Cap again,,,,,,,999,,50,\n")
            << QStringList{"HOOD | Hoodie |  | - | 4 | Hoodie - Red / M HOOD-RED-M  1500 4; "
                           "Hoodie - Blue / L HOOD-BLUE-L  1600 0",
                           "CAP-1 | Cap |  | 450 | 7 | ",
                           "LOREM IPSUM DOLOR | Lorem ipsum dolor sit amet |  | 100 | 2 | ",
                           "LOREM IPSUM DOLOR-2 | Lorem ipsum dolor sit consectetur |  | 120 | 3 | "}
            << QStringList{"shop.csv, row 6: \"Winter set\" only groups products that have rows of their own; it "
                           "is no item of its own.",
                           "shop.csv, row 9: the SKU \"CAP-1\" was already read (shop.csv, row 5); this row was "
                           "left out."}
            << 4;
        // The tee's handle is carried down: row 2 is the product and its first variant, row 3 its
        // second (options only), row 4 only a picture. The tee takes its name's SKU and the first
        // variant's price 800; its stock is 6 + 2. The mug's one row is an item of its own with
        // its barcode's two zeros. Moves: 6, 2 and 20.
        QTest::newRow("export with a handle carried down and variant barcodes")
            << "products_export.csv"
            << QByteArray("Handle,Title,Option1 Name,Option1 Value,Option2 Name,Option2 Value,Variant SKU,"
                          "Variant Price,Variant Inventory Qty,Variant Barcode,Image Src\n"
                          "classic-tee,Classic tee,Size,Small,Color,Black,TEE-S-BLK,800.00,6,0001112223334,"
                          "https://img.example/1.jpg\n"
                          "classic-tee,,,Medium,,Black,TEE-M-BLK,850.00,2,0001112223341,\n"
                          "classic-tee,,,,,,,,,,https://img.example/2.jpg\n"
                          "enamel-mug,Enamel mug,Title,Default Title,,,MUG-1,450.00,20,0061234567890,\n")
            << QStringList{"CLASSIC TEE | Classic tee |  | - | 8 | Classic tee - Small / Black TEE-S-BLK 0001112223334 "
                           "800 6; Classic tee - Medium / Black TEE-M-BLK 0001112223341 850 2",
                           "MUG-1 | Enamel mug | 0061234567890 | 450 | 20 | "}
            << QStringList() << 3;
        // A date and words where a price belongs leave their rows out, each named; 145,50 is
        // 145.50 in a semicolon file. One move: the flour's 3.
        QTest::newRow("figures that are no numbers")
            << "prices.csv"
            << QByteArray("SKU;Name;Price;Quantity\r\nR-1;Sugar 2 kg;2017-01-01;5\r\nR-2;Salt;call us;4\r\n"
                          "R-3;Maize flour;145,50;3\r\nR-4;Rice;90;two\r\n")
            << QStringList{"R-3 | Maize flour |  | 145.5 | 3 | "}
            << QStringList{"prices.csv, row 2: the price \"2017-01-01\" cannot be read as a number; the row was left "
                           "out.",
                           "prices.csv, row 3: the price \"call us\" cannot be read as a number; the row was left out.",
                           "prices.csv, row 5: the quantity \"two\" cannot be read as a number; the row was left out."}
            << 1;
        // The barcode's zeros kept as text; the salt has no SKU (its name's) and no quantity
        // (0, so no move): one move, the sugar's 8.
        QTest::newRow("workbook with inline strings and left-out cells")
            << "stock.xlsx" << stockWorkbook()
            << QStringList{"SU-1 | Sugar 1kg | 0061111111111 | 120 | 8 | ", "SALT | Salt |  | 45 | 0 | "}
            << QStringList() << 1;
    }
    void catalogues()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, bytes);
        QFETCH(QStringList, items);
        QFETCH(QStringList, warnings);
        QFETCH(int, moves);
        QTemporaryDir dir;
        const QString path = writeImportFile(QDir(dir.path()), name, bytes);
        QVERIFY(!path.isEmpty());
        const auto parse = [&] {
            return QuickBooksImporter::parseFiles({path}, QStringLiteral("KES"), QStringLiteral("1010"));
        };
        const QuickBooksImportBatch batch = parse();
        QCOMPARE(catalogueOf(batch.inventoryItems), items);
        QCOMPARE(batch.warnings, warnings);

        // Stored as the item editor stores a new item: each opening stock moved, with its event.
        TempStore t;
        QVERIFY(t.open());
        const QuickBooksImportSummary first = QuickBooksImporter::commitBatch(t.store(), batch, QuickBooksImportOptions());
        QVERIFY2(first.errorText.isEmpty(), qPrintable(first.errorText));
        const QString tenant = t.store().currentTenantId();
        // The store shows an item of variants at its lowest variant's price: compared without it.
        QStringList stored = withoutPrice(catalogueOf(t.store().getInventoryItems(tenant, false)));
        stored.sort();
        QStringList expected = withoutPrice(items);
        expected.sort();
        QCOMPARE(stored, expected);
        QCOMPARE(stockMoves(t.store()), moves);

        const QuickBooksImportSummary again =
            QuickBooksImporter::commitBatch(t.store(), parse(), QuickBooksImportOptions());
        QVERIFY2(again.errorText.isEmpty(), qPrintable(again.errorText));
        QCOMPARE(again.recordsImported(), 0);
        QCOMPARE(t.store().getInventoryItems(tenant, false).size(), items.size());
        QCOMPARE(stockMoves(t.store()), moves);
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
        const QuickBooksImportSummary first =
            QuickBooksImporter::commitBatch(t.store(), batch, QuickBooksImportOptions());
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
