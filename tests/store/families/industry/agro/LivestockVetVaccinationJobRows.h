/*
 * Supplies the expectations for the herd vaccination record, from its billing policy down to the
 * names its code must offer. Control is a straight line: an empty MemberRows is filled table by
 * table and returned, and no table is read back while another is built. That leaves the agreement
 * between the default quantities, the fees and the booked total to whoever edits them.
 */
#pragma once
// Its rows in the industry conformance (IndustryConformance.h): how the tables bill it and, where
// its description gives them, its defaults.

#include "store/families/industry/agro/AgroVault.h"
#include "store/families/industry/agro/LivestockVetVaccinationJob.h"
// After its record: the tables' operations call its gate query by name.
#include "../IndustryConformanceRows.h"

namespace zuvenika::test::conformance {

// Its operations with their signatures, taken by address: one missing or changed fails to compile.
inline bool (VaultDatabase::*const kVaccinateHerd)(const QString&, LivestockVetVaccinationJob&, bool, const QString&,
                                                   FinancialDocument*, QString*) = &AgroVault::verifyKvbAndBillLivestockVet;

// Each call builds a new MemberRows, so a caller can alter its own copy without changing what the
// next call returns.
inline MemberRows livestockVetVaccinationJobRows()
{
    MemberRows m;
    // The member pointer is passed, not called, so nothing is billed while the rows are being
    // built.
    m.families = {
        {"livestock_vet_vaccination_jobs_",
         industryFamily(industry::kHerdVaccinationPolicy, &AgroVault::verifyKvbAndBillLivestockVet)},
    };
    // The vial flag is expected to start false and the licence reference empty, so a default
    // record carries neither confirmation. The status row is a separate expectation and says
    // nothing about those two.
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
    // 180 animals at 450 each make 81000, and the 14000 call-out fee takes it to 95000. The
    // account is quoted text, not a number, and here it is 1020 where the transformer and wellhead
    // rows have 1010.
    m.bookedDefaults = {{"livestock_vet_vaccination_jobs_", 95000, "1020"}};
    // Taking the address of a data member compiles only while that member exists and is
    // accessible, so a renamed field fails here.
    m.names = named(&LivestockVetVaccinationJob::id, &LivestockVetVaccinationJob::tenant_id,
                    &LivestockVetVaccinationJob::vet_job_number,
                    &LivestockVetVaccinationJob::ranch_or_dairy_farm_client,
                    &LivestockVetVaccinationJob::vaccine_and_herd_spec,
                    &LivestockVetVaccinationJob::animals_vaccinated, &LivestockVetVaccinationJob::fee_per_head,
                    &LivestockVetVaccinationJob::vet_callout_and_cold_chain_fee,
                    &LivestockVetVaccinationJob::cold_chain_vial_verified,
                    &LivestockVetVaccinationJob::kvb_vet_license_ref, &LivestockVetVaccinationJob::receipt_doc_number,
                    &LivestockVetVaccinationJob::status, &LivestockVetVaccinationJob::currency,
                    &LivestockVetVaccinationJob::created_at, &livestockVetVaccinationJobFromJson,
                    &livestockVetVaccinationJobToJson, &AgroVault::getLivestockVetVaccinationJobs,
                    static_cast<bool (*)(const LivestockVetVaccinationJob&)>(&industry::passesGate),
                    static_cast<QString (*)(const LivestockVetVaccinationJob&)>(&industry::referenceSample),
                    kVaccinateHerd);
    return m;
}

} // namespace zuvenika::test::conformance
