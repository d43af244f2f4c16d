#pragma once
// Its rows in the industry conformance (IndustryConformance.h): how the tables bill it and, where
// its description gives them, its defaults.

#include "store/families/industry/construction/ConstructionVault.h"
#include "store/families/industry/construction/ReadyMixConcreteBatchTicket.h"
// After its record: the tables' operations call its gate query by name.
#include "../IndustryConformanceRows.h"

namespace zuvenika::test::conformance {

inline MemberRows readyMixConcreteBatchTicketRows()
{
    MemberRows m;
    m.families = {
        {"readymix_concrete_tickets_",
         industryFamily(industry::kReadyMixPolicy, &ConstructionVault::dispatchReadyMixBatchWithSlumpGate)},
    };
    m.outsideDefaults = {
        {"readymix_concrete_tickets_", "mix_strength_grade", "C30 Structural"},
        {"readymix_concrete_tickets_", "measured_slump_mm", 95},
        {"readymix_concrete_tickets_", "dispatched_volume_cubic_m", 8},
        {"readymix_concrete_tickets_", "rate_per_cubic_m", 12500},
        {"readymix_concrete_tickets_", "pump_hire_addon", 15000},
        {"readymix_concrete_tickets_", "measured_28_day_cube_mpa", 32.5},
        {"readymix_concrete_tickets_", "status", "dispatched_billed"},
    };
    return m;
}

} // namespace zuvenika::test::conformance
