#pragma once

#include "store/families/industry/health/Records.h"

namespace zuvenika {

// Mineral samples fire-assayed at a fee each (at least one) plus the bullion certificate, certified
// once the custody seal is intact and the chief assayer signed off.
#define ZUVENIKA_MINERAL_ASSAY_LAB_BATCH(F) \
    ZUVENIKA_INDUSTRY_HEAD(F, assay_batch_number) \
    F(Text, miner_or_bullion_client) \
    F(Text, mineral_and_method_spec, "Gold Doré Bar · Fire-Assay + ICP-OES 99.4% Au") \
    F(Whole, samples_assayed, 12) \
    F(Number, fee_per_sample, 8500) \
    F(Number, bullion_cert_and_seal_fee, 25000) \
    F(Flag, chain_of_custody_seal_intact) \
    F(Text, chief_assayer_sign_off_ref) \
    F(Text, invoice_doc_number) \
    ZUVENIKA_INDUSTRY_TAIL(F, "assayed_bullion_certified")
ZUVENIKA_INDUSTRY_RECORD(MineralAssayLabBatch, mineralAssayLabBatchFromJson, mineralAssayLabBatchToJson,
                         ZUVENIKA_MINERAL_ASSAY_LAB_BATCH, kMineralAssayLabBatches, mineralAssayLabBatches,
                         kMineralAssayPolicy);

} // namespace zuvenika
