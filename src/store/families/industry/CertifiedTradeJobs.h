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

// A soil investigation's drilled metres (at least one) at the rate plus the laboratory report, once
// a registered engineer signed it with an EBK reference.
#define ZUVENIKA_GEOTECH_SOIL_CORE_SURVEY_JOB(F) \
    ZUVENIKA_INDUSTRY_HEAD(F, geo_report_number) \
    F(Text, developer_or_tower_project) \
    F(Text, borehole_and_lab_spec, "4x 20m Core Boreholes · Triaxial & SPT Bearing") \
    F(Number, drilled_meters_total, 80) \
    F(Number, rate_per_meter_drilled, 4200) \
    F(Number, triaxial_lab_report_fee, 55000) \
    F(Flag, civil_geotech_eng_signed) \
    F(Text, ebk_geotech_eng_ref) \
    F(Text, invoice_doc_number) \
    ZUVENIKA_INDUSTRY_TAIL(F, "geotech_certified_invoiced")
ZUVENIKA_INDUSTRY_RECORD(GeotechSoilCoreSurveyJob, geotechSoilCoreSurveyJob, ZUVENIKA_GEOTECH_SOIL_CORE_SURVEY_JOB,
                         kGeotechSoilCoreJobs, geotechSoilCoreJobs, kSoilCorePolicy)

// A design milestone billed as a share (0 to 20 %) of the construction budget, once the drawings
// are approved and the architect's stamp is given; the stamp stands before the approval.
#define ZUVENIKA_ARCHITECTURAL_DESIGN_MILESTONE(F) \
    ZUVENIKA_INDUSTRY_HEAD(F, design_milestone_number) \
    F(Text, developer_client_name) \
    F(Text, project_stage_and_drawing_spec, "Mixed-Use 14-Floor Plaza · Detailed Working Drawings") \
    F(Number, construction_budget_estimate, 120000000) \
    F(Number, milestone_fee_percent, 1.5) \
    F(Text, boraqs_architect_stamp_ref) \
    F(Flag, nca_county_drawings_approved) \
    F(Text, invoice_doc_number) \
    ZUVENIKA_INDUSTRY_TAIL(F, "boraqs_approved_invoiced")
ZUVENIKA_INDUSTRY_RECORD(ArchitecturalDesignMilestone, architecturalDesignMilestone,
                         ZUVENIKA_ARCHITECTURAL_DESIGN_MILESTONE, kArchitecturalDesignMilestones,
                         architecturalDesignMilestones, kDesignMilestonePolicy)

// Marine fuel by the metric ton (at least half a ton) plus ship stores, once the master signed the
// delivery note and the port clearance is given.
#define ZUVENIKA_MARINE_SHIP_BUNKERING_ORDER(F) \
    ZUVENIKA_INDUSTRY_HEAD(F, bunker_order_number) \
    F(Text, vessel_name_and_imo) \
    F(Text, fuel_grade_and_berth_spec, "MGO Marine Gasoil & Galley Stores · Kilindini Berth 11") \
    F(Number, metric_tons_delivered, 40) \
    F(Number, price_per_metric_ton, 115000) \
    F(Number, ship_stores_and_chandling_fee, 240000) \
    F(Flag, master_bdn_signed_and_kpa_cleared) \
    F(Text, kpa_bunker_clearance_ref) \
    F(Text, receipt_doc_number) \
    ZUVENIKA_INDUSTRY_TAIL(F, "bdn_signed_settled")
ZUVENIKA_INDUSTRY_RECORD(MarineShipBunkeringOrder, marineShipBunkeringOrder, ZUVENIKA_MARINE_SHIP_BUNKERING_ORDER,
                         kMarineShipBunkeringOrders, marineShipBunkeringOrders, kShipBunkeringPolicy)

// Fingerlings at a price each (at least a hundred) plus the oxygenated bags, once the transport
// water holds at least 5.0 mg/L of dissolved oxygen.
#define ZUVENIKA_AQUACULTURE_HATCHERY_BATCH(F) \
    ZUVENIKA_INDUSTRY_HEAD(F, hatchery_batch_number) \
    F(Text, fish_farmer_or_cage_client) \
    F(Text, species_and_grade_spec, "Monosex Nile Tilapia · 3g Graded Fingerlings") \
    F(Whole, fingerlings_count, 10000, 100) \
    F(Number, price_per_fingerling, 12) \
    F(Number, oxygenated_transport_bag_fee, 8500) \
    F(Number, dissolved_oxygen_mg_per_l, 6.8) \
    F(Text, invoice_doc_number) \
    ZUVENIKA_INDUSTRY_TAIL(F, "oxygen_qc_dispatched")
ZUVENIKA_INDUSTRY_RECORD(AquacultureHatcheryBatch, aquacultureHatcheryBatch, ZUVENIKA_AQUACULTURE_HATCHERY_BATCH,
                         kAquacultureHatcheryBatches, aquacultureHatcheryBatches, kHatcheryBatchPolicy)

// A move by the cubic metre (at least one) plus transit insurance, once the client signed the
// condition inventory before loading.
#define ZUVENIKA_COMMERCIAL_RELOCATION_MOVE_JOB(F) \
    ZUVENIKA_INDUSTRY_HEAD(F, move_job_number) \
    F(Text, client_or_corporate_office) \
    F(Text, route_and_packing_spec, "Westlands to Karen · 35 cbm Crated Office & Art") \
    F(Number, volume_cubic_meters, 35) \
    F(Number, rate_per_cubic_meter, 4500) \
    F(Number, transit_insurance_premium, 22500) \
    F(Flag, pre_load_condition_inventory_signed) \
    F(Text, receipt_doc_number) \
    ZUVENIKA_INDUSTRY_TAIL(F, "packed_insured_settled")
ZUVENIKA_INDUSTRY_RECORD(CommercialRelocationMoveJob, commercialRelocationMoveJob,
                         ZUVENIKA_COMMERCIAL_RELOCATION_MOVE_JOB, kCommercialRelocationJobs, commercialRelocationJobs,
                         kRelocationMovePolicy)

// Duct cleaned by the metre (at least one) plus the grease-trap pump-out, once the degreasing
// passed inspection and the fire clearance certificate is given.
#define ZUVENIKA_KITCHEN_EXHAUST_DUCT_JOB(F) \
    ZUVENIKA_INDUSTRY_HEAD(F, duct_job_number) \
    F(Text, restaurant_or_hotel_name) \
    F(Text, hood_and_grease_trap_spec, "Main Extraction Hood + 24m Duct + 500L Grease Trap") \
    F(Number, linear_meters_cleaned, 24) \
    F(Number, rate_per_linear_meter, 2800) \
    F(Number, grease_trap_pump_out_fee, 18500) \
    F(Flag, nfpa_fire_code_grease_cleared) \
    F(Text, nfpa_cert_number) \
    F(Text, receipt_doc_number) \
    ZUVENIKA_INDUSTRY_TAIL(F, "degreased_nfpa_certified")
ZUVENIKA_INDUSTRY_RECORD(KitchenExhaustDuctJob, kitchenExhaustDuctJob, ZUVENIKA_KITCHEN_EXHAUST_DUCT_JOB,
                         kKitchenExhaustDuctJobs, kitchenExhaustDuctJobs, kKitchenDuctPolicy)

} // namespace zuvenika
