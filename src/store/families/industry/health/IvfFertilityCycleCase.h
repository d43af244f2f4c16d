#pragma once

#include "store/families/industry/health/Records.h"

namespace zuvenika {

// An IVF cycle (at least one) plus the embryology lab and cryo storage, once consent is signed,
// two embryologists witnessed and the witness log is given.
#define ZUVENIKA_IVF_FERTILITY_CYCLE_CASE(F) \
    ZUVENIKA_INDUSTRY_HEAD(F, ivf_cycle_number) \
    F(Text, patient_couple_or_panel) \
    F(Text, protocol_and_embryo_spec, "ICSI Stimulation Cycle + Blastocyst Culture + Cryo Storage") \
    F(Whole, cycles_billed, 1) \
    F(Number, fee_per_ivf_cycle, 420000) \
    F(Number, embryology_lab_and_cryo_fee, 85000) \
    F(Flag, double_witness_and_consent_signed) \
    F(Text, kmpdc_witness_log_ref) \
    F(Text, receipt_doc_number) \
    ZUVENIKA_INDUSTRY_TAIL(F, "witness_verified_cycle_settled")
ZUVENIKA_INDUSTRY_RECORD(IvfFertilityCycleCase, ivfFertilityCycleCaseFromJson, ivfFertilityCycleCaseToJson,
                         ZUVENIKA_IVF_FERTILITY_CYCLE_CASE, kIvfFertilityCycleCases, ivfFertilityCycleCases,
                         kIvfCyclePolicy);

} // namespace zuvenika
