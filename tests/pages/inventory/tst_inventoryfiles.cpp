// Import and export of the catalogue: the import's right, the plain reader's line rules, exact
// round trips, files that are no text, a store failure part-way (nothing stored), workbook and CSV
// targets, and a CSV that cannot be written (no half file, the earlier file kept); the products of an
// accounting-package batch committed whole, or not at all with the reason shown.
#include "TestRegistry.h"
#include "ModalDriver.h"
#include "InventoryFixture.h"
#include "RawSqlite.h"
#include "StockDialogDriver.h"
#include "XlsxParts.h"
#include "ZipFixture.h"

#include "CallLog.h"
#include "../../dialogs/QuickBooksImportDialogTestAccess.h"
#include "services/quickbooks/QuickBooksImportBatch.h"
#include "store/items/InventoryItemJson.h"
#include "store/items/ProductVariant.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest/QTest>

#include <algorithm>

#include <sys/stat.h>

using namespace zuvenika;
using namespace zuvenika::test;

namespace {

const char kHeader[] =
    "sku,barcode,name,unit,stock_qty,low_stock_threshold,unit_price,cost_price,tax_rate,variants\n";

// An item as "name|sku|barcode|unit|stock|threshold|price|cost|tax", numbers in full precision.
QString described(const InventoryItem& it)
{
    const auto n = [](double v) { return QString::number(v, 'g', 17); };
    return QStringList{it.name,         it.sku,       it.barcode,       it.unit,      n(it.stock_qty),
                       n(it.low_stock_threshold), n(it.unit_price), n(it.cost_price), n(it.tax_rate)}
        .join(QLatin1Char('|'));
}

QByteArray readAll(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// A workbook of one item sheet, as a spreadsheet program saves it.
QByteArray itemsWorkbook()
{
    ZipFixture zip;
    zip.add("xl/workbook.xml", xlsxWorkbook({"Products"}));
    zip.add("xl/worksheets/sheet1.xml", xlsxWorksheet(xlsxRow(1, {"Item Name", "SKU", "Price", "Cost", "Qty On Hand"})
                                                      + xlsxRow(2, {"Salt", "S1", "45", "30", "7"})));
    return zip.build();
}

// A workbook whose one sheet is a stock count by storage bins: no product is named in it.
QByteArray binsWorkbook()
{
    ZipFixture zip;
    zip.add("xl/workbook.xml", xlsxWorkbook({"Count"}));
    zip.add("xl/worksheets/sheet1.xml", xlsxWorksheet(xlsxRow(1, {"Bin", "Aisle", "Counted"})
                                                      + xlsxRow(2, {"B-01", "A", "40"})
                                                      + xlsxRow(3, {"B-02", "A", "12"})));
    return zip.build();
}

bool writeAll(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(bytes) == bytes.size();
}

} // namespace

class TstInventoryFiles : public QObject
{
    Q_OBJECT

    std::unique_ptr<InventoryFixture> f;
    std::unique_ptr<QTemporaryDir> dir;

    QString file(const QString& name) const { return dir->filePath(name); }
    // The stored items' descriptions, sorted.
    QStringList storedItems()
    {
        QStringList out;
        for (const InventoryItem& it : f->store().getInventoryItems(InventoryFixture::kTenant, false))
            out << described(it);
        out.sort();
        return out;
    }
    void importText(const QByteArray& text)
    {
        QVERIFY(writeAll(file("import.csv"), text));
        f->a().importFrom(file("import.csv"));
    }

private slots:
    void init()
    {
        f = std::make_unique<InventoryFixture>();
        QVERIFY(f->open());
        dir = std::make_unique<QTemporaryDir>();
        QVERIFY(dir->isValid());
        f->page();
        f->clearToasts();
    }
    void cleanup()
    {
        dropDeskAnswers();
        f.reset();
        dir.reset();
    }

    void importNeedsFullCategoryAccess()
    {
        QVERIFY(f->operateAs({{"inventory.categories", AccessLevel::ViewOnly}}));
        QVERIFY(!whileDialogShows([this] { f->page().importCsv(); }, [](QDialog*) {}));
        QCOMPARE(f->toasts(), (QStringList{"View-only access", "Your current role cannot import Excel or CSV products."}));
        QVERIFY(storedItems().isEmpty());
    }

