// The text readers that give tables: Excel's XML spreadsheets (worksheets and their labels, cell
// columns by Index, the text of Data with its inner elements), HTML tables saved as workbooks
// (rows and cells by forward scan, tags and four entities), and CSV (the delimiter, quoting, line
// ends, and fields an export guarded against being read as formulas); and what each hands to the
// tabular import.
#include "TestRegistry.h"

#include "ImportTableText.h"
#include "QuickBooksImporterTestAccess.h"
#include "core/Clock.h"
#include "services/quickbooks/TextTableReader.h"

#include <QTest>

using namespace zuvenika;
using namespace zuvenika::test;

namespace {

using Table = QList<QStringList>;

// Every hand-over as "label: cell|cell / cell|cell".
QStringList sheetTables(const QString& xml, const QString& sourceName = QStringLiteral("book.xml"))
{
    QStringList out;
    // The callback adds one string per worksheet handed over, so the length of the list also shows
    // how many hand-overs were made and in which order. A worksheet without rows still leaves its
    // label, as in "E: ".
    TextTableReader::readSpreadsheetXml(xml, sourceName, [&](const Table& rows, const QString& label) {
        QStringList r;
        for (const QStringList& row : rows)
            r << row.join(QLatin1Char('|'));
        out << label + QStringLiteral(": ") + r.join(QStringLiteral(" / "));
    });
    return out;
}

// The sheets go in as raw markup, so a case can pass broken XML on purpose. The default namespace
// and the ss prefix name the same address, which lets cases write elements without a prefix and
// attributes with one.
QString workbook(const QString& sheets)
{
    return QStringLiteral("<?xml version=\"1.0\"?>\n<Workbook xmlns=\"urn:schemas-microsoft-com:office:spreadsheet\" "
                          "xmlns:ss=\"urn:schemas-microsoft-com:office:spreadsheet\">")
        + sheets + QStringLiteral("</Workbook>");
}

// Values are not escaped: one holding an ampersand or an angle bracket would change the markup
// instead of the cell text.
QString cellsOf(const QStringList& values)
{
    QString out;
    for (const QString& v : values)
        out += QStringLiteral("<Cell><Data ss:Type=\"String\">%1</Data></Cell>").arg(v);
    return out;
}

// nameAttribute is the whole attribute with its leading space, not just the name. That keeps a
// worksheet with no name attribute (an empty text here) apart from one whose name is empty.
QString sheet(const QString& nameAttribute, const QList<QStringList>& rows)
{
    QString out = QStringLiteral("<Worksheet%1><Table>").arg(nameAttribute);
    for (const QStringList& r : rows)
        out += QStringLiteral("<Row>") + cellsOf(r) + QStringLiteral("</Row>");
    return out + QStringLiteral("</Table></Worksheet>");
}

// The same row and cell separators as in sheetTables, without a label, for the readers that return
// a single table.
QString joined(const Table& rows)
{
    QStringList r;
    for (const QStringList& row : rows)
        r << row.join(QLatin1Char('|'));
    return r.join(QStringLiteral(" / "));
}

} // namespace

// Qt Test runs each slot once per row of the slot with the same name plus _data, and QFETCH finds
// columns by name, so the names and types in such a pair must stay the same. Q_OBJECT stands in a
// source file, so the moc output has to be included after the class.
class TstImportTextTables : public QObject
{
    Q_OBJECT

private slots:
    // The time is fixed for the whole class and released in cleanupTestCase, so that code running
    // later in the same process gets the real clock back.
    void initTestCase() { Clock::setFixedNow(QDateTime(QDate(2026, 5, 20), QTime(9, 0), Qt::UTC)); }
    void cleanupTestCase() { Clock::clearFixedNow(); }

