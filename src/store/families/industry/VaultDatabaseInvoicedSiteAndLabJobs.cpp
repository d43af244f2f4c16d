// Battery swaps, land surveys, cold storage, calibration, seedlings, fire safety and grain silo
// lots: data for the verify-and-bill kit, each an unpaid invoice once its gate is met.
#include "store/families/industry/IndustryKit.h"
#include "store/families/industry/InvoicedSiteAndLabJobs.h"

namespace zuvenika {

using namespace industry;

using SwapLog = EvBatterySwapStationLog;
// The member that verifies and bills is named last of the three, after the plain and the shared
// listing. Keeping that order matters, because the macro receives them by position.
ZUVENIKA_INDUSTRY_INVOICE(VaultDatabase::getEvBatterySwapLogs, VaultDatabase::sharedEvBatterySwapLogs,
                          VaultDatabase::verifySohAndInvoiceBatterySwap, kBatterySwapPolicy);
// The gate is a minimum on the measured state of health, so 70 is accepted and 69 is held back; it
// asks for no reference. The figure 70 is repeated in the blocked message and has to be kept in
// step with .atLeast. The charge is count times rate with no flat fee, so 12 swaps at 300 make
// 3600. That is why the line can carry the unit "swap" and be marked .billed: the count and the
// rate alone account for the total.
const Policy<SwapLog> industry::kBatterySwapPolicy{
    .party = &SwapLog::rider_or_fleet_account,
    .amount = {.count = &SwapLog::swaps_billed_count, .rate = &SwapLog::fee_per_swap},
    .gate = {.measure = &SwapLog::measured_soh_percent, .atLeast = 70,
             .text = "Battery SOH Safety Gate Blocked: Pack State-of-Health below 70% must be quarantined instead of "
                     "dispatched."},
    .document = &SwapLog::invoice_doc_number,
    .notes = {"E-Mobility Battery Swap Sub %1 (Pack %2 · SOH %3% · %4 swaps)",
              {&SwapLog::swap_ticket_number, &SwapLog::battery_pack_serial_id, {&SwapLog::measured_soh_percent, 0},
               &SwapLog::swaps_billed_count}},
    .lines = {{.name = {"%1 — Fleet Battery Swaps (%2 swaps · Pack %3)",
                        {&SwapLog::swap_ticket_number, &SwapLog::swaps_billed_count, &SwapLog::battery_pack_serial_id}},
               .unit = "swap", .billed = true}},
    .summary = {"Dispatched %1 (%2 · SOH %3% · %4 %5)",
                {&SwapLog::swap_ticket_number, &SwapLog::battery_pack_serial_id, {&SwapLog::measured_soh_percent, 0},
                 &SwapLog::currency, Arg<SwapLog>::amount(0)}},
    .firstCheck = "Enter fleet/rider account and valid swap billing count & rate.",
    .failure = "Failed to issue battery-swap fleet invoice.", .auditType = "ev_battery_swap_billed"};

using SurveyJob = LandSurveyDeedPlanJob;
ZUVENIKA_INDUSTRY_INVOICE(VaultDatabase::getLandSurveyDeedJobs, VaultDatabase::sharedLandSurveyDeedJobs,
                          VaultDatabase::certifyBeaconsAndInvoiceSurvey, kLandSurveyPolicy);
// Acreage is fractional, so it is a .quantity with a floor of 0.1 and is printed to one decimal
// place. The deed plan fee is added to the acreage charge: 2.5 acres at 8000 with a fee of 15000
// come to 35000. Because of that fee the line stands for the whole job and is not marked .billed.
// The gate wants the verified beacons and the surveyor's reference, and the latter is repeated in
// the notes.
const Policy<SurveyJob> industry::kLandSurveyPolicy{
    .party = &SurveyJob::land_owner_or_developer,
    .amount = {.quantity = &SurveyJob::acres_surveyed, .floor = 0.1, .rate = &SurveyJob::survey_fee_per_acre,
               .fee = &SurveyJob::mutation_and_deed_plan_fee},
    .gate = {.flag = &SurveyJob::beacons_verified_cleared, .reference = &SurveyJob::licensed_surveyor_isk_ref,
             .text = "Surveyor Beacon Gate Blocked: Verified cadastral beacons and Licensed Surveyor (ISK) sign-off are "
                     "required.", .sample = "Surv. J. Doe · ISK-LS-402"},
    .document = &SurveyJob::invoice_doc_number,
    .notes = {"Cadastral Land Survey %1 (%2 · %3 acres · ISK %4)",
              {&SurveyJob::survey_job_number, &SurveyJob::parcel_lr_and_acreage_spec, {&SurveyJob::acres_surveyed, 1},
               &SurveyJob::licensed_surveyor_isk_ref}},
    .lines = {{{"%1 — Cadastral Survey, Beacons & Deed Plan (%2)",
                {&SurveyJob::survey_job_number, &SurveyJob::parcel_lr_and_acreage_spec}}, "job"}},
    .summary = {"Certified %1 (%2 · %3 acres · %4 %5)",
                {&SurveyJob::survey_job_number, &SurveyJob::land_owner_or_developer, {&SurveyJob::acres_surveyed, 1},
                 &SurveyJob::currency, Arg<SurveyJob>::amount(0)}},
    .firstCheck = "Enter landowner/developer name and valid survey acreage & fee.",
    .failure = "Failed to issue cadastral survey invoice.", .auditType = "land_survey_beacons_certified"};

using PalletLog = ColdStoragePalletBillingLog;
// This record is charged on two counts, pallets and days, and the policy below expresses that
// within .amount, so no separate charge function is passed.
ZUVENIKA_INDUSTRY_INVOICE(VaultDatabase::getColdStoragePalletLogs, VaultDatabase::sharedColdStoragePalletLogs,
                          VaultDatabase::verifyCoreTempAndBillColdStorage, kColdStoragePolicy);
// The .by field multiplies the pallets by the days stored, since the rate is per pallet-day: 20
// pallets for 5 days are 100 pallet-days, and at 60 with a freeze fee of 1500 they come to 7500.
// The limit is an upper bound on a negative scale, so colder means smaller: -20 is within -18,
// while -15 is not. Using .atLeast here would turn the rule round and release only the warm lots.
// The notes print pallets, days and core temperature so the charge and the gate can be traced from
// them.
const Policy<PalletLog> industry::kColdStoragePolicy{
    .party = &PalletLog::exporter_or_food_client,
    .amount = {.count = &PalletLog::pallets_stored_count, .rate = &PalletLog::rate_per_pallet_day,
               .fee = &PalletLog::blast_freeze_cycle_fee, .by = &PalletLog::days_in_cold_storage},
    .gate = {.measure = &PalletLog::core_temp_celsius, .atMost = -18.0,
             .text = "Cold-Chain Core Temp Gate Blocked: Core product temperature must be <= -18.0°C before "
                     "blast-freezer dispatch."},
    .document = &PalletLog::invoice_doc_number,
    .notes = {"Blast-Freezer Storage %1 (%2 · %3 pallets × %4 days · Core %5°C)",
              {&PalletLog::cold_ticket_number, &PalletLog::commodity_and_chamber_id, &PalletLog::pallets_stored_count,
               &PalletLog::days_in_cold_storage, {&PalletLog::core_temp_celsius, 1}}},
    .lines = {{{"%1 — Cold-Storage Pallet-Days & Blast Freeze (%2)",
                {&PalletLog::cold_ticket_number, &PalletLog::commodity_and_chamber_id}}, "lot"}},
    .summary = {"Verified %1 (%2 · Core %3°C · %4 %5)",
                {&PalletLog::cold_ticket_number, &PalletLog::exporter_or_food_client,
                 {&PalletLog::core_temp_celsius, 1}, &PalletLog::currency, Arg<PalletLog>::amount(0)}},
    .firstCheck = "Enter food exporter/client name and valid pallet-day cold storage fee.",
    .failure = "Failed to issue cold-storage pallet invoice.", .auditType = "cold_storage_pallet_billed"};

using CalJob = MetrologyCalibrationCertJob;
ZUVENIKA_INDUSTRY_INVOICE(VaultDatabase::getMetrologyCalibrationJobs, VaultDatabase::sharedMetrologyCalibrationJobs,
                          VaultDatabase::certifyIso17025AndInvoice, kCalibrationPolicy);
// The tolerance pass and the traceability reference are both part of the gate. The reference is
// printed in the notes and the summary, so a new argument placed before it shifts its number in
// both texts. The charge is instruments times fee, with nothing added: 8 instruments at 2500 make
// 20000. The line is therefore counted in units and marked .billed.
const Policy<CalJob> industry::kCalibrationPolicy{
    .party = &CalJob::client_lab_or_factory,
    .amount = {.count = &CalJob::instruments_calibrated_count, .rate = &CalJob::fee_per_instrument},
    .gate = {.flag = &CalJob::calibration_tolerance_passed, .reference = &CalJob::kebs_nist_traceability_ref,
             .text = "ISO-17025 Calibration Gate Blocked: Traceable KEBS/NIST reference and tolerance pass are "
                     "required.", .sample = "KEBS-ISO17025-2026-884"},
    .document = &CalJob::invoice_doc_number,
    .notes = {"ISO-17025 Calibration %1 (%2 · %3 instruments · Ref %4)",
              {&CalJob::cert_job_number, &CalJob::instrument_and_serial_spec, &CalJob::instruments_calibrated_count,
               &CalJob::kebs_nist_traceability_ref}},
    .lines = {{.name = {"%1 — Traceable Instrument Calibration (%2 units)",
                        {&CalJob::cert_job_number, &CalJob::instruments_calibrated_count}},
               .unit = "unit", .billed = true}},
    .summary = {"Certified %1 (%2 · Ref %3 · %4 %5)",
                {&CalJob::cert_job_number, &CalJob::client_lab_or_factory, &CalJob::kebs_nist_traceability_ref,
                 &CalJob::currency, Arg<CalJob>::amount(0)}},
    .firstCheck = "Enter client lab/factory and valid instrument calibration count & fee.",
    .failure = "Failed to issue ISO-17025 calibration invoice.", .auditType = "metrology_calibration_certified"};

using TrayBatch = SeedlingNurseryTrayBatch;
// The certificate reference is not an argument here. It reaches the gate through the member
// pointer in the policy, so renaming the record's field touches the policy and not this call.
ZUVENIKA_INDUSTRY_INVOICE(VaultDatabase::getSeedlingNurseryBatches, VaultDatabase::sharedSeedlingNurseryBatches,
                          VaultDatabase::certifyPhytoAndInvoiceSeedlings, kNurseryTrayPolicy);
// Trays are sold as goods, so .money is set to Goods; the other policies in this group leave it at
// its default. Since the kind is set apart from the charge, copying this policy for a service
// means dropping that entry. The price is trays times price per tray with no fee, so 40 trays at
// 350 make 14000. The gate needs the disease-free flag and the certificate reference together, and
// either one alone leaves the batch blocked.
const Policy<TrayBatch> industry::kNurseryTrayPolicy{
    .party = &TrayBatch::commercial_grower_name,
    .amount = {.count = &TrayBatch::trays_propagated_count, .rate = &TrayBatch::price_per_tray},
    .gate = {.flag = &TrayBatch::disease_free_qc_passed, .reference = &TrayBatch::kephis_phyto_cert_ref,
             .text = "KEPHIS Phytosanitary Gate Blocked: Disease-free QC clearance and KEPHIS certificate ref are "
                     "required.", .sample = "KEPHIS-PHYTO-2026-771"},
    .document = &TrayBatch::invoice_doc_number,
    .notes = {"Nursery Seedling Dispatch %1 (%2 · %3 trays · KEPHIS %4)",
              {&TrayBatch::nursery_batch_number, &TrayBatch::variety_and_rootstock_spec,
               &TrayBatch::trays_propagated_count, &TrayBatch::kephis_phyto_cert_ref}},
    .lines = {{.name = {"%1 — Certified Disease-Free Seedling Trays (%2 trays)",
                        {&TrayBatch::nursery_batch_number, &TrayBatch::trays_propagated_count}},
               .unit = "tray", .billed = true}},
    .summary = {"Cleared %1 (%2 · %3 trays · %4 %5)",
                {&TrayBatch::nursery_batch_number, &TrayBatch::commercial_grower_name,
                 &TrayBatch::trays_propagated_count, &TrayBatch::currency, Arg<TrayBatch>::amount(0)}},
    .firstCheck = "Enter commercial grower name and valid seedling tray count & price.",
    .failure = "Failed to issue seedling nursery invoice.", .auditType = "seedling_nursery_phyto_cleared",
    .money = FamilyMoney::Kind::Goods};

using FireJob = FireSafetyServiceCertJob;
ZUVENIKA_INDUSTRY_INVOICE(VaultDatabase::getFireSafetyServiceJobs, VaultDatabase::sharedFireSafetyServiceJobs,
                          VaultDatabase::certifyFireSafetyAndInvoice, kFireSafetyPolicy);
// The gate pairs the pressure test flag with the county certificate reference. The certificate
// also stands in the summary where the seedling policy prints a tray count, so the summary's
// arguments cannot be copied from one policy to the other unchanged. The placeholders take them in
// list order: %3 is the certificate, %4 the currency and %5 the amount. Fifteen cylinders at 1200
// come to 18000, all of it count times rate.
const Policy<FireJob> industry::kFireSafetyPolicy{
    .party = &FireJob::premises_client_name,
    .amount = {.count = &FireJob::cylinders_serviced_count, .rate = &FireJob::service_refill_fee_per_unit},
    .gate = {.flag = &FireJob::hydrostatic_pressure_passed, .reference = &FireJob::county_fire_cert_ref,
             .text = "Fire Safety Compliance Gate Blocked: Hydrostatic pressure pass and County Fire certificate ref "
                     "are required.", .sample = "NCC-FIRE-2026-5521"},
    .document = &FireJob::invoice_doc_number,
    .notes = {"Fire Suppression Cert %1 (%2 · %3 units · Cert %4)",
              {&FireJob::fire_cert_number, &FireJob::equipment_scope_spec, &FireJob::cylinders_serviced_count,
               &FireJob::county_fire_cert_ref}},
    .lines = {{.name = {"%1 — Fire Extinguisher & Hydrant Servicing (%2 units)",
                        {&FireJob::fire_cert_number, &FireJob::cylinders_serviced_count}},
               .unit = "unit", .billed = true}},
    .summary = {"Certified %1 (%2 · %3 · %4 %5)", {&FireJob::fire_cert_number, &FireJob::premises_client_name,
                                                   &FireJob::county_fire_cert_ref, &FireJob::currency,
                                                   Arg<FireJob>::amount(0)}},
    .firstCheck = "Enter client premises name and valid cylinder count & service fee.",
    .failure = "Failed to issue fire safety compliance invoice.", .auditType = "fire_safety_certified"};

using SiloLot = GrainSiloConditioningLot;
// The aflatoxin is the gate's measurement; the moisture, the second reading it holds to.
ZUVENIKA_INDUSTRY_INVOICE(VaultDatabase::getGrainSiloConditioningLots, VaultDatabase::sharedGrainSiloConditioningLots,
                          VaultDatabase::verifyLabAndBillGrainSiloLot, kGrainSiloPolicy);
// A gate holds one .measure, so the second limit is written as a .holds function on the record.
// Both must be met: 4 ppb with 13.6% moisture is blocked, while 10.0 ppb with exactly 13.5%
// passes. The moisture limit appears in the lambda and in the message, and the aflatoxin limit in
// .atMost and the message, so a change to either has two places to reach. The lambda captures
// nothing and reads only the lot it is given. Tonnage has a floor of 0.5; 12 tons at 1800 make
// 21600.
const Policy<SiloLot> industry::kGrainSiloPolicy{
    .party = &SiloLot::miller_or_trader_client,
    .amount = {.quantity = &SiloLot::metric_tons_conditioned, .floor = 0.5,
               .rate = &SiloLot::drying_and_handling_per_ton},
    .gate = {.measure = &SiloLot::aflatoxin_ppb_level, .atMost = 10.0,
             .text = "Grain Aflatoxin & Moisture Gate Blocked: Lot must pass <= 10.0 ppb aflatoxin and <= 13.5% "
                     "moisture before dispatch.",
             .holds = [](const SiloLot& l) { return l.final_moisture_percent <= 13.5; }},
    .document = &SiloLot::invoice_doc_number,
    .notes = {"Grain Silo Lot %1 (%2 · %3 MT · Moist %4% · Aflatoxin %5 ppb)",
              {&SiloLot::silo_lot_number, &SiloLot::grain_commodity_and_silo, {&SiloLot::metric_tons_conditioned, 1},
               {&SiloLot::final_moisture_percent, 1}, {&SiloLot::aflatoxin_ppb_level, 1}}},
    .lines = {{.name = {"%1 — Grain Silo Drying, Conditioning & Lab QC (%2 MT)",
                        {&SiloLot::silo_lot_number, {&SiloLot::metric_tons_conditioned, 1}}},
               .unit = "MT", .billed = true}},
    .summary = {"Cleared %1 (%2 · %3 ppb · %4 %5)",
                {&SiloLot::silo_lot_number, &SiloLot::miller_or_trader_client, {&SiloLot::aflatoxin_ppb_level, 1},
                 &SiloLot::currency, Arg<SiloLot>::amount(0)}},
    .firstCheck = "Enter miller/trader client and valid grain conditioning tonnage & rate.",
    .failure = "Failed to issue grain silo conditioning invoice.", .auditType = "grain_silo_lot_cleared"};

} // namespace zuvenika
