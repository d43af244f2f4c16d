// The page painter: the furniture and accents of the five themes, the tiles, the status badges,
// the monogram and the logo, the cuts of long texts, what is left undrawn, the faces, and the QR
// seal read back by a real decoder. Pages are painted one pixel a page unit, so the geometry of
// the sheet can be checked pixel by pixel; texts are read from a recording paint device.
#include "OutputReaders.h"
#include "RecordingPaintDevice.h"
#include "ShotsOut.h"
#include "StoreFixture.h"
#include "TestRegistry.h"

#include "ReportSamples.h"

#include "core/Clock.h"
#include "services/reports/ReportFaces.h"
#include "services/reports/TypesetReportEngine.h"

#include <QBuffer>
#include <QFontDatabase>
#include <QFontMetricsF>
#include <QPainter>
#include <QSet>
#include <QTest>

using namespace zuvenika;
using test::RecordingPaintDevice;
using test::reportColumn;
using test::reportRow;

namespace {

// The fixed time is near midday in UTC, so it falls on the same calendar day at offsets from -11
// to +12 hours. The stamp text expected in cuts() contains that day.
const QDateTime kPaintDay = QDateTime::fromString(QStringLiteral("2026-03-10T11:05:09Z"), Qt::ISODate);

// The page at one pixel a page unit (2100 x 2970), or at the given size.
QImage paintedPage(const TypesetDocument& d, int page, QSize size = QSize(2100, 2970))
{
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    // A new QImage has undefined pixels. White also gives the tests a known ground: places that
    // the painter leaves alone are checked against #FFFFFF.
    image.fill(Qt::white);
    QPainter p(&image);
    // At the default size one page unit is one pixel, so tops from layoutPages can be used
    // directly as y coordinates. At another size they must be scaled first, as the QR test does.
    TypesetReportEngine::paintPage(&p, QRectF(QPointF(0, 0), size), d, page);
    return image;
}

// The page's texts and drawing calls, at one device unit a page unit.
std::unique_ptr<RecordingPaintDevice> recordedPage(const TypesetDocument& d, int page,
                                                   QRectF target = {0, 0, 2100, 2970})
{
    // The painter keeps a pointer to the device. As the device lives on the heap, returning the
    // unique_ptr moves only the ownership and not the object, and the painter ends while the
    // device still exists.
    auto device = std::make_unique<RecordingPaintDevice>(2100, 2970);
    QPainter p(device.get());
    TypesetReportEngine::paintPage(&p, target, d, page);
    return device;
}

// The tolerance applies to red, green and blue separately and alpha is not looked at. A tolerance
// of 0 asks for the exact colour, which suits flat fills; lines, gradients and JPEG data get some
// slack.
bool nearColour(QColor seen, const QColor& wanted, int tolerance = 3)
{
    return std::abs(seen.red() - wanted.red()) <= tolerance && std::abs(seen.green() - wanted.green()) <= tolerance
        && std::abs(seen.blue() - wanted.blue()) <= tolerance;
}

QString describedPixel(const QImage& image, int x, int y)
{
    return QStringLiteral("(%1, %2) is %3").arg(x).arg(y).arg(image.pixelColor(x, y).name());
}

// This is a macro because QVERIFY2 returns from the function it stands in: the test stops at the
// first wrong pixel, and the failure is reported at the line of the test and not in a helper.
#define VERIFY_PIXEL(image, x, y, colour, tolerance)                                                                   \
    QVERIFY2(nearColour((image).pixelColor((x), (y)), QColor(colour), (tolerance)),                                    \
             qPrintable(describedPixel((image), (x), (y)) + QStringLiteral(", wanted ") + QColor(colour).name()))

// The runs whose text is exactly `text`.
QList<test::RecordedText> runsOf(const RecordingPaintDevice& device, const QString& text)
{
    QList<test::RecordedText> found;
    for (const test::RecordedText& t : device.texts())
        if (t.text == text)
            found << t;
    return found;
}

// The buffer writes straight into the byte array, which therefore has to be declared first and
// outlive it. Base64 is pure ASCII, so the Latin-1 conversion loses nothing.
QString base64Image(const QImage& image, const char* format)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format);
    return QString::fromLatin1(bytes.toBase64());
}

QImage solidImage(int width, int height, const QColor& colour)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(colour);
    return image;
}

// One table with a status column, one row whose status is `status`.
TypesetDocument statusDocument(const QString& column, const QString& status, ReportRowStyle style)
{
    TypesetDocument d;
    ReportTable t;
    t.title = QStringLiteral("Invoices");
    // The widths are shares, not units: 3 and 1 give the second column the last quarter of the
    // 1804 units of the content, so it starts 1353 in. The badge test computes its sample point
    // from this.
    t.columns = {reportColumn(QStringLiteral("Invoice"), 3), reportColumn(column, 1, 132)};
    t.rows << reportRow({QStringLiteral("INV-2026-0001"), status}, style);
    d.tables << t;
    return d;
}

} // namespace

