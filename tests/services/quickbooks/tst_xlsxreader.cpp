// The workbook reader: archives built byte by byte in the test (comments, data descriptors, a
// damaged directory, lying size fields, bombs), read into one table per worksheet and handed to the
// tabular import only when the whole archive was read within its limits.
#include "TestRegistry.h"

#include "QuickBooksImporterTestAccess.h"
#include "XlsxParts.h"
#include "ZipFixture.h"
#include "services/quickbooks/XlsxPartReader.h"
#include "services/quickbooks/XlsxWorkbookReader.h"
#include "services/quickbooks/ZipArchiveReader.h"

#include <QTest>

#include <malloc.h>

#include <algorithm>

using namespace zuvenika;
using namespace zuvenika::test;

namespace {

// Tests append the source name to these prefixes and compare the whole warning list with the
// result, so the importer's wording must match them exactly, down to the closing colon and space.
const QString kRefused = QStringLiteral("Excel .xlsx archive refused (it unpacks to more than an import allows): ");
const QString kInvalid = QStringLiteral("Invalid or empty Excel .xlsx archive: ");
constexpr qint64 kMiB = 1024 * 1024;

// A workbook of the named sheets; each sheet is the inside of its sheetData.
QByteArray workbookOf(const QList<QByteArray>& names, const QList<QByteArray>& sheets,
                      const QList<QByteArray>& strings = {})
{
    // The two lists need not be the same length. Parts are numbered from 1 by their place in
    // sheets, so three sheets with two names leave a sheet3.xml that the workbook part does not
    // name.
    ZipFixture zip;
    zip.add("xl/workbook.xml", xlsxWorkbook(names));
    // With no strings the shared strings part is left out altogether, not written empty.
    if (!strings.isEmpty())
        zip.add("xl/sharedStrings.xml", xlsxSharedStrings(strings));
    for (qsizetype i = 0; i < sheets.size(); ++i)
        zip.add("xl/worksheets/sheet" + QByteArray::number(i + 1) + ".xml", xlsxWorksheet(sheets.at(i)));
    return zip.build();
}

QByteArray oneSheet(const QByteArray& sheetData, const QList<QByteArray>& strings = {})
{
    return workbookOf({"Data"}, {sheetData}, strings);
}

QStringList readSheets(const QByteArray& archive, const QString& source = QStringLiteral("clients.xlsx"))
{
    // Any outcome other than Read becomes the one entry "not read", so a refused or invalid
    // archive shows up as a plain mismatch in the comparison instead of passing for a workbook
    // with no sheets.
    XlsxWorkbookReader reader;
    if (reader.read(archive, source) != XlsxWorkbookReader::Outcome::Read)
        return {QStringLiteral("not read")};
    return describeSheets(reader.sheets());
}

qsizetype recordsIn(const QuickBooksImportBatch& b)
{
    // Every term is a list size and none can be negative, so a total of 0 proves that all seven
    // lists are empty.
    return b.ledgerAccounts.size() + b.customers.size() + b.vendors.size() + b.inventoryItems.size()
        + b.documents.size() + b.expenseBills.size() + b.journalEntries.size();
}

// A sheet whose two entries also stand in a second form: the second one written with a data
// descriptor, so only the central directory reads it.
ZipFixture sheetsWithDescriptor()
{
    ZipFixture zip;
    zip.add("xl/workbook.xml", xlsxWorkbook({"First", "Second"}));
    zip.add("xl/worksheets/sheet1.xml", xlsxWorksheet(xlsxRow(1, {"a", "b"})));
    // The flag is set on the entry that add() returns, before build() lays out the bytes. A local
    // header of this kind does not carry the packed size, so a scan of local headers cannot tell
    // where the entry ends.
    zip.add("xl/worksheets/sheet2.xml", xlsxWorksheet(xlsxRow(1, {"c"}))).dataDescriptor = true;
    return zip;
}

// 1 GiB of zeros deflated: about 1 MB.
QByteArray zeroBomb(qint64 bytes)
{
    const QByteArray block(kMiB, '\0');
    // The division drops any remainder, so bytes should be a whole number of MiB: 1024 * kMiB
    // gives 1024 repeats of the block.
    return rawDeflateRepeated(QByteArray(), block, bytes / kMiB, QByteArray());
}

// Rows without references: sheet XML of this shape packs at about 400 to one.
QByteArray rowBomb(qint64 bytes)
{
    QByteArray block;
    // One row is 26 bytes, so the block is 1,040,000 bytes. For 400 MiB (419,430,400 bytes) the
    // division below gives 403 repeats, a little less than was asked for.
    for (int i = 0; i < 40000; ++i)
        block += "<row><c><v>1</v></c></row>";
    // An empty worksheet with its closing tags cut off. They come back as the tail of the deflated
    // stream, so the repeated rows stand inside sheetData and the XML stays well formed to the
    // end; only its size can get it refused.
    const QByteArray head = xlsxWorksheet(QByteArray()).replace("</sheetData></worksheet>", QByteArray());
    return rawDeflateRepeated(head, block, bytes / block.size(), "</sheetData></worksheet>");
}

// Heap in use by this process (arenas and mapped blocks) as the C library counts it.
qint64 heapInUse()
{
    const struct mallinfo2 m = mallinfo2();
    return qint64(m.uordblks + m.hblkhd);
}

} // namespace

