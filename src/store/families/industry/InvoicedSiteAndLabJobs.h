#pragma once

#include "store/families/industry/IndustryPolicy.h"

// Seven verify-and-bill families invoiced once their gate is met (IndustryKit.h); a measured value
// keeps its sample reading, a pass flag starts false and a sign-off reference empty.
namespace zuvenika {

// Battery swaps billed per swap (at least one), once the pack's state of health is at least 70 %.
#define ZUVENIKA_EV_BATTERY_SWAP_STATION_LOG(F) \
    ZUVENIKA_INDUSTRY_HEAD(F, swap_ticket_number) \
    F(Text, rider_or_fleet_account) \
    F(Text, battery_pack_serial_id, "LFP-72V-PACK-8812") \
    F(Whole, swaps_billed_count, 30, 1) \
    F(Number, fee_per_swap, 250) \
    F(Number, measured_soh_percent, 92) \
    F(Text, invoice_doc_number) \
    ZUVENIKA_INDUSTRY_TAIL(F, "healthy_pack_dispatched")
ZUVENIKA_INDUSTRY_RECORD(EvBatterySwapStationLog, evBatterySwapStationLog, ZUVENIKA_EV_BATTERY_SWAP_STATION_LOG,
                         kEvBatterySwapLogs, evBatterySwapLogs, kBatterySwapPolicy)

// A cadastral survey billed per acre (at least 0.1) plus the deed-plan fee, once the beacons are
// verified and a licensed surveyor has signed off.
#define ZUVENIKA_LAND_SURVEY_DEED_PLAN_JOB(F) \
    ZUVENIKA_INDUSTRY_HEAD(F, survey_job_number) \
    F(Text, land_owner_or_developer) \
    F(Text, parcel_lr_and_acreage_spec, "LR 100/2000 · Kiambu · 5.0 Acres") \
    F(Number, acres_surveyed, 5) \
    F(Number, survey_fee_per_acre, 18000) \
    F(Number, mutation_and_deed_plan_fee, 25000) \
    F(Text, licensed_surveyor_isk_ref) \
    F(Flag, beacons_verified_cleared) \
    F(Text, invoice_doc_number) \
    ZUVENIKA_INDUSTRY_TAIL(F, "beacons_certified_invoiced")
ZUVENIKA_INDUSTRY_RECORD(LandSurveyDeedPlanJob, landSurveyDeedPlanJob, ZUVENIKA_LAND_SURVEY_DEED_PLAN_JOB,
                         kLandSurveyDeedJobs, landSurveyDeedJobs, kLandSurveyPolicy)

// Pallet-days in a cold chamber (each count at least 1) plus one blast-freeze cycle, once the core
// temperature is at most -18.0 °C.
#define ZUVENIKA_COLD_STORAGE_PALLET_BILLING_LOG(F) \
    ZUVENIKA_INDUSTRY_HEAD(F, cold_ticket_number) \
    F(Text, exporter_or_food_client) \
    F(Text, commodity_and_chamber_id, "Frozen Tilapia Fillets · Chamber B-2") \
    F(Whole, pallets_stored_count, 12, 1) \
    F(Whole, days_in_cold_storage, 14, 1) \
    F(Number, rate_per_pallet_day, 450) \
    F(Number, blast_freeze_cycle_fee, 9500) \
    F(Number, core_temp_celsius, -20.5) \
    F(Text, invoice_doc_number) \
    ZUVENIKA_INDUSTRY_TAIL(F, "cold_chain_verified_billed")
ZUVENIKA_INDUSTRY_RECORD(ColdStoragePalletBillingLog, coldStoragePalletBillingLog,
                         ZUVENIKA_COLD_STORAGE_PALLET_BILLING_LOG, kColdStoragePalletLogs, coldStoragePalletLogs,
                         kColdStoragePolicy)

// Instruments calibrated at a fee each (at least one), once they passed tolerance against a
// traceable KEBS or NIST reference.
#define ZUVENIKA_METROLOGY_CALIBRATION_CERT_JOB(F) \
    ZUVENIKA_INDUSTRY_HEAD(F, cert_job_number) \
    F(Text, client_lab_or_factory) \
    F(Text, instrument_and_serial_spec, "Lab Analytical Balance · SN-44120") \
    F(Whole, instruments_calibrated_count, 5, 1) \
    F(Number, fee_per_instrument, 6500) \
    F(Text, kebs_nist_traceability_ref) \
    F(Flag, calibration_tolerance_passed) \
    F(Text, invoice_doc_number) \
    ZUVENIKA_INDUSTRY_TAIL(F, "certified_calibrated_billed")
ZUVENIKA_INDUSTRY_RECORD(MetrologyCalibrationCertJob, metrologyCalibrationCertJob,
                         ZUVENIKA_METROLOGY_CALIBRATION_CERT_JOB, kMetrologyCalibrationJobs, metrologyCalibrationJobs,
                         kCalibrationPolicy)

// Seedling trays at a price each (at least one), once the batch is disease-free and holds a KEPHIS
// phytosanitary certificate.
#define ZUVENIKA_SEEDLING_NURSERY_TRAY_BATCH(F) \
    ZUVENIKA_INDUSTRY_HEAD(F, nursery_batch_number) \
    F(Text, commercial_grower_name) \
    F(Text, variety_and_rootstock_spec, "Hass Avocado Grafted & F1 Tomato Trays") \
    F(Whole, trays_propagated_count, 200, 1) \
    F(Number, price_per_tray, 350) \
    F(Text, kephis_phyto_cert_ref) \
    F(Flag, disease_free_qc_passed) \
    F(Text, invoice_doc_number) \
    ZUVENIKA_INDUSTRY_TAIL(F, "phyto_cleared_invoiced")
ZUVENIKA_INDUSTRY_RECORD(SeedlingNurseryTrayBatch, seedlingNurseryTrayBatch, ZUVENIKA_SEEDLING_NURSERY_TRAY_BATCH,
                         kSeedlingNurseryBatches, seedlingNurseryBatches, kNurseryTrayPolicy)

// Cylinders serviced at a fee each (at least one), once they passed the hydrostatic test and the
// county fire certificate is given.
#define ZUVENIKA_FIRE_SAFETY_SERVICE_CERT_JOB(F) \
    ZUVENIKA_INDUSTRY_HEAD(F, fire_cert_number) \
    F(Text, premises_client_name) \
    F(Text, equipment_scope_spec, "24x 9kg CO2/DCP Extinguishers & Hose Reels") \
    F(Whole, cylinders_serviced_count, 24, 1) \
    F(Number, service_refill_fee_per_unit, 1800) \
    F(Flag, hydrostatic_pressure_passed) \
    F(Text, county_fire_cert_ref) \
    F(Text, invoice_doc_number) \
    ZUVENIKA_INDUSTRY_TAIL(F, "fire_cleared_invoiced")
ZUVENIKA_INDUSTRY_RECORD(FireSafetyServiceCertJob, fireSafetyServiceCertJob, ZUVENIKA_FIRE_SAFETY_SERVICE_CERT_JOB,
                         kFireSafetyServiceJobs, fireSafetyServiceJobs, kFireSafetyPolicy)

// Grain dried and conditioned per ton (at least half a ton), once the lab reads aflatoxin at most
// 10.0 ppb and moisture at most 13.5 %.
#define ZUVENIKA_GRAIN_SILO_CONDITIONING_LOT(F) \
    ZUVENIKA_INDUSTRY_HEAD(F, silo_lot_number) \
    F(Text, miller_or_trader_client) \
    F(Text, grain_commodity_and_silo, "Grade-1 White Maize · Silo Tower S-03") \
    F(Number, metric_tons_conditioned, 80) \
    F(Number, drying_and_handling_per_ton, 1600) \
    F(Number, final_moisture_percent, 12.8) \
    F(Number, aflatoxin_ppb_level, 4.2) \
    F(Text, invoice_doc_number) \
    ZUVENIKA_INDUSTRY_TAIL(F, "lab_cleared_dispatched")
ZUVENIKA_INDUSTRY_RECORD(GrainSiloConditioningLot, grainSiloConditioningLot, ZUVENIKA_GRAIN_SILO_CONDITIONING_LOT,
                         kGrainSiloConditioningLots, grainSiloConditioningLots, kGrainSiloPolicy)

} // namespace zuvenika
