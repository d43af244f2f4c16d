// The online package's CSV bundle: an empty store's five header files and the paths reported, the
// seeded store's five files against golden files kept here, texts guarded against being run as a
// formula and quoted so every record keeps its row, open balances and dates, files written whole
// or not at all (a file that cannot be written ending the export after the earlier files), and the
// bundle read back by the program's reader.
#include "TestRegistry.h"

#include "ExportBooks.h"
#include "ExportFixture.h"
#include "FileSizeLimit.h"
#include "RawSqlite.h"
#include "services/quickbooks/QuickBooksImporter.h"

#include <QDir>
#include <QFile>
#include <QTest>


using namespace zuvenika;
using namespace zuvenika::test;

namespace {

// The order is the one in which the export writes the files and reports their paths. Tests pick
// files by index (1 customers, 2 suppliers, 4 transactions), so a reordering here changes what
// they check.
const QStringList kBundleFiles = {"QBO_Chart_of_Accounts.csv", "QBO_Customers.csv", "QBO_Vendors_Suppliers.csv",
                                  "QBO_Products_and_Services.csv", "QBO_Transactions_Journal.csv"};
// Parallel to kBundleFiles: the header at an index belongs to the file at that index. The line
// feed is left out, and the tests add it.
const QStringList kBundleHeaders = {
    "Number,Account,Type,Detail Type,QuickBooks Balance",
    "Customer,Phone,Email,Tax Resale No.",
    "Vendor,Contact,Phone,Email,Tax ID,Terms,Open Balance",
    "Product/Service,SKU,Type,Sales Price/Rate,Purchase Cost,Quantity On Hand,Reorder Point",
    "Transaction Type,Date,Num,Name,Account,Memo/Description,Amount,Open Balance,Due Date"};

// The bundle's own order is not alphabetical (suppliers come before products), while a folder
// listing is sorted by name. Sorting a copy makes the two comparable.
QStringList sortedNames(QStringList names)
{
    names.sort();
    return names;
}

} // namespace

// The tests share one fixture, which supplies the store and the paths. A test either switches to
// an empty tenant and saves the one record it is about, or fills the books with seedExportBooks;
// then it exports and compares bytes, paths and the error text. Apart from theFolder, which
// chooses its own targets, the exports go to folder().
class TstCsvBundle : public QObject
{
    Q_OBJECT

    ExportFixture fx;

    // This only names the folder. The export makes it when it is missing, and a test that needs
    // something in it beforehand has to make it first.
    QString folder() const { return fx.path(QStringLiteral("bundle")); }
    QString fileOf(const QString& name) const { return folder() + u'/' + name; }
    VaultCore& db() { return fx.db(); }
    // QVERIFY returns from the function it stands in, so a failure here marks the test as failed
    // but leaves only this helper.
    void emptyTenant() { QVERIFY(fx.useEmptyTenant(QStringLiteral("t-csv-empty"))); }
    // The file's text after a successful export.
    QString exportedFile(const QString& name)
    {
        QList<QString> paths;
        QString error;
        // A function that returns a value cannot use QVERIFY, so a failure comes back as text. It
        // matches no expected file, and the failed comparison then shows the reason.
        if (!QuickBooksImporter::exportToQuickBooksOnlineCsvBundle(db(), folder(), &paths, &error))
            return "(export failed: " + error + ")";
        return QString::fromUtf8(ExportFixture::bytesAt(fileOf(name)));
    }

private slots:
    void initTestCase() { fx.startClass(); }
    void cleanupTestCase() { fx.endClass(); }
    // Qt Test runs init and cleanup around each data row, not just around each test function, so
    // the rows of a table do not build on one another.
    void init() { QVERIFY(fx.startTest()); }
    void cleanup() { fx.endTest(); }

