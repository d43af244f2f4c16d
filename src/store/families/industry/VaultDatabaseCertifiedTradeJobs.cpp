// Weld testing, event cakes, software sprints, soil surveys, design milestones, ship bunkering,
// hatchery fingerlings, relocations and kitchen ducts: data for the verify-and-bill kit, each an
// unpaid invoice or a paid receipt once its gate is met.
#include "store/families/industry/CertifiedTradeJobs.h"
#include "store/families/industry/IndustryKit.h"

namespace zuvenika {

using namespace industry;

using WeldOrder = IndustrialWeldingNdtOrder;
// Ties three VaultDatabase members, the reader, its shared counterpart and the verify-and-invoice
// call, to one policy, so a trade's rules are changed in the data and not in a method body.
// kWeldNdtPolicy is named here ahead of its definition, so an included header has to declare it
// first, and the qualified definition below needs that same declaration. The INVOICE form goes
// with a policy that sets no variant and stores its number in invoice_doc_number; the BILL form
// goes with Variant::Receipt and receipt_doc_number. A trade moved from one form to the other must
// change all three together.
ZUVENIKA_INDUSTRY_INVOICE(VaultDatabase::getIndustrialWeldingNdtOrders, VaultDatabase::sharedIndustrialWeldingNdtOrders,
                          VaultDatabase::verifyNdtAndInvoiceWeldOrder, kWeldNdtPolicy);
// The total is joints tested times the fee per joint, with no fixed fee on top: 120 joints at
// 4,500 come to 540,000. The gate wants the Level-II pass and the inspector reference, so one
// without the other does not open it. The numbered places in a text are filled by position from
// the list beside it, so an argument added in the middle shifts the later ones. The line's unit is
// the joint itself and billed is set, where the other trades here name the whole piece of work.
// C++ requires designated initialisers to follow the order in which the struct declares its
// fields.
const Policy<WeldOrder> industry::kWeldNdtPolicy{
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
ZUVENIKA_INDUSTRY_BILL(VaultDatabase::getCustomEventCakeOrders, VaultDatabase::sharedCustomEventCakeOrders,
                       VaultDatabase::confirmAllergenAndBillEventCake, kEventCakePolicy);
// The delivery and setup fee is added once per order, not per tier: 4 tiers at 6,000 plus 2,500
// come to 26,500. The gate rests on the signed proof alone, with no reference number, and so there
// is no sample reference either. Kind::Goods is set on the trades that hand over a product, here
// cakes, fuel and fingerlings; the policies that sell work leave the kind unset.
const Policy<CakeOrder> industry::kEventCakePolicy{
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
    .failure = "Failed to issue custom event cake receipt.", .auditType = "custom_event_cake_billed",
    .money = FamilyMoney::Kind::Goods};

using SprintMilestone = SoftwareSprintUatMilestone;
// The milestone ends in a paid receipt, hence the BILL form with Variant::Receipt below. A receipt
// has to say how it was paid, and this policy names Bank Transfer as the method to fall back on.
ZUVENIKA_INDUSTRY_BILL(VaultDatabase::getSoftwareSprintUatMilestones, VaultDatabase::sharedSoftwareSprintUatMilestones,
                       VaultDatabase::verifyUatAndBillSoftwareSprint, kSprintUatPolicy);
// Hours are a measured quantity that may have a fraction, and the floor holds them at 1 or more:
// half an hour at 3,000 is charged as a full hour, so with a setup fee of 10,000 the total is
// 13,000 and not 11,500. The 0 beside the hours in the texts is the number of decimals printed and
// does not touch the sum: 37.4 hours read as 37 hrs but are still priced as 37.4. The approval
// reference goes into both notes and summary, so the sign-off can be traced from either.
const Policy<SprintMilestone> industry::kSprintUatPolicy{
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

using SoilCoreJob = GeotechSoilCoreSurveyJob;
// Certifying the report and raising the invoice happen in one call, so the gate in the policy is
// what stands between an unsigned report and a client who owes money. The document stays unpaid,
// which is why the policy names no payment method.
ZUVENIKA_INDUSTRY_INVOICE(VaultDatabase::getGeotechSoilCoreJobs, VaultDatabase::sharedGeotechSoilCoreJobs,
                          VaultDatabase::certifyGeotechAndInvoiceReport, kSoilCorePolicy);
// The total is meters times the rate, plus the laboratory fee once: 45 m at 3,500 plus 60,000 come
// to 217,500. The floor of 1 means that 0.6 m is charged as one full meter. Notes, line and
// summary each print the meters without decimals; the precision is given separately in each list,
// so a change has to be made in all three or the same job reads differently from text to text. The
// engineer's reference is kept in the notes and left out of the summary.
const Policy<SoilCoreJob> industry::kSoilCorePolicy{
    .party = &SoilCoreJob::developer_or_tower_project,
    .amount = {.quantity = &SoilCoreJob::drilled_meters_total, .floor = 1, .rate = &SoilCoreJob::rate_per_meter_drilled,
               .fee = &SoilCoreJob::triaxial_lab_report_fee},
    .gate = {.flag = &SoilCoreJob::civil_geotech_eng_signed, .reference = &SoilCoreJob::ebk_geotech_eng_ref,
             .text = "Geotech Engineer Gate Blocked: Registered Civil/Geotech Engineer sign-off and EBK ref are "
                     "required.", .sample = "Eng. A. Sample · EBK-CE-3104"},
    .document = &SoilCoreJob::invoice_doc_number,
    .notes = {"Geotech Soil & SPT Report %1 (%2 · %3m · Signed %4)",
              {&SoilCoreJob::geo_report_number, &SoilCoreJob::borehole_and_lab_spec,
               {&SoilCoreJob::drilled_meters_total, 0}, &SoilCoreJob::ebk_geotech_eng_ref}},
    .lines = {{{"%1 — Soil Core Drilling & Triaxial Bearing Report (%2m)",
                {&SoilCoreJob::geo_report_number, {&SoilCoreJob::drilled_meters_total, 0}}}, "report"}},
    .summary = {"Certified %1 (%2 · %3m · %4 %5)",
                {&SoilCoreJob::geo_report_number, &SoilCoreJob::developer_or_tower_project,
                 {&SoilCoreJob::drilled_meters_total, 0}, &SoilCoreJob::currency, Arg<SoilCoreJob>::amount(0)}},
    .firstCheck = "Enter tower/developer project and valid drilled core meters & rate.",
    .failure = "Failed to issue geotechnical survey invoice.", .auditType = "geotech_soil_report_certified"};

using DesignMilestone = ArchitecturalDesignMilestone;
// The budget at the percentage held between 0 and 20, per hundred.
ZUVENIKA_INDUSTRY_INVOICE(VaultDatabase::getArchitecturalDesignMilestones,
                          VaultDatabase::sharedArchitecturalDesignMilestones,
                          VaultDatabase::approveBoraqsAndInvoiceDesign, kDesignMilestonePolicy);
// The usual roles are turned round here: the percentage is the quantity and the budget is the
// rate, which is why per is needed to bring the product back to money. A budget of 5,000,000 at 6
// percent gives 5,000,000 * 6 / 100 = 300,000. At 25 percent the ceiling holds the figure at 20,
// and the fee is 1,000,000. Without per the fee would be a hundred times too large. In the notes,
// "%3%" is the third argument followed by a literal percent sign, so 6.5 prints as 6.5%.
const Policy<DesignMilestone> industry::kDesignMilestonePolicy{
    .party = &DesignMilestone::developer_client_name,
    .amount = {.quantity = &DesignMilestone::milestone_fee_percent, .rate = &DesignMilestone::construction_budget_estimate,
               .ceiling = 20, .per = 100},
    .gate = {.flag = &DesignMilestone::nca_county_drawings_approved,
             .reference = &DesignMilestone::boraqs_architect_stamp_ref,
             .text = "BORAQS / NCA Design Gate Blocked: County/NCA drawing approval and BORAQS architect stamp ref are "
                     "required.", .sample = "Arch. A. Sample · BORAQS-A1092"},
    .document = &DesignMilestone::invoice_doc_number,
    .notes = {"Architectural Design %1 (%2 · %3% · Stamp %4)",
              {&DesignMilestone::design_milestone_number, &DesignMilestone::project_stage_and_drawing_spec,
               {&DesignMilestone::milestone_fee_percent, 1}, &DesignMilestone::boraqs_architect_stamp_ref}},
    .lines = {{{"%1 — BORAQS Stamped Drawings & NCA Milestone (%2)",
                {&DesignMilestone::design_milestone_number, &DesignMilestone::project_stage_and_drawing_spec}}, "stage"}},
    .summary = {"Approved %1 (%2 · %3 · %4 %5)",
                {&DesignMilestone::design_milestone_number, &DesignMilestone::developer_client_name,
                 &DesignMilestone::boraqs_architect_stamp_ref, &DesignMilestone::currency,
                 Arg<DesignMilestone>::amount(0)}},
    .firstCheck = "Enter developer client name and valid design milestone fee.",
    .failure = "Failed to issue architectural design milestone invoice.", .auditType = "arch_design_milestone_approved"};

using BunkerOrder = MarineShipBunkeringOrder;
// Signing the delivery note and billing the fuel are one step, ending in a receipt. The signed
// note and the port clearance share a single flag on the order, so whoever sets it must have both
// in hand.
ZUVENIKA_INDUSTRY_BILL(VaultDatabase::getMarineShipBunkeringOrders, VaultDatabase::sharedMarineShipBunkeringOrders,
                       VaultDatabase::signBdnAndBillShipBunkering, kShipBunkeringPolicy);
// The party is the vessel, so the receipt is made out to the ship and not to an owner. Tonnage is
// held at half a tonne or more, the lowest floor set in these policies: 0.3 MT at 80,000 is
// charged as 0.5 MT, and with 15,000 for stores the total is 55,000. Tonnes are printed with one
// decimal because a delivery as small as the floor would otherwise lose its meaning in the text.
// Fuel and ship stores are billed together under the one Goods kind.
const Policy<BunkerOrder> industry::kShipBunkeringPolicy{
    .party = &BunkerOrder::vessel_name_and_imo,
    .amount = {.quantity = &BunkerOrder::metric_tons_delivered, .floor = 0.5, .rate = &BunkerOrder::price_per_metric_ton,
               .fee = &BunkerOrder::ship_stores_and_chandling_fee},
    .gate = {.flag = &BunkerOrder::master_bdn_signed_and_kpa_cleared, .reference = &BunkerOrder::kpa_bunker_clearance_ref,
             .text = "KPA Maritime BDN Gate Blocked: Signed Master Bunker Delivery Note and KPA port clearance ref are "
                     "required.", .sample = "KPA-BDN-2026-3308"},
    .variant = Variant::Receipt, .fallbackMethod = "Bank Transfer", .document = &BunkerOrder::receipt_doc_number,
    .notes = {"Marine Bunkering & Stores %1 (%2 · %3 MT · KPA %4)",
              {&BunkerOrder::bunker_order_number, &BunkerOrder::fuel_grade_and_berth_spec,
               {&BunkerOrder::metric_tons_delivered, 1}, &BunkerOrder::kpa_bunker_clearance_ref}},
    .lines = {{{"%1 — Marine Fuel Bunkering & Ship Chandling (%2 MT)",
                {&BunkerOrder::bunker_order_number, {&BunkerOrder::metric_tons_delivered, 1}}}, "bdn"}},
    .summary = {"Settled %1 (%2 · %3 MT · %4 %5)",
                {&BunkerOrder::bunker_order_number, &BunkerOrder::vessel_name_and_imo,
                 {&BunkerOrder::metric_tons_delivered, 1}, &BunkerOrder::currency, Arg<BunkerOrder>::amount(0)}},
    .firstCheck = "Enter vessel name/IMO and valid bunkering & ship-stores billing.",
    .failure = "Failed to issue marine bunkering receipt.", .auditType = "marine_bunkering_settled",
    .money = FamilyMoney::Kind::Goods};

using HatcheryBatch = AquacultureHatcheryBatch;
// No sign-off flag is involved for these batches: whether the invoice can be raised depends on the
// oxygen reading itself. Correcting that reading on a batch therefore changes whether it can be
// dispatched.
ZUVENIKA_INDUSTRY_INVOICE(VaultDatabase::getAquacultureHatcheryBatches, VaultDatabase::sharedAquacultureHatcheryBatches,
                          VaultDatabase::verifyOxygenAndInvoiceFingerlings, kHatcheryBatchPolicy);
// The total is fingerlings times the price, plus the transport bag fee once: 2,000 at 8 plus 1,500
// come to 17,500. The smallest order, 100, is set on the count. The oxygen limit includes its end
// point, so 5.0 passes and 4.9 is blocked; the stored reading is what counts, so 4.96 fails
// although one decimal would show it as 5.0. The limit stands both in atLeast and in the blocking
// text, and the two must be changed together. The notes print the reading itself, so they stay
// true even when a caller has switched the gate off.
const Policy<HatcheryBatch> industry::kHatcheryBatchPolicy{
    .party = &HatcheryBatch::fish_farmer_or_cage_client,
    .amount = {.count = &HatcheryBatch::fingerlings_count, .minimum = 100, .rate = &HatcheryBatch::price_per_fingerling,
               .fee = &HatcheryBatch::oxygenated_transport_bag_fee},
    .gate = {.measure = &HatcheryBatch::dissolved_oxygen_mg_per_l, .atLeast = 5.0,
             .text = "Aquaculture Dissolved-O2 Gate Blocked: Transport water dissolved oxygen must be >= 5.0 mg/L "
                     "before fingerling dispatch."},
    .document = &HatcheryBatch::invoice_doc_number,
    .notes = {"Hatchery Dispatch %1 (%2 · %3 fingerlings · O2 %4 mg/L)",
              {&HatcheryBatch::hatchery_batch_number, &HatcheryBatch::species_and_grade_spec,
               &HatcheryBatch::fingerlings_count, {&HatcheryBatch::dissolved_oxygen_mg_per_l, 1}}},
    .lines = {{{"%1 — Graded Hatchery Fingerlings & Oxygenated Transport (%2 pcs)",
                {&HatcheryBatch::hatchery_batch_number, &HatcheryBatch::fingerlings_count}}, "batch"}},
    .summary = {"Dispatched %1 (%2 · O2 %3 mg/L · %4 %5)",
                {&HatcheryBatch::hatchery_batch_number, &HatcheryBatch::fish_farmer_or_cage_client,
                 {&HatcheryBatch::dissolved_oxygen_mg_per_l, 1}, &HatcheryBatch::currency,
                 Arg<HatcheryBatch>::amount(0)}},
    .firstCheck = "Enter fish farmer/cage client and valid fingerling quantity & rate.",
    .failure = "Failed to issue aquaculture hatchery invoice.", .auditType = "aquaculture_fingerlings_dispatched",
    .money = FamilyMoney::Kind::Goods};

using MoveJob = CommercialRelocationMoveJob;
// The notes say the inventory is signed also when a caller switched the gate off: every desk asks for it.
ZUVENIKA_INDUSTRY_BILL(VaultDatabase::getCommercialRelocationJobs, VaultDatabase::sharedCommercialRelocationJobs,
                       VaultDatabase::signInventoryAndBillRelocation, kRelocationMovePolicy);
// Volume is the priced quantity and the insurance premium is added once: 32.5 cbm at 1,200 plus
// 6,000 come to 45,000. Less than one cubic meter is charged as one. The gate is the client's
// signature on the inventory alone, so no reference is asked for and no sample given. The volume
// keeps one decimal in notes, line and summary, so that 32.5 reads the same in each. Unlike the
// sprint and bunkering receipts, this one sets no payment method to fall back on.
const Policy<MoveJob> industry::kRelocationMovePolicy{
    .party = &MoveJob::client_or_corporate_office,
    .amount = {.quantity = &MoveJob::volume_cubic_meters, .floor = 1, .rate = &MoveJob::rate_per_cubic_meter,
               .fee = &MoveJob::transit_insurance_premium},
    .gate = {.flag = &MoveJob::pre_load_condition_inventory_signed,
             .text = "Relocation Pre-Load Gate Blocked: Client-signed item condition inventory is required before "
                     "insured transit."},
    .variant = Variant::Receipt, .document = &MoveJob::receipt_doc_number,
    .notes = {"Commercial Relocation %1 (%2 · %3 cbm · Pre-Load Signed)",
              {&MoveJob::move_job_number, &MoveJob::route_and_packing_spec, {&MoveJob::volume_cubic_meters, 1}}},
    .lines = {{{"%1 — Crated Relocation & Transit Insurance (%2 cbm)",
                {&MoveJob::move_job_number, {&MoveJob::volume_cubic_meters, 1}}}, "move"}},
    .summary = {"Relocated %1 (%2 · %3 cbm · %4 %5)",
                {&MoveJob::move_job_number, &MoveJob::client_or_corporate_office, {&MoveJob::volume_cubic_meters, 1},
                 &MoveJob::currency, Arg<MoveJob>::amount(0)}},
    .firstCheck = "Enter client/corporate office and valid cubic-meter relocation rate.",
    .failure = "Failed to issue commercial relocation receipt.", .auditType = "commercial_relocation_billed"};

using DuctJob = KitchenExhaustDuctJob;
// Clearance and payment are settled in the same call, and the customer gets a receipt. The policy
// has to keep Variant::Receipt and receipt_doc_number for as long as this BILL form is used.
ZUVENIKA_INDUSTRY_BILL(VaultDatabase::getKitchenExhaustDuctJobs, VaultDatabase::sharedKitchenExhaustDuctJobs,
                       VaultDatabase::certifyNfpaAndBillKitchenDuct, kKitchenDuctPolicy);
// Meters cleaned times the rate, plus the grease-trap fee once: 18 m at 850 plus 7,500 come to
// 22,800, and a run shorter than one meter is charged as one. The reference the gate asks for is
// the clearance certificate's own number, so the inspection flag without a certificate number does
// not open it. That number is the third argument of the summary, where several other trades print
// their quantity, so the two lists cannot be copied from one policy to another unchanged.
const Policy<DuctJob> industry::kKitchenDuctPolicy{
    .party = &DuctJob::restaurant_or_hotel_name,
    .amount = {.quantity = &DuctJob::linear_meters_cleaned, .floor = 1, .rate = &DuctJob::rate_per_linear_meter,
               .fee = &DuctJob::grease_trap_pump_out_fee},
    .gate = {.flag = &DuctJob::nfpa_fire_code_grease_cleared, .reference = &DuctJob::nfpa_cert_number,
             .text = "NFPA-96 Kitchen Fire-Code Gate Blocked: Bare-metal hood degreasing inspection and NFPA-96/County "
                     "Fire clearance certificate are required.", .sample = "NFPA96-KNY-2026-410"},
    .variant = Variant::Receipt, .document = &DuctJob::receipt_doc_number,
    .notes = {"Kitchen Exhaust Duct %1 (%2 · %3m · NFPA %4)",
              {&DuctJob::duct_job_number, &DuctJob::hood_and_grease_trap_spec, {&DuctJob::linear_meters_cleaned, 1},
               &DuctJob::nfpa_cert_number}},
    .lines = {{{"%1 — Hood/Duct Degreasing & Grease-Trap Pump-Out (%2m)",
                {&DuctJob::duct_job_number, {&DuctJob::linear_meters_cleaned, 1}}}, "job"}},
    .summary = {"Certified %1 (%2 · %3 · %4 %5)", {&DuctJob::duct_job_number, &DuctJob::restaurant_or_hotel_name,
                &DuctJob::nfpa_cert_number, &DuctJob::currency, Arg<DuctJob>::amount(0)}},
    .firstCheck = "Enter restaurant/hotel name and valid linear-meter duct degreasing rate.",
    .failure = "Failed to issue kitchen duct cleaning receipt.", .auditType = "kitchen_duct_nfpa_certified"};

} // namespace zuvenika
