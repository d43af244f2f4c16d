#pragma once

#include "store/families/industry/IndustryPolicy.h"

// Six verify-and-bill families (IndustryKit.h), each billed once by its quantity (raised to its
// floor for the amount only) at a rate plus a fixed fee: an unpaid invoice or a paid receipt once
// its gate is met. A pass flag starts false and a sign-off reference empty; a count is read as
// stored, never raised.
namespace zuvenika {

// Cases of bottled water from a filling line (at least one billed) plus the palletizing and stamp
// fee, dispatched only at a zero coliform count with the batch lab certificate. Numbered "BTL-WTR"
// as the micro-plant batches are, in a list and a count of its own.
#define ZUVENIKA_BOTTLED_WATER_FILLING_BATCH(F) \
    ZUVENIKA_INDUSTRY_HEAD(F, filling_batch_number) \
    F(Text, distributor_or_retail_chain) \
    F(Text, bottle_sku_and_pallet_spec, "500mL Still Spring Water · 24-Pack Shrink Cases") \
    F(Whole, cases_produced, 500) \
    F(Number, price_per_case, 320) \
    F(Number, palletizing_and_kebs_stamp_fee, 15000) \
    F(Number, coliform_cfu_per_100ml, 0) \
    F(Text, kebs_batch_lab_cert_ref) \
    F(Text, invoice_doc_number) \
    ZUVENIKA_INDUSTRY_TAIL(F, "microbial_zero_cfu_dispatched")
ZUVENIKA_INDUSTRY_RECORD(BottledWaterFillingBatch, bottledWaterFillingBatch, ZUVENIKA_BOTTLED_WATER_FILLING_BATCH,
                         kBottledWaterFillingBatches, bottledWaterFillingBatches, kFillingBatchPolicy)

// Stage, audio and LED wall rigging by the show day (at least one) plus the generator and crew,
// handed over once the rigger's load test and the electrical safety are signed.
#define ZUVENIKA_CONCERT_STAGE_RIGGING_ORDER(F) \
    ZUVENIKA_INDUSTRY_HEAD(F, rigging_order_number) \
    F(Text, promoter_or_event_client) \
    F(Text, stage_audio_and_led_spec, "12m Truss + Line-Array Audio + 24sqm P3 LED Wall") \
    F(Whole, show_days_booked, 3) \
    F(Number, rate_per_show_day, 185000) \
    F(Number, generator_and_crew_fee, 65000) \
    F(Flag, rigger_load_and_power_safe_signed) \
    F(Text, safety_cert_ref) \
    F(Text, receipt_doc_number) \
    ZUVENIKA_INDUSTRY_TAIL(F, "rig_certified_show_settled")
ZUVENIKA_INDUSTRY_RECORD(ConcertStageRiggingOrder, concertStageRiggingOrder, ZUVENIKA_CONCERT_STAGE_RIGGING_ORDER,
                         kConcertStageRiggingOrders, concertStageRiggingOrders, kStageRiggingPolicy)

// A herd vaccinated by the head (at least one) plus the callout and cold chain, signed off by a
// registered vet once the vial batch was kept cold.
#define ZUVENIKA_LIVESTOCK_VET_VACCINATION_JOB(F) \
    ZUVENIKA_INDUSTRY_HEAD(F, vet_job_number) \
    F(Text, ranch_or_dairy_farm_client) \
    F(Text, vaccine_and_herd_spec, "FMD + Lumpy Skin Herd Vaccine · 2-8°C Cold-Box") \
    F(Whole, animals_vaccinated, 180) \
    F(Number, fee_per_head, 450) \
    F(Number, vet_callout_and_cold_chain_fee, 14000) \
    F(Flag, cold_chain_vial_verified) \
    F(Text, kvb_vet_license_ref) \
    F(Text, receipt_doc_number) \
    ZUVENIKA_INDUSTRY_TAIL(F, "vaccinated_kvb_certified")
ZUVENIKA_INDUSTRY_RECORD(LivestockVetVaccinationJob, livestockVetVaccinationJob, ZUVENIKA_LIVESTOCK_VET_VACCINATION_JOB,
                         kLivestockVetVaccinationJobs, livestockVetVaccinationJobs, kHerdVaccinationPolicy)

// A borehole by the drilled metre (at least ten) plus the survey and pump test, handed over once
// the drilling permit and the yield log are confirmed.
#define ZUVENIKA_BOREHOLE_DRILLING_PROJECT(F) \
    ZUVENIKA_INDUSTRY_HEAD(F, borehole_project_number) \
    F(Text, estate_or_farm_client) \
    F(Text, casing_and_yield_spec, "220m Drilled · Steel Casing · 12 m³/hr 24hr Yield") \
    F(Number, drilled_meters, 220) \
    F(Number, rate_per_meter, 7500) \
    F(Number, hydro_survey_and_pump_test_fee, 250000) \
    F(Flag, wra_permit_and_yield_log_verified) \
    F(Text, wra_permit_number) \
    F(Text, invoice_doc_number) \
    ZUVENIKA_INDUSTRY_TAIL(F, "yield_tested_wra_handed_over")
ZUVENIKA_INDUSTRY_RECORD(BoreholeDrillingProject, boreholeDrillingProject, ZUVENIKA_BOREHOLE_DRILLING_PROJECT,
                         kBoreholeDrillingProjects, boreholeDrillingProjects, kBoreholeProjectPolicy)

// Verified carbon offsets by the tonne (at least one) plus the MRV audit and registry, settled
// once the verification is done and the vintage serial retired.
#define ZUVENIKA_CARBON_CREDIT_MRV_BATCH(F) \
    ZUVENIKA_INDUSTRY_HEAD(F, carbon_batch_number) \
    F(Text, offset_buyer_or_corporate_esg) \
    F(Text, vintage_and_registry_spec, "2026 Kenya Clean-Cookstove Vintage · Verra VCS") \
    F(Number, verified_tonnes_co2e, 2500) \
    F(Number, price_per_tonne_co2e, 1400) \
    F(Number, mrv_audit_and_registry_fee, 180000) \
    F(Flag, independent_mrv_and_serial_retired) \
    F(Text, verra_registry_serial_ref) \
    F(Text, invoice_doc_number) \
    ZUVENIKA_INDUSTRY_TAIL(F, "mrv_verified_vintage_settled")
ZUVENIKA_INDUSTRY_RECORD(CarbonCreditMrvBatch, carbonCreditMrvBatch, ZUVENIKA_CARBON_CREDIT_MRV_BATCH,
                         kCarbonCreditMrvBatches, carbonCreditMrvBatches, kCarbonMrvPolicy)

// Boiler lagging by the insulated square metre (at least one) plus the hydro test and refractory,
// handed over once the pressure-vessel certificate is confirmed.
#define ZUVENIKA_THERMAL_BOILER_LAGGING_PROJECT(F) \
    ZUVENIKA_INDUSTRY_HEAD(F, lagging_project_number) \
    F(Text, factory_or_plant_client) \
    F(Text, insulation_and_refractory_spec, "Rockwool 100mm + Aluminum Cladding + Firebrick Lining") \
    F(Number, insulated_area_sqm, 140) \
    F(Number, rate_per_sqm, 6500) \
    F(Number, dosh_hydro_test_and_refractory_fee, 190000) \
    F(Flag, dosh_pressure_vessel_cert_verified) \
    F(Text, dosh_boiler_cert_ref) \
    F(Text, invoice_doc_number) \
    ZUVENIKA_INDUSTRY_TAIL(F, "dosh_certified_lagging_handed_over")
ZUVENIKA_INDUSTRY_RECORD(ThermalBoilerLaggingProject, thermalBoilerLaggingProject,
                         ZUVENIKA_THERMAL_BOILER_LAGGING_PROJECT, kThermalBoilerLaggingProjects,
                         thermalBoilerLaggingProjects, kBoilerLaggingPolicy)

} // namespace zuvenika
