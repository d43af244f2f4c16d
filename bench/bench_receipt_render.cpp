// Rendering a 1,000-line invoice against a 10-line one in the same run: the HTML page with its PDF
// export, and the ESC/POS bytes. Each must grow no faster than the lines.
#include "BenchDocuments.h"
#include "BenchTiming.h"

#include "services/printing/PdfReceiptPrinter.h"
#include "store/documents/FinancialDocument.h"
#include "store/settings/TenantConfig.h"

#include <QApplication>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>

using namespace zuvenika;

namespace {

// The scaling invoice, signed and partly paid, so that every block of the page is drawn.
FinancialDocument invoiceWithLines(int lines)
{
    FinancialDocument d = bench::benchInvoiceWithLines(lines);
    d.status = QStringLiteral("unpaid");
    d.created_at = QStringLiteral("2026-03-05T11:07:00.000Z");
    d.metadata = QStringLiteral(R"({"kra_control_code":"KRACU0100042/7","kra_invoice_number":"CU-0042","amount_paid":100})");
    return d;
}

volatile qsizetype renderedBytes = 0; // keeps the work from being optimised away

} // namespace

int zuvenika_bench_receipt_render_main(int argc, char** argv)
{
    QApplication app(argc, argv);
    TenantConfig tenant;
    tenant.name = QStringLiteral("Savannah Mini Mart");
    tenant.phone = QStringLiteral("+254700111222");
    QTemporaryDir dir;
    const QString pdf = dir.filePath("bench.pdf");
    const FinancialDocument small = invoiceWithLines(10);
    const FinancialDocument large = invoiceWithLines(1000);

    const auto htmlAndPdf = [&](const FinancialDocument& d) {
        const QString html = PdfReceiptPrinter::buildHtml(d, tenant, QString(), false, true, QStringLiteral("a4"));
        renderedBytes = renderedBytes + html.size();
        if (!PdfReceiptPrinter::exportToPdf(d, tenant, QString(), false, pdf, true, QStringLiteral("a4")))
            std::printf("PDF export failed\n");
    };
    const auto escPos = [&](const FinancialDocument& d) {
        renderedBytes = renderedBytes + PdfReceiptPrinter::buildEscPosBytes(d, tenant, QString(), false, true, true, true).size();
    };

    htmlAndPdf(small); // warm-up: fonts, the logo, the PDF engine
    htmlAndPdf(large);
    const double smallPdfUs = bench::medianUsPerCall(7, 10, [&] { htmlAndPdf(small); });
    const double largePdfUs = bench::medianUsPerCall(5, 1, [&] { htmlAndPdf(large); });
    const double pdfRatio = largePdfUs / smallPdfUs;
    std::printf("buildHtml + exportToPdf  10 lines: %9.1f us; 1000 lines: %10.1f us; x%.1f\n", smallPdfUs, largePdfUs,
                pdfRatio);

    escPos(small);
    escPos(large);
    const double smallEscUs = bench::medianUsPerCall(9, 400, [&] { escPos(small); });
    const double largeEscUs = bench::medianUsPerCall(9, 8, [&] { escPos(large); });
    const double escRatio = largeEscUs / smallEscUs;
    std::printf("buildEscPosBytes         10 lines: %9.1f us; 1000 lines: %10.1f us; x%.1f\n", smallEscUs, largeEscUs,
                escRatio);

    std::printf("ratio receipt_render = %.1f (target <= 150)\n", std::max(pdfRatio, escRatio));
    return 0;
}