// Qt Test calls a slot named with _data first and then runs the slot of the same name once for
// each row it added. Each row builds its own archive, so no state passes from one row to the next.
class TstXlsxReader : public QObject
{
    Q_OBJECT

private slots:
    void readsWorkbooks_data()
    {
        // The expected text has one string per worksheet: its label, a colon, the cells joined by
        // "|" and the rows joined by " / ".
        QTest::addColumn<QByteArray>("archive");
        QTest::addColumn<QStringList>("sheets");

        ZipFixture commented = sheetsWithDescriptor();
        // 65,535 is the most the 16-bit comment length can hold, so the 22-byte end record sits as
        // far from the end of the file as the format allows.
        commented.comment = QByteArray(65535, 'x');
        QTest::newRow("end record found past a 65,535-byte comment")
            << commented.build() << QStringList{"First: a|b", "Second: c"};
        // The padding goes on after build(), so the end record now starts 22 + 65,536 bytes from
        // the end, one byte beyond the search. The fallback scan reads the first sheet and stops
        // at the second, whose header gives no size.
        QTest::newRow("one byte more: the local headers are scanned, up to the descriptor")
            << sheetsWithDescriptor().build() + QByteArray(65535 + 1, 'x') << QStringList{"First: a|b"};

        ZipFixture described;
        described.add("xl/workbook.xml", xlsxWorkbook({"One", "Two"})).dataDescriptor = true;
        described.add("xl/worksheets/sheet1.xml", xlsxWorksheet(xlsxRow(1, {"a"}))).dataDescriptor = true;
        // The third argument is the compression method, 0 for stored. Stored data has no end
        // marker of its own, so with a descriptor its length has to come from the directory.
        described.add("xl/worksheets/sheet2.xml", xlsxWorksheet(xlsxRow(1, {"b"})), 0).dataDescriptor = true;
        QTest::newRow("data descriptors read through the directory")
            << described.build() << QStringList{"One: a", "Two: b"};

        ZipFixture damaged;
        damaged.add("xl/workbook.xml", xlsxWorkbook({"One", "Two", "Three"}));
        damaged.add("xl/worksheets/sheet1.xml", xlsxWorksheet(xlsxRow(1, {"a"})));
        damaged.add("xl/worksheets/sheet2.xml", xlsxWorksheet(xlsxRow(1, {"b"}))).dataDescriptor = true;
        // This entry has no descriptor and would be readable by itself, yet it is lost as well:
        // the scan cannot step over sheet2 to reach it.
        damaged.add("xl/worksheets/sheet3.xml", xlsxWorksheet(xlsxRow(1, {"c"})));
        damaged.damageDirectory = true;
        QTest::newRow("damaged directory: local scan up to the first descriptor")
            << damaged.build() << QStringList{"One: a"};

        // There is no workbook part here, so the label falls back to the source name and the sheet
        // number. Method 6 is neither stored nor deflated; that entry is passed over without
        // failing the archive.
        ZipFixture twice;
        twice.add("xl/worksheets/sheet1.xml", xlsxWorksheet(xlsxRow(1, {"earlier"})));
        twice.add("xl/worksheets/sheet1.xml", xlsxWorksheet(xlsxRow(1, {"later"})), 0);
        twice.add("xl/worksheets/sheet2.xml", xlsxWorksheet(xlsxRow(1, {"imploded"})), 6);
        QTest::newRow("a later entry replaces an earlier one; other methods skipped")
            << twice.build() << QStringList{"clients.xlsx sheet1: later"};

        // B1 is absent from the XML but still takes its place as an empty cell. Without that, z
        // would slide under the wrong header.
        QTest::newRow("A1 and C1") << oneSheet(R"(<row r="1"><c r="A1"><v>x</v></c><c r="C1"><v>z</v></c></row>)")
                                   << QStringList{"Data: x||z"};
        // BL is 2 * 26 + 12 = 64, the last of the 64 columns kept, and BM is the 65th. The
        // lower-case bm1 shows that case does not matter: read as a cell without a reference, it
        // would follow BL and prove nothing about the letters.
        QStringList wide(64);
        wide.first() = "a";
        wide.last() = "bl";
        QTest::newRow("BL1 kept, BM1 dropped")
            << oneSheet(R"(<row><c r="A1"><v>a</v></c><c r="BL1"><v>bl</v></c><c r="bm1"><v>bm</v></c></row>)")
            << QStringList{"Data: " + wide.join('|')};
        // The column letter pads the row with three empty cells, but the row number adds no blank
        // rows above it.
        QTest::newRow("D5 alone") << oneSheet(R"(<row r="5"><c r="D5"><v>d</v></c></row>)")
                                  << QStringList{"Data: |||d"};
        // A missing r and an empty one are treated alike: the cell takes the column after the
        // previous cell.
        QTest::newRow("cells without r") << oneSheet("<row><c><v>a</v></c><c><v>b</v></c><c r=\"\"><v>c</v></c></row>")
                                         << QStringList{"Data: a|b|c"};
        // C1 sets column index 2, so the next cell takes 3. The reference "7" has no letters and
        // counts as none, which gives the last cell 4.
        QTest::newRow("C1 then a cell without r")
            << oneSheet(R"(<row><c r="C1"><v>c</v></c><c><v>d</v></c><c r="7"><v>e</v></c></row>)")
            << QStringList{"Data: ||c|d|e"};
        // The cell without r counts on from the far column, so it is dropped too. Restarting it
        // after A1 would put "after" under a header that is not its own.
        QTest::newRow("r of 1,000 letters and a cell after it")
            << oneSheet("<row><c r=\"A1\"><v>a</v></c><c r=\"" + QByteArray(1000, 'Z')
                        + "1\"><v>far</v></c>"
                          "<c><v>after</v></c></row>")
            << QStringList{"Data: a"};

        // Indexes are trimmed before use, and so is the text found. An index outside the five
        // strings stays as written, while an empty, absent or non-numeric one reads as string 0.
        // The 20-digit number is 2^64 + 1: arithmetic that wraps would turn it into 1 and show
        // "one".
        const QList<QByteArray> strings{"<t>zero</t>", "<t>one</t>", "<t>  two  </t>", "<t>three</t>", "<t>four</t>"};
        QTest::newRow("s with 2, 7 of 5, empty, 20 digits")
            << oneSheet(R"(<row><c t="s"><v> 2 </v></c><c t="s"><v>7</v></c><c t="s"><v></v></c>)"
                        R"(<c t="s"/><c t="s"><v>18446744073709551617</v></c><c t="s"><v>-1</v></c>)"
                        R"(<c t="s"><v>x</v></c></row>)",
                        strings)
            << QStringList{"Data: two|7|zero|zero|18446744073709551617|-1|zero"};
        // The runs are joined first and only the whole is trimmed. Trimming each run would lose
        // the space after "Otieno" and give "Otieno& Sons".
        QTest::newRow("two rich-text runs, untrimmed inside")
            << oneSheet(R"(<row><c t="s"><v>0</v></c></row>)",
                        {"<r><rPr><b/></rPr><t xml:space=\"preserve\">Otieno </t></r><r><t>&amp; Sons</t></r>"})
            << QStringList{"Data: Otieno & Sons"};
        // The formula's own text never reaches the cell, only its cached value does. Numbers,
        // booleans, errors and dates keep their written form, so 1.5E-3 is not converted.
        QTest::newRow("inline string, formula's cached value, other types verbatim")
            << oneSheet(R"(<row><c t="inlineStr"><is><t> Soap </t></is></c><c><f>SUM(A1:A2)</f><v>1500</v></c>)"
                        R"(<c t="n"><v>1.5E-3</v></c><c t="b"><v>1</v></c><c t="e"><v>#N/A</v></c>)"
                        R"(<c t="str"><f>A1</f><v>=text</v></c><c t="d"><v>2024-01-31</v></c></row>)")
            << QStringList{"Data: Soap|1500|1.5E-3|1|#N/A|=text|2024-01-31"};
        // Row 3 holds only blank cells and row 4 has none. Both vanish, so the row that follows
        // row 2 in the result is row 5.
        QTest::newRow("rows 1, 2 and 5") << oneSheet(xlsxRow(1, {"a"}) + xlsxRow(2, {"b"}) + xlsxRow(3, {"", " "})
                                                     + "<row r=\"4\"/>" + xlsxRow(5, {"e"}))
                                         << QStringList{"Data: a / b / e"};

        // Names go by rank in numeric order, not by the number in the path: sheet10 is the third
        // sheet and gets the third name. Sorted as text, sheet10 would come before sheet2 and take
        // "Vendors". The odd spelling of Sheet2.XML shows that paths match in any case.
        ZipFixture numbered;
        numbered.add("xl/workbook.xml", xlsxWorkbook({"Customers", "Vendors", "Items"}));
        numbered.add("xl/worksheets/sheet1.xml", xlsxWorksheet(xlsxRow(1, {"one"})));
        numbered.add("xl/worksheets/sheet10.xml", xlsxWorksheet(xlsxRow(1, {"ten"})));
        numbered.add("xl/worksheets/Sheet2.XML", xlsxWorksheet(xlsxRow(1, {"two"})));
        QTest::newRow("sheet1, sheet10, sheet2 read as 1, 2, 10")
            << numbered.build() << QStringList{"Customers: one", "Vendors: two", "Items: ten"};
        QTest::newRow("the third, unnamed sheet")
            << workbookOf({"Customers", "Vendors"}, {xlsxRow(1, {"a"}), xlsxRow(1, {"b"}), xlsxRow(1, {"c"})})
            << QStringList{"Customers: a", "Vendors: b", "clients.xlsx sheet3: c"};
        // The unclosed v in the third row is where parsing ends. Rows completed by then stay, the
        // broken row gives nothing and the well-formed row after it is not reached. The workbook
        // still counts as read.
        QTest::newRow("XML that breaks off keeps what came before") << oneSheet(
            xlsxRow(1, {"kept"}) + "<row><c><v>lost</v></c></row><row><c><v>x</c></row>" + xlsxRow(3, {"y"}))
                                                                    << QStringList{"Data: kept / lost"};
    }
    void readsWorkbooks()
    {
        QFETCH(QByteArray, archive);
        QFETCH(QStringList, sheets);
        QCOMPARE(readSheets(archive), sheets);
    }

