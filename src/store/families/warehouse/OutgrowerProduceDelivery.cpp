/*
 * Carries a produce delivery between its struct and a JSON object, with the constructor, reader
 * and writer sharing one field table. The record keeps the weighing and price inputs; the payable
 * weight and the payout have no field and are worked out from them at intake.
 */
#include "store/families/warehouse/OutgrowerProduceDelivery.h"

#include "core/AppConstants.h"
#include "store/frame/FamilyFields.h"

namespace zuvenika {

namespace {

using ProduceDelivery = OutgrowerProduceDelivery;
// As an example of those inputs, 100 kg gross, 2 kg tare and a 5 % deduction leave 98 * 0.95 =
// 93.1 kg; at 50 per kg that is 4655, and an advance of 655 brings the payout to 4000. The
// recorded moisture plays no part in this. The target item and expense number are filled in by the
// intake, the latter staying as it was when no bill is raised.
const json::FieldRow<ProduceDelivery> kDeliveryFields[] = {
    json::text("id", &ProduceDelivery::id),
    json::text("tenant_id", &ProduceDelivery::tenant_id),
    json::text("delivery_number", &ProduceDelivery::delivery_number),
    json::text("farmer_name", &ProduceDelivery::farmer_name),
    json::text("farmer_phone", &ProduceDelivery::farmer_phone),
    json::text("farmer_member_code", &ProduceDelivery::farmer_member_code),
    json::text("commodity_name", &ProduceDelivery::commodity_name),
    json::text("target_item_id", &ProduceDelivery::target_item_id),
    json::number("gross_weight_kg", &ProduceDelivery::gross_weight_kg),
    json::number("tare_weight_kg", &ProduceDelivery::tare_weight_kg),
    json::number("moisture_recorded_percent", &ProduceDelivery::moisture_recorded_percent, 13.5),
    json::number("moisture_deduction_percent", &ProduceDelivery::moisture_deduction_percent),
    json::number("price_per_kg", &ProduceDelivery::price_per_kg),
    json::number("input_advance_deducted", &ProduceDelivery::input_advance_deducted),
    json::text("payment_method", &ProduceDelivery::payment_method, "M-Pesa"),
    json::text("expense_number", &ProduceDelivery::expense_number),
    json::text("currency", &ProduceDelivery::currency, AppConstants::kDefaultCurrency),
    json::text("created_at", &ProduceDelivery::created_at),
};

} // namespace

OutgrowerProduceDelivery::OutgrowerProduceDelivery()
{
    json::setDefaults<ProduceDelivery>(*this, kDeliveryFields);
}

OutgrowerProduceDelivery outgrowerProduceDeliveryFromJson(const QJsonObject& obj)
{
    OutgrowerProduceDelivery delivery;
    json::readRecord<ProduceDelivery>(obj, delivery, kDeliveryFields);
    return delivery;
}

QJsonObject outgrowerProduceDeliveryToJson(const OutgrowerProduceDelivery& delivery)
{
    return json::writeRecord<ProduceDelivery>(delivery, kDeliveryFields);
}

} // namespace zuvenika
