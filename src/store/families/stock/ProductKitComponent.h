#pragma once

#include <QJsonObject>
#include <QString>

namespace zuvenika {

// One stock item in a kit and how many of it one kit holds.
struct ProductKitComponent
{
    ProductKitComponent();

    QString item_id;
    QString item_name;
    QString unit;
    double qty_per_kit;
};

ProductKitComponent productKitComponentFromJson(const QJsonObject& obj);
QJsonObject productKitComponentToJson(const ProductKitComponent& component);

} // namespace zuvenika
