/*
 * Turns an item's variants and bill of materials into JSON arrays and back from text, and builds
 * the item's sync payload. Each element goes through its own type's converter, so key names and
 * defaults are decided there. For storage as text, an array from variantsArray or bomArray goes
 * through compact, which parseVariants and parseBom can read back.
 */
#include "store/items/InventoryItemJson.h"

#include "store/items/InventoryItem.h"

#include <QJsonDocument>

namespace zuvenika {

QJsonArray InventoryItemJson::variantsArray(const QList<ProductVariant>& variants)
{
    QJsonArray out;
    for (const ProductVariant& v : variants)
        out.append(productVariantToJson(v));
    return out;
}

QJsonArray InventoryItemJson::bomArray(const QList<BomComponent>& components)
{
    QJsonArray out;
    for (const BomComponent& c : components)
        out.append(bomComponentToJson(c));
    return out;
}

QList<ProductVariant> InventoryItemJson::parseVariants(const QString& text, bool* ok)
{
    QList<ProductVariant> out;
    // Set before the early return, so blank text and "[]" report success with an empty list.
    if (ok)
        *ok = true;
    const QString t = text.trimmed();
    if (t.isEmpty() || t == QLatin1String("[]"))
        return out;
    const QJsonDocument doc = QJsonDocument::fromJson(t.toUtf8());
    // Malformed JSON gives a null document, so it fails here just as a valid object does.
    if (!doc.isArray()) {
        if (ok)
            *ok = false;
        return out;
    }
    // An element that is not an object converts to an empty one and still adds a variant, with
    // blank texts and zero numbers.
    for (const QJsonValue& v : doc.array())
        out.append(productVariantFromJson(v.toObject()));
    return out;
}

QList<BomComponent> InventoryItemJson::parseBom(const QString& text)
{
    QList<BomComponent> out;
    const QString t = text.trimmed();
    if (t.isEmpty() || t == QLatin1String("[]"))
        return out;
    // Unlike parseVariants, this gives no sign of unreadable text: array() is then empty, and so
    // is the list.
    for (const QJsonValue& v : QJsonDocument::fromJson(t.toUtf8()).array())
        out.append(bomComponentFromJson(v.toObject()));
    return out;
}

QString InventoryItemJson::compact(const QJsonArray& array)
{
    return QString::fromUtf8(QJsonDocument(array).toJson(QJsonDocument::Compact));
}

// Variants come from the argument; item.variants is not read, so the caller must pass the array it
// wants sent.
QJsonObject InventoryItemJson::syncPayload(const InventoryItem& item, const QJsonArray& variants, bool full)
{
    // An item without a category sends null rather than an empty string.
    QJsonObject o{
        {"category_id", item.category_id.isEmpty() ? QJsonValue(QJsonValue::Null) : QJsonValue(item.category_id)},
        {"sku", item.sku},
        {"barcode", item.barcode},
        {"name", item.name},
        {"unit", item.unit},
        {"stock_qty", item.stock_qty},
        {"low_stock_threshold", item.low_stock_threshold},
        {"unit_price", item.unit_price},
        {"wholesale_price", item.wholesale_price},
        {"wholesale_min_qty", item.wholesale_min_qty},
        {"variants", variants},
        {"cost_price", item.cost_price},
        {"currency", item.currency},
        {"is_taxable", item.is_taxable},
        {"tax_rate", item.tax_rate},
        {"is_active", item.is_active},
        {"track_inventory", item.track_inventory},
        {"image_data", item.image_data},
    };
    if (full) {
        o.insert("batch_number", item.batch_number);
        o.insert("expiry_date", item.expiry_date);
        o.insert("track_serials", item.track_serials);
        o.insert("warranty_months", item.warranty_months);
        o.insert("bom_components", bomArray(item.bom_components));
    }
    return o;
}

} // namespace zuvenika
