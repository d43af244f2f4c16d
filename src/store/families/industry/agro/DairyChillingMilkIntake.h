#pragma once

#include "core/AppConstants.h"
#include "store/families/industry/agro/Records.h"

namespace zuvenika {

// The record's statuses, as stored; its operations and its page read them from here.
inline constexpr char kDairyChillingMilkIntakeChilledAccepted[] = "chilled_accepted";

// A chilling plant's intake of a farmer's milk: tested for acidity and density, the farmer paid
// for the raw litres, the milk left after the cooling loss taken into stock as a new item.
#define ZUVENIKA_DAIRY_CHILLING_MILK_INTAKE(F) \
    ZUVENIKA_FAMILY_KEYS(F) \
    F(Ref, intake_batch_number) /* "DYR-CLG-0001" */ \
    F(Text, farmer_or_coop_supplier_name) \
    F(Text, chiller_tank_and_route, "Tank B · Kinangop Morning Route") \
    F(Number, raw_milk_delivered_liters, 400) \
    F(Number, cooling_evap_loss_percent, 2.5) /* applied within 0..25 */ \
    F(Number, lactometer_density_reading, 1.03) /* measured: the gate tests it */ \
    F(Number, min_safe_lactometer_density, 1.028) \
    F(Flag, alcohol_clot_test_passed) /* set by whoever saw the test pass; false until then */ \
    F(Number, buy_rate_per_liter, 52) \
    F(Number, bulk_chilled_sell_price_per_liter, 78) \
    F(Text, payout_voucher_ref) \
    F(Text, chilled_stock_item_id) \
    F(Text, status, kDairyChillingMilkIntakeChilledAccepted) \
    ZUVENIKA_FAMILY_STAMPS(F)
ZUVENIKA_POLICY_RECORD_OWN_GATE(DairyChillingMilkIntake, dairyChillingMilkIntakeFromJson, dairyChillingMilkIntakeToJson,
                                ZUVENIKA_DAIRY_CHILLING_MILK_INTAKE, kDairyChillingIntakes, kDairyChillingPolicy);

// The raw litres (at least 0) less the cooling loss.
double dairyNetChilledLiters(const DairyChillingMilkIntake& intake);

} // namespace zuvenika
