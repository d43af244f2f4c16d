// Commissioned projects, certified jobs and therapy sessions as data for the verify-and-bill kit:
// each an unpaid invoice or a paid receipt once its sign-off is on record. The texts show the
// quantities as stored; the amount alone takes their floors.
#include "store/families/industry/SignedOffProjectsAndSessions.h"
#include "store/families/industry/IndustryKit.h"

namespace zuvenika {

using namespace industry;

using DripProject = PrecisionDripIrrigationProject;
// Each family in this file pairs one macro with one policy: the macro ties the getters and the
// billing method to the policy, and the policy holds what differs between families. It can be
// named here, ahead of its definition, because it is already declared in industry; a definition
// with a qualified name does not compile without that. The invoice macro goes with policies that
// leave .variant unset, the bill macro with those that set Variant::Receipt, so change the two
// together.
ZUVENIKA_INDUSTRY_INVOICE(VaultDatabase::getPrecisionDripIrrigationProjects,
                          VaultDatabase::sharedPrecisionDripIrrigationProjects,
                          VaultDatabase::verifyUniformityAndInvoiceIrrigation, kDripIrrigationPolicy);
const Policy<DripProject> industry::kDripIrrigationPolicy{
    .party = &DripProject::farm_or_greenhouse_client,
    .amount = {.quantity = &DripProject::irrigated_acres, .floor = 0.25, .rate = &DripProject::cost_per_acre,
               .fee = &DripProject::fertigation_injector_fee},
    .gate = {.flag = &DripProject::agronomist_handover_signed, .measure = &DripProject::emitter_uniformity_percent,
             .atLeast = 85.0,
             .text = "Irrigation Pressure-Uniformity Gate Blocked: Emitter distribution uniformity (>= 85.0%) and "
                     "signed agronomist commissioning sign-off are required before handover."},
    .document = &DripProject::invoice_doc_number,
    .notes = {"Precision Drip Irrigation %1 (%2 · %3 ac · DU %4%)",
              {&DripProject::irrigation_project_number, &DripProject::drip_line_and_fertigation_spec,
               {&DripProject::irrigated_acres, 1}, {&DripProject::emitter_uniformity_percent, 1}}},
    .lines = {{{"%1 — Drip Laterals & Fertigation Handover (%2 ac · DU %3%)",
                {&DripProject::irrigation_project_number, {&DripProject::irrigated_acres, 1},
                 {&DripProject::emitter_uniformity_percent, 1}}},
               "system"}},
    .summary = {"Commissioned %1 (%2 · DU %3% · %4 %5)",
                {&DripProject::irrigation_project_number, &DripProject::farm_or_greenhouse_client,
                 {&DripProject::emitter_uniformity_percent, 1}, &DripProject::currency, Arg<DripProject>::amount(0)}},
    .firstCheck = "Enter farm/greenhouse client and valid per-acre drip irrigation rate.",
    .failure = "Failed to issue drip irrigation handover invoice.", .auditType = "drip_irrigation_commissioned"};

using Translation = SwornTranslationNotaryJob;
// This family uses the bill macro because its document is a receipt, and the document's number is
// therefore kept in receipt_doc_number rather than in an invoice field.
ZUVENIKA_INDUSTRY_BILL(VaultDatabase::getSwornTranslationNotaryJobs, VaultDatabase::sharedSwornTranslationNotaryJobs,
                       VaultDatabase::certifyNotaryAndBillTranslation, kSwornTranslationPolicy);
// The stamp fee is added once per job: 1,200 words at 5 each and a fee of 1,500 come to 7,500. The
// gate needs both the verified flag and a seal reference. Placeholders pair with the argument list
// by position, so in the notes %3 is the word count and %4 the seal; moving an argument without
// renumbering the text prints the wrong field.
const Policy<Translation> industry::kSwornTranslationPolicy{
    .party = &Translation::client_or_law_firm,
    .amount = {.count = &Translation::word_count, .rate = &Translation::rate_per_word,
               .fee = &Translation::notary_apostille_stamp_fee},
    .gate = {.flag = &Translation::notary_apostille_verified, .reference = &Translation::sworn_translator_seal_ref,
             .text = "Sworn Translation Notary Gate Blocked: Certified translator seal reference and notary/apostille "
                     "verification are required before document release.",
             .sample = "LSK-NOTARY-2026-884"},
    .variant = Variant::Receipt, .document = &Translation::receipt_doc_number,
    .notes = {"Sworn Translation %1 (%2 · %3 words · Seal %4)",
              {&Translation::translation_job_number, &Translation::language_pair_and_doc_spec,
               &Translation::word_count, &Translation::sworn_translator_seal_ref}},
    .lines = {{{"%1 — Sworn Translation & Notary Apostille (%2 words)",
                {&Translation::translation_job_number, &Translation::word_count}},
               "doc"}},
    .summary = {"Notarized %1 (%2 · %3 · %4 %5)",
                {&Translation::translation_job_number, &Translation::client_or_law_firm,
                 &Translation::sworn_translator_seal_ref, &Translation::currency, Arg<Translation>::amount(0)}},
    .firstCheck = "Enter client/law firm and valid word-count translation rate.",
    .failure = "Failed to issue sworn translation receipt.", .auditType = "sworn_translation_notarized"};

using AssayBatch = MineralAssayLabBatch;
// The batch is invoiced, not receipted, so the client still owes the amount when the document is
// issued.
ZUVENIKA_INDUSTRY_INVOICE(VaultDatabase::getMineralAssayLabBatches, VaultDatabase::sharedMineralAssayLabBatches,
                          VaultDatabase::certifyAssayAndInvoiceMinerals, kMineralAssayPolicy);
// An intact seal without the assayer's reference is not enough, nor is the reference without the
// seal. The reference is printed again in the notes and the summary, so the sign-off can be traced
// from either. Eight samples at 2,500 with a fee of 3,000 are invoiced at 23,000, as the fee is
// charged per batch and not per sample.
const Policy<AssayBatch> industry::kMineralAssayPolicy{
    .party = &AssayBatch::miner_or_bullion_client,
    .amount = {.count = &AssayBatch::samples_assayed, .rate = &AssayBatch::fee_per_sample,
               .fee = &AssayBatch::bullion_cert_and_seal_fee},
    .gate = {.flag = &AssayBatch::chain_of_custody_seal_intact, .reference = &AssayBatch::chief_assayer_sign_off_ref,
             .text = "Mineral Assay Chain-of-Custody Gate Blocked: Tamper-evident sample seal integrity and Chief "
                     "Assayer sign-off are required before issuing bullion certificate.",
             .sample = "MIN-ASY-CHIEF-2026-091"},
    .document = &AssayBatch::invoice_doc_number,
    .notes = {"Mineral Assay %1 (%2 · %3 samples · Assayer %4)",
              {&AssayBatch::assay_batch_number, &AssayBatch::mineral_and_method_spec, &AssayBatch::samples_assayed,
               &AssayBatch::chief_assayer_sign_off_ref}},
    .lines = {{{"%1 — Fire-Assay & Bullion Purity Certificate (%2 samples)",
                {&AssayBatch::assay_batch_number, &AssayBatch::samples_assayed}},
               "batch"}},
    .summary = {"Certified %1 (%2 · %3 · %4 %5)",
                {&AssayBatch::assay_batch_number, &AssayBatch::miner_or_bullion_client,
                 &AssayBatch::chief_assayer_sign_off_ref, &AssayBatch::currency, Arg<AssayBatch>::amount(0)}},
    .firstCheck = "Enter miner/bullion client and valid fire-assay sample batch fee.",
    .failure = "Failed to issue mineral assay lab invoice.", .auditType = "mineral_assay_certified"};

using BiogasPlant = BiogasDigesterPlantProject;
ZUVENIKA_INDUSTRY_INVOICE(VaultDatabase::getBiogasDigesterPlantProjects,
                          VaultDatabase::sharedBiogasDigesterPlantProjects,
                          VaultDatabase::certifyPressureAndInvoiceBiogasPlant, kBiogasPlantPolicy);
// The volume is a measured size, so it goes through .quantity with a floor, where the counted
// families use .count. With the floor of 5, a digester of 3 m³ at 200 per m³ is charged 5 × 200 =
// 1,000 plus the genset fee, yet its notes and line read 3.0 m³. A volume of 5 or more is priced
// as stored. The 1 beside a member pointer sets the decimals printed.
const Policy<BiogasPlant> industry::kBiogasPlantPolicy{
    .party = &BiogasPlant::farm_or_agro_industrial_client,
    .amount = {.quantity = &BiogasPlant::digester_volume_m3, .floor = 5, .rate = &BiogasPlant::cost_per_cubic_meter,
               .fee = &BiogasPlant::chp_genset_and_scrubber_fee},
    .gate = {.flag = &BiogasPlant::nema_gas_leak_pressure_passed, .reference = &BiogasPlant::nema_commissioning_ref,
             .text = "Biogas NEMA Pressure-Leak Gate Blocked: Passed methane leak-pressure test and NEMA commissioning "
                     "reference are required before handover.",
             .sample = "NEMA-BIOGAS-2026-309"},
    .document = &BiogasPlant::invoice_doc_number,
    .notes = {"Biogas Plant %1 (%2 · %3 m³ · NEMA %4)",
              {&BiogasPlant::digester_project_number, &BiogasPlant::digester_dome_and_chp_spec,
               {&BiogasPlant::digester_volume_m3, 1}, &BiogasPlant::nema_commissioning_ref}},
    .lines = {{{"%1 — Biogas Digester & CHP Commissioning (%2 m³)",
                {&BiogasPlant::digester_project_number, {&BiogasPlant::digester_volume_m3, 1}}},
               "plant"}},
    .summary = {"Commissioned %1 (%2 · %3 · %4 %5)",
                {&BiogasPlant::digester_project_number, &BiogasPlant::farm_or_agro_industrial_client,
                 &BiogasPlant::nema_commissioning_ref, &BiogasPlant::currency, Arg<BiogasPlant>::amount(0)}},
    .firstCheck = "Enter farm/agro-industrial client and valid biogas digester dome rate.",
    .failure = "Failed to issue biogas digester commissioning invoice.", .auditType = "biogas_plant_commissioned"};

using CharterFlight = CharterAviationFlightJob;
// A receipt records how it was paid, and this is the one policy in the file that names a fallback
// method, Bank Transfer.
ZUVENIKA_INDUSTRY_BILL(VaultDatabase::getCharterAviationFlightJobs, VaultDatabase::sharedCharterAviationFlightJobs,
                       VaultDatabase::clearKcaaAndBillCharterFlight, kCharterFlightPolicy);
// The floor is half a block hour: 0.3 hours at 1,000 per hour cost 0.5 × 1,000 = 500 plus the
// landing fees, and the texts show 0.3 hrs. An entry in .lines nests three levels of braces: the
// list, the line with its unit, and the text with its arguments. Keep them when adding a line, or
// the unit no longer sits beside its text.
const Policy<CharterFlight> industry::kCharterFlightPolicy{
    .party = &CharterFlight::passenger_or_safari_operator,
    .amount = {.quantity = &CharterFlight::block_flight_hours, .floor = 0.5,
               .rate = &CharterFlight::rate_per_block_hour, .fee = &CharterFlight::landing_and_navigation_fees},
    .gate = {.flag = &CharterFlight::kcaa_release_to_service_signed,
             .reference = &CharterFlight::kcaa_crs_and_flight_plan_ref,
             .text = "KCAA Airworthiness Release Gate Blocked: Signed Release-to-Service (CRS) and KCAA flight-plan "
                     "reference are required before charter dispatch.",
             .sample = "KCAA-CRS-5YBSK-2026-712"},
    .variant = Variant::Receipt, .fallbackMethod = "Bank Transfer", .document = &CharterFlight::receipt_doc_number,
    .notes = {"Charter Flight %1 (%2 · %3 hrs · CRS %4)",
              {&CharterFlight::charter_flight_number, &CharterFlight::aircraft_tail_and_route_spec,
               {&CharterFlight::block_flight_hours, 1}, &CharterFlight::kcaa_crs_and_flight_plan_ref}},
    .lines = {{{"%1 — Charter Block Hours & Landing Fees (%2 hrs)",
                {&CharterFlight::charter_flight_number, {&CharterFlight::block_flight_hours, 1}}},
               "flight"}},
    .summary = {"Cleared %1 (%2 · %3 · %4 %5)",
                {&CharterFlight::charter_flight_number, &CharterFlight::passenger_or_safari_operator,
                 &CharterFlight::kcaa_crs_and_flight_plan_ref, &CharterFlight::currency,
                 Arg<CharterFlight>::amount(0)}},
    .firstCheck = "Enter passenger/safari operator and valid charter block-hour rate.",
    .failure = "Failed to issue charter aviation receipt.", .auditType = "charter_flight_kcaa_cleared"};

using TherapySession = DialysisInfusionSessionJob;
// A count of one or fewer bills one session, as raising it to a minimum of one does.
ZUVENIKA_INDUSTRY_BILL(VaultDatabase::getDialysisInfusionSessionJobs, VaultDatabase::sharedDialysisInfusionSessionJobs,
                       VaultDatabase::verifyRxVitalsAndBillTherapySession, kDialysisSessionPolicy);
// The texts keep the stored count even where the amount is raised to one session: a stored 0 at
// 9,000 per session is charged 9,000 plus the consumables fee, and the line still ends in (0x).
// Three sessions with a fee of 2,000 come to 29,000, since the fee is added once. Arg::amount(0)
// in the summary is the computed amount without decimals, while the member pointers around it read
// the record itself.
const Policy<TherapySession> industry::kDialysisSessionPolicy{
    .party = &TherapySession::patient_or_medical_panel_name,
    .amount = {.count = &TherapySession::sessions_billed, .rate = &TherapySession::fee_per_session,
               .fee = &TherapySession::lab_and_consumables_fee},
    .gate = {.flag = &TherapySession::specialist_rx_and_vitals_cleared, .reference = &TherapySession::nephrologist_rx_ref,
             .text = "Clinical Specialist Rx Gate Blocked: Valid nephrologist/specialist prescription reference and "
                     "pre-session vitals clearance are required.",
             .sample = "KMPDC-NEPH-RX-2026-504"},
    .variant = Variant::Receipt, .document = &TherapySession::receipt_doc_number,
    .notes = {"Dialysis/Infusion %1 (%2 · %3 sessions · Rx %4)",
              {&TherapySession::session_job_number, &TherapySession::therapy_and_consumables_spec,
               &TherapySession::sessions_billed, &TherapySession::nephrologist_rx_ref}},
    .lines = {{{"%1 — Dialysis/HBOT Sessions & Consumables (%2x)",
                {&TherapySession::session_job_number, &TherapySession::sessions_billed}},
               "pkg"}},
    .summary = {"Billed %1 (%2 · %3 · %4 %5)",
                {&TherapySession::session_job_number, &TherapySession::patient_or_medical_panel_name,
                 &TherapySession::nephrologist_rx_ref, &TherapySession::currency, Arg<TherapySession>::amount(0)}},
    .firstCheck = "Enter patient/medical panel name and valid therapy session rate.",
    .failure = "Failed to issue dialysis/infusion therapy receipt.", .auditType = "dialysis_session_billed"};

} // namespace zuvenika
