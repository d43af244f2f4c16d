// Bottled water filling, stage rigging, herd vaccination, boreholes, carbon offsets and boiler
// lagging: data for the verify-and-bill kit, each an unpaid invoice or a paid receipt once its gate
// is met.
#include "store/families/industry/IndustryKit.h"
#include "store/families/industry/QuantityRateAndFeeJobs.h"

namespace zuvenika {

using namespace industry;

using FillingBatch = BottledWaterFillingBatch;
// The notes and the summary say "0 CFU" also when a caller switched the gate off: every dialog
// asks for the count, and the dispatch papers print the cleared figure.
ZUVENIKA_INDUSTRY_INVOICE(VaultDatabase::getBottledWaterFillingBatches, VaultDatabase::sharedBottledWaterFillingBatches,
                          VaultDatabase::verifyMicrobialZeroAndInvoiceWater, kFillingBatchPolicy);
// The gate works on a measured count instead of a flag: with .atMost at 0 a reading of 0 meets the
// limit and a reading of 1 does not, as the gate text says. "0 CFU" in the two templates is fixed
// text and takes no argument, so the placeholders run on past it: in the summary %3 is the lab
// certificate, %4 the currency and %5 the amount. No .minimum is given for the cases, so that
// member keeps its default.
const Policy<FillingBatch> industry::kFillingBatchPolicy{
    .party = &FillingBatch::distributor_or_retail_chain,
    .amount = {.count = &FillingBatch::cases_produced, .rate = &FillingBatch::price_per_case,
               .fee = &FillingBatch::palletizing_and_kebs_stamp_fee},
    .gate = {.measure = &FillingBatch::coliform_cfu_per_100ml, .atMost = 0,
             .reference = &FillingBatch::kebs_batch_lab_cert_ref,
             .text = "KEBS Microbial Lab Gate Blocked: Zero-coliform (0 CFU/100mL) lab clearance and KEBS batch cert "
                     "reference are required before pallet dispatch.", .sample = "KEBS-SM-WTR-2026-8812"},
    .document = &FillingBatch::invoice_doc_number,
    .notes = {"Bottled Water Batch %1 (%2 · %3 cases · 0 CFU · KEBS %4)",
              {&FillingBatch::filling_batch_number, &FillingBatch::bottle_sku_and_pallet_spec,
               &FillingBatch::cases_produced, &FillingBatch::kebs_batch_lab_cert_ref}},
    .lines = {{{"%1 — Bottled Water Filling & KEBS Pallet Dispatch (%2 cases)",
                {&FillingBatch::filling_batch_number, &FillingBatch::cases_produced}}, "batch"}},
    .summary = {"Released %1 (%2 · 0 CFU · %3 · %4 %5)",
                {&FillingBatch::filling_batch_number, &FillingBatch::distributor_or_retail_chain,
                 &FillingBatch::kebs_batch_lab_cert_ref, &FillingBatch::currency, Arg<FillingBatch>::amount(0)}},
    .firstCheck = "Enter distributor/retail chain and valid bottled water case rate.",
    .failure = "Failed to issue bottled water filling batch invoice.", .auditType = "bottled_water_kebs_released",
    .money = FamilyMoney::Kind::Goods};

using RiggingOrder = ConcertStageRiggingOrder;
// The policy named here sets Variant::Receipt, which the receipt form of the macro is paired with
// throughout these families. The policy's type and the record type behind the three members have
// to be the same job type.
ZUVENIKA_INDUSTRY_BILL(VaultDatabase::getConcertStageRiggingOrders, VaultDatabase::sharedConcertStageRiggingOrders,
                       VaultDatabase::certifyLoadAndBillStageRigging, kStageRiggingPolicy);
// In the notes "%3d" is placeholder 3 followed by the letter d for days, not a printf conversion:
// a booking of 3 days reads "3d" there and "(3 days)" in the line, where the same field is %2. The
// single flag covers both the load test and the electrical sign-off, so the gate text has to name
// both for the user to know what is needed. The fallback method is given explicitly because this
// family bills as a paid receipt.
const Policy<RiggingOrder> industry::kStageRiggingPolicy{
    .party = &RiggingOrder::promoter_or_event_client,
    .amount = {.count = &RiggingOrder::show_days_booked, .rate = &RiggingOrder::rate_per_show_day,
               .fee = &RiggingOrder::generator_and_crew_fee},
    .gate = {.flag = &RiggingOrder::rigger_load_and_power_safe_signed, .reference = &RiggingOrder::safety_cert_ref,
             .text = "Stage Rigging & Power Safety Gate Blocked: Certified rigger load-test and 3-phase electrical "
                     "safety sign-off are required before show handover.", .sample = "EPRA-RIG-SAFE-2026-619"},
    .variant = Variant::Receipt, .fallbackMethod = "Bank Transfer", .document = &RiggingOrder::receipt_doc_number,
    .notes = {"Concert Stage Rig %1 (%2 · %3d · Safety %4)",
              {&RiggingOrder::rigging_order_number, &RiggingOrder::stage_audio_and_led_spec,
               &RiggingOrder::show_days_booked, &RiggingOrder::safety_cert_ref}},
    .lines = {{{"%1 — Stage Rigging, Audio & LED Wall Rental (%2 days)",
                {&RiggingOrder::rigging_order_number, &RiggingOrder::show_days_booked}}, "event"}},
    .summary = {"Certified %1 (%2 · %3 · %4 %5)",
                {&RiggingOrder::rigging_order_number, &RiggingOrder::promoter_or_event_client,
                 &RiggingOrder::safety_cert_ref, &RiggingOrder::currency, Arg<RiggingOrder>::amount(0)}},
    .firstCheck = "Enter event promoter client and valid show-day stage rigging rate.",
    .failure = "Failed to issue concert stage rigging receipt.", .auditType = "concert_stage_rigging_certified"};

using VetJob = LivestockVetVaccinationJob;
// The getter, the shared getter and the verifying call must all belong to this one record type,
// since the policy passed last reaches its data through VetJob member pointers.
ZUVENIKA_INDUSTRY_BILL(VaultDatabase::getLivestockVetVaccinationJobs, VaultDatabase::sharedLivestockVetVaccinationJobs,
                       VaultDatabase::verifyKvbAndBillLivestockVet, kHerdVaccinationPolicy);
// This receipt policy gives no .fallbackMethod, unlike the stage rigging one, so the default of
// Policy applies. The flag records the vial check while the licence is held as the gate's
// reference, and the gate text asks for both. The reference is printed twice under different
// numbers, as %4 in the notes and %3 in the summary; inserting an argument in either list shifts
// the numbers after it in that template only.
const Policy<VetJob> industry::kHerdVaccinationPolicy{
    .party = &VetJob::ranch_or_dairy_farm_client,
    .amount = {.count = &VetJob::animals_vaccinated, .rate = &VetJob::fee_per_head,
               .fee = &VetJob::vet_callout_and_cold_chain_fee},
    .gate = {.flag = &VetJob::cold_chain_vial_verified, .reference = &VetJob::kvb_vet_license_ref,
             .text = "KVB Veterinary & Cold-Chain Gate Blocked: Registered KVB vet license and 2-8C vaccine vial batch "
                     "verification are required before herd sign-off.", .sample = "KVB-VET-DR-2026-1142"},
    .variant = Variant::Receipt, .document = &VetJob::receipt_doc_number,
    .notes = {"Livestock Vet %1 (%2 · %3 head · KVB %4)",
              {&VetJob::vet_job_number, &VetJob::vaccine_and_herd_spec, &VetJob::animals_vaccinated,
               &VetJob::kvb_vet_license_ref}},
    .lines = {{{"%1 — Herd Vaccination & Cold-Chain Callout (%2 head)",
                {&VetJob::vet_job_number, &VetJob::animals_vaccinated}}, "herd"}},
    .summary = {"Vaccinated %1 (%2 · %3 · %4 %5)", {&VetJob::vet_job_number, &VetJob::ranch_or_dairy_farm_client,
                &VetJob::kvb_vet_license_ref, &VetJob::currency, Arg<VetJob>::amount(0)}},
    .firstCheck = "Enter ranch/dairy farm client and valid per-head vaccination rate.",
    .failure = "Failed to issue livestock veterinary receipt.", .auditType = "livestock_vet_vaccinated"};

using Borehole = BoreholeDrillingProject;
// An unpaid invoice is issued here, so the policy below has no .variant and no .fallbackMethod and
// stores its number in invoice_doc_number.
ZUVENIKA_INDUSTRY_INVOICE(VaultDatabase::getBoreholeDrillingProjects, VaultDatabase::sharedBoreholeDrillingProjects,
                          VaultDatabase::verifyWraAndInvoiceBorehole, kBoreholeProjectPolicy);
// Drilled depth is a .quantity with a .floor of 10, higher than the floor of 1 used for the carbon
// and lagging jobs. In "%3m" and "%2m" the m is plain text for metres after the placeholder. The
// depth is passed with the second value 1 in both the notes and the line, and the two should stay
// alike so that the papers agree. The summary leaves the depth out and gives the permit number as
// %3 instead. The permit and the yield log share one flag.
const Policy<Borehole> industry::kBoreholeProjectPolicy{
    .party = &Borehole::estate_or_farm_client,
    .amount = {.quantity = &Borehole::drilled_meters, .floor = 10, .rate = &Borehole::rate_per_meter,
               .fee = &Borehole::hydro_survey_and_pump_test_fee},
    .gate = {.flag = &Borehole::wra_permit_and_yield_log_verified, .reference = &Borehole::wra_permit_number,
             .text = "WRA Borehole Permit Gate Blocked: Valid WRA drilling authorization and 24-hour pump-test yield "
                     "log are required before borehole handover.", .sample = "WRA-DRL-NRB-2026-448"},
    .document = &Borehole::invoice_doc_number,
    .notes = {"Borehole Drilling %1 (%2 · %3m · WRA %4)",
              {&Borehole::borehole_project_number, &Borehole::casing_and_yield_spec, {&Borehole::drilled_meters, 1},
               &Borehole::wra_permit_number}},
    .lines = {{{"%1 — Borehole Drilling, Casing & 24hr Pump-Test (%2m)",
                {&Borehole::borehole_project_number, {&Borehole::drilled_meters, 1}}}, "well"}},
    .summary = {"Commissioned %1 (%2 · %3 · %4 %5)",
                {&Borehole::borehole_project_number, &Borehole::estate_or_farm_client, &Borehole::wra_permit_number,
                 &Borehole::currency, Arg<Borehole>::amount(0)}},
    .firstCheck = "Enter estate/farm client and valid per-meter borehole drilling rate.",
    .failure = "Failed to issue borehole drilling handover invoice.", .auditType = "borehole_wra_commissioned"};

using CarbonBatch = CarbonCreditMrvBatch;
// The policy is a const object in namespace industry while the three functions are members of
// VaultDatabase; the using directive above lets the macro argument name it without a prefix. The
// definition below still needs the prefix, because a bare name there would create a separate
// constant in zuvenika.
ZUVENIKA_INDUSTRY_INVOICE(VaultDatabase::getCarbonCreditMrvBatches, VaultDatabase::sharedCarbonCreditMrvBatches,
                          VaultDatabase::verifyMrvAndInvoiceCarbonOffsets, kCarbonMrvPolicy);
// Tonnes are passed with the second value 0, where metres and square metres in this file use 1,
// and the notes and the line use the same pair so that they show the same figure. The serial
// reference belongs to the gate and is also printed as %4 in the notes and %3 in the summary, so
// the papers quote the very field that the gate refers to. The amount is the last summary
// argument, after the currency, which makes the text end in currency and then figure.
const Policy<CarbonBatch> industry::kCarbonMrvPolicy{
    .party = &CarbonBatch::offset_buyer_or_corporate_esg,
    .amount = {.quantity = &CarbonBatch::verified_tonnes_co2e, .floor = 1, .rate = &CarbonBatch::price_per_tonne_co2e,
               .fee = &CarbonBatch::mrv_audit_and_registry_fee},
    .gate = {.flag = &CarbonBatch::independent_mrv_and_serial_retired,
             .reference = &CarbonBatch::verra_registry_serial_ref,
             .text = "Carbon MRV Registry Gate Blocked: Independent MRV verification and Verra/Gold-Standard vintage "
                     "serial reference are required before settlement.", .sample = "VCS-KE-2026-0001-2500"},
    .document = &CarbonBatch::invoice_doc_number,
    .notes = {"Carbon MRV %1 (%2 · %3 tCO2e · Serial %4)",
              {&CarbonBatch::carbon_batch_number, &CarbonBatch::vintage_and_registry_spec,
               {&CarbonBatch::verified_tonnes_co2e, 0}, &CarbonBatch::verra_registry_serial_ref}},
    .lines = {{{"%1 — Verified Carbon Offset Vintage & MRV Audit (%2 tCO2e)",
                {&CarbonBatch::carbon_batch_number, {&CarbonBatch::verified_tonnes_co2e, 0}}}, "vintage"}},
    .summary = {"Settled %1 (%2 · %3 · %4 %5)",
                {&CarbonBatch::carbon_batch_number, &CarbonBatch::offset_buyer_or_corporate_esg,
                 &CarbonBatch::verra_registry_serial_ref, &CarbonBatch::currency, Arg<CarbonBatch>::amount(0)}},
    .firstCheck = "Enter corporate ESG offset buyer and valid verified tCO2e rate.",
    .failure = "Failed to issue carbon credit MRV settlement invoice.", .auditType = "carbon_credit_mrv_settled"};

using Lagging = ThermalBoilerLaggingProject;
// Same pairing as the other invoice families: the macro gets a policy without .variant, and the
// number goes to invoice_doc_number.
ZUVENIKA_INDUSTRY_INVOICE(VaultDatabase::getThermalBoilerLaggingProjects,
                          VaultDatabase::sharedThermalBoilerLaggingProjects,
                          VaultDatabase::certifyDoshAndInvoiceBoilerLagging, kBoilerLaggingPolicy);
// One flag stands for the boiler certificate check and the lagging sign-off, and the certificate
// reference is kept beside it as a separate field. The gate text is built from two adjacent
// literals that the language joins with nothing in between, so the space at the end of the first
// one keeps "hot-surface" and "lagging" apart. The area uses the second value 1 in both places
// where it is printed. Members not listed here, such as .variant and .money, keep the defaults of
// Policy.
const Policy<Lagging> industry::kBoilerLaggingPolicy{
    .party = &Lagging::factory_or_plant_client,
    .amount = {.quantity = &Lagging::insulated_area_sqm, .floor = 1, .rate = &Lagging::rate_per_sqm,
               .fee = &Lagging::dosh_hydro_test_and_refractory_fee},
    .gate = {.flag = &Lagging::dosh_pressure_vessel_cert_verified, .reference = &Lagging::dosh_boiler_cert_ref,
             .text = "DOSH Pressure-Vessel Gate Blocked: Valid DOSH boiler inspection certificate and hot-surface "
                     "lagging sign-off are required before handover.", .sample = "DOSH-PV-BLR-2026-812"},
    .document = &Lagging::invoice_doc_number,
    .notes = {"Boiler Lagging %1 (%2 · %3 sqm · DOSH %4)",
              {&Lagging::lagging_project_number, &Lagging::insulation_and_refractory_spec,
               {&Lagging::insulated_area_sqm, 1}, &Lagging::dosh_boiler_cert_ref}},
    .lines = {{{"%1 — Steam Boiler Lagging & Refractory Lining (%2 sqm)",
                {&Lagging::lagging_project_number, {&Lagging::insulated_area_sqm, 1}}}, "job"}},
    .summary = {"Certified %1 (%2 · %3 · %4 %5)",
                {&Lagging::lagging_project_number, &Lagging::factory_or_plant_client, &Lagging::dosh_boiler_cert_ref,
                 &Lagging::currency, Arg<Lagging>::amount(0)}},
    .firstCheck = "Enter factory/plant client and valid thermal lagging sq-meter rate.",
    .failure = "Failed to issue thermal boiler lagging invoice.", .auditType = "boiler_lagging_dosh_certified"};

} // namespace zuvenika
