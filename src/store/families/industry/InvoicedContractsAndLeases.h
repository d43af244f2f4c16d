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

// A client matter: the advocate's scale fee and the disbursements on one fee note, once the
// practising certificate is given; the trust money held is only shown against it.
#define ZUVENIKA_ADVOCATE_CLIENT_TRUST_MATTER(F) \
    ZUVENIKA_INDUSTRY_HEAD(F, matter_number) \
    F(Text, client_and_matter_title, "Estate Purchase Conveyancing · LR 100/2000") \
    F(Text, advocate_name_and_lsk_pc_ref) \
    F(Number, client_trust_escrow_held, 500000) \
    F(Number, court_and_registry_disbursements, 35000) \
    F(Number, advocate_scale_legal_fee, 120000) \
    F(Text, fee_note_invoice_doc) \
    ZUVENIKA_INDUSTRY_TAIL(F, "scale_fee_billed")
ZUVENIKA_INDUSTRY_RECORD(AdvocateClientTrustMatter, advocateClientTrustMatter, ZUVENIKA_ADVOCATE_CLIENT_TRUST_MATTER,
                         kAdvocateTrustMatters, advocateTrustMatters, kAdvocateFeeNotePolicy)

// A colocation month: the rack fee and the metered power (PUE at least 1) invoiced less the SLA
// credit (0 to 50 % of the gross) when the uptime fell short of the target; no gate.
#define ZUVENIKA_COLOCATION_DATA_CENTER_LEASE(F) \
    ZUVENIKA_INDUSTRY_HEAD(F, lease_number) \
    F(Text, enterprise_tenant_name) \
    F(Text, rack_cage_and_u_count, "Tier-3 Hall A · Rack R14 (42U)") \
    F(Number, monthly_rack_space_fee, 140000) \
    F(Number, metered_power_kw_draw, 6) \
    F(Number, rate_per_kw_month, 15000) \
    F(Number, pue_multiplier, 1.4) \
    F(Number, measured_uptime_percent, 99.98) \
    F(Number, sla_target_uptime_percent, 99.95) \
    F(Number, sla_breach_credit_percent, 10) \
    F(Text, invoice_doc_number) \
    ZUVENIKA_INDUSTRY_TAIL(F, "billed_sla_compliant") /* or "billed_with_sla_credit" */
ZUVENIKA_INDUSTRY_RECORD(ColocationDataCenterLease, colocationDataCenterLease, ZUVENIKA_COLOCATION_DATA_CENTER_LEASE,
                         kColocationDataCenterLeases, colocationDataCenterLeases, kColocationLeasePolicy)

} // namespace zuvenika
