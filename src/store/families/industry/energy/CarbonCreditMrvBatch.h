#pragma once

#include "store/families/industry/energy/Records.h"

namespace zuvenika {

// Verified carbon offsets by the tonne (at least one) plus the MRV audit and registry, settled
// once the verification is done and the vintage serial retired.
#define ZUVENIKA_CARBON_CREDIT_MRV_BATCH(F) \
    ZUVENIKA_INDUSTRY_HEAD(F, carbon_batch_number) \
    F(Text, offset_buyer_or_corporate_esg) \
    F(Text, vintage_and_registry_spec, "2026 Kenya Clean-Cookstove Vintage · Verra VCS") \
    F(Number, verified_tonnes_co2e, 2500) \
    F(Number, price_per_tonne_co2e, 1400) \
    F(Number, mrv_audit_and_registry_fee, 180000) \
    F(Flag, independent_mrv_and_serial_retired) \
    F(Text, verra_registry_serial_ref) \
    F(Text, invoice_doc_number) \
    ZUVENIKA_INDUSTRY_TAIL(F, "mrv_verified_vintage_settled")
ZUVENIKA_INDUSTRY_RECORD(CarbonCreditMrvBatch, carbonCreditMrvBatchFromJson, carbonCreditMrvBatchToJson,
                         ZUVENIKA_CARBON_CREDIT_MRV_BATCH, kCarbonCreditMrvBatches, carbonCreditMrvBatches,
                         kCarbonMrvPolicy);

} // namespace zuvenika
