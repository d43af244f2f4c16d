#include "store/families/industry/agro/AgroOperations.h"
#include "store/families/industry/agro/LivestockVetVaccinationJob.h"

namespace zuvenika {

using VetJob = LivestockVetVaccinationJob;
ZUVENIKA_INDUSTRY_BILL(AgroVault::getLivestockVetVaccinationJobs, AgroVault::sharedLivestockVetVaccinationJobs,
                       AgroVault::verifyKvbAndBillLivestockVet, kHerdVaccinationPolicy);
const Policy<VetJob> industry::kHerdVaccinationPolicy{
    .party = &VetJob::ranch_or_dairy_farm_client,
    .amount = {.count = &VetJob::animals_vaccinated, .rate = &VetJob::fee_per_head,
               .fee = &VetJob::vet_callout_and_cold_chain_fee},
    .gate = {.flag = &VetJob::cold_chain_vial_verified, .reference = &VetJob::kvb_vet_license_ref,
             .text = "KVB Veterinary & Cold-Chain Gate Blocked: Registered KVB vet license and 2-8C vaccine vial batch "
                     "verification are required before herd sign-off.", .sample = "KVB-VET-DR-2026-1142"},
    .variant = Variant::Receipt, .document = &VetJob::receipt_doc_number,
    .notes = {"Livestock Vet %1 (%2 · %3 head · KVB %4)",
              {&VetJob::vet_job_number, &VetJob::vaccine_and_herd_spec, &VetJob::animals_vaccinated,
               &VetJob::kvb_vet_license_ref}},
    .lines = {{{"%1 — Herd Vaccination & Cold-Chain Callout (%2 head)",
                {&VetJob::vet_job_number, &VetJob::animals_vaccinated}}, "herd"}},
    .summary = {"Vaccinated %1 (%2 · %3 · %4 %5)", {&VetJob::vet_job_number, &VetJob::ranch_or_dairy_farm_client,
                &VetJob::kvb_vet_license_ref, &VetJob::currency, Arg<VetJob>::amount(0)}},
    .firstCheck = "Enter ranch/dairy farm client and valid per-head vaccination rate.",
    .failure = "Failed to issue livestock veterinary receipt.", .auditType = "livestock_vet_vaccinated"};

} // namespace zuvenika