    // The chosen file in the page's own layout goes to the page's own reader.
    void importAsksForOneFile()
    {
        QVERIFY(writeAll(file("shop.csv"), QByteArray(kHeader) + "\"S1\",\"\",\"Salt 1kg\",\"pcs\",4,2,45,30,16\n"));
        QString title;
        QVERIFY(whileDialogShows([this] { f->page().importCsv(); },
                                 [&](QDialog* d) {
                                     auto* ask = qobject_cast<QFileDialog*>(d);
                                     QVERIFY(ask);
                                     title = ask->windowTitle();
                                     chooseFile(ask, file("shop.csv"));
                                     static_cast<QDialog*>(ask)->done(QDialog::Accepted);
                                 }));
        QCOMPARE(title, QStringLiteral("Import Products from Excel (.XLSX / .XLS) or CSV"));
        QCOMPARE(storedItems(), QStringList{"Salt 1kg|S1||pcs|4|2|45|30|16"});
        QCOMPARE(f->toasts(), (QStringList{"Products imported", "Added 1 product from shop.csv."}));
    }

    // Files the importer reads, a CSV of items and a workbook: the count shown is what the store took.
    void importerReadsTables_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QStringList>("stored");
        QTest::addColumn<QStringList>("review");
        QTest::newRow("CSV of items") << "items.csv"
                                      << QByteArray("Product/Service,SKU,Sales Price,Cost,Quantity On Hand\n"
                                                    "\"Rice, 5kg\",R5,650,500,12\r\n'=Tea,T1,120,90,3\r\n")
                                      << QStringList{"=Tea|T1||pcs|3|10|120|90|16", "Rice, 5kg|R5||pcs|12|10|650|500|16"}
                                      << QStringList{"Name=Product/Service", "Price=Sales Price",
                                                     "Quantity=Quantity On Hand"};
        QTest::newRow("workbook") << "items.xlsx" << itemsWorkbook() << QStringList{"Salt|S1||pcs|7|10|45|30|16"}
                                  << QStringList{"Name=Item Name", "Price=Price", "Quantity=Qty On Hand"};
    }
    void importerReadsTables()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, bytes);
        QFETCH(QStringList, stored);
        QFETCH(QStringList, review);
        QVERIFY(writeAll(file(name), bytes));
        // The products go through the import dialog's review, which shows the column each field
        // reads and stores nothing before "Import".
        QStringList reviewed;
        QVERIFY(whileDialogShows([&] { f->a().importFrom(file(name)); },
                                 [&](QDialog* d) {
                                     for (QComboBox* c : d->findChildren<QComboBox*>("ImportReviewColumn"))
                                         reviewed << c->property("field").toString() + '=' + c->currentText();
                                     QVERIFY(storedItems().isEmpty());
                                     for (QCheckBox* kind : d->findChildren<QCheckBox*>())
                                         QCOMPARE(kind->isChecked(), kind->text() == QLatin1String("Products"));
                                     for (QPushButton* b : d->findChildren<QPushButton*>()) {
                                         if (b->text().trimmed() == QLatin1String("Import"))
                                             b->click();
                                     }
                                 }));
        QCOMPARE(reviewed.filter(QRegularExpression("^(Name|Price|Quantity)=")), review);
        QCOMPARE(storedItems(), stored);
        QCOMPARE(f->toasts(), (QStringList{"Products imported from Excel / CSV",
                                           QStringLiteral("Added or updated %1 products in your catalog.")
                                               .arg(stored.size())}));
    }

    // A workbook that gives no product says why and stores nothing; it is never read again as
    // the page's own CSV layout, whose every line it would refuse as not UTF-8.
    void workbookWithoutProducts()
    {
        QVERIFY(writeAll(file("count.xlsx"), binsWorkbook()));
        f->a().importFrom(file("count.xlsx"));
        QCOMPARE(storedItems(), QStringList());
        QCOMPARE(f->toasts(), (QStringList{"Import failed", "count.xlsx gives no products: none of its sheets has a "
                                                            "column for a product's name; nothing was imported."}));
        QVERIFY(newestToastIsWarningOn(f->page().window()));
    }

    // The page's reader: every bad row is named with its line and reason and stores nothing, the
    // good rows are added, and the message counts both.
    void plainReaderLines_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QStringList>("stored");
        QTest::addColumn<QStringList>("refused");
        QTest::newRow("header on the second line is data")
            << QByteArray("\n\nA1,,Soap,bar,3,1,50,30,8\n") + kHeader << QStringList{"Soap|A1||bar|3|1|50|30|8"}
            << QStringList{"line 4: the stock quantity \"stock_qty\" is not a number"};
        QTest::newRow("seven fields") << QByteArray("A1,B1,Soap,bar,3,1,50\n") << QStringList{"Soap|A1|B1|bar|3|1|50|0|16"}
                                      << QStringList();
        QTest::newRow("eight fields") << QByteArray("A1,B1,Soap,bar,3,1,50,30\n")
                                      << QStringList{"Soap|A1|B1|bar|3|1|50|30|16"} << QStringList();
        QTest::newRow("a tenth field that is no variant list") << QByteArray("A1,,Soap,bar,3,1,50,30,8,x,y\n")
                                                               << QStringList{}
                                                               << QStringList{"line 1: the variants do not read"};
        QTest::newRow("six fields, empty name")
            << QByteArray("A1,,Soap,bar,3,1\nA2,,,bar,3,1,50\n") << QStringList{}
            << QStringList{"line 1: it has 6 fields where at least 7 are needed", "line 2: the name is empty"};
        QTest::newRow("quoted, doubled and empty") << QByteArray("\"A1\",\"\",\"Tea \"\"Ketepa\"\", 500g\",\"\",2,1,99.5\n")
                                                   << QStringList{"Tea \"Ketepa\", 500g|A1|||2|1|99.5|0|16"}
                                                   << QStringList();
        QTest::newRow("a quote never closed swallows no other line")
            << QByteArray("A1,,\"Soap,bar,3,1,50\nA2,,Salt,pcs,1,1,20\n") << QStringList{"Salt|A2||pcs|1|1|20|0|16"}
            << QStringList{"line 1: a quote is not closed"};
        QTest::newRow("not a number") << QByteArray("A1,,Soap,bar,three,1,5O,nan,inf\nA2,,Salt,pcs,1,1,abc\n")
                                      << QStringList{}
                                      << QStringList{"line 1: the stock quantity \"three\" is not a number",
                                                     "line 2: the price \"abc\" is not a number"};
        QTest::newRow("carriage returns") << QByteArray("A1,,Soap,bar,3,1,50\r\nA2,,Salt,pcs,1,1,20\r\n")
                                          << QStringList{"Salt|A2||pcs|1|1|20|0|16", "Soap|A1||bar|3|1|50|0|16"}
                                          << QStringList();
        QTest::newRow("a SKU twice") << QByteArray("A1,,Soap,bar,3,1,50\nA1,,Soap bar,bar,4,1,55\n")
                                     << QStringList{"Soap|A1||bar|3|1|50|0|16"}
                                     << QStringList{"line 2: the SKU A1 is already on line 1"};
    }
    void plainReaderLines()
    {
        QFETCH(QByteArray, text);
        QFETCH(QStringList, stored);
        QFETCH(QStringList, refused);
        importText(text);
        QCOMPARE(storedItems(), stored);
        QString summary = stored.isEmpty() ? QStringLiteral("No product was imported from import.csv.")
                                           : QStringLiteral("Added %1 %2 from import.csv.")
                                                 .arg(stored.size())
                                                 .arg(stored.size() == 1 ? "product" : "products");
        if (!refused.isEmpty())
            summary += QStringLiteral(" %1 not imported:\n")
                           .arg(refused.size() == 1 ? QStringLiteral("1 row was")
                                                    : QStringLiteral("%1 rows were").arg(refused.size()))
                + refused.join(u'\n');
        QCOMPARE(f->toasts().value(1), summary);
        QCOMPARE(newestToastIsWarningOn(f->page().window()), !refused.isEmpty());
        for (const InventoryItem& it : f->store().getInventoryItems(InventoryFixture::kTenant, false))
            QCOMPARE(it.currency, QStringLiteral("KES"));
    }

    // Every kind of bad row in one file of the page's layout: each is named, none is stored, the
    // good rows go in; text that is not UTF-8 is one of them (a Latin-1 "é").
    void eachKindOfBadRowNamed()
    {
        QByteArray text = kHeader;
        text += "G1,6161000000011,Good Soap,bar,10,2,55,30,16,[]\n";
        text += "B1,,Bad Price,pcs,1,1,abc,1,16,[]\n";
        text += "B2,,Bad Stock,pcs,lots,1,10,1,16,[]\n";
        text += "B3,,Too Few,pcs,1,1\n";
        text += "B4,,,pcs,1,1,10,1,16,[]\n";
        text += "B5,,Caf\xe9 Latin-1,pcs,1,1,10,1,16,[]\n";
        text += "B6,,\"Open Quote,pcs,1,1,10,1,16,[]\n";
        text += "B7,,Nameless Variant,pcs,1,1,10,1,16,\"[{\"\"name\"\":\"\" \"\"}]\"\n";
        text += "G2,,Good Salt,pcs,4,1,20,12,0,[]\n";
        importText(text);
        QCOMPARE(storedItems(), (QStringList{"Good Salt|G2||pcs|4|1|20|12|0", "Good Soap|G1|6161000000011|bar|10|2|55|30|16"}));
        QCOMPARE(f->toasts().value(0), QStringLiteral("Products imported"));
        QCOMPARE(f->toasts().value(1),
                 QStringLiteral("Added 2 products from import.csv. 7 rows were not imported:\n"
                                "line 3: the price \"abc\" is not a number\n"
                                "line 4: the stock quantity \"lots\" is not a number\n"
                                "line 5: it has 6 fields where at least 7 are needed\n"
                                "line 6: the name is empty\n"
                                "line 7: the text is not UTF-8 (save the file as CSV UTF-8)\n"
                                "line 8: a quote is not closed\n"
                                "… and 1 more."));
        QVERIFY(newestToastIsWarningOn(f->page().window()));
    }

    // The page's own export, imported into another shop, comes back exactly: barcodes, tax rates,
    // variants, every figure.
    void ownExportIntoAnotherShop()
    {
        f->item("Paint 4L", 1800, [](InventoryItem& it) {
            it.sku = "PT-4";
            it.barcode = "6009876543210";
            it.tax_rate = 8;
            it.cost_price = 1250.5;
            ProductVariant white;
            white.id = "v-white";
            white.name = "White";
            white.sku = "PT-4-W";
            white.barcode = "6009876543227";
            white.unit_price = 1800;
            white.cost_price = 1250.5;
            white.stock_qty = 6;
            ProductVariant blue = white;
            blue.id = "v-blue";
            blue.name = "Blue, \"Sky\"";
            blue.sku = "PT-4-B";
            blue.barcode = "6009876543234";
            blue.stock_qty = 3;
            it.variants = {white, blue};
        });
        f->item("Nails 1kg", 240, [](InventoryItem& it) {
            it.sku = "NL-1";
            it.barcode = "6001112223334";
            it.tax_rate = 0;
            it.unit = "kg";
        });
        f->a().exportTo(file("catalog.csv"));
        const auto whole = [](VaultCore& db) {
            QStringList out;
            for (const InventoryItem& it : db.getInventoryItems(InventoryFixture::kTenant, false))
                out << described(it) + u'|'
                           + InventoryItemJson::compact(InventoryItemJson::variantsArray(it.variants));
            out.sort();
            return out;
        };
        const QStringList here = whole(f->store());
        QCOMPARE(here.size(), 2);

        InventoryFixture other;
        QVERIFY(other.open());
        other.a().importFrom(file("catalog.csv"));
        QCOMPARE(other.toasts(), (QStringList{"Products imported", "Added 2 products from catalog.csv."}));
        QCOMPARE(whole(other.store()), here);
        // Again: the same products are found by SKU and updated, never added twice.
        other.clearToasts();
        other.a().importFrom(file("catalog.csv"));
        QCOMPARE(other.toasts(), (QStringList{"Products imported", "Updated 2 products from catalog.csv."}));
        QCOMPARE(whole(other.store()), here);
    }

    // What the export writes keeps every name and amount as it stands; read back by the page's own
    // reader, every product is found again rather than added twice.
    void roundTrip()
    {
        f->item("Maize, \"Jogoo\" 2kg", 2500000, [](InventoryItem& it) {
            it.sku = "MZ-1";
            it.barcode = "6161234567890";
            it.unit = "bale";
        });
        f->item("Cooker", 1234567.89, [](InventoryItem& it) { it.cost_price = 0.1 + 0.2; });
        f->a().exportTo(file("catalog.csv"));
        QCOMPARE(f->toasts(), (QStringList{"Catalog exported", file("catalog.csv")}));
        const QByteArray csv = readAll(file("catalog.csv"));
        QVERIFY(csv.startsWith(kHeader));
        QVERIFY(csv.endsWith("\n") && !csv.endsWith("\n\n"));
        QVERIFY(csv.contains("\"Maize, \"\"Jogoo\"\" 2kg\""));
        QVERIFY(csv.contains(",2500000,") && csv.contains(",1234567.89,"));
        QVERIFY(!csv.contains("e+"));

        const QStringList before = storedItems();
        f->a().importFrom(file("catalog.csv"));
        // Each product is found again (by SKU, or by name where it has none) and keeps what it held.
        QCOMPARE(storedItems(), before);
    }

    void exportTargets_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("toast");
        QTest::addColumn<QByteArray>("begins");
        QTest::newRow("workbook in capitals")
            << "catalog.XLSX" << "Excel workbook exported" << QByteArray("PK\x03\x04", 4);
        QTest::newRow("txt") << "catalog.txt" << "Catalog exported" << QByteArray(kHeader);
        QTest::newRow("no extension") << "catalog" << "Catalog exported" << QByteArray(kHeader);
    }
    void exportTargets()
    {
        QFETCH(QString, name);
        QFETCH(QString, toast);
        QFETCH(QByteArray, begins);
        f->item("Soap");
        f->a().exportTo(file(name));
        QCOMPARE(f->toasts(), (QStringList{toast, file(name)}));
        QVERIFY(readAll(file(name)).startsWith(begins));
        QVERIFY(CallLog::matching("QuickBooksImporter::exportToExcelXlsx").isEmpty());
    }

    // The workbook holds the whole catalogue, and a failed export names the path.
    void workbookExport()
    {
        f->item("Soap");
        f->a().exportTo(file("catalog.xlsx"));
        QVERIFY(readAll(file("catalog.xlsx")).contains("<t>Soap</t>"));
        f->clearToasts();
        f->a().exportTo(file("missing/catalog.xlsx"));
        QCOMPARE(f->toasts(), (QStringList{"Export failed",
                                           "Could not open Excel file for writing: " + file("missing/catalog.xlsx")}));
        QVERIFY(newestToastIsWarningOn(f->page().window()));
    }

    void exportsOnlyActiveItems()
    {
        f->item("Soap");
        const InventoryItem gone = f->item("Candles");
        QVERIFY(f->store().deleteInventoryItem(InventoryFixture::kTenant, gone.id));
        f->a().exportTo(file("catalog.csv"));
        const QByteArray csv = readAll(file("catalog.csv"));
        QVERIFY(csv.contains("\"Soap\""));
        QVERIFY(!csv.contains("Candles"));
    }

    // The earlier export stays whole and no part file is left when the new one cannot be written.
    void unwritableCsvKeepsTheEarlierFile()
    {
        f->item("Soap");
        QVERIFY(writeAll(file("catalog.csv"), "earlier"));
        QVERIFY(QDir(dir->path()).mkdir("catalog.csv.part")); // the part file cannot be made
        f->a().exportTo(file("catalog.csv"));
        QCOMPARE(f->toasts(), (QStringList{"File not saved", file("catalog.csv")}));
        QVERIFY(newestToastIsWarningOn(f->page().window()));
        QCOMPARE(readAll(file("catalog.csv")), QByteArray("earlier"));
        f->clearToasts();
        f->a().exportTo(file("missing/catalog.csv"));
        QCOMPARE(f->toasts().value(0), QStringLiteral("File not saved"));
        QVERIFY(!QFile::exists(file("missing/catalog.csv.part")));
    }

    void badImportFiles_data()
    {
        QTest::addColumn<QByteArray>("bytes"); // empty: no file at all
        QTest::addColumn<QString>("detail");
        QTest::newRow("missing") << QByteArray() << "Could not open file: import.csv";
        QTest::newRow("binary") << QByteArray("A1,,Soap,bar,3,1,50\n\0\x01\x02", 23)
                                << "import.csv is not a text (UTF-8) CSV file; nothing was imported.";
        QTest::newRow("not UTF-8") << QByteArray("A1,,Sabuni \xff\xfe,bar,3,1,50\n")
                                   << "import.csv is not a text (UTF-8) CSV file; nothing was imported.";
        // Latin-1 under the accounting package's headers: refused whole, never stored mangled.
        QTest::newRow("Latin-1 with an importer's header")
            << QByteArray("Product/Service,SKU,Sales Price,Cost,Quantity On Hand\nCaf\xe9 Blend,C1,650,500,12\n")
            << "import.csv is not a text (UTF-8) CSV file; nothing was imported.";
        QTest::newRow("a named pipe") << QByteArray("pipe")
                                      << "Not a file that can be imported (a device or a pipe): import.csv";
    }
    void badImportFiles()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, detail);
        if (bytes == "pipe") // nothing ever writes to it: opening it would wait for ever
            QVERIFY(::mkfifo(QFile::encodeName(file("import.csv")).constData(), 0600) == 0);
        else if (!bytes.isEmpty())
            QVERIFY(writeAll(file("import.csv"), bytes));
        f->a().importFrom(file("import.csv"));
        QCOMPARE(f->toasts(), (QStringList{"Import failed", detail}));
        QVERIFY(newestToastIsWarningOn(f->page().window()));
        QVERIFY(storedItems().isEmpty());
    }

    // A store failure on the tenth line stores none of the file.
    void storeFailurePartWayStoresNothing()
    {
        QByteArray text; // lines of the page's layout without its header: for the plain reader
        for (int i = 1; i <= 12; ++i)
            text += QStringLiteral("S%1,,Item %1,pcs,1,1,10\n").arg(i).toUtf8();
        QVERIFY(RawSqlite(f->dbPath())
                    .exec("CREATE TRIGGER fault BEFORE INSERT ON inventory_items WHEN NEW.name = 'Item 10' "
                          "BEGIN SELECT RAISE(ABORT, 'disk quota reached'); END;"));
        importText(text);
        QVERIFY(storedItems().isEmpty());
        QCOMPARE(f->toasts().value(0), QStringLiteral("Not saved"));
        QVERIFY2(f->toasts().value(1).contains("disk quota reached"), qPrintable(f->toasts().value(1)));
        QVERIFY(newestToastIsWarningOn(f->page().window()));
    }

    // The importer's products are committed as one: a product stored by another business stops
    // the whole batch, and the page says why; otherwise the count is what the store took.
    void accountingBatchProducts_data()
    {
        QTest::addColumn<bool>("heldElsewhere");
        QTest::newRow("committed") << false;
        QTest::newRow("rolled back") << true;
    }
    void accountingBatchProducts()
    {
        QFETCH(bool, heldElsewhere);
        InventoryItem theirs = makeItem(QStringLiteral("tenant-other"), QStringLiteral("their-item"),
                                        QStringLiteral("Their Item"));
        QVERIFY(f->store().upsertInventoryItem(theirs, false));
        QuickBooksImportBatch batch;
        for (int i = 1; i <= 3; ++i)
            batch.inventoryItems << makeItem(QString(), QStringLiteral("qb-%1").arg(i), QStringLiteral("Sugar %1kg").arg(i),
                                             0, 100.0 * i);
        if (heldElsewhere)
            batch.inventoryItems[2].id = theirs.id;
        // A file of the three read into the review, which is handed the batch to commit instead:
        // no file gives an id another business holds.
        QVERIFY(writeAll(file("sugar.csv"), "Item Name,Price\nSugar 1kg,100\nSugar 2kg,200\nSugar 3kg,300\n"));
        QVERIFY(whileDialogShows([&] { f->a().importFrom(file("sugar.csv")); },
                                 [&](QDialog* d) {
                                     auto* review = qobject_cast<QuickBooksImportDialog*>(d);
                                     QVERIFY(review);
                                     QuickBooksImportDialogTestAccess::show(*review, batch);
                                     for (QPushButton* b : d->findChildren<QPushButton*>()) {
                                         if (b->text().trimmed() == QLatin1String("Import"))
                                             b->click();
                                     }
                                 }));
        if (!heldElsewhere) {
            QCOMPARE(storedItems().size(), 3);
            QCOMPARE(f->toasts(), (QStringList{"Products imported from Excel / CSV",
                                               "Added or updated 3 products in your catalog."}));
            return;
        }
        QVERIFY(storedItems().isEmpty());
        QCOMPARE(f->toasts(), (QStringList{"Import failed", "Nothing was imported: The item their-item belongs to "
                                                            "another business; nothing was saved."}));
        QVERIFY(newestToastIsWarningOn(f->page().window()));
    }
};

ZUVENIKA_TEST_MAIN(TstInventoryFiles)
#include "tst_inventoryfiles.moc"
