// The page layout of a report: where the letterhead, the tables and the certification panel go,
// when a table flows onto a new page, and where it closes.
#include "TestRegistry.h"

#include "ReportSamples.h"

#include "services/reports/TypesetReportEngine.h"

#include <QTest>

using namespace zuvenika;
using test::reportRow;
using test::reportTableOf;

namespace {

using LayoutBlock = ReportPageBlock;

QList<LayoutBlock> blocksOfKind(const QList<LayoutBlock>& page, int kind)
{
    QList<LayoutBlock> found;
    for (const LayoutBlock& b : page)
        if (b.kind == kind)
            found << b;
    return found;
}

int rowsOnPage(const QList<LayoutBlock>& page)
{
    return int(blocksOfKind(page, LayoutBlock::TableRow).size());
}

// The blocks of a page as "kind@top", for comparing the order and places at a glance.
QStringList layoutShape(const QList<LayoutBlock>& page)
{
    // The array is indexed by the block's kind, so its order must follow the values of the enum: a
    // kind inserted in the middle would rename the ones after it here, and a new last kind needs a
    // name of its own before a page holding it is described.
    static const char* const names[] = {"Header", "Title", "Heading", "Row", "End", "Certification"};
    QStringList out;
    // A continued block gets a plus after its name: a title at 215, 52 high, reads "Title+@215/52"
    // when its table began on an earlier page and "Title@215/62" when it starts there. Whole
    // numbers print without decimals, so the expected strings can be plain integers.
    for (const LayoutBlock& b : page)
        out << QStringLiteral("%1%2@%3/%4")
                   .arg(QLatin1String(names[b.kind]), b.continued ? QStringLiteral("+") : QString())
                   .arg(b.top)
                   .arg(b.height);
    return out;
}

} // namespace

// Qt Test runs the private slots as tests and calls a slot's `_data` twin first to fill its rows.
// The slots build small documents, pass them to layoutPages and compare block places in page
// units, so a changed height or gap in the engine shifts the numbers of several tests at once.
class TstReportLayout : public QObject
{
    Q_OBJECT

private slots:
    void emptyDocument()
    {
        const ReportPageLayout layout = TypesetReportEngine::layoutPages(TypesetDocument());
        QCOMPARE(layout.pageCount(), 1);
        // Even without tables there is one page with both fixed blocks. The letterhead ends at 135
        // + 266 = 401 and the next block starts 14 lower, at 415, which is also where the first
        // table's title goes in the tests below.
        QCOMPARE(layoutShape(layout.pages.at(0)), (QStringList{"Header@135/266", "Certification@415/240"}));
    }

    // Rows fill page 1 down to 2727 (its bottom 16 above 2785); the next row opens page 2 under the
    // repeated title and heading, and page 1 closes with the 10-unit rule.
    void rowMovesToANewPage()
    {
        TypesetDocument d;
        ReportTable t = reportTableOf(50);
        // Two 48-high section rows among the 42-high ones make the page end differ from a plain
        // multiple of 42: 531 + 50 x 42 + 2 x 48 = 2727 is the top of the row added next. The
        // second insert counts the first, so index 30 is a place in the list already lengthened.
        t.rows.insert(10, reportRow({QStringLiteral("Shelf A")}, ReportRowStyle::Section));
        t.rows.insert(30, reportRow({QStringLiteral("Shelf B")}, ReportRowStyle::Section));
        t.rows << reportRow({QStringLiteral("Last on page 1"), QStringLiteral("1.00")})
               << reportRow({QStringLiteral("First on page 2"), QStringLiteral("2.00")});
        d.tables << t;
        const ReportPageLayout layout = TypesetReportEngine::layoutPages(d);
        QCOMPARE(layout.pageCount(), 2);
        const QList<LayoutBlock>& first = layout.pages.at(0);
        QCOMPARE(layoutShape(first).mid(0, 3), (QStringList{"Header@135/266", "Title@415/62", "Heading@477/54"}));
        // The row ends at 2769 and the closing rule at 2779, inside the limit of 2785. Another
        // 42-high row would have ended at 2811.
        QCOMPARE(layoutShape(first).mid(first.size() - 2), (QStringList{"Row@2727/42", "End@2769/10"}));
        // 50 lines, 2 sections and 2 extra rows are indexes 0 to 53, so 52 ends this page and 53
        // opens the next. Row indexes count through the whole table and do not restart on a page.
        QCOMPARE(first.at(first.size() - 2).rowIndex, 52);
        const QList<LayoutBlock>& second = layout.pages.at(1);
        QCOMPARE(
            layoutShape(second),
            (QStringList{"Title+@215/52", "Heading+@267/54", "Row@321/42", "End@363/14", "Certification@409/240"}));
        QCOMPARE(second.at(2).rowIndex, 53);
        // The repeated title still points at table 0; only its continued mark and its lower height
        // of 52 set it apart from the first.
        QCOMPARE(second.at(0).tableIndex, 0);
    }

