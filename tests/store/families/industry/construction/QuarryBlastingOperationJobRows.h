#pragma once
// Its rows in the industry conformance (IndustryConformance.h): how the tables bill it and, where
// its description gives them, its defaults.

#include "store/families/industry/construction/ConstructionVault.h"
#include "store/families/industry/construction/QuarryBlastingOperationJob.h"
// After its record: the tables' operations call its gate query by name.
#include "../IndustryConformanceRows.h"

namespace zuvenika::test::conformance {

inline MemberRows quarryBlastingOperationJobRows()
{
    MemberRows m;
    m.families = {
        {"quarry_blasting_operation_jobs_",
         industryFamily(industry::kQuarryBlastPolicy, &ConstructionVault::verifySeismoAndInvoiceQuarryBlast)},
    };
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
    return m;
}

} // namespace zuvenika::test::conformance
