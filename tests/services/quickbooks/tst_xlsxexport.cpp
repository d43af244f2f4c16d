// The workbook export: the archive taken apart field by field by the test's own reader, the nine
// parts (four of them against texts written from the format's documents), the five sheets of an
// empty and of a seeded store, characters XML forbids, files written whole or not at all, and the
// workbook read back by the program's reader and the tabular import.
#include "TestRegistry.h"

#include "ExportFixture.h"
#include "ImportTableText.h"
#include "QuickBooksImporterTestAccess.h"
#include "WorkbookBooks.h"
#include "WorkbookCells.h"
#include "XlsxParts.h"
#include "ZipDissection.h"
#include "services/quickbooks/XlsxWorkbookReader.h"
#include "services/quickbooks/ZipArchiveWriter.h"
#include "store/settings/TenantConfig.h"

#include <QDir>
#include <QFile>
#include <QTest>
#include <QXmlStreamReader>


using namespace zuvenika;
using namespace zuvenika::test;

namespace {

// The order counts as well as the names: archiveFields compares entry i of the archive with name i
// here, and emptyStore compares the two lists whole. The five sheets stand last, so sheet k is at
// index k + 3.
const QStringList kPartNames = {"[Content_Types].xml",      "_rels/.rels",
                                "xl/workbook.xml",          "xl/_rels/workbook.xml.rels",
                                "xl/worksheets/sheet1.xml", "xl/worksheets/sheet2.xml",
                                "xl/worksheets/sheet3.xml", "xl/worksheets/sheet4.xml",
                                "xl/worksheets/sheet5.xml"};
// Ends with the one line feed a part may hold. archiveFields relies on that when it counts line
// feeds after checking that a part starts with these bytes.
const QByteArray kDeclaration = "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n";

// Two decimals, as the sheets write money and quantities: 70 gives "70.00". Where both sides of a
// comparison pass through here, differences too small to change the second decimal do not count.
QString amount(double v)
{
    return QString::number(v, 'f', 2);
}

// Turns records into one text each, keeping their order and any duplicates, so comparing two such
// lists checks count, order and the chosen fields at once. A field that the given function leaves
// out is not compared.
template <typename List, typename Describe>
QStringList described(const List& records, Describe describe)
{
    QStringList out;
    for (const auto& r : records)
        out << describe(r);
    return out;
}

} // namespace

// The tests share one fixture, which init() and cleanup() start and end around each test function
// and each data row, so a test seeds for itself what it needs. Most tests seed, export to
// books.xlsx through exported(), and then look at the bytes as an archive, as parts or as rows of
// text.
class TstXlsxExport : public QObject
{
    Q_OBJECT

    ExportFixture fx;

    QString path(const QString& name) const { return fx.path(name); }
    VaultCore& db() { return fx.db(); }

    // QVERIFY returns without a value and so cannot stand in a function that returns bytes. A
    // failed export therefore comes back as a readable text, which is no archive and makes the
    // caller's own checks fail with the reason in sight. Each call writes the same books.xlsx
    // again.
    QByteArray exported()
    {
        QString error;
        if (!QuickBooksImporter::exportToExcelXlsx(&db(), path("books.xlsx"), &error))
            return "(export failed: " + error.toUtf8() + ")";
        return ExportFixture::bytesAt(path("books.xlsx"));
    }

    // A failure is recorded against the running test, but by default the return leaves just this
    // helper: the caller's next lines still run, on whatever had been stored by then.
    void seed()
    {
        QString failed;
        QVERIFY2(seedWorkbookBooks(db(), &failed), qPrintable(failed));
    }

private slots:
    void initTestCase() { fx.startClass(); }
    void cleanupTestCase() { fx.endClass(); }
    // When this check fails, Qt Test does not run the test function that would have followed.
    void init() { QVERIFY(fx.startTest()); }
    void cleanup() { fx.endTest(); }

