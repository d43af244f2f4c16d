#pragma once

#include "services/printing/EscPosCodePage.h"
#include "services/printing/PrintOutcome.h"
#include "services/printing/PrintRequest.h"

#include <QByteArray>
#include <QString>

class QWidget;

namespace zuvenika {

class HardwareManager;
class VaultCore;
struct FinancialDocument;
struct TenantConfig;

// Turns a document into what goes on paper: the HTML page of the rich-text engine (thermal roll or
// A4), the raw ESC/POS bytes of a thermal printer, a PDF file, a print job on a system queue or
// through the print dialog. Holds no state; every call reads what it needs and releases it.
class PdfReceiptPrinter
{
public:
    PdfReceiptPrinter() = delete;

    // Brand (PdfReceiptPrinterBrand.cpp)
    // The business logo as a data: URI for an image: the stored logo when it is a well-formed PNG
    // or JPEG image, else the application icon, else a painted monogram badge. Never empty.
    static QString resolveBrandLogoDataUri(const TenantConfig& tenant);
    // Whether documents carry the vendor credit line: true unless hide_quellarocode_footer is
    // exactly "true" in an open store.
    static bool shouldShowPoweredByFooter(const VaultCore* store);

    // HTML (PdfReceiptPrinterHtml.cpp). paper "58mm" or "80mm" (exactly) gives the thermal
    // layout, as does the thermal flag; anything else A4.
    static QString buildHtml(const FinancialDocument& doc, const TenantConfig& tenant, const QString& footerText,
                             bool thermal, bool showCredit, const QString& paper);

    // ESC/POS bytes (PdfReceiptPrinterEscPos.cpp): 32 columns when narrow (58 mm), else 48; the
    // text in the printer's code page, selected at the start.
    static QByteArray buildEscPosBytes(const FinancialDocument& doc, const TenantConfig& tenant,
                                       const QString& footerText, bool narrow, bool showCredit, bool cut,
                                       bool drawerPulse, EscPosCodePage codePage = EscPosCodePage::defaultPage());

    // Output (PdfReceiptPrinterOutput.cpp), GUI thread only.
    // Writes the PDF through PdfFileWriter: false, and an earlier file at the path untouched, when
    // it cannot be written.
    static bool exportToPdf(const FinancialDocument& doc, const TenantConfig& tenant, const QString& footerText,
                            bool thermal, const QString& path, bool showCredit, const QString& paper);
    // True when the user accepted the dialog and the document was printed. savedToFile (may be
    // null) tells whether the user chose to print to a PDF file, which then has the document's own
    // page (a receipt's roll width), not the dialog's default paper. With chosenQueue (may be null)
    // a queue picked in the dialog is handed back instead of printed on, for the caller to give it
    // the job and follow it.
    static bool printDocumentDialog(QWidget* parent, const FinancialDocument& doc, const TenantConfig& tenant,
                                    const QString& footerText, bool thermal, bool showCredit, const QString& paper,
                                    bool* savedToFile = nullptr, QString* chosenQueue = nullptr);
    // Prints on the configured or best printer: raw ESC/POS bytes, a system print queue (ESC/POS
    // bytes in its raw mode when it has no driver, else the rendered page on the receipt's paper;
    // the job followed until it is delivered, refused, ended or its answer is due), or (when
    // allowDialog) the print dialog, which for a receipt opens only after saying why the printer
    // did not take it. A job still waiting or still printing in its queue opens no dialog (it would
    // print twice). message (may be null) receives what happened; outcome (may be null) where the
    // document went, with the queue's job. request: whether it is a sale's receipt (only then does a
    // raw printer's receipt carry the drawer pulse) and when a queue's answer is due.
    static bool printRovez(QWidget* parent, VaultCore* store, HardwareManager* hardware,
                           const FinancialDocument& doc, bool receiptMode, bool allowDialog, QString* message,
                           PrintOutcome* outcome = nullptr, const PrintRequest& request = {});
};

} // namespace zuvenika
