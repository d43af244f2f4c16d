#pragma once

#include <QJsonObject>
#include <QString>

namespace zuvenika {

// One component of an item's bill of materials: what one unit of the item consumes.
struct BomComponent
{
    QString component_item_id;
    QString component_name;
    double qty_per_unit = 1;
    double unit_cost = 0;
};

// The stored component object; the reader also accepts "item_id", "name" and "qty", and keeps the
// quantity at least 0.0001 and the cost at least 0.
BomComponent bomComponentFromJson(const QJsonObject& obj);
QJsonObject bomComponentToJson(const BomComponent& component);

} // namespace zuvenika
