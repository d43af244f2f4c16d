// Stock movements besides sales and receiving: manual adjustments, physical stock takes, branch
// transfers and break-bulk conversions. Each one commits in a single transaction: the item writes,
// the audit event, the variance journal and the transfer list stand or fall together.
#include "store/VaultCore.h"
#include "store/common/OperationHelpers.h"

#include "core/Clock.h"
#include "store/frame/FamilyList.h"
#include "store/frame/FamilyRegistry.h"
#include "store/items/InventoryItem.h"
#include "store/ledger/JournalEntry.h"
#include "store/stock/StockCountLine.h"
#include "store/stock/StockRows.h"
#include "store/stock/StockTransferRecord.h"

#include <QHash>

#include <algorithm>
#include <cmath>

namespace zuvenika {

namespace {

// The tenant's items by id, so an operation over many lines finds each in one step.
class ItemsById
{
public:
    // Maps each id to a position in the list. Should an id occur twice, the later entry is the one
    // found.
    explicit ItemsById(QList<InventoryItem> all)
        : items(std::move(all))
    {
        index.reserve(items.size());
        for (qsizetype i = 0; i < items.size(); ++i)
            index.insert(items[i].id, i);
    }
    // Gives a pointer to the item held here, or null. Nothing is added to the list after
    // construction, so the pointer stays good while this object lives, and a change made through
    // it is seen by the next line that names the same item.
    InventoryItem* find(const QString& id)
    {
        const auto it = index.constFind(id);
        return it == index.cend() ? nullptr : &items[*it];
    }

private:
    QList<InventoryItem> items;
    QHash<QString, qsizetype> index;
};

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

// The tenant is not stored with a transfer: the getter and the create fill it in.
StockTransferRecord readStoredTransfer(const QJsonObject& o)
{
    return stockTransferFromJson(o, QString());
}

// The audit summary of a committed stock take: its lines, its net value and its journal.
QString stockTakeSummary(int adjusted, double variance, const QString& journalNumber)
{
    QString text = QStringLiteral("Stock take committed: %1 item(s) adjusted, net variance %2")
                       .arg(adjusted)
                       .arg(twoDecimals(variance));
    // The number is empty when the net variance was too small to post a journal.
    if (!journalNumber.isEmpty())
        text += QStringLiteral(" (journal %1)").arg(journalNumber);
    return text;
}

// The audit summary of a stored transfer: its number, direction, places, lines, units and value.
QString stockTransferSummary(const StockTransferRecord& record)
{
    // Any direction other than inbound, in whatever case, reads as out, the same test
    // createStockTransfer uses to choose the sign of the move.
    const bool inbound = record.direction.compare(QLatin1String("inbound"), Qt::CaseInsensitive) == 0;
    double units = 0;
    double value = 0;
    // Adds up the record's lines as entered, including those without a stock item here: 2 at 5.00
    // and 3 at 10.00 give 5 units and a value of 40.00.
    for (const StockTransferItem& line : record.items) {
        units += line.qty;
        value += line.qty * line.unit_cost;
    }
    return QStringLiteral("Stock transfer %1 %2 %3 \u2192 %4: %5 line(s), %6 unit(s), value %7")
        .arg(record.transfer_number, inbound ? QStringLiteral("in") : QStringLiteral("out"), record.from_branch,
             record.to_branch)
        .arg(record.items.size())
        .arg(twoDecimals(units), twoDecimals(value));
}

// Tells the shared list code how to handle transfers: the two JSON functions, which members hold
// the id, number, tenant and creation time, and what the audit event says. Reading and creating go
// through this same spec, so both agree on the stored form.
const FamilySpec<StockTransferRecord> kTransfers{
    .family = FamilyRegistry::stockTransfers,
    .codec = {.read = readStoredTransfer,
              .write = stockTransferToJson,
              .id = &StockTransferRecord::id,
              .number = &StockTransferRecord::transfer_number,
              .readsTenant = &StockTransferRecord::tenant_id},
    .tenant = &StockTransferRecord::tenant_id,
    .created = &StockTransferRecord::created_at,
    .audit = {.type = "stock_transfer", .summary = stockTransferSummary},
};
using Transfers = FamilyList<StockTransferRecord>;

// Moves an item's own stock, or the named variant's, by delta (never below 0) and saves it with its
// "stock_adjust" event, inside the caller's writer.
bool saveAdjustedItem(VaultCore& store, const QString& tenant, InventoryItem& item, const QString& variantId,
                      const QString& label, double delta, const QString& at, QString* error, bool automatic = false)
{
    // moveStock's answer is not looked at, so callers must first make sure that the variant
    // exists, or that the item has none. The rule runs inside moveStock and leaves the count
    // before and after here for the audit text: 3 on hand and a delta of -5 give before 3 and
    // after 0.
    double before = 0;
    double after = 0;
    moveStock(item.stock_qty, item.variants, variantId, [&](double was) {
        before = was;
        after = std::max(was + delta, 0.0);
        return after;
    });
    // The caller's item is changed in place and keeps the change even when the save fails; after a
    // failure it no longer matches the store.
    item.updated_at = at;
    if (!store.upsertInventoryItem(item, true, error))
        return false;
    return store.appendSecurityAuditEvent(tenant, QStringLiteral("stock_adjust"),
                                          delta < 0.0 ? QStringLiteral("warning") : QStringLiteral("info"),
                                          stockAdjustSummary(label, delta, before, after, item.unit, automatic))
        || failWith(error, QStringLiteral("Could not record the adjustment in the audit log."));
}

// The value of a count's difference, posted between cost of goods sold and the stock asset.
JournalEntry varianceJournal(const QString& tenant, const QString& number, int adjusted, double variance,
                             const QString& auditReference)
{
    // Journal amounts carry no sign; the sign of the variance decides which account is debited.
    // Total debit and credit are the same value, so the entry balances.
    const double value = std::abs(variance);
    JournalEntry journal;
    journal.id = VaultCore::newUuid();
    journal.tenant_id = tenant;
    journal.entry_number = number;
    journal.entry_date = Clock::today().toString(QStringLiteral("yyyy-MM-dd"));
    journal.memo = auditReference.trimmed().isEmpty()
        ? QStringLiteral("Physical Stock-Take Variance Audit (%1 item(s) adjusted)").arg(adjusted)
        : auditReference.trimmed();
    journal.source = QStringLiteral("stock_take");
    journal.created_at = VaultCore::nowIsoUtc();
    journal.total_debit = value;
    journal.total_credit = value;
    const QString cogs = QStringLiteral("5000");
    const QString cogsName = QStringLiteral("Cost of Goods Sold (Purchases)");
    const QString stock = QStringLiteral("1200");
    const QString stockName = QStringLiteral("Merchandise Inventory Asset");
    // A shortage moves value out of stock: 2 units missing at 5.00 give -10.00, a debit of 10.00
    // to cost of goods sold and a credit of 10.00 to the stock asset. A surplus swaps the two
    // sides.
    if (variance < 0.0)
        journal.lines = {
            JournalLine{cogs, cogsName, value, 0.0, QStringLiteral("Inventory shrinkage on physical count")},
            JournalLine{stock, stockName, 0.0, value, QStringLiteral("Physical count inventory write-down")}};
    else
        journal.lines = {JournalLine{stock, stockName, value, 0.0, QStringLiteral("Physical count inventory surplus")},
                         JournalLine{cogs, cogsName, 0.0, value, QStringLiteral("Inventory surplus adjustment")}};
    return journal;
}

// Said when a role that may only view stock saves an edit that would move some.
QString stockMoveRefusal(const QString& label, double before, double delta, bool removed, const QString& unit)
{
    // For a dropped variant the text names what it still holds; for other moves it gives the
    // signed difference.
    if (removed)
        return QStringLiteral("'%1' still holds %2 %3 and your role may only view stock: keep the variant, or ask "
                              "someone who may adjust stock to clear it first. Nothing was saved.")
            .arg(label, twoDecimals(before), unit);
    return QStringLiteral("This change would move the stock of '%1' by %2 %3 and your role may only view stock. "
                          "Nothing was saved.")
        .arg(label, (delta > 0 ? QStringLiteral("+") : QString()) + twoDecimals(delta), unit);
}

} // namespace

bool VaultCore::adjustStock(const QString& tenantId, const QString& itemId, double delta, const QString& variantId,
                            QString* error, bool automatic)
{
    // Settles which count may move before the writer starts: an item with variants needs one of
    // its own variant ids, and an item without must get none. saveAdjustedItem then moves the
    // stock and records the event in one transaction.
    InventoryItem item;
    if (!findInventoryItem(tenantId, itemId, &item))
        return failWith(error, QStringLiteral("No stock item has that id."));

    QString label = item.name;
    if (!item.variants.isEmpty()) {
        if (variantId.trimmed().isEmpty())
            return failWith(error, QStringLiteral("Choose which variant of '%1' to adjust.").arg(item.name));
        // An unknown variant has to be caught here, since saveAdjustedItem would save the item
        // without moving it and still write an event.
        const auto v = std::find_if(item.variants.begin(), item.variants.end(),
                                    [&](const ProductVariant& pv) { return pv.id == variantId; });
        if (v == item.variants.end())
            return failWith(error, QStringLiteral("'%1' has no such variant.").arg(item.name));
        label = QStringLiteral("%1 (%2)").arg(item.name, v->name);
    } else if (!variantId.trimmed().isEmpty()) {
        // Without this refusal moveStock would ignore the id and move the item's own count.
        return failWith(error, QStringLiteral("'%1' has no variants.").arg(item.name));
    }

    return writeTransaction(
        [&] { return saveAdjustedItem(*this, tenantId, item, variantId, label, delta, nowIsoUtc(), error, automatic); },
        error);
}

bool VaultCore::saveEditedInventoryItem(const InventoryItem& edited, bool* created, QString* error, bool mayMoveStock)
{
    // Saves an edited item so that each change of stock leaves its own audit event. It compares
    // the edit with the stored item, sets the record back to the stored counts, then applies the
    // differences through moveStock. Changing 10 to 12 becomes a move of +2 from 10 to 12.
    if (edited.id.trimmed().isEmpty())
        return failWith(error, QStringLiteral("The item has no id; nothing was saved."));
    const QString tenant = tenantOr(edited.tenant_id);
    struct Difference
    {
        QString label;
        QString variantId; // empty: the item's own stock
        double delta = 0;
        double before = 0;
        bool removed = false; // a variant dropped while holding stock
    };
    bool isNew = false;
    InventoryItem record = edited;
    record.tenant_id = tenant;
    const bool ok = writeAndAnnounce(
        [&] {
            InventoryItem stored;
            isNew = !findInventoryItem(tenant, edited.id, &stored);
            // A new item is compared with an empty one, so its opening stock is a move as well: 5
            // units give +5 from 0, and a role that may not move stock cannot enter them.
            if (isNew) {
                stored = InventoryItem();
                stored.stock_qty = 0;
            } else {
                // These two keep their stored values for an existing item, whatever the edit
                // carries.
                record.track_inventory = stored.track_inventory;
                record.is_active = stored.is_active;
            }
            // The record is written with the stored stock; the differences then move it.
            QList<Difference> moves;
            // The item's own count matters only on a side without variants. Giving an item with 6
            // in stock its first variants makes an own move of -6, and each variant's opening
            // count is a move of its own.
            const double ownBefore = stored.variants.isEmpty() ? stored.stock_qty : 0.0;
            const double ownAfter = edited.variants.isEmpty() ? std::max(edited.stock_qty, 0.0) : 0.0;
            record.stock_qty = ownBefore;
            if (std::abs(ownAfter - ownBefore) > 0.0001)
                moves.append({record.name, QString(), ownAfter - ownBefore, ownBefore});
            for (ProductVariant& v : record.variants) {
                // The id must exist before the comparison, because the difference finds its
                // variant by id when it is applied.
                if (v.id.trimmed().isEmpty())
                    v.id = newUuid();
                const auto was = std::find_if(stored.variants.cbegin(), stored.variants.cend(),
                                              [&](const ProductVariant& s) { return s.id == v.id; });
                // A variant not stored before starts from 0, and stored or entered counts below 0
                // are read as 0.
                const double before = was == stored.variants.cend() ? 0.0 : std::max(was->stock_qty, 0.0);
                const double after = std::max(v.stock_qty, 0.0);
                // Set back to the stored count; the move below brings it to the entered one.
                // Leaving the new count here would apply the difference twice.
                v.stock_qty = before;
                if (std::abs(after - before) > 0.0001)
                    moves.append({QStringLiteral("%1 (%2)").arg(record.name, v.name), v.id, after - before, before});
            }
            for (const ProductVariant& s : std::as_const(stored.variants)) {
                const bool kept = std::any_of(record.variants.cbegin(), record.variants.cend(),
                                              [&](const ProductVariant& v) { return v.id == s.id; });
                // A dropped variant that held stock is recorded as a loss of all of it. It is no
                // longer in the record, so applying this move finds no variant and only takes the
                // total again.
                if (!kept && s.stock_qty > 0.0001)
                    moves.append(
                        {QStringLiteral("%1 (%2)").arg(stored.name, s.name), s.id, -s.stock_qty, s.stock_qty, true});
            }
            // Checked after all differences are known and before anything is written: a role that
            // may only view stock can still save a name or price, but not an edit that moves
            // stock. The message names the first move only.
            if (!mayMoveStock && !moves.isEmpty())
                return failWith(error, stockMoveRefusal(moves.first().label, moves.first().before, moves.first().delta,
                                                        moves.first().removed, record.unit));
            // The item's own move comes first in the list, so the variants' moves, which replace
            // the total, have the last word.
            for (const Difference& m : std::as_const(moves))
                moveStock(record.stock_qty, record.variants, m.variantId,
                          [&](double was) { return std::max(was + m.delta, 0.0); });
            record.updated_at = nowIsoUtc();
            if (!upsertInventoryItem(record, true, error))
                return false;
            // One event per move, written after the item in the same writer, so an event that
            // cannot be written undoes the save.
            for (const Difference& m : std::as_const(moves)) {
                const QString summary =
                    stockAdjustSummary(m.label, m.delta, m.before, std::max(m.before + m.delta, 0.0), record.unit);
                if (!appendSecurityAuditEvent(tenant, QStringLiteral("stock_adjust"),
                                              m.delta < 0.0 ? QStringLiteral("warning") : QStringLiteral("info"),
                                              summary))
                    return failWith(error, QStringLiteral("Could not record the stock change in the audit log; "
                                                          "nothing was saved."));
            }
            return true;
        },
        DataChanged, QStringLiteral("Inventory item saved"), error);
    // Reported only once the save is committed; on failure the caller's flag keeps its value.
    if (ok && created)
        *created = isNew;
    return ok;
}

bool VaultCore::commitPhysicalStockTake(const QString& tenantId, const QList<StockCountLine>& lines,
                                        const QString& auditReference, JournalEntry* journalOut, QString* error)
{
    if (lines.isEmpty())
        return failWith(error, QStringLiteral("The stock take has no lines."));
    // All lines are checked before the writer opens, so one negative count refuses the whole stock
    // take.
    for (const StockCountLine& line : lines) {
        if (line.counted_qty < 0.0)
            return failWith(error, QStringLiteral("Counted quantities cannot be negative ('%1').").arg(line.name));
    }
    const QString tenant = tenantOr(tenantId);

    int adjusted = 0;
    double variance = 0.0;
    JournalEntry journal;
    bool posted = false;
    const bool ok = writeTransaction(
        [&] {
            const QString now = nowIsoUtc();
            // One working copy of the items serves all lines, so counts for two variants of one
            // item build on each other instead of the second save undoing the first.
            ItemsById items(getInventoryItems(tenant, false));
            for (const StockCountLine& line : lines) {
                // system_qty only decides whether a line counts as changed. The size of the move
                // comes from the stored stock: a sheet showing 10, a count of 8 and 9 stored now
                // give a move of -1, ending at 8.
                if (std::abs(line.counted_qty - line.system_qty) < 0.0001)
                    continue;
                InventoryItem* item = items.find(line.item_id);
                // A line whose item is not found is passed over and is not counted as adjusted.
                if (!item)
                    continue;
                QString label = item->name;
                // Kept aside because saveAdjustedItem overwrites the item's count, and the
                // variance below still needs the old one.
                double stored = item->stock_qty;
                if (!item->variants.isEmpty()) {
                    const auto variant = std::find_if(item->variants.cbegin(), item->variants.cend(),
                                                      [&](const ProductVariant& v) { return v.id == line.variant_id; });
                    // One line without a valid variant fails the whole stock take, and moves
                    // already made for earlier lines are undone with it.
                    if (line.variant_id.isEmpty() || variant == item->variants.cend())
                        return failWith(error, variantsOnlyText(*item));
                    label = item->name + QStringLiteral(" (") + variant->name + u')';
                    stored = variant->stock_qty;
                }
                // A variant is valued at its item's cost, as the inventory account values it.
                const double unitCost = line.unit_cost > 0.001 ? line.unit_cost
                    : item->cost_price > 0.001                 ? item->cost_price
                                                               : item->unit_price * 0.7;
                // Each count moves through the audited adjustment, by its difference from the
                // stock stored now.
                if (!saveAdjustedItem(*this, tenant, *item, line.variant_id, label, line.counted_qty - stored, now,
                                      error, true))
                    return false;
                ++adjusted;
                // Signed, so gains and losses offset each other: 2 short at 4.50 add -9.00.
                // Without a cost on the line or the item, 0.7 of the selling price stands in, 7.00
                // for a price of 10.00.
                variance += (line.counted_qty - stored) * unitCost;
            }
            // With no difference the stock take succeeds without an event or a journal, and
            // journalOut stays as it was.
            if (adjusted == 0)
                return true;
            announce(DataChanged);
            ensureDefaultChartOfAccounts(tenant);
            // Differences that cancel out need no journal: one item 2 over and another 2 short at
            // the same cost are two adjustments with a variance of 0. The journal number is taken
            // only inside this branch, so none is used up without an entry.
            if (std::abs(variance) >= 0.01) {
                journal = varianceJournal(tenant, nextAccountingNumber(tenant, QStringLiteral("JRN")), adjusted,
                                          variance, auditReference);
                if (!upsertJournalEntry(journal, true))
                    return failWith(error, QStringLiteral("Could not post the stock-take variance journal."));
                // Tells the audit text and the hand-over after the commit that a journal really
                // exists.
                posted = true;
            }
            return appendSecurityAuditEvent(tenant, QStringLiteral("stock_take"), QStringLiteral("info"),
                                            stockTakeSummary(adjusted, variance, posted ? journal.entry_number
                                                                                         : QString()))
                || failWith(error, QStringLiteral("Could not record the stock take in the audit log."));
        },
        error);
    if (!ok)
        return false;
    // A caller that wants the journal must allow for none, as success does not mean one was
    // posted.
    if (posted && journalOut)
        *journalOut = journal;
    return true;
}

QList<StockTransferRecord> VaultCore::getStockTransfers(const QString& tenantId) const
{
    const std::vector<StockTransferRecord> stored = Transfers::get(*this, kTransfers, tenantId);
    return QList<StockTransferRecord>(stored.begin(), stored.end());
}

bool VaultCore::createStockTransfer(const QString& tenantId, StockTransferRecord& transfer, QString* error)
{
    if (transfer.items.isEmpty())
        return failWith(error, QStringLiteral("The transfer has no lines."));
    // The stock side of a transfer, handed to the shared list code as a step of creating the
    // record. Returning false refuses the transfer, with the reason already in error.
    const auto move = [&](Transfers& list, StockTransferRecord& record) {
        const QString& tenant = list.tenant();
        const bool inbound = record.direction.compare(QLatin1String("inbound"), Qt::CaseInsensitive) == 0;
        ItemsById items(getInventoryItems(tenant, false));
        for (const StockTransferItem& line : std::as_const(record.items)) {
            // Lines without a positive quantity, or without a matching item, move nothing but stay
            // in the transfer's record.
            if (!(line.qty > 0.0001))
                continue;
            InventoryItem* item = items.find(line.item_id);
            if (!item)
                continue;
            // A transfer line has no variant id, so there is no way to tell which count should
            // move, and the whole transfer is refused.
            if (!item->variants.isEmpty())
                return failWith(error, variantsOnlyText(*item));
            // Inbound adds and outbound takes away; the item's update time becomes the transfer's
            // creation time.
            if (!saveAdjustedItem(*this, tenant, *item, QString(), item->name, inbound ? line.qty : -line.qty,
                                  record.created_at, error, true))
                return false;
        }
        return true;
    };
    return Transfers::create(*this, kTransfers, tenantId, transfer, error, {.step = move});
}

bool VaultCore::breakBulkInventoryUnit(const QString& tenantId, const QString& bulkItemId, const QString& unitItemId,
                                       double bulkQuantity, double unitsPerBulk, QString* summaryOut, QString* error)
{
    const QString tenant = tenantOr(tenantId);
    // The two items are loaded as separate copies, so with one id for both the second save would
    // overwrite the first.
    if (bulkItemId.isEmpty() || unitItemId.isEmpty() || bulkItemId == unitItemId)
        return failWith(error, QStringLiteral("Choose two different items."));
    // Written as negated comparisons so that NaN is refused as well; this also keeps the division
    // by unitsPerBulk below away from zero.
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
    // Only a tracked bulk item must have enough on hand. The small margin lets a count that is
    // short merely by rounding still cover the request.
    if (bulk.track_inventory && bulk.stock_qty + 0.000001 < bulkQuantity)
        return failWith(
            error,
            QStringLiteral("Only %1 %2 of '%3' in stock.").arg(twoDecimals(bulk.stock_qty), bulk.unit, bulk.name));

    // Breaking 2 cartons of 12 produces 24 units. At 24.00 a carton each unit costs 2.00, so with
    // 6 on hand at 1.00 the new cost is (6 + 48) / 30 = 1.80.
    const double produced = bulkQuantity * unitsPerBulk;
    if (bulk.cost_price > 0.001) {
        // Weighted average of what is on hand and what the conversion adds.
        const double onHand = std::max(unit.stock_qty, 0.0);
        const double converted = bulk.cost_price / unitsPerBulk;
        // A unit item without a cost takes the converted one; a bulk item without a cost leaves
        // the unit item's cost as it is.
        const double oldCost = unit.cost_price > 0.001 ? unit.cost_price : converted;
        if (produced + onHand > 0.0001)
            unit.cost_price = (onHand * oldCost + produced * converted) / (produced + onHand);
    }
    // Both sides move through the audited adjustment, the source first; the unit item's new cost
    // is saved with its stock.
    const QString now = nowIsoUtc();
    if (!writeAndAnnounce(
            [&] {
                // The unit item gains stock only if the bulk item was saved, and a failure on
                // either side undoes both.
                return saveAdjustedItem(*this, tenant, bulk, QString(), bulk.name, -bulkQuantity, now, error)
                    && saveAdjustedItem(*this, tenant, unit, QString(), unit.name, produced, now, error);
            },
            0, QStringLiteral("Break-bulk stock converted"), error))
        return false;
    // Written after the commit, so the caller gets this text only for a conversion that took
    // place.
    if (summaryOut)
        *summaryOut =
            QStringLiteral("Converted %1 %2 of '%3' into +%4 %5 of '%6'.")
                .arg(twoDecimals(bulkQuantity), bulk.unit, bulk.name, twoDecimals(produced), unit.unit, unit.name);
    return true;
}

} // namespace zuvenika