    // Every field of the archive as the format's tables give it, found by walking it by hand.
    void archiveFields()
    {
        seed();
        const QByteArray archive = exported();
        const ZipDissection zip(archive);
        // The walk has to have ended without a fault, and the two counts below have to be right,
        // before the loop may index both lists with at(i).
        QVERIFY2(zip.fault.isEmpty(), qPrintable(zip.fault));
        QCOMPARE(zip.locals.size(), 9);
        QCOMPARE(zip.centrals.size(), 9);
        // Where the next local header has to begin. It starts at 0, since nothing may stand before
        // the first entry, and grows by the full length of each entry.
        qint64 offset = 0;
        for (int i = 0; i < 9; ++i) {
            const ZipDissection::Local& l = zip.locals.at(i);
            const ZipDissection::Central& c = zip.centrals.at(i);
            QCOMPARE(QString::fromUtf8(l.name), kPartNames.at(i));
            QCOMPARE(l.offset, offset);
            QCOMPARE(l.version, quint16(20));
            // With no flag set, the sizes and the checksum stand in the local header itself and no
            // data descriptor follows the data. The offset sum at the end of the loop depends on
            // that.
            QCOMPARE(l.flags, quint16(0));
            // Method 0 stores the bytes as they are, which is why the packed size and the plain
            // size below are both the length of the data.
            QCOMPARE(l.method, quint16(0));
            // Time and date have to be these constants in every entry, so a value taken from the
            // clock at export would fail here.
            QCOMPARE(l.time, quint16(0));
            QCOMPARE(l.date, quint16(0x5421));
            // The checksum is computed afresh from the entry's data. The directory's copy is then
            // compared with this field, so it is checked against the data too.
            QCOMPARE(l.crc, zlibCrc32(l.data));
            QCOMPARE(l.packedSize, quint32(l.data.size()));
            QCOMPARE(l.size, quint32(l.data.size()));
            QCOMPARE(l.nameLength, quint16(l.name.size()));
            QCOMPARE(l.extraLength, quint16(0));

            // The directory repeats much of the local header. Name, checksum and sizes are
            // compared with the local fields proved above, and the rest with constants.
            QCOMPARE(c.name, l.name);
            QCOMPARE(c.madeBy, quint16(20));
            QCOMPARE(c.version, quint16(20));
            QCOMPARE(c.flags, quint16(0));
            QCOMPARE(c.method, quint16(0));
            QCOMPARE(c.time, quint16(0));
            QCOMPARE(c.date, quint16(0x5421));
            QCOMPARE(c.crc, l.crc);
            QCOMPARE(c.packedSize, l.packedSize);
            QCOMPARE(c.size, l.size);
            QCOMPARE(c.nameLength, l.nameLength);
            QCOMPARE(c.extraLength, quint16(0));
            QCOMPARE(c.commentLength, quint16(0));
            QCOMPARE(c.diskStart, quint16(0));
            QCOMPARE(c.internalAttributes, quint16(0));
            QCOMPARE(c.externalAttributes, quint32(0));
            // Readers find an entry through this field, so it has to name the very byte at which
            // the walk met the local header.
            QCOMPARE(qint64(c.localOffset), l.offset);
            // A local header has 30 fixed bytes, then the name, then the data, with no extra
            // field. The first name, [Content_Types].xml, has 19 characters, so the second header
            // begins at 49 plus the size of the first part.
            offset += 30 + l.name.size() + l.data.size();

            // The declaration, one line feed, then the root on one line.
            QVERIFY2(l.data.startsWith(kDeclaration), l.name.constData());
            // The declaration already holds one line feed, so a count of 1 means that the markup
            // after it holds none.
            QCOMPARE(l.data.count('\n'), 1);
            QVERIFY(l.data.endsWith('>'));
            QVERIFY(!l.data.contains('\r') && !l.data.contains("> <"));
        }
        QCOMPARE(zip.end.disk, quint16(0));
        QCOMPARE(zip.end.directoryDisk, quint16(0));
        QCOMPARE(zip.end.entriesOnDisk, quint16(9));
        QCOMPARE(zip.end.totalEntries, quint16(9));
        // After the loop the sum is the end of the last entry, and the directory has to start
        // right there, with no gap. The next checks tie the recorded offset and the found one to
        // the same number.
        QCOMPARE(qint64(zip.end.directoryOffset), offset);
        QCOMPARE(zip.directoryStart, offset);
        // The directory has to fill the whole space up to the end record.
        QCOMPARE(qint64(zip.end.directorySize), zip.endStart - zip.directoryStart);
        QCOMPARE(zip.end.commentLength, quint16(0));
        // The end record is 22 bytes long when it has no comment, so this shows that no byte
        // follows it.
        QCOMPARE(zip.endStart + 22, qint64(archive.size()));

        // The four parts that do not depend on the books, against texts written by hand.
        const QMap<QString, QByteArray> parts = partsOf(archive);
        // Pairs of archive entry and expected file. WORKBOOK_GOLDEN_DIR is a string literal from
        // the build, which the compiler joins with the "/" after it.
        const QList<std::pair<QString, QString>> golden = {{"[Content_Types].xml", "content_types.xml"},
                                                           {"_rels/.rels", "rels.xml"},
                                                           {"xl/workbook.xml", "workbook.xml"},
                                                           {"xl/_rels/workbook.xml.rels", "workbook_rels.xml"}};
        // The comparison is byte for byte, so a change of spacing or attribute order in one of
        // these parts fails even where the XML means the same. An entry that the archive lacks
        // gives empty bytes.
        for (const auto& [entry, file] : golden)
            QCOMPARE(parts.value(entry), ExportFixture::bytesAt(QStringLiteral(WORKBOOK_GOLDEN_DIR "/") + file));
    }

