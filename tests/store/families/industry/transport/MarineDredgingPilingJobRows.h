/*
 * Describes dredging jobs to the shared test tables: the billing operation with its policy, the
 * default values, the amount they are booked at, and the names the record and its store must
 * offer. The operation constant is a VaultDatabase member pointer set from a TransportVault
 * method, which compiles only while the first class can be reached from the second by inheritance.
 * The function builds its rows anew at each call.
 */
#pragma once
// Its rows in the industry conformance (IndustryConformance.h): how the tables bill it and, where
// its description gives them, its defaults.

#include "store/families/industry/transport/MarineDredgingPilingJob.h"
#include "store/families/industry/transport/TransportVault.h"
// After its record: the tables' operations call its gate query by name.
#include "../IndustryConformanceRows.h"

namespace zuvenika::test::conformance {

// Its operations with their signatures, taken by address: one missing or changed fails to compile.
inline bool (VaultDatabase::*const kInvoiceDredging)(const QString&, MarineDredgingPilingJob&, bool, FinancialDocument*,
                                                     QString*) = &TransportVault::verifyBathymetryAndInvoiceDredging;

inline MemberRows marineDredgingPilingJobRows()
{
    MemberRows m;
    m.families = {
        {"marine_dredging_piling_jobs_",
         industryFamily(industry::kDredgingPilingPolicy, &TransportVault::verifyBathymetryAndInvoiceDredging)},
    };
    // The numbers are not of one type: the depth 15.2 is a double while the volume, rate and fee
    // are ints, so the value column has to hold both. The text is plain ASCII here and needs no
    // fromUtf8.
    m.outsideDefaults = {
        {"marine_dredging_piling_jobs_", "berth_and_seabed_spec", "Berth 19 Cutter-Suction Dredging (-15.0m CD) + Sheet Piling"},
        {"marine_dredging_piling_jobs_", "cubic_meters_dredged", 12000},
        {"marine_dredging_piling_jobs_", "rate_per_cubic_meter", 420},
        {"marine_dredging_piling_jobs_", "mobilization_and_hydro_survey_fee", 360000},
        {"marine_dredging_piling_jobs_", "achieved_channel_depth_meters", 15.2},
        {"marine_dredging_piling_jobs_", "kpa_hydrographer_cert_ref", ""},
        {"marine_dredging_piling_jobs_", "status", "bathymetric_depth_cleared"},
    };
    // 12000 cubic metres x 420 = 5040000, plus the mobilization and survey fee 360000, gives
    // 5400000. The achieved depth adds nothing to the sum.
    m.bookedDefaults = {{"marine_dredging_piling_jobs_", 5400000, "1100"}};
    // Taking these addresses makes a removed or renamed field fail the build. passesGate and
    // referenceSample are overloaded by record type, so the casts pick the overload that takes
    // this job.
    m.names = named(&MarineDredgingPilingJob::id, &MarineDredgingPilingJob::tenant_id,
                    &MarineDredgingPilingJob::dredging_job_number,
                    &MarineDredgingPilingJob::port_authority_or_terminal_client,
                    &MarineDredgingPilingJob::berth_and_seabed_spec, &MarineDredgingPilingJob::cubic_meters_dredged,
                    &MarineDredgingPilingJob::rate_per_cubic_meter,
                    &MarineDredgingPilingJob::mobilization_and_hydro_survey_fee,
                    &MarineDredgingPilingJob::achieved_channel_depth_meters,
                    &MarineDredgingPilingJob::kpa_hydrographer_cert_ref, &MarineDredgingPilingJob::invoice_doc_number,
                    &MarineDredgingPilingJob::status, &MarineDredgingPilingJob::currency,
                    &MarineDredgingPilingJob::created_at, &marineDredgingPilingJobFromJson,
                    &marineDredgingPilingJobToJson, &TransportVault::getMarineDredgingPilingJobs,
                    static_cast<bool (*)(const MarineDredgingPilingJob&)>(&industry::passesGate),
                    static_cast<QString (*)(const MarineDredgingPilingJob&)>(&industry::referenceSample),
                    kInvoiceDredging);
    return m;
}

} // namespace zuvenika::test::conformance
