/*
 * Maps a service space and its open lines to and from a stored JSON object, and supplies the
 * spaces a tenant begins with. One field table drives both directions, so a field added there is
 * read and written alike. The status stands outside that table and is worked out from the lines on
 * each write and read, so it cannot disagree with them.
 */
#include "store/counter/HospitalityTab.h"

#include "store/frame/FamilyFields.h"

#include <iterator>

namespace zuvenika {

namespace {

using Tab = HospitalityTab;

// status is derived, so it is not in the table. A line that is not an object is a line of defaults.
const json::FieldRow<Tab> kTabFields[] = {
    json::text("id", &Tab::id),
    json::text("tenant_id", &Tab::tenant_id),
    json::text("space_name", &Tab::space_name),
    json::text("space_type", &Tab::space_type, "table"),
    json::text("guest_name", &Tab::guest_name),
    json::text("guest_phone", &Tab::guest_phone),
    json::text("waiter_name", &Tab::waiter_name),
    json::text("updated_at", &Tab::updated_at),
    json::nestedInPlace<Tab, HospitalityTabItem, &Tab::items, hospitalityTabItemFromJson, hospitalityTabItemToJson>(
        "items"),
};

struct BuiltInSpace
{
    const char* id;
    const char* name;
    const char* type;
};

// The ids must stay distinct, as tabs are looked up, replaced and removed by id.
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
    QJsonObject o = json::writeRecord<Tab>(tab, kTabFields);
    o.insert(QLatin1String("status"), hospitalityTabStatus(tab.items));
    return o;
}

HospitalityTab hospitalityTabFromJson(const QJsonObject& obj, const QString& tenantId)
{
    HospitalityTab tab;
    // Set before the read, so that a tenant_id in the object replaces it and a missing one leaves
    // it standing.
    tab.tenant_id = tenantId;
    json::readRecord<Tab>(obj, tab, kTabFields);
    // Has to follow the read, because it depends on the lines just filled in.
    tab.status = hospitalityTabStatus(tab.items);
    return tab;
}

QList<HospitalityTab> defaultHospitalitySpaces(const QString& tenantId)
{
    QList<HospitalityTab> spaces;
    spaces.reserve(int(std::size(kBuiltInSpaces)));
    for (const BuiltInSpace& s : kBuiltInSpaces) {
        // A fresh tab has no lines, so its default status "available" already fits.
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
