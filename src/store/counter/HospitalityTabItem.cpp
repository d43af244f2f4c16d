#include "store/counter/HospitalityTabItem.h"

#include "store/common/RecordFields.h"

namespace zuvenika {

namespace {

using TabItem = HospitalityTabItem;

const json::TextField<TabItem> kTabItemTexts[] = {{"item_id", &TabItem::item_id},
                                                  {"name", &TabItem::name},
                                                  {"unit", &TabItem::unit},
                                                  {"station", &TabItem::station},
                                                  {"notes", &TabItem::notes}};
const json::NumberField<TabItem> kTabItemNumbers[] = {
    {"qty", &TabItem::qty}, {"unit_price", &TabItem::unit_price}, {"tax_rate", &TabItem::tax_rate}};
const json::FlagField<TabItem> kTabItemFlags[] = {{"kot_printed", &TabItem::kot_printed}};

} // namespace

QJsonObject hospitalityTabItemToJson(const HospitalityTabItem& item)
{
    QJsonObject o;
    json::writeFields(o, item, kTabItemTexts);
    json::writeFields(o, item, kTabItemNumbers);
    json::writeFields(o, item, kTabItemFlags);
    return o;
}

HospitalityTabItem hospitalityTabItemFromJson(const QJsonObject& obj)
{
    HospitalityTabItem item;
    json::readFields(obj, item, kTabItemTexts);
    json::readFields(obj, item, kTabItemNumbers);
    json::readFields(obj, item, kTabItemFlags);
    return item;
}

} // namespace zuvenika
