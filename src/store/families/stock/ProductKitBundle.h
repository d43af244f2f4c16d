#pragma once

#include "store/families/stock/ProductKitComponent.h"

#include <QJsonObject>
#include <QList>
#include <QString>

namespace zuvenika {

// A kit of stock items sold as one article at one bundle price; the stand-alone price is what its
// components cost bought one by one.
struct ProductKitBundle
{
    ProductKitBundle();

    QString id;
    QString tenant_id;
    QString kit_code; // "KIT-0001"
    QString kit_name;
    double bundle_price;
    double standalone_sum_price;
    QList<ProductKitComponent> components;
    QString currency;
    QString created_at;
};

ProductKitBundle productKitBundleFromJson(const QJsonObject& obj);
QJsonObject productKitBundleToJson(const ProductKitBundle& kit);

} // namespace zuvenika
