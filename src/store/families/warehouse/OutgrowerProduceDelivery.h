#pragma once

#include "store/frame/FamilySpec.h"

namespace zuvenika {

// One weighed delivery of produce from a contract farmer, taken into stock and paid for.
#define ZUVENIKA_OUTGROWER_PRODUCE_DELIVERY(F) \
    ZUVENIKA_FAMILY_KEYS(F) \
    F(Ref, delivery_number) /* "OUT-GRW-0001" */ \
    F(Text, farmer_name) \
    F(Text, farmer_phone) \
    F(Text, farmer_member_code) \
    F(Text, commodity_name) /* also the name of the stock item that receives it */ \
    F(Text, target_item_id) \
    F(Number, gross_weight_kg) \
    F(Number, tare_weight_kg) \
    F(Number, moisture_recorded_percent, 13.5) /* kept for reference only */ \
    F(Number, moisture_deduction_percent) \
    F(Number, price_per_kg) \
    F(Number, input_advance_deducted) /* an earlier advance set against this payout */ \
    F(Text, payment_method, "M-Pesa") \
    F(Text, expense_number) /* the payout bill */ \
    ZUVENIKA_FAMILY_STAMPS(F)
ZUVENIKA_FAMILY_RECORD(OutgrowerProduceDelivery, outgrowerProduceDeliveryFromJson, outgrowerProduceDeliveryToJson,
                       ZUVENIKA_OUTGROWER_PRODUCE_DELIVERY, kOutgrowerProduceDeliveries);

} // namespace zuvenika
