#include "store/families/warehouse/WarehouseLocation.h"

#include "store/families/FamilyFields.h"

namespace zuvenika {

namespace {

using Loc = WarehouseLocation;
const json::FieldRow<Loc> kLocationFields[] = {
    json::text("id", &Loc::id),
    json::text("tenant_id", &Loc::tenant_id),
    json::text("location_code", &Loc::location_code),
    json::text("name", &Loc::name),
    json::text("location_type", &Loc::location_type, "warehouse"),
    json::text("manager_name", &Loc::manager_name),
    json::flag("is_default", &Loc::is_default),
    json::text("created_at", &Loc::created_at),
};

} // namespace

WarehouseLocation::WarehouseLocation()
{
    json::setDefaults<Loc>(*this, kLocationFields);
}

WarehouseLocation warehouseLocationFromJson(const QJsonObject& obj)
{
    WarehouseLocation location;
    json::readRecord<Loc>(obj, location, kLocationFields);
    return location;
}

QJsonObject warehouseLocationToJson(const WarehouseLocation& location)
{
    return json::writeRecord<Loc>(location, kLocationFields);
}

} // namespace zuvenika
