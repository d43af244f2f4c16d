/*
 * Builds a one-page report description and sends that page to an image, a PDF file or a printer.
 * buildReport fills the TypesetDocument that the other three methods take, and paintPage draws it
 * for all of them, so a layout change shows in every output. Printing either hands PDF bytes to a
 * spooler job or paints straight onto the QPrinter, and both paths fill the same PrintOutcome. No
 * state is kept between calls.
 */
#include "services/placeholders/TypesetReportEngine.h"

#include "services/hardware/SpooledJob.h"
#include "services/placeholders/PlaceholderCalls.h"
#include "services/printing/DocumentPrintTargets.h"
#include "services/printing/PdfFileWriter.h"
#include "store/VaultDatabase.h"
#include "store/settings/TenantConfig.h"

#include <QDir>
#include <QFile>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QTemporaryFile>

#include <algorithm>

namespace zuvenika {

namespace {

struct KindNames
{
    ReportKind kind;
    const char* code;
    const char* title;
};

// The code begins the report code and the title heads the page. namesOf falls back on an index
// into this table, so the order matters.
constexpr KindNames kKindNames[] = {
    {ReportKind::SalesTaxJournal, "VAT_SCHEDULE", "VAT & Sales Tax Liability Schedule"},
    {ReportKind::ProfitAndLoss, "PROFIT_AND_LOSS", "Profit & Loss Statement"},
    {ReportKind::ReceivablesAging, "AR_AGING", "Customer Receivables Aging Schedule"},
    {ReportKind::BalanceSheet, "BALANCE_SHEET", "Balance Sheet"},
    {ReportKind::TrialBalance, "TRIAL_BALANCE", "Trial Balance"},
    {ReportKind::PayablesAging, "AP_AGING", "Supplier Payables Aging Schedule"},
};

const KindNames& namesOf(ReportKind kind)
{
    const auto it = std::find_if(std::begin(kKindNames), std::end(kKindNames),
                                 [&](const KindNames& n) { return n.kind == kind; });
    // Index 4 is the trial balance. A kind outside the table, such as ReportKind(5), gets that
    // row, and since buildReport copies the row's kind, the document calls itself a trial balance
    // too.
    return it != std::end(kKindNames) ? *it : kKindNames[4];
}

// The page, drawn into any rectangle of A4 proportions.
void paintPage(QPainter& p, const QRectF& area, const TypesetDocument& doc)
{
    p.fillRect(area, Qt::white);
    // One unit is a hundredth of the width, and the sizes below are multiples of it, which keeps
    // the layout the same at any resolution. At 1240 pixels wide a unit is 12.4, the band is 173.6
    // high and the title font is int(52.08) = 52 pixels.
    const qreal unit = area.width() / 100.0;
    p.fillRect(QRectF(area.left(), area.top(), area.width(), unit * 14), QColor(0x1E, 0x29, 0x3B));
    QFont f = PdfFileWriter::textFont(QFont(QStringLiteral("Inter")));
    // QFont refuses a pixel size of zero or less, hence the floor of 1 for very small areas.
    f.setPixelSize(std::max(1, int(unit * 4.2)));
    f.setBold(true);
    p.setFont(f);
    p.setPen(QColor(0xD4, 0xAF, 0x37));
    const QRectF band(area.left() + unit * 6, area.top(), area.width() - unit * 12, unit * 14);
    p.drawText(band, Qt::AlignVCenter | Qt::AlignLeft, doc.title);
    f.setBold(false);
    f.setPixelSize(std::max(1, int(unit * 2.6)));
    p.setFont(f);
    p.setPen(QColor(0x33, 0x41, 0x55));
    QRectF body(area.left() + unit * 6, area.top() + unit * 20, area.width() - unit * 12, area.height());
    p.drawText(body, Qt::AlignTop | Qt::AlignLeft | Qt::TextWordWrap,
               doc.periodLine + QStringLiteral("\n") + QStringLiteral("Currency: ") + doc.currency
                   + QStringLiteral("\n\n") + QStringLiteral("Report %1: the figures come with the report engine.")
                                                   .arg(doc.reportCode));
}

// The painter on a printer starts at the printable area's corner.
QRectF printableArea(const QPrinter& printer)
{
    // Only the size is taken: keeping the rectangle's own offset would add the margins a second
    // time.
    return QRectF(QPointF(0, 0), printer.pageLayout().paintRectPixels(printer.resolution()).size());
}

} // namespace

// Turns a request into the texts of the page. Only the end date enters the report code, so two
// balance sheets with different starts but the same end share one code. An invalid end date leaves
// the code ending in its underscore.
TypesetDocument TypesetReportEngine::buildReport(const VaultDatabase* store, const ReportFilterParams& params)
{
    PlaceholderCalls::record(QStringLiteral("TypesetReportEngine::buildReport(%1, %2, %3)")
                                 .arg(int(params.kind))
                                 .arg(params.fromDate.toString(Qt::ISODate), params.toDate.toString(Qt::ISODate)));
    const KindNames& names = namesOf(params.kind);
    TypesetDocument doc;
    doc.kind = names.kind;
    doc.title = QString::fromLatin1(names.title);
    doc.reportCode = QString::fromLatin1(names.code) + u'_' + params.toDate.toString(QStringLiteral("yyyyMMdd"));
    doc.periodLine = QStringLiteral("Period: %1 to %2")
                         .arg(params.fromDate.toString(QStringLiteral("dd MMM yyyy")),
                              params.toDate.toString(QStringLiteral("dd MMM yyyy")));
    // A null store or a blank base currency leaves the document's default of "KES".
    if (store) {
        const QString base = store->tenantConfig().base_currency.trimmed();
        if (!base.isEmpty())
            doc.currency = base;
    }
    return doc;
}

QImage TypesetReportEngine::renderPageImage(const TypesetDocument& doc, int pageIndex, int dotsPerInch)
{
    PlaceholderCalls::record(
        QStringLiteral("TypesetReportEngine::renderPageImage(%1, %2, %3)").arg(doc.reportCode).arg(pageIndex).arg(dotsPerInch));
    if (pageIndex != 0)
        return QImage();
    // Millimetres become pixels, rounded to the nearest: 96 dots per inch gives 794 x 1123. At 20
    // the width would be 165, so the floor lifts the image to 210 x 297.
    const int width = std::max(210, int(210.0 / 25.4 * dotsPerInch + 0.5));
    const int height = std::max(297, int(297.0 / 25.4 * dotsPerInch + 0.5));
    // A new QImage holds undefined pixels; paintPage covers them because it first fills the whole
    // area with white.
    QImage image(width, height, QImage::Format_RGB32);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    paintPage(p, QRectF(0, 0, width, height), doc);
    return image;
}

bool TypesetReportEngine::exportPdf(const QString& path, const TypesetDocument& doc)
{
    PlaceholderCalls::record(QStringLiteral("TypesetReportEngine::exportPdf(%1, %2)").arg(path, doc.reportCode));
    PdfFileWriter::PageSetup page;
    page.highResolution = true;
    // The page number is ignored because exactly one page is asked for.
    return PdfFileWriter::writePainted(path, page, 1, [&](QPainter& p, QPrinter& printer, int) {
        paintPage(p, printableArea(printer), doc);
    });
}

bool TypesetReportEngine::printReportDialog(QWidget* parent, const TypesetDocument& doc, PrintOutcome* outcome,
                                            const QString& spooler)
{
    PlaceholderCalls::record(QStringLiteral("TypesetReportEngine::printReportDialog(%1)").arg(doc.reportCode));
    PrintOutcome result;
    // Each exit goes through here, so a caller's outcome is filled on cancel and failure as well.
    // It copies result at the time of the call, so result must be complete before finish is
    // called.
    const auto finish = [&](bool printed) {
        if (outcome)
            *outcome = result;
        return printed;
    };
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageSize(QPageSize(QPageSize::A4));
    QPrintDialog dialog(&printer, parent);
    dialog.setWindowTitle(QStringLiteral("Print ") + doc.title);
    if (!DocumentPrintTargets::current()->runDialog(dialog)) {
        result.dialogCancelled = true;
        return finish(false);
    }
    // Read only after the dialog, where the user may have switched to a PDF file or another
    // printer.
    const bool toFile = printer.outputFormat() == QPrinter::PdfFormat;
    const QString queue = printer.printerName();
    if (!toFile && !spooler.isEmpty() && !queue.isEmpty()) {
        // The pages go to the chosen queue as a job of its own, followed as every job is.
        QTemporaryFile pdf(QDir::tempPath() + QStringLiteral("/zuvenika_report_XXXXXX.pdf"));
        QByteArray bytes;
        if (pdf.open()) {
            // Opening creates the file under a unique name; closing it lets the PDF writer use
            // that name. The file is removed when pdf goes out of scope, so its content is read
            // into memory before the job starts.
            pdf.close();
            QFile written(pdf.fileName());
            if (exportPdf(pdf.fileName(), doc) && written.open(QIODevice::ReadOnly))
                bytes = written.readAll();
        }
        // Empty bytes stand for any failure above: no temporary file, a failed export or an
        // unreadable result. No job is started then.
        if (bytes.isEmpty()) {
            result = PrintOutcome::fromQueue(queue, {PrintJobEnd::Stage::Refused, QString(),
                                                     QStringLiteral("the pages could not be prepared")});
            return finish(false);
        }
        const std::shared_ptr<SpooledJob> job =
            SpooledJob::start(spooler, queue, bytes, false, SpooledJob::Kind::Document);
        result = PrintOutcome::fromQueue(queue, job->answer());
        // Shares ownership of the job, so a caller that passed an outcome can go on following it
        // after this method returns.
        result.job = job;
        return finish(result.onPrinter());
    }
    QPainter p;
    // The chain stops at the first failure: the page is painted only if begin() succeeded, the
    // comma passes on the result of end(), and the printer's state is read last, once the painter
    // has finished.
    const bool painted = p.begin(&printer) && (paintPage(p, printableArea(printer), doc), p.end())
                         && printer.printerState() != QPrinter::Error;
    // Failure is tested first, so a PDF that could not be written is reported as NotPrinted, not
    // PdfFile.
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
