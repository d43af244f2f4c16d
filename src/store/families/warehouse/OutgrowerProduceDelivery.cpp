#include "store/families/warehouse/OutgrowerProduceDelivery.h"

#include "store/families/FamilyFields.h"

namespace zuvenika {

namespace {

using Delivery = OutgrowerProduceDelivery;
const json::FieldRow<Delivery> kDeliveryFields[] = {
    json::text("id", &Delivery::id),
    json::text("tenant_id", &Delivery::tenant_id),
    json::text("delivery_number", &Delivery::delivery_number),
    json::text("farmer_name", &Delivery::farmer_name),
    json::text("farmer_phone", &Delivery::farmer_phone),
    json::text("farmer_member_code", &Delivery::farmer_member_code),
    json::text("commodity_name", &Delivery::commodity_name),
    json::text("target_item_id", &Delivery::target_item_id),
    json::number("gross_weight_kg", &Delivery::gross_weight_kg),
    json::number("tare_weight_kg", &Delivery::tare_weight_kg),
    json::number("moisture_recorded_percent", &Delivery::moisture_recorded_percent, 13.5),
    json::number("moisture_deduction_percent", &Delivery::moisture_deduction_percent),
    json::number("price_per_kg", &Delivery::price_per_kg),
    json::number("input_advance_deducted", &Delivery::input_advance_deducted),
    json::text("payment_method", &Delivery::payment_method, "M-Pesa"),
    json::text("expense_number", &Delivery::expense_number),
    json::text("currency", &Delivery::currency, "KES"),
    json::text("created_at", &Delivery::created_at),
};

} // namespace

OutgrowerProduceDelivery::OutgrowerProduceDelivery()
{
    json::setDefaults<Delivery>(*this, kDeliveryFields);
}

OutgrowerProduceDelivery outgrowerProduceDeliveryFromJson(const QJsonObject& obj)
{
    OutgrowerProduceDelivery delivery;
    json::readRecord<Delivery>(obj, delivery, kDeliveryFields);
    return delivery;
}

QJsonObject outgrowerProduceDeliveryToJson(const OutgrowerProduceDelivery& delivery)
{
    return json::writeRecord<Delivery>(delivery, kDeliveryFields);
}

} // namespace zuvenika
