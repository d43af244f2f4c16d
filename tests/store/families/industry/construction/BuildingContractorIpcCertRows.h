#pragma once
// Its rows in the industry conformance (IndustryConformance.h): how the tables bill it and, where
// its description gives them, its defaults.

#include "store/families/industry/construction/BuildingContractorIpcCert.h"
#include "store/families/industry/construction/ConstructionVault.h"
// After its record: the tables' operations call its gate query by name.
#include "../IndustryConformanceRows.h"

namespace zuvenika::test::conformance {

inline MemberRows buildingContractorIpcCertRows()
{
    MemberRows m;
    m.families = {
        {"building_contractor_ipcs_",
         industryFamily(industry::kBuildingIpcPolicy, &ConstructionVault::certifyAndInvoiceBuildingIpc)},
    };
    m.outsideDefaults = {
        {"building_contractor_ipcs_", "site_project_and_boq_ref", "Westlands Office Block · IPC #04"},
        {"building_contractor_ipcs_", "boq_works_valuation", 2400000},
        {"building_contractor_ipcs_", "approved_variation_orders", 200000},
        {"building_contractor_ipcs_", "retention_percent", 10},
        {"building_contractor_ipcs_", "status", "ipc_billed_retention_held"},
    };
    return m;
}

} // namespace zuvenika::test::conformance
