/*
 * Converts a held cart to and from JSON through one field table, with the cart itself carried as
 * plain text and not parsed.
 */
#include "store/counter/ParkedCartSummary.h"

#include "store/frame/FamilyFields.h"

namespace zuvenika {

namespace {

using Parked = ParkedCartSummary;

// The keys are the stored format: renaming one would leave that field of carts already held at its
// default.
const json::FieldRow<Parked> kParkedFields[] = {
    json::text("id", &Parked::id),
    json::text("label", &Parked::label),
    json::text("customer_name", &Parked::customer_name),
    json::text("customer_phone", &Parked::customer_phone),
    json::text("created_at", &Parked::created_at),
    json::text("cart_json", &Parked::cart_json),
    json::whole("item_count", &Parked::item_count),
    json::number("grand_total", &Parked::grand_total),
};

} // namespace

QJsonObject parkedCartToJson(const ParkedCartSummary& cart)
{
    return json::writeRecord<Parked>(cart, kParkedFields);
}

ParkedCartSummary parkedCartFromJson(const QJsonObject& obj)
{
    ParkedCartSummary cart;
    json::readRecord<Parked>(obj, cart, kParkedFields);
    return cart;
}

} // namespace zuvenika
