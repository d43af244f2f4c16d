#include "store/HospitalityTabItem.h"

#include "store/RecordFields.h"

namespace zuvenika {

namespace {

using I = HospitalityTabItem;

const json::TextField<I> kTexts[] = {
    {"item_id", &I::item_id}, {"name", &I::name}, {"unit", &I::unit}, {"station", &I::station}, {"notes", &I::notes}};
const json::NumberField<I> kNumbers[] = {{"qty", &I::qty}, {"unit_price", &I::unit_price}, {"tax_rate", &I::tax_rate}};
const json::FlagField<I> kFlags[] = {{"kot_printed", &I::kot_printed}};

} // namespace

QJsonObject hospitalityTabItemToJson(const HospitalityTabItem& item)
{
    QJsonObject o;
    json::writeFields(o, item, kTexts);
    json::writeFields(o, item, kNumbers);
    json::writeFields(o, item, kFlags);
    return o;
}

HospitalityTabItem hospitalityTabItemFromJson(const QJsonObject& obj)
{
    HospitalityTabItem item;
    json::readFields(obj, item, kTexts);
    json::readFields(obj, item, kNumbers);
    json::readFields(obj, item, kFlags);
    return item;
}

} // namespace zuvenika
