/*
 * Both functions hand their work to PdfFileWriter; what is settled here is the layout: 14 mm
 * margins on all sides, high resolution and 10-point Inter.
 */
#include "ui/legal/LegalPdfWriter.h"

#include "services/printing/PdfFileWriter.h"

namespace zuvenika {

bool LegalPdfWriter::looksLikeCompletePdf(const QString& path)
{
    return PdfFileWriter::looksLikeCompletePdf(path);
}

bool LegalPdfWriter::write(const QString& html, const QString& path, QString* error)
{
    PdfFileWriter::PageSetup page;
    page.marginsMm = QMarginsF(14, 14, 14, 14);
    page.highResolution = true;
    return PdfFileWriter::writeHtml(path, html, page, QFont(QStringLiteral("Inter"), 10), false, error);
}

} // namespace zuvenika
