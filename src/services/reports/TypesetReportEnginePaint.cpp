// The page painter: one A4 page of a report in a fixed space of 2100 x 2970 page units, scaled to
// the target: the page furniture (bands, frame, watermark, footer), then the blocks the layout puts
// on the page (letterhead, table titles, heading rows, rows, closing rules, certification panel).
#include "services/reports/TypesetReportEngine.h"

#include "core/Clock.h"
#include "core/QrCodeGenerator.h"
#include "services/printing/PdfFileWriter.h"
#include "services/reports/ReportFaces.h"

#include <QByteArray>
#include <QFontMetricsF>
#include <QImage>
#include <QLinearGradient>
#include <QLocale>
#include <QPainter>
#include <QPen>

#include <algorithm>
#include <iterator>

namespace zuvenika {

namespace {

// Draws one page of a laid-out report through a QPainter, in fixed page units that a transform
// maps onto the target rectangle. paintPage lays the document out and hands over to
// paintLaidOutPage, which checks its input, sets the transform and runs a ReportPagePainter for
// that one page. The painter draws the furniture first, then the page's blocks in layout order,
// then the footer, so later parts lie over earlier ones. Blocks carry only indices and positions,
// so the layout must come from the same document that is painted.
constexpr double kSheetWidth = 2100;
constexpr double kSheetHeight = 2970;
// The margins are equal: 148 on the left, and 2100 - (148 + 1804) = 148 on the right.
constexpr double kContentLeft = 148;
constexpr double kContentWidth = 1804;
constexpr double kContentRight = kContentLeft + kContentWidth;
const QString kPageSeparator = QStringLiteral("   ·   ");

// The seven colours a theme sets.
struct ReportPalette
{
    QColor primary;
    QColor deep;
    QColor highlight;
    QColor accent;
    QColor tint;
    QColor totalTint;
    QColor stampInk;
};

ReportPalette reportPaletteOf(const QString& themeKey)
{
    // The colours are listed in the order of ReportPalette's fields, because the palette is filled
    // by position. A change to one order needs the same change in the other.
    struct Theme
    {
        const char* key;
        const char* colours[7];
    };
    // The first is also the palette of any key that names none.
    static const Theme themes[] = {
        {"navy_gold", {"#1E1B4B", "#0F172A", "#4F46E5", "#D97706", "#EEF2FF", "#ECFDF5", "#1D4ED8"}},
        {"emerald", {"#064E3B", "#022C22", "#059669", "#10B981", "#ECFDF5", "#F0FDF4", "#047857"}},
        {"indigo", {"#312E81", "#1E1B4B", "#6366F1", "#0EA5E9", "#EEF2FF", "#EFF6FF", "#4338CA"}},
        {"crimson", {"#7F1D1D", "#450A0A", "#E11D48", "#D97706", "#FFF1F2", "#FEF2F2", "#B91C1C"}},
        {"charcoal", {"#0F172A", "#020617", "#0284C7", "#64748B", "#F1F5F9", "#F8FAFC", "#334155"}},
    };
    // The match is exact and case-sensitive, so "Emerald" does not find "emerald" and gets the
    // first theme.
    const auto it = std::find_if(std::begin(themes), std::end(themes),
                                 [&](const Theme& t) { return themeKey == QLatin1String(t.key); });
    const Theme& t = it == std::end(themes) ? themes[0] : *it;
    const auto c = [&](int i) { return QColor(QLatin1String(t.colours[i])); };
    return {c(0), c(1), c(2), c(3), c(4), c(5), c(6)};
}

// These colours stay the same under every theme; only the ReportPalette colours change.
const QColor kPageInk(0x0F, 0x17, 0x2A);
const QColor kPageSlate(0x47, 0x55, 0x69);
const QColor kPageMuted(0x64, 0x74, 0x8B);
const QColor kPageRule(0xCB, 0xD5, 0xE1);
const QColor kPageHairline(0xE2, 0xE8, 0xF0);
const QColor kPageZebra(0xF8, 0xFA, 0xFC);
const QColor kPageGood(0x05, 0x96, 0x69);
const QColor kPageGoodText(0x04, 0x78, 0x57);
const QColor kPageAlert(0xDC, 0x26, 0x26);

// Works on its own copy, so the palette colour passed in is unchanged. Alpha runs from 0,
// invisible, to 255, opaque.
QColor withAlpha(QColor colour, int alpha)
{
    colour.setAlpha(alpha);
    return colour;
}

// The width is in page units and scales with the page. The square cap carries a line half its
// width past each end, which closes the corners where rules meet.
QPen pagePen(const QColor& colour, double width, Qt::PenStyle style = Qt::SolidLine)
{
    return QPen(colour, width, style, Qt::SquareCap, Qt::BevelJoin);
}

// The status badge colours of a cell text already upper-cased: the first group that has a word in it.
std::pair<QColor, QColor> badgeColours(const QString& text)
{
    struct Group
    {
        // Shorter lists are filled up with nullptr, which the search skips. Words match anywhere
        // in the text, so a stem such as "LIAB" also finds "LIABILITY".
        const char* words[4];
        const char* ink;
        const char* fill;
    };
    // Order decides when a text holds words of two groups, as the earlier one wins. The "UNPAID"
    // test picks the amber group by index 1, so that group must keep its place.
    static const Group groups[] = {
        {{"ASSET", "PAID", "STOCK", "DUTY"}, "#065F46", "#D1FAE5"},
        {{"LIAB", "REORDER", "UNPAID", "OVERDUE"}, "#92400E", "#FEF3C7"},
        {{"EQUITY", "SURPLUS", nullptr, nullptr}, "#5B21B6", "#EDE9FE"},
        {{"INCOME", "REVENUE", nullptr, nullptr}, "#047857", "#ECFDF5"},
        {{"EXPENSE", "COGS", "VOID", nullptr}, "#991B1B", "#FEE2E2"},
    };
    const auto colours = [](const Group& g) {
        return std::pair{QColor(QLatin1String(g.ink)), QColor(QLatin1String(g.fill))};
    };
    // "UNPAID" also holds "PAID": the amber group has it.
    if (text.contains(QLatin1String("UNPAID")))
        return colours(groups[1]);
    for (const Group& g : groups)
        for (const char* word : g.words)
            if (word && text.contains(QLatin1String(word)))
                return colours(g);
    // A text with none of the words gets a blue badge.
    return {QColor(0x1E, 0x40, 0xAF), QColor(0xDB, 0xEA, 0xFE)};
}

// Up to two initials: the first character of each word of the name, when it is a letter or a digit
// of any script, upper-cased; "ZS" when there is none.
QString monogramOf(const QString& businessName)
{
    QString initials;
    // Counts initials rather than the string's length, because one character may take two UTF-16
    // units, and upper-casing may turn one letter into two.
    int found = 0;
    for (const QString& word : businessName.split(u' ', Qt::SkipEmptyParts)) {
        // A character outside the basic plane is stored as a surrogate pair. Both halves are
        // joined here, since half a pair is neither a letter nor a digit and the word would be
        // passed over.
        char32_t first = word.at(0).unicode();
        if (word.at(0).isHighSurrogate() && word.size() > 1 && word.at(1).isLowSurrogate())
            first = QChar::surrogateToUcs4(word.at(0), word.at(1));
        // A skipped word does not use up one of the two places: "(New) Star Mart" gives "SM".
        if (!QChar::isLetter(first) && !QChar::isDigit(first))
            continue;
        initials += QString::fromUcs4(&first, 1).toUpper();
        if (++found == 2)
            break;
    }
    return initials.isEmpty() ? QStringLiteral("ZS") : initials;
}

// The stored logo, only when its payload is PNG or JPEG data; a null image otherwise.
QImage storedLogo(const QString& logoBase64)
{
    QString text = logoBase64.trimmed();
    // A data URI carries its payload after "base64,", and the 7 below is the length of that
    // marker. Text without the marker is taken as bare Base64.
    const qsizetype marker = text.indexOf(QLatin1String("base64,"));
    if (marker >= 0)
        text = text.mid(marker + 7);
    // Decoding is strict: one character outside the Base64 alphabet, even a line break inside the
    // payload, gives no logo, and the letterhead then shows the monogram.
    const auto decoded = QByteArray::fromBase64Encoding(text.toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
    if (!decoded || decoded.decoded.isEmpty())
        return QImage();
    const QByteArray& bytes = decoded.decoded;
    // The format is judged from the leading bytes, not from the type a data URI declares, and is
    // passed on so that only that decoder is tried. Data that fails to decode leaves the image
    // null.
    const char* format = bytes.startsWith("\x89PNG\r\n\x1a\n") ? "PNG"
        : bytes.startsWith("\xFF\xD8\xFF")                     ? "JPEG"
                                                               : nullptr;
    QImage image;
    if (format)
        image.loadFromData(bytes, format);
    return image;
}

// Paints a single page, with its pen, brush and font changes made directly on the painter it is
// given. Coordinates are page units, so the caller must have set the transform first. The helpers
// set the pen, brush or font they need before drawing, and no method relies on what an earlier one
// left behind.
class ReportPagePainter
{
public:
    // The page index must exist in the layout, as paint() reads that page without a check. At 1200
    // dpi the spacing scale is 96 / 1200 = 0.08; the lower bound of 1 keeps a device that reports
    // 0 dpi from causing a division by zero.
    ReportPagePainter(QPainter& p, const TypesetDocument& d, const ReportPageLayout& layout, int pageIndex)
        : p(p)
        , d(d)
        , layout(layout)
        , pageIndex(pageIndex)
        , palette(reportPaletteOf(d.themeKey))
        , faces(ReportFaces::process())
        , spacingScale(96.0 / std::max(1, p.device()->logicalDpiY()))
    {
    }

    // The watermark belongs to the furniture and has to come before the blocks, or it would lie
    // over the figures. The first page has the letterhead in place of the continuation band, which
    // ends at 154, above the 215 where blocks start on later pages.
    void paint()
    {
        paintFurniture();
        if (pageIndex > 0)
            paintContinuationBand();
        for (const ReportPageBlock& block : layout.pages.at(pageIndex))
            paintBlock(block);
        paintFooter();
    }

private:
    // Sizes are set in pixels, which the page transform treats as page units. A point size would
    // depend on the device's resolution and break the fixed positions. Each font of the page is
    // made here, so a setting that must hold for all text belongs here.
    QFont font(const QString& family, int pixels, int weight = 400, double spacing = 0, bool italic = false) const
    {
        QFont f(family);
        f.setPixelSize(pixels);
        f.setWeight(QFont::Weight(weight));
        if (spacing > 0)
            f.setLetterSpacing(QFont::AbsoluteSpacing, spacing * spacingScale);
        f.setItalic(italic);
        // Laid out alike at every scale, so a page reads the same on screen, in a PDF and on paper.
        f.setHintingPreference(QFont::PreferNoHinting);
        return PdfFileWriter::textFont(f);
    }
    QFont sans(int pixels, int weight = 400, double spacing = 0) const
    {
        return font(faces.sans, pixels, weight, spacing);
    }
    QFont mono(int pixels, int weight = 400) const { return font(faces.mono, pixels, weight); }

    // Text that does not fit is clipped at the rectangle, and wraps only when the flags ask for
    // it. Where a value may be long and must stay readable, fittedText is the one to use.
    void text(const QRectF& r, const QString& s, const QFont& f, const QColor& c,
              int flags = Qt::AlignLeft | Qt::AlignVCenter)
    {
        p.setFont(f);
        p.setPen(c);
        p.drawText(r, flags, s);
    }
    // A text that may be long drawn whole on one line: in a smaller size where it is wider than its
    // room (down to two thirds of its own), shortened with "…" only past that.
    void fittedText(const QRectF& r, const QString& s, const QFont& f, const QColor& c)
    {
        QFont fitted = f;
        // A tile figure of 26 may shrink to 17 and a metadata value of 13 to 8. Below 8 nothing
        // shrinks further, whatever the starting size.
        const int least = std::max(8, f.pixelSize() * 2 / 3);
        while (fitted.pixelSize() > least && QFontMetricsF(fitted).horizontalAdvance(s) > r.width())
            fitted.setPixelSize(fitted.pixelSize() - 1);
        text(r, QFontMetricsF(fitted).elidedText(s, Qt::ElideRight, r.width()), fitted, c);
    }
    // Leaves its pen and brush set on the painter, so code that calls drawRect directly must
    // choose its own brush first.
    void rounded(const QRectF& r, double radius, const QPen& pen, const QBrush& fill)
    {
        p.setPen(pen);
        p.setBrush(fill);
        p.drawRoundedRect(r, radius, radius);
    }
    void line(const QPointF& from, const QPointF& to, const QPen& pen)
    {
        p.setPen(pen);
        p.drawLine(from, to);
    }

    // ---- On every page -------------------------------------------------------------------------

    void paintFurniture()
    {
        p.fillRect(QRectF(0, 0, kSheetWidth, 24), palette.deep);
        p.fillRect(QRectF(0, 24, kSheetWidth, 8), palette.accent);
        // Without this the frames would be filled with whatever brush the painter still holds.
        p.setBrush(Qt::NoBrush);
        p.setPen(pagePen(kPageRule, 1.8));
        p.drawRect(QRectF(92, 56, 1916, 2858));
        p.setPen(pagePen(kPageHairline, 1));
        p.drawRect(QRectF(100, 64, 1900, 2842));
        // The saved state confines the shift and the rotation to the watermark. The origin moves
        // to the text's centre first, so it turns about its own middle, rising to the right.
        p.save();
        p.translate(1050, 1603.8);
        p.rotate(-32);
        // The name is cut to 26 characters to bound the length of the line, and an alpha of 9 out
        // of 255 keeps it faint behind the tables.
        text(QRectF(-900, -60, 1800, 120), d.businessName.toUpper().left(26) + QStringLiteral("  ·  VERIFIED LEDGER"),
             sans(68, 900, 4), withAlpha(palette.primary, 9), Qt::AlignCenter);
        p.restore();
    }

    void paintContinuationBand()
    {
        p.fillRect(QRectF(kContentLeft, 96, kContentWidth, 58), palette.primary);
        p.fillRect(QRectF(kContentLeft, 150, kContentWidth, 4), palette.accent);
        // The text area is 54 high, not 58, because the accent strip covers the band's last 4
        // units. Both texts share it, one from the left and one from the right.
        const QRectF band(166, 96, 1768, 54);
        text(band, d.businessName + kPageSeparator + d.title, sans(19, 700), Qt::white);
        // The three values are filled in by one arg call, so a "%2" inside a reference is printed
        // as it stands and not taken for a placeholder. The index is zero-based: 1 prints as page
        // 2.
        text(band,
             QStringLiteral("Ref: %1   ·   Page %2 of %3 (Continued)")
                 .arg(d.reference, QString::number(pageIndex + 1), QString::number(layout.pageCount())),
             sans(19, 700), Qt::white, Qt::AlignRight | Qt::AlignVCenter);
    }

    // Lies at 2822 to 2864, below the 2785 where the layout stops placing blocks. Only the first
    // 16 characters of the digest fit here; the seal on the certification panel prints it in full
    // length as text.
    void paintFooter()
    {
        p.fillRect(QRectF(kContentLeft, 2822, kContentWidth, 42), palette.deep);
        p.fillRect(QRectF(kContentLeft, 2822, 10, 42), palette.accent);
        text(
            QRectF(170, 2822, 1334.96, 42),
            QStringLiteral("%1   ·   %2   ·   SHA-256: %3").arg(d.businessName, d.taxAuthorityLabel, d.digest.left(16)),
            sans(14, 600), kPageHairline);
        text(QRectF(1482.96, 2822, 453.04, 42),
             QStringLiteral("Page %1 of %2").arg(pageIndex + 1).arg(layout.pageCount()), sans(15, 900), Qt::white,
             Qt::AlignRight | Qt::AlignVCenter);
    }

    // Table blocks find their table by index in the document. The layout gives -1 as the table
    // index of the letterhead and the panel, so those two cases must not look one up.
    void paintBlock(const ReportPageBlock& block)
    {
        switch (block.kind) {
        case ReportPageBlock::Header:
            // The letterhead is drawn at fixed positions and ignores the block's top and height. A
            // change in its size has to be matched in flowDocument, which only decides where the
            // first table begins.
            paintHeader();
            return;
        case ReportPageBlock::TableTitle:
            paintTableTitle(d.tables.at(block.tableIndex), block);
            return;
        case ReportPageBlock::TableHeader:
            paintTableHeader(d.tables.at(block.tableIndex), block);
            return;
        case ReportPageBlock::TableRow:
            paintTableRow(d.tables.at(block.tableIndex), block);
            return;
        case ReportPageBlock::TableEnd:
            // The rule is 2.8 thick and centred 2 units down, so it stays inside the closing
            // block, whether that is 10 or 14 high.
            line(QPointF(kContentLeft, block.top + 2), QPointF(kContentRight, block.top + 2),
                 pagePen(palette.primary, 2.8));
            return;
        case ReportPageBlock::Certification:
            paintCertification(block.top);
            return;
        }
    }

    // ---- Letterhead (page 1) -------------------------------------------------------------------

    void paintHeader()
    {
        paintLogoBox();
        // The name and address lines end at 300 + 1077 = 1377, 20 units short of the metadata
        // card.
        text(QRectF(300, 86, 1077, 42), d.businessName, sans(34, 900), kPageInk);
        text(QRectF(300, 128, 1077, 24), d.addressLine, sans(16, 600), palette.primary);
        text(QRectF(300, 154, 1077, 24), d.contactLine, sans(15), kPageSlate);
        rounded(QRectF(300, 183, 1077, 32), 6, pagePen(kPageRule, 1.2), palette.tint);
        text(QRectF(310, 183, 1057, 32), d.jurisdictionLine + kPageSeparator + d.taxAuthorityLabel, mono(13, 700),
             palette.primary);
        paintMetadataCard();
        paintTitleBand();
        if (!d.tiles.isEmpty())
            paintTiles();
        // Without tiles the chart takes their place at 334. With them it sits 18 units under their
        // lower edge: 334 + 142 + 18 = 494.
        if (!d.chartSlices.isEmpty())
            paintChart(d.tiles.isEmpty() ? 334 : 494);
    }

    void paintLogoBox()
    {
        const QRectF box(148, 88, 132, 132);
        const QImage logo = storedLogo(d.logoBase64);
        if (!logo.isNull()) {
            rounded(box, 14, pagePen(kPageRule, 1.8), Qt::white);
            // Fits the logo into 112 x 112 with its proportions kept, which leaves at least 10
            // units around it. A logo of 400 x 200 becomes 112 x 56, centred in the box.
            QSizeF size = QSizeF(logo.size());
            size.scale(112, 112, Qt::KeepAspectRatio);
            QRectF place(QPointF(0, 0), size);
            place.moveCenter(box.center());
            p.drawImage(place, logo);
            return;
        }
        QLinearGradient ground(box.topLeft(), box.bottomRight());
        ground.setColorAt(0, palette.deep);
        ground.setColorAt(1, palette.primary);
        rounded(box, 18, pagePen(palette.accent, 2.6), ground);
        rounded(QRectF(156, 96, 116, 116), 12, pagePen(withAlpha(Qt::white, 70), 1.4), Qt::NoBrush);
        // This area starts 14 units above the box so that the initials centre at 140 instead of
        // 154, leaving the lower part to the "OFFICIAL" strip.
        text(QRectF(148, 74, 132, 132), monogramOf(d.businessName), font(faces.serif, 46, 900), Qt::white,
             Qt::AlignCenter);
        rounded(QRectF(160, 188, 108, 22), 5, Qt::NoPen, palette.accent);
        text(QRectF(160, 188, 108, 22), QStringLiteral("OFFICIAL"), sans(11, 900, 0.8), Qt::white, Qt::AlignCenter);
    }

    void paintMetadataCard()
    {
        rounded(QRectF(1397, 88, 555, 132), 8, pagePen(palette.primary, 1.8), Qt::white);
        p.fillRect(QRectF(1397, 88, 555, 30), palette.primary);
        text(QRectF(1409, 88, 531, 30), QStringLiteral("DOCUMENT CONTROL & AUDIT METADATA"), sans(13, 900, 0.9),
             Qt::white);
        const QString rows[4][2] = {
            {QStringLiteral("REPORT ID / REF:"), d.reference + QStringLiteral("  (") + d.currency + u')'},
            {QStringLiteral("REPORTING WINDOW:"), d.periodText},
            {QStringLiteral("GENERATED TIMESTAMP:"), d.generatedAt},
            {QStringLiteral("PREPARED BY:"), d.preparedBy},
        };
        for (int i = 0; i < 4; ++i) {
            // Four rows of 25 below the 30-unit heading end at 218, just inside the card's lower
            // edge at 220. A fifth row would need a taller card.
            const double y = 118 + 25 * i;
            // The shading is one unit narrower than the card on each side, which keeps the card's
            // border visible.
            if (i % 2 == 1)
                p.fillRect(QRectF(1398, y, 553, 25), kPageZebra);
            line(QPointF(1397, y), QPointF(kContentRight, y), pagePen(kPageHairline, 1));
            text(QRectF(1407, y, 165, 25), rows[i][0], sans(12, 700), kPageMuted);
            // Period, reference and name can vary in length, so they shrink to the room they have
            // rather than being cut.
            fittedText(QRectF(1575, y, 369, 25), rows[i][1], i == 0 ? mono(13, 700) : sans(13, 700),
                       i == 0 ? palette.highlight : kPageInk);
        }
    }

    void paintTitleBand()
    {
        // Both points have the same y, so the colour runs purely from left to right across the
        // content width.
        QLinearGradient band(QPointF(kContentLeft, 0), QPointF(kContentRight, 0));
        band.setColorAt(0, palette.deep);
        band.setColorAt(1, palette.primary);
        rounded(QRectF(kContentLeft, 236, kContentWidth, 82), 10, Qt::NoPen, band);
        p.fillRect(QRectF(kContentLeft, 236, 10, 82), palette.accent);
        // Title and subtitle end at 174 + 1324 = 1498, just before the badge pill at 1502.
        text(QRectF(174, 246, 1324, 36), d.title, sans(30, 900), Qt::white);
        text(QRectF(174, 282, 1324, 26), d.subtitle, sans(15, 500), kPageHairline);
        const QRectF pill(1502, 256, 430, 42);
        rounded(pill, 8, pagePen(palette.accent, 1.8), withAlpha(Qt::white, 22));
        text(pill, d.badgeText, sans(13, 900, 0.8), Qt::white, Qt::AlignCenter);
    }

    // Needs at least one tile, since the width is divided by their number; paintHeader checks
    // that.
    void paintTiles()
    {
        const int n = int(d.tiles.size());
        // The tiles and the 20-unit gaps between them fill the content width. Four tiles are (1804
        // - 60) / 4 = 436 wide and start at 148, 604, 1060 and 1516.
        const double width = (kContentWidth - 20.0 * (n - 1)) / n;
        for (int k = 0; k < n; ++k) {
            const ReportSummaryTile& tile = d.tiles.at(k);
            const double x = kContentLeft + k * (width + 20);
            rounded(QRectF(x, 334, width, 142), 10, pagePen(kPageRule, 1.6), Qt::white);
            p.fillRect(QRectF(x, 334, width, 34), palette.tint);
            p.fillRect(QRectF(x, 334, width, 6),
                       tile.alert          ? kPageAlert
                           : tile.positive ? kPageGood
                                           : palette.highlight);
            text(QRectF(x + 14, 342, width - 28, 24), tile.caption, sans(13, 900, 0.7), palette.primary);
            // A figure of each currency side by side, or a note that says it was converted, is
            // drawn smaller rather than cut at the tile's edge.
            fittedText(QRectF(x + 14, 378, width - 28, 48), tile.valueText, mono(26, 900),
                       tile.alert          ? kPageAlert
                           : tile.positive ? kPageGoodText
                                           : kPageInk);
            fittedText(QRectF(x + 14, 432, width - 28, 28), tile.note, sans(14, 600), kPageSlate);
        }
    }

    static QColor sliceColour(const ReportChartSlice& slice)
    {
        const QColor c = QColor::fromString(slice.colorHex);
        return c.isValid() ? c : kPageMuted; // a colour text that names none draws grey
    }

    void paintChart(double c)
    {
        rounded(QRectF(kContentLeft, c, kContentWidth, 122), 10, pagePen(kPageRule, 1.5), kPageZebra);
        text(QRectF(164, c + 8, 1772, 22),
             d.chartTitle.isEmpty() ? QStringLiteral("VISUAL PROPORTION & DISTRIBUTION ANALYSIS") : d.chartTitle,
             sans(13, 900, 0.8), palette.primary);
        // The bar keeps 16 units free on both sides of the panel, running from 164 to 1936.
        constexpr double barLeft = 164;
        constexpr double barWidth = 1772;
        rounded(QRectF(barLeft, c + 34, barWidth, 24), 6, Qt::NoPen, kPageHairline);
        // A negative amount counts as nothing, in the total as in its own share, so no slice gets
        // a negative width.
        double total = 0;
        for (const ReportChartSlice& s : d.chartSlices)
            total += std::max(0.0, s.amount);
        // With no amounts to speak of, dividing by 1 avoids a division by zero, and amounts of
        // zero show a share of 0.0%.
        if (total <= 0.001)
            total = 1;
        const int n = int(d.chartSlices.size());
        double x = barLeft;
        for (int i = 0; i < n; ++i) {
            const ReportChartSlice& s = d.chartSlices.at(i);
            const double free = barLeft + barWidth - x;
            // A slice gets at least 2% of the bar, so a share of 0.5% is 35.44 units wide instead
            // of 8.86. These minimums can add up to more than the bar, hence the limit to the free
            // room. The last slice takes what remains, which makes the bar end flush.
            const double width = i == n - 1 ? free : std::min(free, std::clamp(s.amount / total, 0.02, 1.0) * barWidth);
            // When earlier slices have used up the bar, nothing is drawn here; the legend below
            // still lists the slice.
            if (width > 1) {
                p.fillRect(QRectF(x, c + 34, width, 24), sliceColour(s));
                line(QPointF(x + width, c + 34), QPointF(x + width, c + 58), pagePen(Qt::white, 2));
            }
            x += width;
        }
        // A fixed locale keeps the decimal point the same on every machine.
        const QLocale english(QLocale::English, QLocale::UnitedStates);
        const double column = barWidth / std::max(1, n);
        for (int k = 0; k < n; ++k) {
            const ReportChartSlice& s = d.chartSlices.at(k);
            const double cx = barLeft + k * column;
            rounded(QRectF(cx, c + 72, 14, 14), 3, Qt::NoPen, sliceColour(s));
            // The legend gives the share computed from the amount, not the width drawn in the bar,
            // which may have been raised to the minimum.
            const QString share = english.toString(std::max(0.0, s.amount) / total * 100, 'f', 1);
            fittedText(QRectF(cx + 20, c + 68, column - 24, 20), QStringLiteral("%1 (%2%)").arg(s.label, share),
                       sans(13, 700), kPageInk);
            text(QRectF(cx + 20, c + 90, column - 24, 20), s.amountText, mono(13, 700), sliceColour(s));
        }
    }

    // ---- Tables --------------------------------------------------------------------------------

    // The left edge and width of each column: its weight's share of the content width.
    static QList<std::pair<double, double>> columnSpans(const ReportTable& table)
    {
        // Negative weights count as zero. Weights of 1, 2 and 1 give widths of 451, 902 and 451,
        // starting at 148, 599 and 1501.
        double sum = 0;
        for (const ReportTableColumn& c : table.columns)
            sum += std::max(0.0, c.weight);
        QList<std::pair<double, double>> spans;
        double x = kContentLeft;
        for (const ReportTableColumn& c : table.columns) {
            // If no column has a positive weight, the width is split evenly, which also avoids
            // dividing by zero.
            const double share = sum > 0 ? std::max(0.0, c.weight) / sum : 1.0 / double(table.columns.size());
            spans.append({x, share * kContentWidth});
            x += share * kContentWidth;
        }
        return spans;
    }

    void paintTableTitle(const ReportTable& table, const ReportPageBlock& block)
    {
        const double t = block.top;
        p.fillRect(QRectF(kContentLeft, t + 8, 8, 36), palette.highlight);
        QString heading = table.section.isEmpty() ? table.title : table.section + QStringLiteral("  ") + table.title;
        if (block.continued)
            heading += QStringLiteral(" (Continued)");
        text(QRectF(166, t + 6, 1564, 38), heading, sans(24, 900), palette.deep);
        const QRectF pill(1752, t + 10, 200, 30);
        rounded(pill, 6, pagePen(kPageRule, 1.2), palette.tint);
        // Counts the rows of the whole table, not those on this page, so a continued title shows
        // the same number.
        text(pill, QStringLiteral("%1 Schedule Rows").arg(table.rows.size()), sans(13, 700), palette.primary,
             Qt::AlignCenter);
        // The description appears only under the first title. The layout gives a continued title
        // 52 units, and a description line would run to 72, into the heading row.
        if (!block.continued && !table.description.isEmpty())
            text(QRectF(166, t + 46, 1786, 26), table.description, sans(15), kPageSlate);
    }

    void paintTableHeader(const ReportTable& table, const ReportPageBlock& block)
    {
        const double t = block.top;
        const double h = block.height;
        p.fillRect(QRectF(kContentLeft, t, kContentWidth, h), palette.primary);
        p.fillRect(QRectF(kContentLeft, t + h - 4, kContentWidth, 4), palette.accent);
        // Heading and rows compute their spans by the same method, which keeps the columns aligned
        // from block to block.
        const auto spans = columnSpans(table);
        for (int k = 0; k < spans.size(); ++k) {
            const auto [x, w] = spans.at(k);
            const ReportTableColumn& column = table.columns.at(k);
            // The text has 12 units of padding at either side and stops above the accent strip. A
            // title wider than its column is cut.
            text(QRectF(x + 12, t + 2, w - 24, h - 6), column.title.toUpper(), sans(15, 900, 0.5), Qt::white,
                 column.alignment);
            if (k + 1 < spans.size())
                line(QPointF(x + w, t + 6), QPointF(x + w, t + h - 8), pagePen(withAlpha(Qt::white, 45), 1));
        }
    }

    void paintTableRow(const ReportTable& table, const ReportPageBlock& block)
    {
        // The layout makes row blocks only for tables that have columns, so the code below may
        // rely on a first column.
        const ReportTableRow& row = table.rows.at(block.rowIndex);
        const double t = block.top;
        const double h = block.height;
        const QRectF area(kContentLeft, t, kContentWidth, h);
        switch (row.style) {
        case ReportRowStyle::Section:
            p.fillRect(area, palette.tint);
            p.fillRect(QRectF(kContentLeft, t, 7, h), palette.highlight);
            break;
        case ReportRowStyle::Subtotal:
            p.fillRect(area, QColor(0xF1, 0xF5, 0xF9));
            break;
        case ReportRowStyle::GrandTotal:
            // The fill stops 8 units early to leave a plain strip for the closing rules. In a row
            // 60 high the tint ends at 52.
            p.fillRect(QRectF(kContentLeft, t, kContentWidth, h - 8), palette.totalTint);
            break;
        default:
            // The shading follows the row's place in the table, not on the page, so a page break
            // does not restart the pattern.
            if (block.rowIndex % 2 == 1)
                p.fillRect(area, kPageZebra);
        }
        const QPen hairline = pagePen(kPageHairline, 1);
        line(area.bottomLeft(), area.bottomRight(), hairline);
        line(area.topLeft(), area.bottomLeft(), hairline);
        line(area.topRight(), area.bottomRight(), hairline);
        const bool total = row.style == ReportRowStyle::Subtotal || row.style == ReportRowStyle::GrandTotal;
        if (total)
            line(QPointF(kContentLeft, t + 1), QPointF(kContentRight, t + 1), pagePen(palette.primary, 2));
        const auto spans = columnSpans(table);
        // A total's caption runs on over the empty cells after it ("Shift Total (12 transactions)"
        // under a narrow number column), rather than being cut at its own column.
        int captionSpan = 1;
        // Stays 1 unless the first cells are to run together. Section and normal rows skip the
        // search below and keep each cell in its own column.
        int leading = 1; // the cells painted one after another as the caption
        if (total) {
            // Reading a missing cell gives an empty text, so a row with fewer cells than columns
            // works too. For "Shift Total", "", "", "450.00" the span becomes 3, and the amount
            // stays in the fourth column.
            while (captionSpan < spans.size() && row.cells.value(captionSpan).trimmed().isEmpty())
                ++captionSpan;
            // A caption too wide for its own column and followed by a short text ("Total Catalog
            // Valuation", "3 SKUs") runs on with that text over the empty cells after both.
            int texts = 1;
            while (texts < spans.size() && !row.cells.value(texts).trimmed().isEmpty())
                ++texts;
            // For "Total Catalog Valuation", "3 SKUs", "", "", "900.00" texts is 2 and end is 4:
            // the two texts may spread over four columns, and the amount keeps the fifth.
            int end = texts;
            while (end < spans.size() && row.cells.value(end).trimmed().isEmpty())
                ++end;
            const QFontMetricsF caption(cellFont(table.columns.at(0), 0, row));
            // Cells run together only when the caption has a text right after it, empty cells
            // follow that text, and the caption is wider than its column less the 24 units of
            // padding. Otherwise each text stays under its own heading.
            if (captionSpan == 1 && texts > 1 && end > texts
                && caption.horizontalAdvance(row.cells.value(0)) > spans.at(0).second - 24) {
                leading = texts;
                captionSpan = end;
            }
        }
        for (int k = 0; k < spans.size(); ++k) {
            const auto [x, w] = spans.at(k);
            // Column lines are left out inside a caption's span, where they would cross the text,
            // and in section rows.
            if (k > 0 && row.style != ReportRowStyle::Section && k >= captionSpan)
                line(QPointF(x, t), QPointF(x, t + h), hairline);
            if (k > 0 && k < captionSpan)
                continue;
            // The first cell reaches to the right edge of the last column it spans; with a span of
            // 1 that is its own width.
            const double width = k == 0 ? spans.at(captionSpan - 1).first + spans.at(captionSpan - 1).second - x : w;
            if (k > 0 || leading == 1) {
                paintCell(table.columns.at(k), k, row, row.cells.value(k), x, width, t, h);
                continue;
            }
            double at = x;
            for (int i = 0; i < leading; ++i) {
                // A copy, so that the alignment can be changed. A right-aligned second text would
                // otherwise jump to the far end of the span instead of following the caption.
                ReportTableColumn column = table.columns.at(i);
                column.alignment = Qt::AlignLeft | Qt::AlignVCenter;
                const QString cell = row.cells.value(i);
                paintCell(column, i, row, cell, at, x + width - at, t, h);
                // Measured in the font paintCell uses. The 36 added leaves that much space between
                // the texts: a caption 300 wide at 148 puts the next cell at 484.
                at += QFontMetricsF(cellFont(column, i, row)).horizontalAdvance(cell) + 36;
            }
        }
        // These two rules close the table, thin above thick, which is why the layout adds no
        // closing block after a last row of this style. At a height of 60 they lie at 51 and 58.
        if (row.style == ReportRowStyle::GrandTotal) {
            line(QPointF(kContentLeft, t + h - 9), QPointF(kContentRight, t + h - 9), pagePen(palette.deep, 1.8));
            line(QPointF(kContentLeft, t + h - 2), QPointF(kContentRight, t + h - 2), pagePen(palette.deep, 3.4));
        }
    }

    // Recognised by the heading text alone, in any case but as a whole: "Status" gets badges,
    // "Payment Status" does not. Renaming a heading can therefore change how its cells are drawn.
    static bool isStatusColumn(const ReportTableColumn& column)
    {
        const QString title = column.title.toLower();
        return title == QLatin1String("type") || title == QLatin1String("status")
            || title == QLatin1String("classification");
    }

    // The face of a plain cell (status badges have their own).
    QFont cellFont(const ReportTableColumn& column, int k, const ReportTableRow& row) const
    {
        const QString& family = column.monospace ? faces.mono : faces.sans;
        switch (row.style) {
        case ReportRowStyle::Section:
            // Section rows use the sans face even in a monospaced column.
            return sans(18, 900);
        case ReportRowStyle::Subtotal:
            return font(family, 17, 700);
        case ReportRowStyle::GrandTotal:
            return font(family, 19, 900);
        default:
            return font(family, column.monospace ? 16 : 17, column.monospace && k == 0 ? 700 : 500);
        }
    }

    void paintCell(const ReportTableColumn& column, int k, const ReportTableRow& row, const QString& cell, double x,
                   double w, double t, double h)
    {
        const QString trimmed = cell.trimmed();
        // Blank cells and a lone dash stay plain text, as do the cells of section and total rows,
        // even in a status column.
        if (row.style == ReportRowStyle::Normal && isStatusColumn(column) && !trimmed.isEmpty()
            && trimmed != QStringLiteral("—")) {
            const QString word = trimmed.toUpper();
            const auto [ink, fill] = badgeColours(word);
            // The badge starts at the column's left padding whatever the alignment, and is at most
            // 150 wide. In a row 42 high it is 26 high.
            const QRectF badge(x + 12, t + 8, std::min(w - 24, 150.0), h - 16);
            rounded(badge, 6, Qt::NoPen, fill);
            text(badge, word, sans(12, 900), ink, Qt::AlignCenter);
            return;
        }
        QColor colour = kPageInk;
        if (row.style == ReportRowStyle::Section)
            colour = palette.primary;
        else if (row.style == ReportRowStyle::GrandTotal)
            colour = palette.deep;
        const QFont f = cellFont(column, k, row);
        // Only the first column is indented: an indent of 10 moves its text 18 units in. The width
        // shrinks by the same amount, so the right edge stays in place.
        const double indent = k == 0 ? row.indent * 1.8 : 0;
        // A grand total's text is centred in the upper 50 of its 60 units, above the two rules.
        const double height = row.style == ReportRowStyle::GrandTotal ? h - 10 : h;
        text(QRectF(x + 12 + indent, t, w - 24 - indent, height), cell, f, colour, column.alignment);
    }

    // ---- Certification panel -------------------------------------------------------------------

    void paintCertification(double top)
    {
        double y = top + 6;
        // A note has one line of 24 units and is cut, not wrapped, if it is longer. The layout
        // reserves space by the number of notes, so wrapping would need a change there too.
        for (const QString& note : d.notes) {
            text(QRectF(kContentLeft, y, kContentWidth, 24), note, font(faces.sans, 14, 400, 0, true), kPageSlate);
            y += 24;
        }
        if (!d.notes.isEmpty())
            y += 6;
        // Each third is about 601 units wide: preparer, reviewer and seal.
        constexpr double third = kContentWidth / 3;
        rounded(QRectF(kContentLeft, y, kContentWidth, 196), 10, pagePen(kPageRule, 1.6), kPageZebra);
        p.fillRect(QRectF(kContentLeft, y, kContentWidth, 30), palette.primary);
        text(QRectF(162, y, 1776, 30),
             QStringLiteral("OFFICIAL CERTIFICATION, AUTHORIZATION SIGNATURES & DIGITAL AUDIT SEAL"),
             sans(13, 900, 0.9), Qt::white);
        for (double x : {kContentLeft + third, kContentLeft + 2 * third})
            line(QPointF(x, y + 30), QPointF(x, y + 196), pagePen(kPageRule, 1.2));
        // Leaves 18 units of padding on both sides of a column's text.
        const double width = third - 36;
        const double q = y + 42;

        const double preparer = 166;
        paintSignatureColumn(preparer, y, q, width, d.preparerCaption, QStringLiteral("PREPARED & VERIFIED BY"),
                             QStringLiteral("Authorized Preparer Signature & Date"));
        // The preparer's own name field comes first; when it is empty, the name from the metadata
        // card is used.
        text(QRectF(preparer, q + 24, width, 24), d.preparerName.isEmpty() ? d.preparedBy : d.preparerName,
             sans(15, 700), kPageInk, Qt::AlignLeft | Qt::AlignTop);
        text(QRectF(preparer, q + 48, width, 20), QStringLiteral("Timestamp: ") + d.generatedAt, sans(13), kPageSlate,
             Qt::AlignLeft | Qt::AlignTop);

        const double reviewer = kContentLeft + third + 18;
        paintSignatureColumn(reviewer, y, q, width, d.reviewerCaption, QStringLiteral("REVIEWED & APPROVED BY"),
                             QStringLiteral("Director / Auditor Signature & Stamp"));
        paintAuditStamp(reviewer, q, width);

        // The narrower width keeps the text clear of the QR box: it starts near 1367 and ends at
        // 1788, 10 units before the box.
        paintSeal(kContentLeft + 2 * third + 16, y, q, third - 180);
    }

    // The caption hangs from q, while the signature line is placed from the panel's top y, so the
    // lines of both columns stay level. The space between is left for signing. A caption from the
    // document is upper-cased, the default is printed as it is.
    void paintSignatureColumn(double x, double y, double q, double width, const QString& caption,
                              const QString& defaultCaption, const QString& signatureCaption)
    {
        const int topLeft = Qt::AlignLeft | Qt::AlignTop;
        text(QRectF(x, q, width, 20), caption.isEmpty() ? defaultCaption : caption.toUpper(), sans(12, 900),
             palette.primary, topLeft);
        line(QPointF(x, y + 162), QPointF(x + width - 20, y + 162), pagePen(kPageInk, 1.5));
        text(QRectF(x, y + 166, width, 20), signatureCaption, sans(13), kPageMuted, topLeft);
    }

    void paintAuditStamp(double x, double q, double width)
    {
        // Slightly transparent, so that what lies beneath shows through the ink.
        const QColor ink = withAlpha(palette.stampInk, 185);
        const double s = width - 60;
        p.save();
        // The origin moves to the stamp's centre before the turn, so it tilts in place. Before the
        // tilt it spans q + 24 to q + 98, between the caption and the signature line.
        p.translate(x + 30 + s / 2, q + 61);
        p.rotate(-4);
        const QRectF stamp(-s / 2, -37, s, 74);
        rounded(stamp, 8, pagePen(ink, 2.4), Qt::NoBrush);
        rounded(stamp.adjusted(5, 5, -5, -5), 5, pagePen(ink, 1.2, Qt::DashLine), Qt::NoBrush);
        // Places a line of text by its distance from the stamp's top edge, in the tilted
        // coordinates, so the three lines tilt along with the frame.
        const auto band = [&](double offset, double height) {
            return QRectF(stamp.left() + 6, stamp.top() + offset, s - 12, height);
        };
        text(band(6, 18), QStringLiteral("★ OFFICIAL AUDIT STAMP ★"), sans(11, 900, 0.8), ink, Qt::AlignCenter);
        text(band(26, 22), d.businessName.toUpper().left(28), sans(13, 900), ink, Qt::AlignCenter);
        // This is the day of painting, taken from Clock, whereas the preparer's timestamp comes
        // from the document. The English locale fixes the month names whatever the system
        // language.
        const QString today =
            QLocale(QLocale::English, QLocale::UnitedStates).toString(Clock::today(), QStringLiteral("dd MMM yyyy"));
        text(band(48, 18), (QStringLiteral("VERIFIED · ") + today).toUpper(), mono(11, 700), ink, Qt::AlignCenter);
        p.restore();
    }

    void paintSeal(double x, double y, double q, double width)
    {
        const int topLeft = Qt::AlignLeft | Qt::AlignTop;
        text(QRectF(x, q, width, 20), QStringLiteral("✓ CRYPTOGRAPHIC SEAL"), sans(12, 900), kPageGood, topLeft);
        text(QRectF(x, q + 24, width, 38), QStringLiteral("SHA-256:\n") + d.digest, mono(12, 700), kPageInk,
             topLeft | Qt::TextWordWrap);
        text(QRectF(x, q + 72, width, 64),
             QStringLiteral("Scan QR to verify document authenticity, currency (") + d.currency
                 + QStringLiteral("), and zero-variance balance."),
             sans(12, 600), kPageSlate, topLeft | Qt::TextWordWrap);
        // The box is placed from the right side of the panel, ending at 1936, and does not move
        // with the text beside it.
        const QRectF box(1798, y + 44, 138, 138);
        rounded(box, 6, pagePen(kPageRule, 1.5), Qt::white);
        // The code is encoded afresh from the document's payload on each painting. It keeps 6
        // units of white inside the box and uses dark ink on white under every theme, as scanners
        // depend on a light margin and strong contrast.
        QrCodeGenerator::paint(&p, box.adjusted(6, 6, -6, -6),
                               QrCodeGenerator::encodeText(d.qrPayload, QrCodeGenerator::Ecc::Low), kPageInk, Qt::white,
                               2, false);
    }

    // Painter, document and layout are held by reference and must outlive this object;
    // paintLaidOutPage uses it as a temporary within one statement.
    QPainter& p;
    const TypesetDocument& d;
    const ReportPageLayout& layout;
    const int pageIndex;
    const ReportPalette palette;
    const ReportFaces& faces;
    // The toolkit widens absolute letter spacing by the device's resolution over 96 dpi, although
    // pixel sizes stay as set: a PDF or printer page at 1200 dpi would spread the letters of a
    // caption twelve times as far as the screen and cut it. Given in 96-dpi units, the spacing
    // comes out alike on every device.
    const double spacingScale;
};

} // namespace

// Suits a single page on demand. A caller that paints many pages can lay out once and call
// paintLaidOutPage for each, which spares a new layout per page.
void TypesetReportEngine::paintPage(QPainter* painter, const QRectF& target, const TypesetDocument& document,
                                    int pageIndex)
{
    // Tested before the layout is built, so an unusable call returns early and draws nothing. The
    // upper limit of the page index is only known from the layout and is checked in
    // paintLaidOutPage.
    if (!painter || !painter->isActive() || target.width() <= 4 || target.height() <= 4 || pageIndex < 0)
        return;
    // Laid out again on every call: the document is all the painter keeps.
    paintLaidOutPage(painter, target, document, layoutPages(document), pageIndex);
}

void TypesetReportEngine::paintLaidOutPage(QPainter* painter, const QRectF& target, const TypesetDocument& document,
                                           const ReportPageLayout& layout, int pageIndex)
{
    // The checks are repeated because this method can also be called directly with a layout made
    // earlier.
    if (!painter || !painter->isActive() || target.width() <= 4 || target.height() <= 4 || pageIndex < 0
        || pageIndex >= layout.pageCount())
        return;
    // Paired with restore() at the end, so the caller gets back its own transform, pen, brush,
    // font and render hints.
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setRenderHint(QPainter::TextAntialiasing);
    painter->setRenderHint(QPainter::SmoothPixmapTransform);
    // Fills the page while the painter still uses the caller's coordinates, in which the target is
    // given.
    painter->fillRect(target, Qt::white);
    // The shift must come before the scaling, or the target's offset would be scaled as well.
    painter->translate(target.topLeft());
    // A target of 1050 x 1485 gives a factor of 0.5 both ways. Width and height scale separately,
    // so a target with other proportions than 2100 x 2970 stretches the page.
    painter->scale(target.width() / kSheetWidth, target.height() / kSheetHeight);
    ReportPagePainter(*painter, document, layout, pageIndex).paint();
    painter->restore();
}

} // namespace zuvenika
