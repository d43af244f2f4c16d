// Reading the chosen files: the format told by name and content in its order of rules, workbook
// archives by their signature, the byte-order mark, files that cannot be opened, and the read
// limit (a file above it, or a device that never ends, refused after at most the limit and one
// byte); and the text readers over 20 MB of rows and blocks without their end tags.
#include "TestRegistry.h"

#include "BuildConfig.h"
#include "ImportTableText.h"
#include "XlsxParts.h"
#include "ZipFixture.h"
#include "core/Clock.h"
#include "services/quickbooks/QuickBooksImporter.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

using namespace zuvenika;
using namespace zuvenika::test;

namespace {

// These labels are compared word for word with what the importer puts in detectedFormats, so a
// changed spelling there fails the tests here. The two .XLS labels are separate: one is for
// spreadsheet XML, the other for an HTML table under an .xls name.
const QString kIifFormat = QStringLiteral("QuickBooks Desktop (.IIF)");
const QString kOfxFormat = QStringLiteral("QuickBooks Web Connect (.QBO / .OFX)");
const QString kXmlFormat = QStringLiteral("Microsoft Excel (.XLS / XML)");
const QString kHtmlFormat = QStringLiteral("Microsoft Excel (.XLS)");
const QString kJsonFormat = QStringLiteral("QuickBooks Online (.JSON)");
const QString kCsvFormat = QStringLiteral("QuickBooks Online / Desktop (.CSV)");
const QString kXlsxFormat = QStringLiteral("Microsoft Excel (.XLSX)");

// Holds one sheet with a header row and a single data row, which is why the case that uses it
// expects one customer named Kito.
QByteArray customersWorkbook()
{
    ZipFixture zip;
    zip.add("xl/workbook.xml", xlsxWorkbook({"Customers"}));
    zip.add("xl/worksheets/sheet1.xml", xlsxWorksheet(xlsxRow(1, {"Customer", "Phone"}) + xlsxRow(2, {"Kito", "0722"})));
    return zip.build();
}

const QByteArray kSpreadsheet = "<?xml version=\"1.0\"?><Workbook xmlns=\"urn:schemas-microsoft-com:office:spreadsheet\">"
                                "<Worksheet Name=\"Customers\"><Table><Row><Cell><Data>Customer</Data></Cell></Row>"
                                "<Row><Cell><Data>Kito</Data></Cell></Row></Table></Worksheet></Workbook>";
// The line breaks matter. When this text is read as CSV, its first line is just <table>, and that
// is the column name quoted in the warning expected for page.html.
const QByteArray kHtmlTable = "<table>\n<tr><td>Customer</td></tr>\n<tr><td>Kito</td></tr>\n</table>\n";

// A short write counts as failure as well as a failed open. The file closes when f goes out of
// scope, so the bytes are on disk before the caller hands the path to the importer.
bool writeFile(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

// What the child process reported, by key. While ran is false, values is empty and says nothing
// about the import.
struct ChildRead
{
    QMap<QString, QString> values;
    bool ran = false;
};

// The read happens in a process of its own so that the peak memory it reports belongs to that
// read, not to whatever this test program held before. The child answers on standard output with
// key=value lines, among them files, warnings, records, start_kib and peak_kib.
ChildRead readInChild(const QStringList& paths)
{
    QProcess child;
    child.start(QStringLiteral(IMPORTREAD_CHILD), paths);
    ChildRead out;
    // waitForFinished is also false when the child could not be started, and the exit code is
    // looked at only once the child has ended. The limit is 120 seconds.
    if (!child.waitForFinished(120000) || child.exitCode() != 0)
        return out;
    out.ran = true;
    for (const QString& line : QString::fromUtf8(child.readAllStandardOutput()).split(QLatin1Char('\n'))) {
        // Splitting at the first equals sign lets a value contain more of them: "files=huge.csv"
        // has eq = 5 and gives the key files and the value huge.csv. Lines without a key are
        // dropped, as is the empty piece after the last line break.
        const qsizetype eq = line.indexOf(QLatin1Char('='));
        if (eq > 0)
            out.values.insert(line.left(eq), line.mid(eq + 1));
    }
    return out;
}

} // namespace

// Qt Test runs each private slot as a test, and a slot with the suffix _data fills the rows for
// the test of the same name, which then runs once per row.
class TstImportFiles : public QObject
{
    Q_OBJECT

private slots:
    // Code that asks Clock for the time gets the same moment in every run. The setting is made
    // through a static call and outlives this object, so cleanupTestCase takes it back. The child
    // process does not share it.
    void initTestCase() { Clock::setFixedNow(QDateTime(QDate(2026, 5, 20), QTime(9, 0), Qt::UTC)); }
    void cleanupTestCase() { Clock::clearFixedNow(); }