    void spreadsheetXml_data()
    {
        QTest::addColumn<QString>("xml");
        QTest::addColumn<QStringList>("tables");
        QTest::newRow("two named worksheets")
            << workbook(sheet(" ss:Name=\"Customers\"", {{"Customer", "Phone"}, {"Kito", "0722"}})
                        + sheet(" ss:Name=\"Items\"", {{"Item", "Price"}, {"Rice", "120"}}))
            << QStringList{"Customers: Customer|Phone / Kito|0722", "Items: Item|Price / Rice|120"};
        // Until a name has been seen the label is the source name, here the default book.xml of
        // sheetTables. After that an unnamed worksheet takes the last name seen, so c arrives
        // under Customers.
        QTest::newRow("unnamed first, unnamed after a named one")
            << workbook(sheet("", {{"a"}}) + sheet(" ss:Name=\"Customers\"", {{"b"}}) + sheet("", {{"c"}}))
            << QStringList{"book.xml: a", "Customers: b", "Customers: c"};
        // What counts is that the attribute is present, not that it has text: c gets an empty
        // label and does not inherit Customers.
        QTest::newRow("an empty name is a name")
            << workbook(sheet(" ss:Name=\"Customers\"", {{"b"}}) + sheet(" ss:Name=\"\"", {{"c"}}))
            << QStringList{"Customers: b", ": c"};
        // Index counts from 1, so 3 puts two empty texts before x.
        QTest::newRow("Index 3")
            << workbook("<Worksheet ss:Name=\"S\"><Table><Row><Cell ss:Index=\"3\"><Data>x</Data></Cell></Row>"
                        "</Table></Worksheet>")
            << QStringList{"S: ||x"};
        // After a and b the next position is 3. Index 2 lies before it and "x" is no number, so c
        // and d are simply appended and overwrite nothing.
        QTest::newRow("Index at or before the position changes nothing")
            << workbook("<Worksheet ss:Name=\"S\"><Table><Row>" + cellsOf({"a", "b"})
                        + "<Cell ss:Index=\"2\"><Data>c</Data></Cell><Cell ss:Index=\"x\"><Data>d</Data></Cell>"
                          "</Row></Table></Worksheet>")
            << QStringList{"S: a|b|c|d"};
        // The cell holds no place either: b ends up in the first column, not the second.
        QTest::newRow("a cell without Data adds nothing")
            << workbook("<Worksheet ss:Name=\"S\"><Table><Row><Cell/><Cell><Data>b</Data></Cell></Row></Table>"
                        "</Worksheet>")
            << QStringList{"S: b"};
        // The pieces are joined before the ends are trimmed. Trimming each piece by itself would
        // lose the space after Acme and give AcmeLtd.
        QTest::newRow("the text of a bold run joins")
            << workbook("<Worksheet ss:Name=\"S\"><Table><Row><Cell><ss:Data ss:Type=\"String\" "
                        "xmlns=\"http://www.w3.org/TR/REC-html40\">  Acme <B>Ltd</B>  </ss:Data></Cell></Row>"
                        "</Table></Worksheet>")
            << QStringList{"S: Acme Ltd"};
        // A row is blank when its cells hold nothing but spaces. The self-closing worksheet E has
        // no rows at all and still causes a hand-over.
        QTest::newRow("blank rows dropped, a worksheet handed over even empty")
            << workbook("<Worksheet ss:Name=\"S\"><Table><Row>" + cellsOf({"", "  "}) + "</Row><Row>"
                        + cellsOf({"a"}) + "</Row></Table></Worksheet><Worksheet ss:Name=\"E\"/>")
            << QStringList{"S: a", "E: "};
        // Elements and the name attribute are matched by their local name in any letter case, so
        // neither the prefix x nor the mixed capitals matter.
        QTest::newRow("prefixes and letter case")
            << QStringLiteral("<x:WORKBOOK xmlns:x=\"urn:schemas-microsoft-com:office:spreadsheet\"><x:worksheet "
                              "x:NAME=\"Lower\"><x:table><x:ROW><x:cell><x:DATA>v</x:DATA></x:cell></x:ROW>"
                              "</x:table></x:worksheet></x:WORKBOOK>")
            << QStringList{"Lower: v"};
        // Inside CDATA the b in angle brackets is plain text, not an element, and it joins the
        // decoded text that follows it.
        QTest::newRow("CDATA and entities") << workbook(
            "<Worksheet ss:Name=\"S\"><Table><Row><Cell><Data><![CDATA[<b>]]> &amp; co</Data></Cell></Row></Table>"
            "</Worksheet>") << QStringList{"S: <b> & co"};
        // The Cell end tag arrives while Data is still open, which is the error. Rows are handed
        // over when their worksheet ends, so B loses its good row b as well, while A has already
        // been delivered.
        QTest::newRow("an XML error keeps the worksheets before it")
            << workbook(sheet(" ss:Name=\"A\"", {{"a"}}) + "<Worksheet ss:Name=\"B\"><Table><Row>" + cellsOf({"b"})
                        + "</Row><Row><Cell><Data>oops</Cell></Row></Table></Worksheet>")
            << QStringList{"A: a"};
        // The 11 characters chopped off are the Workbook end tag, so the text stops right after a
        // complete row of B.
        QTest::newRow("a last worksheet without its end tag is lost")
            << workbook(sheet(" ss:Name=\"A\"", {{"a"}})
                        + "<Worksheet ss:Name=\"B\"><Table><Row><Cell><Data>b</Data></Cell></Row>")
                   .chopped(11)
            << QStringList{"A: a"};
    }
    void spreadsheetXml()
    {
        QFETCH(QString, xml);
        QFETCH(QStringList, tables);
        QCOMPARE(sheetTables(xml), tables);
    }

