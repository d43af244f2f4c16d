#pragma once

#include "store/families/industry/health/Records.h"

namespace zuvenika {

// Blister packs (at least a hundred billed) at the contract price plus the stability assay and
// release fee, invoiced once the stability assay passed and the qualified person signed the release.
// Its numbers share the compounding batches' code and keep a counter of their own.
#define ZUVENIKA_PHARMA_GMP_CONTRACT_BATCH(F) \
    ZUVENIKA_INDUSTRY_HEAD(F, gmp_batch_number) \
    F(Text, pharma_distributor_or_hospital) \
    F(Text, dosage_form_and_lot_spec, "Amoxicillin 500mg Blister Packs · GMP Lot 26A · 50k Packs") \
    F(Whole, blister_packs_released, 50000) \
    F(Number, unit_contract_price, 65) \
    F(Number, stability_assay_and_qp_release_fee, 150000) \
    F(Flag, ppb_stability_and_qp_signed) \
    F(Text, qualified_person_release_ref) \
    F(Text, invoice_doc_number) \
    ZUVENIKA_INDUSTRY_TAIL(F, "qp_released_gmp_dispatched")
ZUVENIKA_INDUSTRY_RECORD(PharmaGmpContractBatch, pharmaGmpContractBatchFromJson, pharmaGmpContractBatchToJson,
                         ZUVENIKA_PHARMA_GMP_CONTRACT_BATCH, kPharmaGmpContractBatches, pharmaGmpContractBatches,
                         kPharmaGmpContractPolicy);

} // namespace zuvenika
