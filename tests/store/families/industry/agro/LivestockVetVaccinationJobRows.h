#pragma once
// Its rows in the industry conformance (IndustryConformance.h): how the tables bill it and, where
// its description gives them, its defaults.

#include "store/families/industry/agro/AgroVault.h"
#include "store/families/industry/agro/LivestockVetVaccinationJob.h"
// After its record: the tables' operations call its gate query by name.
#include "../IndustryConformanceRows.h"

namespace zuvenika::test::conformance {

inline MemberRows livestockVetVaccinationJobRows()
{
    MemberRows m;
    m.families = {
        {"livestock_vet_vaccination_jobs_",
         industryFamily(industry::kHerdVaccinationPolicy, &AgroVault::verifyKvbAndBillLivestockVet)},
    };
    m.outsideDefaults = {
        {"livestock_vet_vaccination_jobs_", "vaccine_and_herd_spec",
         QString::fromUtf8("FMD + Lumpy Skin Herd Vaccine · 2-8°C Cold-Box")},
        {"livestock_vet_vaccination_jobs_", "animals_vaccinated", 180},
        {"livestock_vet_vaccination_jobs_", "fee_per_head", 450},
        {"livestock_vet_vaccination_jobs_", "vet_callout_and_cold_chain_fee", 14000},
        {"livestock_vet_vaccination_jobs_", "cold_chain_vial_verified", false},
        {"livestock_vet_vaccination_jobs_", "kvb_vet_license_ref", ""},
        {"livestock_vet_vaccination_jobs_", "status", "vaccinated_kvb_certified"},
    };
    m.bookedDefaults = {{"livestock_vet_vaccination_jobs_", 95000, "1020"}};
    return m;
}

} // namespace zuvenika::test::conformance
