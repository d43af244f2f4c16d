// The A4 job card: letterhead, customer and asset, parts and labour with the grand total, the two
// signature lines and a QR code carrying the job's key facts, written whole through the PDF writer.
#include "services/printing/JobCardDocument.h"

#include "core/MoneyText.h"
#include "core/QrCodeGenerator.h"
#include "services/printing/PdfFileWriter.h"
#include "services/printing/PdfReceiptPrinter.h"
#include "store/VaultCore.h"
#include "store/families/counter/ServiceJobCard.h"
#include "store/settings/SettingKeys.h"
#include "store/settings/TenantConfig.h"

#include <QBuffer>

namespace zuvenika {

namespace {

// The page, with %1 to %18 as the job card's values.
const char* const kJobCardPage = R"(<html><head><style>
body { font-family: 'Inter', 'Segoe UI', 'Ubuntu', sans-serif; font-size: 9.5pt; color: #0F172A; margin: 0; padding: 0; }
.brand { font-size: 16pt; font-weight: 800; color: #1E3A8A; }
.sub { font-size: 8.5pt; color: #475569; margin-top: 2px; }
.doc-title { font-size: 12.5pt; font-weight: 800; color: #2563EB; letter-spacing: 0.4px; white-space: nowrap; }
.doc-num { font-size: 11pt; font-weight: 800; color: #0F172A; margin-top: 2px; }
.doc-meta { font-size: 8.5pt; color: #475569; margin-top: 2px; }
.sec-title { font-size: 10pt; font-weight: 800; color: #1E3A8A; text-transform: uppercase; letter-spacing: 0.4px; margin-top: 16px; margin-bottom: 6px; }
.lbl { font-weight: 700; color: #475569; }
</style></head><body>
<table width='100%' cellspacing='0' cellpadding='0' style='border-bottom:2.5px solid #1E3A8A;padding-bottom:12px;margin-bottom:16px;'><tr>
%16<td width='54%' valign='middle'><div class='brand'>%1</div><div class='sub'>%15</div>%17</td>
<td width='46%' align='right' valign='middle'><div class='doc-title'>SERVICE / REPAIR JOB CARD</div><div class='doc-num'>#%2</div>
<div class='doc-meta'>Status: <b>%3</b> &nbsp;&middot;&nbsp; Date: <b>%4</b></div></td></tr></table>
<div class='sec-title'>Client &amp; Asset Intake Details</div>
<table width='100%' cellpadding='9' cellspacing='0' style='border-collapse:collapse;border:1px solid #CBD5E1;background:#F8FAFC;'>
<tr><td width='50%' style='border:1px solid #CBD5E1;'><span class='lbl'>Customer:</span> %5 (%6)</td>
<td width='50%' style='border:1px solid #CBD5E1;'><span class='lbl'>Assigned Technician:</span> %7</td></tr>
<tr><td style='border:1px solid #CBD5E1;'><span class='lbl'>Vehicle / Device / Asset:</span> %8</td>
<td style='border:1px solid #CBD5E1;'><span class='lbl'>Reg Plate / IMEI / Serial:</span> <b>%9</b></td></tr>
<tr><td colspan='2' style='border:1px solid #CBD5E1;background:#FFFFFF;'><span class='lbl'>Reported Fault / Work Requested:</span> %10</td></tr>
</table>
<div class='sec-title'>Spare Parts &amp; Workshop Charges</div>
<table width='100%' cellspacing='0' style='border-collapse:collapse;border:1px solid #CBD5E1;'>
<tr style='background:#EFF6FF;'>
<th width='60%' align='left' style='padding:9px 10px;border-bottom:2px solid #2563EB;color:#1E3A8A;font-size:9pt;'>ITEM / SERVICE DESCRIPTION</th>
<th width='14%' align='right' style='padding:9px 10px;border-bottom:2px solid #2563EB;color:#1E3A8A;font-size:9pt;'>QTY</th>
<th width='26%' align='right' style='padding:9px 10px;border-bottom:2px solid #2563EB;color:#1E3A8A;font-size:9pt;'>AMOUNT</th></tr>
%11
<tr><td style='padding:8px 10px;border:1px solid #CBD5E1;'><b>Service / Workshop Labour</b></td>
<td align='right' style='padding:8px 10px;border:1px solid #CBD5E1;'>1.0</td>
<td align='right' style='padding:8px 10px;border:1px solid #CBD5E1;'>%12 %13</td></tr>
<tr style='background:#EFF6FF;'>
<td colspan='2' align='right' style='padding:10px;border-top:2px solid #1E3A8A;font-size:10.5pt;font-weight:800;color:#1E3A8A;'>GRAND TOTAL</td>
<td align='right' style='padding:10px;border-top:2px solid #1E3A8A;font-size:11pt;font-weight:800;color:#059669;'>%12 %14</td></tr>
</table>
<table width='100%' cellspacing='0' cellpadding='0' style='margin-top:34px;'><tr>
<td width='38%' valign='bottom' style='border-top:1px solid #475569;padding-top:6px;font-size:8.5pt;color:#334155;'><b>Customer Signature &amp; Date</b><br/><span style='color:#64748B;'>Authorizing repair &amp; parts estimate</span></td>
<td width='24%' align='center' valign='bottom'>%18</td>
<td width='38%' align='right' valign='bottom' style='border-top:1px solid #475569;padding-top:6px;font-size:8.5pt;color:#334155;'><b>Workshop Stamp &amp; Signature</b><br/><span style='color:#64748B;'>%1</span></td>
</tr></table></body></html>)";

// The QR block, or empty when the payload fits no symbol.
QString jobCardQrBlock(const QString& payload)
{
    const QrCodeGenerator::Matrix m = QrCodeGenerator::encodeText(payload, QrCodeGenerator::Ecc::Medium);
    // The modules must form a full square before they are drawn: a symbol of 21 a side needs
    // exactly 441. Otherwise the block is left out and the card is still written, without a code.
    if (m.count <= 0 || std::size_t(m.count) * std::size_t(m.count) != m.modules.size())
        return QString();
    const QImage image = QrCodeGenerator::toImage(m, 140, QColor(QStringLiteral("#0F172A")), Qt::white, 2);
    // The picture is encoded in memory, so no temporary image file is needed. The format has to be
    // named in save, since a buffer has no file suffix to tell it from.
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    if (image.isNull() || !image.save(&buffer, "PNG"))
        return QString();
    // The data URI keeps the HTML self-contained. Base64 text has no percent sign, so it cannot
    // disturb the placeholders of the page it is put into later.
    return QStringLiteral("<img src='data:image/png;base64,%1' width='78' height='78' "
                          "style='border:1px solid #CBD5E1;padding:3px;' /><div style='font-size:7.5pt;"
                          "color:#64748B;margin-top:2px;'>Scan to Verify Job Card</div>")
        .arg(QString::fromLatin1(png.toBase64()));
}

// Builds the table rows that fill %11 of the page, one per part in the card's order. The quantity
// shows one decimal, so 1.26 reads 1.3, while the amount is the line's net plus its tax.
QString jobCardPartRows(const ServiceJobCard& card)
{
    // The note spans the three columns of the table, so a card without parts keeps the table's
    // shape above the labour row.
    if (card.parts_used.isEmpty())
        return QStringLiteral("<tr><td colspan='3' style='padding:8px 10px;border:1px solid #CBD5E1;color:#64748B;"
                              "font-style:italic;'>No spare parts attached yet.</td></tr>");
    QString rows;
    const QString cell = QStringLiteral("style='padding:8px 10px;border:1px solid #CBD5E1;'");
    // All five values go in with one call, so a part name holding "%3" is printed as it is. %1 is
    // the cell style and is used three times.
    for (const DocumentLineItem& p : card.parts_used)
        rows += QStringLiteral("<tr><td %1>%2</td><td align='right' %1>%3</td><td align='right' %1>%4 %5</td></tr>")
                    .arg(cell, p.name.toHtmlEscaped(), QString::number(p.quantity, 'f', 1), card.currency,
                         moneyText(p.net() + p.taxAmount()));
    return rows;
}

// Gives the escaped text, or the fallback when the text is empty. The fallback goes into the page
// as HTML without escaping, and is read as UTF-8 because one of them is a dash outside ASCII. Text
// of spaces alone counts as given.
QString orText(const QString& text, const char* fallback)
{
    return text.isEmpty() ? QString::fromUtf8(fallback) : text.toHtmlEscaped();
}

} // namespace

// Gathers the letterhead values first, then the total and the QR payload, fills the page in one go
// and hands it to the PDF writer. db may be null: the card is then written from a default
// TenantConfig, with no tax PIN or address. A missing logo, PIN or QR code only leaves its place
// empty and does not stop the document.
bool JobCardDocument::write(const ServiceJobCard& card, const VaultCore* db, const QString& path)
{
    const TenantConfig config = db ? db->tenantConfig() : TenantConfig();
    const QString logoUri = PdfReceiptPrinter::resolveBrandLogoDataUri(config);
    // The whole cell is dropped when there is no logo, not just the image, so the business name
    // moves to the left edge instead of standing beside a gap.
    const QString logoCell = logoUri.isEmpty()
        ? QString()
        : QStringLiteral("<td width='66' valign='middle' style='padding-right:12px;'><img src='%1' width='56' "
                         "height='56' /></td>")
              .arg(logoUri);
    const QString pin = db ? db->getSecret(SettingKeys::businessTaxPin) : QString();
    const QString pinLine =
        pin.isEmpty() ? QString() : QStringLiteral("<div class='sub'>Tax PIN: <b>%1</b></div>").arg(pin.toHtmlEscaped());
    // Blank parts are skipped before joining, so no separator is left dangling: with a phone and
    // an address but no email, the line reads phone, dot, address. Escaping happens once, on the
    // joined line, so the parts must go in unescaped here.
    QStringList contact;
    for (const QString& part :
         {config.phone, config.email, db ? db->getSecret(SettingKeys::businessAddress) : QString()})
        if (!part.trimmed().isEmpty())
            contact << part;
    // Taken once and used for both the printed grand total and the QR payload, so the two agree;
    // 1250.5 goes into the payload as 1250.50. It comes from jobTotal and not from adding up the
    // printed rows, so a change to how jobCardPartRows prices a line must be kept in step with it.
    const double total = card.jobTotal();
    // Machines read the payload: its values go in as they are, the total in plain fixed point.
    const QString payload = QStringLiteral("ZUVENIKA-JOB|%1|%2|%3|%4")
                                .arg(card.job_number, card.customer_name, card.serial_or_plate,
                                     QString::number(total, 'f', 2));
    // Substituted in one pass, so a value holding "%1" is never read as a placeholder.
    const QString html =
        QString::fromUtf8(kJobCardPage)
            .arg(config.name.toHtmlEscaped(), card.job_number.toHtmlEscaped(), card.status.toUpper(),
                 card.created_at.left(10), card.customer_name.toHtmlEscaped(), orText(card.customer_phone, "N/A"),
                 orText(card.technician_name, "Workshop Team"), card.asset_description.toHtmlEscaped(),
                 orText(card.serial_or_plate, "—"), orText(card.reported_fault, "Standard inspection & service"),
                 jobCardPartRows(card), card.currency, moneyText(card.labour_charge), moneyText(total),
                 contact.join(QStringLiteral("  ·  ")).toHtmlEscaped(), logoCell, pinLine, jobCardQrBlock(payload));
    PdfFileWriter::PageSetup page;
    page.size = QPageSize(QPageSize::A4);
    // The margins have to be set on the printer here: with fitting switched on below,
    // QTextDocument gets a page size and no longer adds a margin of its own.
    page.marginsMm = QMarginsF(14, 14, 14, 14);
    // Fitting lays the text out at the printer's page width and height. It does not shrink
    // anything, so a card with many parts runs on to further pages. The writer works on a part
    // file and moves it over path only once it looks like a complete PDF, which is why a false
    // result leaves an earlier card in place.
    return PdfFileWriter::writeHtml(path, html, page, QFont(QStringLiteral("Inter"), 10), true);
}

} // namespace zuvenika
