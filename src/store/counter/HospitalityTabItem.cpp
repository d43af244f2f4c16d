/*
 * Converts one ordered line to and from JSON through a single field table that serves both
 * directions, so a key changed there changes for reading and writing at once.
 */
#include "store/counter/HospitalityTabItem.h"

#include "store/frame/FamilyFields.h"

namespace zuvenika {

namespace {

using TabItem = HospitalityTabItem;

// Read over a line of defaults, so the defaults are the struct's own.
const json::FieldRow<TabItem> kTabItemFields[] = {
    json::text("item_id", &TabItem::item_id),
    json::text("name", &TabItem::name),
    json::text("unit", &TabItem::unit, "pcs"),
    json::text("station", &TabItem::station, "kitchen"),
    json::text("notes", &TabItem::notes),
    json::number("qty", &TabItem::qty, 1),
    json::number("unit_price", &TabItem::unit_price),
    json::number("tax_rate", &TabItem::tax_rate),
    json::flag("kot_printed", &TabItem::kot_printed),
};

} // namespace

QJsonObject hospitalityTabItemToJson(const HospitalityTabItem& item)
{
    return json::writeRecord<TabItem>(item, kTabItemFields);
}

HospitalityTabItem hospitalityTabItemFromJson(const QJsonObject& obj)
{
    // The read fills this default line, so an object without "qty" gives a quantity of 1, not 0.
    HospitalityTabItem item;
    json::readRecord<TabItem>(obj, item, kTabItemFields);
    return item;
}

} // namespace zuvenika
