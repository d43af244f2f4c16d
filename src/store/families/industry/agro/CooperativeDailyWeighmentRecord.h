#pragma once

#include "core/AppConstants.h"
#include "store/families/industry/agro/Records.h"

namespace zuvenika {

// The record's statuses, as stored; its operations and its page read them from here.
inline constexpr char kCooperativeDailyWeighmentRecordAccumulating[] = "accumulating";
inline constexpr char kCooperativeDailyWeighmentRecordSettled[] = "settled";

// A member farmer's delivery of the day, weighed morning and evening, paid out less the advance
// taken from the cooperative's store.
#define ZUVENIKA_COOPERATIVE_DAILY_WEIGHMENT_RECORD(F) \
    ZUVENIKA_FAMILY_KEYS(F) \
    F(Ref, cumulator_number) /* "AG-CUM-0001" */ \
    F(Text, member_code)     /* "MBR-" and the same counter when blank */ \
    F(Text, farmer_name) \
    F(Text, commodity_type, "Raw Milk") \
    F(Number, morning_kg) /* a negative weight is kept and counts as 0 */ \
    F(Number, evening_kg) \
    F(Number, rate_per_kg, 55) \
    F(Number, agro_store_advance_deducted) \
    F(Text, settlement_bill_ref) \
    F(Text, status, kCooperativeDailyWeighmentRecordAccumulating) /* or "settled" */ \
    ZUVENIKA_FAMILY_STAMPS(F)
ZUVENIKA_POLICY_RECORD(CooperativeDailyWeighmentRecord, cooperativeDailyWeighmentRecordFromJson,
                       cooperativeDailyWeighmentRecordToJson, ZUVENIKA_COOPERATIVE_DAILY_WEIGHMENT_RECORD,
                       kCooperativeWeighments, kCooperativeWeighmentPolicy);

// The morning and evening weights, each at least 0.
double cooperativeTotalKg(const CooperativeDailyWeighmentRecord& record);
// The weight at the rate less the advance, never below 0.
double cooperativeNetPayout(const CooperativeDailyWeighmentRecord& record);

} // namespace zuvenika
