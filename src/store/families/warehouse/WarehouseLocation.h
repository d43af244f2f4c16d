#pragma once

#include <QJsonObject>
#include <QString>

namespace zuvenika {

// One place where stock is kept (the shop counter, a backroom, a cold room, a branch).
struct WarehouseLocation
{
    WarehouseLocation();

    QString id; // the key of the location's quantities
    QString tenant_id;
    QString location_code; // "LOC-01"
    QString name;
    QString location_type; // "warehouse", "retail_floor", "shop_floor", "cold_room", "branch"
    QString manager_name;
    bool is_default; // holds the catalogue stock not held elsewhere, for items it has no entry of
    QString created_at;
};

WarehouseLocation warehouseLocationFromJson(const QJsonObject& obj);
QJsonObject warehouseLocationToJson(const WarehouseLocation& location);

} // namespace zuvenika