    // A tenant without any record (not even the default chart).
    void emptyStore()
    {
        TenantConfig config;
        config.id = QStringLiteral("t-empty");
        QVERIFY(db().saveTenantConfig(config));
        const QByteArray archive = exported();
        QStringList names;
        // The dissection is a temporary. The loop's reference to its member keeps the whole object
        // alive until the loop ends, which would not hold if locals became a function returning a
        // reference.
        for (const ZipDissection::Local& l : ZipDissection(archive).locals)
            names << QString::fromUtf8(l.name);
        QCOMPARE(names, kPartNames);
        const QMap<QString, QByteArray> parts = partsOf(archive);
        // Each text is a full header row as worksheetLines gives it, with the cell reference
        // before each value, so a shifted or skipped column shows. Item k - 1 belongs to sheet k.
        const QStringList headers = {
            "A1=Number|B1=Account|C1=Type|D1=Detail Type|E1=QuickBooks Balance",
            "A1=Customer|B1=Phone|C1=Email|D1=Tax Resale No.",
            "A1=Vendor|B1=Contact|C1=Phone|D1=Email|E1=Tax ID|F1=Terms|G1=Open Balance",
            "A1=Product/Service|B1=SKU|C1=Category|D1=Type|E1=Sales Price/Rate|F1=Purchase Cost|G1=Quantity On "
            "Hand|H1=Reorder Point",
            "A1=Transaction Type|B1=Date|C1=Num|D1=Name|E1=Account|F1=Memo/Description|G1=Amount|H1=Open "
            "Balance|I1=Due Date"};
        // The expected list has one element, so the sheet must have its header row and no other: a
        // stray blank row would fail too.
        for (int k = 1; k <= 5; ++k)
            QCOMPARE(worksheetLines(parts.value(QStringLiteral("xl/worksheets/sheet%1.xml").arg(k))),
                     QStringList{headers.at(k - 1)});
    }

