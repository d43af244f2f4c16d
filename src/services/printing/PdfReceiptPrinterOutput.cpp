// Putting a document on paper or into a file: the PDF export, the print dialog, and printing in
// one call on the configured or best printer (raw bytes, a system queue, or the dialog).
#include "services/printing/PdfReceiptPrinter.h"

#include "services/hardware/HardwareManager.h"
#include "services/hardware/HardwarePlatform.h"
#include "services/hardware/HardwareRoleConfig.h"
#include "services/hardware/PrintingSystem.h"
#include "services/hardware/SpooledJob.h"
#include "services/fiscal/FiscalMetadata.h"
#include "services/printing/DocumentPrintTargets.h"
#include "services/printing/PdfFileWriter.h"
#include "services/printing/ReceiptText.h"
#include "store/common/JsonFields.h"
#include "store/documents/FinancialDocument.h"
#include "store/settings/TenantConfig.h"
#include "store/VaultCore.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QPageLayout>
#include <QPageSize>
#include <QPrintDialog>
#include <QPrinter>
#include <QTemporaryFile>

namespace zuvenika {

namespace {

// The page a paper value prints on, and whether the thermal layout goes with it.
struct RovezPage
{
    QString paper; // what buildHtml is given
    bool thermal = false;
    QPageSize size;
    QMarginsF margins; // millimetres, where the page sets its own
};

RovezPage rovezPageFor(const QString& paper, bool thermalFlag, qreal a4Margin)
{
    if (paper == QLatin1String("58mm"))
        return {paper, true,
                QPageSize(QSizeF(58, 230), QPageSize::Millimeter, QStringLiteral("Thermal58mm"), QPageSize::FuzzyMatch),
                QMarginsF(2.5, 3.0, 2.5, 3.0)};
    if (paper == QLatin1String("80mm") || thermalFlag)
        return {QStringLiteral("80mm"), true,
                QPageSize(QSizeF(80, 240), QPageSize::Millimeter, QStringLiteral("Thermal80mm"), QPageSize::FuzzyMatch),
                QMarginsF(4, 4, 4, 4)};
    return {paper, false, QPageSize(QPageSize::A4), QMarginsF(a4Margin, a4Margin, a4Margin, a4Margin)};
}

// The page's size as a job option: a driver that knows the paper prints on it, not on its default.
QString rovezMediaOption(const RovezPage& page)
{
    const QSizeF mm = page.size.size(QPageSize::Millimeter);
    return QStringLiteral("media=Custom.%1x%2mm").arg(qRound(mm.width())).arg(qRound(mm.height()));
}

// Lays the HTML out on the printer's printable area as it stands (no extra margins, no page
// numbers) and prints it; false when the printer reports an error.
bool rovezPrintHtmlOn(QPrinter& printer, const QString& html, const std::optional<QFont>& defaultFont)
{
    PdfFileWriter::printHtml(printer, html, defaultFont, true);
    return printer.printerState() != QPrinter::Error && printer.printerState() != QPrinter::Aborted;
}

QFont rovezDocumentFont(int pointSize)
{
    QFont f(QStringLiteral("Inter"));
    f.setPointSize(pointSize);
    return PdfFileWriter::textFont(f);
}

// The page as a PDF file at path, through the one PDF writer; false when it could not be written whole.
bool rovezWritePdf(const QString& path, const RovezPage& page, const QString& html, int fontPoints)
{
    PdfFileWriter::PageSetup setup;
    setup.size = page.size;
    setup.marginsMm = page.margins;
    return PdfFileWriter::writeHtml(path, html, setup, rovezDocumentFont(fontPoints), true);
}

// The page as PDF bytes, written through the one PDF writer; empty when it could not be made.
QByteArray rovezPdfBytes(const RovezPage& page, const QString& html, int fontPoints)
{
    QTemporaryFile pdf(QDir::tempPath() + QStringLiteral("/zuvenika_print_XXXXXX.pdf"));
    if (!pdf.open())
        return QByteArray();
    pdf.close();
    if (!rovezWritePdf(pdf.fileName(), page, html, fontPoints))
        return QByteArray();
    QFile written(pdf.fileName());
    return written.open(QIODevice::ReadOnly) ? written.readAll() : QByteArray();
}

bool rovezIsCashSale(const FinancialDocument& doc)
{
    if (doc.payment_method.compare(QLatin1String("Cash"), Qt::CaseInsensitive) == 0)
        return true;
    if (doc.metadata.isEmpty())
        return false;
    const receipt::ReceiptMetadata m = receipt::ReceiptMetadata::read(doc.metadata);
    return m.cashTendered > 0.005 || m.changeDue > 0.005;
}

// A receipt names the seller's tax PIN: the one fiscal signing stamped on it, else the shop's own.
// Only the printed copy gains it; the stored document stays as it is.
FinancialDocument rovezWithSellerTaxPin(const FinancialDocument& doc, VaultCore* store)
{
    const QString pin = store->getSecret(QStringLiteral("business_tax_pin")).trimmed();
    if (pin.isEmpty() || !receipt::ReceiptMetadata::read(doc.metadata).sellerTaxId.isEmpty())
        return doc;
    QJsonObject o = json::parseObject(doc.metadata);
    o.insert(QLatin1String(FiscalMetadata::kSellerTaxId), pin);
    FinancialDocument copy = doc;
    copy.metadata = QString::fromUtf8(QJsonDocument(o).toJson(QJsonDocument::Compact));
    return copy;
}

void rovezTell(QString* message, const QString& text)
{
    if (message)
        *message = text;
}

} // namespace

bool PdfReceiptPrinter::exportToPdf(const FinancialDocument& doc, const TenantConfig& tenant, const QString& footerText,
                                    bool thermal, const QString& path, bool showCredit, const QString& paper)
{
    const RovezPage page = rovezPageFor(paper, thermal, 14);
    PdfFileWriter::PageSetup setup;
    setup.size = page.size;
    setup.marginsMm = page.margins;
    return PdfFileWriter::writeHtml(path, buildHtml(doc, tenant, footerText, page.thermal, showCredit, page.paper), setup,
                                    rovezDocumentFont(10), true);
}

bool PdfReceiptPrinter::printDocumentDialog(QWidget* parent, const FinancialDocument& doc, const TenantConfig& tenant,
                                            const QString& footerText, bool thermal, bool showCredit, const QString& paper,
                                            bool* savedToFile, QString* chosenQueue)
{
    const RovezPage page = rovezPageFor(paper, thermal, 0);
    QPrinter printer(QPrinter::ScreenResolution);
    printer.setPageSize(page.size);
    QPrintDialog dialog(&printer, parent);
    dialog.setWindowTitle(QStringLiteral("Print ") + doc.doc_number);
    if (!DocumentPrintTargets::current()->runDialog(dialog))
        return false;
    // Choosing to print to a file puts the dialog's default paper back; the file gets the
    // document's own page.
    const bool toFile = printer.outputFormat() == QPrinter::PdfFormat;
    if (toFile)
        printer.setPageSize(page.size);
    if (savedToFile)
        *savedToFile = toFile;
    if (chosenQueue && !toFile && printer.outputFormat() == QPrinter::NativeFormat && !printer.printerName().isEmpty()) {
        *chosenQueue = printer.printerName(); // the caller gives it to that queue and follows the job
        return true;
    }
    return rovezPrintHtmlOn(printer, buildHtml(doc, tenant, footerText, page.thermal, showCredit, page.paper), std::nullopt);
}

bool PdfReceiptPrinter::printRovez(QWidget* parent, VaultCore* store, HardwareManager* hardware,
                                   const FinancialDocument& given, bool receiptMode, bool allowDialog,
                                   QString* message, PrintOutcome* outcome, const PrintRequest& request)
{
    PrintOutcome result;
    // Every return goes through here: the outcome follows the result and the message given.
    const auto finish = [&](bool printed) {
        if (!printed && (result.route == PrintOutcome::Route::Printer || result.route == PrintOutcome::Route::PdfFile))
            result.route = PrintOutcome::Route::NotPrinted;
        if (outcome)
            *outcome = result;
        return printed;
    };
    const auto tell = [&](const QString& text) {
        rovezTell(message, text);
        result.message = text;
    };
    if (!store)
        return finish(false);
    const FinancialDocument doc = rovezWithSellerTaxPin(given, store);
    const TenantConfig tenant = store->tenantConfig();
    const QString footer = store->getSecret(QStringLiteral("receipt_footer"), QStringLiteral("Thank you for your business!"));
    const bool showCredit = shouldShowPoweredByFooter(store);
    const HardwareRoleConfig config = hardware ? hardware->loadConfig() : HardwareRoleConfig();

    QString uri = receiptMode ? config.receipt_printer_uri : config.invoice_printer_uri;
    if (hardware && (uri.isEmpty() || uri == QLatin1String("auto")))
        uri = hardware->resolveBestPrinterUri(receiptMode);
    const QString paper = receiptMode ? config.receipt_paper_width : QStringLiteral("a4");
    const bool thermal = paper == QLatin1String("58mm") || paper == QLatin1String("80mm");

    const EscPosCodePage codePage =
        EscPosCodePage::fromSetting(store->getSecret(QStringLiteral("receipt_code_page"), QStringLiteral("pc850")));
    const QString spooler = SpooledJob::spoolerProgram(store);

    // A queue of the printing system, followed until it answers: ESC/POS bytes through the
    // spooler's raw mode when the queue has no driver (a page rendered here would reach the printer
    // as PDF source), else the rendered page, on the receipt's own paper where the driver knows it.
    // The drawer pulse never rides in a queue's receipt: it is a job of its own.
    const auto onQueue = [&](const QString& queue) {
        const std::optional<PrintQueueInfo> info = HardwarePlatform::current().printing->describe(queue);
        QByteArray bytes;
        QStringList options;
        const bool raw = !info || isRawPrintQueue(*info);
        if (raw) {
            bytes = buildEscPosBytes(doc, tenant, footer, paper == QLatin1String("58mm"), showCredit,
                                     config.auto_cut_receipt, false, codePage);
        } else {
            const RovezPage page = rovezPageFor(paper, false, 0);
            bytes = rovezPdfBytes(page, buildHtml(doc, tenant, footer, page.thermal, showCredit, page.paper),
                                  page.thermal ? 8 : 10);
            if (bytes.isEmpty())
                return PrintOutcome::fromQueue(
                    queue, {PrintJobEnd::Stage::Refused, QString(), QStringLiteral("the page could not be prepared")});
            if (page.thermal)
                options << rovezMediaOption(page);
        }
        std::shared_ptr<SpooledJob> job =
            SpooledJob::start(spooler, queue, bytes, raw, SpooledJob::Kind::Document, options, request.answerBy);
        if (request.handedOver)
            request.handedOver();
        PrintOutcome o = PrintOutcome::fromQueue(queue, job->answer());
        o.job = std::move(job);
        return o;
    };
    // A queue's answer as the result: printed, waiting or still printing (no dialog: it would print
    // twice), or not printed.
    const auto adopt = [&](const PrintOutcome& o) {
        const PrintOutcome::Kick kick = result.drawerKick; // a kick that went out before the dialog stays said
        result = o;
        result.drawerKick = kick;
        rovezTell(message, o.message);
        return o.onPrinter();
    };

    // The dialog in the printer's place; a receipt says first why its printer did not take it.
    // What the dialog prints on a queue is given to that queue and followed the same way.
    const auto dialogInstead = [&](const QString& why) {
        if (receiptMode)
            DocumentPrintTargets::current()->explainFallback(parent, why);
        bool toFile = false;
        QString chosen;
        if (!printDocumentDialog(parent, doc, tenant, footer, thermal, showCredit, paper, &toFile, &chosen)) {
            result.route = PrintOutcome::Route::NotPrinted;
            result.dialogCancelled = true;
            if (result.message.isEmpty())
                result.message = why;
            return finish(false);
        }
        if (chosen.isEmpty()) {
            result.route = toFile ? PrintOutcome::Route::PdfFile : PrintOutcome::Route::Printer;
            result.printer.clear(); // printed where the dialog sent it
            result.words.clear();
            result.systemReason.clear();
            result.job.reset();
            return finish(true);
        }
        return finish(adopt(onQueue(chosen)));
    };
    const auto lastResort = [&](const QString& why) {
        if (allowDialog)
            return dialogInstead(why);
        tell(QStringLiteral("No physical printer connected"));
        result.words = result.message;
        return finish(false);
    };

    if (HardwareManager::isRawTransportUri(uri)) {
        const bool pulse = request.sale && receiptMode && config.auto_open_on_cash
                           && config.cash_drawer_mode == QLatin1String("printer_rj11") && rovezIsCashSale(doc);
        const QByteArray bytes = buildEscPosBytes(doc, tenant, footer, paper == QLatin1String("58mm"), showCredit,
                                                  config.auto_cut_receipt, pulse, codePage);
        QString error;
        result.printer = uri;
        qsizetype handedOver = 0;
        if (HardwareManager::sendRawBytesToUri(uri, bytes, &error, &handedOver)) {
            tell(QStringLiteral("Printed directly to ") + uri);
            result.route = PrintOutcome::Route::Printer;
            result.drawerKick = pulse ? PrintOutcome::Kick::Taken : PrintOutcome::Kick::NotSent;
            return finish(true);
        }
        // The kick leads the bytes: once it went out, nothing may send it again.
        const QByteArray kick = HardwareManager::buildEscPosDrawerKickPayload();
        if (pulse && handedOver >= bytes.indexOf(kick) + kick.size())
            result.drawerKick = PrintOutcome::Kick::SentUnconfirmed;
        tell(error);
        result.words = error;
        if (!allowDialog)
            return finish(false);
        return dialogInstead(QStringLiteral("The receipt printer did not answer: ") + error);
    }

    if (uri.startsWith(QLatin1String("spool://"))) {
        const PrintOutcome o = onQueue(uri.mid(8));
        if (adopt(o))
            return finish(true);
        if (o.route != PrintOutcome::Route::NotPrinted || !allowDialog)
            return finish(false);
        return dialogInstead(o.message);
    }

    return lastResort(QStringLiteral("No receipt printer is connected or chosen in Settings."));
}

} // namespace zuvenika
