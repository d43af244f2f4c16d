/*
 * Supplies the conformance rows for VSAT link jobs: the policy and the vault method that bills
 * them, the expected defaults, and the list of members and functions the build must find. Two
 * typed constants fix the signatures of the getter and the billing method, and both end up in that
 * list. Their type is a pointer to a VaultDatabase member, so the vault's methods must be
 * reachable as members of VaultDatabase for the file to compile.
 */
#pragma once
// Its rows in the industry conformance (IndustryConformance.h): how the tables bill it and, where
// its description gives them, its defaults.

#include "store/families/industry/services/ServicesVault.h"
#include "store/families/industry/services/VsatSatelliteBackhaulJob.h"
// After its record: the tables' operations call its gate query by name.
#include "../IndustryConformanceRows.h"

namespace zuvenika::test::conformance {

// Its operations with their signatures, taken by address: one missing or changed fails to compile.
inline std::vector<VsatSatelliteBackhaulJob> (VaultDatabase::*const kGetLinks)(const QString&) const =
           &ServicesVault::getVsatSatelliteBackhaulJobs;
// The job is taken by non-const reference, so the method can write back into the caller's record,
// unlike the const getter above.
inline bool (VaultDatabase::*const kLink)(const QString&, VsatSatelliteBackhaulJob&, bool, const QString&, FinancialDocument*,
                                          QString*) = &ServicesVault::verifyRfMarginAndBillVsat;

inline MemberRows vsatSatelliteBackhaulJobRows()
{
    MemberRows m;
    m.families = {
        {"vsat_satellite_backhaul_jobs_",
         industryFamily(industry::kVsatLinkPolicy, &ServicesVault::verifyRfMarginAndBillVsat)},
    };
    // Integer columns are given as whole numbers and the link margin as a fraction, 8.4. Column
    // names are strings, so a misspelt one still compiles.
    m.outsideDefaults = {
        {"vsat_satellite_backhaul_jobs_", "dish_and_modem_rf_spec", "1.8m Ku-Band VSAT + Enterprise LEO Failover + Mast"},
        {"vsat_satellite_backhaul_jobs_", "terminals_installed", 2},
        {"vsat_satellite_backhaul_jobs_", "fee_per_terminal_installed", 240000},
        {"vsat_satellite_backhaul_jobs_", "rf_alignment_and_cak_fee", 60000},
        {"vsat_satellite_backhaul_jobs_", "rf_link_margin_db", 8.4},
        {"vsat_satellite_backhaul_jobs_", "cak_frequency_license_ref", ""},
        {"vsat_satellite_backhaul_jobs_", "status", "rf_margin_passed_commissioned"},
    };
    // The getter goes in through its typed constant instead of its plain address, which also pins
    // its return type and its const.
    m.names = named(&VsatSatelliteBackhaulJob::id, &VsatSatelliteBackhaulJob::tenant_id,
                    &VsatSatelliteBackhaulJob::sat_link_number,
                    &VsatSatelliteBackhaulJob::enterprise_or_mine_site_client,
                    &VsatSatelliteBackhaulJob::dish_and_modem_rf_spec, &VsatSatelliteBackhaulJob::terminals_installed,
                    &VsatSatelliteBackhaulJob::fee_per_terminal_installed,
                    &VsatSatelliteBackhaulJob::rf_alignment_and_cak_fee, &VsatSatelliteBackhaulJob::rf_link_margin_db,
                    &VsatSatelliteBackhaulJob::cak_frequency_license_ref,
                    &VsatSatelliteBackhaulJob::receipt_doc_number, &VsatSatelliteBackhaulJob::status,
                    &VsatSatelliteBackhaulJob::currency, &VsatSatelliteBackhaulJob::created_at,
                    &vsatSatelliteBackhaulJobFromJson, &vsatSatelliteBackhaulJobToJson,
                    static_cast<bool (*)(const VsatSatelliteBackhaulJob&)>(&industry::passesGate),
                    static_cast<QString (*)(const VsatSatelliteBackhaulJob&)>(&industry::referenceSample), kGetLinks,
                    kLink);
    return m;
}

} // namespace zuvenika::test::conformance