    // A continuation page holds 58 Normal rows (321 to 2715); page 1 under tiles, a chart and a
    // described table holds 46 (from 811).
    void rowsAPage()
    {
        TypesetDocument d;
        d.tiles << test::reportTile(QStringLiteral("SALES"), QStringLiteral("KES 10.00"));
        d.chartSlices << ReportChartSlice{
            .label = QStringLiteral("Cash"), .amount = 10, .amountText = "10.00", .colorHex = "#2563EB"};
        // The row count is the sum of what each page should hold: 46, two full continuation pages
        // of 58, and 3 left over. An engine that fits one row more or fewer on any full page
        // breaks the counts below.
        d.tables << reportTableOf(46 + 58 + 58 + 3, QStringLiteral("Lines"), QStringLiteral("Every line."));
        const ReportPageLayout layout = TypesetReportEngine::layoutPages(d);
        QCOMPARE(layout.pageCount(), 4);
        // The tiles and the chart raise the letterhead from 266 to 520, so the title moves to 135
        // + 520 + 14 = 669. The description raises the title from 62 to 88, which puts the heading
        // at 757 and the first row at 811.
        QCOMPARE(layout.pages.at(0).at(0).height, 520.0);
        QCOMPARE(layoutShape(layout.pages.at(0)).mid(1, 3),
                 (QStringList{"Title@669/88", "Heading@757/54", "Row@811/42"}));
        // The 46th row ends at 811 + 46 x 42 = 2743. One more would end exactly at 2785 and leave
        // no room for the 10-unit rule that closes a page, so it moves on.
        QCOMPARE(rowsOnPage(layout.pages.at(0)), 46);
        for (int page : {1, 2}) {
            const QList<LayoutBlock> rows = blocksOfKind(layout.pages.at(page), LayoutBlock::TableRow);
            QCOMPARE(rows.size(), 58);
            QCOMPARE(rows.first().top, 321.0);
            QCOMPARE(rows.last().top, 2715.0);
        }
        QCOMPARE(rowsOnPage(layout.pages.at(3)), 3);
    }

    void rowHeights_data()
    {
        QTest::addColumn<int>("style");
        QTest::addColumn<double>("height");
        QTest::newRow("normal") << 0 << 42.0;
        QTest::newRow("section") << 1 << 48.0;
        QTest::newRow("subtotal") << 2 << 50.0;
        QTest::newRow("grand total") << 3 << 60.0;
        // A style value outside the four known ones falls back to the height of a normal row.
        QTest::newRow("unknown style") << 9 << 42.0;
    }
    void rowHeights()
    {
        QFETCH(int, style);
        QFETCH(double, height);
        TypesetDocument d;
        d.tables << reportTableOf(0);
        d.tables[0].rows << reportRow({QStringLiteral("A"), QStringLiteral("1")}, ReportRowStyle(style));
        // The layout is a temporary that lives until the end of this statement; blocksOfKind
        // returns copies, so the list does not refer into it afterwards.
        const QList<LayoutBlock> rows =
            blocksOfKind(TypesetReportEngine::layoutPages(d).pages.at(0), LayoutBlock::TableRow);
        QCOMPARE(rows.size(), 1);
        QCOMPARE(rows.first().height, height);
    }

