/*
 * Converts a product variant to and from JSON. Both lookups check the value's type before taking
 * it, so a missing or mistyped key falls to the alternate key if there is one, then to blank or
 * zero.
 */
#include "store/items/ProductVariant.h"

namespace zuvenika {

namespace {

QString textOf(const QJsonObject& o, const char* key, const char* fallback = nullptr)
{
    if (o.value(key).isString())
        return o.value(key).toString();
    if (fallback && o.value(fallback).isString())
        return o.value(fallback).toString();
    return {};
}

// Text is not parsed as a number: a price stored as "50" counts as absent.
double numberOf(const QJsonObject& o, const char* key, const char* fallback = nullptr)
{
    if (o.value(key).isDouble())
        return o.value(key).toDouble();
    if (fallback && o.value(fallback).isDouble())
        return o.value(fallback).toDouble();
    return 0;
}

} // namespace

ProductVariant productVariantFromJson(const QJsonObject& o)
{
    ProductVariant v;
    v.id = textOf(o, "id");
    v.name = textOf(o, "name", "label");
    v.sku = textOf(o, "sku");
    v.barcode = textOf(o, "barcode");
    // With {"price": 50} the unit price is 50; with {"unit_price": 0, "price": 50} it is 0, since
    // a present zero wins.
    v.unit_price = numberOf(o, "unit_price", "price");
    v.wholesale_price = numberOf(o, "wholesale_price");
    v.wholesale_min_qty = numberOf(o, "wholesale_min_qty");
    v.cost_price = numberOf(o, "cost_price");
    v.stock_qty = numberOf(o, "stock_qty", "qty");
    return v;
}

QJsonObject productVariantToJson(const ProductVariant& v)
{
    // Zeros and blanks are written too, under the main keys only.
    return QJsonObject{
        {"id", v.id},
        {"name", v.name},
        {"sku", v.sku},
        {"barcode", v.barcode},
        {"unit_price", v.unit_price},
        {"wholesale_price", v.wholesale_price},
        {"wholesale_min_qty", v.wholesale_min_qty},
        {"cost_price", v.cost_price},
        {"stock_qty", v.stock_qty},
    };
}

} // namespace zuvenika