    // A row's cells come from its references, so one worksheet stands on its own; shown here on the
    // part reader alone, in pieces as small as one byte.
    void partReadInPiecesOfAnySize()
    {
        const QByteArray sheet = xlsxWorksheet(xlsxRow(1, {"Jane &amp; Co", "0712"}) + xlsxRow(2, {"Peter"}));
        // One-byte pieces split every tag and the &amp; entity, and seven-byte pieces split them
        // at shifting places. The reader must carry its state between calls, so all three sizes
        // give the same rows.
        for (const qsizetype piece : {qsizetype(1), qsizetype(7), sheet.size()}) {
            XlsxPartReader reader(XlsxPartReader::Part::Worksheet);
            for (qsizetype at = 0; at < sheet.size(); at += piece)
                reader.feed(QByteArrayView(sheet).sliced(at, std::min(piece, sheet.size() - at)));
            QCOMPARE(reader.takeRows(), (QList<QStringList>{{"Jane & Co", "0712"}, {"Peter"}}));
        }
        // Columns count from 0 and the digits are ignored: "az" is 1 * 26 + 26 = 52, so index 51.
        // No letters at all gives -1, which lets the caller tell it from column A.
        QCOMPARE(XlsxPartReader::referenceColumn(u"A1"), 0);
        QCOMPARE(XlsxPartReader::referenceColumn(u"az7"), 51);
        QCOMPARE(XlsxPartReader::referenceColumn(u"12"), -1);
        // So many letters exceed any integer. The result must stay large, because a value that
        // wrapped could land among the 64 columns kept, or below zero and pass for a missing
        // reference.
        QVERIFY(XlsxPartReader::referenceColumn(QString(1000, u'Z')) > 1000000);
    }

