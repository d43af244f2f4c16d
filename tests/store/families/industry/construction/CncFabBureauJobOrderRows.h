#pragma once
// Its rows in the industry conformance (IndustryConformance.h): how the tables bill it and, where
// its description gives them, its defaults.

#include "store/families/industry/construction/CncFabBureauJobOrder.h"
#include "store/families/industry/construction/ConstructionVault.h"
// After its record: the tables' operations call its gate query by name.
#include "../IndustryConformanceRows.h"

namespace zuvenika::test::conformance {

// Its operations with their signatures, taken by address: one missing or changed fails to compile.
inline bool (VaultDatabase::*const kBillCncJob)(const QString&, CncFabBureauJobOrder&, bool, FinancialDocument*,
                                                QString*) = &ConstructionVault::inspectToleranceAndInvoiceCncJob;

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
    m.names = named(&CncFabBureauJobOrder::id, &CncFabBureauJobOrder::tenant_id, &CncFabBureauJobOrder::fab_job_number,
                    &CncFabBureauJobOrder::client_or_engineer_name, &CncFabBureauJobOrder::cad_file_and_material_spec,
                    &CncFabBureauJobOrder::spindle_or_print_hours, &CncFabBureauJobOrder::hourly_machine_rate,
                    &CncFabBureauJobOrder::material_stock_mass_fee, &CncFabBureauJobOrder::cad_tolerance_qc_passed,
                    &CncFabBureauJobOrder::qc_inspector_sign_off, &CncFabBureauJobOrder::invoice_doc_number,
                    &CncFabBureauJobOrder::status, &CncFabBureauJobOrder::currency, &CncFabBureauJobOrder::created_at,
                    &cncFabBureauJobOrderFromJson, &cncFabBureauJobOrderToJson,
                    &ConstructionVault::getCncFabBureauJobs,
                    static_cast<QString (*)(const CncFabBureauJobOrder&)>(&industry::referenceSample), kBillCncJob);
    return m;
}

} // namespace zuvenika::test::conformance
