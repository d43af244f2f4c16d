#pragma once

#include "store/families/industry/IndustryPolicy.h"

// Verify-and-bill families of commissioned projects, certified jobs and therapy sessions
// (IndustryKit.h): each an unpaid invoice or a paid receipt once its sign-off is on record. A
// sign-off flag starts false and its reference empty; a measured value keeps its sample reading;
// a count is read as stored, its floor applying to the amount only.
namespace zuvenika {

// A drip irrigation system by the acre (at least a quarter) plus the fertigation injector, handed
// over once the emitter uniformity reaches 85 % and the agronomist signed the commissioning.
#define ZUVENIKA_PRECISION_DRIP_IRRIGATION_PROJECT(F) \
    ZUVENIKA_INDUSTRY_HEAD(F, irrigation_project_number) \
    F(Text, farm_or_greenhouse_client) \
    F(Text, drip_line_and_fertigation_spec, "5-Acre Drip Laterals + Venturi Fertigation Injector") \
    F(Number, irrigated_acres, 5) \
    F(Number, cost_per_acre, 145000) \
    F(Number, fertigation_injector_fee, 95000) \
    F(Number, emitter_uniformity_percent, 93.5) \
    F(Flag, agronomist_handover_signed) \
    F(Text, invoice_doc_number) \
    ZUVENIKA_INDUSTRY_TAIL(F, "pressure_tested_handed_over")
ZUVENIKA_INDUSTRY_RECORD(PrecisionDripIrrigationProject, precisionDripIrrigationProject,
                         ZUVENIKA_PRECISION_DRIP_IRRIGATION_PROJECT, kPrecisionDripIrrigationProjects,
                         precisionDripIrrigationProjects, kDripIrrigationPolicy)

// A sworn translation by the word (at least one) plus the notary and apostille stamp, released once
// the notarisation is verified and the translator's seal is given.
#define ZUVENIKA_SWORN_TRANSLATION_NOTARY_JOB(F) \
    ZUVENIKA_INDUSTRY_HEAD(F, translation_job_number) \
    F(Text, client_or_law_firm) \
    F(Text, language_pair_and_doc_spec, "French -> English · High Court Affidavit + Apostille") \
    F(Whole, word_count, 3500) \
    F(Number, rate_per_word, 18) \
    F(Number, notary_apostille_stamp_fee, 12000) \
    F(Text, sworn_translator_seal_ref) \
    F(Flag, notary_apostille_verified) \
    F(Text, receipt_doc_number) \
    ZUVENIKA_INDUSTRY_TAIL(F, "notarized_apostilled_settled")
ZUVENIKA_INDUSTRY_RECORD(SwornTranslationNotaryJob, swornTranslationNotaryJob, ZUVENIKA_SWORN_TRANSLATION_NOTARY_JOB,
                         kSwornTranslationNotaryJobs, swornTranslationNotaryJobs, kSwornTranslationPolicy)

// Mineral samples fire-assayed at a fee each (at least one) plus the bullion certificate, certified
// once the custody seal is intact and the chief assayer signed off.
#define ZUVENIKA_MINERAL_ASSAY_LAB_BATCH(F) \
    ZUVENIKA_INDUSTRY_HEAD(F, assay_batch_number) \
    F(Text, miner_or_bullion_client) \
    F(Text, mineral_and_method_spec, "Gold Doré Bar · Fire-Assay + ICP-OES 99.4% Au") \
    F(Whole, samples_assayed, 12) \
    F(Number, fee_per_sample, 8500) \
    F(Number, bullion_cert_and_seal_fee, 25000) \
    F(Flag, chain_of_custody_seal_intact) \
    F(Text, chief_assayer_sign_off_ref) \
    F(Text, invoice_doc_number) \
    ZUVENIKA_INDUSTRY_TAIL(F, "assayed_bullion_certified")
ZUVENIKA_INDUSTRY_RECORD(MineralAssayLabBatch, mineralAssayLabBatch, ZUVENIKA_MINERAL_ASSAY_LAB_BATCH,
                         kMineralAssayLabBatches, mineralAssayLabBatches, kMineralAssayPolicy)

// A biogas digester by the cubic metre (at least five) plus the CHP genset and scrubber, handed
// over once the leak-pressure test passed and the NEMA commissioning reference is given.
#define ZUVENIKA_BIOGAS_DIGESTER_PLANT_PROJECT(F) \
    ZUVENIKA_INDUSTRY_HEAD(F, digester_project_number) \
    F(Text, farm_or_agro_industrial_client) \
    F(Text, digester_dome_and_chp_spec, "120 m³ Fixed-Dome Digester + 30kW Methane CHP Genset") \
    F(Number, digester_volume_m3, 120) \
    F(Number, cost_per_cubic_meter, 14500) \
    F(Number, chp_genset_and_scrubber_fee, 680000) \
    F(Flag, nema_gas_leak_pressure_passed) \
    F(Text, nema_commissioning_ref) \
    F(Text, invoice_doc_number) \
    ZUVENIKA_INDUSTRY_TAIL(F, "pressure_tested_nema_commissioned")
ZUVENIKA_INDUSTRY_RECORD(BiogasDigesterPlantProject, biogasDigesterPlantProject, ZUVENIKA_BIOGAS_DIGESTER_PLANT_PROJECT,
                         kBiogasDigesterPlantProjects, biogasDigesterPlantProjects, kBiogasPlantPolicy)

// A charter flight by the block hour (at least half an hour) plus landing and navigation fees,
// dispatched once the release to service is signed and the KCAA flight plan is given.
#define ZUVENIKA_CHARTER_AVIATION_FLIGHT_JOB(F) \
    ZUVENIKA_INDUSTRY_HEAD(F, charter_flight_number) \
    F(Text, passenger_or_safari_operator) \
    F(Text, aircraft_tail_and_route_spec, "5Y-BSK Cessna Caravan · Wilson -> Maasai Mara") \
    F(Number, block_flight_hours, 3.5) \
    F(Number, rate_per_block_hour, 95000) \
    F(Number, landing_and_navigation_fees, 42500) \
    F(Flag, kcaa_release_to_service_signed) \
    F(Text, kcaa_crs_and_flight_plan_ref) \
    F(Text, receipt_doc_number) \
    ZUVENIKA_INDUSTRY_TAIL(F, "airworthy_dispatched_settled")
ZUVENIKA_INDUSTRY_RECORD(CharterAviationFlightJob, charterAviationFlightJob, ZUVENIKA_CHARTER_AVIATION_FLIGHT_JOB,
                         kCharterAviationFlightJobs, charterAviationFlightJobs, kCharterFlightPolicy)

// Dialysis or infusion sessions at a fee each (one when fewer) plus the lab and consumables, settled
// once the vitals are cleared and the prescription is given.
#define ZUVENIKA_DIALYSIS_INFUSION_SESSION_JOB(F) \
    ZUVENIKA_INDUSTRY_HEAD(F, session_job_number) \
    F(Text, patient_or_medical_panel_name) \
    F(Text, therapy_and_consumables_spec, "Hemodialysis 4hr + High-Flux Dialyzer + Electrolytes") \
    F(Whole, sessions_billed, 3) \
    F(Number, fee_per_session, 12500) \
    F(Number, lab_and_consumables_fee, 6500) \
    F(Flag, specialist_rx_and_vitals_cleared) \
    F(Text, nephrologist_rx_ref) \
    F(Text, receipt_doc_number) \
    ZUVENIKA_INDUSTRY_TAIL(F, "vitals_cleared_session_settled")
ZUVENIKA_INDUSTRY_RECORD(DialysisInfusionSessionJob, dialysisInfusionSessionJob, ZUVENIKA_DIALYSIS_INFUSION_SESSION_JOB,
                         kDialysisInfusionSessionJobs, dialysisInfusionSessionJobs, kDialysisSessionPolicy)

} // namespace zuvenika
