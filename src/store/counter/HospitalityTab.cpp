#include "store/counter/HospitalityTab.h"

#include "store/common/RecordFields.h"

#include <QJsonArray>

#include <iterator>

namespace zuvenika {

namespace {

using Tab = HospitalityTab;

// status is derived, so it is not in the table.
const json::TextField<Tab> kTabTexts[] = {
    {"id", &Tab::id},
    {"tenant_id", &Tab::tenant_id},
    {"space_name", &Tab::space_name},
    {"space_type", &Tab::space_type},
    {"guest_name", &Tab::guest_name},
    {"guest_phone", &Tab::guest_phone},
    {"waiter_name", &Tab::waiter_name},
    {"updated_at", &Tab::updated_at},
};

struct BuiltInSpace
{
    const char* id;
    const char* name;
    const char* type;
};

const BuiltInSpace kBuiltInSpaces[] = {
    {"tbl-1", "Table 1", "table"},      {"tbl-2", "Table 2", "table"},      {"tbl-3", "Table 3", "table"},
    {"tbl-4", "Table 4", "table"},      {"tbl-5", "Table 5", "table"},      {"tbl-6", "Table 6", "table"},
    {"vip-1", "VIP Lounge 1", "table"}, {"vip-2", "VIP Lounge 2", "table"}, {"bar-1", "Bar Counter 1", "bar"},
    {"bar-2", "Bar Counter 2", "bar"},  {"rm-101", "Room 101", "room"},     {"rm-102", "Room 102", "room"},
    {"rm-103", "Room 103", "room"},     {"rm-104", "Room 104", "room"},
};

} // namespace

QString hospitalityTabStatus(const QList<HospitalityTabItem>& items)
{
    return items.isEmpty() ? QStringLiteral("available") : QStringLiteral("occupied");
}

QJsonObject hospitalityTabToJson(const HospitalityTab& tab)
{
    QJsonObject o;
    json::writeFields(o, tab, kTabTexts);
    o.insert(QLatin1String("status"), hospitalityTabStatus(tab.items));
    QJsonArray items;
    for (const HospitalityTabItem& item : tab.items)
        items.append(hospitalityTabItemToJson(item));
    o.insert(QLatin1String("items"), items);
    return o;
}

HospitalityTab hospitalityTabFromJson(const QJsonObject& obj, const QString& tenantId)
{
    HospitalityTab tab;
    tab.tenant_id = tenantId;
    json::readFields(obj, tab, kTabTexts);
    const QJsonArray items = obj.value(QLatin1String("items")).toArray();
    for (const QJsonValue& v : items)
        tab.items.append(hospitalityTabItemFromJson(v.toObject()));
    tab.status = hospitalityTabStatus(tab.items);
    return tab;
}

QList<HospitalityTab> defaultHospitalitySpaces(const QString& tenantId)
{
    QList<HospitalityTab> spaces;
    spaces.reserve(int(std::size(kBuiltInSpaces)));
    for (const BuiltInSpace& s : kBuiltInSpaces) {
        HospitalityTab tab;
        tab.id = QLatin1String(s.id);
        tab.tenant_id = tenantId;
        tab.space_name = QLatin1String(s.name);
        tab.space_type = QLatin1String(s.type);
        spaces.append(tab);
    }
    return spaces;
}

} // namespace zuvenika
