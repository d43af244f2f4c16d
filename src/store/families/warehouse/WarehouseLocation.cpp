/*
 * Turns a location into JSON and back through one table of fields, which also supplies the
 * defaults of a new record. Constructor, reader and writer all use that table, so a field added to
 * it is covered by all three.
 */
#include "store/families/warehouse/WarehouseLocation.h"

#include "store/frame/FamilyFields.h"

namespace zuvenika {

namespace {

using WhLocation = WarehouseLocation;
// The names in quotes are the stored keys, so changing one would leave values already saved under
// it unread.
const json::FieldRow<WhLocation> kLocationFields[] = {
    json::text("id", &WhLocation::id),
    json::text("tenant_id", &WhLocation::tenant_id),
    json::text("location_code", &WhLocation::location_code),
    json::text("name", &WhLocation::name),
    json::text("location_type", &WhLocation::location_type, "warehouse"),
    json::text("manager_name", &WhLocation::manager_name),
    json::flag("is_default", &WhLocation::is_default),
    json::text("created_at", &WhLocation::created_at),
};

} // namespace

WarehouseLocation::WarehouseLocation()
{
    json::setDefaults<WhLocation>(*this, kLocationFields);
}

WarehouseLocation warehouseLocationFromJson(const QJsonObject& obj)
{
    WarehouseLocation location;
    json::readRecord<WhLocation>(obj, location, kLocationFields);
    return location;
}

QJsonObject warehouseLocationToJson(const WarehouseLocation& location)
{
    return json::writeRecord<WhLocation>(location, kLocationFields);
}

} // namespace zuvenika