    // Each worksheet reaches the tabular import with "<sheet label> <file>" and the format label;
    // an archive that gives nothing says so once.
    void handsSheetsToTheTabularImport()
    {
        // The third sheet has no name and only a header row. It must add neither a record nor a
        // warning, and the format label must appear once although several sheets are handed over.
        const QByteArray archive = workbookOf(
            {"Customers", "Suppliers"},
            {xlsxRow(1, {"Customer", "Phone"}) + xlsxRow(2, {"Jane Wanjiku", "0712"}),
             xlsxRow(1, {"Vendor", "Phone"}) + xlsxRow(2, {"Rift Valley Millers", "0720"}), xlsxRow(1, {"Customer"})});
        QuickBooksImportBatch batch;
        QuickBooksImporterTestAccess::parseExcelXlsxBytes(archive, "books.xlsx", "KES", "1010", batch);
        QCOMPARE(batch.customers.size(), 1);
        QCOMPARE(batch.customers.at(0).name, QStringLiteral("Jane Wanjiku"));
        QCOMPARE(batch.vendors.size(), 1);
        QCOMPARE(batch.detectedFormats, QStringList{"Microsoft Excel (.XLSX)"});
        QVERIFY(batch.warnings.isEmpty());
        QVERIFY(batch.sourceFiles.isEmpty());

        // A label decides the kind when the headers do not.
        QuickBooksImportBatch labelled;
        QuickBooksImporterTestAccess::parseExcelXlsxBytes(
            workbookOf({"Stock"}, {xlsxRow(1, {"Name", "Price"}) + xlsxRow(2, {"Soap", "120"})}), "b.xlsx", "KES",
            "1010", labelled);
        QCOMPARE(labelled.inventoryItems.size(), 1);

        QByteArray tenBytes("PK\x03\x04", 4);
        tenBytes += QByteArray(6, 'x');
        // Three ways to hold no entry: a local header signature with too few bytes after it, no
        // signature at all, and a bare 22-byte end record that announces nothing. Each gives the
        // same single warning.
        for (const QByteArray& bad : {tenBytes, QByteArray(40, 'x'), QByteArray("PK\x05\x06") + QByteArray(18, '\0')}) {
            QuickBooksImportBatch b;
            QuickBooksImporterTestAccess::parseExcelXlsxBytes(bad, "Book.xlsx", "KES", "1010", b);
            QCOMPARE(b.warnings, QStringList{kInvalid + "Book.xlsx"});
            QCOMPARE(recordsIn(b), 0);
            QVERIFY(b.detectedFormats.isEmpty());
        }
        // Entries but no worksheet: nothing, and no message.
        ZipFixture noSheets;
        noSheets.add("docProps/app.xml", "<Properties/>");
        QuickBooksImportBatch none;
        QuickBooksImporterTestAccess::parseExcelXlsxBytes(noSheets.build(), "Book.xlsx", "KES", "1010", none);
        QVERIFY(none.warnings.isEmpty() && none.detectedFormats.isEmpty());
    }

