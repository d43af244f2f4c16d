#pragma once

#include "core/AppConstants.h"
#include "store/families/industry/agro/Records.h"

namespace zuvenika {

// The record's statuses, as stored; its operations and its page read them from here.
inline constexpr char kApiaryHoneyExtractionBatchBottledQcPassed[] = "bottled_qc_passed";

// A honey processor's batch: the beekeeper paid for the raw comb, the extracted honey checked for
// moisture and bottled in jars taken into stock as a new item.
#define ZUVENIKA_APIARY_HONEY_EXTRACTION_BATCH(F) \
    ZUVENIKA_FAMILY_KEYS(F) \
    F(Ref, batch_number) /* "HNY-EXT-0001" */ \
    F(Text, beekeeper_or_apiary_name) \
    F(Text, floral_source_and_region, "Acacia Highland · Baringo") \
    F(Number, raw_comb_delivered_kg, 80) \
    F(Number, extracted_clean_honey_kg, 60) \
    F(Number, buy_rate_per_raw_comb_kg, 450) \
    F(Number, moisture_refractometer_pct, 17.5) /* measured: the gate tests it */ \
    F(Number, max_safe_moisture_pct, 20) \
    F(Number, jar_net_weight_grams, 500) \
    F(Number, retail_price_per_jar, 950) \
    F(Text, payout_voucher_ref) \
    F(Text, bottled_stock_item_id) \
    F(Text, status, kApiaryHoneyExtractionBatchBottledQcPassed) \
    ZUVENIKA_FAMILY_STAMPS(F)
ZUVENIKA_POLICY_RECORD_OWN_GATE(ApiaryHoneyExtractionBatch, apiaryHoneyExtractionBatchFromJson,
                                apiaryHoneyExtractionBatchToJson, ZUVENIKA_APIARY_HONEY_EXTRACTION_BATCH,
                                kApiaryHoneyBatches, kApiaryHoneyPolicy);

// The whole jars the extracted honey fills; 0 for a jar of 0.01 g or less.
int apiaryHoneyJars(const ApiaryHoneyExtractionBatch& batch);

} // namespace zuvenika