// Each look is checked in one of two ways: colours at chosen points of a painted image, or the
// texts, fonts and colours recorded by a paint device. Several tests use both on the same
// document, and ask layoutPages for the row or panel whose place they need.
class TstReportPainter : public QObject
{
    Q_OBJECT

private slots:
    // The clock is fixed for all tests of the class, as the printed stamp carries the date, and
    // released after the last one.
    void initTestCase() { Clock::setFixedNow(kPaintDay); }
    void cleanupTestCase() { Clock::clearFixedNow(); }

    void furniture_data()
    {
        QTest::addColumn<QString>("theme");
        QTest::addColumn<QString>("primary");
        QTest::addColumn<QString>("deep");
        QTest::addColumn<QString>("accent");
        QTest::newRow("navy_gold") << "navy_gold"
                                   << "#1E1B4B"
                                   << "#0F172A"
                                   << "#D97706";
        QTest::newRow("emerald") << "emerald"
                                 << "#064E3B"
                                 << "#022C22"
                                 << "#10B981";
        QTest::newRow("indigo") << "indigo"
                                << "#312E81"
                                << "#1E1B4B"
                                << "#0EA5E9";
        QTest::newRow("crimson") << "crimson"
                                 << "#7F1D1D"
                                 << "#450A0A"
                                 << "#D97706";
        QTest::newRow("charcoal") << "charcoal"
                                  << "#0F172A"
                                  << "#020617"
                                  << "#64748B";
        // The capital letter makes this key unknown: theme keys are matched with their exact case,
        // and what does not match gets the default theme.
        QTest::newRow("unknown key: navy_gold") << "Emerald"
                                                << "#1E1B4B"
                                                << "#0F172A"
                                                << "#D97706";
        QTest::newRow("empty key: navy_gold") << ""
                                              << "#1E1B4B"
                                              << "#0F172A"
                                              << "#D97706";
    }
    void furniture()
    {
        QFETCH(QString, theme);
        QFETCH(QString, primary);
        QFETCH(QString, deep);
        QFETCH(QString, accent);
        const TypesetDocument d = test::twoTableReport(theme);
        // The loop paints index 1, and an index equal to the page count is not drawn at all.
        // Without two pages the checks of the second would fail on a blank image.
        QCOMPARE(d.pageCount, 2);
        for (int page : {0, 1}) {
            const QImage image = paintedPage(d, page);
            VERIFY_PIXEL(image, 1050, 10, deep, 0);       // top band
            VERIFY_PIXEL(image, 1050, 28, accent, 0);     // accent strip
            // The frame and the hairline are thin, so their pixels may be blended and get a
            // tolerance. The gap between them at x = 96 must be pure white, which shows that they
            // are two separate lines.
            VERIFY_PIXEL(image, 92, 1500, "#CBD5E1", 12); // frame
            VERIFY_PIXEL(image, 96, 1500, "#FFFFFF", 0);
            VERIFY_PIXEL(image, 100, 1500, "#E2E8F0", 14); // inner hairline
            VERIFY_PIXEL(image, 1000, 2824, deep, 0);      // footer band
            VERIFY_PIXEL(image, 152, 2840, accent, 0);     // footer accent
        }
        const QImage first = paintedPage(d, 0);
        VERIFY_PIXEL(first, 152, 300, accent, 0);    // the title band's bar
        // The same point, y = 99, is white on the first page and in the primary colour on the
        // second, so the pair of checks proves that the band belongs to continuation pages only.
        VERIFY_PIXEL(first, 1000, 99, "#FFFFFF", 0); // no continuation band on page 1
        const QImage second = paintedPage(d, 1);
        VERIFY_PIXEL(second, 1000, 99, primary, 0); // continuation band
        VERIFY_PIXEL(second, 1000, 152, accent, 0);
    }

