#pragma once

#include <QJsonObject>
#include <QString>

namespace zuvenika {

// One variant (size, colour, pack) of an inventory item, with its own codes, prices and stock.
struct ProductVariant
{
    QString id;
    QString name;
    QString sku;
    QString barcode;
    double unit_price = 0;
    double wholesale_price = 0;
    double wholesale_min_qty = 0;
    double cost_price = 0;
    double stock_qty = 0;
};

// The stored variant object; the reader also accepts "label", "price" and "qty".
ProductVariant productVariantFromJson(const QJsonObject& obj);
QJsonObject productVariantToJson(const ProductVariant& variant);

} // namespace zuvenika