    // How a table ends: a closing rule, except after a grand total; a table without columns is its
    // title alone, 32 units before what follows.
    void tableEnds_data()
    {
        QTest::addColumn<int>("rows");
        QTest::addColumn<bool>("columns");
        QTest::addColumn<int>("lastStyle"); // -1: no extra last row
        QTest::addColumn<QStringList>("blocks");
        QTest::newRow("rows") << 1 << true << -1
                              << QStringList{"Header@135/266", "Title@415/62", "Heading@477/54",
                                             "Row@531/42",     "End@573/14",   "Certification@619/240"};
        // The grand total takes 60 and no End block follows, so the certification panel comes 32
        // under the row itself: 573 + 60 + 32 = 665. With a rule in between it would be 679.
        QTest::newRow("ends in a grand total")
            << 1 << true << 3 << QStringList{"Header@135/266", "Title@415/62", "Heading@477/54",
                                             "Row@531/42",     "Row@573/60",   "Certification@665/240"};
        QTest::newRow("ends in a subtotal")
            << 0 << true << 2 << QStringList{"Header@135/266", "Title@415/62", "Heading@477/54",
                                             "Row@531/50",     "End@581/14",   "Certification@627/240"};
        // A table with columns but no rows keeps its heading and is still closed: 531 + 14 + 32 =
        // 577.
        QTest::newRow("no rows") << 0 << true << -1
                                 << QStringList{"Header@135/266", "Title@415/62", "Heading@477/54", "End@531/14",
                                                "Certification@577/240"};
        // The three rows are in the table but get no blocks, since there are no columns to put
        // them in: 415 + 62 + 32 = 509.
        QTest::newRow("no columns") << 3 << false << -1
                                    << QStringList{"Header@135/266", "Title@415/62", "Certification@509/240"};
    }
    void tableEnds()
    {
        QFETCH(int, rows);
        QFETCH(bool, columns);
        QFETCH(int, lastStyle);
        QFETCH(QStringList, blocks);
        TypesetDocument d;
        ReportTable t = reportTableOf(rows);
        // Zero is a valid style, so -1 marks the rows of data that want no extra last row.
        if (lastStyle >= 0)
            t.rows << reportRow({QStringLiteral("Total"), QStringLiteral("9.00")}, ReportRowStyle(lastStyle));
        if (!columns)
            t.columns.clear();
        d.tables << t;
        const ReportPageLayout layout = TypesetReportEngine::layoutPages(d);
        QCOMPARE(layout.pageCount(), 1);
        QCOMPARE(layoutShape(layout.pages.at(0)), blocks);
    }

    // A table whose title, heading and first row would not fit starts on a new page, not continued.
    void tableStartsOnANewPage()
    {
        TypesetDocument d;
        // The first table has to end low enough that the second cannot begin on the page, yet
        // still fit whole itself; otherwise page 2 would open with a continued title.
        d.tables << reportTableOf(51) << reportTableOf(2, QStringLiteral("Second"));
        const ReportPageLayout layout = TypesetReportEngine::layoutPages(d);
        // The first ends at 531 + 51 x 42 + 14 = 2687; 2687 + 32 + 62 + 54 + 44 passes 2785.
        QCOMPARE(layout.pageCount(), 2);
        // The height of 62 and the absence of a plus show a first title, where a continued one
        // would be "Title+@215/52". It is still placed at 215, the top of the content on a later
        // page.
        QCOMPARE(layoutShape(layout.pages.at(1)).first(), QStringLiteral("Title@215/62"));
        QCOMPARE(layout.pages.at(1).first().tableIndex, 1);
    }

    void certificationPlace_data()
    {
        QTest::addColumn<int>("rows");
        QTest::addColumn<int>("notes");
        QTest::addColumn<int>("pages");
        QTest::addColumn<double>("top");
        QTest::addColumn<double>("height");
        // 42 rows end the table at 531 + 1764 + 14 + 32 = 2341; the panel of 240 + 26 n fits to 2785.
        QTest::newRow("fits with one note") << 42 << 1 << 1 << 2341.0 << 266.0;
        // Seven notes make the panel 240 + 7 x 26 = 422 high, ending at 2763. The eighth brings it
        // to 448 and its end to 2789, past 2785, so the whole panel moves to the next page and is
        // not split.
        QTest::newRow("fits with seven notes") << 42 << 7 << 1 << 2341.0 << 422.0;
        QTest::newRow("one note more: next page") << 42 << 8 << 2 << 215.0 << 448.0;
        // Here the table closes at 531 + 52 x 42 + 14 = 2729 and the panel would start at 2761,
        // with 24 units left for its 240. The second page then holds the panel alone, without a
        // repeated title.
        QTest::newRow("after a full page") << 52 << 0 << 2 << 215.0 << 240.0;
    }
    void certificationPlace()
    {
        QFETCH(int, rows);
        QFETCH(int, notes);
        QFETCH(int, pages);
        QFETCH(double, top);
        QFETCH(double, height);
        TypesetDocument d;
        d.tables << reportTableOf(rows);
        for (int i = 0; i < notes; ++i)
            d.notes << QStringLiteral("Note %1").arg(i + 1);
        const ReportPageLayout layout = TypesetReportEngine::layoutPages(d);
        QCOMPARE(layout.pageCount(), pages);
        const LayoutBlock last = layout.pages.last().last();
        QCOMPARE(last.kind, int(LayoutBlock::Certification));
        QCOMPARE(last.top, top);
        QCOMPARE(last.height, height);
        // The panel belongs to no table and no row, which the layout marks with -1 in both
        // indexes.
        QCOMPARE(last.tableIndex, -1);
        QCOMPARE(last.rowIndex, -1);
    }
};

ZUVENIKA_TEST_MAIN(TstReportLayout)
#include "tst_reportlayout.moc"
