#pragma once

#include "store/counter/HospitalityTabItem.h"

#include <QJsonObject>
#include <QList>
#include <QString>

namespace zuvenika {

// A service space (table, bar counter, room) with its open tab. status is never kept apart from
// the lines: "occupied" while there is at least one, "available" otherwise.
struct HospitalityTab
{
    QString id;
    QString tenant_id;
    QString space_name;
    QString space_type = QStringLiteral("table");
    QString guest_name;
    QString guest_phone;
    QString waiter_name;
    QString status = QStringLiteral("available");
    QString updated_at;
    QList<HospitalityTabItem> items;
};

QString hospitalityTabStatus(const QList<HospitalityTabItem>& items);

// The stored object; "status" is written from the lines as they are now.
QJsonObject hospitalityTabToJson(const HospitalityTab& tab);
// tenant_id defaults to tenantId; a stored "status" is ignored.
HospitalityTab hospitalityTabFromJson(const QJsonObject& obj, const QString& tenantId);

// The spaces a tenant starts with until anything is stored for it.
QList<HospitalityTab> defaultHospitalitySpaces(const QString& tenantId);

} // namespace zuvenika
