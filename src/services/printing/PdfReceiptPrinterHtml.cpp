// The HTML page of a document, for the toolkit's rich-text engine: a thermal roll receipt (58 or
// 80 mm) or an A4 business document. Every text from the document, the business or the footer is
// escaped; only the markup made here is placed as it is.
#include "services/printing/PdfReceiptPrinter.h"

#include "core/QrCodeGenerator.h"
#include "core/MoneyText.h"
#include "services/fiscal/FiscalMetadata.h"
#include "services/printing/ReceiptText.h"
#include "store/documents/DocumentBalance.h"
#include "store/documents/FinancialDocument.h"
#include "store/settings/TenantConfig.h"

#include <QBuffer>
#include <QImage>

namespace zuvenika {

namespace {

using receipt::ReceiptMetadata;

// Replaces <, >, & and the double quote, but not the single quote, so the result belongs in
// element content or in a double-quoted attribute. Escape a text once: a second pass would turn
// "&amp;" into "&amp;amp;" and print the entity itself.
QString htmlEsc(const QString& text)
{
    return text.toHtmlEscaped();
}

QString htmlPartyLabel(const QString& docType)
{
    // Built on the first call and shared afterwards. Keys match exactly; a type not listed, such
    // as an invoice, gets "BILL TO:". The labels are plain text, which htmlA4 escapes when it
    // places them.
    static const QHash<QString, QString> labels = {
        {QStringLiteral("purchase_order"), QStringLiteral("SUPPLIER / VENDOR:")},
        {QStringLiteral("quote"), QStringLiteral("PREPARED FOR:")},
        {QStringLiteral("delivery_note"), QStringLiteral("DELIVER TO:")},
        {QStringLiteral("grn"), QStringLiteral("RECEIVED FROM SUPPLIER:")},
        {QStringLiteral("payment_voucher"), QStringLiteral("PAID TO:")},
    };
    return labels.value(docType, QStringLiteral("BILL TO:"));
}

// "KE • phone • e-mail", escaped.
QString htmlContactLine(const TenantConfig& tenant)
{
    QString line = htmlEsc(tenant.country_code);
    if (!tenant.phone.isEmpty())
        line += QStringLiteral(" • ") + htmlEsc(tenant.phone);
    if (!tenant.email.isEmpty())
        line += QStringLiteral(" • ") + htmlEsc(tenant.email);
    return line;
}

// The QR block, or nothing when the payload is empty or fits no symbol.
QString htmlQrBlock(const QString& payload, bool narrow)
{
    if (payload.isEmpty())
        return {};
    const QrCodeGenerator::Matrix symbol = QrCodeGenerator::encodeText(payload, QrCodeGenerator::Ecc::Medium);
    // The modules must form a full square, for instance 21 x 21 = 441 for count 21. Both factors
    // are widened before multiplying, so the product is not computed in int.
    if (symbol.count < 1 || size_t(symbol.count) * size_t(symbol.count) != symbol.modules.size())
        return {};
    const QImage image =
        QrCodeGenerator::toImage(symbol, 180, QColor(0x0F, 0x17, 0x2A), QColor(0xFF, 0xFF, 0xFF), 2);
    if (image.isNull())
        return {};
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    // The size on the page, set apart from the size the image is drawn at. One number serves as
    // width and height because the symbol is square.
    const int shown = narrow ? 78 : 96;
    // The two arg calls run one after the other. That works because Base64 has no percent sign, so
    // the second call finds just the two %2 of this template.
    return QStringLiteral("<div align=\"center\" style=\"margin-top:10px;text-align:center;\">"
                          "<img src=\"data:image/png;base64,%1\" width=\"%2\" height=\"%2\" "
                          "style=\"border:1px solid #E2E8F0;padding:3px;border-radius:6px;\"/>"
                          "<div style=\"font-size:7pt;color:#64748B;margin-top:2px;\">Scan to verify receipt</div></div>")
        .arg(QString::fromLatin1(png.toBase64()))
        .arg(shown);
}

// The fiscal block of a signed document; a simulated signature shows the sandbox notice and no
// fiscal code.
QString htmlFiscalBlock(const FinancialDocument& doc, const ReceiptMetadata& m, bool narrow)
{
    // An empty string lets both layouts append the result without a test of their own.
    if (!m.hasFiscalBlock())
        return {};
    // Opens the dashed box. Both branches below end with the closing tag for it, so a new branch
    // has to close it too.
    QString html = QStringLiteral("<div style=\"margin-top:10px;padding:8px 10px;border:1px dashed #334155;"
                                  "border-radius:6px;background:#F8FAFC;font-size:%1;\">")
                       .arg(narrow ? QStringLiteral("7.5pt") : QStringLiteral("8.5pt"));
    // Returns before the regime, the invoice number and the control code are placed, so a
    // simulated signature cannot be taken for a fiscal one on paper.
    if (m.simulated) {
        html += QStringLiteral("<div style=\"font-weight:800;color:#B91C1C;letter-spacing:0.3px;\">%1</div></div>")
                    .arg(htmlEsc(FiscalMetadata::sandboxNotice()));
        return html;
    }
    // Without an invoice number in the metadata the document's own number stands in. The ESC/POS
    // receipt differs here: it leaves its invoice line out.
    const QString invoice = m.invoiceNumber.isEmpty() ? doc.doc_number : m.invoiceNumber;
    html += QStringLiteral("<div style=\"font-weight:800;color:#0F172A;letter-spacing:0.3px;\">%1 FISCAL VERIFICATION</div>"
                           "<div style=\"color:#334155;\">CU Invoice: <b>%2</b></div>"
                           "<div style=\"color:#0F172A;\">Control Code: <b style=\"font-family:monospace;\">%3</b></div>"
                           "</div>")
                .arg(htmlEsc(m.fiscalRegime.toUpper()), htmlEsc(invoice), htmlEsc(m.controlCode));
    return html;
}

// One totals row: label and value cells with the row's style.
QString htmlTotalsRow(bool thermal, const QString& label, const QString& value, const QString& labelStyle,
                      const QString& valueStyle)
{
    // Label and value go in as markup, so callers escape whatever comes from the document. On A4
    // the label is right-aligned and gains a colon, and the value must not wrap. The value style
    // has to end in a semicolon, because the nowrap rule is appended straight to it.
    return QStringLiteral("<tr><td style=\"%1\"%3>%4</td><td align=\"right\" style=\"%2\">%5</td></tr>")
        .arg(labelStyle, thermal ? valueStyle : valueStyle + QStringLiteral("white-space:nowrap;"),
             thermal ? QString() : QStringLiteral(" align=\"right\""),
             thermal ? label : label + QLatin1Char(':'), value);
}

// The discounts taken off the lines as printed, tax included, above the subtotal and tax they leave.
QString htmlDiscountRows(const FinancialDocument& doc, const ReceiptMetadata& m, bool thermal)
{
    // Escaped before it goes to moneyText, whose result htmlTotalsRow places as markup.
    const QString cur = htmlEsc(doc.currency);
    const QString style = QStringLiteral("color:#B45309;font-weight:700;");
    QString rows;
    // The limit lies just under one cent: a discount of 0.01 gets a row, a rounding remainder of
    // 0.004 does not. The minus sign is written by hand, as the stored discount is a positive
    // figure.
    if (m.promoDiscount > 0.009)
        rows += htmlTotalsRow(thermal, htmlEsc(m.promoCaption()),
                              QStringLiteral("-") + moneyText(m.promoDiscount, {.currency = cur}), style, style);
    if (m.loyaltyDiscount > 0.009)
        rows += htmlTotalsRow(thermal, QStringLiteral("Loyalty Redeemed (%1 pts)").arg(m.pointsRedeemed),
                              QStringLiteral("-") + moneyText(m.loyaltyDiscount, {.currency = cur}), style, style);
    return rows;
}

// The rows after the total, each only when its figure is there.
QString htmlExtraRows(const FinancialDocument& doc, const ReceiptMetadata& m, bool thermal)
{
    const QString cur = htmlEsc(doc.currency);
    QString rows;
    if (!m.hospitalitySpace.isEmpty())
        rows += htmlTotalsRow(thermal, QStringLiteral("Table / Space"), htmlEsc(m.hospitalitySpace),
                              QStringLiteral("color:#5B21B6;"), QStringLiteral("color:#5B21B6;font-weight:800;"));
    // One row for each tender of a split. The reference goes into the label in brackets, since a
    // table cell can wrap; the ESC/POS receipt gives it a line of its own. Method and reference
    // are escaped here because htmlTotalsRow does not do it.
    for (const receipt::SplitTender& t : m.splitTenders) {
        const QString label = t.reference.isEmpty()
                                  ? QStringLiteral("Paid via ") + htmlEsc(t.method)
                                  : QStringLiteral("Paid via %1 (%2)").arg(htmlEsc(t.method), htmlEsc(t.reference));
        rows += htmlTotalsRow(thermal, label, moneyText(t.amount, {.currency = cur}),
                              thermal ? QStringLiteral("color:#334155;") : QStringLiteral("color:#475569;"),
                              QStringLiteral("font-weight:700;"));
    }
    // The change row depends on the cash tendered, not on the change, so a customer who paid the
    // exact amount still sees a change of zero. A negative changeDue is also shown as zero.
    if (m.cashTendered > 0.001) {
        rows += htmlTotalsRow(thermal, QStringLiteral("Cash Tendered"), moneyText(m.cashTendered, {.currency = cur}),
                              QStringLiteral("color:#334155;"), QStringLiteral("color:#334155;"));
        rows += htmlTotalsRow(
            thermal, QStringLiteral("Change / Balance Given"), moneyText(std::max(m.changeDue, 0.0), {.currency = cur}),
            QStringLiteral("color:#059669;font-weight:800;"), QStringLiteral("color:#059669;font-weight:800;"));
    }
    // Worked out from the document and not from the tender figures in the metadata. With the limit
    // under one cent, a balance of 0.005 left by rounding prints no debt.
    const double due = documentBalanceDue(doc);
    if (due > 0.009)
        rows += htmlTotalsRow(thermal, thermal ? QStringLiteral("CREDIT ('DENI') DUE") : QStringLiteral("BALANCE DUE"),
                              moneyText(due, {.currency = cur}), QStringLiteral("color:#DC2626;font-weight:800;"),
                              QStringLiteral("color:#DC2626;font-weight:800;"));
    if (m.pointsEarned >= 1)
        rows += htmlTotalsRow(thermal, QStringLiteral("★ Loyalty Points Earned"),
                              QStringLiteral("+%1 pts").arg(m.pointsEarned),
                              thermal ? QStringLiteral("color:#059669;font-size:7.8pt;") : QStringLiteral("color:#059669;"),
                              thermal ? QStringLiteral("color:#059669;font-size:7.8pt;") : QStringLiteral("color:#059669;"));
    // Added whatever the document holds, so the result is not empty even when none of the rows
    // above applies.
    rows += QStringLiteral("<tr><td colspan=\"2\"></td></tr>");
    return rows;
}

// Gives markup that both layouts place inside their footer block after the footer text, or nothing
// there when the credit is off.
QString htmlCredit(bool showCredit)
{
    if (!showCredit)
        return {};
    return QStringLiteral("<div style=\"margin-top:6px;font-size:6.8pt;color:#64748B;letter-spacing:0.2px;\">%1</div>")
        .arg(htmlEsc(receipt::creditLine()));
}

// The notes under a receipt's totals (a meter token, a certificate, a prescription reference),
// wrapped to the roll; nothing without notes.
QString htmlThermalNotes(const FinancialDocument& doc)
{
    const QString notes = receipt::printedNotes(doc);
    if (notes.isEmpty())
        return {};
    // Escaping comes before the line breaks are turned into tags; the other way round the tags
    // would be escaped and printed as text. "A<B", a line break and "C" become "A&lt;B<br/>C".
    return QStringLiteral("<div style=\"margin-top:8px;padding-top:6px;border-top:1px dashed #94A3B8;font-size:8pt;"
                          "color:#1E293B;\">%1</div>")
        .arg(htmlEsc(notes).replace(u'\n', QStringLiteral("<br/>")));
}

// "Status: " and what follows it on A4: the status, then how it was paid ("Standard" for a
// document without a method); an invoice nothing has been paid on shows its status alone.
QString htmlStatusAndPayment(const FinancialDocument& doc)
{
    // The result is finished markup, so htmlA4 places it without escaping. A receipt with status
    // "paid" and method "Cash" gives a bold PAID, then " · Cash"; an invoice nothing has been paid
    // on gives its bold status and stops there.
    const QString status = QStringLiteral("<b>%1</b>").arg(htmlEsc(doc.status.toUpper()));
    if (doc.doc_type == QLatin1String("invoice") && receipt::paymentShown(doc).isEmpty())
        return status;
    return status + QStringLiteral(" · ")
        + (doc.payment_method.isEmpty() ? QStringLiteral("Standard") : htmlEsc(doc.payment_method));
}

// Two table rows per item: the name across the whole width, so a long one can wrap on the roll,
// then quantity, tax rate and amount. The span of three must match the three headings htmlThermal
// writes above these rows.
QString htmlThermalLines(const FinancialDocument& doc)
{
    QString rows;
    // A rough length per item to save reallocations; a wrong guess costs time, not text.
    rows.reserve(doc.line_items.size() * 600);
    for (const DocumentLineItem& l : doc.line_items) {
        rows += QStringLiteral("<tr><td colspan=\"3\" style=\"padding:5px 2px 1px 2px;font-weight:600;color:#0F172A;\">")
                + htmlEsc(l.name) + QStringLiteral("</td></tr>");
        // Ends in a semicolon because the templates below continue the style directly after it.
        const QString cell = QStringLiteral("padding:0 2px 5px 2px;border-bottom:1px dotted #CBD5E1;");
        // In "%3%" the first sign starts the placeholder and the last one is printed. The rate is
        // rounded to a whole number: 16.0 prints as "16%", 12.6 as "13%".
        rows += QStringLiteral("<tr><td style=\"%1color:#475569;\">%2</td>"
                               "<td align=\"right\" style=\"%1color:#64748B;\">%3%</td>"
                               "<td align=\"right\" style=\"%1font-weight:700;color:#0F172A;\">%4</td></tr>")
                    .arg(cell, htmlEsc(receipt::lineQuantityText(l)), QString::number(l.tax_rate, 'f', 0),
                         moneyText(receipt::lineAmount(l)));
    }
    return rows;
}

QString htmlA4Lines(const FinancialDocument& doc)
{
    // One row per item in the order of the headings in htmlA4: description, quantity, unit price,
    // tax rate, total. A document without items gives an empty string and leaves the headings over
    // an empty table body.
    QString rows;
    rows.reserve(doc.line_items.size() * 500);
    const QString cell = QStringLiteral("padding:8px 6px;border-bottom:1px solid #E2E8F0;");
    // Figures are never broken across lines (a seven-digit total split at its comma reads as two).
    const QString figure = cell + QStringLiteral("white-space:nowrap;");
    // The seven values go in through a single arg call, which does not look for placeholders in
    // the values it inserts. An item named "Juice %3" therefore prints as typed; with one call
    // after another its "%3" would be replaced by a figure. The name alone keeps the plain cell
    // style and may wrap.
    for (const DocumentLineItem& l : doc.line_items)
        rows += QStringLiteral("<tr><td style=\"%1font-weight:600;\">%2</td>"
                               "<td align=\"right\" style=\"%7\">%3</td>"
                               "<td align=\"right\" style=\"%7\">%4</td>"
                               "<td align=\"right\" style=\"%7color:#64748B;\">%5%</td>"
                               "<td align=\"right\" style=\"%7font-weight:700;\">%6</td></tr>")
                    .arg(cell, htmlEsc(l.name), receipt::quantityText(l.quantity), moneyText(receipt::unitAmount(l)),
                         QString::number(l.tax_rate, 'f', 0), moneyText(receipt::lineAmount(l)), figure);
    return rows;
}

// Builds the page from top to bottom: business header, customer and payment, items, totals, notes,
// fiscal block, QR code, footer. The order of the appends is the order on paper, and several of
// them open a tag that a later append closes. The narrow flag changes font sizes and the QR code's
// shown size, not which parts appear.
QString htmlThermal(const FinancialDocument& doc, const TenantConfig& tenant, const QString& footer, bool showCredit,
                    bool narrow)
{
    // Read from the metadata once and handed to the helpers, so totals, fiscal block and QR code
    // work from the same values.
    const ReceiptMetadata m = ReceiptMetadata::read(doc.metadata);
    const QString cur = htmlEsc(doc.currency);
    QString h;
    h.reserve(4096 + doc.line_items.size() * 600);
    h += QStringLiteral("<html><head><meta charset=\"utf-8\"/></head>"
                        "<body style=\"font-family:'Inter','Segoe UI','Ubuntu',sans-serif;color:#0F172A;margin:0;"
                        "padding:0;font-size:%1;\">")
             .arg(narrow ? QStringLiteral("8pt") : QStringLiteral("9pt"));

    h += QStringLiteral("<div align=\"center\" style=\"text-align:center;border-bottom:1.5px solid #0F172A;"
                        "padding-bottom:8px;margin-bottom:8px;\">");
    // The logo travels inside the page as a data: URI, so the engine needs no file or network to
    // draw it. It is not escaped: it consists of a fixed header and Base64, neither of which holds
    // a quote or an angle bracket.
    h += QStringLiteral("<div style=\"margin-bottom:5px;\"><img src=\"%1\" width=\"40\" height=\"40\"/></div>")
             .arg(PdfReceiptPrinter::resolveBrandLogoDataUri(tenant));
    h += QStringLiteral("<div style=\"font-size:%1;font-weight:800;letter-spacing:0.3px;\">%2</div>")
             .arg(narrow ? QStringLiteral("11.5pt") : QStringLiteral("13pt"), htmlEsc(tenant.name));
    h += QStringLiteral("<div style=\"font-size:7.8pt;color:#334155;margin-top:2px;\">%1</div>").arg(htmlContactLine(tenant));
    if (!m.sellerTaxId.isEmpty())
        h += QStringLiteral("<div style=\"font-size:7.5pt;color:#334155;\">PIN: <b>%1</b></div>").arg(htmlEsc(m.sellerTaxId));
    h += QStringLiteral("<div style=\"font-size:9.5pt;font-weight:800;color:#1E1B4B;margin-top:6px;\">%1 · #%2</div>")
             .arg(htmlEsc(receipt::documentTitle(doc)), htmlEsc(doc.doc_number));
    // The second closing tag ends the header block opened above the logo. If this line is moved or
    // made conditional, the rest of the receipt ends up inside the centred header.
    h += QStringLiteral("<div style=\"font-size:7.8pt;color:#475569;\">%1</div></div>")
             .arg(htmlEsc(receipt::documentDate(doc.created_at, QStringLiteral("dd MMM yyyy, HH:mm"))));

    // Collects markup, not text: each value from the document is escaped as it is added, and the
    // finished string is placed as it is.
    QString party = QStringLiteral("<b>Customer:</b> ")
                    + (doc.customer_name.isEmpty() ? QStringLiteral("Walk-in Customer") : htmlEsc(doc.customer_name));
    if (!doc.customer_phone.isEmpty())
        party += QStringLiteral(" (") + htmlEsc(doc.customer_phone) + QLatin1Char(')');
    // An invoice nothing has been paid on shows its status alone.
    const QString paidBy = receipt::paymentShown(doc);
    party += QStringLiteral("<br/><b>Payment:</b> ");
    // An invoice nothing has been paid on skips the method and shows its status alone. For another
    // type without a method the roll says "Cash", where the A4 page says "Standard".
    if (!paidBy.isEmpty() || doc.doc_type != QLatin1String("invoice"))
        party += (paidBy.isEmpty() ? QStringLiteral("Cash") : htmlEsc(paidBy)) + QStringLiteral(" • ");
    party += QStringLiteral("<b>") + htmlEsc(doc.status.toUpper()) + QStringLiteral("</b>");
    if (!m.paymentReference.isEmpty())
        party += QStringLiteral(" • Ref: ") + htmlEsc(m.paymentReference);
    h += QStringLiteral("<div style=\"font-size:8pt;color:#1E293B;margin-bottom:8px;\">%1</div>").arg(party);

    const QString head = QStringLiteral("font-size:7.8pt;padding:4px 2px;border-top:1px solid #0F172A;"
                                        "border-bottom:1px solid #0F172A;");
    h += QStringLiteral("<table width=\"100%\" cellspacing=\"0\" style=\"border-collapse:collapse;\">"
                        "<thead><tr><th align=\"left\" style=\"%1\">ITEM / QTY</th><th align=\"right\" style=\"%1\">VAT</th>"
                        "<th align=\"right\" style=\"%1\">AMOUNT</th></tr></thead><tbody>")
             .arg(head);
    h += htmlThermalLines(doc);
    h += QStringLiteral("</tbody></table>");

    // A table of its own, because the totals have two columns and the items three. The rows from
    // htmlDiscountRows and htmlExtraRows are bare table rows and must be appended before it is
    // closed.
    h += QStringLiteral("<table width=\"100%\" cellpadding=\"2\" cellspacing=\"0\" style=\"margin-top:8px;\">");
    // Discounts come first so that the figures read downwards: item amounts, what was taken off,
    // then the subtotal and tax that remain.
    h += htmlDiscountRows(doc, m, true);
    h += QStringLiteral("<tr><td style=\"color:#475569;\">Subtotal (Excl. Tax)</td><td align=\"right\">%1</td></tr>"
                        "<tr><td style=\"color:#475569;\">VAT / Tax</td><td align=\"right\">%2</td></tr>")
             .arg(moneyText(doc.subtotal, {.currency = cur}), moneyText(doc.tax_total, {.currency = cur}));
    const QString total = QStringLiteral("font-size:10.5pt;font-weight:800;padding-top:4px;border-top:1.5px solid #0F172A;");
    h += QStringLiteral("<tr><td style=\"%1\">TOTAL</td><td align=\"right\" style=\"%1\">%2</td></tr>")
             .arg(total, moneyText(doc.grand_total, {.currency = cur}));
    h += htmlExtraRows(doc, m, true);
    h += QStringLiteral("</table>");
    h += htmlThermalNotes(doc);

    // This block and the QR code below may each be empty, in which case the footer simply moves
    // up.
    h += htmlFiscalBlock(doc, m, narrow);
    h += htmlQrBlock(m.qrPayload(doc, true), narrow);

    // The footer is plain text and is escaped here; the credit is markup from htmlCredit, already
    // escaped, and would print its tags if it were escaped again.
    h += QStringLiteral("<div align=\"center\" style=\"margin-top:12px;padding-top:8px;border-top:1px dashed #94A3B8;"
                        "text-align:center;\"><div style=\"font-size:8pt;font-weight:600;color:#1E293B;\">%1</div>%2</div>")
             .arg(htmlEsc(footer), htmlCredit(showCredit));
    h += QStringLiteral("</body></html>");
    return h;
}

// Picks the two captions by document type and returns nothing for a type that nobody signs, such
// as an invoice. The columns of 48, 4 and 48 percent fill the width, the middle one keeping the
// two signature lines apart.
QString htmlSignatures(const QString& docType)
{
    QString left, right;
    if (docType == QLatin1String("purchase_order")) {
        left = QStringLiteral("Authorized Purchasing Signature & Stamp");
        right = QStringLiteral("Supplier Acceptance (Name, Sign & Date)");
    } else if (docType == QLatin1String("payment_voucher")) {
        left = QStringLiteral("Approved By (Finance / Manager)");
        right = QStringLiteral("Payee Signature & ID");
    } else if (docType == QLatin1String("delivery_note") || docType == QLatin1String("grn")) {
        left = QStringLiteral("Dispatched / Checked By");
        right = QStringLiteral("Received in Good Order By (Sign & Stamp)");
    } else {
        return {};
    }
    const QString cell = QStringLiteral("border-top:1px solid #475569;padding-top:6px;font-size:8.5pt;color:#334155;");
    return QStringLiteral("<table width=\"100%\" cellpadding=\"6\" cellspacing=\"0\" style=\"margin-top:22px;\"><tr>"
                          "<td width=\"48%\" style=\"%1\"><b>%2</b></td><td width=\"4%\"></td>"
                          "<td width=\"48%\" style=\"%1\"><b>%3</b></td></tr></table>")
        .arg(cell, htmlEsc(left), htmlEsc(right));
}

// Builds the business page in the same way as htmlThermal and with the same helpers, passing false
// for their thermal flag. Its own parts are the header in columns, the party box, the item table
// with unit prices, and the signature lines. The values are finished figures from the document;
// nothing is added up here.
QString htmlA4(const FinancialDocument& doc, const TenantConfig& tenant, const QString& footer, bool showCredit)
{
    const ReceiptMetadata m = ReceiptMetadata::read(doc.metadata);
    const QString cur = htmlEsc(doc.currency);
    QString h;
    h.reserve(6144 + doc.line_items.size() * 500);
    h += QStringLiteral("<html><head><meta charset=\"utf-8\"/></head>"
                        "<body style=\"font-family:'Inter','Segoe UI','Ubuntu',sans-serif;font-size:10pt;color:#0F172A;\">");

    h += QStringLiteral("<table width=\"100%\" cellspacing=\"0\" style=\"border-bottom:2.5px solid #1E3A8A;"
                        "padding-bottom:14px;margin-bottom:16px;\"><tr>");
    h += QStringLiteral("<td width=\"64\" valign=\"middle\" style=\"padding-right:12px;\">"
                        "<img src=\"%1\" width=\"54\" height=\"54\"/></td>")
             .arg(PdfReceiptPrinter::resolveBrandLogoDataUri(tenant));
    h += QStringLiteral("<td width=\"54%\" valign=\"middle\">"
                        "<div style=\"font-size:17pt;font-weight:800;color:#1E1B4B;letter-spacing:-0.2px;\">%1</div>"
                        "<div style=\"font-size:9pt;color:#475569;margin-top:3px;\">%2</div>")
             .arg(htmlEsc(tenant.name), htmlContactLine(tenant));
    if (!m.sellerTaxId.isEmpty())
        h += QStringLiteral("<div style=\"font-size:9pt;color:#334155;\">Tax / KRA PIN: <b>%1</b></div>").arg(htmlEsc(m.sellerTaxId));
    h += QStringLiteral("</td>");
    // The first three values are escaped texts; the status is markup in both branches, with the
    // escaping done where it is built. The closing tags at the end finish the header table.
    h += QStringLiteral("<td width=\"46%\" align=\"right\" valign=\"middle\">"
                        "<div style=\"font-size:13.5pt;font-weight:800;color:#2563EB;letter-spacing:0.3px;\">%1</div>"
                        "<div style=\"font-size:11pt;font-weight:800;\">#%2</div>"
                        "<div style=\"font-size:8.8pt;color:#64748B;\">Date: %3</div>"
                        "<div style=\"font-size:8.8pt;\">Status: %4</div></td></tr></table>")
             .arg(htmlEsc(receipt::documentTitle(doc)), htmlEsc(doc.doc_number),
                  htmlEsc(receipt::documentDate(doc.created_at, QStringLiteral("dd MMM yyyy, HH:mm"))),
                  // A quotation or an order carries its state as the list shows it, and no payment.
                  isConvertibleOffer(doc.doc_type)
                      ? QStringLiteral("<b>%1</b>").arg(htmlEsc(documentStatusWord(doc).toUpper()))
                      : htmlStatusAndPayment(doc));

    // Phone and e-mail are each optional. The phone adds a trailing space to separate it from the
    // e-mail, and the trim at the end removes that space when no e-mail follows. With neither, the
    // line under the name is left out entirely.
    QString contact;
    if (!doc.customer_phone.isEmpty())
        contact += QStringLiteral("• ") + htmlEsc(doc.customer_phone) + QLatin1Char(' ');
    if (!doc.customer_email.isEmpty())
        contact += QStringLiteral("• ") + htmlEsc(doc.customer_email);
    h += QStringLiteral("<table width=\"100%\" cellpadding=\"10\" cellspacing=\"0\" style=\"background:#F8FAFC;"
                        "border:1px solid #CBD5E1;margin-bottom:16px;\"><tr><td>"
                        "<div style=\"font-size:8pt;font-weight:800;color:#64748B;letter-spacing:0.4px;\">%1</div>"
                        "<div style=\"font-size:10.5pt;\"><b>%2</b></div>%3</td></tr></table>")
             .arg(htmlEsc(htmlPartyLabel(doc.doc_type)),
                  doc.customer_name.isEmpty() ? QStringLiteral("Walk-in Customer") : htmlEsc(doc.customer_name),
                  contact.isEmpty() ? QString()
                                    : QStringLiteral("<div style=\"color:#475569;\">%1</div>").arg(contact.trimmed()));

    // The number headings add nowrap to this style, to match the cells htmlA4Lines makes. The
    // column widths of 46, 10, 16, 12 and 16 percent add up to 100, so a change to one has to be
    // balanced in another.
    const QString head = QStringLiteral("font-size:9pt;color:#1E3A8A;border-bottom:2px solid #2563EB;padding:8px 6px;");
    h += QStringLiteral("<table width=\"100%\" cellspacing=\"0\" style=\"border-collapse:collapse;border:1px solid #CBD5E1;\">"
                        "<thead><tr style=\"background:#EFF6FF;\">"
                        "<th width=\"46%\" align=\"left\" style=\"%1\">DESCRIPTION</th>"
                        "<th width=\"10%\" align=\"right\" style=\"%2\">QTY</th>"
                        "<th width=\"16%\" align=\"right\" style=\"%2\">UNIT PRICE</th>"
                        "<th width=\"12%\" align=\"right\" style=\"%2\">VAT</th>"
                        "<th width=\"16%\" align=\"right\" style=\"%2\">TOTAL</th></tr></thead><tbody>")
             .arg(head, head + QStringLiteral("white-space:nowrap;"));
    h += htmlA4Lines(doc);
    h += QStringLiteral("</tbody></table>");

    // An outer table sets the fiscal block and QR code to the left of the totals. The left cell is
    // written even when both are empty, which keeps the totals in the right half.
    h += QStringLiteral("<table width=\"100%\" cellspacing=\"0\" style=\"margin-top:16px;\"><tr>"
                        "<td width=\"52%\" valign=\"top\">");
    h += htmlFiscalBlock(doc, m, false);
    h += htmlQrBlock(m.qrPayload(doc, true), false);
    // Opens the totals table inside the right cell; the append after htmlExtraRows closes the
    // inner table, the cell, the row and the outer table together.
    h += QStringLiteral("</td><td width=\"48%\" valign=\"top\">"
                        "<table width=\"100%\" cellpadding=\"6\" cellspacing=\"0\" style=\"border:1px solid #CBD5E1;"
                        "background:#F8FAFC;font-size:9.5pt;\">");
    h += htmlDiscountRows(doc, m, false);
    h += QStringLiteral(
             "<tr><td style=\"color:#475569;\">Subtotal (Excl. Tax)</td>"
             "<td align=\"right\" style=\"font-weight:600;white-space:nowrap;\">%1</td></tr>"
             "<tr><td style=\"color:#475569;border-bottom:1px solid #CBD5E1;\">VAT / Sales Tax</td>"
             "<td align=\"right\" style=\"font-weight:600;border-bottom:1px solid #CBD5E1;white-space:nowrap;\">%2</td></tr>"
             "<tr style=\"background:#EFF6FF;\">"
             "<td style=\"font-size:12pt;font-weight:800;color:#1E3A8A;padding:8px 6px;\">GRAND TOTAL</td>"
             "<td align=\"right\" style=\"font-size:12pt;font-weight:800;color:#059669;padding:8px 6px;"
             "white-space:nowrap;\">%3</td></tr>")
             .arg(moneyText(doc.subtotal, {.currency = cur}), moneyText(doc.tax_total, {.currency = cur}),
                  moneyText(doc.grand_total, {.currency = cur}));
    h += htmlExtraRows(doc, m, false);
    h += QStringLiteral("</table></td></tr></table>");

    // Tested trimmed, so notes made of spaces alone do not print an empty box.
    if (!doc.notes.trimmed().isEmpty())
        h += QStringLiteral("<div style=\"margin-top:12px;padding:8px 10px;background:#F8FAFC;border-left:3px solid #4F46E5;"
                            "font-size:8.8pt;color:#334155;\"><b>Notes / Terms:</b> %1</div>")
                 .arg(htmlEsc(doc.notes));
    h += htmlSignatures(doc.doc_type);

    h += QStringLiteral("<div align=\"center\" style=\"margin-top:26px;padding-top:10px;border-top:1px solid #CBD5E1;"
                        "text-align:center;\"><div style=\"font-size:9pt;font-weight:600;color:#334155;\">%1</div>%2</div>")
             .arg(htmlEsc(footer), htmlCredit(showCredit));
    h += QStringLiteral("</body></html>");
    return h;
}

} // namespace

// Fills in the default footer once for both layouts, then picks one. The strings returned are
// complete HTML documents, ready for the rich-text engine.
QString PdfReceiptPrinter::buildHtml(const FinancialDocument& doc, const TenantConfig& tenant, const QString& footerText,
                                     bool thermal, bool showCredit, const QString& paper)
{
    const QString footer = receipt::footerOrDefault(footerText);
    // Paper "58mm" selects the narrow roll even when the thermal flag is false. With the flag set,
    // other paper, "A4" included, gives the wide roll; without it, anything but the two roll names
    // gives the A4 page.
    const bool narrow = paper == QLatin1String("58mm");
    if (thermal || narrow || paper == QLatin1String("80mm"))
        return htmlThermal(doc, tenant, footer, showCredit, narrow);
    return htmlA4(doc, tenant, footer, showCredit);
}

} // namespace zuvenika
