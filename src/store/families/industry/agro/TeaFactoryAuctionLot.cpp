/*
 * Invoices a graded tea lot from a declarative policy: who pays, how the sum is built, what must
 * be proved first and how the documents read. The macro joins that policy to AgroVault's two read
 * functions and its invoicing operation. No step is coded here, so a change to price, gate or
 * wording is a change to the policy's values.
 */
#include "store/families/industry/agro/AgroOperations.h"
#include "store/families/industry/agro/TeaFactoryAuctionLot.h"

namespace zuvenika {

using TeaLot = TeaFactoryAuctionLot;
ZUVENIKA_INDUSTRY_INVOICE(AgroVault::getTeaFactoryAuctionLots, AgroVault::sharedTeaFactoryAuctionLots,
                          AgroVault::verifyMoistureAndInvoiceTeaLot, kTeaAuctionLotPolicy);
// With the record's defaults, 4,800 kg at 360 is 1,728,000, and the 72,000 fee makes 1,800,000. A
// lot of 4 kg is charged as 10. Moisture of exactly 3.5 still passes, but the cup-grade reference
// is needed as well. The limit is also written out in the gate's text, so change both together.
const Policy<TeaLot> industry::kTeaAuctionLotPolicy{
    .party = &TeaLot::mombasa_broker_or_export_buyer,
    .amount = {.quantity = &TeaLot::net_kilograms_graded, .floor = 10, .rate = &TeaLot::auction_price_per_kg,
               .fee = &TeaLot::warehousing_and_tasting_fee},
    .gate = {.measure = &TeaLot::fired_moisture_percent, .atMost = 3.5, .reference = &TeaLot::tea_taster_cup_grade_ref,
             .text = "Tea Auction Moisture & Cup-Grade Gate Blocked: Fired moisture <= 3.5% and certified Mombasa "
                     "tea-taster cup-grade ref are required before dispatch.", .sample = "EATTA-MSA-BP1-2026-714"},
    .document = &TeaLot::invoice_doc_number,
    .notes = {"Tea Auction Lot %1 (%2 · %3% H2O · %4)",
              {&TeaLot::tea_lot_number, &TeaLot::grade_and_paper_sack_spec, {&TeaLot::fired_moisture_percent, 1},
               &TeaLot::tea_taster_cup_grade_ref}},
    .lines = {{{"%1 — Mombasa Auction Tea Lot Dispatch (%2 kg · %3% H2O)",
                {&TeaLot::tea_lot_number, {&TeaLot::net_kilograms_graded, 0}, {&TeaLot::fired_moisture_percent, 1}}},
               "lot"}},
    .summary = {"Dispatched %1 (%2 · %3% H2O · %4 %5)",
                {&TeaLot::tea_lot_number, &TeaLot::mombasa_broker_or_export_buyer, {&TeaLot::fired_moisture_percent, 1},
                 &TeaLot::currency, Arg<TeaLot>::amount(0)}},
    .firstCheck = "Enter Mombasa broker/export buyer and valid auction tea lot pricing.",
    .failure = "Failed to issue tea auction lot invoice.", .auditType = "tea_auction_lot_dispatched",
    .money = FamilyMoney::Kind::Goods};

} // namespace zuvenika
