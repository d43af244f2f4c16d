/*
 * Converts one bill-of-materials component to and from JSON. The reader takes alternate keys but
 * the writer emits only the main ones, so reading and rewriting an object settles its keys.
 */
#include "store/items/BomComponent.h"

#include <algorithm>

namespace zuvenika {

BomComponent bomComponentFromJson(const QJsonObject& o)
{
    // The fallback key counts only when the first holds no string; an empty string there still
    // wins.
    const auto text = [&](const char* key, const char* fallback) {
        if (o.value(key).isString())
            return o.value(key).toString();
        return o.value(fallback).isString() ? o.value(fallback).toString() : QString();
    };
    BomComponent c;
    c.component_item_id = text("component_item_id", "item_id");
    c.component_name = text("component_name", "name");
    const QJsonValue q = o.value("qty_per_unit").isDouble() ? o.value("qty_per_unit") : o.value("qty");
    // A missing or non-numeric quantity becomes 1, but a given 0 becomes 0.0001.
    c.qty_per_unit = std::max(q.isDouble() ? q.toDouble() : 1.0, 0.0001);
    c.unit_cost = std::max(o.value("unit_cost").isDouble() ? o.value("unit_cost").toDouble() : 0.0, 0.0);
    return c;
}

QJsonObject bomComponentToJson(const BomComponent& c)
{
    QJsonObject o{
        {"component_item_id", c.component_item_id},
        {"component_name", c.component_name},
        {"qty_per_unit", c.qty_per_unit},
    };
    if (c.unit_cost > 0)
        o.insert("unit_cost", c.unit_cost);
    return o;
}

} // namespace zuvenika
