// Inventory items with their variants and bills of materials.
#include "store/VaultCore.h"
#include "store/common/OperationHelpers.h"

#include "store/common/JsonFields.h"
#include "store/common/StatementGuard.h"
#include "store/common/TransactionGuard.h"
#include "store/frame/FamilyMap.h"
#include "store/frame/FamilyRegistry.h"
#include "store/items/InventoryItem.h"
#include "store/items/InventoryItemJson.h"

#include <QJsonArray>

#include <algorithm>

namespace zuvenika {

namespace {

// itemFromRow reads these columns by index, 0 to 25, so a column added or moved here must be
// matched there. The trailing space matters, since callers append their WHERE directly. The
// COALESCE defaults let rows with NULL in those columns read as empty text, 0 or an empty list.
constexpr char kItemColumns[] =
    "SELECT id, tenant_id, category_id, sku, barcode, name, unit, stock_qty, low_stock_threshold, unit_price, "
    "cost_price, currency, tax_rate, is_taxable, track_inventory, is_active, updated_at, COALESCE(image_data, ''), "
    "COALESCE(wholesale_price, 0), COALESCE(wholesale_min_qty, 0), COALESCE(batch_number, ''), "
    "COALESCE(expiry_date, ''), COALESCE(variants_json, '[]'), COALESCE(track_serials, 0), "
    "COALESCE(warranty_months, 0), COALESCE(bom_json, '[]') FROM inventory_items ";

// Each item's bin lives in the tenant's bin map, read and written through the family frame so that
// its cache sees every write and a map that cannot be read is never written over.
QJsonObject binsOf(const VaultCore& store, const QString& tenantId)
{
    return FamilyMap(store, FamilyRegistry::itemBinLocations, tenantId).value();
}

// A rewritten variant list, collected while rows are being read and stored once the reading is
// over.
struct VariantIdRepair
{
    QString itemId;
    QString variantsJson;
};

// Reads one row; a stored variant without an id gets one, which the caller writes back so that it
// stays the same on every read.
InventoryItem itemFromRow(const StatementGuard& q, const QJsonObject& bins, QList<VariantIdRepair>* repairs)
{
    InventoryItem it;
    it.id = q.text(0);
    it.tenant_id = q.text(1);
    it.category_id = q.text(2);
    it.sku = q.text(3);
    it.barcode = q.text(4);
    it.name = q.text(5);
    it.unit = q.text(6);
    it.stock_qty = q.real(7);
    it.low_stock_threshold = q.real(8);
    it.unit_price = q.real(9);
    it.cost_price = q.real(10);
    it.currency = q.text(11);
    it.tax_rate = q.real(12);
    it.is_taxable = q.integer(13) != 0;
    it.track_inventory = q.integer(14) != 0;
    it.is_active = q.integer(15) != 0;
    it.updated_at = q.text(16);
    it.image_data = q.text(17);
    it.wholesale_price = q.real(18);
    it.wholesale_min_qty = q.real(19);
    it.batch_number = q.text(20);
    it.expiry_date = q.text(21);
    // The list is kept whole until the repair text has been built; the filtering of nameless
    // variants comes after.
    QList<ProductVariant> stored = InventoryItemJson::parseVariants(q.text(22));
    bool madeIds = false;
    for (ProductVariant& v : stored) {
        if (v.id.isEmpty()) {
            v.id = VaultCore::newUuid();
            madeIds = true;
        }
    }
    // The repair is made from the full stored list, so writing ids back does not drop the nameless
    // variants that the loop below leaves out of the item. With no repairs list the new ids live
    // only in the returned item, and another read makes different ones until a repair has been
    // stored.
    if (madeIds && repairs)
        repairs->append({it.id, InventoryItemJson::compact(InventoryItemJson::variantsArray(stored))});
    for (const ProductVariant& v : stored)
        if (!v.name.trimmed().isEmpty())
            it.variants.append(v);
    it.track_serials = q.integer(23) != 0;
    it.warranty_months = q.integer(24);
    // Component lines without an item id point at nothing and are left out, as upsertInventoryItem
    // does before saving.
    for (const BomComponent& c : InventoryItemJson::parseBom(q.text(25)))
        if (!c.component_item_id.trimmed().isEmpty())
            it.bom_components.append(c);
    // An item that has no entry in the map keeps the default bin of a new InventoryItem.
    if (bins.contains(it.id))
        it.bin_location = json::anyToText(bins.value(it.id));
    return it;
}

} // namespace

// Collects what visitInventoryItems hands over, moving each item so that its texts and image data
// are not copied again.
QList<InventoryItem> VaultCore::getInventoryItems(const QString& tenantId, bool activeOnly) const
{
    QList<InventoryItem> out;
    visitInventoryItems(tenantId, activeOnly, [&](InventoryItem&& r) { out.append(std::move(r)); });
    return out;
}

// Hands over items one at a time in name order, without building the whole list in memory. The
// callback runs with the mutex held and the select still open, so slow work in it holds up other
// threads that need the store.
void VaultCore::visitInventoryItems(const QString& tenantId, bool activeOnly,
                                    const std::function<void(InventoryItem&&)>& visit) const
{
    QMutexLocker lock(&mutex);
    if (!db)
        return;
    // Read once for the whole pass; every row then looks up its bin in the same object.
    const QJsonObject bins = binsOf(*this, tenantId);
    QList<VariantIdRepair> repairs;
    {
        // Fixed texts, so the connection keeps both prepared: every register and picker reads the catalogue.
        static const QByteArray active =
            QByteArray(kItemColumns) + "WHERE tenant_id = ? AND is_active = 1 ORDER BY name ASC;";
        static const QByteArray all = QByteArray(kItemColumns) + "WHERE tenant_id = ? ORDER BY name ASC;";
        StatementGuard q(db, (activeOnly ? active : all).constData());
        q.bind(1, tenantId);
        while (q.next())
            visit(itemFromRow(q, bins, &repairs));
    }
    // The select's guard has gone out of scope by now, so the table is not rewritten while it is
    // being walked. Most reads find nothing to repair and start no transaction.
    if (!repairs.isEmpty()) {
        // Best effort: when it cannot be written now, the next read tries again.
        TransactionGuard txn(db);
        bool ok = txn.usable();
        for (const VariantIdRepair& r : repairs) {
            StatementGuard u(db, "UPDATE inventory_items SET variants_json = ? WHERE id = ? AND tenant_id = ?;");
            // Once one update fails, ok stays false, the remaining ones are skipped and the commit
            // is not reached. The tenant condition keeps the write within the catalogue that was
            // read.
            ok = ok && u.bindAll(r.variantsJson, r.itemId, tenantId).exec();
        }
        if (ok)
            txn.commit();
    }
}

// Also serves as an existence test, since out may be null. When there is no database or no
// matching row it returns false and leaves out untouched. Inactive items are found too.
bool VaultCore::findInventoryItem(const QString& tenantId, const QString& itemId, InventoryItem* out) const
{
    QMutexLocker lock(&mutex);
    if (!db)
        return false;
    // Fixed text, so the connection keeps the prepared statement: callers look items up one by one.
    static const QByteArray byId = QByteArray(kItemColumns) + "WHERE id = ? AND tenant_id = ? LIMIT 1;";
    StatementGuard q(db, byId.constData());
    if (!q.bindAll(itemId, tenantId).next())
        return false;
    if (out) {
        // The full read repairs missing variant ids; the single read leaves that to it.
        *out = itemFromRow(q, binsOf(*this, tenantId), nullptr);
    }
    return true;
}

// Looks at active items that track stock. The threshold itself counts as low: with a threshold of
// 5, a stock of 5 is listed and 6 is not.
QList<InventoryItem> VaultCore::getLowStockItems(const QString& tenantId) const
{
    QList<InventoryItem> low;
    for (const InventoryItem& it : getInventoryItems(tenantId, true))
        if (it.track_inventory && it.stock_qty <= it.low_stock_threshold)
            low.append(it);
    return low;
}

// Works on a copy: it checks the item, derives the figures that depend on its variants, and only
// then writes the row, its sync entry and its bin in one callback. The checks come before any
// write, so a rejected item touches nothing, and the caller's item never receives the new ids or
// totals.
bool VaultCore::upsertInventoryItem(const InventoryItem& item, bool queueSync, QString* error)
{
    InventoryItem row = item;
    // The id is the conflict key of the insert, so a blank one would make unrelated items share a
    // single row.
    if (row.id.trimmed().isEmpty())
        return failWith(error, QStringLiteral("The item has no id; nothing was saved."));
    double stock = 0;
    double lowestPrice = 0;
    for (ProductVariant& v : row.variants) {
        if (v.name.trimmed().isEmpty())
            return failWith(error,
                            QStringLiteral("Every variant of \"%1\" needs a name; nothing was saved.").arg(row.name));
        if (v.id.trimmed().isEmpty())
            v.id = newUuid();
        // An oversold variant adds nothing to the total instead of eating into the others:
        // quantities 5, -2 and 3 give 8. The variant's own negative quantity is still stored.
        stock += std::max(v.stock_qty, 0.0);
        // A lowestPrice of 0 means none found yet, and unpriced variants are passed over: prices
        // 0, 12 and 9 give 9.
        if (v.unit_price > 0 && (lowestPrice <= 0 || v.unit_price < lowestPrice))
            lowestPrice = v.unit_price;
    }
    // With variants, the item's own stock is replaced by their total, whatever the caller set. Its
    // price is replaced only when some variant has one; otherwise the item's price stands. An item
    // without variants keeps both.
    if (!row.variants.isEmpty()) {
        row.stock_qty = stock;
        if (lowestPrice > 0)
            row.unit_price = lowestPrice;
    }
    QList<BomComponent> components;
    for (const BomComponent& c : row.bom_components)
        if (!c.component_item_id.trimmed().isEmpty())
            components.append(c);
    // Put back into the row because syncPayload is given the row, so it sees the same filtered
    // components that go into bom_json.
    row.bom_components = components;
    const QJsonArray variants = InventoryItemJson::variantsArray(row.variants);
    const QString variantsText = InventoryItemJson::compact(variants);
    const QString bomText = InventoryItemJson::compact(InventoryItemJson::bomArray(components));
    // A time stamp set by the caller is kept; only an empty one is filled in.
    if (row.updated_at.isEmpty())
        row.updated_at = nowIsoUtc();

    return writeAndAnnounce(
        [&] {
            // On a conflict every column but the id and the tenant is replaced, so the caller must
            // pass a complete item, not just the changed fields.
            StatementGuard q(
                db, "INSERT INTO inventory_items(id, tenant_id, category_id, sku, barcode, name, unit, stock_qty, "
                    "low_stock_threshold, unit_price, cost_price, currency, tax_rate, is_taxable, track_inventory, "
                    "is_active, updated_at, image_data, wholesale_price, wholesale_min_qty, batch_number, expiry_date, "
                    "variants_json, track_serials, warranty_months, bom_json) VALUES(?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, "
                    "?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?) ON CONFLICT(id) DO UPDATE SET "
                    "category_id=excluded.category_id, sku=excluded.sku, barcode=excluded.barcode, name=excluded.name, "
                    "unit=excluded.unit, stock_qty=excluded.stock_qty, low_stock_threshold=excluded.low_stock_threshold, "
                    "unit_price=excluded.unit_price, cost_price=excluded.cost_price, currency=excluded.currency, "
                    "tax_rate=excluded.tax_rate, is_taxable=excluded.is_taxable, "
                    "track_inventory=excluded.track_inventory, is_active=excluded.is_active, "
                    "updated_at=excluded.updated_at, image_data=excluded.image_data, "
                    "wholesale_price=excluded.wholesale_price, wholesale_min_qty=excluded.wholesale_min_qty, "
                    "batch_number=excluded.batch_number, expiry_date=excluded.expiry_date, "
                    "variants_json=excluded.variants_json, track_serials=excluded.track_serials, "
                    "warranty_months=excluded.warranty_months, bom_json=excluded.bom_json "
                    "WHERE inventory_items.tenant_id = excluded.tenant_id;");
            // The values must follow the order of the 26 columns in the insert list. A negative
            // warranty is stored as 0.
            q.bindAll(row.id, row.tenant_id, row.category_id, row.sku, row.barcode, row.name, row.unit, row.stock_qty,
                      row.low_stock_threshold, row.unit_price, row.cost_price, row.currency, row.tax_rate,
                      row.is_taxable, row.track_inventory, row.is_active, row.updated_at, row.image_data,
                      row.wholesale_price, row.wholesale_min_qty, row.batch_number, row.expiry_date, variantsText,
                      row.track_serials, std::max(row.warranty_months, 0), bomText);
            if (!q.exec())
                return failWith(
                    error,
                    QStringLiteral("The item could not be saved: %1").arg(QString::fromUtf8(sqlite3_errmsg(db))));
            // The conflict clause updates only a row of the same tenant. For a foreign id the
            // statement succeeds and changes nothing, and this count is the only sign of it. It is
            // tested before the sync entry is queued, so a refused row queues nothing.
            if (sqlite3_changes(db) == 0)
                return failWith(
                    error, QStringLiteral("The item %1 belongs to another business; nothing was saved.").arg(row.id));
            if (queueSync
                && !enqueueOutboxUnlocked(row.tenant_id, QStringLiteral("inventory_item"), row.id, row.id,
                                          QStringLiteral("upsert"), InventoryItemJson::syncPayload(row, variants, true)))
                return failWith(error, QStringLiteral("The item's sync entry could not be queued; nothing was saved."));
            // An item saved without a bin leaves the map alone; one with a bin is saved with it or not at all.
            const QString bin = row.bin_location.trimmed();
            // For that reason an empty bin on the item does not clear the one the map holds.
            if (bin.isEmpty())
                return true;
            FamilyMap bins(*this, FamilyRegistry::itemBinLocations, row.tenant_id);
            // Returning false here fails the whole save, although the item's row has already been
            // written within this callback.
            if (bins.unreadable())
                return bins.refuseUnreadable(error);
            // An id that is missing from the map gives an undefined value, which differs from any
            // text, so a first bin goes on to be stored.
            if (bins.value().value(row.id) == QJsonValue(bin))
                return true; // a stock change saves the item with the bin it already has
            bins.set(row.id, bin);
            return bins.save(*this, error);
        },
        DataChanged, QStringLiteral("Inventory item saved"), error);
}

// Runs the single save for each item inside one outer callback and stops at the first failure,
// whose message is already in error. An empty list succeeds.
bool VaultCore::upsertInventoryItems(const QList<InventoryItem>& items, bool queueSync, QString* error)
{
    return writeAndAnnounce(
        [&] {
            for (const InventoryItem& item : items)
                if (!upsertInventoryItem(item, queueSync, error))
                    return false;
            return true;
        },
        DataChanged, QStringLiteral("Inventory items saved"), error);
}

// Deleting only switches the item off: the row stays and can still be found by id, but reads of
// active items skip it. The change is always queued for sync, as an ordinary upsert.
bool VaultCore::deleteInventoryItem(const QString& tenantId, const QString& itemId)
{
    InventoryItem item;
    if (!findInventoryItem(tenantId, itemId, &item))
        return false;
    item.is_active = false;
    item.updated_at = nowIsoUtc();
    // The item goes through the full save, so its stock and price are derived from its variants
    // again. Nameless variants were already dropped by the read, so they cannot make the save
    // fail, but they are gone from the stored list afterwards.
    return upsertInventoryItem(item, true);
}

} // namespace zuvenika
