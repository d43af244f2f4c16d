#include "store/ParkedCartSummary.h"

#include "store/RecordFields.h"

namespace zuvenika {

namespace {

using P = ParkedCartSummary;

const json::TextField<P> kTexts[] = {
    {"id", &P::id},
    {"label", &P::label},
    {"customer_name", &P::customer_name},
    {"customer_phone", &P::customer_phone},
    {"created_at", &P::created_at},
    {"cart_json", &P::cart_json},
};
const json::IntField<P> kCount[] = {{"item_count", &P::item_count}};
const json::NumberField<P> kTotal[] = {{"grand_total", &P::grand_total}};

} // namespace

QJsonObject parkedCartToJson(const ParkedCartSummary& cart)
{
    QJsonObject o;
    json::writeFields(o, cart, kTexts);
    json::writeFields(o, cart, kCount);
    json::writeFields(o, cart, kTotal);
    return o;
}

ParkedCartSummary parkedCartFromJson(const QJsonObject& obj)
{
    ParkedCartSummary cart;
    json::readFields(obj, cart, kTexts);
    json::readFields(obj, cart, kCount);
    json::readFields(obj, cart, kTotal);
    return cart;
}

} // namespace zuvenika