    // An Index far to the right inserts at most 64 empty texts.
    void spreadsheetIndexIsBounded()
    {
        // Index 200 asks for 199 empty texts and gets 64, which join to the 64 bars before v. The
        // second Index is too large for a 64-bit integer and adds no padding, so w follows v
        // directly.
        const QStringList tables = sheetTables(workbook(
            "<Worksheet ss:Name=\"S\"><Table><Row><Cell ss:Index=\"200\"><Data>v</Data></Cell>"
            "<Cell ss:Index=\"99999999999999999999\"><Data>w</Data></Cell></Row></Table></Worksheet>"));
        QCOMPARE(tables, QStringList{"S: " + QString(64, QLatin1Char('|')) + "v|w"});
    }

    void htmlTables_data()
    {
        QTest::addColumn<QString>("html");
        QTest::addColumn<QString>("rows");
        // Rows of both tables form one list with no mark between them. Header and data cells count
        // alike, and tags match in either letter case and with attributes.
        QTest::newRow("two tables in one hand-over")
            << QStringLiteral("<html><table><tr><th>Customer</th><th>Phone</th></tr><tr><td>A</td><td>1</td></tr>"
                              "<tr><td>B</td><td>2</td></tr></table><p>and</p><TABLE><TR><TD>C</TD></TR>"
                              "<tr class=\"x\"><td align=left>D</td></tr></TABLE></html>")
            << QStringLiteral("Customer|Phone / A|1 / B|2 / C / D");
        // The named entities are matched in lower case only, and numeric ones stay as written. A
        // non-breaking space becomes a space that trimming removes, leaving 5. Tags have to be
        // dropped before entities are decoded, or the decoded b in angle brackets would vanish as
        // a tag.
        QTest::newRow("entities")
            << QStringLiteral("<tr><td>Fish &amp; Chips</td><td>&nbsp;5&nbsp;</td><td>&#38; &AMP; &quot;</td>"
                              "<td>&lt;b&gt;</td></tr>")
            << QStringLiteral("Fish & Chips|5|&#38; &AMP; &quot;|<b>");
        // A dropped tag leaves no space behind, so a line break between a and b gives ab. A
        // less-than sign that begins no tag stays in the text.
        QTest::newRow("tags dropped, texts joined")
            << QStringLiteral("<tr><td><b>Acme</b><i> Ltd</i></td><td>a<br>b</td><td>1 < 2</td></tr>")
            << QStringLiteral("Acme Ltd|ab|1 < 2");
        // Unlike the worksheet reader, this one keeps a row whose only cell is empty, which shows
        // as nothing before the first separator.
        QTest::newRow("an empty cell stays") << QStringLiteral("<tr><td></td></tr><tr><td>x</td></tr>")
                                             << QStringLiteral(" / x");
        QTest::newRow("a row without cells is dropped")
            << QStringLiteral("<tr>nothing</tr><tr><td>x</td></tr>") << QStringLiteral("x");
        // A row ends at the next row end tag, and a row start tag met on the way does not begin a
        // new one. So a and b share a row.
        QTest::newRow("a row without its end tag runs to the next one")
            << QStringLiteral("<tr><td>a</td><tr><td>b</td></tr><tr><td>c</td></tr>")
            << QStringLiteral("a|b / c");
        QTest::newRow("a last row without its end tag is lost")
            << QStringLiteral("<tr><td>a</td></tr><tr><td>b</td>") << QStringLiteral("a");
        // The cell that starts at b runs to the next cell end tag, behind c, and loses the tag in
        // between: bc. In the second row no end tag follows e, so only d is kept.
        QTest::newRow("a cell without its end tag is lost with those after it")
            << QStringLiteral("<tr><td>a</td><td>b<td>c</td></tr><tr><td>d</td><td>e</tr>")
            << QStringLiteral("a|bc / d");
    }
    void htmlTables()
    {
        QFETCH(QString, html);
        QFETCH(QString, rows);
        QCOMPARE(joined(TextTableReader::htmlRows(html)), rows);
    }

