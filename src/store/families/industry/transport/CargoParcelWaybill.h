#pragma once

#include "core/AppConstants.h"
#include "store/families/industry/transport/Records.h"

namespace zuvenika {

// The record's statuses, as stored; its operations and its page read them from here.
inline constexpr char kCargoParcelWaybillCollected[] = "collected";
inline constexpr char kCargoParcelWaybillDispatched[] = "dispatched";
inline constexpr char kCargoParcelWaybillArrivedHub[] = "arrived_hub";

// An inter-town courier parcel, receipted to the sender at dispatch on its chargeable weight (the
// greater of what it weighs and its volume over 5000), then moved on as it arrives and is collected.
#define ZUVENIKA_CARGO_PARCEL_WAYBILL(F) \
    ZUVENIKA_FAMILY_KEYS(F) \
    F(Ref, waybill_number) /* "WB-CGO-0001" */ \
    F(Text, sender_name)   /* who pays */ \
    F(Text, sender_phone) \
    F(Text, receiver_name) \
    F(Text, receiver_phone) \
    F(Text, origin_hub, "Nairobi CBD") \
    F(Text, destination_hub, "Mombasa") \
    F(Text, parcel_description) \
    F(Number, actual_weight_kg, 1) \
    F(Number, length_cm, 20) \
    F(Number, width_cm, 20) \
    F(Number, height_cm, 20) \
    F(Number, rate_per_chargeable_kg, 120) \
    F(Number, base_handling_fee, 150) /* added once; a negative fee adds nothing */ \
    F(Text, status, kCargoParcelWaybillDispatched) /* "arrived_hub", "collected" or any text the desk passes */ \
    F(Text, receipt_doc_number) \
    F(Text, currency, AppConstants::kDefaultCurrency) \
    F(Text, created_at)
ZUVENIKA_POLICY_RECORD(CargoParcelWaybill, cargoParcelWaybillFromJson, cargoParcelWaybillToJson,
                       ZUVENIKA_CARGO_PARCEL_WAYBILL, kCargoParcelWaybills, kCargoWaybillPolicy);

// Length × width × height / 5000, never below 0.
double cargoVolumetricWeight(const CargoParcelWaybill& waybill);
// The greater of the actual weight (never below 0) and the volumetric weight.
double cargoChargeableWeight(const CargoParcelWaybill& waybill);
// The chargeable weight at the rate, plus the handling fee when positive.
double cargoFreightAmount(const CargoParcelWaybill& waybill);

} // namespace zuvenika
