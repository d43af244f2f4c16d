#pragma once

#include "store/families/industry/IndustryPolicy.h"

// Three verify-and-bill families (IndustryKit.h): an auction tea lot, a laboratory's PCR batch and
// a sprinkler commissioning, each billed once its gate is met. A signed flag starts false and a
// reference empty; a measured value keeps its sample reading.
namespace zuvenika {

// Graded kilograms (at least ten billed) at the auction price plus warehousing and tasting,
// invoiced once the fired moisture is at most 3.5 % and the cup grade is given.
#define ZUVENIKA_TEA_FACTORY_AUCTION_LOT(F) \
    ZUVENIKA_INDUSTRY_HEAD(F, tea_lot_number) \
    F(Text, mombasa_broker_or_export_buyer) \
    F(Text, grade_and_paper_sack_spec, "BP1 Highland CTC Black Tea · 80 Paper Sacks (4,800 kg)") \
    F(Number, net_kilograms_graded, 4800) \
    F(Number, auction_price_per_kg, 360) \
    F(Number, warehousing_and_tasting_fee, 72000) \
    F(Number, fired_moisture_percent, 2.9) \
    F(Text, tea_taster_cup_grade_ref) \
    F(Text, invoice_doc_number) \
    ZUVENIKA_INDUSTRY_TAIL(F, "moisture_cup_graded_dispatched")
ZUVENIKA_INDUSTRY_RECORD(TeaFactoryAuctionLot, teaFactoryAuctionLot, ZUVENIKA_TEA_FACTORY_AUCTION_LOT,
                         kTeaFactoryAuctionLots, teaFactoryAuctionLots, kTeaAuctionLotPolicy)

// Samples tested (at least one billed) at the fee each plus reagents, controls and the report, paid at
// once, once the quality-control run passed and the pathologist signed.
#define ZUVENIKA_PATHOLOGY_PCR_LAB_BATCH(F) \
    ZUVENIKA_INDUSTRY_HEAD(F, pcr_batch_number) \
    F(Text, hospital_or_referral_clinic) \
    F(Text, assay_panel_and_specimen_spec, "RT-PCR Viral Load + Histopathology Biopsy Panel") \
    F(Whole, specimens_tested, 40) \
    F(Number, fee_per_specimen, 4500) \
    F(Number, reagent_control_and_report_fee, 20000) \
    F(Flag, iso15189_control_and_path_signed) \
    F(Text, consultant_pathologist_ref) \
    F(Text, receipt_doc_number) \
    ZUVENIKA_INDUSTRY_TAIL(F, "iso15189_pathologist_released")
ZUVENIKA_INDUSTRY_RECORD(PathologyPcrLabBatch, pathologyPcrLabBatch, ZUVENIKA_PATHOLOGY_PCR_LAB_BATCH,
                         kPathologyPcrLabBatches, pathologyPcrLabBatches, kPcrLabBatchPolicy)

// Suppression zones (at least one billed) at the fee each plus the jockey pump and hydrostatic test,
// invoiced once the test reached at least 14.0 bar and the fire marshal's certificate is given.
#define ZUVENIKA_FIRE_SPRINKLER_COMMISSION_JOB(F) \
    ZUVENIKA_INDUSTRY_HEAD(F, sprinkler_job_number) \
    F(Text, commercial_tower_or_mall_client) \
    F(Text, zone_and_clean_agent_spec, "8-Floor Wet Riser + 180 Sprinkler Heads + FM-200 Server Room") \
    F(Whole, suppression_zones_commissioned, 8) \
    F(Number, fee_per_zone, 210000) \
    F(Number, jockey_pump_and_hydro_test_fee, 170000) \
    F(Number, hydrostatic_pressure_bar, 15.5) \
    F(Text, county_fire_marshal_cert_ref) \
    F(Text, invoice_doc_number) \
    ZUVENIKA_INDUSTRY_TAIL(F, "hydrostatic_14bar_commissioned")
ZUVENIKA_INDUSTRY_RECORD(FireSprinklerCommissionJob, fireSprinklerCommissionJob,
                         ZUVENIKA_FIRE_SPRINKLER_COMMISSION_JOB, kFireSprinklerCommissionJobs,
                         fireSprinklerCommissionJobs, kSprinklerCommissionPolicy)

} // namespace zuvenika
