// A report out of the program: one page as an image, every page as an A4 PDF or on a printer (all
// through the page painter, so they show what the screen shows), and its tables as CSV.
#include "services/reports/TypesetReportEngine.h"

#include "core/CsvField.h"
#include "services/hardware/SpooledJob.h"
#include "services/printing/DocumentPrintTargets.h"
#include "services/printing/PdfFileWriter.h"

#include <QDir>
#include <QFile>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QTemporaryFile>

#include <algorithm>
#include <cmath>

namespace zuvenika {

namespace {

// The painter on a printer starts at the printable area's corner.
QRectF reportPrintableArea(const QPrinter& printer)
{
    return QRectF(QPointF(0, 0), printer.pageLayout().paintRectPixels(printer.resolution()).size());
}

// Every field of a report CSV is quoted. CsvField guards it against being run as a formula and
// encloses it when it must; a field it left bare holds no double quote, so enclosing it as it is
// keeps it whole.
QString reportCsvField(const QString& value)
{
    const QString field = CsvField::escape(value);
    return field.startsWith(u'"') ? field : u'"' + field + u'"';
}

void appendReportCsvLine(QString& out, const QStringList& fields)
{
    QStringList quoted;
    quoted.reserve(fields.size());
    for (const QString& f : fields)
        quoted << reportCsvField(f);
    out += quoted.join(u',');
    out += u'\n';
}

} // namespace

QImage TypesetReportEngine::renderPageImage(const TypesetDocument& document, int pageIndex, int dotsPerInch)
{
    const int width = std::max(210, int(std::lround(dotsPerInch * 210.0 / 25.4)));
    const int height = std::max(297, int(std::lround(dotsPerInch * 297.0 / 25.4)));
    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    // A page the document does not have stays white: the painter draws nothing for it.
    QPainter p(&image);
    paintPage(&p, QRectF(0, 0, width, height), document, pageIndex);
    return image;
}

bool TypesetReportEngine::exportPdf(const QString& path, const TypesetDocument& document)
{
    PdfFileWriter::PageSetup page;
    page.dotsPerInch = 1200;
    page.title = document.title;
    page.creator = QStringLiteral("Zuvenika Rovez");
    // One layout for every page: laying the document out again for each of its pages would make a
    // long report's export grow with the square of its length.
    const ReportPageLayout layout = layoutPages(document);
    return PdfFileWriter::writePainted(path, page, std::max(1, document.pageCount),
                                       [&](QPainter& p, QPrinter& printer, int pageIndex) {
                                           paintLaidOutPage(&p, reportPrintableArea(printer), document, layout,
                                                            pageIndex);
                                       });
}

bool TypesetReportEngine::printReportDialog(QWidget* parent, const TypesetDocument& document, PrintOutcome* outcome,
                                            const QString& spooler)
{
    PrintOutcome result;
    const auto finish = [&](bool printed) {
        if (outcome)
            *outcome = result;
        return printed;
    };
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageSize(QPageSize(QPageSize::A4));
    printer.setPageOrientation(QPageLayout::Portrait);
    printer.setDocName(document.reference + u'_' + document.businessName);
    QPrintDialog dialog(&printer, parent);
    dialog.setWindowTitle(QStringLiteral("Print Report — ") + document.title);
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
    const ReportPageLayout layout = layoutPages(document);
    QPainter p;
    bool painted = p.begin(&printer);
    if (painted)
        p.setFont(PdfFileWriter::textFont(p.font()));
    for (int i = 0; painted && i < std::max(1, document.pageCount); ++i) {
        if (i > 0 && !printer.newPage())
            painted = false;
        else
            paintLaidOutPage(&p, reportPrintableArea(printer), document, layout, i);
    }
    if (p.isActive())
        painted = p.end() && painted;
    painted = painted && printer.printerState() != QPrinter::Error && printer.printerState() != QPrinter::Aborted;
    result.route = !painted ? PrintOutcome::Route::NotPrinted
                   : toFile ? PrintOutcome::Route::PdfFile
                            : PrintOutcome::Route::Printer;
    result.printer = toFile ? QString() : queue;
    if (!painted)
        result.words = toFile ? QStringLiteral("the PDF file could not be written")
                              : QStringLiteral("the printer reported an error");
    return finish(painted);
}

bool TypesetReportEngine::exportCsv(const QString& path, const TypesetDocument& document)
{
    QString out;
    appendReportCsvLine(out, {document.businessName, document.title, document.periodText});
    appendReportCsvLine(out, {QStringLiteral("Generated"), document.generatedAt,
                              QStringLiteral("SHA256:") + document.digest});
    out += u'\n';
    for (const ReportTable& table : document.tables) {
        appendReportCsvLine(out, {table.section + u' ' + table.title});
        QStringList titles;
        titles.reserve(table.columns.size());
        for (const ReportTableColumn& column : table.columns)
            titles << column.title;
        appendReportCsvLine(out, titles);
        // Every cell of a row, also those beyond the table's columns.
        for (const ReportTableRow& row : table.rows)
            appendReportCsvLine(out, row.cells);
        out += u'\n';
    }
    return PdfFileWriter::writeFile(path, out.toUtf8());
}

} // namespace zuvenika
