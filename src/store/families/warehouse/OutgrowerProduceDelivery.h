#pragma once

#include <QJsonObject>
#include <QString>

namespace zuvenika {

// One weighed delivery of produce from a contract farmer, taken into stock and paid for.
struct OutgrowerProduceDelivery
{
    OutgrowerProduceDelivery();

    QString id;
    QString tenant_id;
    QString delivery_number; // "OUT-GRW-0001"
    QString farmer_name;
    QString farmer_phone;
    QString farmer_member_code;
    QString commodity_name; // also the name of the stock item that receives it
    QString target_item_id;
    double gross_weight_kg;
    double tare_weight_kg;
    double moisture_recorded_percent; // kept for reference only
    double moisture_deduction_percent;
    double price_per_kg;
    double input_advance_deducted; // an earlier advance set against this payout
    QString payment_method;
    QString expense_number; // the payout bill
    QString currency;
    QString created_at;
};

OutgrowerProduceDelivery outgrowerProduceDeliveryFromJson(const QJsonObject& obj);
QJsonObject outgrowerProduceDeliveryToJson(const OutgrowerProduceDelivery& delivery);

} // namespace zuvenika
