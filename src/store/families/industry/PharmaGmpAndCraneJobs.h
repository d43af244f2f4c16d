#pragma once

#include "store/families/industry/IndustryPolicy.h"

// Two verify-and-bill families (IndustryKit.h): a contract-manufactured pharmaceutical batch and a
// heavy crane hire, each billed once its sign-off is given. A signed flag starts false and a
// reference empty, so a record nobody checked never passes.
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
ZUVENIKA_INDUSTRY_RECORD(PharmaGmpContractBatch, pharmaGmpContractBatch, ZUVENIKA_PHARMA_GMP_CONTRACT_BATCH,
                         kPharmaGmpContractBatches, pharmaGmpContractBatches, kPharmaGmpContractPolicy)

// Boom hours (at least one billed) at the hourly rate plus mobilisation and counterweights, paid at
// once, once the lifting-gear certificate and the lift plan are signed.
#define ZUVENIKA_HEAVY_CRANE_RIGGING_JOB(F) \
    ZUVENIKA_INDUSTRY_HEAD(F, crane_job_number) \
    F(Text, contractor_or_port_client) \
    F(Text, crane_tonnage_and_rig_spec, "100-Tonne All-Terrain Mobile Crane + Spreader Beam") \
    F(Number, boom_hours_hired, 12) \
    F(Number, hourly_crane_rate, 38000) \
    F(Number, mobilization_and_counterweight_fee, 144000) \
    F(Flag, dosh_load_cert_and_lift_plan_signed) \
    F(Text, dosh_lifting_gear_cert_ref) \
    F(Text, receipt_doc_number) \
    ZUVENIKA_INDUSTRY_TAIL(F, "dosh_lift_certified_settled")
ZUVENIKA_INDUSTRY_RECORD(HeavyCraneRiggingJob, heavyCraneRiggingJob, ZUVENIKA_HEAVY_CRANE_RIGGING_JOB,
                         kHeavyCraneRiggingJobs, heavyCraneRiggingJobs, kHeavyCraneHirePolicy)

} // namespace zuvenika
