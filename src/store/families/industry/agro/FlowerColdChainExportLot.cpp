/*
 * Bills a packed flower lot through a declarative policy: the code holds no steps of its own, only
 * the data that the shared invoicing macro is given. The policy names the fields that supply the
 * buyer, the price, the temperature and certificate gate, the texts and the place for the invoice
 * number. A change of rule is therefore made in the policy, and a renamed record field has to be
 * followed there.
 */
#include "store/families/industry/agro/AgroOperations.h"
#include "store/families/industry/agro/FlowerColdChainExportLot.h"

namespace zuvenika {

using FlowerLot = FlowerColdChainExportLot;
ZUVENIKA_INDUSTRY_INVOICE(AgroVault::getFlowerColdChainExportLots, AgroVault::sharedFlowerColdChainExportLots,
                          AgroVault::verifyColdChainAndInvoiceFlowerLot, kColdChainFlowerPolicy);
// By default 240 cartons at 6,800 give 1,632,000, and the fee of 68,000 brings the total to
// 1,700,000. The gate limit is an upper one, so the default 2.6 C is within it. The limit also
// stands as words in the gate text, so change the two together.
const Policy<FlowerLot> industry::kColdChainFlowerPolicy{
    .party = &FlowerLot::eu_auction_or_air_freight_buyer,
    .amount = {.count = &FlowerLot::export_cartons_packed, .rate = &FlowerLot::fob_price_per_carton,
               .fee = &FlowerLot::vacuum_precool_and_phyto_fee},
    .gate = {.measure = &FlowerLot::packhouse_core_temp_celsius, .atMost = 4,
             .reference = &FlowerLot::kephis_phytosanitary_cert_ref,
             .text = "KEPHIS Cold-Chain Phytosanitary Gate Blocked: Packhouse core temp <= 4.0 C and valid KEPHIS "
                     "phytosanitary certificate ref are required before export.", .sample = "KEPHIS-PHYTO-NBO-2026-639"},
    .document = &FlowerLot::invoice_doc_number,
    .notes = {"Flower Cold-Chain %1 (%2 · %3 C · %4)",
              {&FlowerLot::phyto_export_number, &FlowerLot::cultivar_and_cold_box_spec,
               {&FlowerLot::packhouse_core_temp_celsius, 1}, &FlowerLot::kephis_phytosanitary_cert_ref}},
    .lines = {{{"%1 — Cut-Flower Export Cold-Chain & KEPHIS Release (%2 cartons · %3 C)",
                {&FlowerLot::phyto_export_number, &FlowerLot::export_cartons_packed,
                 {&FlowerLot::packhouse_core_temp_celsius, 1}}}, "lot"}},
    .summary = {"Exported %1 (%2 · %3 C · %4 %5)",
                {&FlowerLot::phyto_export_number, &FlowerLot::eu_auction_or_air_freight_buyer,
                 {&FlowerLot::packhouse_core_temp_celsius, 1}, &FlowerLot::currency, Arg<FlowerLot>::amount(0)}},
    .firstCheck = "Enter EU auction/air-freight buyer and valid export carton pricing.",
    .failure = "Failed to issue cut-flower export invoice.", .auditType = "flower_coldchain_kephis_cleared",
    .money = FamilyMoney::Kind::Goods};

} // namespace zuvenika
