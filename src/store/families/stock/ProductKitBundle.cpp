/*
 * Maps a kit and its nested components to and from JSON through one table shared by the
 * constructor, the reader and the writer. Each component is converted by its own pair of
 * functions, so its keys and defaults live with the component and not here.
 */
#include "store/families/stock/ProductKitBundle.h"

#include "core/AppConstants.h"
#include "store/frame/FamilyFields.h"

namespace zuvenika {

namespace {

using Kit = ProductKitBundle;

// standalone_sum_price is stored, not derived on reading, so a later change of an item's price
// leaves it alone until the kit is saved again.
const json::FieldRow<Kit> kKitFields[] = {
    json::text("id", &Kit::id),
    json::text("tenant_id", &Kit::tenant_id),
    json::text("kit_code", &Kit::kit_code),
    json::text("kit_name", &Kit::kit_name),
    json::number("bundle_price", &Kit::bundle_price),
    json::number("standalone_sum_price", &Kit::standalone_sum_price),
    // A component that is not an object keeps its place as one of defaults.
    json::nestedInPlace<Kit, ProductKitComponent, &Kit::components, productKitComponentFromJson,
                        productKitComponentToJson>("components"),
    json::text("currency", &Kit::currency, AppConstants::kDefaultCurrency),
    json::text("created_at", &Kit::created_at),
};

} // namespace

ProductKitBundle::ProductKitBundle()
{
    json::setDefaults<Kit>(*this, kKitFields);
}

ProductKitBundle productKitBundleFromJson(const QJsonObject& obj)
{
    ProductKitBundle kit;
    json::readRecord<Kit>(obj, kit, kKitFields);
    return kit;
}

QJsonObject productKitBundleToJson(const ProductKitBundle& kit)
{
    return json::writeRecord<Kit>(kit, kKitFields);
}

} // namespace zuvenika
