// Page images, PDF and printing of a report, as they stand until the report export is built: each
// page is the real painted page, and the calls are recorded in PlaceholderCalls as a stand-in's
// are, so that the window's wiring can be checked.
#include "services/reports/TypesetReportEngine.h"

#include "services/hardware/SpooledJob.h"
#include "services/placeholders/PlaceholderCalls.h"
#include "services/printing/DocumentPrintTargets.h"
#include "services/printing/PdfFileWriter.h"

#include <QDir>
#include <QFile>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QTemporaryFile>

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

bool TypesetReportEngine::printReportDialog(QWidget* parent, const TypesetDocument& document, PrintOutcome* outcome,
                                            const QString& spooler)
{
    PlaceholderCalls::record(QStringLiteral("TypesetReportEngine::printReportDialog(%1)").arg(document.reference));
    PrintOutcome result;
    const auto finish = [&](bool printed) {
        if (outcome)
            *outcome = result;
        return printed;
    };
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageSize(QPageSize(QPageSize::A4));
    QPrintDialog dialog(&printer, parent);
    dialog.setWindowTitle(QStringLiteral("Print ") + document.title);
    if (!DocumentPrintTargets::current()->runDialog(dialog)) {
        result.dialogCancelled = true;
        return finish(false);
    }
    const bool toFile = printer.outputFormat() == QPrinter::PdfFormat;
    const QString queue = printer.printerName();
    if (!toFile && !spooler.isEmpty() && !queue.isEmpty()) {
        // The pages go to the chosen queue as a job of its own, followed as every job is.
        QTemporaryFile pdf(QDir::tempPath() + QStringLiteral("/zuvenika_report_XXXXXX.pdf"));
        QByteArray bytes;
        if (pdf.open()) {
            pdf.close();
            QFile written(pdf.fileName());
            if (exportPdf(pdf.fileName(), document) && written.open(QIODevice::ReadOnly))
                bytes = written.readAll();
        }
        if (bytes.isEmpty()) {
            result = PrintOutcome::fromQueue(queue, {PrintJobEnd::Stage::Refused, QString(),
                                                     QStringLiteral("the pages could not be prepared")});
            return finish(false);
        }
        const std::shared_ptr<SpooledJob> job =
            SpooledJob::start(spooler, queue, bytes, false, SpooledJob::Kind::Document);
        result = PrintOutcome::fromQueue(queue, job->answer());
        result.job = job;
        return finish(result.onPrinter());
    }
    QPainter p;
    bool painted = p.begin(&printer);
    for (int i = 0; painted && i < std::max(1, document.pageCount); ++i) {
        if (i > 0 && !printer.newPage())
            painted = false;
        else
            paintPage(&p, reportPrintableArea(printer), document, i);
    }
    painted = painted && p.end() && printer.printerState() != QPrinter::Error;
    result.route = !painted ? PrintOutcome::Route::NotPrinted
                   : toFile ? PrintOutcome::Route::PdfFile
                            : PrintOutcome::Route::Printer;
    result.printer = toFile ? QString() : queue;
    if (!painted)
        result.words = toFile ? QStringLiteral("the PDF file could not be written")
                              : QStringLiteral("the printer reported an error");
    return finish(painted);
}

} // namespace zuvenika
