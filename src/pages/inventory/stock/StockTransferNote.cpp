/*
 * Turns one transfer record into a complete HTML page by filling two templates: a row template
 * once per line, then the page template with the joined rows and their total. It reads the record
 * alone and keeps no state, so the same input gives the same page. Texts are escaped as they enter
 * a template, and the finished rows go into the page as markup.
 */
#include "pages/inventory/stock/StockTransferNote.h"

#include "core/MoneyText.h"
#include "ui/registers/RegisterDialog.h"

namespace zuvenika {

namespace {

// %1 business, %2 number, %3 time, %4 from, %5 to, %6 direction, %7 rows, %8 currency,
// %9 total, %10 notes.
constexpr const char* kTransferNotePage = R"(<html><body style="font-family: 'Inter','Segoe UI',sans-serif; color: #0F172A;">
<table width="100%" cellspacing="0" cellpadding="0" style="border-bottom: 2px solid #0EA5E9;"><tr>
<td style="font-size: 17pt; font-weight: 800;">%1</td>
<td align="right"><div style="font-size: 13pt; font-weight: 800; color: #0EA5E9;">STOCK TRANSFER NOTE &middot; %2</div>
<div style="font-size: 9pt; color: #475569;">%3</div></td></tr></table>
<table width="100%" cellspacing="0" cellpadding="10" style="margin-top: 14px; background: #F8FAFC; border: 1px solid #E2E8F0;"><tr>
<td><b>From Location:</b> %4</td><td><b>To Location:</b> %5</td><td><b>Direction:</b> %6</td></tr></table>
<table width="100%" cellspacing="0" cellpadding="0" style="margin-top: 14px;">
<tr style="background: #0F172A; color: #FFFFFF;">
<th align="left" style="padding: 7px;">SKU</th><th align="left" style="padding: 7px;">ITEM DESCRIPTION</th>
<th align="right" style="padding: 7px;">QTY TRANSFERRED</th><th align="right" style="padding: 7px;">EST. COST VALUE</th></tr>
%7</table>
<p align="right" style="font-weight: 800; font-size: 11pt; margin-top: 14px;">Total Transfer Value: %8 %9</p>
<p style="font-size: 9pt; color: #475569;"><b>Notes:</b> %10</p>
<table width="100%" style="font-size: 9pt; margin-top: 36px;"><tr>
<td align="left">Dispatched By (Sign &amp; Date): ________________________</td>
<td align="right">Received By (Sign &amp; Date): ________________________</td></tr></table>
</body></html>)";

// Passed as %1 of the row template, which repeats it in four cells, so one change restyles the
// whole body of the table.
constexpr const char* kTransferNoteCell = "padding: 7px; border-bottom: 1px solid #E2E8F0;";

// A text of spaces only counts as empty and becomes a dash. The result is already escaped, so
// callers must not escape it again: "A&B" would otherwise print as "A&amp;B".
QString orDash(const QString& text)
{
    return text.trimmed().isEmpty() ? QStringLiteral("\u2014") : text.toHtmlEscaped();
}

} // namespace

// The caller supplies the business name and the currency, since neither is taken from the record.
// A record without lines still gives a valid page, with an empty table body and a total of zero.
QString StockTransferNote::html(const StockTransferRecord& record, const QString& businessName, const QString& currency)
{
    const QString cell = QLatin1String(kTransferNoteCell);
    QString rows;
    double total = 0;
    for (const StockTransferItem& line : record.items) {
        // Computed once and used for both the cell and the total, so the two cannot disagree: 2.5
        // units at 40 show 100 in the row and add 100 below.
        const double value = line.qty * line.unit_cost;
        total += value;
        rows += QStringLiteral("<tr><td style=\"%1\">%2</td><td style=\"%1\"><b>%3</b></td>"
                               "<td align=\"right\" style=\"%1\"><b>%4 %5</b></td>"
                               "<td align=\"right\" style=\"%1\">%6 %7</td></tr>")
                    .arg(cell, orDash(line.sku), line.name.toHtmlEscaped(), QString::number(line.qty, 'f', 1),
                         line.unit.toHtmlEscaped(), currency.toHtmlEscaped(), moneyText(value));
    }
    // Cuts an ISO timestamp to the minute: "2024-05-01T09:30:15" becomes "2024-05-01 09:30". The
    // text is only trimmed and respaced, with no time zone conversion.
    QString when = record.created_at.left(16);
    when.replace(u'T', u' ');
    // One pass over the template, so a value that holds "%n" is never filled again.
    return QString::fromUtf8(kTransferNotePage)
        .arg(businessName.toHtmlEscaped(), record.transfer_number.toHtmlEscaped(), when.toHtmlEscaped(),
             record.from_branch.toHtmlEscaped(), record.to_branch.toHtmlEscaped(),
             record.direction.toUpper().toHtmlEscaped(), rows, currency.toHtmlEscaped(), moneyText(total),
             orDash(record.notes));
}

} // namespace zuvenika
