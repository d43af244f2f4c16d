/*
 * Fills a document with the stock valuation in one pass over the store's items. Each item becomes
 * a row and at the same time enters the cost total, the retail total and the reorder count, which
 * then supply the closing total and the tiles. Both totals are kept per currency, because selling
 * prices may differ in currency from item to item.
 */
#include "services/reports/InventoryValuationBody.h"

#include "core/Clock.h"
#include "services/printing/ReceiptText.h"
#include "services/reports/ReportBuildContext.h"
#include "services/reports/TypesetDocument.h"
#include "store/VaultCore.h"
#include "store/items/InventoryItem.h"

#include <QDateTime>
#include <QStringBuilder>

namespace zuvenika {

namespace {

constexpr int kValuationLeft = 129;  // left, vertically centred
constexpr int kValuationRight = 130; // right, vertically centred

// Only items whose stock is counted can run low; the others are never flagged.
bool needsReorder(const InventoryItem& item)
{
    // The threshold itself counts as low: with a level of 5, a stock of 5 is flagged and 5.5 is
    // not. A counted item with level 0 is flagged once its stock reaches zero.
    return item.track_inventory && item.stock_qty <= item.low_stock_threshold;
}

} // namespace

void InventoryValuationBody::fill(const ReportBuildContext& context, TypesetDocument& d)
{
    d.reference = QStringLiteral("INV-VAL");
    d.badgeText = QStringLiteral("STOCK VALUATION & MARGIN SCHEDULE");
    d.title = QStringLiteral("Inventory Stock Valuation & Reorder Report");
    d.subtitle = QStringLiteral("Physical stock quantities valued at acquisition cost and retail selling price.");
    // Stamped with the current local time instead of the context's dates, since the quantities are
    // those held now.
    d.periodText = QStringLiteral("As at ")
        + context.english.toString(Clock::nowUtc().toLocalTime(), QStringLiteral("dd MMM yyyy, HH:mm"));

    ReportTable t;
    t.section = QStringLiteral("§ 1");
    t.title = QStringLiteral("Active Product Catalog Valuation");
    // Each row's cells follow this order, and the total row addresses its two sums by position in
    // it, so a column inserted or moved here has to be matched in both places.
    t.columns = {{QStringLiteral("SKU / Code"), 1.2, kValuationLeft, true},
                 {QStringLiteral("Product Description"), 2.6, kValuationLeft, false},
                 {QStringLiteral("In Stock"), 1.1, kValuationRight, true},
                 {QStringLiteral("Unit Cost"), 1.2, kValuationRight, true},
                 {QStringLiteral("Sell Price"), 1.2, kValuationRight, true},
                 {QStringLiteral("Cost Value"), 1.4, kValuationRight, true},
                 {QStringLiteral("Retail Value"), 1.5, kValuationRight, true},
                 {QStringLiteral("Status"), 1.0, kValuationRight, false}};

    const QList<InventoryItem> items = context.store->getInventoryItems(context.tenantId, true);
    // One more than the items, leaving room for the closing total.
    t.rows.reserve(items.size() + 1);
    // Cost is kept in the shop's currency; a selling price in the item's own, and two currencies are
    // never added as numbers.
    CurrencyTotal costTotal = context.total(), retailTotal = context.total();
    int reorderCount = 0;
    for (const InventoryItem& item : items) {
        // Quantities may be fractional: 2.5 units costing 120 each give 300. Nothing is clamped,
        // so a negative stock gives a negative value that lowers the total.
        const double costValue = item.stock_qty * item.cost_price;
        const double retailValue = item.stock_qty * item.unit_price;
        // Evaluated once and used for both the status cell and the count, so the tile agrees with
        // the rows marked REORDER.
        const bool reorder = needsReorder(item);
        t.rows << ReportTableRow{
            .cells = {item.sku.isEmpty() ? item.barcode : item.sku, item.name,
                      // Weighed or cut stock with its decimals, as a receipt prints a quantity.
                      QString(receipt::quantityText(item.stock_qty) % u' ' % item.unit),
                      context.bareIn(item.cost_price, context.currency),
                      context.bareIn(item.unit_price, item.currency), context.bareIn(costValue, context.currency),
                      context.bareIn(retailValue, item.currency),
                      reorder ? QStringLiteral("REORDER") : QStringLiteral("In Stock")},
            .style = ReportRowStyle::Normal,
            .indent = 0};
        // Each amount is added under the currency its cell was printed in: cost under the shop's,
        // retail under the item's.
        costTotal.add(costValue, context.currency);
        retailTotal.add(retailValue, item.currency);
        reorderCount += reorder ? 1 : 0;
    }
    // Columns count from zero, so 5 is Cost Value and 6 is Retail Value; their cells are left
    // empty in the text list because the amounts come from the totals pointed to. This has to
    // follow the loop, when both totals are complete.
    t.rows << context.totalRows(
        {QStringLiteral("Total Catalog Valuation"), QStringLiteral("%1 SKUs").arg(items.size()), QString(), QString(),
         QString(), QString(), QString(), QString()},
        {{.column = 5, .total = &costTotal, .withCode = true}, {.column = 6, .total = &retailTotal, .withCode = true}},
        ReportRowStyle::GrandTotal);
    // The two calls below report through these flags whether a total was converted, so they must
    // run before the tiles build their captions from them.
    bool costConverted = false, retailConverted = false;
    const QString costText = context.cur(costTotal, &costConverted);
    const QString retailText = context.cur(retailTotal, &retailConverted);
    d.tables << t;

    // The totals reuse the texts formatted above, and the reorder tile alerts as soon as one item
    // is flagged.
    d.tiles = {
        {.caption = QStringLiteral("ACTIVE CATALOG SKUS"),
         .valueText = QString::number(items.size()),
         .note = QStringLiteral("Tracked products"),
         .positive = false,
         .alert = false},
        {.caption = QStringLiteral("TOTAL COST VALUATION"),
         .valueText = costText,
         .note = CurrencyTotal::captioned(QStringLiteral("At unit buying cost"), costConverted),
         .positive = false,
         .alert = false},
        {.caption = QStringLiteral("TOTAL RETAIL VALUATION"),
         .valueText = retailText,
         .note = CurrencyTotal::captioned(QStringLiteral("At selling price"), retailConverted),
         .positive = true,
         .alert = false},
        {.caption = QStringLiteral("LOW-STOCK REORDER ITEMS"),
         .valueText = QString::number(reorderCount),
         .note = QStringLiteral("At or below alert level"),
         .positive = false,
         .alert = reorderCount != 0},
    };
}

} // namespace zuvenika
