// A report out of the program: page images at the resolution asked, PDFs read back with poppler
// (pages, title, creator, page furniture, lettering as the screen shows it), printing through the
// print dialog's stand-in, and the CSV byte for byte with its guard against formulas; a failed
// write leaves the file that was there.
#include "FileSizeLimit.h"
#include "OutputReaders.h"
#include "PrintTargetStandIns.h"
#include "TestRegistry.h"

#include "ReportSamples.h"

#include "services/printing/PrintOutcome.h"
#include "services/reports/ReportCommonTail.h"
#include "services/reports/TypesetReportEngine.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>


using namespace zuvenika;
using zuvenika::test::FileSizeLimit;
using test::reportColumn;
using test::reportRow;

namespace {

// A file that cannot be opened reads as empty bytes, the same as an empty file. The callers
// compare with text that is not empty, so a missing file fails their comparison.
QByteArray exportedBytes(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Opening with WriteOnly creates the file or empties the one there. A write error gives -1 and a
// short write a smaller count, so neither equals the size and both return false.
bool putExportedBytes(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

// A finished document of one described table of `rows` rows, without tiles.
TypesetDocument oneTableReport(int rows)
{
    // Starts from the two-table sample so that the header fields are filled, then drops tiles,
    // chart and notes: the row count alone then moves the page breaks. The finishing step comes
    // last, after the table is replaced, because the tests read the page count and digest of the
    // finished document.
    TypesetDocument d = test::twoTableReport();
    d.tiles.clear();
    d.chartSlices.clear();
    d.chartTitle.clear();
    d.notes.clear();
    d.tables = {test::reportTableOf(rows)};
    ReportCommonTail::finish(d);
    return d;
}

// Picks one "Name:   value" line out of what pdfinfo prints. The multiline option lets ^ and $
// match at each line, so the name has to start a line. The field goes into the pattern unescaped
// and must therefore be a plain word. No matching line gives an empty string.
QString pdfInfoField(const QString& path, const QString& field)
{
    const QRegularExpression line(QStringLiteral("^%1:\\s*(.*)$").arg(field), QRegularExpression::MultilineOption);
    return line.match(test::runTool(QStringLiteral("pdfinfo"), {path})).captured(1).trimmed();
}

// The first and last column where the banner pill of the title band shows its white lettering, at
// a page width of 909 pixels: the pill spans 650 to 836, the dark band 64 to 844.
std::pair<int, int> bannerLettering(const QImage& page)
{
    // Rows 111 to 128, as QRect's bottom() is top + height - 1. These are fixed pixels, so the
    // page must be drawn at 110 dpi: 210 mm / 25.4 * 110 is 909 pixels.
    const QRect pill(650, 111, 187, 18);
    // Both stay -1 when no light pixel is found, which the caller's check that the lettering
    // starts past 650 turns into a failure.
    int first = -1, last = -1;
    // The scan is wider than the pill on both sides, so lettering that spills out of it is still
    // measured. It stops at 843, inside the dark band, because the white page beyond the band
    // would count as lettering.
    for (int x = 600; x <= 843; ++x) {
        for (int y = pill.top(); y <= pill.bottom(); ++y) {
            // On a grey scale of 0 to 255, only clearly light pixels count, not the darker blended
            // edges of letters. One such pixel is enough for a column, hence the break.
            if (qGray(page.pixel(x, y)) > 200) {
                if (first < 0)
                    first = x;
                last = x;
                break;
            }
        }
    }
    return {first, last};
}

// The CSV fixture: quotes, commas and line breaks inside fields, formulas and numbers, a row wider
// than its columns and a table without rows.
TypesetDocument csvReport()
{
    // This document is not passed through the finishing step: digest and generation time are set
    // by hand, so the expected bytes can be written out as constants.
    TypesetDocument d;
    d.businessName = QStringLiteral("Duka \"Bora\", Ltd");
    d.title = QStringLiteral("Customer Balances");
    d.periodText = QStringLiteral("01 Mar 2026 — 10 Mar 2026");
    d.generatedAt = QStringLiteral("10 Mar 2026, 14:05:09");
    d.digest = QStringLiteral("ABCDEF0123456789ABCDEF01");
    ReportTable balances;
    balances.section = QStringLiteral("§ 1");
    balances.title = QStringLiteral("Open Balances");
    balances.columns = {reportColumn(QStringLiteral("Customer")), reportColumn(QStringLiteral("Amount (KES)"))};
    // Pairs that look alike but are treated differently: "-12.5%", "+4" and "-1,234.50" are
    // numbers and stay as they are, while "-2+3" and "+254 700" only begin like numbers and get a
    // leading apostrophe. So do fields that begin with =, @, a tab or a carriage return. A
    // carriage return in the middle of a field does not call for one.
    balances.rows = {reportRow({QStringLiteral("=HYPERLINK(x)"), QStringLiteral("-12.5%")}),
                     reportRow({QStringLiteral("-2+3"), QStringLiteral("+4")}),
                     reportRow({QStringLiteral("+254 700"), QStringLiteral("-1,234.50")}),
                     reportRow({QStringLiteral("Line\nbreak, comma"), QStringLiteral("say \"hi\"")}),
                     reportRow({QStringLiteral("cr\rinside"), QStringLiteral("@SUM(A1)")}),
                     reportRow({QStringLiteral("\tTabbed"), QStringLiteral("\rreturn")}),
                     reportRow({QStringLiteral("Wider"), QStringLiteral("1.00"), QStringLiteral("extra")})};
    // The section is left unset, so the heading line of this table is expected to begin with the
    // space that otherwise parts section and title.
    ReportTable empty;
    empty.title = QStringLiteral("Written Off");
    empty.columns = {reportColumn(QStringLiteral("Invoice")), reportColumn(QStringLiteral("Amount"))};
    d.tables = {balances, empty};
    return d;
}

} // namespace

// Slots that share a name with a _data slot run once for each of its rows. Exports go to a
// temporary folder of the test's own, apart from the one case that aims at a folder where nothing
// can be created.
class TstReportExport : public QObject
{
    Q_OBJECT

private slots:
    // Sizes are A4 in pixels: 210 mm / 25.4 * 120 is 992 and 297 mm / 25.4 * 120 is 1403. Page
    // indexes count from 0, so in a document of two pages 1 is the last, and 2 and -1 lie outside.
    void pageImage_data()
    {
        QTest::addColumn<int>("dpi");
        QTest::addColumn<int>("page");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<bool>("white");
        // By the resolution alone this would be about 83 by 117 pixels. The expected size is one
        // pixel per millimetre instead, so very low resolutions do not shrink the image further.
        QTest::newRow("10 dpi") << 10 << 0 << QSize(210, 297) << false;
        QTest::newRow("120 dpi") << 120 << 0 << QSize(992, 1403) << false;
        QTest::newRow("130 dpi, page 2") << 130 << 1 << QSize(1075, 1520) << false;
        // A page outside the document still gives an image of full size, only blank.
        QTest::newRow("past the last page") << 120 << 2 << QSize(992, 1403) << true;
        QTest::newRow("before the first page") << 130 << -1 << QSize(1075, 1520) << true;
    }
    void pageImage()
    {
        QFETCH(int, dpi);
        QFETCH(int, page);
        QFETCH(QSize, size);
        QFETCH(bool, white);
        const TypesetDocument d = test::twoTableReport();
        // The data rows rely on this count: with a third page, index 2 would no longer be past the
        // end.
        QCOMPARE(d.pageCount, 2);
        const QImage image = TypesetReportEngine::renderPageImage(d, page, dpi);
        QCOMPARE(image.size(), size);
        QCOMPARE(image.format(), QImage::Format_ARGB32_Premultiplied);
        // Size and format must match the rendered image, or the two would differ whatever their
        // pixels. A new QImage holds undefined pixels until it is filled.
        QImage blank(size, QImage::Format_ARGB32_Premultiplied);
        blank.fill(Qt::white);
        // Checks both ways: a page outside the document must be wholly white, and a real page must
        // have something drawn on it.
        QCOMPARE(image == blank, white);
    }

    // One table on each side of the breaks: page 1 full of rows with the certification moved on,
    // a row more on page 2, a continuation page full, a row more on page 3.
    void pdfPages_data()
    {
        QTest::addColumn<int>("rows");
        QTest::addColumn<int>("pages");
        // Page 1 holds 50 rows and a continuation page 58, so page 2 ends at row 50 + 58 = 108.
        // The certification panel needs room as well: it fits under 43 rows but not under 44, and
        // at 108 rows it stands on page 3 without any row.
        QTest::newRow("43 rows: one page") << 43 << 1;
        QTest::newRow("44 rows: the panel moves on") << 44 << 2;
        QTest::newRow("50 rows fill page 1") << 50 << 2;
        QTest::newRow("51 rows: one continues") << 51 << 2;
        QTest::newRow("108 rows fill page 2") << 108 << 3;
        QTest::newRow("109 rows: one on page 3") << 109 << 3;
    }
    void pdfPages()
    {
        QFETCH(int, rows);
        QFETCH(int, pages);
        const TypesetDocument d = oneTableReport(rows);
        // Checked before the file is written, so a wrong page break shows up here and not as a
        // fault of the PDF.
        QCOMPARE(d.pageCount, pages);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("report.pdf"));
        QVERIFY(TypesetReportEngine::exportPdf(path, d));
        QCOMPARE(test::pdfPages(path), pages);
        QCOMPARE(pdfInfoField(path, QStringLiteral("Title")), d.title);
        QCOMPARE(pdfInfoField(path, QStringLiteral("Creator")), QStringLiteral("Zuvenika Rovez"));
        // A4 in points: 210 / 25.4 * 72 is 595.28 and 297 / 25.4 * 72 is 841.89, which toSize()
        // rounds to 595 by 842.
        QCOMPARE(test::pdfPageSizePoints(path).toSize(), QSize(595, 842));
        // Pages of the PDF count from 1 here, while renderPageImage counts from 0.
        for (int page = 1; page <= pages; ++page) {
            const QString text = test::pdfText(path, page);
            const QString of = QStringLiteral("Page %1 of %2").arg(page).arg(pages);
            QVERIFY2(text.contains(of), qPrintable(of + " missing from: " + text));
            QVERIFY2(text.contains(d.digest.left(16)), qPrintable(text));
            QVERIFY2(text.contains(d.reference), qPrintable(text));
            // Expected on each page after the first, even where only the panel moved on, as with
            // 44 rows.
            QCOMPARE(text.contains(QStringLiteral("(Continued)")), page > 1);
        }
        // The last row is on the page the breaks put it: 50 rows on page 1, 58 on a continuation page.
        const int lastRowPage = rows <= 50 ? 1 : rows <= 108 ? 2 : 3;
        // The space after the number keeps a longer number with the same beginning from matching.
        // The page is not simply the last one: 108 rows make three pages, but row 108 is on page
        // 2.
        const QString lastRow = QStringLiteral("Line %1 ").arg(rows);
        QVERIFY2(test::pdfText(path, lastRowPage).contains(lastRow), qPrintable(lastRow));
    }

    // The PDF letters its captions as the page image does: the banner's lettering spans the same
    // columns, not spread out and cut by the printer's resolution.
    void pdfLettersAsTheScreen()
    {
        const TypesetDocument d = test::twoTableReport();
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("banner.pdf"));
        QVERIFY(TypesetReportEngine::exportPdf(path, d));
        // 110 dpi gives the page width of 909 pixels that bannerLettering counts in. Page 1 of the
        // PDF and index 0 of the renderer are the same page.
        const QImage fromPdf = test::pdfPageImage(path, 1, 110);
        const QImage painted = TypesetReportEngine::renderPageImage(d, 0, 110);
        QVERIFY(qAbs(fromPdf.width() - painted.width()) <= 1 && qAbs(fromPdf.height() - painted.height()) <= 1);
        const auto [pdfFirst, pdfLast] = bannerLettering(fromPdf);
        const auto [imageFirst, imageLast] = bannerLettering(painted);
        // The painted image is the yardstick, so its own lettering is checked first. Without this,
        // two pages that both lack lettering would agree at -1.
        QVERIFY2(imageFirst > 650 && imageLast < 840, qPrintable(QStringLiteral("%1..%2").arg(imageFirst).arg(imageLast)));
        // A few pixels of play, since the two images come from different renderers that smooth
        // letter edges differently.
        QVERIFY2(qAbs(pdfFirst - imageFirst) <= 4 && qAbs(pdfLast - imageLast) <= 4,
                 qPrintable(QStringLiteral("PDF %1..%2, image %3..%4")
                                .arg(pdfFirst)
                                .arg(pdfLast)
                                .arg(imageFirst)
                                .arg(imageLast)));
    }

