/*
 * Describes the billing of a refined oil batch as data, with the macro joining the getters and the
 * billing operation to the policy below. The policy selects a receipt rather than an invoice,
 * names the field that keeps its number, and gives a payment method to fall back on. Charge, gate
 * and printed texts draw on the same record fields.
 */
#include "store/families/industry/agro/AgroOperations.h"
#include "store/families/industry/agro/EdibleOilRefineryBatch.h"

namespace zuvenika {

using RefineryBatch = EdibleOilRefineryBatch;
ZUVENIKA_INDUSTRY_BILL(AgroVault::getEdibleOilRefineryBatches, AgroVault::sharedEdibleOilRefineryBatches,
                       AgroVault::verifyFfaAndBillRefinedOil, kOilRefineryPolicy);
// The tonnage has a floor of 1, so 0.4 t is billed as 1 t, while the default 25 t comes to 25 x
// 168000 + 100000 = 4300000. The acid value is printed to two decimals because the limit is 0.15:
// at one decimal the default 0.08 would read as 0.1. That limit also stands in the gate's text.
const Policy<RefineryBatch> industry::kOilRefineryPolicy{
    .party = &RefineryBatch::fmcg_distributor_or_soap_maker,
    .amount = {.quantity = &RefineryBatch::metric_tonnes_refined, .floor = 1, .rate = &RefineryBatch::price_per_refined_tonne,
               .fee = &RefineryBatch::bleaching_and_ffa_lab_fee},
    .gate = {.measure = &RefineryBatch::free_fatty_acid_percent, .atMost = 0.15,
             .reference = &RefineryBatch::kebs_fortification_cert_ref,
             .text = "Edible-Oil Refinery FFA Gate Blocked: Free Fatty Acid (FFA) titration <= 0.15% and KEBS "
                     "Vitamin-A fortification ref are required before tanker dispatch.",
             .sample = "KEBS-OIL-FFA-2026-622"},
    .variant = Variant::Receipt, .fallbackMethod = "Bank Transfer", .document = &RefineryBatch::receipt_doc_number,
    .notes = {"Oil Refinery %1 (%2 · %3% FFA · %4)",
              {&RefineryBatch::refinery_batch_number, &RefineryBatch::refined_oil_and_tanker_spec,
               {&RefineryBatch::free_fatty_acid_percent, 2}, &RefineryBatch::kebs_fortification_cert_ref}},
    .lines = {{{"%1 — RBD Fortified Edible Oil Tanker Dispatch (%2 MT · %3% FFA)",
                {&RefineryBatch::refinery_batch_number, {&RefineryBatch::metric_tonnes_refined, 1},
                 {&RefineryBatch::free_fatty_acid_percent, 2}}},
               "batch"}},
    .summary = {"Dispatched %1 (%2 · %3% FFA · %4 %5)",
                {&RefineryBatch::refinery_batch_number, &RefineryBatch::fmcg_distributor_or_soap_maker,
                 {&RefineryBatch::free_fatty_acid_percent, 2}, &RefineryBatch::currency, Arg<RefineryBatch>::amount(0)}},
    .firstCheck = "Enter FMCG distributor/soap maker and valid refined oil tonnage pricing.",
    .failure = "Failed to issue refined oil refinery receipt.", .auditType = "edible_oil_ffa_kebs_cleared",
    .money = FamilyMoney::Kind::Goods};

} // namespace zuvenika