    // For a row that must be present, "row" is the complete row with its cells joined by "|". For
    // one that must be absent it is just a number or a name, since any trace of it counts.
    void seededBooks_data()
    {
        QTest::addColumn<int>("sheet");
        QTest::addColumn<QString>("row");
        QTest::addColumn<bool>("present");
        const QString revenue = "Product & Retail Sales Revenue";
        // Cells are given in the column order of the sheet's header, and an empty cell keeps its
        // place as an empty text between two bars.
        const auto tx = [&](const QStringList& cells) { return cells.join('|'); };
        QTest::newRow("void invoice absent") << 5 << "INV-0002" << false;
        QTest::newRow("financial statement absent") << 5 << "FS-0001" << false;
        QTest::newRow("void bill absent") << 5 << "BILL-0004" << false;
        // A quotation and a voucher are no sales: never written to a revenue account.
        QTest::newRow("quotation absent") << 5 << "QT-0001" << false;
        // A receipt has nothing left to pay: amount 450.00, open balance 0.00. The unpaid invoice
        // in the next present row has 250.00 in both columns.
        QTest::newRow("receipt: Sales Receipt") << 5
                                                << tx({"Sales Receipt", "2025-04-27", "RCP-0001", "Jane Wanjiku",
                                                       revenue, "", "450.00", "0.00", "2025-04-27"})
                                                << true;
        QTest::newRow("payment voucher absent") << 5 << "PV-0001" << false;
        QTest::newRow("Walk-in Customer") << 5
                                          << tx({"Invoice", "2025-04-25", "INV-0003", "Walk-in Customer", revenue, "",
                                                 "250.00", "250.00", "2025-04-25"})
                                          << true;
        // The %2 matters if a row is ever built with chained QString::arg calls: a memo put in by
        // one call would have its %2 replaced by the next, and the text would no longer match.
        QTest::newRow("23:30 UTC is the next day three hours ahead; markup and %2 kept as text")
            << 5
            << tx({"Invoice", "2025-05-02", "INV-0001", kMarkupCustomer, revenue, "Balance %2 due on delivery",
                   "1500.00", "1500.00", "2025-05-02"})
            << true;
        const QString flour = "Cost of Goods Sold (Purchases)";
        QTest::newRow("paid bill 0.00") << 5
                                        << tx({"Bill", "2025-04-20", "BILL-0001", "Rift Valley Millers", flour,
                                               "Flour restock", "100.00", "0.00", "2025-04-28"})
                                        << true;
        // An overpaid bill shows 0.00 and not a negative open balance. The supplier's own balance
        // further down is different: there -12.50 is written with its sign.
        QTest::newRow("overpaid bill 0.00") << 5
                                            << tx({"Bill", "2025-04-19", "BILL-0002", "Rift Valley Millers", flour,
                                                   "Flour restock", "100.00", "0.00", "2025-04-28"})
                                            << true;
        // A part-paid bill shows what is still open, 70.00 of 100.00. The empty name has to keep
        // its cell, or the account would move into the Name column.
        QTest::newRow("part-paid bill 70.00, no vendor name")
            << 5 << tx({"Bill", "2025-04-18", "BILL-0003", "", flour, "Flour restock", "100.00", "70.00", "2025-04-28"})
            << true;
        QTest::newRow("inactive item present, 3.00 in stock")
            << 4 << tx({"Maize Flour 2kg", "MF-2", "Groceries", "Inventory", "120.00", "80.50", "3.00", "10.00"})
            << true;
        QTest::newRow("inactive item present")
            << 4 << tx({"Candles (old stock)", "CN-1", "Groceries", "Inventory", "120.00", "80.50", "7.00", "10.00"})
            << true;
        QTest::newRow("Service") << 4
                                 << tx({"Delivery", "SRV-DEL", "Groceries", "Service", "120.00", "80.50", "0.00",
                                        "10.00"})
                                 << true;
        // Accounts and items differ here: an inactive account is left out of the chart, while the
        // inactive items above stay in the stock sheet.
        QTest::newRow("inactive account absent") << 1 << "Old Till Float" << false;
        QTest::newRow("-12.50") << 3
                                << tx({"Rift Valley Millers", "Grace Chebet", "0720 444555",
                                       "orders@riftmillers.example", "P000111222Z", "Net 30", "-12.50"})
                                << true;
        QTest::newRow("customer with markup")
            << 2 << tx({kMarkupCustomer, "0712 000111", "otieno@example.com", "P051234567X"}) << true;
    }
    void seededBooks()
    {
        QFETCH(int, sheet);
        QFETCH(QString, row);
        QFETCH(bool, present);
        seed();
        const QStringList rows =
            worksheetTexts(partsOf(exported()).value(QStringLiteral("xl/worksheets/sheet%1.xml").arg(sheet)));
        // QStringList::contains asks for one row equal to the whole text, so each cell has to
        // match. The other branch searches the joined sheet for a fragment, so the number may not
        // turn up in any cell of any row.
        if (present)
            QVERIFY2(rows.contains(row), qPrintable(rows.join('\n')));
        else
            QVERIFY2(!rows.join('\n').contains(row), qPrintable(rows.join('\n')));
    }