    void emptyStoreGivesFiveHeaderFiles()
    {
        emptyTenant();
        QList<QString> paths;
        // The marker shows that a successful export leaves the caller's error text alone instead
        // of clearing it.
        QString error = "untouched";
        QVERIFY(QuickBooksImporter::exportToQuickBooksOnlineCsvBundle(db(), folder(), &paths, &error));
        QCOMPARE(error, QStringLiteral("untouched"));
        QStringList expected;
        for (int k = 0; k < 5; ++k) {
            expected << fileOf(kBundleFiles.at(k));
            // An empty table still gives a file, made of the header and one line feed, so a file
            // of zero bytes would fail here.
            QCOMPARE(ExportFixture::bytesAt(fileOf(kBundleFiles.at(k))), kBundleHeaders.at(k).toUtf8() + '\n');
        }
        QCOMPARE(QStringList(paths), expected);
        // The second run reuses the list and writes over the first files. The paths are appended
        // rather than replaced: 5 + 5 = 10 entries, with the second five equal to the first.
        QVERIFY(QuickBooksImporter::exportToQuickBooksOnlineCsvBundle(db(), folder(), &paths, &error));
        QCOMPARE(paths.size(), 10);
        QCOMPARE(QStringList(paths.mid(5)), expected);
        // Hidden files are listed too, so a temporary file left behind by either run would be
        // noticed.
        QCOMPARE(QDir(folder()).entryList(QDir::Files | QDir::Hidden), sortedNames(kBundleFiles));
    }

    void seededBooksMatchTheGoldenFiles_data()
    {
        QTest::addColumn<QString>("name");
        // One row per file, so that a difference in one golden file does not keep the others from
        // being compared.
        for (const QString& name : kBundleFiles)
            QTest::newRow(qPrintable(name)) << name;
    }
    void seededBooksMatchTheGoldenFiles()
    {
        QFETCH(QString, name);
        QString failed;
        // Runs again for every row. The golden files depend on exactly what seedExportBooks
        // stores, so a change to the seed or to a column's format has to be carried into them.
        QVERIFY2(seedExportBooks(db(), &failed), qPrintable(failed));
        const QByteArray written = exportedFile(name).toUtf8();
        // EXPORT_GOLDEN_DIR has to be a quoted string literal, since it is joined to "/" by the
        // compiler.
        const QString goldenPath = QStringLiteral(EXPORT_GOLDEN_DIR "/") + name;
        QCOMPARE(written, ExportFixture::bytesAt(goldenPath));
        QVERIFY(!written.startsWith("\xEF\xBB\xBF"));
    }