    void csv_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("rows");
        QTest::newRow("no final line break") << QStringLiteral("a,b\n1,2") << QStringLiteral("a|b / 1|2");
        QTest::newRow("a trailing delimiter") << QStringLiteral("a,b,") << QStringLiteral("a|b|");
        // Each of the 12 lines has one tab and one comma; the 28 tabs at the end decide for the
        // tab. That last line has only empty fields and is dropped, and chopped(3) takes the spare
        // separator off the expected text.
        QTest::newRow("40 tabs against 12 commas")
            << QString(QStringLiteral("a\tb,c\n")).repeated(12) + QString(QStringLiteral("\t")).repeated(28)
            << QString(QStringLiteral("a|b,c / ")).repeated(12).chopped(3);
        // With equal counts the comma wins, and the tab stays inside the first field.
        QTest::newRow("12 of each: commas")
            << QString(QStringLiteral("a\tb,c\n")).repeated(12) << QString(QStringLiteral("a\tb|c / ")).repeated(12).chopped(3);
        QTest::newRow("semicolons, with decimal commas in the cells")
            << QStringLiteral("Name;Price\nTee;7,25\n") << QStringLiteral("Name|Price / Tee|7,25");
        // Had the comma split the second line, it would read 1|2|5|3.
        QTest::newRow("vertical bars") << QStringLiteral("a|b|c\n1|2,5|3") << QStringLiteral("a|b|c / 1|2,5|3");
        // The first line holds no delimiter at all, so the choice cannot rest on it alone.
        QTest::newRow("a title line above a semicolon header")
            << QStringLiteral("Price list\nName;Price;Qty\nTee, green;7,25;3")
            << QStringLiteral("Price list / Name|Price|Qty / Tee, green|7,25|3");
        // Outside the quotes the header has one comma and no semicolon; counting the two quoted
        // semicolons would turn the choice.
        QTest::newRow("a semicolon inside quotes does not split the header")
            << QStringLiteral("\"a;b;c\",d\n1,2") << QStringLiteral("a;b;c|d / 1|2");
        QTest::newRow("quoted comma and doubled quotes")
            << QStringLiteral("\"Acme, Ltd\",\"say \"\"hi\"\"\"") << QStringLiteral("Acme, Ltd|say \"hi\"");
        // The quotes themselves are dropped and the text on both sides joins up: ab, then the
        // quoted c,d, then e.
        QTest::newRow("a quote opens mid-field") << QStringLiteral("ab\"c,d\"e,f") << QStringLiteral("abc,de|f");
        QTest::newRow("a quoted line break") << QStringLiteral("\"two\nlines\",x\ny") << QStringLiteral("two\nlines|x / y");
        QTest::newRow("CR LF, LF and a lone CR") << QStringLiteral("a\r\nb\nc\rd") << QStringLiteral("a / b / c / d");
        // A CR LF pair is one line end, so there is one empty line between a and b, and it is
        // dropped.
        QTest::newRow("two CR LF pairs") << QStringLiteral("a\r\n\r\nb") << QStringLiteral("a / b");
        QTest::newRow("delimiters only") << QStringLiteral("a\n,,\n , \nb") << QStringLiteral("a / b");
        // Trimming comes after unquoting, so quotes do not protect outer spaces.
        QTest::newRow("a quoted space x space") << QStringLiteral("\" x \",y") << QStringLiteral("x|y");
        QTest::newRow("an open quote runs to the end") << QStringLiteral("a,\"b\nc,d") << QStringLiteral("a|b\nc,d");
        // One leading apostrophe is removed when =, +, -, @ or a tab follows it. It goes after
        // trimming, or the tab before x would be lost too. An apostrophe before a letter, before
        // another apostrophe, standing alone or at the end of a field is data and stays.
        QTest::newRow("guarded formulas read back")
            << QStringLiteral("'=SUM(A1),'+254 722,'-x,'@me,\"'\tx\"\n'plain,''=x,',x'")
            << QStringLiteral("=SUM(A1)|+254 722|-x|@me|\tx / 'plain|''=x|'|x'");
    }
    void csv()
    {
        QFETCH(QString, text);
        QFETCH(QString, rows);
        QCOMPARE(joined(TextTableReader::csvRows(text)), rows);
    }

    // What each reader hands to the tabular import: its label and its format label.
    void handOver_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("records");
        QTest::addColumn<QStringList>("formats");
        // Both worksheets have the same headings and the same name, so only the label makes one
        // row a customer and the other a vendor. The format is listed once for the two tables.
        QTest::newRow("SpreadsheetML, labelled by worksheet")
            << "book.xml"
            << workbook(sheet(" ss:Name=\"Customers\"", {{"Name", "Phone"}, {"Acme Ltd", "0722"}})
                        + sheet(" ss:Name=\"Vendors\"", {{"Name", "Phone"}, {"Acme Ltd", "0733"}}))
            << QStringList{"customer | Acme Ltd | 0722 |  | ", "vendor | Acme Ltd |  | 0733 |  |  | Net 30 | 0"}
            << QStringList{"Microsoft Excel (.XLS / XML)"};
        QTest::newRow("HTML, labelled by file name")
            << "vendors.xls" << "<table><tr><td>Name</td><td>Phone</td></tr><tr><td>Fish &amp; Co</td><td>1</td></tr>"
            << QStringList{"vendor | Fish & Co |  | 1 |  |  | Net 30 | 0"} << QStringList{"Microsoft Excel (.XLS)"};
        // Text that gives neither worksheets nor rows leaves the batch as it was: no records, no
        // format and, as handOver checks, no warning.
        QTest::newRow("neither") << "x.xls" << "<p>hello</p>" << QStringList() << QStringList();
    }
    void handOver()
    {
        QFETCH(QString, name);
        QFETCH(QString, text);
        QFETCH(QStringList, records);
        QFETCH(QStringList, formats);
        QuickBooksImportBatch batch;
        QuickBooksImporterTestAccess::parseSpreadsheetXmlIntoBatch(text, name, "KES", "1010", batch);
        QCOMPARE(describeBatch(batch), records);
        QCOMPARE(batch.detectedFormats, formats);
        QVERIFY(batch.warnings.isEmpty());
    }

    // The guards are gone before the import sees the cells. The bar in the first name is part of
    // the name, because the comma is the delimiter here.
    void csvHandOver()
    {
        QuickBooksImportBatch batch;
        QuickBooksImporterTestAccess::parseCsvIntoBatch("Customer,Phone\n'=cmd|x,'+254 722 000111\n", "customers.csv",
                                                        "KES", "1010", batch);
        QCOMPARE(describeBatch(batch), QStringList{"customer | =cmd|x | +254 722 000111 |  | "});
        QCOMPARE(batch.detectedFormats, QStringList{"QuickBooks Online / Desktop (.CSV)"});
    }

    // The scans are linear: a row left open before 100,000 others still ends at the end tag that
    // follows them, and the last row of the file is read.
    void htmlUnclosedRowsStillEnd()
    {
        // The first open row swallows all the others up to the end tag after "last": 100,000 cells
        // r0 to r99999 plus that one make 100,001. With the header row before it and the row
        // "after" behind it there are three rows.
        QString html = QStringLiteral("<table><tr><th>Name</th></tr>");
        for (int i = 0; i < 100000; ++i)
            html += QStringLiteral("<tr><td>r%1</td>").arg(i);
        html += QStringLiteral("<tr><td>last</td></tr><tr><td>after</td></tr></table>");
        const Table rows = TextTableReader::htmlRows(html);
        QCOMPARE(rows.size(), 3);
        QCOMPARE(rows.at(1).size(), 100001);
        QCOMPARE(rows.at(1).first(), QStringLiteral("r0"));
        QCOMPARE(rows.at(1).last(), QStringLiteral("last"));
        QCOMPARE(rows.at(2), QStringList{"after"});
    }
};

ZUVENIKA_TEST_MAIN(TstImportTextTables)
#include "tst_importtexttables.moc"
