#pragma once

#include "store/families/industry/IndustryPolicy.h"

// Verify-and-bill families of mills, plants and site crews (IndustryKit.h): each an unpaid invoice
// or a paid receipt once its gate is met. A pass flag starts false and a sign-off reference empty;
// a measured value keeps its sample reading, and the gate tests it as stored, not as the texts
// round it. The counts are read as stored: the amounts raise them, the readers do not.
namespace zuvenika {

// Cold-pressed oil by the drum (at least one) plus the flush and FFA lab fee, once the peroxide
// value is at most 10.0 meq/kg and the lab COA is given.
#define ZUVENIKA_EDIBLE_OIL_MILL_BATCH(F) \
    ZUVENIKA_INDUSTRY_HEAD(F, oil_batch_number) \
    F(Text, export_buyer_or_food_processor) \
    F(Text, oil_grade_and_drum_spec, "Extra-Virgin Cold-Press Avocado Oil · 200L Steel Drums") \
    F(Whole, drums_packed, 15) \
    F(Number, price_per_drum, 92000) \
    F(Number, nitrogen_flush_and_ffa_lab_fee, 30000) \
    F(Number, peroxide_value_meq_per_kg, 4.2) \
    F(Text, oil_lab_coa_cert_ref) \
    F(Text, invoice_doc_number) \
    ZUVENIKA_INDUSTRY_TAIL(F, "peroxide_qc_passed_dispatched")
ZUVENIKA_INDUSTRY_RECORD(EdibleOilMillBatch, edibleOilMillBatch, ZUVENIKA_EDIBLE_OIL_MILL_BATCH, kEdibleOilMillBatches,
                         edibleOilMillBatches, kOilMillPolicy)

// An underground fibre link by the trenched metre (at least ten) plus splicing and the OTDR test,
// once the loss is at most 0.35 dB/km and the right-of-way handover is given.
#define ZUVENIKA_FIBER_OPTIC_OSP_LINK_JOB(F) \
    ZUVENIKA_INDUSTRY_HEAD(F, fiber_job_number) \
    F(Text, telco_or_isp_client) \
    F(Text, route_and_core_count_spec, "96-Core Armored Duct · 2.4km Trench + 48 Fusion Splices") \
    F(Number, trenched_meters, 2400) \
    F(Number, rate_per_meter, 650) \
    F(Number, fusion_splicing_and_otdr_fee, 140000) \
    F(Number, otdr_attenuation_db_per_km, 0.22) \
    F(Text, cak_row_handover_ref) \
    F(Text, receipt_doc_number) \
    ZUVENIKA_INDUSTRY_TAIL(F, "otdr_passed_link_handed_over")
ZUVENIKA_INDUSTRY_RECORD(FiberOpticOspLinkJob, fiberOpticOspLinkJob, ZUVENIKA_FIBER_OPTIC_OSP_LINK_JOB,
                         kFiberOpticOspLinkJobs, fiberOpticOspLinkJobs, kFiberLinkPolicy)

// Hybrid seed by the packet (at least one) plus dressing and the tags, once germination is at
// least 85.0 % and the lot tag is given.
#define ZUVENIKA_CERTIFIED_HYBRID_SEED_LOT(F) \
    ZUVENIKA_INDUSTRY_HEAD(F, seed_lot_number) \
    F(Text, agro_dealer_or_coop_buyer) \
    F(Text, hybrid_variety_and_pack_spec, "H614D Highland Maize Hybrid · 2kg Dressed Bags") \
    F(Whole, packets_dispatched, 2500) \
    F(Number, price_per_packet, 560) \
    F(Number, seed_dressing_and_kephis_tag_fee, 80000) \
    F(Number, germination_rate_percent, 92.5) \
    F(Text, kephis_lot_cert_tag_ref) \
    F(Text, invoice_doc_number) \
    ZUVENIKA_INDUSTRY_TAIL(F, "kephis_germination_passed_dispatched")
ZUVENIKA_INDUSTRY_RECORD(CertifiedHybridSeedLot, certifiedHybridSeedLot, ZUVENIKA_CERTIFIED_HYBRID_SEED_LOT,
                         kCertifiedHybridSeedLots, certifiedHybridSeedLots, kSeedLotPolicy)

// An armoured escort by the shift (at least one) plus the vault insurance, once the guards are
// licensed and briefed and the clearance is given.
#define ZUVENIKA_ARMORED_VIP_CIT_ASSIGNMENT(F) \
    ZUVENIKA_INDUSTRY_HEAD(F, escort_order_number) \
    F(Text, bank_or_diplomatic_client) \
    F(Text, armored_fleet_and_route_spec, "B6 Armored Land Cruiser + 4 PSRA Close-Protection Guards") \
    F(Whole, escort_shifts_billed, 5) \
    F(Number, rate_per_shift, 64000) \
    F(Number, armored_vault_insurance_fee, 45000) \
    F(Flag, psra_licensed_and_briefed) \
    F(Text, psra_guard_clearance_ref) \
    F(Text, receipt_doc_number) \
    ZUVENIKA_INDUSTRY_TAIL(F, "psra_cleared_escort_settled")
ZUVENIKA_INDUSTRY_RECORD(ArmoredVipCitAssignment, armoredVipCitAssignment, ZUVENIKA_ARMORED_VIP_CIT_ASSIGNMENT,
                         kArmoredVipCitAssignments, armoredVipCitAssignments, kVipEscortPolicy)

// An RO skid and treatment plant by its capacity in m³/day (at least five) plus SCADA and the skid,
// once the permeate TDS is at most 500 ppm and the effluent compliance is given.
#define ZUVENIKA_WASTEWATER_RO_DESAL_PLANT_JOB(F) \
    ZUVENIKA_INDUSTRY_HEAD(F, plant_commission_number) \
    F(Text, resort_or_industrial_park) \
    F(Text, membrane_and_stp_capacity_spec, "100 m³/day Brackish RO Skid + MBBR Wastewater STP") \
    F(Number, capacity_m3_per_day, 100) \
    F(Number, cost_per_m3_capacity, 32000) \
    F(Number, scada_and_membrane_skid_fee, 450000) \
    F(Number, permeate_tds_ppm, 280) \
    F(Text, nema_effluent_compliance_ref) \
    F(Text, invoice_doc_number) \
    ZUVENIKA_INDUSTRY_TAIL(F, "tds_nema_compliant_commissioned")
ZUVENIKA_INDUSTRY_RECORD(WastewaterRoDesalPlantJob, wastewaterRoDesalPlantJob, ZUVENIKA_WASTEWATER_RO_DESAL_PLANT_JOB,
                         kWastewaterRoDesalPlantJobs, wastewaterRoDesalPlantJobs, kRoPlantPolicy)

// A paved road section by the square metre (at least ten) plus tack and markings, once compaction
// reaches 98.0 % of MDD and the resident engineer signed.
#define ZUVENIKA_ASPHALT_ROAD_PAVING_SECTION(F) \
    ZUVENIKA_INDUSTRY_HEAD(F, road_section_number) \
    F(Text, authority_or_main_contractor) \
    F(Text, paving_and_marking_spec, "50mm Hot-Mix Asphalt Concrete + Thermoplastic Markings") \
    F(Number, paved_area_sqm, 3200) \
    F(Number, rate_per_sqm, 2400) \
    F(Number, bitumen_tack_and_marking_fee, 320000) \
    F(Number, compaction_mdd_percent, 98.6) \
    F(Text, resident_engineer_sign_off_ref) \
    F(Text, invoice_doc_number) \
    ZUVENIKA_INDUSTRY_TAIL(F, "mdd_compaction_passed_billed")
ZUVENIKA_INDUSTRY_RECORD(AsphaltRoadPavingSection, asphaltRoadPavingSection, ZUVENIKA_ASPHALT_ROAD_PAVING_SECTION,
                         kAsphaltRoadPavingSections, asphaltRoadPavingSections, kAsphaltPavingPolicy)

// Fortified flour by the tonne (at least one, fractions above it billed as they stand) plus the
// premix and lab fee, once the micronutrient assay passed and the lot seal is given.
#define ZUVENIKA_FORTIFIED_FLOUR_MILL_BATCH(F) \
    ZUVENIKA_INDUSTRY_HEAD(F, mill_batch_number) \
    F(Text, wholesale_chain_or_distributor) \
    F(Text, flour_and_fortification_spec, "Grade-1 Fortified Wheat Flour · 24kg Bales · Vitamin-A/Iron") \
    F(Number, metric_tonnes_milled, 25) \
    F(Number, price_per_metric_tonne, 82000) \
    F(Number, premix_dosing_and_kebs_lab_fee, 50000) \
    F(Flag, vitamin_a_and_iron_assay_passed) \
    F(Text, kebs_fortification_lot_ref) \
    F(Text, invoice_doc_number) \
    ZUVENIKA_INDUSTRY_TAIL(F, "fortification_assay_passed_dispatched")
ZUVENIKA_INDUSTRY_RECORD(FortifiedFlourMillBatch, fortifiedFlourMillBatch, ZUVENIKA_FORTIFIED_FLOUR_MILL_BATCH,
                         kFortifiedFlourMillBatches, fortifiedFlourMillBatches, kFlourMillPolicy)

// An IVF cycle (at least one) plus the embryology lab and cryo storage, once consent is signed,
// two embryologists witnessed and the witness log is given.
#define ZUVENIKA_IVF_FERTILITY_CYCLE_CASE(F) \
    ZUVENIKA_INDUSTRY_HEAD(F, ivf_cycle_number) \
    F(Text, patient_couple_or_panel) \
    F(Text, protocol_and_embryo_spec, "ICSI Stimulation Cycle + Blastocyst Culture + Cryo Storage") \
    F(Whole, cycles_billed, 1) \
    F(Number, fee_per_ivf_cycle, 420000) \
    F(Number, embryology_lab_and_cryo_fee, 85000) \
    F(Flag, double_witness_and_consent_signed) \
    F(Text, kmpdc_witness_log_ref) \
    F(Text, receipt_doc_number) \
    ZUVENIKA_INDUSTRY_TAIL(F, "witness_verified_cycle_settled")
ZUVENIKA_INDUSTRY_RECORD(IvfFertilityCycleCase, ivfFertilityCycleCase, ZUVENIKA_IVF_FERTILITY_CYCLE_CASE,
                         kIvfFertilityCycleCases, ivfFertilityCycleCases, kIvfCyclePolicy)

// Transformer oil filtered by the litre (at least fifty) plus the winding and BDV tests, once the
// breakdown voltage is at least 60.0 kV and the EPRA engineer signed.
#define ZUVENIKA_HV_TRANSFORMER_SERVICE_JOB(F) \
    ZUVENIKA_INDUSTRY_HEAD(F, transformer_job_number) \
    F(Text, utility_or_industrial_substation) \
    F(Text, kva_rating_and_oil_work_spec, "2.5 MVA 33/11kV Transformer · Vacuum Oil Dehydration + Bushings") \
    F(Number, oil_liters_filtered, 1800) \
    F(Number, rate_per_liter_filtered, 160) \
    F(Number, winding_and_bdv_test_fee, 132000) \
    F(Number, dielectric_breakdown_kv, 68.5) \
    F(Text, epra_substation_sign_off_ref) \
    F(Text, receipt_doc_number) \
    ZUVENIKA_INDUSTRY_TAIL(F, "bdv_passed_energized_settled")
ZUVENIKA_INDUSTRY_RECORD(HvTransformerServiceJob, hvTransformerServiceJob, ZUVENIKA_HV_TRANSFORMER_SERVICE_JOB,
                         kHvTransformerServiceJobs, hvTransformerServiceJobs, kHvTransformerPolicy)

} // namespace zuvenika
