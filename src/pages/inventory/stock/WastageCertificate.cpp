/*
 * Produces the certificate of one write-off, first as HTML and then as a PDF. html() fills a fixed
 * template from the record, write() sends that page to the PDF writer, and the file constant wraps
 * write() so that a register row can offer it with a proposed name. Nothing is stored or changed
 * in the record on the way.
 */
#include "pages/inventory/stock/WastageCertificate.h"

#include "core/MoneyText.h"
#include "services/printing/PdfFileWriter.h"
#include "ui/registers/RegisterDialog.h"

#include <QFont>

namespace zuvenika {

namespace {

// Holds %1 to %14, filled in a single call. %11, the currency, stands in two cells but takes one
// argument, so the argument order in html() follows the numbers and not the count of places. The
// "100%" widths are left alone because no digit follows the percent sign. %6 and %7 touch on
// purpose: the SKU text brings its own leading space.
const char kCertificateTemplate[] =
    "<html><body style='font-family:sans-serif; color:#0F172A; padding:20px;'><h2 style='color:#991B1B; "
    "margin-bottom:2px;'>%1</h2><div style='font-size:13pt; font-weight:bold; margin-bottom:14px;'>OFFICIAL INVENTORY "
    "SPOILAGE, BREAKAGE &amp; TAX WRITE-OFF CERTIFICATE</div><table width='100%' cellpadding='7' cellspacing='0' "
    "style='background:#FEF2F2; border:1px solid #FECACA; margin-bottom:16px;'><tr><td><b>Certificate No:</b> "
    "%2</td><td><b>Date Recorded:</b> %3</td></tr><tr><td><b>GL Journal Entry:</b> %4</td><td><b>Approved By:</b> "
    "%5</td></tr></table><table width='100%' cellpadding='8' cellspacing='0' border='1' style='border-collapse:"
    "collapse; border-color:#CBD5E1;'><tr style='background:#F1F5F9;'><th align='left'>Product &amp; SKU</th><th "
    "align='left'>Reason Category</th><th align='right'>Qty Written Off</th><th align='right'>Unit Cost</th><th "
    "align='right'>Total Cost Written Off</th></tr><tr><td><b>%6</b>%7</td><td style='white-space:nowrap;'>%8</td><td "
    "align='right'>%9 %10</td><td align='right'>%11 %12</td><td align='right'><b>%11 %13</b></td></tr></table><p "
    "style='margin-top:14px;'><b>Inspector / Supervisor Notes:</b> %14</p><table width='100%' "
    "style='margin-top:42px;'><tr><td>_______________________________<br/><small>Prepared By / "
    "Storekeeper</small></td><td>_______________________________<br/><small>Witness / Auditor "
    "Signature</small></td><td>_______________________________<br/><small>Director / Owner "
    "Approval</small></td></tr></table><p style='color:#64748B; font-size:8.5pt; margin-top:26px;'>Logged in "
    "Zuvenika Rovez SHA-256 Hash-Chained Forensic Security Audit Trail &amp; General Ledger (Dr 6600 / Cr "
    "1200).</p></body></html>";

} // namespace

// A name of spaces only is replaced by the default heading. The reason is printed as its stored
// key in capitals, so "damaged_transit" reads "DAMAGED_TRANSIT" and not as the register words it.
// An empty SKU yields no brackets at all, while "MLK1" yields " [MLK1]".
QString WastageCertificate::html(const StockWastageRecord& r, const QString& businessName)
{
    // Used on every argument below, numbers and currency included, so a new placeholder should go
    // through it too; raw text with "<" would be read as markup.
    const auto e = [](const QString& s) { return s.toHtmlEscaped(); };
    const QString business = businessName.trimmed().isEmpty() ? QStringLiteral("Zuvenika Rovez Enterprise")
                                                              : businessName;
    // One pass over the template: a value that holds "%2" is printed as typed.
    return QString::fromUtf8(kCertificateTemplate)
        .arg(e(business), e(r.wastage_number), e(RegisterDialog::storedMinute(r.created_at)),
             e(r.journal_number.isEmpty() ? QStringLiteral("Posted") : r.journal_number), e(r.approved_by),
             e(r.item_name), r.sku.isEmpty() ? QString() : e(QStringLiteral(" [") + r.sku + u']'),
             e(r.reason_category.toUpper()), e(QString::number(r.qty_written_off, 'f', 2)), e(r.unit), e(r.currency),
             e(moneyText(r.unit_cost)), e(moneyText(r.total_cost_value)),
             e(r.notes.isEmpty() ? QStringLiteral("Verified physical destruction / write-off.") : r.notes));
}

// The blank test comes first, so no page is built and the writer is not called without a file
// name. Only the test trims; the path itself is passed on unchanged.
bool WastageCertificate::write(const StockWastageRecord& record, const QString& businessName, const QString& path)
{
    if (path.trimmed().isEmpty())
        return false;
    PdfFileWriter::PageSetup page;
    // Equal margins of 12 mm on all four sides.
    page.marginsMm = QMarginsF(12, 12, 12, 12);
    // Without contextual forms the numbers ("WST-0001") stay searchable in the file.
    QFont font(QStringLiteral("Inter"), 10);
    font.setStyleStrategy(QFont::PreferNoShaping);
    return PdfFileWriter::writeHtml(path, html(record, businessName), page, font, true);
}

// Its lambdas capture nothing, which lets the whole description be a compile-time constant.
// Dialog, record and path arrive as arguments at the time of the export.
constexpr RecordFile<StockWastageRecord> WastageCertificate::file{
    .caption = "Export Stock Write-Off Certificate PDF",
    .name = [](const StockWastageRecord& r) { return r.wastage_number + QStringLiteral("_Certificate.pdf"); },
    .write = [](RegisterDialog& d, const StockWastageRecord& r, const QString& path) {
        // This is the static member function above, not the designator being initialised. Its
        // result goes back to the register, which thus learns whether the file was written.
        return write(r, d.businessName(), path);
    },
    .doneTitle = "Certificate Exported",
};

} // namespace zuvenika
