/*
 * Builds the whole picking slip as one HTML string: the table rows first, then the page around
 * them. It does no sorting, so the caller has to pass the lines already ordered by bin.
 */
#include "pages/inventory/warehouse/PickingSlip.h"

namespace zuvenika {

QString PickingSlip::html(const QString& businessName, const QString& generated,
                          const std::vector<PickingListEntry>& lines)
{
    QString rows;
    int number = 0;
    for (const PickingListEntry& l : lines) {
        // A bin of spaces only counts as missing; a real code is printed as it was given.
        const QString bin = l.binLocation.trimmed().isEmpty() ? QStringLiteral("UNASSIGNED") : l.binLocation;
        const QString sku = l.sku.isEmpty() ? QString() : QStringLiteral(" [") + l.sku + u']';
        // All values go into one arg() call, which replaces in a single pass, so a "%1" inside a
        // product name stays plain text.
        rows += QStringLiteral("<tr><td>%1</td><td><b>%2</b></td><td>%3%4</td><td align='right'><b>%5 %6</b></td>"
                               "<td>[ &nbsp; ]</td></tr>")
                    .arg(QString::number(++number), bin.toHtmlEscaped(), l.itemName.toHtmlEscaped(),
                         sku.toHtmlEscaped(), QString::number(l.pickQty, 'f', 1), l.unit.toHtmlEscaped());
    }
    // The rows are already HTML, with their values escaped above; escaping them again would print
    // the tags.
    return QStringLiteral(
               "<html><body style='font-family:sans-serif; padding:18px;'><h2>%1 \u2014 BIN-SORTED WAREHOUSE "
               "PICKING SLIP</h2><p style='color:#475569;'>Generated %2 \u00B7 Sorted by Aisle / Rack / Shelf for "
               "single-pass order picking</p><table width='100%' border='1' cellspacing='0' cellpadding='6' "
               "style='border-collapse:collapse; border-color:#CBD5E1;'><tr style='background:#F1F5F9;'><th>#</th>"
               "<th>Bin Location</th><th>Product &amp; SKU</th><th>Pick Qty</th><th>Picked</th></tr>%3</table>"
               "</body></html>")
        .arg(businessName.toHtmlEscaped(), generated.toHtmlEscaped(), rows);
}

} // namespace zuvenika