    // The rows follow the store's own orders and every row is written once; the chart shows the
    // balances the chart computes, not the accounts' opening balances.
    void seededOrderAndXml()
    {
        seed();
        const QMap<QString, QByteArray> parts = partsOf(exported());
        QStringList chart = {"Number|Account|Type|Detail Type|QuickBooks Balance"};
        // Guards the comparison below against proving nothing. If every computed balance equalled
        // its opening balance, a sheet written from the wrong one of the two would pass as well.
        bool computedDiffers = false;
        // The expected rows are built from the same call and in its order, so a sorted or filtered
        // sheet fails even when each of its rows is right.
        for (const LedgerAccount& a : db().computeChartOfAccountsWithBalances(db().currentTenantId())) {
            chart << QStringList{a.code, a.name, a.account_type, a.sub_type, amount(a.balance)}.join('|');
            computedDiffers = computedDiffers || qAbs(a.balance - a.opening_balance) > 0.001;
        }
        QVERIFY(computedDiffers);
        QCOMPARE(worksheetTexts(parts.value("xl/worksheets/sheet1.xml")), chart);

        QStringList numbers;
        // Field 2, counted from 0, is the Num column. The header row passes through as well, which
        // is why the expected list starts with "Num".
        for (const QString& line : worksheetTexts(parts.value("xl/worksheets/sheet5.xml")))
            numbers << line.section('|', 2, 2);
        // Sales come first and bills after them, and the dates given in seededBooks_data run from
        // newest to oldest along the list. The parentheses keep the preprocessor from taking the
        // commas inside the braces for macro arguments.
        QCOMPARE(numbers,
                 (QStringList{"Num", "INV-0001", "RCP-0001", "INV-0003", "BILL-0001", "BILL-0002", "BILL-0003"}));

        const QByteArray customers = parts.value("xl/worksheets/sheet2.xml");
        // This looks at the raw bytes, because text read back through an XML reader has its
        // entities resolved and would not show how they were written.
        QVERIFY(customers.contains("<t>Otieno &amp; Sons &lt;Hardware&gt;</t>"));
        QVERIFY(customers.contains("<is><t></t></is>")); // an empty text is an empty element
        const QByteArray transactions = parts.value("xl/worksheets/sheet5.xml");
        QVERIFY(transactions.contains("<t>Balance %2 due on delivery</t>"));
        const QStringList lines = worksheetLines(transactions);
        // Row 2 is the first transaction. Its last cell has to be in column I, the ninth, and the
        // next check makes sure that no row has a cell in column J.
        QVERIFY(lines.at(1).section('|', -1).startsWith("I2="));
        QVERIFY(!transactions.contains("r=\"J"));
        // Rows and cells follow each other with nothing between them, and a text cell carries its
        // text inline, not as an index into a table of shared strings.
        QVERIFY(
            transactions.contains("</c></row><row r=\"2\"><c r=\"A2\" t=\"inlineStr\"><is><t>Invoice</t></is></c>"));
        QVERIFY(transactions.endsWith("</row></sheetData></worksheet>"));
    }