    // Five tiles, each 344.8 wide with 20 between; red wins over green; the figure in the accent.
    void tiles()
    {
        TypesetDocument d;
        // The last two arguments are the green and the red mark. The fifth tile sets both to show
        // which one wins; those without either take the indigo bar.
        d.tiles = {test::reportTile("OVERDUE", "KES 9,100.00", false, true), test::reportTile("PAID", "KES 1.00", true),
                   test::reportTile("PLAIN", "4"), test::reportTile("PLAIN 2", "5"),
                   test::reportTile("BOTH", "KES 2.00", true, true)};
        const QImage image = paintedPage(d, 0);
        const char* const accents[] = {"#DC2626", "#059669", "#4F46E5", "#4F46E5", "#DC2626"};
        for (int k = 0; k < 5; ++k) {
            // The width comes from (1804 - 4 x 20) / 5 = 344.8. The tiles start at 148, 512.8,
            // 877.6 and so on, and the fifth ends at 1952, the right edge of the content.
            const double left = 148 + k * (344.8 + 20);
            // Edges at fractions of a pixel are blended with the ground, so the samples lie about
            // two pixels inside the tile. For the first tile they are at x = 150 and 490, and the
            // gap is sampled at 494.
            const int inLeft = int(left) + 2;
            const int inRight = int(left + 344.8) - 2;
            VERIFY_PIXEL(image, inLeft, 336, accents[k], 0);
            VERIFY_PIXEL(image, inRight, 336, accents[k], 0);
            VERIFY_PIXEL(image, inRight, 350, "#EEF2FF", 0); // the tinted strip under the bar
            if (k < 4)
                VERIFY_PIXEL(image, int(left + 344.8) + 2, 400, "#FFFFFF", 0);
        }
        const auto device = recordedPage(d, 0);
        // These are the colours of the figures, not of the bars. Red is the same in both, green is
        // darker in the figure, and a plain tile has a dark figure under its indigo bar.
        const char* const figures[] = {"#DC2626", "#047857", "#0F172A", "#0F172A", "#DC2626"};
        int k = 0;
        for (const char* value : {"KES 9,100.00", "KES 1.00", "4", "5", "KES 2.00"}) {
            const auto runs = runsOf(*device, QString::fromLatin1(value));
            QCOMPARE(runs.size(), 1);
            // QCOMPARE evaluates its arguments once, so the increment here moves to the next
            // expected colour once for each value.
            QCOMPARE(runs.first().colour, QColor(figures[k++]));
            QCOMPARE(runs.first().font.family(), ReportFaces::process().mono);
        }
    }

    void statusBadges_data()
    {
        QTest::addColumn<QString>("column");
        QTest::addColumn<QString>("status");
        QTest::addColumn<int>("style");
        QTest::addColumn<QString>("fill"); // empty: no badge
        QTest::addColumn<QString>("ink");
        // UNPAID contains PAID but must come out amber, so a search for PAID may not claim it
        // first. The spaces and the small letters show that the status is trimmed and its case
        // ignored.
        QTest::newRow("UNPAID amber") << "Status"
                                      << " unpaid " << 0 << "#FEF3C7"
                                      << "#92400E";
        QTest::newRow("PAID green") << "Status"
                                    << "Paid" << 0 << "#D1FAE5"
                                    << "#065F46";
        // The status has more than the key word in it and still gets its colour, so the match is
        // not on the whole text.
        QTest::newRow("overdue amber") << "status"
                                       << "Overdue 30d" << 0 << "#FEF3C7"
                                       << "#92400E";
        QTest::newRow("liability in a type column") << "TYPE"
                                                    << "Liability" << 0 << "#FEF3C7"
                                                    << "#92400E";
        QTest::newRow("equity") << "Classification"
                                << "Equity" << 0 << "#EDE9FE"
                                << "#5B21B6";
        QTest::newRow("revenue") << "Type"
                                 << "Revenue" << 0 << "#ECFDF5"
                                 << "#047857";
        QTest::newRow("void") << "Status"
                              << "void" << 0 << "#FEE2E2"
                              << "#991B1B";
        QTest::newRow("other words blue") << "Status"
                                          << "Pending" << 0 << "#DBEAFE"
                                          << "#1E40AF";
        // A dash stands in the cell as ordinary text: no badge is drawn and the character keeps
        // the normal ink.
        QTest::newRow("em dash plain") << "Status"
                                       << "—" << 0 << ""
                                       << "#0F172A";
        // An empty ink tells the test to stop after the pixel check, since a blank status leaves
        // no text to look for.
        QTest::newRow("blank plain") << "Status"
                                     << "  " << 0 << ""
                                     << "";
        // The heading decides whether a cell can be a badge at all. Status, Type and
        // Classification qualify in any case; under another heading even PAID stays plain.
        QTest::newRow("another column plain") << "State"
                                              << "PAID" << 0 << ""
                                              << "#0F172A";
        QTest::newRow("a subtotal row plain") << "Status"
                                              << "PAID" << 2 << ""
                                              << "#0F172A";
    }
    void statusBadges()
    {
        QFETCH(QString, column);
        QFETCH(QString, status);
        QFETCH(int, style);
        QFETCH(QString, fill);
        QFETCH(QString, ink);
        const TypesetDocument d = statusDocument(column, status, ReportRowStyle(style));
        ReportPageBlock row;
        const ReportPageLayout layout = TypesetReportEngine::layoutPages(d);
        for (const ReportPageBlock& b : layout.pages.at(0))
            if (b.kind == ReportPageBlock::TableRow)
                row = b;
        // The status column starts at 148 + 3/4 of 1804; its badge 12 in and 8 down.
        const int x = 148 + 1353 + 12 + 4;
        // The sample is 4 units inside the badge's corner both ways, at x = 1517, away from the
        // rounded or blended edge and from the centred text. Where no badge is expected, the same
        // point shows the ground of the row, which for a subtotal is #F1F5F9.
        const int y = int(row.top) + 8 + 4;
        const QImage image = paintedPage(d, 0);
        VERIFY_PIXEL(image, x, y, fill.isEmpty() ? (style == 2 ? "#F1F5F9" : "#FFFFFF") : fill, 0);
        if (ink.isEmpty())
            return;
        const auto device = recordedPage(d, 0);
        // A badge prints its status trimmed and in capitals, while a plain cell prints it as
        // given. Searching for the wrong form would find no run.
        const QString shown = fill.isEmpty() ? status : status.trimmed().toUpper();
        const auto runs = runsOf(*device, shown);
        QVERIFY2(runs.size() == 1, qPrintable(device->textRuns().join(" | ")));
        QCOMPARE(runs.first().colour, QColor(ink));
        // The size tells the two cases apart as well: 12 pixels in a badge, 17 in a plain cell.
        QCOMPARE(runs.first().font.pixelSize(), fill.isEmpty() ? 17 : 12);
    }

