/*
 * Sets up the invoicing of seed lots as data for the shared industry flow. The macro connects the
 * getter, the shared list and the invoicing operation with the policy, and the policy points at
 * the record's members for the price, the gate and the printed texts.
 */
#include "store/families/industry/agro/AgroOperations.h"
#include "store/families/industry/agro/CertifiedHybridSeedLot.h"

namespace zuvenika {

using SeedLot = CertifiedHybridSeedLot;
ZUVENIKA_INDUSTRY_INVOICE(AgroVault::getCertifiedHybridSeedLots, AgroVault::sharedCertifiedHybridSeedLots,
                          AgroVault::verifyGerminationAndInvoiceSeeds, kSeedLotPolicy);
// The defaults give 2500 x 560 + 80000 = 1480000. The gate asks for the germination rate and the
// lot tag together; the tag has no default, so the default rate of 92.5 does not open the gate
// alone. The 85.0 limit is written again in the gate's text. In the texts, the second percent sign
// of a mark such as %4% is a literal one.
const Policy<SeedLot> industry::kSeedLotPolicy{
    .party = &SeedLot::agro_dealer_or_coop_buyer,
    .amount = {.count = &SeedLot::packets_dispatched, .rate = &SeedLot::price_per_packet,
               .fee = &SeedLot::seed_dressing_and_kephis_tag_fee},
    .gate = {.measure = &SeedLot::germination_rate_percent, .atLeast = 85.0, .reference = &SeedLot::kephis_lot_cert_tag_ref,
             .text = "KEPHIS Seed Germination Gate Blocked: Minimum 85.0% lab germination rate and KEPHIS certification "
                     "lot tag are required before dispatch.", .sample = "KEPHIS-SED-LOT-2026-883"},
    .document = &SeedLot::invoice_doc_number,
    .notes = {"Hybrid Seed Lot %1 (%2 · %3 pkts · Germ %4% · %5)",
              {&SeedLot::seed_lot_number, &SeedLot::hybrid_variety_and_pack_spec, &SeedLot::packets_dispatched,
               {&SeedLot::germination_rate_percent, 1}, &SeedLot::kephis_lot_cert_tag_ref}},
    .lines = {{{"%1 — Certified Hybrid Seed Lot (%2 packets · %3% Germ)",
                {&SeedLot::seed_lot_number, &SeedLot::packets_dispatched, {&SeedLot::germination_rate_percent, 1}}},
               "lot"}},
    .summary = {"Dispatched %1 (%2 · %3% Germ · %4 %5)",
                {&SeedLot::seed_lot_number, &SeedLot::agro_dealer_or_coop_buyer, {&SeedLot::germination_rate_percent, 1},
                 &SeedLot::currency, Arg<SeedLot>::amount(0)}},
    .firstCheck = "Enter agro-dealer/coop buyer and valid hybrid seed packet rate.",
    .failure = "Failed to issue hybrid seed lot invoice.", .auditType = "hybrid_seed_kephis_dispatched",
    .money = FamilyMoney::Kind::Goods};

} // namespace zuvenika
