// Stock locations and the quantity of each item at each: a layer over the catalogue that never
// changes an item's stock. The default location holds, of an item it has no entry for, the
// catalogue stock that no other location holds; a transfer gives both ends entries of their own.
#include "store/families/FamilyOperations.h"
#include "store/families/warehouse/LocationStock.h"
#include "store/families/warehouse/WarehouseLocation.h"
#include "store/items/InventoryItem.h"
#include "store/stock/StockTransferRecord.h"

#include <algorithm>
#include <optional>

namespace zuvenika {

ZUVENIKA_RECORD_DEFINE(WarehouseLocation, ZUVENIKA_WAREHOUSE_LOCATION);

namespace {

using LocationList = FamilyList<WarehouseLocation>;

// Only fills the list in memory; both callers save it afterwards. They call it on an empty list,
// since it does not look for locations already there.
void seedLocations(LocationList& list)
{
    // Exactly one seed is the default. Without a default, catalogue stock with no entry would show
    // at no location, and a first transfer would find nothing to move.
    const struct
    {
        const char* name;
        const char* type;
        bool isDefault;
    } seeds[] = {{"Main Shop Counter", "retail_floor", true}, {"Backroom Warehouse Store", "warehouse", false}};
    for (const auto& s : seeds) {
        WarehouseLocation loc;
        loc.id = VaultCore::newUuid();
        loc.tenant_id = list.tenant();
        loc.location_code = list.nextNumber(QStringLiteral("LOC"));
        loc.name = QString::fromLatin1(s.name);
        loc.location_type = QString::fromLatin1(s.type);
        loc.is_default = s.isDefault;
        loc.created_at = VaultCore::nowIsoUtc();
        list.append(loc);
    }
}

// The result points into the vector passed in, so it holds only while that vector is neither
// changed nor destroyed. An unknown id gives null.
const WarehouseLocation* warehouseLocationOf(const std::vector<WarehouseLocation>& locations, const QString& id)
{
    const auto it =
        std::find_if(locations.begin(), locations.end(), [&](const WarehouseLocation& l) { return l.id == id; });
    return it == locations.end() ? nullptr : &*it;
}

// What the location holds of the item: its own entry, else (the default location) the catalogue
// stock less what every other entry holds, else nothing. Only the one item is read.
double locationQuantityAt(const VaultCore& store, const LocationStock& stock,
                          const std::vector<WarehouseLocation>& locations, const QString& locationId,
                          const QString& itemId)
{
    // An entry of 0 is still an entry: a default location emptied of an item stays at 0 and does
    // not fall back to the catalogue stock.
    if (const std::optional<double> own = stock.entry(locationId, itemId))
        return *own;
    const WarehouseLocation* loc = warehouseLocationOf(locations, locationId);
    InventoryItem item;
    // An unknown location, one that is not the default, or an item missing from the catalogue
    // holds nothing without an entry.
    if (!loc || !loc->is_default || !store.findInventoryItem(stock.tenant(), itemId, &item))
        return 0;
    // With 50 in the catalogue and entries of 12 and 8 elsewhere, the default holds 30. If sales
    // bring the catalogue down to 15 while the entries still say 20, the result is 0 and not -5.
    return std::max(item.stock_qty - stock.heldElsewhere(locationId, itemId), 0.0);
}

// The transfer as handed back; location transfers are not stored.
StockTransferRecord locationTransfer(const VaultCore& store, const QString& tenant,
                                     const std::vector<WarehouseLocation>& locations, const QString& fromId,
                                     const QString& toId, const QString& itemId, double quantity)
{
    // A location that is not in the list is shown by its id, so the transfer always names both
    // ends.
    const auto nameOf = [&](const QString& id) {
        const WarehouseLocation* loc = warehouseLocationOf(locations, id);
        return loc ? loc->name : id;
    };
    StockTransferRecord t;
    t.id = VaultCore::newUuid();
    t.tenant_id = tenant;
    t.from_branch = nameOf(fromId);
    t.to_branch = nameOf(toId);
    t.direction = QStringLiteral("internal");
    t.status = QStringLiteral("completed");
    t.created_at = VaultCore::nowIsoUtc();
    StockTransferItem line;
    line.item_id = itemId;
    line.qty = quantity;
    InventoryItem item;
    // A missing item does not stop the transfer from being described: its id stands in for the
    // name, the unit is "pcs" and the cost is 0.
    const bool found = store.findInventoryItem(tenant, itemId, &item);
    line.name = found ? item.name : itemId;
    line.unit = found && !item.unit.isEmpty() ? item.unit : QStringLiteral("pcs");
    line.unit_cost = found ? item.cost_price : 0;
    t.items = {line};
    return t;
}

} // namespace

const FamilySpec<WarehouseLocation> kWarehouseLocations{
    .family = FamilyRegistry::warehouseLocations,
    .require = {{.texts = {&WarehouseLocation::name}}},
};

ZUVENIKA_FAMILY_GET(VaultCore::getWarehouseLocations, kWarehouseLocations);

// Seeds the two starting locations for a tenant that has none. Existing locations, or a list that
// cannot be read, are left as they are.
void VaultCore::ensureDefaultWarehouseLocations(const QString& tenantId)
{
    {
        const LocationList read(*this, kWarehouseLocations, tenantId);
        if (read.unreadable() || !read.records().empty())
            return; // the dialog calls this at every opening: no writer once seeded
    }
    // The list is read and tested again inside the operation, because the first look was taken
    // outside it and another caller may have seeded in between. Without the second test the
    // locations could be added twice.
    FamilyFrame::operation(*this, [&] {
        LocationList list(*this, kWarehouseLocations, tenantId);
        if (list.unreadable() || !list.records().empty())
            return true;
        seedLocations(list);
        return list.save(*this);
    });
}

bool VaultCore::upsertWarehouseLocation(const QString& tenantId, WarehouseLocation& location)
{
    return LocationList::create(*this, kWarehouseLocations, tenantId, location, nullptr,
                                {.place = LocationList::Place::PutLast});
}

double VaultCore::getLocationStockQty(const QString& tenantId, const QString& locationId, const QString& itemId) const
{
    const LocationStock stock(*this, tenantId);
    if (stock.unreadable())
        return 0; // nothing is read from a value that cannot be read, not even the default's share
    // An entry answers at once, so the list of locations is loaded only when the default's share
    // may have to be worked out.
    if (const std::optional<double> own = stock.entry(locationId, itemId))
        return *own;
    const LocationList locations(*this, kWarehouseLocations, stock.tenant());
    return locationQuantityAt(*this, stock, locations.records(), locationId, itemId);
}

// Replaces the quantity of one item at one location; it does not add to it. An empty id is
// ignored, as it would make an entry that belongs to no location or item.
void VaultCore::setLocationStockQty(const QString& tenantId, const QString& locationId, const QString& itemId,
                                    double quantity)
{
    if (locationId.isEmpty() || itemId.isEmpty())
        return;
    FamilyFrame::operation(*this, [&] {
        LocationStock stock(*this, tenantId);
        if (stock.unreadable())
            return false;
        // From now on the location has an entry of its own for the item. If it is the default, it
        // no longer follows the catalogue stock for that item, and the catalogue itself is not
        // changed.
        stock.set(locationId, itemId, quantity);
        return stock.save(*this);
    });
}

// Moves a quantity by writing a new entry for each end, both saved together, and hands back a
// numbered description of the move. The catalogue stock stays the same, as the goods have only
// changed place.
bool VaultCore::transferBetweenLocations(const QString& tenantId, const QString& fromLocationId,
                                         const QString& toLocationId, const QString& itemId, double quantity,
                                         const QString& notes, StockTransferRecord* outTransfer, QString* error)
{
    // Equal ends are refused because the second entry written would replace the first and add the
    // quantity out of nothing. The quantity is tested as "not above zero" so that NaN is refused
    // as well.
    if (fromLocationId.isEmpty() || toLocationId.isEmpty() || fromLocationId == toLocationId || !(quantity > 0)
        || itemId.isEmpty())
        return failWith(error,
                        QStringLiteral("Select distinct source and destination locations and a positive quantity."));
    StockTransferRecord transfer;
    const bool moved = FamilyFrame::operation(
        *this,
        [&] {
            LocationList locations(*this, kWarehouseLocations, tenantId);
            LocationStock stock(*this, tenantId);
            // Without the locations the default's share cannot be told, so neither may be unreadable.
            if (locations.unreadable())
                return locations.refuseUnreadable(error);
            if (stock.unreadable())
                return stock.refuseUnreadable(error);
            // A tenant whose locations were never set up gets them here, so that there is a
            // default to hold the catalogue stock.
            if (locations.records().empty()) {
                seedLocations(locations);
                if (!locations.save(*this, error))
                    return false;
            }
            const QString& tenant = stock.tenant();
            // Both quantities are read before either entry is set, because the default's share
            // depends on the other entries. Say the catalogue has 50, the backroom 10 and the
            // default no entry, and 4 go to the default: the ends read 10 and 40 and become 6 and
            // 44. Were the backroom set to 6 first, the default would read 44 and end at 48,
            // making 54 in all.
            const double from = locationQuantityAt(*this, stock, locations.records(), fromLocationId, itemId);
            // The small margin forgives rounding in doubles: 1 less 0.9 leaves slightly under 0.1,
            // and a transfer of 0.1 must still pass.
            if (from + 0.000001 < quantity)
                return failWith(error, QStringLiteral("Insufficient stock in source location."));
            const double to = locationQuantityAt(*this, stock, locations.records(), toLocationId, itemId);
            stock.set(fromLocationId, itemId, from - quantity);
            stock.set(toLocationId, itemId, to + quantity);
            if (!stock.save(*this, error))
                return false;
            // Every location transfer takes the next number of its own counter.
            FamilyFrame& frame = stock.scope();
            // The counter is kept with the location stock, not with the locations, so transfer
            // numbers do not use up location codes. It is advanced only after the quantities are
            // saved.
            const qint64 counter = frame.nextCounter(0);
            if (!frame.keepCounter(*this, counter, error))
                return false;
            transfer =
                locationTransfer(*this, tenant, locations.records(), fromLocationId, toLocationId, itemId, quantity);
            // The number and the notes are added here, as locationTransfer sets neither.
            transfer.transfer_number = frame.number(frame.firstCode(), counter);
            transfer.notes = notes;
            return true;
        },
        error);
    return familyOut(moved, outTransfer, transfer);
}

} // namespace zuvenika