    // A 200-byte archive whose directory claims 2,000,000,000 bytes for its sheet reads as what it
    // really holds; the claim is never taken as an allocation.
    void sizeClaimsAreNotAllocations()
    {
        ZipFixture zip;
        zip.addPacked("xl/worksheets/sheet1.xml", rawDeflate("<worksheet><row><c><v>Jane</v></c></row></worksheet>"),
                      2000000000u);
        const QByteArray archive = zip.build();
        QVERIFY2(archive.size() <= 200, qPrintable(QString::number(archive.size())));

        XlsxWorkbookReader reader;
        QCOMPARE(reader.read(archive, "claims.xlsx"), XlsxWorkbookReader::Outcome::Read);
        QCOMPARE(describeSheets(reader.sheets()), QStringList{"claims.xlsx sheet1: Jane"});
        QVERIFY2(reader.peakHeldBytes() <= 8 * kMiB, qPrintable(QString::number(reader.peakHeldBytes())));

        // The heap as the C library sees it, sampled while the entry unpacks.
        ZipArchiveReader zipReader(archive);
        QCOMPARE(zipReader.entries().size(), 1);
        // The claim is reported as the directory states it. The checks below show that it does not
        // set how much memory the read takes.
        QCOMPARE(zipReader.entries().first().claimedSize, 2000000000u);
        const qint64 before = heapInUse();
        // The peak is sampled inside the callback, while the entry is still being unpacked. A
        // large buffer that was freed before read() returned would not show in a reading taken
        // afterwards.
        qint64 most = before;
        QByteArray content;
        QVERIFY(zipReader.read(zipReader.entries().first(), [&](QByteArrayView piece) {
            most = std::max(most, heapInUse());
            content += piece.toByteArray();
        }));
        QCOMPARE(content, QByteArray("<worksheet><row><c><v>Jane</v></c></row></worksheet>"));
        QVERIFY2(most - before < 8 * kMiB, qPrintable(QString::number(most - before)));
        QVERIFY(zipReader.peakHeldBytes() < 8 * kMiB);
    }

