// Weld testing, event cakes and software sprints: data for the verify-and-bill kit, each an unpaid
// invoice or a paid receipt once its gate is met.
#include "store/families/industry/CertifiedTradeJobs.h"
#include "store/families/industry/IndustryKit.h"

namespace zuvenika {

using namespace industry;

using WeldOrder = IndustrialWeldingNdtOrder;
ZUVENIKA_INDUSTRY_INVOICE(WeldOrder, IndustrialWeldingNdtOrders, verifyNdtAndInvoiceWeldOrder, kWeldNdtPolicy){
    .party = &WeldOrder::epc_contractor_client,
    .amount = {.count = &WeldOrder::weld_joints_tested_count, .rate = &WeldOrder::fee_per_weld_and_ndt},
    .gate = {.flag = &WeldOrder::level_two_ndt_passed, .reference = &WeldOrder::asme_ndt_inspector_ref,
             .text = "ASME NDT Welding Gate Blocked: Level-II radiographic/ultrasonic NDT pass and inspector ref are "
                     "required.", .sample = "ASNT-L2-UT/RT-2026-412"},
    .document = &WeldOrder::invoice_doc_number,
    .notes = {"ASME Welding & NDT Cert %1 (%2 · %3 joints · Insp %4)",
              {&WeldOrder::ndt_cert_number, &WeldOrder::pipeline_and_weld_spec, &WeldOrder::weld_joints_tested_count,
               &WeldOrder::asme_ndt_inspector_ref}},
    .lines = {{.name = {"%1 — Certified Pipeline Welding & Level-II NDT (%2 joints)",
                        {&WeldOrder::ndt_cert_number, &WeldOrder::weld_joints_tested_count}},
               .unit = "joint", .billed = true}},
    .summary = {"Certified %1 (%2 · %3 joints · %4 %5)",
                {&WeldOrder::ndt_cert_number, &WeldOrder::epc_contractor_client, &WeldOrder::weld_joints_tested_count,
                 &WeldOrder::currency, Arg<WeldOrder>::amount(0)}},
    .firstCheck = "Enter EPC contractor client and valid weld joint count & NDT fee.",
    .failure = "Failed to issue industrial welding NDT invoice.", .auditType = "industrial_welding_ndt_certified"};

using CakeOrder = CustomEventCakeOrder;
// The notes say the proof is signed also when a caller switched the gate off: every desk asks for it.
ZUVENIKA_INDUSTRY_BILL(CakeOrder, CustomEventCakeOrders, confirmAllergenAndBillEventCake, kEventCakePolicy){
    .party = &CakeOrder::couple_or_event_client, .amount = {.count = &CakeOrder::cake_tiers_count,
               .rate = &CakeOrder::price_per_tier, .fee = &CakeOrder::cold_van_delivery_setup_fee},
    .gate = {.flag = &CakeOrder::allergen_and_design_proof_signed,
             .text = "Cake Allergen & Proof Gate Blocked: Client allergen disclosure and design proof sign-off are "
                     "required."},
    .variant = Variant::Receipt, .document = &CakeOrder::receipt_doc_number,
    .notes = {"Custom Event Cake %1 (%2 · Allergen Proof Signed)",
              {&CakeOrder::cake_order_number, &CakeOrder::tiers_flavor_and_decor_spec}},
    .lines = {{{"%1 — Custom Multi-Tier Event Cake & Cold-Van Setup", {&CakeOrder::cake_order_number}}, "order"}},
    .summary = {"Billed %1 (%2 · %3 tiers · %4 %5)", {&CakeOrder::cake_order_number, &CakeOrder::couple_or_event_client,
                &CakeOrder::cake_tiers_count, &CakeOrder::currency, Arg<CakeOrder>::amount(0)}},
    .firstCheck = "Enter event client name and valid cake tier count & rate.",
    .failure = "Failed to issue custom event cake receipt.", .auditType = "custom_event_cake_billed"};

using SprintMilestone = SoftwareSprintUatMilestone;
ZUVENIKA_INDUSTRY_BILL(SprintMilestone, SoftwareSprintUatMilestones, verifyUatAndBillSoftwareSprint, kSprintUatPolicy){
    .party = &SprintMilestone::enterprise_client_name,
    .amount = {.quantity = &SprintMilestone::engineering_hours_logged, .floor = 1,
               .rate = &SprintMilestone::hourly_engineering_rate, .fee = &SprintMilestone::cloud_infra_setup_fee},
    .gate = {.flag = &SprintMilestone::client_uat_sign_off_passed, .reference = &SprintMilestone::uat_approval_cert_ref,
             .text = "Software UAT Sign-Off Gate Blocked: Passed User Acceptance Testing and client approval ref are "
                     "required.", .sample = "UAT-PROD-GO-LIVE-2026-08"},
    .variant = Variant::Receipt, .fallbackMethod = "Bank Transfer", .document = &SprintMilestone::receipt_doc_number,
    .notes = {"Software UAT Handover %1 (%2 · %3 hrs · UAT %4)",
              {&SprintMilestone::sprint_milestone_number, &SprintMilestone::module_and_cloud_scope,
               {&SprintMilestone::engineering_hours_logged, 0}, &SprintMilestone::uat_approval_cert_ref}},
    .lines = {{{"%1 — Custom Software Sprint & Cloud Go-Live (%2 hrs)",
                {&SprintMilestone::sprint_milestone_number, {&SprintMilestone::engineering_hours_logged, 0}}}, "sprint"}},
    .summary = {"Handover %1 (%2 · UAT %3 · %4 %5)",
                {&SprintMilestone::sprint_milestone_number, &SprintMilestone::enterprise_client_name,
                 &SprintMilestone::uat_approval_cert_ref, &SprintMilestone::currency, Arg<SprintMilestone>::amount(0)}},
    .firstCheck = "Enter enterprise client name and valid sprint engineering hours & rate.",
    .failure = "Failed to issue software UAT sprint receipt.", .auditType = "software_uat_milestone_billed"};

} // namespace zuvenika
