#pragma once

#include "store/families/industry/construction/Records.h"

namespace zuvenika {

// The record's statuses, as stored; its operations and its page read them from here.
inline constexpr char kBuildingContractorIpcCertRetentionReleased[] = "retention_released";

// An interim payment certificate: the certified works and variations invoiced net of the
// retention held (0 to 25 %), once a quantity surveyor signs it; the retention is invoiced on its
// own when the defects liability period ends.
#define ZUVENIKA_BUILDING_CONTRACTOR_IPC_CERT(F) \
    ZUVENIKA_INDUSTRY_HEAD(F, ipc_number) \
    F(Text, client_employer_name) \
    F(Text, site_project_and_boq_ref, "Westlands Office Block · IPC #04") \
    F(Number, boq_works_valuation, 2400000) \
    F(Number, approved_variation_orders, 200000) \
    F(Number, retention_percent, 10) \
    F(Text, qs_certifier_name_and_reg) \
    F(Text, ipc_invoice_doc) \
    F(Text, retention_release_invoice_doc) /* or "ZERO-RETENTION" */ \
    ZUVENIKA_INDUSTRY_TAIL(F, "ipc_billed_retention_held") /* then "retention_released" */
ZUVENIKA_RECORD_STRUCT(BuildingContractorIpcCert, buildingContractorIpcCertFromJson, buildingContractorIpcCertToJson,
                       ZUVENIKA_BUILDING_CONTRACTOR_IPC_CERT);
ZUVENIKA_RECORD_DEFINE_AS(inline, BuildingContractorIpcCert, ZUVENIKA_BUILDING_CONTRACTOR_IPC_CERT);
inline const FamilySpec<BuildingContractorIpcCert> kBuildingContractorIpcs{
    .family = FamilyRegistry::buildingContractorIpcs, .initialStatus = "ipc_billed_retention_held",
    .notFound = "Building IPC certificate not found."};
constexpr const FamilySpec<BuildingContractorIpcCert>& familySpecOf(const BuildingContractorIpcCert*)
{
    return kBuildingContractorIpcs;
}
ZUVENIKA_INDUSTRY_QUERIES(BuildingContractorIpcCert, kBuildingIpcPolicy);

} // namespace zuvenika