    void refusesBombs_data()
    {
        QTest::addColumn<QByteArray>("archive");
        QTest::addColumn<qint64>("before"); // what honest entries gave before the bomb

        const QByteArray good = xlsxWorksheet(xlsxRow(1, {"Customer"}) + xlsxRow(2, {"Jane"}));
        // The bomb comes last and claims 0xFFFFFFFF bytes, the most a 32-bit size field can hold.
        // With goodFirst an honest sheet is read before it, which shows whether earlier results
        // survive a refusal.
        const auto bombed = [&](const QByteArray& packed, bool goodFirst) {
            ZipFixture zip;
            zip.add("xl/workbook.xml", xlsxWorkbook({"Customers", "Bomb"}));
            if (goodFirst)
                zip.add("xl/worksheets/sheet1.xml", good);
            zip.addPacked("xl/worksheets/sheet2.xml", packed, 0xFFFFFFFFu);
            return zip.build();
        };
        // Honest bytes are subtracted in the test, so its 8 MiB allowance measures the bomb alone.
        const qint64 workbookBytes = xlsxWorkbook({"Customers", "Bomb"}).size();
        const QByteArray zeros = zeroBomb(1024 * kMiB);
        const QByteArray rows = rowBomb(400 * kMiB);
        QTest::newRow("1 GiB of zeros") << bombed(zeros, false) << workbookBytes;
        QTest::newRow("rows without references") << bombed(rows, false) << workbookBytes;
        QTest::newRow("a good sheet first") << bombed(rows, true) << workbookBytes + good.size();
        QTest::newRow("zeros after a good sheet") << bombed(zeros, true) << workbookBytes + good.size();

        // The images are empty and stored, so they unpack to nothing and only the number of
        // entries can bring about the refusal.
        ZipFixture crowded;
        for (int i = 0; i < 10001; ++i)
            crowded.add("xl/media/image" + QByteArray::number(i) + ".png", QByteArray(), 0);
        crowded.add("xl/worksheets/sheet1.xml", good);
        QTest::newRow("10,001 entries") << crowded.build() << qint64(0);
    }
    void refusesBombs()
    {
        QFETCH(QByteArray, archive);
        QFETCH(qint64, before);
        QVERIFY2(archive.size() < 2 * kMiB, qPrintable(QString::number(archive.size())));

        XlsxWorkbookReader reader;
        QCOMPARE(reader.read(archive, "bomb.xlsx"), XlsxWorkbookReader::Outcome::Refused);
        // A refusal drops everything, including a good sheet already read; half a workbook must
        // not pass for a whole one.
        QVERIFY(reader.sheets().isEmpty());
        // Bounds how far unpacking went before it stopped. Unpacking the whole bomb and refusing
        // it afterwards would fail here, although the outcome would be the same.
        QVERIFY2(reader.unpackedBytes() - before <= 8 * kMiB, qPrintable(QString::number(reader.unpackedBytes())));

        QuickBooksImportBatch batch;
        QuickBooksImporterTestAccess::parseExcelXlsxBytes(archive, "bomb.xlsx", "KES", "1010", batch);
        QCOMPARE(batch.warnings, QStringList{kRefused + "bomb.xlsx"});
        QCOMPARE(recordsIn(batch), 0);
        QVERIFY(batch.detectedFormats.isEmpty());
    }

