#pragma once

#include "store/families/industry/IndustryPolicy.h"

// Verify-and-bill families of the trades and site services (IndustryKit.h): each an unpaid invoice
// or a paid receipt once its gate is met; a pass flag starts false and a sign-off reference empty,
// a measured value keeps its sample reading.
namespace zuvenika {

// Pipeline weld joints (at least one) at the welding and NDT fee each, once the Level-II test passed
// and the inspector is named.
#define ZUVENIKA_INDUSTRIAL_WELDING_NDT_ORDER(F) \
    ZUVENIKA_INDUSTRY_HEAD(F, ndt_cert_number) \
    F(Text, epc_contractor_client) \
    F(Text, pipeline_and_weld_spec, "12-Inch Sch40 Steam Pipeline · 32 Butt Welds") \
    F(Whole, weld_joints_tested_count, 32, 1) \
    F(Number, fee_per_weld_and_ndt, 3800) \
    F(Flag, level_two_ndt_passed) \
    F(Text, asme_ndt_inspector_ref) \
    F(Text, invoice_doc_number) \
    ZUVENIKA_INDUSTRY_TAIL(F, "ndt_certified_invoiced")
ZUVENIKA_INDUSTRY_RECORD(IndustrialWeldingNdtOrder, industrialWeldingNdtOrder, ZUVENIKA_INDUSTRIAL_WELDING_NDT_ORDER,
                         kIndustrialWeldingNdtOrders, industrialWeldingNdtOrders, kWeldNdtPolicy)

// A tiered event cake (at least one tier) plus cold-van delivery, once the allergen disclosure and
// the design proof are signed.
#define ZUVENIKA_CUSTOM_EVENT_CAKE_ORDER(F) \
    ZUVENIKA_INDUSTRY_HEAD(F, cake_order_number) \
    F(Text, couple_or_event_client) \
    F(Text, tiers_flavor_and_decor_spec, "4-Tier Red Velvet & Passion · Gold Leaf Fondant") \
    F(Whole, cake_tiers_count, 4, 1) \
    F(Number, price_per_tier, 14500) \
    F(Number, cold_van_delivery_setup_fee, 6500) \
    F(Flag, allergen_and_design_proof_signed) \
    F(Text, receipt_doc_number) \
    ZUVENIKA_INDUSTRY_TAIL(F, "baked_delivered_paid")
ZUVENIKA_INDUSTRY_RECORD(CustomEventCakeOrder, customEventCakeOrder, ZUVENIKA_CUSTOM_EVENT_CAKE_ORDER,
                         kCustomEventCakeOrders, customEventCakeOrders, kEventCakePolicy)

// A sprint's engineering hours (at least one) at the rate plus the cloud set-up fee, once the
// client passed acceptance testing and gave the approval reference.
#define ZUVENIKA_SOFTWARE_SPRINT_UAT_MILESTONE(F) \
    ZUVENIKA_INDUSTRY_HEAD(F, sprint_milestone_number) \
    F(Text, enterprise_client_name) \
    F(Text, module_and_cloud_scope, "ERP Cloud Migration & M-Pesa API Integration · Sprint 4") \
    F(Number, engineering_hours_logged, 80) \
    F(Number, hourly_engineering_rate, 5500) \
    F(Number, cloud_infra_setup_fee, 45000) \
    F(Flag, client_uat_sign_off_passed) \
    F(Text, uat_approval_cert_ref) \
    F(Text, receipt_doc_number) \
    ZUVENIKA_INDUSTRY_TAIL(F, "uat_signed_handover_paid")
ZUVENIKA_INDUSTRY_RECORD(SoftwareSprintUatMilestone, softwareSprintUatMilestone, ZUVENIKA_SOFTWARE_SPRINT_UAT_MILESTONE,
                         kSoftwareSprintUatMilestones, softwareSprintUatMilestones, kSprintUatPolicy)

} // namespace zuvenika
