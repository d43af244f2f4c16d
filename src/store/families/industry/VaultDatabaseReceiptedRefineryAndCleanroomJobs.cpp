// Refined edible oil and cleanroom validations: data for the verify-and-bill kit, each a paid
// receipt ("Bank Transfer" unless the caller names a method) once its gate is met.
#include "store/families/industry/IndustryKit.h"
#include "store/families/industry/ReceiptedRefineryAndCleanroomJobs.h"

namespace zuvenika {

using namespace industry;

using OilBatch = EdibleOilRefineryBatch;
// The method bound here works from the policy below alone; this file adds no functions of its own.
// A change of price, limit or wording is therefore a change of data.
ZUVENIKA_INDUSTRY_BILL(VaultDatabase::getEdibleOilRefineryBatches, VaultDatabase::sharedEdibleOilRefineryBatches,
                       VaultDatabase::verifyFfaAndBillRefinedOil, kOilRefineryPolicy);
// The acid limit is in percent, so 0.12 means 0.12 percent and not 12. The figure stands in the
// refusal text as well as in atMost, and both must change together. Texts print the measure to two
// decimals, as the limit itself has two: with one, readings on either side of 0.15 could look
// alike. The fee is charged once per batch: 20 tonnes at 900 plus 150 come to 18150.
const Policy<OilBatch> industry::kOilRefineryPolicy{
    .party = &OilBatch::fmcg_distributor_or_soap_maker,
    .amount = {.quantity = &OilBatch::metric_tonnes_refined, .floor = 1, .rate = &OilBatch::price_per_refined_tonne,
               .fee = &OilBatch::bleaching_and_ffa_lab_fee},
    .gate = {.measure = &OilBatch::free_fatty_acid_percent, .atMost = 0.15,
             .reference = &OilBatch::kebs_fortification_cert_ref,
             .text = "Edible-Oil Refinery FFA Gate Blocked: Free Fatty Acid (FFA) titration <= 0.15% and KEBS "
                     "Vitamin-A fortification ref are required before tanker dispatch.",
             .sample = "KEBS-OIL-FFA-2026-622"},
    .variant = Variant::Receipt, .fallbackMethod = "Bank Transfer", .document = &OilBatch::receipt_doc_number,
    .notes = {"Oil Refinery %1 (%2 · %3% FFA · %4)",
              {&OilBatch::refinery_batch_number, &OilBatch::refined_oil_and_tanker_spec,
               {&OilBatch::free_fatty_acid_percent, 2}, &OilBatch::kebs_fortification_cert_ref}},
    .lines = {{{"%1 — RBD Fortified Edible Oil Tanker Dispatch (%2 MT · %3% FFA)",
                {&OilBatch::refinery_batch_number, {&OilBatch::metric_tonnes_refined, 1},
                 {&OilBatch::free_fatty_acid_percent, 2}}},
               "batch"}},
    .summary = {"Dispatched %1 (%2 · %3% FFA · %4 %5)",
                {&OilBatch::refinery_batch_number, &OilBatch::fmcg_distributor_or_soap_maker,
                 {&OilBatch::free_fatty_acid_percent, 2}, &OilBatch::currency, Arg<OilBatch>::amount(0)}},
    .firstCheck = "Enter FMCG distributor/soap maker and valid refined oil tonnage pricing.",
    .failure = "Failed to issue refined oil refinery receipt.", .auditType = "edible_oil_ffa_kebs_cleared",
    .money = FamilyMoney::Kind::Goods};

using Cleanroom = CleanroomHepaValidationJob;
// As with the oil batches, the getters and the billing method share a single policy, so listing
// and billing cannot drift to different record types.
ZUVENIKA_INDUSTRY_BILL(VaultDatabase::getCleanroomHepaValidationJobs, VaultDatabase::sharedCleanroomHepaValidationJobs,
                       VaultDatabase::verifyParticleCountAndBillCleanroom, kCleanroomPolicy);
// Filters are whole pieces, so the amount uses count where the oil policy uses a quantity with a
// floor. The report fee is added once, whatever the number of filters: 12 at 80 plus 250 make
// 1210. The gate wants both a particle count of no more than 352000 and a validator reference; the
// limit is spelled out again in the refusal text, so edit the two together.
const Policy<Cleanroom> industry::kCleanroomPolicy{
    .party = &Cleanroom::pharma_or_semicon_facility_client,
    .amount = {.count = &Cleanroom::hepa_filters_validated, .rate = &Cleanroom::rate_per_hepa_filter_test,
               .fee = &Cleanroom::laser_particle_count_and_report_fee},
    .gate = {.measure = &Cleanroom::particle_count_per_cubic_meter, .atMost = 352000,
             .reference = &Cleanroom::iso14644_validator_cert_ref,
             .text = "ISO-14644 Cleanroom Particle Gate Blocked: Airborne 0.5um particle count <= 352,000/m3 and "
                     "certified cleanroom validator ref are required before handover.",
             .sample = "ISO14644-CL7-HEPA-2026-294"},
    .variant = Variant::Receipt, .fallbackMethod = "Bank Transfer", .document = &Cleanroom::receipt_doc_number,
    .notes = {"Cleanroom ISO-7 %1 (%2 · %3/m3 · %4)",
              {&Cleanroom::cleanroom_cert_number, &Cleanroom::iso_class_and_hepa_spec,
               {&Cleanroom::particle_count_per_cubic_meter, 0}, &Cleanroom::iso14644_validator_cert_ref}},
    .lines = {{{"%1 — ISO-14644 Class-7 HEPA DOP & Particle Validation (%2 filters)",
                {&Cleanroom::cleanroom_cert_number, &Cleanroom::hepa_filters_validated}},
               "suite"}},
    .summary = {"Certified %1 (%2 · %3/m3 · %4 %5)",
                {&Cleanroom::cleanroom_cert_number, &Cleanroom::pharma_or_semicon_facility_client,
                 {&Cleanroom::particle_count_per_cubic_meter, 0}, &Cleanroom::currency, Arg<Cleanroom>::amount(0)}},
    .firstCheck = "Enter pharma/electronics facility client and valid HEPA validation rate.",
    .failure = "Failed to issue cleanroom HEPA validation receipt.", .auditType = "cleanroom_iso14644_hepa_cleared"};

} // namespace zuvenika
