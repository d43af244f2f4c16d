#pragma once

#include "core/AppConstants.h"
#include "store/families/industry/agro/Records.h"

namespace zuvenika {

// The record's statuses, as stored; its operations and its page read them from here.
inline constexpr char kSawmillRecoveryKilnBatchInKilnSeasoning[] = "in_kiln_seasoning";
inline constexpr char kSawmillRecoveryKilnBatchReleasedToYard[] = "released_to_yard";

// A sawmill's batch: the sawn timber a volume of roundwood yielded, seasoned in the kiln until its
// moisture is low enough and then released to the yard as a stock item sold by the cubic metre.
#define ZUVENIKA_SAWMILL_RECOVERY_KILN_BATCH(F) \
    ZUVENIKA_FAMILY_KEYS(F) \
    F(Ref, batch_number) /* "SAW-KIL-0001"; the released item's SKU */ \
    F(Text, species_and_grade) \
    F(Number, roundwood_input_cubic_m, 10) \
    F(Number, sawn_timber_output_cubic_m, 6.2) \
    F(Number, current_moisture_percent, 22) /* the latest probe */ \
    F(Number, target_kiln_moisture_percent, 12) \
    F(Number, sawn_unit_selling_price_per_cubic_m, 28000) \
    F(Text, released_item_id) \
    F(Text, status, kSawmillRecoveryKilnBatchInKilnSeasoning) /* or "released_to_yard" */ \
    ZUVENIKA_FAMILY_STAMPS(F)
ZUVENIKA_POLICY_RECORD(SawmillRecoveryKilnBatch, sawmillRecoveryKilnBatchFromJson, sawmillRecoveryKilnBatchToJson,
                       ZUVENIKA_SAWMILL_RECOVERY_KILN_BATCH, kSawmillKilnBatches, kSawmillKilnPolicy);

// Sawn output over roundwood input, in percent; 0 for an input of 0.001 m³ or less.
double sawmillRecoveryPercent(const SawmillRecoveryKilnBatch& batch);

} // namespace zuvenika
