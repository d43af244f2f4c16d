#include "store/counter/ParkedCartSummary.h"

#include "store/common/RecordFields.h"

namespace zuvenika {

namespace {

using Parked = ParkedCartSummary;

const json::TextField<Parked> kParkedTexts[] = {
    {"id", &Parked::id},
    {"label", &Parked::label},
    {"customer_name", &Parked::customer_name},
    {"customer_phone", &Parked::customer_phone},
    {"created_at", &Parked::created_at},
    {"cart_json", &Parked::cart_json},
};
const json::IntField<Parked> kParkedCount[] = {{"item_count", &Parked::item_count}};
const json::NumberField<Parked> kParkedTotal[] = {{"grand_total", &Parked::grand_total}};

} // namespace

QJsonObject parkedCartToJson(const ParkedCartSummary& cart)
{
    QJsonObject o;
    json::writeFields(o, cart, kParkedTexts);
    json::writeFields(o, cart, kParkedCount);
    json::writeFields(o, cart, kParkedTotal);
    return o;
}

ParkedCartSummary parkedCartFromJson(const QJsonObject& obj)
{
    ParkedCartSummary cart;
    json::readFields(obj, cart, kParkedTexts);
    json::readFields(obj, cart, kParkedCount);
    json::readFields(obj, cart, kParkedTotal);
    return cart;
}

} // namespace zuvenika