    // The other limits, narrowed so small archives reach them; an honest sheet past the ratio's
    // threshold reads in full.
    void limits_data()
    {
        QTest::addColumn<QByteArray>("archive");
        QTest::addColumn<qint64>("maxEntryBytes");
        QTest::addColumn<qint64>("maxTotalBytes");
        QTest::addColumn<bool>("refused");

        // The multipliers vary the names and numbers from row to row, so the sheet packs far less
        // tightly than the repeated rows of the bombs.
        QByteArray rows;
        for (int i = 1; rows.size() < 12 * kMiB; ++i)
            rows += xlsxRow(i, {"Customer " + QByteArray::number(i * 7919), QByteArray::number(i * 31 % 100000)});
        const QByteArray honest = oneSheet(rows);
        QTest::newRow("12 MiB of varied rows") << honest << 512 * kMiB << 1024 * kMiB << false;
        QTest::newRow("past one entry's limit") << honest << 4 * kMiB << 1024 * kMiB << true;
        // Each sheet is far below its own limit of 512 MiB, but together they pass 6 MiB. The cut
        // at 4 MiB may fall inside a row, which is harmless here: broken XML ends a sheet early
        // and does not cause a refusal.
        QTest::newRow("past the limit of all")
            << workbookOf({"a", "b"}, {rows.left(4 * kMiB), rows.left(4 * kMiB)}) << 512 * kMiB << 6 * kMiB << true;
        ZipFixture stored;
        // Method 0 has no packing ratio to judge, so the 5 MiB must be caught by the byte count
        // against the 4 MiB limit.
        stored.add("xl/worksheets/sheet1.xml", xlsxWorksheet(rows.left(5 * kMiB)), 0);
        QTest::newRow("a stored entry counts alike") << stored.build() << 4 * kMiB << 1024 * kMiB << true;
    }
    void limits()
    {
        QFETCH(QByteArray, archive);
        QFETCH(qint64, maxEntryBytes);
        QFETCH(qint64, maxTotalBytes);
        QFETCH(bool, refused);
        // Only these two limits are replaced; the others keep their defaults and still apply.
        ZipReadLimits limits;
        limits.maxEntryBytes = maxEntryBytes;
        limits.maxTotalBytes = maxTotalBytes;
        XlsxWorkbookReader reader(limits);
        const XlsxWorkbookReader::Outcome outcome = reader.read(archive, "limits.xlsx");
        QCOMPARE(outcome == XlsxWorkbookReader::Outcome::Refused, refused);
        // Sheets are empty exactly when the archive was refused, so one flag serves both
        // comparisons.
        QCOMPARE(reader.sheets().isEmpty(), refused);
        // Looks at the last row because a sheet cut short would still have a correct first one.
        // The 9 characters are the length of "Customer " with its space.
        if (!refused)
            QCOMPARE(reader.sheets().first().rows.last().first().left(9), QStringLiteral("Customer "));
    }
};

ZUVENIKA_TEST_GUILESS_MAIN(TstXlsxReader)
#include "tst_xlsxreader.moc"
