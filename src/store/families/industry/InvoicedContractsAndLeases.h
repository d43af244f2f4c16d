#pragma once

#include "store/families/industry/IndustryPolicy.h"

// Verify-and-bill families (IndustryKit.h) that invoice a client once: a contractor's payment
// certificate, a quarry's weighbridge dispatch, an advocate's fee note and a colocation month.
namespace zuvenika {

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
ZUVENIKA_RECORD_STRUCT(BuildingContractorIpcCert, buildingContractorIpcCert, ZUVENIKA_BUILDING_CONTRACTOR_IPC_CERT)
ZUVENIKA_RECORD_DEFINE_AS(inline, BuildingContractorIpcCert, buildingContractorIpcCert,
                          ZUVENIKA_BUILDING_CONTRACTOR_IPC_CERT)
inline const FamilySpec<BuildingContractorIpcCert> kBuildingContractorIpcs{
    .family = FamilyRegistry::buildingContractorIpcs, .initialStatus = "ipc_billed_retention_held",
    .notFound = "Building IPC certificate not found."};
constexpr const FamilySpec<BuildingContractorIpcCert>& familySpecOf(const BuildingContractorIpcCert*)
{
    return kBuildingContractorIpcs;
}
ZUVENIKA_INDUSTRY_QUERIES(BuildingContractorIpcCert, kBuildingIpcPolicy)

// A tipper load of aggregate: its net tonnes (gross less tare) invoiced at the rate, with the
// royalty cess per tonne on a line of its own, once the weighbridge certificate is given.
#define ZUVENIKA_QUARRY_AGGREGATE_DISPATCH_TICKET(F) \
    ZUVENIKA_INDUSTRY_HEAD(F, ticket_number) \
    F(Text, contractor_client_name) \
    F(Text, aggregate_grade_and_truck, "Machine-Cut Ballast 1/2in · KDM 330Z") \
    F(Number, gross_truck_tonnes, 32) \
    F(Number, tare_truck_tonnes, 12) \
    F(Number, rate_per_tonne, 1850) \
    F(Number, mining_royalty_cess_per_tonne, 150) \
    F(Text, weighbridge_cert_ref) \
    F(Text, invoice_doc_number) \
    ZUVENIKA_INDUSTRY_TAIL(F, "dispatched_billed")
ZUVENIKA_INDUSTRY_RECORD(QuarryAggregateDispatchTicket, quarryAggregateDispatchTicket,
                         ZUVENIKA_QUARRY_AGGREGATE_DISPATCH_TICKET, kQuarryDispatchTickets, quarryDispatchTickets,
                         kQuarryDispatchPolicy)

} // namespace zuvenika
