/*
 * Collects what the tables expect of a crane hire: its policy and billing operation, its defaults
 * and the total booked from them. The key string is repeated in the family entry, in each default
 * row and in the booked total, and a slip in one of them still compiles. The name list covers the
 * other side, since it refers to the real fields and functions and takes kBillCraneLift, whose
 * declared type fixes the operation's signature.
 */
#pragma once
// Its rows in the industry conformance (IndustryConformance.h): how the tables bill it and, where
// its description gives them, its defaults.

#include "store/families/industry/transport/HeavyCraneRiggingJob.h"
#include "store/families/industry/transport/TransportVault.h"
// After its record: the tables' operations call its gate query by name.
#include "../IndustryConformanceRows.h"

namespace zuvenika::test::conformance {

// Its operations with their signatures, taken by address: one missing or changed fails to compile.
inline bool (VaultDatabase::*const kBillCraneLift)(const QString&, HeavyCraneRiggingJob&, bool, const QString&,
                                                   FinancialDocument*, QString*) = &TransportVault::verifyDoshLiftAndBillCrane;

inline MemberRows heavyCraneRiggingJobRows()
{
    MemberRows m;
    m.families = {
        {"heavy_crane_rigging_jobs_",
         industryFamily(industry::kHeavyCraneHirePolicy, &TransportVault::verifyDoshLiftAndBillCrane)},
    };
    // The 100 in the rig text plays no part in the amount, which comes from the hours, the hourly
    // rate and the mobilization fee. The text is plain ASCII and needs no UTF-8 wrapper.
    m.outsideDefaults = {
        {"heavy_crane_rigging_jobs_", "crane_tonnage_and_rig_spec", "100-Tonne All-Terrain Mobile Crane + Spreader Beam"},
        {"heavy_crane_rigging_jobs_", "boom_hours_hired", 12},
        {"heavy_crane_rigging_jobs_", "hourly_crane_rate", 38000},
        {"heavy_crane_rigging_jobs_", "mobilization_and_counterweight_fee", 144000},
        {"heavy_crane_rigging_jobs_", "dosh_load_cert_and_lift_plan_signed", false},
        {"heavy_crane_rigging_jobs_", "dosh_lifting_gear_cert_ref", ""},
        {"heavy_crane_rigging_jobs_", "status", "dosh_lift_certified_settled"},
    };
    // 12 hours x 38000 = 456000, plus 144000 for mobilization, makes 600000. The flat fee is
    // charged once, not by the hour.
    m.bookedDefaults = {{"heavy_crane_rigging_jobs_", 600000, "1010"}};
    // The casts select the gate functions for this record by parameter type. The header with the
    // record comes before the shared rows header, and that order should be kept when includes are
    // sorted.
    m.names = named(&HeavyCraneRiggingJob::id, &HeavyCraneRiggingJob::tenant_id,
                    &HeavyCraneRiggingJob::crane_job_number, &HeavyCraneRiggingJob::contractor_or_port_client,
                    &HeavyCraneRiggingJob::crane_tonnage_and_rig_spec, &HeavyCraneRiggingJob::boom_hours_hired,
                    &HeavyCraneRiggingJob::hourly_crane_rate,
                    &HeavyCraneRiggingJob::mobilization_and_counterweight_fee,
                    &HeavyCraneRiggingJob::dosh_load_cert_and_lift_plan_signed,
                    &HeavyCraneRiggingJob::dosh_lifting_gear_cert_ref, &HeavyCraneRiggingJob::receipt_doc_number,
                    &HeavyCraneRiggingJob::status, &HeavyCraneRiggingJob::currency, &HeavyCraneRiggingJob::created_at,
                    &heavyCraneRiggingJobFromJson, &heavyCraneRiggingJobToJson,
                    &TransportVault::getHeavyCraneRiggingJobs,
                    static_cast<bool (*)(const HeavyCraneRiggingJob&)>(&industry::passesGate),
                    static_cast<QString (*)(const HeavyCraneRiggingJob&)>(&industry::referenceSample), kBillCraneLift);
    return m;
}

} // namespace zuvenika::test::conformance