    // Header and chart texts longer than 38 characters (the period) and 28 (a chart legend) are
    // printed whole.
    void longTextsPrintWhole()
    {
        TypesetDocument d = test::twoTableReport();
        // 46 characters, past the 38 this test is about; the two branch names below have 41 and
        // 40, past the 28 of a legend.
        d.periodText = QStringLiteral("For the Period 01 Mar 2026 through 31 Mar 2026");
        d.preparedBy = QStringLiteral("Wanjiku Kamau-Otieno (Finance & Administration Manager)");
        ReportTable stock;
        stock.title = QStringLiteral("Stock by Branch");
        stock.columns = {reportColumn(QStringLiteral("Branch")), reportColumn(QStringLiteral("Value (KES)"))};
        // The values add up to 200,000, which gives the shares of 60.0% and 40.0% looked for in
        // the text.
        stock.rows = {reportRow({QStringLiteral("Merchandise Inventory at Westlands Branch"), QStringLiteral("120,000.00")}),
                      reportRow({QStringLiteral("Cold Room Stock at Industrial Area Depot"), QStringLiteral("80,000.00")})};
        d.tables = {stock};
        // With the sample's slices gone, the legend texts expected below can only come from the
        // stock table. This has to happen before the document is finished.
        d.chartSlices.clear();
        ReportCommonTail::finish(d);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("long.pdf"));
        QVERIFY(TypesetReportEngine::exportPdf(path, d));
        const QString text = test::pdfText(path, 1);
        for (const QString& whole : {d.periodText, d.preparedBy,
                                     QStringLiteral("Merchandise Inventory at Westlands Branch (60.0%)"),
                                     QStringLiteral("Cold Room Stock at Industrial Area Depot (40.0%)")})
            QVERIFY2(text.contains(whole), qPrintable(whole + " missing from: " + text));
    }

    void csvBytes()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("balances.csv"));
        QVERIFY(TypesetReportEngine::exportCsv(path, csvReport()));
        // Each field is quoted, with inner quotes doubled and line breaks kept raw, and a blank
        // line follows the heading block and each table. The third field of the wide row is kept
        // though the table has two columns. The guarding apostrophe stands inside the quotes.
        const QByteArray expected = QStringLiteral("\"Duka \"\"Bora\"\", Ltd\",\"Customer Balances\",\"01 Mar 2026 — 10 "
                                                   "Mar 2026\"\n"
                                                   "\"Generated\",\"10 Mar 2026, 14:05:09\",\"SHA256:"
                                                   "ABCDEF0123456789ABCDEF01\"\n"
                                                   "\n"
                                                   "\"§ 1 Open Balances\"\n"
                                                   "\"Customer\",\"Amount (KES)\"\n"
                                                   "\"'=HYPERLINK(x)\",\"-12.5%\"\n"
                                                   "\"'-2+3\",\"+4\"\n"
                                                   "\"'+254 700\",\"-1,234.50\"\n"
                                                   "\"Line\nbreak, comma\",\"say \"\"hi\"\"\"\n"
                                                   "\"cr\rinside\",\"'@SUM(A1)\"\n"
                                                   "\"'\tTabbed\",\"'\rreturn\"\n"
                                                   "\"Wider\",\"1.00\",\"extra\"\n"
                                                   "\n"
                                                   "\" Written Off\"\n"
                                                   "\"Invoice\",\"Amount\"\n"
                                                   "\n")
                                        .toUtf8();
        const QByteArray written = exportedBytes(path);
        QCOMPARE(written, expected);
        QVERIFY(!written.startsWith("\xEF\xBB\xBF"));
    }

    // A write that cannot be made, or that fails once the file is open, is no export: false, and
    // the file that was at the path stays as it was, with no working file left beside it.
    void failedWriteKeepsTheEarlierFile_data()
    {
        QTest::addColumn<bool>("pdf");
        QTest::addColumn<QString>("how");
        for (const bool pdf : {true, false}) {
            const char* kind = pdf ? "PDF" : "CSV";
            // The three ways fail at different moments: no file can be made at all, the working
            // file's name is taken, or the file opens and the writing then fails.
            QTest::addRow("%s, unwritable folder", kind) << pdf << "folder";
            QTest::addRow("%s, working file blocked", kind) << pdf << "blocked";
            QTest::addRow("%s, write fails after opening", kind) << pdf << "capped";
        }
    }
    void failedWriteKeepsTheEarlierFile()
    {
        QFETCH(bool, pdf);
        QFETCH(QString, how);
        QTemporaryDir dir;
        // Nobody can create folders under /proc, not even root, so this case also fails when the
        // tests run with full rights.
        const QString path = how == QLatin1String("folder") ? QStringLiteral("/proc/zuvenika-report/out.pdf")
                                                             : dir.filePath(QStringLiteral("report.out"));
        const QByteArray earlier = "the report exported yesterday\n";
        if (how != QLatin1String("folder"))
            QVERIFY(putExportedBytes(path, earlier));
        // A folder with the working file's name stands in the way, so no file can be opened for
        // writing there.
        if (how == QLatin1String("blocked"))
            QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("report.out.part")));
        // 120 rows make both the PDF and the CSV larger than the 1024 given as the limit, so the
        // capped write cannot succeed.
        const TypesetDocument d = oneTableReport(120);
        bool written = true;
        {
            // Held by a pointer so that only the capped case has a limit, and in a block of its
            // own so that it ends before the checks below.
            std::unique_ptr<FileSizeLimit> cap;
            if (how == QLatin1String("capped"))
                cap = std::make_unique<FileSizeLimit>(1024);
            written = pdf ? TypesetReportEngine::exportPdf(path, d) : TypesetReportEngine::exportCsv(path, d);
        }
        QVERIFY(!written);
        // No earlier file was put there, so there is nothing to compare.
        if (how == QLatin1String("folder"))
            return;
        QCOMPARE(exportedBytes(path), earlier);
        // Not asked of the blocked case, where the .part entry is the folder this test made
        // itself.
        if (how == QLatin1String("capped"))
            QVERIFY(!QFile::exists(path + QStringLiteral(".part")));
    }

    void print_data()
    {
        QTest::addColumn<bool>("accept");
        QTest::addColumn<int>("rows");
        QTest::newRow("cancelled") << false << 109;
        QTest::newRow("three pages, three sheets") << true << 109;
        QTest::newRow("one page") << true << 10;
    }
    void print()
    {
        QFETCH(bool, accept);
        QFETCH(int, rows);
        QTemporaryDir dir;
        test::ScopedPrintTargets targets(std::make_shared<test::StandInPrintTargets>(dir.path(), accept));
        const TypesetDocument d = oneTableReport(rows);
        PrintOutcome outcome;
        const bool printed = TypesetReportEngine::printReportDialog(nullptr, d, &outcome);
        QCOMPARE(printed, accept);
        // Compared as a whole list: exactly one dialog was opened, whether it was accepted or
        // cancelled.
        QCOMPARE(targets->dialogTitles, QStringList{QStringLiteral("Print Report — ") + d.title});
        QCOMPARE(outcome.dialogCancelled, !accept);
        if (!accept) {
            QVERIFY(!QFile::exists(targets->dialogPdf()));
            QCOMPARE(outcome.route, PrintOutcome::Route::NotPrinted);
            return;
        }
        QCOMPARE(outcome.route, PrintOutcome::Route::PdfFile);
        QCOMPARE(test::pdfPages(targets->dialogPdf()), d.pageCount);
        // A printed document is titled with reference and business name joined by an underscore,
        // unlike an exported PDF, whose title is the report's own.
        QCOMPARE(pdfInfoField(targets->dialogPdf(), QStringLiteral("Title")), d.reference + u'_' + d.businessName);
        const QString last = test::pdfText(targets->dialogPdf(), d.pageCount);
        // One arg() call replaces both %1 marks, so three pages give "Page 3 of 3".
        QVERIFY2(last.contains(QStringLiteral("Page %1 of %1").arg(d.pageCount)), qPrintable(last));
    }
};

// The .moc include has to follow the class, because a class with Q_OBJECT declared in a source
// file needs its generated code compiled in that same file.
ZUVENIKA_TEST_MAIN(TstReportExport)
#include "tst_reportexport.moc"
