/*
 * Lays out item labels in a grid and draws them to a preview image, a PDF file or a printer. Jobs
 * are first expanded into a flat list with one entry per label; the page count and each page's
 * share follow from positions in that list. The PDF and print paths share pageOf, pageCountFor and
 * paintPage, so they break pages alike, and paintLabel draws the single label for them and for the
 * preview.
 */
#include "services/printing/BarcodeLabelSheet.h"

#include "core/AppConstants.h"
#include "core/BarcodeGenerator.h"
#include "core/MoneyText.h"
#include "services/printing/DocumentPrintTargets.h"
#include "services/printing/PdfFileWriter.h"

#include <QFontDatabase>
#include <QFontMetricsF>
#include <QPageLayout>
#include <QPainter>
#include <QPainterPath>
#include <QPrintDialog>
#include <QPrinter>

#include <cmath>

namespace zuvenika {

namespace {

QString currencyOf(const InventoryItem& item)
{
    const QString c = item.currency.trimmed();
    return c.isEmpty() ? AppConstants::defaultCurrency() : c;
}

// Text drawn in one band of the label: the font sized to the band, elided to its width.
void drawBand(QPainter& p, const QRectF& band, const QString& text, QFont font, const QColor& colour,
              Qt::Alignment align = Qt::AlignCenter)
{
    if (text.isEmpty() || band.height() < 1)
        return;
    font = PdfFileWriter::textFont(font);
    // The font takes 78% of the band's height, leaving room above and below the letters: a band of
    // 20 gives 15 pixels. The floor of 1 keeps the size valid for QFont.
    font.setPixelSize(std::max(1, int(band.height() * 0.78)));
    p.setFont(font);
    p.setPen(colour);
    // Measured after the size is set, since the width at which text must be cut depends on it.
    const QString shown = QFontMetricsF(font).elidedText(text, Qt::ElideRight, band.width());
    p.drawText(band, int(align) | Qt::TextSingleLine, shown);
}

struct SheetGrid
{
    int columns = 1;
    int rows = 1;
};

SheetGrid gridOf(BarcodeLabelLayout layout)
{
    switch (layout) {
    case BarcodeLabelLayout::A4Compact4x10:
        return {4, 10};
    case BarcodeLabelLayout::ThermalRoll50x30:
        return {1, 1};
    case BarcodeLabelLayout::A4ShelfTags3x6:
        return {3, 6};
    case BarcodeLabelLayout::A4Sheet3x8:
        break;
    }
    // Reached by A4Sheet3x8 and by any value outside the enum. With no default label, a compiler
    // that warns about switches can point out a new layout that is not handled.
    return {3, 8};
}

PdfFileWriter::PageSetup pageOf(BarcodeLabelLayout layout)
{
    PdfFileWriter::PageSetup page;
    page.highResolution = true;
    if (layout == BarcodeLabelLayout::ThermalRoll50x30) {
        // ExactMatch stops Qt from replacing the sticker with a standard paper of nearly the same
        // size. The margins leave 47 x 27 mm to print on.
        page.size = QPageSize(QSizeF(50, 30), QPageSize::Millimeter, QStringLiteral("Thermal 50x30mm"),
                              QPageSize::ExactMatch);
        page.marginsMm = QMarginsF(1.5, 1.5, 1.5, 1.5);
    } else {
        page.size = QPageSize(QPageSize::A4);
        page.marginsMm = QMarginsF(8, 10, 8, 10);
    }
    return page;
}

// Repeats each item once per copy, in job order. A count of zero or less adds nothing, so jobs
// without copies end as an empty list, which both output methods refuse.
QList<InventoryItem> expand(const QList<BarcodeLabelJob>& jobs)
{
    QList<InventoryItem> labels;
    for (const BarcodeLabelJob& job : jobs)
        for (int i = 0; i < job.copies; ++i)
            labels.append(job.item);
    return labels;
}

// Page pageIndex of the labels in the printable area (origin at its top left).
void paintPage(QPainter& p, const QSizeF& area, const QList<InventoryItem>& labels, const QString& businessName,
               BarcodeLabelLayout layout, int pageIndex)
{
    const SheetGrid grid = gridOf(layout);
    const int perPage = grid.columns * grid.rows;
    const bool thermal = layout == BarcodeLabelLayout::ThermalRoll50x30;
    const bool shelf = layout == BarcodeLabelLayout::A4ShelfTags3x6;
    const qreal gapX = thermal ? 0 : area.width() * 0.012;
    const qreal gapY = thermal ? 0 : area.height() * 0.01;
    // n columns have n - 1 gaps between them. For three columns on a width of 1000 the gap is 12
    // and each cell is (1000 - 24) / 3 = 325.3 wide.
    const qreal cellW = (area.width() - gapX * (grid.columns - 1)) / grid.columns;
    const qreal cellH = (area.height() - gapY * (grid.rows - 1)) / grid.rows;
    const int first = pageIndex * perPage;
    // Cells fill row by row: on the 3 x 8 sheet, i = 5 lands in row 1, column 2. The second test
    // ends a partly filled last page.
    for (int i = 0; i < perPage && first + i < labels.size(); ++i) {
        const int row = i / grid.columns;
        const int col = i % grid.columns;
        const QRectF cell(col * (cellW + gapX), row * (cellH + gapY), cellW, cellH);
        // Cells on A4 sheets get an outline and the single thermal label does not; only shelf tags
        // carry the wholesale line.
        BarcodeLabelSheet::paintLabel(p, cell, labels.at(first + i), businessName, shelf, !thermal);
    }
}

int pageCountFor(int labels, BarcodeLabelLayout layout)
{
    const int perPage = BarcodeLabelSheet::labelsPerPage(layout);
    // Rounds up so that a remainder gets its own page: 50 labels at 24 a page give (50 + 23) / 24
    // = 3.
    return (labels + perPage - 1) / perPage;
}

QSizeF printableArea(QPrinter& printer)
{
    return printer.pageLayout().paintRectPixels(printer.resolution()).size();
}

} // namespace

int BarcodeLabelSheet::labelsPerPage(BarcodeLabelLayout layout)
{
    const SheetGrid grid = gridOf(layout);
    return grid.columns * grid.rows;
}

QString BarcodeLabelSheet::labelCode(const InventoryItem& item)
{
    const QString barcode = item.barcode.trimmed();
    // The same code feeds the bars and the caption, so the two agree even when the SKU stands in
    // for a missing barcode.
    return barcode.isEmpty() ? item.sku.trimmed() : barcode;
}

QString BarcodeLabelSheet::wholesaleLine(const InventoryItem& item)
{
    // The offer is shown only if it has a price, needs more than one piece and beats the unit
    // price. With a unit price of 100, a wholesale price of 90 from 12 pieces gives a line; a
    // price of 100, or a minimum of 1, gives none.
    if (!(item.wholesale_price > 0.001 && item.wholesale_min_qty > 1 && item.wholesale_price < item.unit_price))
        return QString();
    return QStringLiteral("Wholesale (%1+ %2): %3 %4")
        .arg(QString::number(item.wholesale_min_qty, 'f', 0), item.unit, currencyOf(item),
             moneyText(item.wholesale_price));
}

// Draws one label as six stacked bands: shop, name, price, wholesale offer, bars and caption.
// Heights and padding derive from the rectangle, so the same code serves a small preview and a
// high-resolution printer.
void BarcodeLabelSheet::paintLabel(QPainter& p, const QRectF& rect, const InventoryItem& item,
                                   const QString& businessName, bool shelfTag, bool outline)
{
    // Below 20 units either way nothing is drawn, not even the white ground.
    if (rect.width() < 20 || rect.height() < 20)
        return;
    // The same painter goes on to the next label, so pen, brush, font and hints are put back at
    // the end.
    p.save();
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setRenderHint(QPainter::TextAntialiasing, true);
    const qreal radius = std::min(rect.width(), rect.height()) * 0.06;
    QPainterPath ground;
    ground.addRoundedRect(rect, radius, radius);
    p.fillPath(ground, Qt::white);
    if (outline) {
        p.setPen(QPen(QColor(0x94, 0xA3, 0xB8), std::max<qreal>(1.0, rect.height() * 0.008)));
        p.setBrush(Qt::NoBrush);
        p.drawPath(ground);
    }

    const qreal pad = std::min(rect.width(), rect.height()) * 0.06;
    const QRectF inner = rect.adjusted(pad, pad * 0.8, -pad, -pad * 0.8);
    const QString wholesale = shelfTag ? wholesaleLine(item) : QString();
    // Band heights as shares of the inner height, top to bottom.
    const qreal shares[] = {0.11, 0.15, shelfTag ? 0.21 : 0.15, wholesale.isEmpty() ? 0.0 : 0.10,
                            wholesale.isEmpty() ? (shelfTag ? 0.33 : 0.39) : 0.24, 0.12};
    qreal sum = 0;
    for (const qreal s : shares)
        sum += s;
    QRectF bands[6];
    qreal top = inner.top();
    const qreal spare = inner.height() * 0.02;
    for (int i = 0; i < 6; ++i) {
        // The shares need not add up to 1, so they are divided by their sum. On a plain label with
        // an inner height of 100, five gaps of 2 leave 90, and the bars get 90 * 0.39 / 0.92 =
        // 38.2.
        const qreal h = (inner.height() - spare * 5) * shares[i] / sum;
        bands[i] = QRectF(inner.left(), top, inner.width(), h);
        // An absent wholesale line has a share of 0 and takes no gap either, so the bars move up
        // under the price.
        top += h + (shares[i] > 0 ? spare : 0);
    }

    const QFont base = QFontDatabase::systemFont(QFontDatabase::GeneralFont);
    QFont bold = base;
    bold.setBold(true);
    const QString shop = businessName.trimmed().isEmpty() ? QStringLiteral("ZUVENIKA ROVEZ")
                                                          : businessName.trimmed().toUpper().left(28);
    drawBand(p, bands[0], shop, bold, QColor(0x47, 0x55, 0x69));
    drawBand(p, bands[1], item.name, bold, Qt::black);
    const QString price = moneyText(item.unit_price, {.currency = currencyOf(item)});
    drawBand(p, bands[2], price, bold, shelfTag ? QColor(0x05, 0x96, 0x69) : Qt::black);
    drawBand(p, bands[3], wholesale, base, QColor(0x33, 0x41, 0x55));

    const QString code = labelCode(item);
    const std::vector<bool> modules = BarcodeGenerator::encodeCode128B(code);
    // When the encoder gives no modules the bar band stays blank, but the caption below is still
    // printed.
    if (!modules.empty()) {
        // Ten light modules on each side keep the quiet zone a reader needs.
        const qreal total = qreal(modules.size() + 20);
        qreal module = bands[4].width() / total;
        // With 123 modules in a band 400 wide, a module is 400 / 143 = 2.8; an image uses 2,
        // making the bars 246 wide and centred. A module below 1 is left alone, because rounding
        // it down would give 0 and no bars.
        if (module >= 1.0 && p.device() && p.device()->devType() == QInternal::Image)
            module = std::floor(module); // whole pixels on a raster keep every bar equally wide
        const qreal barsW = module * qreal(modules.size());
        const QRectF bars(bands[4].center().x() - barsW / 2, bands[4].top(), barsW, bands[4].height());
        // Smoothing would turn the bar edges grey; it is switched off for the bars alone.
        p.setRenderHint(QPainter::Antialiasing, false);
        BarcodeGenerator::paintBars(p, bars, modules);
        p.setRenderHint(QPainter::Antialiasing, true);
    }
    QString caption = code;
    // Ten characters hold an ISO date, so a time part after it is cut off.
    const QString expiry = item.expiry_date.trimmed();
    if (!expiry.isEmpty())
        caption += QStringLiteral("  \u00B7  EXP ") + expiry.left(10);
    drawBand(p, bands[5], caption, QFontDatabase::systemFont(QFontDatabase::FixedFont), Qt::black);
    p.restore();
}

QImage BarcodeLabelSheet::renderLabelPreview(const InventoryItem& item, const QString& businessName, bool shelfTag,
                                             int width, int height)
{
    // A size of at least 1 x 1 keeps the image from being null, which a painter could not open.
    QImage image(std::max(width, 1), std::max(height, 1), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing, true);
    // Inset by one pixel to leave room for the outline. A width or height below 22 falls under
    // paintLabel's minimum and yields a plain white image.
    paintLabel(p, QRectF(1, 1, width - 2, height - 2), item, businessName, shelfTag, true);
    p.end();
    return image;
}

bool BarcodeLabelSheet::exportLabelsPdf(const QString& path, const QList<BarcodeLabelJob>& jobs,
                                        const QString& businessName, BarcodeLabelLayout layout, QString* error)
{
    const QList<InventoryItem> labels = expand(jobs);
    // The path is tested first for the message too, so with neither a path nor labels the missing
    // name is reported.
    if (path.trimmed().isEmpty() || labels.isEmpty()) {
        if (error)
            *error = path.trimmed().isEmpty() ? QStringLiteral("No file name was given.")
                                              : QStringLiteral("There are no labels to write.");
        return false;
    }
    return PdfFileWriter::writePainted(
        path.trimmed(), pageOf(layout), pageCountFor(int(labels.size()), layout),
        [&](QPainter& p, QPrinter& printer, int page) {
            paintPage(p, printableArea(printer), labels, businessName, layout, page);
        },
        error);
}

bool BarcodeLabelSheet::printLabelsDialog(QWidget* parent, const QList<BarcodeLabelJob>& jobs,
                                          const QString& businessName, BarcodeLabelLayout layout)
{
    const QList<InventoryItem> labels = expand(jobs);
    // Checked before the dialog opens, so nobody picks a printer for an empty job.
    if (labels.isEmpty())
        return false;
    const PdfFileWriter::PageSetup page = pageOf(layout);
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageSize(page.size);
    printer.setPageMargins(page.marginsMm, QPageLayout::Millimeter);
    QPrintDialog dialog(&printer, parent);
    dialog.setWindowTitle(QStringLiteral("Print Labels"));
    if (!DocumentPrintTargets::current()->runDialog(dialog))
        return false;
    // Printing to a file puts the dialog's default paper back; the labels keep their own sheet.
    if (printer.outputFormat() == QPrinter::PdfFormat) {
        printer.setPageSize(page.size);
        printer.setPageMargins(page.marginsMm, QPageLayout::Millimeter);
    }
    QPainter p;
    if (!p.begin(&printer))
        return false;
    const int pages = pageCountFor(int(labels.size()), layout);
    for (int i = 0; i < pages; ++i) {
        // begin() has already opened the first page; calling newPage() for it as well would put a
        // blank sheet in front. A failure here stops the run, and earlier pages may already have
        // gone out.
        if (i > 0 && !printer.newPage())
            return false;
        paintPage(p, printableArea(printer), labels, businessName, layout, i);
    }
    // The job is completed only here, so the result of end() decides whether printing counts as
    // done.
    return p.end();
}

} // namespace zuvenika
