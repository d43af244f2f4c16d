/*
 * Lays out one purchase return as an HTML page and hands it to the PDF writer. html builds the
 * text alone and touches no file, while write adds the page setup, the font and the name used when
 * no business is given, then passes on the writer's result.
 */
#include "services/printing/SupplierDebitNote.h"

#include "core/MoneyText.h"
#include "services/printing/PdfFileWriter.h"
#include "store/families/stock/SupplierPurchaseReturn.h"

#include <QFont>

namespace zuvenika {

// The arguments stand in the order of their places. The currency, %11, fills two of them, before
// the unit cost and before the total, so a place added ahead of it shifts both.
QString SupplierDebitNote::html(const SupplierPurchaseReturn& ret, const QString& business)
{
    // Without this a name holding "<" or "&" would be read as markup and could vanish from the
    // page or break the table.
    const auto e = [](const QString& text) { return text.toHtmlEscaped(); };
    // The first 16 characters of an ISO time end at the minute. The time is printed as stored,
    // with no shift to local time.
    const QString issued = ret.created_at.left(16).replace(u'T', u' ');
    // Any mode other than cash_refund, an empty one included, prints as the payables offset.
    const QString mode =
        ret.settlement_mode == QLatin1String("cash_refund") ? QStringLiteral("Cash / Bank Refund") : QStringLiteral("Accounts Payable (A/P) Credit Offset");
    // The blank and the brackets belong to the value, so an item without a SKU leaves no empty
    // brackets behind its name.
    const QString sku = ret.sku.isEmpty() ? QString() : QStringLiteral(" [") + ret.sku + u']';
    const QString reason = ret.reason.isEmpty()
        ? QStringLiteral("Defective / damaged / short-delivered goods returned to supplier.")
        : ret.reason;
    // One replacement for all fourteen places, so "%1" never takes the start of "%10".
    return QStringLiteral(
               "<html><body style='font-family:sans-serif; color:#0F172A; padding:20px;'><h2 style='color:#1E1B4B; "
               "margin-bottom:2px;'>%1</h2><div style='font-size:13pt; font-weight:bold; color:#DC2626; "
               "margin-bottom:14px;'>OFFICIAL SUPPLIER DEBIT NOTE / PURCHASE RETURN (%2)</div><table width='100%' "
               "cellpadding='7' cellspacing='0' style='background:#F8FAFC; border:1px solid #E2E8F0; "
               "margin-bottom:16px;'><tr><td><b>Supplier / Vendor:</b> %3</td><td><b>Date Issued:</b> "
               "%4</td></tr><tr><td><b>Settlement Mode:</b> %5</td><td><b>GL Journal:</b> "
               "%6</td></tr></table><table width='100%' cellpadding='8' cellspacing='0' border='1' "
               "style='border-collapse:collapse; border-color:#CBD5E1;'><tr style='background:#F1F5F9;'><th "
               "align='left'>Returned Item &amp; SKU</th><th align='right'>Qty Returned</th><th align='right'>Unit "
               "Cost</th><th align='right'>Total Debit Credit</th></tr><tr><td><b>%7</b>%8</td><td align='right'>%9 "
               "%10</td><td align='right'>%11 %12</td><td align='right'><b>%11 %13</b></td></tr></table><p "
               "style='margin-top:14px;'><b>Return Reason:</b> %14</p></body></html>")
        .arg(e(business), e(ret.return_number), e(ret.vendor_name), e(issued), e(mode), e(ret.journal_number),
             e(ret.item_name), e(sku), QString::number(ret.qty_returned, 'f', 2), e(ret.unit), e(ret.currency),
             moneyText(ret.unit_cost), moneyText(ret.total_return_amount), e(reason));
}

bool SupplierDebitNote::write(const SupplierPurchaseReturn& ret, const QString& business, const QString& path)
{
    // A blank path is turned down before anything is laid out.
    if (path.trimmed().isEmpty())
        return false;
    PdfFileWriter::PageSetup page;
    page.size = QPageSize(QPageSize::A4);
    page.title = QStringLiteral("Supplier Debit Note ") + ret.return_number;
    return PdfFileWriter::writeHtml(path,
                                    html(ret, business.isEmpty() ? QStringLiteral("Zuvenika Rovez Enterprise") : business),
                                    page, QFont(QStringLiteral("Inter"), 10), false);
}

} // namespace zuvenika
