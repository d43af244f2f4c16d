#pragma once

#include <QJsonObject>
#include <QString>

namespace zuvenika {

// One ordered line of a hospitality tab; station is where it is prepared ("kitchen", "bar", ...).
struct HospitalityTabItem
{
    QString item_id;
    QString name;
    QString unit = QStringLiteral("pcs");
    double qty = 1;
    double unit_price = 0;
    double tax_rate = 0;
    QString station = QStringLiteral("kitchen");
    bool kot_printed = false;
    QString notes;
};

QJsonObject hospitalityTabItemToJson(const HospitalityTabItem& item);
// Missing or wrongly typed keys keep the defaults above.
HospitalityTabItem hospitalityTabItemFromJson(const QJsonObject& obj);

} // namespace zuvenika
