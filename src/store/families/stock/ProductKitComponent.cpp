/*
 * Gives a kit's component its defaults and its JSON form from one table; the kit's table calls
 * this reader and writer for its components.
 */
#include "store/families/stock/ProductKitComponent.h"

#include "store/frame/FamilyFields.h"

namespace zuvenika {

namespace {

using Component = ProductKitComponent;
// The default of 1 for qty_per_kit feeds the sale's arithmetic: 3 kits of such a component need 3
// units.
const json::FieldRow<Component> kComponentFields[] = {
    json::text("item_id", &Component::item_id),
    json::text("item_name", &Component::item_name),
    json::text("unit", &Component::unit, "pcs"),
    json::number("qty_per_kit", &Component::qty_per_kit, 1),
};

} // namespace

ProductKitComponent::ProductKitComponent()
{
    json::setDefaults<Component>(*this, kComponentFields);
}

ProductKitComponent productKitComponentFromJson(const QJsonObject& obj)
{
    ProductKitComponent component;
    json::readRecord<Component>(obj, component, kComponentFields);
    return component;
}

QJsonObject productKitComponentToJson(const ProductKitComponent& component)
{
    return json::writeRecord<Component>(component, kComponentFields);
}

} // namespace zuvenika
