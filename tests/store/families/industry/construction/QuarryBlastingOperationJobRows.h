/*
 * Describes quarry blasting jobs to the shared conformance: which operation bills them under which
 * policy, what their fields default to, and which names must exist. Two typed constants fix the
 * getter and the billing operation, and the function below passes both to the list of names. The
 * billing operation is also given to the family row by its own address, so a replacement has to be
 * made in both places. No booked amount is set here, so the defaults stand without a resulting
 * total.
 */
#pragma once
// Its rows in the industry conformance (IndustryConformance.h): how the tables bill it and, where
// its description gives them, its defaults.

#include "store/families/industry/construction/ConstructionVault.h"
#include "store/families/industry/construction/QuarryBlastingOperationJob.h"
// After its record: the tables' operations call its gate query by name.
#include "../IndustryConformanceRows.h"

namespace zuvenika::test::conformance {

// Its operations with their signatures, taken by address: one missing or changed fails to compile.
inline std::vector<QuarryBlastingOperationJob> (VaultDatabase::*const kGetBlasts)(const QString&) const =
           &ConstructionVault::getQuarryBlastingOperationJobs;
// The operation is named through ConstructionVault but stored as a member of VaultDatabase. C++
// allows that conversion for a member the database class inherits, not for one of an unrelated
// class, so moving the operation out of that hierarchy stops the build here.
inline bool (VaultDatabase::*const kBlast)(const QString&, QuarryBlastingOperationJob&, bool, FinancialDocument*,
                                           QString*) = &ConstructionVault::verifySeismoAndInvoiceQuarryBlast;

inline MemberRows quarryBlastingOperationJobRows()
{
    MemberRows m;
    m.families = {
        {"quarry_blasting_operation_jobs_",
         industryFamily(industry::kQuarryBlastPolicy, &ConstructionVault::verifySeismoAndInvoiceQuarryBlast)},
    };
    // The drill text holds a middle dot, which is outside ASCII, so its bytes are decoded as UTF-8
    // explicitly. Its 1,400 kg repeats the numeric default of 1400 in the next row; keep the two
    // in step.
    m.outsideDefaults = {
        {"quarry_blasting_operation_jobs_", "drill_and_emulsion_spec",
         QString::fromUtf8("85 Blast Holes · 1,400 kg Bulk Emulsion + Non-El Detonators")},
        {"quarry_blasting_operation_jobs_", "emulsion_kg_detonated", 1400},
        {"quarry_blasting_operation_jobs_", "rate_per_kg_blasted", 420},
        {"quarry_blasting_operation_jobs_", "drilling_and_seismo_monitor_fee", 162000},
        {"quarry_blasting_operation_jobs_", "peak_vibration_mm_per_sec", 7.8},
        {"quarry_blasting_operation_jobs_", "licensed_blaster_permit_ref", ""},
        {"quarry_blasting_operation_jobs_", "status", "seismo_safe_blasted_billed"},
        {"quarry_blasting_operation_jobs_", "currency", "KES"},
    };
    m.names = named(&QuarryBlastingOperationJob::id, &QuarryBlastingOperationJob::tenant_id,
                    &QuarryBlastingOperationJob::blast_job_number,
                    &QuarryBlastingOperationJob::quarry_or_mine_operator,
                    &QuarryBlastingOperationJob::drill_and_emulsion_spec,
                    &QuarryBlastingOperationJob::emulsion_kg_detonated,
                    &QuarryBlastingOperationJob::rate_per_kg_blasted,
                    &QuarryBlastingOperationJob::drilling_and_seismo_monitor_fee,
                    &QuarryBlastingOperationJob::peak_vibration_mm_per_sec,
                    &QuarryBlastingOperationJob::licensed_blaster_permit_ref,
                    &QuarryBlastingOperationJob::invoice_doc_number, &QuarryBlastingOperationJob::status,
                    &QuarryBlastingOperationJob::currency, &QuarryBlastingOperationJob::created_at,
                    &quarryBlastingOperationJobFromJson, &quarryBlastingOperationJobToJson,
                    static_cast<bool (*)(const QuarryBlastingOperationJob&)>(&industry::passesGate),
                    static_cast<QString (*)(const QuarryBlastingOperationJob&)>(&industry::referenceSample),
                    kGetBlasts, kBlast);
    return m;
}

} // namespace zuvenika::test::conformance
