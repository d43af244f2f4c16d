/*
 * Hands the shared tables their data on dry dock jobs: which operation bills them and under which
 * policy, what a default job holds, what it costs, and which names must exist. The operation
 * appears twice, once for the tables to call and once as a typed constant that pins its signature,
 * so a change to its parameters has to be made in the constant too. No state outlives a call.
 */
#pragma once
// Its rows in the industry conformance (IndustryConformance.h): how the tables bill it and, where
// its description gives them, its defaults.

#include "store/families/industry/transport/TransportVault.h"
#include "store/families/industry/transport/YachtSlipwayDryDockJob.h"
// After its record: the tables' operations call its gate query by name.
#include "../IndustryConformanceRows.h"

namespace zuvenika::test::conformance {

// Its operations with their signatures, taken by address: one missing or changed fails to compile.
inline bool (VaultDatabase::*const kRelaunchVessel)(const QString&, YachtSlipwayDryDockJob&, bool, const QString&,
                                                    FinancialDocument*, QString*) = &TransportVault::certifyKmaAndBillDryDock;

inline MemberRows yachtSlipwayDryDockJobRows()
{
    MemberRows m;
    m.families = {
        {"yacht_slipway_drydock_jobs_",
         industryFamily(industry::kDryDockJobPolicy, &TransportVault::certifyKmaAndBillDryDock)},
    };
    // The survey flag is false by default, so a job does not start out as surveyed. The column
    // names are text that the compiler does not compare with the fields named further down.
    m.outsideDefaults = {
        {"yacht_slipway_drydock_jobs_", "hull_work_and_antifoul_spec", QString::fromUtf8("18m Catamaran · Slipway Haul-Out + Copper Antifouling")},
        {"yacht_slipway_drydock_jobs_", "slipway_days_occupied", 7},
        {"yacht_slipway_drydock_jobs_", "daily_haul_out_rate", 42000},
        {"yacht_slipway_drydock_jobs_", "antifoul_paint_and_anodes_fee", 186000},
        {"yacht_slipway_drydock_jobs_", "kma_hull_survey_signed", false},
        {"yacht_slipway_drydock_jobs_", "kma_seaworthiness_ref", ""},
        {"yacht_slipway_drydock_jobs_", "status", "kma_seaworthy_relaunched"},
    };
    // 7 days x 42000 = 294000, plus paint and anodes 186000, gives 480000. One more day would make
    // it 522000.
    m.bookedDefaults = {{"yacht_slipway_drydock_jobs_", 480000, "1010"}};
    // Other records have their own passesGate and referenceSample; without the casts the compiler
    // could not tell which overload to take the address of. Dropping a field from the record means
    // dropping it here as well.
    m.names = named(&YachtSlipwayDryDockJob::id, &YachtSlipwayDryDockJob::tenant_id,
                    &YachtSlipwayDryDockJob::dry_dock_job_number,
                    &YachtSlipwayDryDockJob::vessel_owner_or_charter_fleet,
                    &YachtSlipwayDryDockJob::hull_work_and_antifoul_spec,
                    &YachtSlipwayDryDockJob::slipway_days_occupied, &YachtSlipwayDryDockJob::daily_haul_out_rate,
                    &YachtSlipwayDryDockJob::antifoul_paint_and_anodes_fee,
                    &YachtSlipwayDryDockJob::kma_hull_survey_signed, &YachtSlipwayDryDockJob::kma_seaworthiness_ref,
                    &YachtSlipwayDryDockJob::receipt_doc_number, &YachtSlipwayDryDockJob::status,
                    &YachtSlipwayDryDockJob::currency, &YachtSlipwayDryDockJob::created_at,
                    &yachtSlipwayDryDockJobFromJson, &yachtSlipwayDryDockJobToJson,
                    &TransportVault::getYachtSlipwayDryDockJobs,
                    static_cast<bool (*)(const YachtSlipwayDryDockJob&)>(&industry::passesGate),
                    static_cast<QString (*)(const YachtSlipwayDryDockJob&)>(&industry::referenceSample),
                    kRelaunchVessel);
    return m;
}

} // namespace zuvenika::test::conformance
