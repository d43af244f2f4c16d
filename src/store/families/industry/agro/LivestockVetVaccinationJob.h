#pragma once

#include "store/families/industry/agro/Records.h"

namespace zuvenika {

// A herd vaccinated by the head (at least one) plus the callout and cold chain, signed off by a
// registered vet once the vial batch was kept cold.
#define ZUVENIKA_LIVESTOCK_VET_VACCINATION_JOB(F) \
    ZUVENIKA_INDUSTRY_HEAD(F, vet_job_number) \
    F(Text, ranch_or_dairy_farm_client) \
    F(Text, vaccine_and_herd_spec, "FMD + Lumpy Skin Herd Vaccine · 2-8°C Cold-Box") \
    F(Whole, animals_vaccinated, 180) \
    F(Number, fee_per_head, 450) \
    F(Number, vet_callout_and_cold_chain_fee, 14000) \
    F(Flag, cold_chain_vial_verified) \
    F(Text, kvb_vet_license_ref) \
    F(Text, receipt_doc_number) \
    ZUVENIKA_INDUSTRY_TAIL(F, "vaccinated_kvb_certified")
ZUVENIKA_INDUSTRY_RECORD(LivestockVetVaccinationJob, livestockVetVaccinationJobFromJson,
                         livestockVetVaccinationJobToJson, ZUVENIKA_LIVESTOCK_VET_VACCINATION_JOB,
                         kLivestockVetVaccinationJobs, livestockVetVaccinationJobs, kHerdVaccinationPolicy);

} // namespace zuvenika
