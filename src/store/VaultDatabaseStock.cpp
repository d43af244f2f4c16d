// Stock movements besides sales and receiving: manual adjustments, physical stock takes, branch
// transfers and break-bulk conversions. Each one commits in a single transaction: the item writes,
// the audit event, the variance journal and the transfer list stand or fall together.
#include "store/VaultDatabase.h"
#include "store/OperationHelpers.h"

#include "core/Clock.h"
#include "store/InventoryItem.h"
#include "store/JournalEntry.h"
#include "store/StockCountLine.h"
#include "store/StockTransferRecord.h"

#include <QJsonArray>
#include <QJsonDocument>

#include <algorithm>
#include <cmath>

namespace zuvenika {

namespace {

// The result points into the caller's list, so it holds only until that list is resized or
// destroyed. A change made through it stays in the list, and a later line for the same item starts
// from it. An unknown id gives null.
InventoryItem* findItem(QList<InventoryItem>& items, const QString& id)
{
    const auto it = std::find_if(items.begin(), items.end(), [&](const InventoryItem& i) { return i.id == id; });
    return it == items.end() ? nullptr : &*it;
}

QString twoDecimals(double v)
{
    return QString::number(v, 'f', 2);
}

// An item with variants keeps the total of its variants as its stock, so its stock can only be
// moved variant by variant.
QString variantsOnlyText(const InventoryItem& item)
{
    return QStringLiteral("'%1' has variants: its stock changes per variant.").arg(item.name);
}

// One secret per tenant holds the whole transfer list: tenant "t1" has "stock_transfers_t1".
// Reader and writer both build the key here and so cannot drift apart.
QString transfersKey(const QString& tenantId)
{
    return QStringLiteral("stock_transfers_") + tenantId;
}

} // namespace

bool VaultDatabase::adjustStock(const QString& tenantId, const QString& itemId, double delta,
                                const QString& variantId, QString* error)
{
    InventoryItem item;
    if (!findInventoryItem(tenantId, itemId, &item))
        return failWith(error, QStringLiteral("No stock item has that id."));

    // Points at the one quantity to change, the item's own or that of the chosen variant, so the
    // clamping and audit text below are written once. Both live in the local copy of the item,
    // which is saved whole.
    double* qty = &item.stock_qty;
    QString label = item.name;
    if (!item.variants.isEmpty()) {
        if (variantId.trimmed().isEmpty())
            return failWith(error, QStringLiteral("Choose which variant of '%1' to adjust.").arg(item.name));
        const auto v = std::find_if(item.variants.begin(), item.variants.end(),
                                    [&](const ProductVariant& pv) { return pv.id == variantId; });
        if (v == item.variants.end())
            return failWith(error, QStringLiteral("'%1' has no such variant.").arg(item.name));
        qty = &v->stock_qty;
        label = QStringLiteral("%1 (%2)").arg(item.name, v->name);
    } else if (!variantId.trimmed().isEmpty()) {
        return failWith(error, QStringLiteral("'%1' has no variants.").arg(item.name));
    }

    // Stock stops at zero: with 3 on hand, a delta of -5 leaves 0. The old value is kept because
    // the audit text needs it after the overwrite.
    const double before = *qty;
    *qty = std::max(before + delta, 0.0);
    const double after = *qty;
    item.updated_at = nowIsoUtc();
    // The text gives the delta as asked, not as applied: 3 on hand and -5 reads "-5.00 (from 3.00
    // to 0.00 ...)". A negative number brings its own sign, so only the plus is added. All values
    // go into one arg call, which keeps a "%2" inside an item's name from being taken for a
    // placeholder.
    const QString summary = QStringLiteral("Manual stock adjustment on '%1': %2%3 (from %4 to %5 %6)")
                                .arg(label, delta >= 0.0 ? QStringLiteral("+") : QString(), twoDecimals(delta),
                                     twoDecimals(before), twoDecimals(after), item.unit);
    return writeTransaction(
        [&] {
            if (!upsertInventoryItem(item, true, error))
                return false;
            // The || relies on failWith returning false: a failed audit event sets the error and
            // makes the whole lambda fail, which also undoes the item write.
            return appendSecurityAuditEvent(tenantId, QStringLiteral("stock_adjust"),
                                            delta < 0.0 ? QStringLiteral("warning") : QStringLiteral("info"), summary)
                || failWith(error, QStringLiteral("Could not record the adjustment in the audit log."));
        },
        error);
}

bool VaultDatabase::commitPhysicalStockTake(const QString& tenantId, const QList<StockCountLine>& lines,
                                            const QString& auditReference, JournalEntry* journalOut, QString* error)
{
    if (lines.isEmpty())
        return failWith(error, QStringLiteral("The stock take has no lines."));
    for (const StockCountLine& line : lines) {
        // Every line is checked before the transaction begins, so a bad last line is refused
        // before any stock is touched.
        if (line.counted_qty < 0.0)
            return failWith(error, QStringLiteral("Counted quantities cannot be negative ('%1').").arg(line.name));
    }
    const QString tenant = tenantId.isEmpty() ? currentTenantId() : tenantId;

    // Kept outside the lambda because the code after the commit needs them to tell apart three
    // successes: nothing adjusted, adjusted without a journal, and adjusted with one.
    int adjusted = 0;
    double variance = 0.0;
    JournalEntry journal;
    bool posted = false;
    const bool ok = writeTransaction(
        [&] {
            QList<InventoryItem> items = getInventoryItems(tenant, false);
            for (const StockCountLine& line : lines) {
                // This compares the count with the system figure on the line, not with the stock
                // held now. A line counted 10 against 10 is skipped even if the item has since
                // gone to 8.
                if (std::abs(line.counted_qty - line.system_qty) < 0.0001)
                    continue;
                InventoryItem* item = findItem(items, line.item_id);
                if (!item)
                    continue;
                if (!item->variants.isEmpty())
                    return failWith(error, variantsOnlyText(*item));
                // The cost comes from the line, else from the item, else as 70% of the selling
                // price: with no cost known and a price of 100, each unit is valued at 70.
                const double unitCost = line.unit_cost > 0.001 ? line.unit_cost
                    : item->cost_price > 0.001                 ? item->cost_price
                                                               : item->unit_price * 0.7;
                // The variance is measured from the stock being replaced, not from the line's
                // system figure. Counted 8, system 10 and stock 9 gives -1, the change really
                // made. Two lines for one item add up as well: from 10 to 8 and then to 9 is -2
                // and +1.
                const double stored = item->stock_qty;
                item->stock_qty = line.counted_qty;
                item->updated_at = nowIsoUtc();
                if (!upsertInventoryItem(*item, true, error))
                    return false;
                ++adjusted;
                // The sum is signed, so surpluses offset shortages across items: 2 short at 50 and
                // 1 over at 100 come to zero, with two items adjusted and no journal.
                variance += (line.counted_qty - stored) * unitCost;
            }
            if (adjusted == 0)
                return true;
            ensureDefaultChartOfAccounts(tenant);
            const double value = std::abs(variance);
            // Less than a cent of net variance posts no journal, yet the transaction still
            // succeeds and the counted quantities are kept.
            if (value < 0.01)
                return true;
            journal.id = newUuid();
            journal.tenant_id = tenant;
            // The number is asked for only once a journal is due, after both early returns.
            journal.entry_number = nextAccountingNumber(tenant, QStringLiteral("JRN"));
            journal.entry_date = Clock::today().toString(QStringLiteral("yyyy-MM-dd"));
            journal.memo = auditReference.trimmed().isEmpty()
                ? QStringLiteral("Physical Stock-Take Variance Audit (%1 item(s) adjusted)").arg(adjusted)
                : auditReference.trimmed();
            journal.source = QStringLiteral("stock_take");
            journal.created_at = nowIsoUtc();
            journal.total_debit = value;
            journal.total_credit = value;
            const QString cogs = QStringLiteral("5000");
            const QString cogsName = QStringLiteral("Cost of Goods Sold (Purchases)");
            const QString stock = QStringLiteral("1200");
            const QString stockName = QStringLiteral("Merchandise Inventory Asset");
            // The sign picks the direction and the amount is always positive. A variance of -150
            // debits 5000 and credits 1200 with 150; +150 does the reverse. Both sides use the
            // same value, so the entry balances.
            if (variance < 0.0)
                journal.lines = {JournalLine{cogs, cogsName, value, 0.0, QStringLiteral("Inventory shrinkage on physical count")},
                                 JournalLine{stock, stockName, 0.0, value, QStringLiteral("Physical count inventory write-down")}};
            else
                journal.lines = {JournalLine{stock, stockName, value, 0.0, QStringLiteral("Physical count inventory surplus")},
                                 JournalLine{cogs, cogsName, 0.0, value, QStringLiteral("Inventory surplus adjustment")}};
            if (!upsertJournalEntry(journal, true))
                return failWith(error, QStringLiteral("Could not post the stock-take variance journal."));
            posted = true;
            return true;
        },
        error);
    if (!ok)
        return false;
    if (adjusted == 0)
        return true;
    // The caller's journal is filled only when one was posted and committed; otherwise it keeps
    // what it held.
    if (posted && journalOut)
        *journalOut = journal;
    emit dataChanged();
    return true;
}

QList<StockTransferRecord> VaultDatabase::getStockTransfers(const QString& tenantId) const
{
    const QString tenant = tenantId.isEmpty() ? currentTenantId() : tenantId;
    const QString stored = getSecret(transfersKey(tenant));
    QList<StockTransferRecord> out;
    if (stored.trimmed().isEmpty())
        return out;
    // Text that does not parse to a JSON array gives an empty list. The stored order is kept,
    // newest first, because createStockTransfer puts each record at the front.
    const QJsonArray arr = QJsonDocument::fromJson(stored.toUtf8()).array();
    for (const QJsonValue& v : arr)
        out.append(stockTransferFromJson(v.toObject(), tenant));
    return out;
}

bool VaultDatabase::createStockTransfer(const QString& tenantId, StockTransferRecord& transfer, QString* error)
{
    if (transfer.items.isEmpty())
        return failWith(error, QStringLiteral("The transfer has no lines."));
    const QString tenant = tenantId.isEmpty() ? currentTenantId() : tenantId;
    // The work is done on a copy, so a failed transaction leaves the caller's transfer as it was,
    // without an id or number that was never saved.
    StockTransferRecord record = transfer;
    const bool ok = writeTransaction(
        [&] {
            // Read inside the transaction: the number and the list must agree with what is written.
            QList<StockTransferRecord> list = getStockTransfers(tenant);
            if (record.id.isEmpty())
                record.id = newUuid();
            record.tenant_id = tenant;
            // The number follows the count of stored transfers: with 11 stored the next is
            // TRF-0012. Padding never cuts, so the 10000th is TRF-10000. A number the caller
            // supplies is kept.
            if (record.transfer_number.isEmpty())
                record.transfer_number =
                    QStringLiteral("TRF-") + QString::number(list.size() + 1).rightJustified(4, u'0');
            if (record.created_at.isEmpty())
                record.created_at = nowIsoUtc();
            // Any direction other than "inbound", in whatever case, takes stock out, an empty one
            // included.
            const bool inbound = record.direction.compare(QLatin1String("inbound"), Qt::CaseInsensitive) == 0;

            QList<InventoryItem> items = getInventoryItems(tenant, false);
            for (const StockTransferItem& line : std::as_const(record.items)) {
                // Written as a negation so that a NaN quantity is skipped too. Skipped lines and
                // lines with an unknown item move no stock but stay in the saved record.
                if (!(line.qty > 0.0001))
                    continue;
                InventoryItem* item = findItem(items, line.item_id);
                if (!item)
                    continue;
                if (!item->variants.isEmpty())
                    return failWith(error, variantsOnlyText(*item));
                // Outgoing stock stops at zero: sending 5 with 3 on hand leaves 0, while the
                // record still says 5.
                item->stock_qty = std::max(item->stock_qty + (inbound ? line.qty : -line.qty), 0.0);
                item->updated_at = record.created_at;
                if (!upsertInventoryItem(*item, true, error))
                    return false;
            }

            list.prepend(record);
            QJsonArray arr;
            for (const StockTransferRecord& r : std::as_const(list))
                arr.append(stockTransferToJson(r));
            // The whole list is written back under its one key, in the same transaction as the
            // item writes.
            return setSecret(transfersKey(tenant), QString::fromUtf8(QJsonDocument(arr).toJson(QJsonDocument::Compact)))
                || failWith(error, QStringLiteral("Could not save the transfer record."));
        },
        error);
    if (!ok)
        return false;
    transfer = record;
    emit dataChanged();
    return true;
}

bool VaultDatabase::breakBulkInventoryUnit(const QString& tenantId, const QString& bulkItemId,
                                           const QString& unitItemId, double bulkQuantity, double unitsPerBulk,
                                           QString* summaryOut, QString* error)
{
    const QString tenant = tenantId.isEmpty() ? currentTenantId() : tenantId;
    if (bulkItemId.isEmpty() || unitItemId.isEmpty() || bulkItemId == unitItemId)
        return failWith(error, QStringLiteral("Choose two different items."));
    if (!(bulkQuantity > 0.0001) || !(unitsPerBulk > 0.0001))
        return failWith(error, QStringLiteral("The quantities must be above zero."));
    InventoryItem bulk;
    InventoryItem unit;
    if (!findInventoryItem(tenant, bulkItemId, &bulk) || !findInventoryItem(tenant, unitItemId, &unit))
        return failWith(error, QStringLiteral("Both items must exist."));
    if (!bulk.variants.isEmpty())
        return failWith(error, variantsOnlyText(bulk));
    if (!unit.variants.isEmpty())
        return failWith(error, variantsOnlyText(unit));
    // Only a tracked item must have enough on hand; an untracked one passes and is held at zero
    // below. The small tolerance lets rounding residue through, such as 0.3 held as
    // 0.29999999999999999.
    if (bulk.track_inventory && bulk.stock_qty + 0.000001 < bulkQuantity)
        return failWith(error, QStringLiteral("Only %1 %2 of '%3' in stock.")
                               .arg(twoDecimals(bulk.stock_qty), bulk.unit, bulk.name));

    bulk.stock_qty = std::max(bulk.stock_qty - bulkQuantity, 0.0);
    const double produced = bulkQuantity * unitsPerBulk;
    // A bulk item without a cost leaves the unit's cost as it is, since there is nothing to
    // average in.
    if (bulk.cost_price > 0.001) {
        // Weighted average of what is on hand and what the conversion adds.
        const double onHand = std::max(unit.stock_qty, 0.0);
        // The bulk cost is spread over its units: a case at 1200 holding 24 gives 50 each.
        const double converted = bulk.cost_price / unitsPerBulk;
        // A unit with no cost yet is taken at the converted cost, so its stock on hand does not
        // pull the average towards zero. With 10 on hand at 40 and 24 added at 50, the new cost is
        // 1600 / 34, about 47.06.
        const double oldCost = unit.cost_price > 0.001 ? unit.cost_price : converted;
        if (produced + onHand > 0.0001)
            unit.cost_price = (onHand * oldCost + produced * converted) / (produced + onHand);
    }
    // Raised only after the average, which needs the quantity from before the conversion.
    unit.stock_qty = std::max(unit.stock_qty + produced, 0.0);
    const QString now = nowIsoUtc();
    bulk.updated_at = now;
    unit.updated_at = now;

    const bool ok = writeTransaction(
        [&] { return upsertInventoryItem(bulk, true, error) && upsertInventoryItem(unit, true, error); }, error);
    if (!ok)
        return false;
    if (summaryOut)
        *summaryOut = QStringLiteral("Converted %1 %2 of '%3' into +%4 %5 of '%6'.")
                          .arg(twoDecimals(bulkQuantity), bulk.unit, bulk.name, twoDecimals(produced), unit.unit,
                               unit.name);
    emit vaultCommitted(QStringLiteral("Break-bulk stock converted"));
    return true;
}

} // namespace zuvenika
