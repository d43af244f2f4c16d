// Oil mill batches, fibre links, seed lots, armoured escorts, desalination plants, asphalt sections,
// flour batches, IVF cycles and transformer services: data for the verify-and-bill kit, each an
// unpaid invoice or a paid receipt once its gate is met.
#include "store/families/industry/MeasuredMillAndPlantJobs.h"
#include "store/families/industry/IndustryKit.h"

namespace zuvenika {

using namespace industry;

using OilBatch = EdibleOilMillBatch;
// Invoices and receipts are mixed in this group, and the macro has to suit the policy: INVOICE for
// those without a .variant, BILL for those set to Variant::Receipt.
ZUVENIKA_INDUSTRY_INVOICE(VaultDatabase::getEdibleOilMillBatches, VaultDatabase::sharedEdibleOilMillBatches,
                          VaultDatabase::verifyPeroxideAndInvoiceOilMill, kOilMillPolicy);
// Two things release a batch: a peroxide value of at most 10.0 and the laboratory certificate's
// reference. A reading of 10.0 is accepted and 10.1 is not, certificate or no certificate. The
// value is printed to one decimal in the notes, the line and the summary, the same precision as
// the limit in the message. Drums times price plus the flushing and lab fee gives the charge: 50
// drums at 14000 with a fee of 20000 come to 720000.
const Policy<OilBatch> industry::kOilMillPolicy{
    .party = &OilBatch::export_buyer_or_food_processor,
    .amount = {.count = &OilBatch::drums_packed, .rate = &OilBatch::price_per_drum,
               .fee = &OilBatch::nitrogen_flush_and_ffa_lab_fee},
    .gate = {.measure = &OilBatch::peroxide_value_meq_per_kg, .atMost = 10.0, .reference = &OilBatch::oil_lab_coa_cert_ref,
             .text = "Edible Oil Peroxide QC Gate Blocked: Peroxide value (<= 10.0 meq/kg) and lab COA certificate "
                     "reference are required before drum dispatch.", .sample = "KEBS-OIL-PV-2026-609"},
    .document = &OilBatch::invoice_doc_number,
    .notes = {"Cold-Press Oil %1 (%2 · %3 drums · PV %4 meq · %5)",
              {&OilBatch::oil_batch_number, &OilBatch::oil_grade_and_drum_spec, &OilBatch::drums_packed,
               {&OilBatch::peroxide_value_meq_per_kg, 1}, &OilBatch::oil_lab_coa_cert_ref}},
    .lines = {{{"%1 — Cold-Press Edible Oil Export Drums (%2x · PV %3 meq)",
                {&OilBatch::oil_batch_number, &OilBatch::drums_packed, {&OilBatch::peroxide_value_meq_per_kg, 1}}},
               "batch"}},
    .summary = {"Dispatched %1 (%2 · PV %3 meq · %4 %5)",
                {&OilBatch::oil_batch_number, &OilBatch::export_buyer_or_food_processor,
                 {&OilBatch::peroxide_value_meq_per_kg, 1}, &OilBatch::currency, Arg<OilBatch>::amount(0)}},
    .firstCheck = "Enter export buyer/food processor and valid per-drum oil mill rate.",
    .failure = "Failed to issue edible oil mill batch invoice.", .auditType = "edible_oil_peroxide_dispatched",
    .money = FamilyMoney::Kind::Goods};

using FiberLink = FiberOpticOspLinkJob;
// BILL is used here because the policy below settles as a receipt. Its document number therefore
// lives in receipt_doc_number, and the record has to provide that field.
ZUVENIKA_INDUSTRY_BILL(VaultDatabase::getFiberOpticOspLinkJobs, VaultDatabase::sharedFiberOpticOspLinkJobs,
                       VaultDatabase::verifyOtdrAndBillFiberOsp, kFiberLinkPolicy);
// Variant::Receipt and receipt_doc_number belong together; changing one without the other would
// put the number in a field meant for the other kind of document. The fallback method supplies
// "Bank Transfer" as the payment method. Attenuation is printed to two decimals because the limit
// is 0.35: at one decimal, 0.31 and 0.34 would look alike. Trenched metres have a floor of 10, and
// 800 m at 450 with a splicing fee of 60000 come to 420000.
const Policy<FiberLink> industry::kFiberLinkPolicy{
    .party = &FiberLink::telco_or_isp_client,
    .amount = {.quantity = &FiberLink::trenched_meters, .floor = 10, .rate = &FiberLink::rate_per_meter,
               .fee = &FiberLink::fusion_splicing_and_otdr_fee},
    .gate = {.measure = &FiberLink::otdr_attenuation_db_per_km, .atMost = 0.35, .reference = &FiberLink::cak_row_handover_ref,
             .text = "Fiber OTDR Attenuation Gate Blocked: Optical loss (<= 0.35 dB/km) and CAK right-of-way handover "
                     "reference are required before acceptance.", .sample = "CAK-OSP-OTDR-2026-519"},
    .variant = Variant::Receipt, .fallbackMethod = "Bank Transfer", .document = &FiberLink::receipt_doc_number,
    .notes = {"Fiber OSP %1 (%2 · %3m · OTDR %4 dB/km · %5)",
              {&FiberLink::fiber_job_number, &FiberLink::route_and_core_count_spec, {&FiberLink::trenched_meters, 0},
               {&FiberLink::otdr_attenuation_db_per_km, 2}, &FiberLink::cak_row_handover_ref}},
    .lines = {{{"%1 — Underground Fiber Trenching & Fusion Splicing (%2m)",
                {&FiberLink::fiber_job_number, {&FiberLink::trenched_meters, 0}}}, "link"}},
    .summary = {"Handed over %1 (%2 · %3 dB/km · %4 %5)",
                {&FiberLink::fiber_job_number, &FiberLink::telco_or_isp_client,
                 {&FiberLink::otdr_attenuation_db_per_km, 2}, &FiberLink::currency, Arg<FiberLink>::amount(0)}},
    .firstCheck = "Enter telco/ISP client and valid per-meter fiber trenching rate.",
    .failure = "Failed to issue fiber OSP handover receipt.", .auditType = "fiber_osp_otdr_handed_over"};

using SeedLot = CertifiedHybridSeedLot;
ZUVENIKA_INDUSTRY_INVOICE(VaultDatabase::getCertifiedHybridSeedLots, VaultDatabase::sharedCertifiedHybridSeedLots,
                          VaultDatabase::verifyGerminationAndInvoiceSeeds, kSeedLotPolicy);
// Germination is a minimum, so this gate uses .atLeast where the oil gate uses .atMost: 85.0 is
// accepted and 84.9 is blocked. The lot tag reference is required as well. In "%4%" the first sign
// opens the placeholder and the second is printed, so 91.5 appears as "91.5%". Packets times price
// plus the dressing and tag fee gives the charge: 1000 packets at 600 with a fee of 8000 come to
// 608000.
const Policy<SeedLot> industry::kSeedLotPolicy{
    .party = &SeedLot::agro_dealer_or_coop_buyer,
    .amount = {.count = &SeedLot::packets_dispatched, .rate = &SeedLot::price_per_packet,
               .fee = &SeedLot::seed_dressing_and_kephis_tag_fee},
    .gate = {.measure = &SeedLot::germination_rate_percent, .atLeast = 85.0, .reference = &SeedLot::kephis_lot_cert_tag_ref,
             .text = "KEPHIS Seed Germination Gate Blocked: Minimum 85.0% lab germination rate and KEPHIS certification "
                     "lot tag are required before dispatch.", .sample = "KEPHIS-SED-LOT-2026-883"},
    .document = &SeedLot::invoice_doc_number,
    .notes = {"Hybrid Seed Lot %1 (%2 · %3 pkts · Germ %4% · %5)",
              {&SeedLot::seed_lot_number, &SeedLot::hybrid_variety_and_pack_spec, &SeedLot::packets_dispatched,
               {&SeedLot::germination_rate_percent, 1}, &SeedLot::kephis_lot_cert_tag_ref}},
    .lines = {{{"%1 — Certified Hybrid Seed Lot (%2 packets · %3% Germ)",
                {&SeedLot::seed_lot_number, &SeedLot::packets_dispatched, {&SeedLot::germination_rate_percent, 1}}},
               "lot"}},
    .summary = {"Dispatched %1 (%2 · %3% Germ · %4 %5)",
                {&SeedLot::seed_lot_number, &SeedLot::agro_dealer_or_coop_buyer, {&SeedLot::germination_rate_percent, 1},
                 &SeedLot::currency, Arg<SeedLot>::amount(0)}},
    .firstCheck = "Enter agro-dealer/coop buyer and valid hybrid seed packet rate.",
    .failure = "Failed to issue hybrid seed lot invoice.", .auditType = "hybrid_seed_kephis_dispatched",
    .money = FamilyMoney::Kind::Goods};

using Escort = ArmoredVipCitAssignment;
// The name says clear and bill, in that order: the clearance check in the policy's gate has to be
// met before a receipt is issued.
ZUVENIKA_INDUSTRY_BILL(VaultDatabase::getArmoredVipCitAssignments, VaultDatabase::sharedArmoredVipCitAssignments,
                       VaultDatabase::clearPsraAndBillVipEscort, kVipEscortPolicy);
// Nothing is measured here, so the gate consists of the briefing flag and the guard clearance
// reference. The notes and the summary both quote that reference, which ties the receipt to its
// clearance. Shifts are a plain count with no floor, and the insurance fee is added to them: 6
// shifts at 45000 with a fee of 30000 come to 300000. The unit "ops" covers the whole assignment,
// since the line also includes the insurance.
const Policy<Escort> industry::kVipEscortPolicy{
    .party = &Escort::bank_or_diplomatic_client,
    .amount = {.count = &Escort::escort_shifts_billed, .rate = &Escort::rate_per_shift,
               .fee = &Escort::armored_vault_insurance_fee},
    .gate = {.flag = &Escort::psra_licensed_and_briefed, .reference = &Escort::psra_guard_clearance_ref,
             .text = "PSRA Guard Compliance Gate Blocked: Verified PSRA licensed guard ID and route-briefing clearance "
                     "are required before armored dispatch.", .sample = "PSRA-CIT-OPS-2026-402"},
    .variant = Variant::Receipt, .fallbackMethod = "Bank Transfer", .document = &Escort::receipt_doc_number,
    .notes = {"Armored Escort %1 (%2 · %3 shifts · PSRA %4)",
              {&Escort::escort_order_number, &Escort::armored_fleet_and_route_spec, &Escort::escort_shifts_billed,
               &Escort::psra_guard_clearance_ref}},
    .lines = {{{"%1 — Armored VIP / CIT Escort & Vault Insurance (%2 shifts)",
                {&Escort::escort_order_number, &Escort::escort_shifts_billed}}, "ops"}},
    .summary = {"Cleared %1 (%2 · %3 · %4 %5)",
                {&Escort::escort_order_number, &Escort::bank_or_diplomatic_client, &Escort::psra_guard_clearance_ref,
                 &Escort::currency, Arg<Escort>::amount(0)}},
    .firstCheck = "Enter bank/diplomatic client and valid armored escort shift rate.",
    .failure = "Failed to issue armored VIP/CIT escort receipt.", .auditType = "vip_cit_psra_cleared"};

using RoPlant = WastewaterRoDesalPlantJob;
ZUVENIKA_INDUSTRY_INVOICE(VaultDatabase::getWastewaterRoDesalPlantJobs, VaultDatabase::sharedWastewaterRoDesalPlantJobs,
                          VaultDatabase::verifyTdsAndInvoiceRoStpPlant, kRoPlantPolicy);
// The charge follows the plant's daily capacity, not the water it has treated, with a floor of 5
// m3 per day: 120 m3 at 9000 with a skid fee of 350000 come to 1430000. The gate is an upper limit
// on dissolved solids, so 500 ppm passes and 501 does not, and it needs the compliance reference
// too. Capacity and ppm are printed without decimals, in keeping with a whole-number limit.
const Policy<RoPlant> industry::kRoPlantPolicy{
    .party = &RoPlant::resort_or_industrial_park,
    .amount = {.quantity = &RoPlant::capacity_m3_per_day, .floor = 5, .rate = &RoPlant::cost_per_m3_capacity,
               .fee = &RoPlant::scada_and_membrane_skid_fee},
    .gate = {.measure = &RoPlant::permeate_tds_ppm, .atMost = 500, .reference = &RoPlant::nema_effluent_compliance_ref,
             .text = "NEMA Effluent / Permeate TDS Gate Blocked: Permeate TDS (<= 500 ppm) and NEMA discharge "
                     "compliance reference are required before handover.", .sample = "NEMA-EFF-TDS-2026-715"},
    .document = &RoPlant::invoice_doc_number,
    .notes = {"RO/STP Plant %1 (%2 · %3 m3/d · TDS %4 ppm · %5)",
              {&RoPlant::plant_commission_number, &RoPlant::membrane_and_stp_capacity_spec,
               {&RoPlant::capacity_m3_per_day, 0}, {&RoPlant::permeate_tds_ppm, 0}, &RoPlant::nema_effluent_compliance_ref}},
    .lines = {{{"%1 — RO Desalination & Wastewater STP Plant (%2 m3/day · %3 ppm)",
                {&RoPlant::plant_commission_number, {&RoPlant::capacity_m3_per_day, 0}, {&RoPlant::permeate_tds_ppm, 0}}},
               "plant"}},
    .summary = {"Commissioned %1 (%2 · %3 ppm · %4 %5)",
                {&RoPlant::plant_commission_number, &RoPlant::resort_or_industrial_park, {&RoPlant::permeate_tds_ppm, 0},
                 &RoPlant::currency, Arg<RoPlant>::amount(0)}},
    .firstCheck = "Enter resort/industrial park client and valid RO/STP plant capacity rate.",
    .failure = "Failed to issue RO/STP plant commissioning invoice.", .auditType = "ro_stp_nema_commissioned"};

using RoadSection = AsphaltRoadPavingSection;
// Verification and invoicing sit behind one call, so the compaction figure and the engineer's
// reference must already be on the section's record when it is made.
ZUVENIKA_INDUSTRY_INVOICE(VaultDatabase::getAsphaltRoadPavingSections, VaultDatabase::sharedAsphaltRoadPavingSections,
                          VaultDatabase::verifyCompactionAndInvoiceAsphalt, kAsphaltPavingPolicy);
// Compaction is a minimum of 98.0, so 98.0 can be billed and 97.9 cannot, and the resident
// engineer's reference must accompany it. One decimal is needed in the printed figure: rounded to
// whole numbers, 97.6 and 98.4 would both read 98. The paved area has a floor of 10 sqm, and 2000
// sqm at 1500 with a marking fee of 180000 come to 3180000. The line's unit is "section", as that
// fee is not priced by area.
const Policy<RoadSection> industry::kAsphaltPavingPolicy{
    .party = &RoadSection::authority_or_main_contractor,
    .amount = {.quantity = &RoadSection::paved_area_sqm, .floor = 10, .rate = &RoadSection::rate_per_sqm,
               .fee = &RoadSection::bitumen_tack_and_marking_fee},
    .gate = {.measure = &RoadSection::compaction_mdd_percent, .atLeast = 98.0,
             .reference = &RoadSection::resident_engineer_sign_off_ref,
             .text = "Asphalt Compaction MDD Gate Blocked: Minimum 98.0% Proctor density compaction and Resident "
                     "Engineer sign-off reference are required before IPC billing.", .sample = "KENHA-RE-COMP-2026-612"},
    .document = &RoadSection::invoice_doc_number,
    .notes = {"Asphalt Paving %1 (%2 · %3 sqm · MDD %4% · %5)",
              {&RoadSection::road_section_number, &RoadSection::paving_and_marking_spec, {&RoadSection::paved_area_sqm, 0},
               {&RoadSection::compaction_mdd_percent, 1}, &RoadSection::resident_engineer_sign_off_ref}},
    .lines = {{{"%1 — Hot-Mix Asphalt Paving & Road Marking (%2 sqm · %3% MDD)",
                {&RoadSection::road_section_number, {&RoadSection::paved_area_sqm, 0},
                 {&RoadSection::compaction_mdd_percent, 1}}}, "section"}},
    .summary = {"Billed %1 (%2 · %3% MDD · %4 %5)",
                {&RoadSection::road_section_number, &RoadSection::authority_or_main_contractor,
                 {&RoadSection::compaction_mdd_percent, 1}, &RoadSection::currency, Arg<RoadSection>::amount(0)}},
    .firstCheck = "Enter road authority/contractor and valid sq-meter asphalt paving rate.",
    .failure = "Failed to issue asphalt paving IPC invoice.", .auditType = "asphalt_road_mdd_billed"};

using FlourBatch = FortifiedFlourMillBatch;
ZUVENIKA_INDUSTRY_INVOICE(VaultDatabase::getFortifiedFlourMillBatches, VaultDatabase::sharedFortifiedFlourMillBatches,
                          VaultDatabase::verifyFortificationAndInvoiceFlour, kFlourMillPolicy);
// The assay result is kept as a pass flag covering both vitamin A and iron, so there is no number
// for the gate to compare and no limit to keep in step with the message. The lot reference
// completes the gate and is shown in the summary. Tonnes are fractional, with a floor of 1 and one
// decimal in print: 7.5 at 62000 with a fee of 12000 come to 477000. Flour is sold outright, hence
// Goods.
const Policy<FlourBatch> industry::kFlourMillPolicy{
    .party = &FlourBatch::wholesale_chain_or_distributor,
    .amount = {.quantity = &FlourBatch::metric_tonnes_milled, .floor = 1, .rate = &FlourBatch::price_per_metric_tonne,
               .fee = &FlourBatch::premix_dosing_and_kebs_lab_fee},
    .gate = {.flag = &FlourBatch::vitamin_a_and_iron_assay_passed, .reference = &FlourBatch::kebs_fortification_lot_ref,
             .text = "KEBS Flour Fortification Gate Blocked: Passed Vitamin-A/Iron micronutrient assay and KEBS lot "
                     "seal reference are required before dispatch.", .sample = "KEBS-FRT-VITA-2026-339"},
    .document = &FlourBatch::invoice_doc_number,
    .notes = {"Fortified Flour %1 (%2 · %3 MT · %4)",
              {&FlourBatch::mill_batch_number, &FlourBatch::flour_and_fortification_spec,
               {&FlourBatch::metric_tonnes_milled, 1}, &FlourBatch::kebs_fortification_lot_ref}},
    .lines = {{{"%1 — Fortified Flour Mill Batch & KEBS Assay (%2 MT)",
                {&FlourBatch::mill_batch_number, {&FlourBatch::metric_tonnes_milled, 1}}}, "batch"}},
    .summary = {"Dispatched %1 (%2 · %3 · %4 %5)",
                {&FlourBatch::mill_batch_number, &FlourBatch::wholesale_chain_or_distributor,
                 &FlourBatch::kebs_fortification_lot_ref, &FlourBatch::currency, Arg<FlourBatch>::amount(0)}},
    .firstCheck = "Enter wholesale chain/distributor and valid fortified flour tonne rate.",
    .failure = "Failed to issue fortified flour batch invoice.", .auditType = "fortified_flour_kebs_dispatched",
    .money = FamilyMoney::Kind::Goods};

using IvfCycle = IvfFertilityCycleCase;
// The listing, the shared listing and the billing call all work on the same case record, whose
// number field must be the receipt one named in the policy.
ZUVENIKA_INDUSTRY_BILL(VaultDatabase::getIvfFertilityCycleCases, VaultDatabase::sharedIvfFertilityCycleCases,
                       VaultDatabase::verifyWitnessAndBillIvfCycle, kIvfCyclePolicy);
// This is the one receipt policy here that sets no .fallbackMethod, so that field keeps its
// default; a method copied in from a neighbouring policy would change how these receipts are
// described. The gate needs the signed flag, which covers consent and double witness together, and
// the witness log reference. The notes leave out the patient or panel, while the summary includes
// it. Two cycles at 400000 with a laboratory fee of 90000 come to 890000.
const Policy<IvfCycle> industry::kIvfCyclePolicy{
    .party = &IvfCycle::patient_couple_or_panel,
    .amount = {.count = &IvfCycle::cycles_billed, .rate = &IvfCycle::fee_per_ivf_cycle,
               .fee = &IvfCycle::embryology_lab_and_cryo_fee},
    .gate = {.flag = &IvfCycle::double_witness_and_consent_signed, .reference = &IvfCycle::kmpdc_witness_log_ref,
             .text = "IVF Embryology Double-Witness Gate Blocked: Signed patient consent and dual-embryologist "
                     "chain-of-witness log reference are required.", .sample = "KMPDC-IVF-WIT-2026-208"},
    .variant = Variant::Receipt, .document = &IvfCycle::receipt_doc_number,
    .notes = {"IVF Cycle %1 (%2 · Witness %3)",
              {&IvfCycle::ivf_cycle_number, &IvfCycle::protocol_and_embryo_spec, &IvfCycle::kmpdc_witness_log_ref}},
    .lines = {{{"%1 — IVF Stimulation, Embryology Lab & Cryo (%2 cycle)",
                {&IvfCycle::ivf_cycle_number, &IvfCycle::cycles_billed}}, "cycle"}},
    .summary = {"Settled %1 (%2 · %3 · %4 %5)",
                {&IvfCycle::ivf_cycle_number, &IvfCycle::patient_couple_or_panel, &IvfCycle::kmpdc_witness_log_ref,
                 &IvfCycle::currency, Arg<IvfCycle>::amount(0)}},
    .firstCheck = "Enter patient couple/panel and valid IVF cycle rate.",
    .failure = "Failed to issue IVF fertility cycle receipt.", .auditType = "ivf_cycle_witness_settled"};

using TransformerJob = HvTransformerServiceJob;
// As with the other receipts, the BILL form and the policy's Variant::Receipt have to be changed
// together if this service is ever to be invoiced instead.
ZUVENIKA_INDUSTRY_BILL(VaultDatabase::getHvTransformerServiceJobs, VaultDatabase::sharedHvTransformerServiceJobs,
                       VaultDatabase::verifyBdvAndBillHvTransformer, kHvTransformerPolicy);
const Policy<TransformerJob> industry::kHvTransformerPolicy{
    .party = &TransformerJob::utility_or_industrial_substation,
    .amount = {.quantity = &TransformerJob::oil_liters_filtered, .floor = 50,
               .rate = &TransformerJob::rate_per_liter_filtered, .fee = &TransformerJob::winding_and_bdv_test_fee},
    .gate = {.measure = &TransformerJob::dielectric_breakdown_kv, .atLeast = 60.0,
             .reference = &TransformerJob::epra_substation_sign_off_ref,
             .text = "HV Transformer Dielectric BDV Gate Blocked: Oil breakdown voltage (>= 60.0 kV) and EPRA engineer "
                     "sign-off reference are required before re-energizing.", .sample = "EPRA-HV-BDV-2026-441"},
    .variant = Variant::Receipt, .fallbackMethod = "Bank Transfer", .document = &TransformerJob::receipt_doc_number,
    .notes = {"HV Transformer %1 (%2 · %3L · BDV %4 kV · %5)",
              {&TransformerJob::transformer_job_number, &TransformerJob::kva_rating_and_oil_work_spec,
               {&TransformerJob::oil_liters_filtered, 0}, {&TransformerJob::dielectric_breakdown_kv, 1},
               &TransformerJob::epra_substation_sign_off_ref}},
    .lines = {{{"%1 — HV Transformer Oil Dehydration & BDV Test (%2L · %3 kV)",
                {&TransformerJob::transformer_job_number, {&TransformerJob::oil_liters_filtered, 0},
                 {&TransformerJob::dielectric_breakdown_kv, 1}}}, "job"}},
    .summary = {"Energized %1 (%2 · %3 kV · %4 %5)",
                {&TransformerJob::transformer_job_number, &TransformerJob::utility_or_industrial_substation,
                 {&TransformerJob::dielectric_breakdown_kv, 1}, &TransformerJob::currency,
                 Arg<TransformerJob>::amount(0)}},
    .firstCheck = "Enter utility/substation client and valid transformer oil filtration rate.",
    .failure = "Failed to issue HV transformer service receipt.", .auditType = "hv_transformer_bdv_handed_over"};

} // namespace zuvenika
