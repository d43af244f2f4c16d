#pragma once
// Its rows in the industry conformance (IndustryConformance.h): how the tables bill it and, where
// its description gives them, its defaults.

#include "store/families/industry/construction/CncFabBureauJobOrder.h"
#include "store/families/industry/construction/ConstructionVault.h"
// After its record: the tables' operations call its gate query by name.
#include "../IndustryConformanceRows.h"

namespace zuvenika::test::conformance {

inline MemberRows cncFabBureauJobOrderRows()
{
    MemberRows m;
    m.families = {
        {"cnc_fab_bureau_jobs_",
         industryFamily(industry::kCncJobPolicy, &ConstructionVault::inspectToleranceAndInvoiceCncJob)},
    };
    m.outsideDefaults = {
        {"cnc_fab_bureau_jobs_", "cad_file_and_material_spec", "Bracket_v4.step · 6061-T6 Aluminum"},
        {"cnc_fab_bureau_jobs_", "spindle_or_print_hours", 6},
        {"cnc_fab_bureau_jobs_", "hourly_machine_rate", 4500},
        {"cnc_fab_bureau_jobs_", "material_stock_mass_fee", 8000},
        {"cnc_fab_bureau_jobs_", "status", "qc_passed_invoiced"},
    };
    return m;
}

} // namespace zuvenika::test::conformance