    void leavesOutWhatXmlForbids_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("written");
        // The character is dropped and nothing takes its place: the single space in the result is
        // the one that was already there.
        QTest::newRow("U+0001") << QStringLiteral("Jane\u0001 Wanjiku") << "Jane Wanjiku";
        QTest::newRow("U+000B and U+000C") << QStringLiteral("A\u000B\u000CB") << "AB";
        QTest::newRow("U+FFFE and U+FFFF") << QStringLiteral("A\uFFFE\uFFFFB") << "AB";
        QTest::newRow("lone surrogates") << QString(QChar(0xD800)) + "A" + QChar(0xDC00) + "B" + QChar(0xD83D) << "AB";
        // U+1F375 is two QChars, D83C and DF75. A filter that judged each QChar by itself would
        // drop both, so this row holds the filter to looking at pairs.
        QTest::newRow("a pair stays") << QStringLiteral("Tea \U0001F375") << QStringLiteral("Tea \U0001F375");
        QTest::newRow("tab, line feed and carriage return stay") << "A\tB\nC\rD"
                                                                 << "A\tB\nC\rD";
        QTest::newRow("markup") << "<a href='x'>\"&\"</a>"
                                << "&lt;a href=&apos;x&apos;&gt;&quot;&amp;&quot;&lt;/a&gt;";
    }
    void leavesOutWhatXmlForbids()
    {
        QFETCH(QString, text);
        QFETCH(QString, written);
        // The function is checked by itself first, then the same text goes through the store and
        // the export, which shows that the sheet's texts really pass through it.
        QCOMPARE(QuickBooksImporter::xmlEscape(text), written);

        Customer c;
        c.name = text;
        c.tenant_id = db().currentTenantId();
        c.id = QStringLiteral("c-1");
        QVERIFY(db().upsertCustomer(c, false));
        // The store keeps text as UTF-8, so a lone surrogate reaches the export as U+FFFD.
        const QString stored = db().getCustomers(db().currentTenantId()).value(0).name;
        const QMap<QString, QByteArray> parts = partsOf(exported());
        // Each part is read to its end, since an error can lie anywhere. The reader stops at the
        // first error, and an empty part counts as one too, so an entry that the archive lacks
        // also fails here.
        for (const QString& name : kPartNames) {
            QXmlStreamReader xml(parts.value(name));
            while (!xml.atEnd())
                xml.readNext();
            QVERIFY2(!xml.hasError(), qPrintable(name + ": " + xml.errorString()));
        }
        // Compared with the name as the store gives it back, so this holds for every data row,
        // whatever the store changed.
        QVERIFY(parts.value("xl/worksheets/sheet2.xml")
                    .contains("<t>" + QuickBooksImporter::xmlEscape(stored).toUtf8() + "</t>"));
        // The row with lone surrogates is the one that holds U+D800. Its name comes back from the
        // store changed, so the export cannot contain the "AB" that xmlEscape makes of the
        // original text.
        if (!text.contains(QChar(0xD800)))
            QVERIFY(parts.value("xl/worksheets/sheet2.xml").contains("<t>" + written.toUtf8() + "</t>"));
    }

    // "earlier" is the content the target has before the export, and empty bytes mean that there
    // was none. "setUp" names the obstacle the fixture has to put in the way, and "message" is the
    // beginning of the expected error.
    void writesWholeOrNothing_data()
    {
        QTest::addColumn<QString>("target");
        QTest::addColumn<QByteArray>("earlier");
        QTest::addColumn<QString>("setUp");
        QTest::addColumn<QString>("message");
        const QString open = "Could not open Excel file for writing: ";
        QTest::newRow("a folder that does not exist") << "missing/books.xlsx" << QByteArray() << "" << open;
        QTest::newRow("an existing read-only file")
            << "books.xlsx" << QByteArray("earlier export") << "read-only" << open;
        QTest::newRow("a folder in the file's place") << "books.xlsx" << QByteArray() << "folder" << open;
        // Here opening succeeds and writing does not, hence the other message. The row has an
        // earlier export to lose, and the next one has none.
        QTest::newRow("a write that fails") << "books.xlsx" << QByteArray("earlier export") << "write fails"
                                            << "Could not write Excel file: ";
        QTest::newRow("a write that fails, no earlier file") << "new.xlsx" << QByteArray() << "write fails"
                                                             << "Could not write Excel file: ";
        // A workbook smaller than a file's write buffer goes out only when the file is closed.
        QTest::newRow("a small workbook whose write fails")
            << "books.xlsx" << QByteArray("earlier export") << "write fails, small" << "Could not write Excel file: ";
    }
    void writesWholeOrNothing()
    {
        QFETCH(QString, target);
        QFETCH(QByteArray, earlier);
        QFETCH(QString, setUp);
        QFETCH(QString, message);
        // The one row ending in "small" exports an empty tenant, so that its workbook stays below
        // the write buffer. The other rows export the seeded books.
        if (setUp.endsWith("small"))
            QVERIFY(fx.useEmptyTenant(QStringLiteral("t-small")));
        else
            seed();
        // The fixture is given the export as a function, so it can prepare the target, run the
        // export on it and judge the result. PK\x03\x04 is the signature that starts a ZIP
        // archive. An empty return means that no fault was found.
        const QString fault = fx.wholeOrNothingFault(target, earlier, setUp, message, "PK\x03\x04",
                                                     [this](const QString& file, QString* error) {
                                                         return QuickBooksImporter::exportToExcelXlsx(&db(), file, error);
                                                     });
        QVERIFY2(fault.isEmpty(), qPrintable(fault));
    }

    // Sizes and offsets that would not fit their fields are refused, nothing half-written.
    void writerRefusesFieldsTooWide_data()
    {
        // "first" and "second" are the data sizes of entries "a" and "b". In the row that fits, b
        // starts at 91 and the directory at 182, both within 200.
        QTest::addColumn<int>("first");
        QTest::addColumn<int>("second");
        QTest::addColumn<bool>("fits");
        // With a limit of 200, an entry of n bytes named "a" takes 31 + n before the directory.
        QTest::newRow("both fit") << 60 << 60 << true;
        // One byte over the limit, so the size field alone is enough for a refusal.
        QTest::newRow("one entry too large") << 201 << 0 << false;
        // Its size, 170, is within the limit, but b would start at 31 + 170 = 201.
        QTest::newRow("the second entry's offset too far") << 170 << 0 << false;
        // Both sizes fit, and so does b's offset, 131. The directory, though, would start at 131 +
        // 131 = 262.
        QTest::newRow("the directory offset too far") << 100 << 100 << false;
    }
    void writerRefusesFieldsTooWide()
    {
        QFETCH(int, first);
        QFETCH(int, second);
        QFETCH(bool, fits);
        // The limit given here stands in for the width of the real fields, so a few hundred bytes
        // reach cases that would otherwise take gigabytes.
        ZipArchiveWriter writer(200);
        writer.add({"a", QByteArray(first, 'x')});
        writer.add({"b", QByteArray(second, 'y')});
        // A marker, so that a refusal can be told from an archive that was emptied or partly
        // filled.
        QByteArray archive = "untouched";
        QCOMPARE(writer.finish(&archive), fits);
        if (fits)
            QCOMPARE(ZipDissection(archive).locals.size(), 2);
        else
            QCOMPARE(archive, QByteArray("untouched"));
    }

    // The workbook read back: five tables in order whose cells are the written texts, and the
    // tabular import finds accounts, customers, suppliers, items and transactions in them.
    void readsBack()
    {
        seed();
        const QByteArray archive = exported();
        const QMap<QString, QByteArray> parts = partsOf(archive);

        XlsxWorkbookReader reader;
        QCOMPARE(reader.read(archive, "books.xlsx"), XlsxWorkbookReader::Outcome::Read);
        const QList<XlsxSheetTable> sheets = reader.sheets();
        QStringList labels;
        for (const XlsxSheetTable& s : sheets)
            labels << s.label;
        QCOMPARE(labels,
                 (QStringList{"Chart of Accounts", "Customers", "Suppliers", "Products and Stock", "Transactions"}));
        // The reader's tables count from 0 and the sheet parts from 1, hence k here and k + 1 in
        // the part's name.
        for (int k = 0; k < 5; ++k) {
            QStringList read;
            for (const QStringList& row : sheets.at(k).rows)
                read << row.join('|');
            QStringList written;
            for (const QString& line :
                 worksheetTexts(parts.value(QStringLiteral("xl/worksheets/sheet%1.xml").arg(k + 1)))) {
                // The reader's cells are expected trimmed, so the written ones are trimmed before
                // comparing. Splitting keeps empty cells, which means that the reader has to keep
                // them too for the rows to match.
                QStringList cells = line.split('|');
                for (QString& c : cells)
                    c = c.trimmed();
                written << cells.join('|');
            }
            QCOMPARE(read, written);
        }

        QuickBooksImportBatch batch;
        // The import fills the batch and is given no store, so the lists read from db() below are
        // still the seeded records that were exported.
        QuickBooksImporterTestAccess::parseExcelXlsxBytes(archive, "books.xlsx", "KES", "1010", batch);
        QVERIFY(batch.warnings.isEmpty());
        const QString tenant = db().currentTenantId();
        const auto account = [](const LedgerAccount& a) { return a.code + ' ' + a.name; };
        // Compares code and name in the chart's own order. Balances are left to seededOrderAndXml.
        QCOMPARE(described(batch.ledgerAccounts, account),
                 described(db().computeChartOfAccountsWithBalances(tenant), account));
        const auto customer = [](const Customer& c) { return c.name + ' ' + c.phone + ' ' + c.email; };
        QCOMPARE(described(batch.customers, customer), described(db().getCustomers(tenant), customer));
        const auto vendor = [](const Vendor& v) { return QStringList{v.name, v.contact_person, v.tax_id}.join(' '); };
        QCOMPARE(described(batch.vendors, vendor), described(db().getVendors(tenant), vendor));
        const auto item = [](const InventoryItem& i) {
            return QStringList{i.sku, i.name, amount(i.unit_price), amount(i.cost_price), amount(i.stock_qty)}.join(
                ' ');
        };
        // The stock sheet holds inactive items too, so the list taken from the store has to
        // include them for the two to match.
        QCOMPARE(described(batch.inventoryItems, item), described(db().getInventoryItems(tenant, false), item));

        QStringList readTransactions;
        // Documents first and bills second, which is the order of the sheet, because the import
        // sorts the rows of one table into two lists.
        for (const FinancialDocument& d : batch.documents)
            readTransactions << d.doc_number + ' ' + amount(d.grand_total);
        for (const ExpenseBill& b : batch.expenseBills)
            readTransactions << b.ref_number + ' ' + amount(b.total_amount);
        // Only sales and bills are written as transactions, so each reads back.
        QCOMPARE(readTransactions,
                 (QStringList{"INV-0001 1500.00", "RCP-0001 450.00", "INV-0003 250.00", "BILL-0001 100.00",
                              "BILL-0002 100.00", "BILL-0003 100.00"}));
    }
};

ZUVENIKA_TEST_GUILESS_MAIN(TstXlsxExport)
#include "tst_xlsxexport.moc"
