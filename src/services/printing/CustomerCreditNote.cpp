/*
 * Turns a credit note record into an HTML page and has PdfFileWriter print it to an A4 PDF. write
 * refuses a blank path, settles the business name and passes the result of html on; html itself
 * touches no file, so it can be used alone for the same document.
 */
#include "services/printing/CustomerCreditNote.h"

#include "core/MoneyText.h"
#include "services/printing/PdfFileWriter.h"
#include "store/families/counter/CustomerCreditNoteRecord.h"

#include <QFont>

namespace zuvenika {

QString CustomerCreditNote::html(const CustomerCreditNoteRecord& n, const QString& business)
{
    const auto e = [](const QString& text) { return text.toHtmlEscaped(); };
    // A credit tied to no invoice leaves the number empty, and one for a price adjustment has no
    // item; both get a fixed wording so that no label or table cell stands empty.
    const QString linked =
        n.linked_invoice_number.isEmpty() ? QStringLiteral("Account Credit") : n.linked_invoice_number;
    const QString item = n.item_name.isEmpty() ? QStringLiteral("Invoice Credit Adjustment") : n.item_name;
    // One replacement for all twelve places, so "%1" never takes the start of "%10".
    return QStringLiteral(
               "<html><body style='font-family:sans-serif; padding:24px;'><h2 style='color:#E11D48;'>%1 \u2014 "
               "OFFICIAL TAX CREDIT NOTE (%2)</h2><p>Customer: <b>%3</b> \u00B7 Linked Invoice: <b>%4</b> \u00B7 GL "
               "Journal: <b>%5</b></p><table width='100%' border='1' cellspacing='0' cellpadding='8' "
               "style='border-collapse:collapse; border-color:#CBD5E1;'><tr style='background:#F1F5F9;'><th "
               "align='left'>Item / Description</th><th>Qty</th><th>Unit Price</th><th>Total Credit</th></tr><tr><td>"
               "%6</td><td align='right'>%7 %8</td><td align='right'>%9 %10</td><td align='right'><b>%9 "
               "%11</b></td></tr></table><p>Reason: %12</p></body></html>")
        .arg(e(business), e(n.credit_note_number), e(n.customer_name), e(linked), e(n.journal_number), e(item),
             QString::number(n.qty_returned, 'f', 2), e(n.unit), e(n.currency), moneyText(n.unit_price),
             moneyText(n.total_credit_amount), e(n.reason));
}

bool CustomerCreditNote::write(const CustomerCreditNoteRecord& note, const QString& business, const QString& path)
{
    if (path.trimmed().isEmpty())
        return false;
    PdfFileWriter::PageSetup page;
    page.size = QPageSize(QPageSize::A4);
    // The title becomes the document name inside the PDF; the file name comes from path alone.
    page.title = QStringLiteral("Credit Note ") + note.credit_note_number;
    // The last argument leaves the text without a page size, so QTextDocument breaks it to the
    // paper itself and adds its own margin and page numbers. The reason for a failure is not
    // passed on: the caller gets only false.
    return PdfFileWriter::writeHtml(path, html(note, business.isEmpty() ? QStringLiteral("Zuvenika Rovez Business") : business), page, QFont(QStringLiteral("Inter"), 10),
                                    false);
}

} // namespace zuvenika
