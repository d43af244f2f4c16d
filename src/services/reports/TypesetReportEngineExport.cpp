// Page images, PDF and printing of a report, as they stand until the report export is built: each
// page is the real painted page, and the calls are recorded in PlaceholderCalls as a stand-in's
// are, so that the window's wiring can be checked.
#include "services/reports/TypesetReportEngine.h"

#include "services/placeholders/PlaceholderCalls.h"
#include "services/printing/DocumentPrintTargets.h"
#include "services/printing/PdfFileWriter.h"

#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>

#include <algorithm>

namespace zuvenika {

namespace {

// The painter on a printer starts at the printable area's corner.
QRectF reportPrintableArea(const QPrinter& printer)
{
    return QRectF(QPointF(0, 0), printer.pageLayout().paintRectPixels(printer.resolution()).size());
}

} // namespace

QImage TypesetReportEngine::renderPageImage(const TypesetDocument& document, int pageIndex, int dotsPerInch)
{
    PlaceholderCalls::record(QStringLiteral("TypesetReportEngine::renderPageImage(%1, %2, %3)")
                                 .arg(document.reference)
                                 .arg(pageIndex)
                                 .arg(dotsPerInch));
    if (pageIndex < 0 || pageIndex >= document.pageCount)
        return QImage();
    const int width = std::max(210, int(210.0 / 25.4 * dotsPerInch + 0.5));
    const int height = std::max(297, int(297.0 / 25.4 * dotsPerInch + 0.5));
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    paintPage(&p, QRectF(0, 0, width, height), document, pageIndex);
    return image;
}

bool TypesetReportEngine::exportPdf(const QString& path, const TypesetDocument& document)
{
    PlaceholderCalls::record(QStringLiteral("TypesetReportEngine::exportPdf(%1, %2)").arg(path, document.reference));
    PdfFileWriter::PageSetup page;
    page.highResolution = true;
    return PdfFileWriter::writePainted(path, page, std::max(1, document.pageCount),
                                       [&](QPainter& p, QPrinter& printer, int pageIndex) {
                                           paintPage(&p, reportPrintableArea(printer), document, pageIndex);
                                       });
}

bool TypesetReportEngine::printReportDialog(QWidget* parent, const TypesetDocument& document)
{
    PlaceholderCalls::record(QStringLiteral("TypesetReportEngine::printReportDialog(%1)").arg(document.reference));
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageSize(QPageSize(QPageSize::A4));
    QPrintDialog dialog(&printer, parent);
    dialog.setWindowTitle(QStringLiteral("Print ") + document.title);
    if (!DocumentPrintTargets::current()->runDialog(dialog))
        return false;
    QPainter p;
    if (!p.begin(&printer))
        return false;
    for (int i = 0; i < std::max(1, document.pageCount); ++i) {
        if (i > 0 && !printer.newPage())
            return false;
        paintPage(&p, reportPrintableArea(printer), document, i);
    }
    return p.end() && printer.printerState() != QPrinter::Error;
}

} // namespace zuvenika