    void monogram_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("initials");
        QTest::newRow("two words") << "Duka Bora Supermarket"
                                   << "DB";
        // Only the first two usable words count, so four words still give two initials, raised to
        // capitals.
        QTest::newRow("at most two") << "mama ngina kenyatta stores"
                                     << "MN";
        QTest::newRow("one word") << "Naivas"
                                  << "N";
        QTest::newRow("a digit") << "3M Kenya"
                                 << "3K";
        // A word of punctuation alone gives no initial and does not use up one of the two places:
        // the dash and the ampersand are passed over to reach Duka and Bora.
        QTest::newRow("words without letters skipped") << "- Duka & Bora"
                                                       << "DB";
        // With no letter or digit anywhere the badge shows the fixed ZS, the same as for a blank
        // name.
        QTest::newRow("no initials") << "*** ---"
                                     << "ZS";
        QTest::newRow("blank") << ""
                               << "ZS";
        QTest::newRow("Greek") << "ελληνικά τρόφιμα"
                               << "ΕΤ";
        QTest::newRow("accented") << "émile zola"
                                  << "ÉZ";
        QTest::newRow("Arabic-Indic digit") << "٣ Stars"
                                            << "٣S";
        QTest::newRow("Arabic letter") << "نجوم"
                                       << "ن";
        // The first letter takes two UTF-16 units. Taking a single QChar would cut it in half, and
        // its capital has to be looked up for the whole code point.
        QTest::newRow("a letter beyond the basic plane") << "𐐨ab Kiosk"
                                                         << "𐐀K";
    }
    void monogram()
    {
        QFETCH(QString, name);
        QFETCH(QString, initials);
        TypesetDocument d;
        d.businessName = name;
        const auto device = recordedPage(d, 0);
        QStringList serif;
        // The initials are found by their face, since the text itself is what is being tested.
        // This holds only as long as nothing else on this page uses the serif face; any other
        // serif text would be joined to them. Joining also allows the letters to be drawn as
        // separate runs.
        for (const test::RecordedText& t : device->texts())
            if (t.font.family() == ReportFaces::process().serif)
                serif << t.text;
        QCOMPARE(serif.join(QString()), initials);
        QCOMPARE(runsOf(*device, QStringLiteral("OFFICIAL")).size(), 1);
    }

    void logo_data()
    {
        QTest::addColumn<QString>("logo");
        QTest::addColumn<bool>("drawn");
        const QImage red = solidImage(40, 20, QColor(0xDD, 0x11, 0x22));
        const QString png = base64Image(red, "PNG");
        const QString gif = QStringLiteral("R0lGODlhAQABAIAAAP8AAAAAACwAAAAAAQABAAACAkQBADs=");
        QTest::newRow("PNG data URI") << "data:image/png;base64," + png << true;
        QTest::newRow("bare PNG base64 with spaces around") << "  " + png + "\n" << true;
        QTest::newRow("JPEG") << "data:image/jpeg;base64," + base64Image(red, "JPEG") << true;
        QTest::newRow("GIF the toolkit could read") << "data:image/gif;base64," + gif << false;
        QTest::newRow("BMP") << base64Image(red, "BMP") << false;
        QTest::newRow("PNG signature, broken body") << QString::fromLatin1(QByteArray("\x89PNG\r\n\x1a\n"
                                                                                      "broken")
                                                                               .toBase64())
                                                    << false;
        QTest::newRow("not base64") << "data:image/png;base64,@@not base64@@" << false;
        QTest::newRow("empty") << "" << false;
    }
    // A logo is drawn only from PNG or JPEG data; anything else gives the monogram badge.
    void logo()
    {
        QFETCH(QString, logo);
        QFETCH(bool, drawn);
        // This row proves something only if Qt itself can decode the GIF. Loading it here first
        // shows that the painter refuses it for its format and not because the data cannot be
        // read.
        if (QTest::currentDataTag() == QLatin1String("GIF the toolkit could read")) {
            QImage gif;
            QVERIFY(gif.loadFromData(QByteArray::fromBase64(logo.section(u',', 1).toLatin1())));
        }
        TypesetDocument d;
        d.businessName = QStringLiteral("Duka Bora");
        d.logoBase64 = logo;
        const QImage image = paintedPage(d, 0);
        if (drawn) {
            VERIFY_PIXEL(image, 152, 120, "#FFFFFF", 0); // the box's white ground
            // The tolerance of 8 covers the scaling and the JPEG row, whose compression can shift
            // the red a little.
            VERIFY_PIXEL(image, 214, 154, "#DD1122", 8); // the logo, scaled into the middle
        } else {
            VERIFY_PIXEL(image, 152, 120, "#0F172A", 24); // the badge's gradient from deep
        }
        const auto device = recordedPage(d, 0);
        // The word OFFICIAL belongs to the monogram badge, so its absence confirms that the logo
        // took the badge's place and was not painted over it.
        QCOMPARE(runsOf(*device, QStringLiteral("OFFICIAL")).isEmpty(), drawn);
    }

    // Long texts are cut where the sheet has room: the watermark's name at 26 characters and the
    // stamp's at 28; the reporting window and the preparer are printed whole, smaller where they
    // need it.
    // A figure of each currency side by side, or a note that says it was converted, is drawn whole
    // in a smaller size where it is wider than its tile; a figure that fits keeps its size.
    void tileTextsFitTheirTile()
    {
        TypesetDocument d;
        d.tiles = {test::reportTile("TOTAL COST VALUATION", "KES 1,250,000.00 · UGX 270,000.00"),
                   test::reportTile("PLAIN", "KES 2.00"), test::reportTile("C", "1"), test::reportTile("D", "2")};
        d.tiles[0].note = QStringLiteral("At unit buying cost, converted at the stored rates, as held on the day");
        // Four tiles are (1804 - 60) / 4 = 436 wide, and 28 units of padding leave 408 for text.
        // The number of tiles matters: with fewer, each would be wider and the long texts might
        // fit without shrinking.
        const double room = (1804 - 3 * 20) / 4.0 - 28;
        const auto device = recordedPage(d, 0);
        for (const QString& text : {d.tiles[0].valueText, d.tiles[0].note}) {
            // Finding exactly one run with the full text rules out a cut or a line break; the
            // width check after it then shows that the text was made smaller to fit.
            const auto runs = runsOf(*device, text);
            QCOMPARE(runs.size(), 1);
            QVERIFY2(QFontMetricsF(runs.first().font).horizontalAdvance(text) <= room, qPrintable(text));
        }
        const auto plain = runsOf(*device, QStringLiteral("KES 2.00"));
        QCOMPARE(plain.size(), 1);
        // 26 pixels is the normal size of a figure. It stays so beside a shrunken neighbour, as
        // each tile is fitted by itself.
        QCOMPARE(plain.first().font.pixelSize(), 26);
    }

    void cuts()
    {
        TypesetDocument d = test::twoTableReport();
        // The name is longer than both limits, so the two cuts give different results: capitals up
        // to "& R" are 26 characters, up to "& RET" 28. Spaces and the ampersand count too.
        d.businessName = QStringLiteral("Mombasa Road Wholesale & Retail Hypermarket");
        d.periodText = QStringLiteral("01 January 2026 to 31 December 2026 inclusive");
        d.preparedBy = QStringLiteral("Amina Wanjiru Kamau (Regional Finance Lead)");
        const auto first = recordedPage(d, 0);
        const QStringList runs = first->textRuns();
        QVERIFY2(runs.contains(QStringLiteral("MOMBASA ROAD WHOLESALE & R  ·  VERIFIED LEDGER")),
                 qPrintable(runs.join(" | ")));
        QVERIFY(runs.contains(d.periodText));
        QVERIFY(runs.contains(d.preparedBy));
        QVERIFY(runs.contains(d.businessName)); // the letterhead keeps it whole
        // The stamp stands in the certification panel, which closes the last page, so it has to be
        // looked for at index 1 and not on the first page.
        const QStringList last = recordedPage(d, 1)->textRuns();
        QVERIFY2(last.contains(QStringLiteral("MOMBASA ROAD WHOLESALE & RET")), qPrintable(last.join(" | ")));
        QVERIFY(last.contains(QStringLiteral("VERIFIED · 10 MAR 2026")));
        QVERIFY(last.contains(QStringLiteral("Page 2 of 2")));
        QVERIFY(last.contains(QStringLiteral("Ref: FIN-TB   ·   Page 2 of 2 (Continued)")));
        // The number is the place of the table in the document, counted from 1. The table began on
        // the first page, so its title is repeated with the continued mark.
        QVERIFY(last.contains(QStringLiteral("§ 2  Journal Lines (Continued)")));
        // The footer keeps the name whole, unlike the stamp, but shows only the first 16
        // characters of the digest. The expected text takes them from the document, so it does not
        // depend on a fixed hash.
        QVERIFY(
            last.contains(QStringLiteral("Mombasa Road Wholesale & Retail Hypermarket   ·   KRA eTIMS / Double-Entry "
                                         "GL   ·   SHA-256: ")
                          + d.digest.left(16)));
    }

    // A total's caption runs on over the empty cells after it; a short one leaves them blank.
    void totalCaptionRunsOverEmptyCells_data()
    {
        QTest::addColumn<QString>("caption");
        QTest::addColumn<bool>("inkInSecondColumn");
        QTest::newRow("long caption") << QStringLiteral("Shift Total (1,250 transactions)") << true;
        QTest::newRow("short caption") << QStringLiteral("Total") << false;
    }

    void totalCaptionRunsOverEmptyCells()
    {
        QFETCH(QString, caption);
        QFETCH(bool, inkInSecondColumn);
        TypesetDocument d;
        ReportTable t;
        t.title = QStringLiteral("Shift Transaction Log");
        // The shares add up to 9.0, the divisor used below to find the second column. Changing a
        // width here means changing 1.5, 2.8 and 9.0 there.
        t.columns = {reportColumn("Receipt", 1.5, 129, true), reportColumn("Time", 1.3, 129, true),
                     reportColumn("Customer", 2.2), reportColumn("Tender", 1.3),
                     reportColumn("VAT", 1.2, 130, true), reportColumn("Total", 1.5, 130, true)};
        t.rows << reportRow({caption, "", "", "", "KES 16.00", "KES 116.00"}, ReportRowStyle::GrandTotal);
        d.tables << t;
        const ReportPageLayout layout = TypesetReportEngine::layoutPages(d);
        // The start value of -1 lets the check after the loop catch a layout without a row, where
        // the scan would otherwise read pixels from the wrong place.
        double top = -1;
        for (const ReportPageBlock& b : layout.pages.first())
            if (b.kind == ReportPageBlock::TableRow)
                top = b.top;
        QVERIFY(top > 0);
        const QImage page = paintedPage(d, 0);
        // The second column, inside its edges, across the caption's line.
        const int from = int(148 + 1804 * 1.5 / 9.0) + 6;
        // The second column runs from 148 + 1804 x 1.5 / 9 = 448 to 709. Taking 6 off each side
        // gives x from 454 up to 703, which keeps the edges of the cell out of the count.
        const int to = int(148 + 1804 * 2.8 / 9.0) - 6;
        int ink = 0;
        // Pixels darker than a lightness of 120 count as ink. The ground of the row has to stay
        // lighter than that, or the short caption would seem to run over as well. The scan covers
        // 28 of the row's 60 units, away from its top and bottom edges.
        for (int x = from; x < to; ++x)
            for (int y = int(top) + 12; y < int(top) + 40; ++y)
                if (page.pixelColor(x, y).lightness() < 120)
                    ++ink;
        QCOMPARE(ink > 0, inkInSecondColumn);
    }

    // A caption wider than its column, followed by a count, runs on with the count over the empty
    // cells after them, so neither is cut or painted over the other.
    void wideCaptionRunsOnWithTheCount()
    {
        TypesetDocument d;
        ReportTable t;
        t.title = QStringLiteral("Active Product Catalog Valuation");
        // The first column gets 1804 x 1.2 / 11.2, about 193 units, too narrow for the caption at
        // the size of a total. The count belongs to the second column, which starts at about 341,
        // so it has to give way.
        t.columns = {reportColumn("SKU / Code", 1.2, 129, true), reportColumn("Product Description", 2.6),
                     reportColumn("In Stock", 1.1, 130, true),   reportColumn("Unit Cost", 1.2, 130, true),
                     reportColumn("Sell Price", 1.2, 130, true), reportColumn("Cost Value", 1.4, 130, true),
                     reportColumn("Retail Value", 1.5, 130, true), reportColumn("Status", 1.0, 130)};
        t.rows << reportRow({"Total Catalog Valuation", "3 SKUs", "", "", "", "KES 120.00", "KES 195.00", ""},
                            ReportRowStyle::GrandTotal);
        d.tables << t;
        const auto device = recordedPage(d, 0);
        const auto caption = runsOf(*device, QStringLiteral("Total Catalog Valuation"));
        const auto count = runsOf(*device, QStringLiteral("3 SKUs"));
        QCOMPARE(caption.size(), 1);
        QCOMPARE(count.size(), 1);
        // The recorded position is taken as the left end of the run, so adding the advance width
        // in the run's own font gives where the caption stops.
        const double captionEnd =
            caption.first().at.x() + QFontMetricsF(caption.first().font).horizontalAdvance(caption.first().text);
        QVERIFY2(count.first().at.x() > captionEnd, qPrintable(QString::number(count.first().at.x()) + " <= "
                                                                 + QString::number(captionEnd)));
        // The count stays left of the first figure's column (In Stock to Sell Price are empty).
        QVERIFY(count.first().at.x() < 148 + 1804 * (1.2 + 2.6 + 1.1 + 1.2 + 1.2) / 11.2);
        QVERIFY(!runsOf(*device, QStringLiteral("KES 120.00")).isEmpty());
    }

    // A table without columns is its title and its row count.
    void tableWithoutColumns()
    {
        TypesetDocument d;
        d.tables << test::reportTableOf(3, QStringLiteral("Loose Rows"));
        // Only the columns go; the three rows stay in the table. The count in the title comes from
        // them, although the layout gives them no blocks and none of their cells is printed.
        d.tables[0].columns.clear();
        const QStringList runs = recordedPage(d, 0)->textRuns();
        QVERIFY(runs.contains(QStringLiteral("Loose Rows")));
        QVERIFY(runs.contains(QStringLiteral("3 Schedule Rows")));
        QVERIFY(!runs.contains(QStringLiteral("Line 1")) && !runs.contains(QStringLiteral("ITEM")));
    }

    void nothingDrawn_data()
    {
        QTest::addColumn<QRectF>("target");
        QTest::addColumn<int>("page");
        QTest::addColumn<bool>("drawn");
        QTest::newRow("a page drawn") << QRectF(0, 0, 210, 297) << 0 << true;
        // A target 4 units wide or high is too small and nothing is painted, and one such side is
        // enough. The limit itself is excluded, as 4.5 by 4.5 is drawn.
        QTest::newRow("4 wide") << QRectF(0, 0, 4, 297) << 0 << false;
        QTest::newRow("4 high") << QRectF(0, 0, 210, 4) << 0 << false;
        QTest::newRow("just over 4") << QRectF(0, 0, 4.5, 4.5) << 0 << true;
        // The sample report has two pages, so the valid indexes are 0 and 1. An index outside them
        // draws nothing at all, not even the bands and the frame.
        QTest::newRow("page index equal to the page count") << QRectF(0, 0, 210, 297) << 2 << false;
        QTest::newRow("negative page index") << QRectF(0, 0, 210, 297) << -1 << false;
    }
    void nothingDrawn()
    {
        QFETCH(QRectF, target);
        QFETCH(int, page);
        QFETCH(bool, drawn);
        const TypesetDocument d = test::twoTableReport();
        QCOMPARE(recordedPage(d, page, target)->drawingCalls() > 0, drawn);
    }

    void noPainter()
    {
        const TypesetDocument d = test::twoTableReport();
        // For a null painter and for one that was never begun there is nothing to compare
        // afterwards; the two calls pass by returning without a crash.
        TypesetReportEngine::paintPage(nullptr, QRectF(0, 0, 210, 297), d, 0);
        QPainter idle;
        TypesetReportEngine::paintPage(&idle, QRectF(0, 0, 210, 297), d, 0);
        QImage image(210, 297, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::red);
        QPainter p(&image);
        // The pen and the font are set to values that the page itself would hardly leave behind,
        // so a painter that is not restored shows up in the comparisons.
        p.setPen(Qt::green);
        p.setFont(QFont(QStringLiteral("DejaVu Sans"), 7));
        TypesetReportEngine::paintPage(&p, QRectF(0, 0, 210, 297), d, 0);
        QCOMPARE(p.pen().color(), QColor(Qt::green)); // the painter's state is given back
        QCOMPARE(p.font().family(), QStringLiteral("DejaVu Sans"));
        // The page is drawn in its own units into a target a tenth of that size, so the painter
        // must be scaled on the way. An identity transform afterwards shows that the scale was
        // undone.
        QCOMPARE(p.transform(), QTransform());
    }

    void facePick_data()
    {
        QTest::addColumn<QStringList>("wanted");
        QTest::addColumn<QStringList>("offered");
        QTest::addColumn<QString>("chosen");
        const QStringList serif = ReportFaces::serifWanted();
        // The order of the wanted list decides, not that of the offered one: Georgia is chosen
        // although DejaVu Serif is offered before it.
        QTest::newRow("first offered wins") << serif << QStringList{"DejaVu Serif", "Georgia"} << "Georgia";
        // The result is spelled as in the wanted list, so "liberation serif" comes back with its
        // capitals.
        QTest::newRow("letter case ignored") << serif << QStringList{"liberation serif"} << "Liberation Serif";
        // With no match the last wanted name is returned even though it was not offered, so the
        // list should end in a general family name.
        QTest::newRow("none offered: the last") << serif << QStringList{"Inter"} << "Serif";
        QTest::newRow("sans") << ReportFaces::sansWanted() << QStringList{"DejaVu Sans", "INTER"} << "Inter";
        QTest::newRow("mono") << ReportFaces::monoWanted() << QStringList{"Consolas", "DejaVu Sans Mono"}
                              << "DejaVu Sans Mono";
    }
    void facePick()
    {
        QFETCH(QStringList, wanted);
        QFETCH(QStringList, offered);
        QFETCH(QString, chosen);
        QCOMPARE(ReportFaces::firstOffered(wanted, offered), chosen);
    }

    // Chosen once for the process, from what the font database offers, and used for every run.
    void facesOfThePage()
    {
        const ReportFaces& faces = ReportFaces::process();
        // Comparing addresses shows that both calls give the same object, and not two equal ones
        // chosen separately.
        QCOMPARE(&ReportFaces::process(), &faces);
        const QStringList offered = QFontDatabase::families();
        QCOMPARE(faces.sans, ReportFaces::firstOffered(ReportFaces::sansWanted(), offered));
        QCOMPARE(faces.serif, ReportFaces::firstOffered(ReportFaces::serifWanted(), offered));
        QCOMPARE(faces.mono, ReportFaces::firstOffered(ReportFaces::monoWanted(), offered));
        const auto device = recordedPage(test::twoTableReport(), 0);
        QSet<QString> families;
        for (const test::RecordedText& t : device->texts())
            families.insert(t.font.family());
        // Comparing the sets for equality works both ways: each of the three faces is used on the
        // page, and no text falls back to a family outside them.
        QCOMPARE(families, (QSet<QString>{faces.sans, faces.serif, faces.mono}));
    }

    // The seal on the last page, painted at 300 dpi, read by zbarimg.
    void qrSealReadsBack()
    {
        TypesetDocument d = test::twoTableReport();
        d.businessName = QStringLiteral("Duka Bora · Naivasha Rd");
        // The payload contains the business name, so the document has to be finished after the
        // name is set; otherwise the seal would not carry the new one.
        ReportCommonTail::finish(d);
        // A sheet of 210 x 297 mm at 300 dpi is 2480 x 3508 pixels, enough to give the small
        // squares of the code several pixels each.
        const int width = qRound(300 * 210 / 25.4);
        const int height = qRound(300 * 297 / 25.4);
        // The panel is looked up on the last page of the layout, and the painted page is chosen by
        // the document's own page count. The two must agree, or the crop would be taken from a
        // page without a seal.
        const QImage page = paintedPage(d, d.pageCount - 1, QSize(width, height));
        ReportPageBlock seal;
        const ReportPageLayout layout = TypesetReportEngine::layoutPages(d);
        for (const ReportPageBlock& b : layout.pages.last())
            if (b.kind == ReportPageBlock::Certification)
                seal = b;
        const double scale = width / 2100.0;
        // The panel's frame starts below the notes, at 24 units for each plus 6 above and 6 below.
        // The offsets here repeat those of the painter, so moving the seal there means changing
        // them too.
        const double panelTop = seal.top + 6 + 24 * d.notes.size() + 6;
        // The scale is 2480 / 2100, about 1.18, so the 138-unit box is about 163 pixels wide. The
        // rectangle is rounded outwards, and the 8 pixels added below keep some ground around the
        // code for the decoder.
        const QRect box = QRectF(1798 * scale, (panelTop + 44) * scale, 138 * scale, 138 * scale).toAlignedRect();
        const QByteArray read = test::decodeQrImage(page.copy(box.adjusted(-8, -8, 8, 8)));
        // The name has a character outside ASCII, so this also checks that the payload is encoded
        // and read back as UTF-8.
        QCOMPARE(QString::fromUtf8(read), d.qrPayload);
        QVERIFY(d.qrPayload.startsWith(QStringLiteral("ZUVENIKA-REPORT|FIN-TB|Duka Bora · Naivasha Rd|")));
    }

    void pagesAsShown_data()
    {
        QTest::addColumn<QString>("theme");
        for (const char* theme : {"navy_gold", "emerald", "indigo", "crimson", "charcoal"})
            QTest::newRow(theme) << QString::fromLatin1(theme);
    }
    // Page 1 and the continuation page at 130 dpi, as the statement preview shows them.
    void pagesAsShown()
    {
        QFETCH(QString, theme);
        const TypesetDocument d = test::twoTableReport(theme);
        for (int page : {0, 1}) {
            // 1075 x 1520 pixels is the 210 x 297 mm sheet at 130 dpi. No pixel is compared here;
            // the test asks only that the pictures can be painted and that the helper reports
            // success.
            const QImage image = paintedPage(d, page, QSize(1075, 1520));
            QVERIFY(test::saveShotIfAsked(image, QStringLiteral("report-%1-page%2.png").arg(theme).arg(page + 1)));
        }
    }
};

ZUVENIKA_TEST_MAIN(TstReportPainter)
#include "tst_reportpainter.moc"