    // A customer's name and phone as the customers file writes them.
    void customerTexts_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("phone");
        QTest::addColumn<QString>("line");
        // Two steps show here: the text starts with "=", so an apostrophe goes in front, and it
        // holds double quotes, so they are doubled and the whole cell is quoted. The three commas
        // at the end are the empty phone, email and tax number.
        QTest::newRow("a formula") << "=HYPERLINK(\"x\")" << "" << "\"'=HYPERLINK(\"\"x\"\")\",,,";
        QTest::newRow("an at sign") << "@x" << "" << "'@x,,,";
        // The guard depends on more than the first character. With blanks inside, the text after
        // the plus is no plain number and gets the apostrophe; the same phone written as
        // +254722000111 stays bare, as does -12.50.
        QTest::newRow("a phone with spaces after a plus") << "Jane" << "+254 722 000 111" << "Jane,'+254 722 000 111,,";
        QTest::newRow("a minus before a word") << "-x" << "" << "'-x,,,";
        QTest::newRow("a phone of digits after a plus") << "Jane" << "+254722000111" << "Jane,+254722000111,,";
        QTest::newRow("a negative amount") << "-12.50" << "" << "-12.50,,,";
        QTest::newRow("a percentage") << "12%" << "" << "12%,,,";
        QTest::newRow("a leading tab") << "\tx" << "" << "'\tx,,,";
        // A carriage return inside a text calls for quotes but no apostrophe, while one at the
        // start calls for both. Unquoted, it could be read as the end of the record.
        QTest::newRow("only a carriage return") << "a\rb" << "" << "\"a\rb\",,,";
        QTest::newRow("a leading carriage return") << "\rb" << "" << "\"'\rb\",,,";
        QTest::newRow("a comma") << "Otieno, Sons" << "" << "\"Otieno, Sons\",,,";
        QTest::newRow("a double quote") << "Mama \"Mboga\"" << "" << "\"Mama \"\"Mboga\"\"\",,,";
        QTest::newRow("a line feed") << "Kamau\nTraders" << "" << "\"Kamau\nTraders\",,,";
        // Outer blanks are the customer's data and stay; the cell is neither trimmed nor quoted
        // for them. Semicolons and inner tabs need no quotes either, as the comma is the only
        // separator.
        QTest::newRow("leading blanks") << "  Jane" << "" << "  Jane,,,";
        QTest::newRow("a semicolon and a tab inside") << "a;b\tc" << "" << "a;b\tc,,,";
        // The texts look like QString placeholders. A row built by chained arg calls would put the
        // phone into the name's "%2"; here both must come out as stored.
        QTest::newRow("a placeholder") << "%1 and %2" << "%3" << "%1 and %2,%3,,";
    }
    void customerTexts()
    {
        QFETCH(QString, name);
        QFETCH(QString, phone);
        QFETCH(QString, line);
        emptyTenant();
        Customer c;
        c.id = VaultCore::newUuid();
        // The tenant is read after emptyTenant, so the record belongs to the tenant whose books
        // are exported. Email and tax number are left unset and give empty cells.
        c.tenant_id = db().currentTenantId();
        c.name = name;
        c.phone = phone;
        QVERIFY(db().upsertCustomer(c, false));
        // The whole file is compared, so a second row, a missing line feed or a changed header
        // fails as well.
        QCOMPARE(exportedFile("QBO_Customers.csv"), kBundleHeaders.at(1) + '\n' + line + '\n');
    }

    // One document or bill: its row in the transactions file.
    void transactionRows_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("status");
        QTest::addColumn<double>("total");
        QTest::addColumn<double>("paid");
        QTest::addColumn<QString>("date");
        QTest::addColumn<QString>("due");
        QTest::addColumn<QString>("row");
        // 23:30 UTC on 1 May is written as 2 May because the day is taken in a local time ahead of
        // UTC. The open balance is 0.00 from the status alone, since no paid amount is stored, and
        // the due date repeats the document's own date.
        QTest::newRow("a paid invoice") << "invoice" << "paid" << 1160.0 << 0.0 << "2025-05-01T23:30:00.000Z" << ""
                                        << "Invoice,2025-05-02,T-1,Jane,Product & Retail Sales Revenue,Note %1,1160.00,0.00,2025-05-02";
        // The paid amount comes from the metadata: 1160 - 500 leaves 660.00 open.
        QTest::newRow("a partly paid invoice")
            << "invoice" << "partial" << 1160.0 << 500.0 << "2025-05-01T08:00:00.000Z" << ""
            << "Invoice,2025-05-01,T-1,Jane,Product & Retail Sales Revenue,Note %1,1160.00,660.00,2025-05-01";
        // A time that cannot be read gives an empty date and an empty due date; the row itself is
        // still written.
        QTest::newRow("a document whose time does not read")
            << "receipt" << "paid" << 50.0 << 0.0 << "yesterday" << "" << "Sales Receipt,,T-1,Jane,Product & Retail Sales Revenue,Note %1,50.00,0.00,";
        QTest::newRow("a bill partly paid") << "bill" << "partial" << 100.0 << 30.0 << "2025-04-18" << "2025-05-18"
                                            << "Bill,2025-04-18,T-1,Grid Power,Electricity & Water,Note %1,100.00,70.00,"
                                               "2025-05-18";
        // 100 - 130 would be -30, but the open balance stops at 0.00.
        QTest::newRow("a bill overpaid") << "bill" << "partial" << 100.0 << 130.0 << "2025-04-18" << "2025-05-18"
                                         << "Bill,2025-04-18,T-1,Grid Power,Electricity & Water,Note %1,100.00,0.00,"
                                            "2025-05-18";
        // The status outweighs the amounts: nothing is recorded as paid, yet a paid bill has 0.00
        // open.
        QTest::newRow("a paid bill") << "bill" << "paid" << 100.0 << 0.0 << "2025-04-18" << "2025-05-18"
                                     << "Bill,2025-04-18,T-1,Grid Power,Electricity & Water,Note %1,100.00,0.00,"
                                        "2025-05-18";
        // A bill's date goes out just as it is stored, even when it is not in ISO form, and a
        // missing due date stays empty rather than repeating the date.
        QTest::newRow("a date not in ISO form, no due date")
            << "expense" << "unpaid" << 100.0 << 0.0 << "18/04/2025" << ""
            << "Expense,18/04/2025,T-1,Grid Power,Electricity & Water,Note %1,100.00,100.00,";
        QTest::newRow("a void bill") << "bill" << "void" << 100.0 << 0.0 << "2025-04-18" << "" << "";
    }
    void transactionRows()
    {
        QFETCH(QString, kind);
        QFETCH(QString, status);
        QFETCH(double, total);
        QFETCH(double, paid);
        QFETCH(QString, date);
        QFETCH(QString, due);
        QFETCH(QString, row);
        emptyTenant();
        const QString tenant = db().currentTenantId();
        // The kind chooses the record: invoice and receipt become documents, the rest bills. The
        // due column is used for bills only.
        if (kind == "invoice" || kind == "receipt") {
            FinancialDocument d;
            d.id = VaultCore::newUuid();
            d.local_uuid = d.id;
            d.tenant_id = tenant;
            d.doc_type = kind;
            d.doc_number = "T-1";
            d.status = status;
            d.customer_name = "Jane";
            d.notes = "Note %1";
            d.subtotal = total;
            d.grand_total = total;
            d.created_at = date;
            // The metadata is set only for an amount above 0, so the rows with 0.0 also cover
            // documents that have no amount_paid at all.
            if (paid > 0)
                d.metadata = QStringLiteral("{\"amount_paid\":%1}").arg(paid);
            QVERIFY(db().saveDocument(d, false));
        } else {
            ExpenseBill b;
            b.id = VaultCore::newUuid();
            b.tenant_id = tenant;
            b.record_type = kind;
            b.ref_number = "T-1";
            b.status = status;
            b.vendor_name = "Grid Power";
            b.subtotal = total;
            b.total_amount = total;
            b.amount_paid = paid;
            b.expense_date = date;
            b.due_date = due;
            b.expense_account_code = "6100";
            b.expense_account_name = "Electricity & Water";
            b.notes = "Note %1";
            // The save has to come first, because the UPDATE for rows without a due date finds the
            // stored bill by its number T-1.
            QVERIFY(db().upsertExpenseBill(b, false));
            // The store's writer fills a missing due date in; a bill synced or imported may lack one.
            if (due.isEmpty())
                QVERIFY(RawSqlite(fx.temp().dbPath()).exec("UPDATE expenses_bills SET due_date = '' WHERE ref_number = 'T-1';"));
        }
        // An empty row column means that the record is left out: the file then holds the header
        // and nothing more.
        const QString expected = kBundleHeaders.at(4) + '\n' + (row.isEmpty() ? QString() : row + '\n');
        QCOMPARE(exportedFile("QBO_Transactions_Journal.csv"), expected);
    }

    // A missing folder is made with its parents; one that cannot be made ends the export at once.
    void theFolder_data()
    {
        QTest::addColumn<QString>("under");
        QTest::addColumn<bool>("made");
        QTest::newRow("missing, with a missing parent") << "a/b/bundle" << true;
        QTest::newRow("under a file") << "plain-file/bundle" << false;
    }
    void theFolder()
    {
        QFETCH(QString, under);
        QFETCH(bool, made);
        emptyTenant();
        // A regular file stands where the second row needs a parent folder, so no folder can be
        // made below it. The first row does not touch it.
        QVERIFY(ExportFixture::putBytes(fx.path("plain-file"), "not a folder"));
        const QString target = fx.path(under);
        QList<QString> paths;
        QString error = "untouched";
        QCOMPARE(QuickBooksImporter::exportToQuickBooksOnlineCsvBundle(db(), target, &paths, &error), made);
        // The list stays empty on failure because the folder is made before the first file is
        // written.
        QCOMPARE(paths.size(), made ? 5 : 0);
        QCOMPARE(error, made ? QStringLiteral("untouched") : QStringLiteral("Could not create export directory: ") + target);
        QCOMPARE(QFileInfo(target).isDir(), made);
    }

    // A file that cannot be opened, or whose writing fails, ends the export there: the earlier
    // files stay complete and listed, the later ones are not written, and an earlier file of the
    // failing name keeps its bytes.
    void aFileThatCannotBeWritten_data()
    {
        // The failing column is an index into kBundleFiles: it picks the file to be blocked and
        // also tells how many files must have been finished before it.
        QTest::addColumn<QString>("setUp");
        QTest::addColumn<int>("failing");
        // Replacing a file by renaming another over it needs write permission on the folder alone,
        // so this row holds the export to the mode of the file itself.
        QTest::newRow("a read-only suppliers file") << "read-only" << 2;
        QTest::newRow("a folder in the suppliers file's place") << "folder" << 2;
        QTest::newRow("a write that fails, over an earlier chart") << "write fails" << 0;
    }
    void aFileThatCannotBeWritten()
    {
        QFETCH(QString, setUp);
        QFETCH(int, failing);
        QString failed;
        QVERIFY2(seedExportBooks(db(), &failed), qPrintable(failed));
        QVERIFY(QDir().mkpath(folder()));
        const QString target = fileOf(kBundleFiles.at(failing));
        const QByteArray earlier = "earlier export\n";
        if (setUp == "folder") {
            QVERIFY(QDir().mkpath(target));
        } else {
            QVERIFY(ExportFixture::putBytes(target, earlier));
            if (setUp == "read-only")
                QVERIFY(QFile::setPermissions(target, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));
        }
        // An entry from before the call shows that a failed export neither clears the caller's
        // list nor drops what it had already reported.
        QList<QString> paths{"already listed"};
        QString error;
        // The result is kept outside the block so that the limit object is gone before anything is
        // checked; the checks, and whatever they write, then run without it.
        bool written = false;
        {
            std::unique_ptr<FileSizeLimit> limit;
            if (setUp == "write fails")
                limit = std::make_unique<FileSizeLimit>(512); // the seeded chart takes more
            written = QuickBooksImporter::exportToQuickBooksOnlineCsvBundle(db(), folder(), &paths, &error);
        }
        QVERIFY(!written);
        QCOMPARE(error, QStringLiteral("Failed to write ") + target);
        QStringList expected{"already listed"};
        // With failing at 2, the chart and the customers file must be listed and begin with their
        // headers. With failing at 0 the loop does not run and only the earlier entry remains.
        for (int k = 0; k < failing; ++k) {
            expected << fileOf(kBundleFiles.at(k));
            QVERIFY(ExportFixture::bytesAt(fileOf(kBundleFiles.at(k))).startsWith(kBundleHeaders.at(k).toUtf8() + '\n'));
        }
        QCOMPARE(QStringList(paths), expected);
        // The folder case has no earlier bytes to compare; in the other cases the blocked file
        // must read as it did before the export.
        if (setUp != "folder")
            QCOMPARE(ExportFixture::bytesAt(target), earlier);
        // The finished files plus the blocked name are the only entries allowed: three for the
        // suppliers file, one for the chart. A later file or a leftover temporary one would add to
        // the list.
        QStringList present = kBundleFiles.mid(0, failing + 1);
        QCOMPARE(QDir(folder()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden), sortedNames(present));
    }

    // The bundle read back by the program's reader: the five tables as accounts, customers,
    // suppliers, items and transactions with the store's texts (guarded names back as stored),
    // codes and amounts. The credit memo is no transaction the reader takes.
    void readsBackThroughTheImporter()
    {
        QString failed;
        QVERIFY2(seedExportBooks(db(), &failed), qPrintable(failed));
        QList<QString> paths;
        QString error;
        QVERIFY2(QuickBooksImporter::exportToQuickBooksOnlineCsvBundle(db(), folder(), &paths, &error),
                 qPrintable(error));
        const QuickBooksImportBatch batch = QuickBooksImporter::parseFiles(QStringList(paths), "KES", "1010");
        // The credit memo is named, with its amount.
        QCOMPARE(batch.warnings,
                 QStringList{"1 Credit Memo row of 116.00 not imported: this kind is not read "
                             "(QBO_Transactions_Journal.csv)"});
        const QString tenant = db().currentTenantId();
        // The files hold two decimals, so the stored and the read amounts are both brought to that
        // form before they are compared.
        const auto money = [](double v) { return QString::number(v, 'f', 2); };

        QStringList stored;
        QStringList read;
        // Here and in the blocks below, the lists are compared in order, so the reader must also
        // return the records in the sequence in which the store lists them.
        for (const LedgerAccount& a : db().computeChartOfAccountsWithBalances(tenant))
            stored << a.code + '|' + a.name;
        for (const LedgerAccount& a : batch.ledgerAccounts)
            read << a.code + '|' + a.name;
        QCOMPARE(read, stored);

        stored.clear();
        read.clear();
        for (const Customer& c : db().getCustomers(tenant))
            stored << QStringList{c.name, c.phone, c.email, c.tax_id}.join('|');
        for (const Customer& c : batch.customers)
            read << QStringList{c.name, c.phone, c.email, c.tax_id}.join('|');
        QCOMPARE(read, stored);

        stored.clear();
        read.clear();
        // The supplier's open balance is not part of this comparison; the texts are.
        for (const Vendor& v : db().getVendors(tenant))
            stored << QStringList{v.name, v.contact_person, v.phone, v.email, v.tax_id, v.payment_terms}.join('|');
        for (const Vendor& v : batch.vendors)
            read << QStringList{v.name, v.contact_person, v.phone, v.email, v.tax_id, v.payment_terms}.join('|');
        QCOMPARE(read, stored);

        stored.clear();
        read.clear();
        // An item without a SKU is given one by the reader, so only stored SKUs are compared.
        const QList<InventoryItem> items = db().getInventoryItems(tenant, false);
        for (const InventoryItem& i : items)
            stored << QStringList{i.name, i.sku, money(i.unit_price), money(i.cost_price), money(i.stock_qty)}.join('|');
        // Items are paired by position. Where the stored SKU is empty, the one the reader made up
        // is blanked too, and the check on the size keeps a surplus item from reading past the
        // stored list.
        for (qsizetype k = 0; k < batch.inventoryItems.size(); ++k) {
            const InventoryItem& i = batch.inventoryItems.at(k);
            const QString sku = k < items.size() && items.at(k).sku.isEmpty() ? QString() : i.sku;
            read << QStringList{i.name, sku, money(i.unit_price), money(i.cost_price), money(i.stock_qty)}.join('|');
        }
        QCOMPARE(read, stored);

        stored.clear();
        read.clear();
        // The filter repeats by hand which documents the reader should return: issued invoices and
        // receipts, without credit notes or debt repayments. The metadata key is searched for as
        // text, so its value is not looked at.
        for (const FinancialDocument& d : db().getDocuments(tenant, QString()))
            if (d.status != "void" && d.status != "draft" && (d.doc_type == "invoice" || d.doc_type == "receipt")
                && !d.metadata.contains("is_debt_repayment"))
                stored << d.doc_number + '|' + money(d.grand_total);
        for (const ExpenseBill& b : db().getExpensesAndBills(tenant, QString()))
            if (b.status != "void")
                stored << b.ref_number + '|' + money(b.total_amount);
        // Documents come before bills, as in the stored list; the two lists only match when both
        // are built in the same sequence.
        for (const FinancialDocument& d : batch.documents)
            read << d.doc_number + '|' + money(d.grand_total);
        for (const ExpenseBill& b : batch.expenseBills)
            read << b.ref_number + '|' + money(b.total_amount);
        QCOMPARE(read, stored);
    }
};

// The moc file included below holds the meta-object of the class above; a Q_OBJECT class defined
// in a .cpp file does not link without it.
ZUVENIKA_TEST_GUILESS_MAIN(TstCsvBundle)
#include "tst_csvbundle.moc"
