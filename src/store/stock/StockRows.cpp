/*
 * Moves the stock of single items and keeps variant counts and the item's total in step. moveStock
 * holds the rule on plain values; a StockRows::Row applies it to a row fetched by read, and write
 * puts the row back and queues its sync entry. The two prepared statements serve line after line,
 * so read and write each reset theirs before binding. write opens no transaction: when the queue
 * entry fails, the row update is already made and the caller has to roll it back.
 */
#include "store/stock/StockRows.h"

#include "store/items/InventoryItemJson.h"
#include "store/VaultCore.h"

#include <QJsonDocument>

#include <algorithm>

namespace zuvenika {

QString stockAdjustSummary(const QString& label, double delta, double before, double after, const QString& unit,
                           bool automatic)
{
    // A negative delta brings its own minus sign, so only a rise needs a plus: 5 reads +5.00 and
    // -5 reads -5.00.
    const auto two = [](double v) { return QString::number(v, 'f', 2); };
    return (automatic ? QStringLiteral("Automatic stock move on '%1': %2%3 (from %4 to %5 %6)")
                      : QStringLiteral("Manual stock adjustment on '%1': %2%3 (from %4 to %5 %6)"))
        .arg(label, delta >= 0.0 ? QStringLiteral("+") : QString(), two(delta), two(before), two(after), unit);
}

StockMoved moveStock(double& stock, QList<ProductVariant>& variants, const QString& variantId,
                     const StockChange& change)
{
    const QString wanted = variantId.trimmed();
    if (wanted.isEmpty() || variants.isEmpty()) {
        stock = change(stock);
        return StockMoved::Item;
    }
    bool matched = false;
    double total = 0;
    for (ProductVariant& v : variants) {
        if (v.id == wanted) {
            v.stock_qty = change(v.stock_qty);
            matched = true;
        }
        // The total is rebuilt from all variants, not shifted by the change. Counts 3, -2 and 4
        // total 7; adding 5 to the middle one makes it 3 and the total 10.
        total += std::max(v.stock_qty, 0.0);
    }
    stock = total;
    return matched ? StockMoved::Variant : StockMoved::NoSuchVariant;
}

StockMoved StockRows::Row::move(const QString& variantId, const StockChange& change)
{
    const StockMoved moved = moveStock(stock, variants, variantId, change);
    // NoSuchVariant counts too, since the total was taken afresh; from here on the parsed list is
    // written in place of the stored text.
    if (moved != StockMoved::Item)
        variantsMoved = true;
    return moved;
}

QString StockRows::Row::storedVariantsText() const
{
    return variantsMoved ? InventoryItemJson::compact(InventoryItemJson::variantsArray(variants)) : variantsText;
}

QJsonArray StockRows::Row::variantsJson() const
{
    return variantsMoved ? InventoryItemJson::variantsArray(variants)
                         : QJsonDocument::fromJson(variantsText.toUtf8()).array();
}

StockRows::StockRows(VaultCore& store)
    : store(store)
    , readRow(store.db,
              "SELECT name, unit_price, track_inventory, stock_qty, COALESCE(variants_json, '[]') "
              "FROM inventory_items WHERE id = ? AND tenant_id = ? LIMIT 1;")
    , writeRow(store.db,
               "UPDATE inventory_items SET stock_qty = ?, variants_json = ?, updated_at = ? "
               "WHERE id = ? AND tenant_id = ?;")
{
}

StockRows::Row StockRows::read(const QString& tenantId, const QString& itemId)
{
    Row row;
    readRow.reset();
    if (itemId.isEmpty() || !readRow.bindAll(itemId, tenantId).next())
        return row;
    row.found = true;
    row.name = readRow.text(0);
    row.unitPrice = readRow.real(1);
    row.tracked = readRow.integer(2) != 0;
    row.stock = readRow.real(3);
    row.variantsText = readRow.text(4);
    // Unreadable variant text is kept as it is; the item's own count still moves.
    row.variants = InventoryItemJson::parseVariants(row.variantsText, &row.variantsReadable);
    // With an empty list, move falls to the item's own count and variantsMoved stays false, so
    // write puts the same text back.
    if (!row.variantsReadable)
        row.variants.clear();
    return row;
}

StockRows::Written StockRows::write(const QString& tenantId, const QString& itemId, const Row& row, const QString& at,
                                    const QString& operation, const QJsonObject& payload)
{
    writeRow.reset();
    if (!writeRow.bindAll(row.stock, row.storedVariantsText(), at, itemId, tenantId).exec())
        return Written::RowFailed;
    if (!store.enqueueOutboxUnlocked(tenantId, QStringLiteral("inventory_item"), itemId, itemId, operation, payload))
        return Written::QueueFailed;
    return Written::Done;
}

QString StockRows::lastError() const
{
    // The text belongs to the connection's latest failed call, so ask for it before other work
    // runs on that connection.
    return QString::fromUtf8(sqlite3_errmsg(store.db));
}

} // namespace zuvenika
