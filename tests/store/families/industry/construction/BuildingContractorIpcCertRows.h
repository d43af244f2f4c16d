#pragma once
// Its rows in the industry conformance (IndustryConformance.h): how the tables bill it and, where
// its description gives them, its defaults.

#include "store/families/industry/construction/BuildingContractorIpcCert.h"
#include "store/families/industry/construction/ConstructionVault.h"
// After its record: the tables' operations call its gate query by name.
#include "../IndustryConformanceRows.h"

namespace zuvenika::test::conformance {

// Its operations with their signatures, taken by address: one missing or changed fails to compile.
inline bool (VaultDatabase::*const kCertifyIpc)(const QString&, BuildingContractorIpcCert&, bool, FinancialDocument*,
                                                QString*) = &ConstructionVault::certifyAndInvoiceBuildingIpc;
inline bool (VaultDatabase::*const kReleaseRetention)(const QString&, const QString&, const QString&, FinancialDocument*,
                                                      QString*) = &ConstructionVault::releaseDlpRetentionAndBill;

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
    m.names = named(&BuildingContractorIpcCert::id, &BuildingContractorIpcCert::tenant_id,
                    &BuildingContractorIpcCert::ipc_number, &BuildingContractorIpcCert::client_employer_name,
                    &BuildingContractorIpcCert::site_project_and_boq_ref,
                    &BuildingContractorIpcCert::boq_works_valuation,
                    &BuildingContractorIpcCert::approved_variation_orders,
                    &BuildingContractorIpcCert::retention_percent,
                    &BuildingContractorIpcCert::qs_certifier_name_and_reg, &BuildingContractorIpcCert::ipc_invoice_doc,
                    &BuildingContractorIpcCert::retention_release_invoice_doc, &BuildingContractorIpcCert::status,
                    &BuildingContractorIpcCert::currency, &BuildingContractorIpcCert::created_at,
                    &buildingContractorIpcCertFromJson, &buildingContractorIpcCertToJson,
                    &ConstructionVault::getBuildingContractorIpcs, kCertifyIpc, kReleaseRetention);
    return m;
}

} // namespace zuvenika::test::conformance