    // Each row is one file, written under name with the given bytes. An empty formats list means
    // that no format is recorded for the file at all.
    void detection_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QStringList>("formats");
        QTest::addColumn<int>("customers"); // -1: what the tabular import makes of it is not the case here
        QTest::addColumn<QStringList>("warnings");
        const QByteArray ofx = "<ofx><stmttrn><trnamt>-5<fitid>1</stmttrn></ofx>";
        QTest::newRow(".csv holding a lower-case OFX tag") << "statement.csv" << ofx << QStringList{kOfxFormat} << 0
                                                           << QStringList();
        // Content wins over the name here: a .qbo file would suggest Web Connect, but the leading
        // !ACCNT makes it IIF.
        QTest::newRow(".qbo beginning with !ACCNT") << "bank.qbo" << QByteArray("!ACCNT\tNAME\nACCNT\tTill\n")
                                                    << QStringList{kIifFormat} << 0 << QStringList();
        QTest::newRow("blank lines before !TRNS") << "export.txt" << QByteArray("\n\n  \n!TRNS\tTRNSTYPE\n")
                                                  << QStringList{kIifFormat} << 0 << QStringList();
        // Unlike the OFX tag above, the IIF marker is matched with its case. The warnings are
        // still compared, although the customer count is not.
        QTest::newRow("a lower-case !accnt falls through to CSV")
            << "export.txt" << QByteArray("!accnt\tNAME\nACCNT\tTill\n") << QStringList{kCsvFormat} << -1 << QStringList();
        QTest::newRow("the .iif name whatever the text, and what was not read said")
            << "LEDGER.IIF" << QByteArray("hello") << QStringList{kIifFormat} << 0
            << QStringList{"1 IIF HELLO line not imported: this list is not read"};
        QTest::newRow(".xml without Worksheet or table, JSON text")
            << "export.xml" << QByteArray("[{\"a\":1}]") << QStringList{kJsonFormat} << 0 << QStringList();
        QTest::newRow(".xml without Worksheet or table, other text")
            << "export.xml" << QByteArray("Customer\nKito\n") << QStringList{kCsvFormat} << 1 << QStringList();
        // Read as CSV, its lines are no list: said so, and no customers.
        QTest::newRow(".html with a table goes to CSV")
            << "page.html" << kHtmlTable << QStringList{kCsvFormat} << 0
            << QStringList{"page.html: a table of the columns \"<table>\" is not recognised as any list; nothing of it "
                           "was imported."};
        // The same bytes as in the row before; only the name differs. The HTML reader is chosen
        // for .xls, and it finds the customer that the CSV reading did not.
        QTest::newRow(".xls with a table is HTML") << "book.xls" << kHtmlTable << QStringList{kHtmlFormat} << 1
                                                   << QStringList();
        QTest::newRow(".XML with Worksheet and Row") << "BOOK.XML" << kSpreadsheet << QStringList{kXmlFormat} << 1
                                                     << QStringList();
        QTest::newRow(".txt with Worksheet and Row") << "book.txt" << kSpreadsheet << QStringList{kXmlFormat} << 1
                                                     << QStringList();
        QTest::newRow("a workbook archive named .csv") << "clients.csv" << customersWorkbook() << QStringList{kXlsxFormat}
                                                       << 1 << QStringList();
        // The signature of a zip entry is four bytes, PK 03 04, so three are too few to make this
        // an archive, even under an .xlsx name. No format and no warning are expected.
        QTest::newRow("the three bytes PK 03 are text") << "short.xlsx" << QByteArray("PK\x03", 3) << QStringList()
                                                        << 0 << QStringList();
        // The g ends the hex escape \x04. A word beginning with a letter from a to f would be
        // taken into the escape and change the signature.
        QTest::newRow("a damaged archive") << "broken.xlsx" << QByteArray("PK\x03\x04garbage")
                                           << QStringList() << 0
                                           << QStringList{"Invalid or empty Excel .xlsx archive: broken.xlsx"};
        QTest::newRow("a byte-order mark before !ACCNT")
            << "accounts.txt" << QByteArray("\xEF\xBB\xBF!ACCNT\tNAME\nACCNT\tTill\n") << QStringList{kIifFormat} << 0
            << QStringList();
        // The literal is split after the mark because C is a hex digit: written in one piece,
        // \xBFC would be read as a single escape. The row above needs no split, since an
        // exclamation mark ends the escape.
        QTest::newRow("a byte-order mark before a CSV header")
            << "customers.csv" << QByteArray("\xEF\xBB\xBF" "Customer,Phone\nKito,0722\n") << QStringList{kCsvFormat} << 1
            << QStringList();
        // Nothing to read is not an error: this file and the one with only blanks are still listed
        // as sources, but give neither a format nor a warning.
        QTest::newRow("an empty file") << "empty.csv" << QByteArray() << QStringList() << 0 << QStringList();
        QTest::newRow("blanks only") << "blank.json" << QByteArray(" \r\n\t ") << QStringList() << 0 << QStringList();
    }
    void detection()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, bytes);
        QFETCH(QStringList, formats);
        QFETCH(int, customers);
        QFETCH(QStringList, warnings);
        QTemporaryDir dir;
        QVERIFY(writeFile(dir.filePath(name), bytes));
        const QuickBooksImportBatch batch = QuickBooksImporter::parseFiles({dir.filePath(name)}, "KES", "1010");
        // Sources are listed by bare file name, without the directory, and this holds for the
        // empty and the damaged files too.
        QCOMPARE(batch.sourceFiles, QStringList{name});
        QCOMPARE(batch.detectedFormats, formats);
        if (customers >= 0)
            QCOMPARE(batch.customers.size(), customers);
        QCOMPARE(batch.warnings, warnings);
        // A failed QCOMPARE returns from the test, so first() is reached only when the list has
        // the expected, non-zero size.
        if (customers > 0)
            QCOMPARE(batch.customers.first().name, QStringLiteral("Kito"));
    }

    // A file's text in its own charset: UTF-8 when it is valid UTF-8, else what the file declares,
    // else Windows-1252; a byte the charset cannot read is named with where it stands.
    void charsets_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("payee");
        QTest::addColumn<QStringList>("warnings");
        // Ends in the middle of the data row, after the date. Each CSV case adds the description
        // in its own encoding and then the amount.
        const QByteArray header("Date,Description,Amount\n2025-02-03,");
        // Each of the three non-ASCII characters tells charsets apart: é, the dash and the
        // apostrophe are the single bytes E9, 96 and 92 in Windows-1252, but two or three bytes
        // each in UTF-8.
        const QString cafe = QString::fromUtf8("Café – Ngong’s");
        QTest::newRow("UTF-8 with its byte-order mark")
            << "a.csv" << QByteArray("\xEF\xBB\xBF") + header + cafe.toUtf8() + ",-5\n" << cafe << QStringList();
        // E9 opens a three-byte sequence in UTF-8, and the blank after it cannot continue one. The
        // text is therefore not valid UTF-8, and with no declaration it falls to Windows-1252.
        QTest::newRow("Windows-1252, declared by nothing")
            << "b.csv" << header + "Caf\xe9 \x96 Ngong\x92s,-5\n" << cafe << QStringList();
        // 0x90 has no character in Windows-1252; it is byte 41 of the file (the header line is 24
        // bytes, "2025-02-03," 11, "Caf" 3, then 0xE9 and the blank: 40 before it).
        QTest::newRow("Windows-1252 with a byte it has no character for")
            << "c.csv" << header + "Caf\xe9 \x90,-5\n" << QString::fromUtf8("Café \uFFFD")
            << QStringList{QString::fromUtf8("c.csv: 1 byte could not be read as Windows-1252 and became “\uFFFD” "
                                             "(the first is byte 41 of the file).")};
        // ISO-8859-1 reads 0x96 as a control character, not as the dash Windows-1252 has there.
        QTest::newRow("an XML declaration of ISO-8859-1")
            << "d.xml"
            << QByteArray("<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>\n<OFX><CURDEF>KES</CURDEF><STMTTRN>"
                          "<DTPOSTED>20250203</DTPOSTED><TRNAMT>-5</TRNAMT><NAME>Caf\xe9 Ngong</NAME></STMTTRN></OFX>\n")
            << QString::fromUtf8("Café Ngong") << QStringList();
        // The tags inside the block have no end tags, so NAME runs up to </STMTTRN>.
        QTest::newRow("an OFX header's CHARSET:1252")
            << "e.ofx"
            << QByteArray("OFXHEADER:100\nDATA:OFXSGML\nCHARSET:1252\n\n<OFX><CURDEF>KES<STMTTRN><DTPOSTED>20250203"
                          "<TRNAMT>-5<NAME>Caf\xe9 \x96 Ngong\x92s</STMTTRN></OFX>\n")
            << cafe << QStringList();
        QTest::newRow("UTF-16 with its byte-order mark")
            << "f.csv"
            << [&] {
                   const QString text = QString::fromLatin1(header) + cafe + QStringLiteral(",-5\n");
                   QByteArray b("\xFF\xFE");
                   // Little-endian, to match the mark FF FE: the low byte goes first, so the dash
                   // U+2013 becomes 13 20. All characters used fit in one 16-bit unit, so no
                   // surrogate pairs arise.
                   for (const QChar c : text)
                       b.append(char(c.unicode() & 0xFF)).append(char(c.unicode() >> 8));
                   return b;
               }()
            << cafe << QStringList();
    }
    void charsets()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, bytes);
        QFETCH(QString, payee);
        QFETCH(QStringList, warnings);
        QTemporaryDir dir;
        QVERIFY(writeFile(dir.filePath(name), bytes));
        const QuickBooksImportBatch batch = QuickBooksImporter::parseFiles({dir.filePath(name)}, "KES", "1010");
        QCOMPARE(batch.warnings, warnings);
        // The amount of -5 makes the row an expense, in the CSV and the OFX cases alike, and the
        // payee is read from that one bill.
        QCOMPARE(batch.expenseBills.size(), 1);
        QCOMPARE(batch.expenseBills.first().vendor_name, payee);
    }

    // The .iif name alone settles the format, so this looks at the parse instead: the mark must
    // not stick to !ACCNT, or the header line would not give the columns by which Till is found.
    void accountNameFromTheFirstLine()
    {
        QTemporaryDir dir;
        QVERIFY(writeFile(dir.filePath("a.iif"), "\xEF\xBB\xBF!ACCNT\tNAME\tACCNTTYPE\nACCNT\tTill\tBANK\n"));
        const QuickBooksImportBatch batch = QuickBooksImporter::parseFiles({dir.filePath("a.iif")}, "KES", "1010");
        QCOMPARE(batch.ledgerAccounts.size(), 1);
        QCOMPARE(batch.ledgerAccounts.first().name, QStringLiteral("Till"));
    }

    // The middle path is never created. An unopenable file must not stop the ones after it, and it
    // is left out of sourceFiles, whereas a damaged archive that could be opened is listed.
    void threePathsSecondUnopenable()
    {
        QTemporaryDir dir;
        QVERIFY(writeFile(dir.filePath("one.iif"), "!CUST\tNAME\nCUST\tA\n"));
        QVERIFY(writeFile(dir.filePath("three.iif"), "!CUST\tNAME\nCUST\tB\n"));
        const QuickBooksImportBatch batch = QuickBooksImporter::parseFiles(
            {dir.filePath("one.iif"), dir.filePath("missing <b>x<i>.csv"), dir.filePath("three.iif")}, "KES", "1010");
        QCOMPARE(batch.sourceFiles, (QStringList{"one.iif", "three.iif"}));
        // The markup characters in the name come back exactly as they are, not escaped.
        QCOMPARE(batch.warnings, QStringList{"Could not open file: missing <b>x<i>.csv"});
        QCOMPARE(batch.customers.size(), 2);
        // Two IIF files were read, yet the format is listed once.
        QCOMPARE(batch.detectedFormats, QStringList{kIifFormat});
    }

    // Bundle files in the guarded form an export writes read back with the names as they were stored.
    void guardedBundleFilesReadBack()
    {
        QTemporaryDir dir;
        // An apostrophe is dropped only when =, +, - or @ follows it directly, so 'plain and ''=x
        // keep theirs. CSV quoting is undone first: "'=HYPERLINK(""x"")" becomes '=HYPERLINK("x"),
        // and then the apostrophe goes.
        QVERIFY(writeFile(dir.filePath("QBO_Customers.csv"),
                          "Customer,Phone,Email,Tax Resale No.\r\n\"'=HYPERLINK(\"\"x\"\")\",'+254 722 000111,'@jane,'-A1\r\n"
                          "\"'-Minus, Ltd\",0711,,\r\n'plain,''=x,,\r\n"));
        QVERIFY(writeFile(dir.filePath("QBO_Products_and_Services.csv"),
                          "Product/Service,SKU,Type,Sales Price/Rate,Purchase Cost,Quantity On Hand\r\n"
                          "'=Rice 5kg,'-R5,Inventory,950.00,780.00,40\r\n"));
        const QuickBooksImportBatch batch = QuickBooksImporter::parseFiles(
            {dir.filePath("QBO_Customers.csv"), dir.filePath("QBO_Products_and_Services.csv")}, "KES", "1010");
        // Only the first three described lines, the customers, are compared here; the product is
        // checked by its fields below.
        QCOMPARE(describeBatch(batch).mid(0, 3),
                 (QStringList{"customer | =HYPERLINK(\"x\") | +254 722 000111 | @jane | -A1",
                              "customer | -Minus, Ltd | 0711 |  | ", "customer | 'plain | ''=x |  | "}));
        QCOMPARE(batch.inventoryItems.size(), 1);
        QCOMPARE(batch.inventoryItems.first().name, QStringLiteral("=Rice 5kg"));
        QCOMPARE(batch.inventoryItems.first().sku, QStringLiteral("-R5"));
    }

    void noPaths()
    {
        const QuickBooksImportBatch batch = QuickBooksImporter::parseFiles({}, "KES", "1010");
        QVERIFY(batch.sourceFiles.isEmpty() && batch.warnings.isEmpty() && batch.detectedFormats.isEmpty());
    }

    // A file one byte above the limit (sparse: no disk used) and a device that never ends are each
    // refused with their warning and listed, and no more than the limit and one byte of them is held.
    void readLimit_data()
    {
        QTest::addColumn<bool>("device");
        QTest::newRow("a sparse file one byte above the limit") << false;
        QTest::newRow("/dev/zero") << true;
    }
    void readLimit()
    {
        QFETCH(bool, device);
        const qint64 limit = build::import::maxFileBytes;
        QTemporaryDir dir;
        QString path = QStringLiteral("/dev/zero");
        if (!device) {
            path = dir.filePath(QStringLiteral("huge.csv"));
            QFile f(path);
            QVERIFY(f.open(QIODevice::WriteOnly));
            // Sets the length without writing data, and one byte above the limit is the smallest
            // size that must be refused. The block ends before the child starts, so the file is
            // closed by then.
            QVERIFY(f.resize(limit + 1));
        }
        // Gives zero for the device and huge.csv for the file, the bare names that the child
        // reports.
        const QString name = path.section(QLatin1Char('/'), -1);
        const ChildRead r = readInChild({path});
        QVERIFY(r.ran);
        QCOMPARE(r.values.value("files"), name);
        // A device is not read at all: only a regular file is.
        QCOMPARE(r.values.value("warnings"),
                 (device ? QStringLiteral("Not a file that can be imported (a device or a pipe): ")
                         : QStringLiteral("File too large to import: "))
                     + name);
        // Compared as text, so a missing key, which gives an empty string, does not pass for zero
        // records.
        QCOMPARE(r.values.value("records"), QStringLiteral("0"));
        // Above what the program itself takes before the read (some tens of MiB, several times that
        // in an instrumented build), the file adds at most the limit.
        const qint64 grown = (r.values.value("peak_kib").toLongLong() - r.values.value("start_kib").toLongLong()) * 1024;
        QVERIFY2(grown < limit + 64 * 1024 * 1024, qPrintable(QString::number(grown)));
        // The limit is left out of this bound: an oversized file has to be refused without its
        // content being taken into memory first.
        if (!device)
            QVERIFY2(grown < 64 * 1024 * 1024, qPrintable(QString::number(grown)));
    }

    // 20 MB of rows or statement blocks without their end tags read as the same pattern does in a
    // small file: each unit gives its record.
    void unclosedAtScale_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("head");
        QTest::addColumn<QString>("unit");
        QTest::addColumn<QString>("tail");
        const QString pad(160, QLatin1Char('x'));
        // The first row of each unit is still open when the next <tr> begins. One record per unit
        // is expected, not two. The padding makes units long, so 20 MB needs fewer of them.
        QTest::newRow("HTML rows") << "customers.xls"
                                   << "<table><tr><th>Customer</th><th>Phone</th><th>Note</th></tr>"
                                   << "<tr class=\"r\"><td>Cust %1</td><td>07%1</td><tr><td>" + pad + "</td></tr>\n"
                                   << "</table>";
        // No block has its </STMTTRN>; what follows it is the next <STMTTRN> or, for the last, the
        // end of the list. The number in the amount, FITID and name keeps the transactions
        // distinct.
        QTest::newRow("statement blocks")
            << "bank.ofx" << "OFXHEADER:100\n<OFX><CURDEF>KES\n<BANKTRANLIST>\n"
            << "<STMTTRN>\n<TRNTYPE>DEBIT\n<DTPOSTED>20250115\n<TRNAMT>-%1.50\n<FITID>F%1\n<NAME>Payee %1\n<MEMO>" + pad
                   + "\n"
            << "</BANKTRANLIST></OFX>\n";
    }
    void unclosedAtScale()
    {
        QFETCH(QString, name);
        QFETCH(QString, head);
        QFETCH(QString, unit);
        QFETCH(QString, tail);
        // Units are numbered from 1, and arg replaces every %1 in a unit. Files of different
        // lengths therefore begin with the same units, which is what makes their first records
        // comparable.
        const auto fileOf = [&](int units) {
            QString text = head;
            for (int i = 1; i <= units; ++i)
                text += unit.arg(i);
            return text + tail;
        };
        // Passes the text straight to the parser, without the file read and decoding. The name
        // still goes along, and each call starts from an empty batch.
        const auto recordsOf = [&](const QString& text) {
            QuickBooksImportBatch batch;
            QuickBooksImporter::parseContentIntoBatch(text, name, "KES", "1010", batch);
            return describeBatch(batch);
        };
        // The small file is the reference: its 20 records are what the large one must begin with.
        const QStringList small = recordsOf(fileOf(20));
        QCOMPARE(small.size(), 20);
        // Sized by a unit with a five-digit number. An HTML unit is then 228 bytes, giving 87719
        // units. Units with shorter numbers are a little smaller, so the total falls just under 20
        // MB, and the check below asks for 19 million characters.
        const int units = int(20'000'000 / unit.arg(50000).toUtf8().size());
        const QString large = fileOf(units);
        QVERIFY(large.size() >= 19'000'000);
        const QStringList read = recordsOf(large);
        QCOMPARE(read.size(), units);
        QCOMPARE(read.mid(0, 20), small);
        // The last record must carry the last unit's number, which shows that reading went on to
        // the end of the text.
        QVERIFY2(read.last().contains(QStringLiteral("%1").arg(units)), qPrintable(read.last()));
    }
};

// The .moc include after this line must stay below the class: it holds the meta-object code for a
// Q_OBJECT class defined in a .cpp file and needs the full definition before it.
ZUVENIKA_TEST_MAIN(TstImportFiles)
#include "tst_importfiles.moc"
