/*
 * Settles a bunkering order with a receipt for the fuel delivered and the ship stores. The macro
 * ties the vault's getters and its billing operation to the policy, which says how the amount is
 * reckoned, what must be signed and how the texts read. The fuel is priced by the ton, while the
 * stores come in as one flat sum.
 */
#include "store/families/industry/transport/MarineShipBunkeringOrder.h"
#include "store/families/industry/transport/TransportOperations.h"

namespace zuvenika {

using BunkerOrder = MarineShipBunkeringOrder;
ZUVENIKA_INDUSTRY_BILL(TransportVault::getMarineShipBunkeringOrders, TransportVault::sharedMarineShipBunkeringOrders,
                       TransportVault::signBdnAndBillShipBunkering, kShipBunkeringPolicy);
const Policy<BunkerOrder> industry::kShipBunkeringPolicy{
    .party = &BunkerOrder::vessel_name_and_imo,
    .amount = {.quantity = &BunkerOrder::metric_tons_delivered, .floor = 0.5, .rate = &BunkerOrder::price_per_metric_ton,
               .fee = &BunkerOrder::ship_stores_and_chandling_fee},
    .gate = {.flag = &BunkerOrder::master_bdn_signed_and_kpa_cleared, .reference = &BunkerOrder::kpa_bunker_clearance_ref,
             .text = "KPA Maritime BDN Gate Blocked: Signed Master Bunker Delivery Note and KPA port clearance ref are "
                     "required.", .sample = "KPA-BDN-2026-3308"},
    .variant = Variant::Receipt, .fallbackMethod = "Bank Transfer", .document = &BunkerOrder::receipt_doc_number,
    .notes = {"Marine Bunkering & Stores %1 (%2 · %3 MT · KPA %4)",
              {&BunkerOrder::bunker_order_number, &BunkerOrder::fuel_grade_and_berth_spec,
               {&BunkerOrder::metric_tons_delivered, 1}, &BunkerOrder::kpa_bunker_clearance_ref}},
    .lines = {{{"%1 — Marine Fuel Bunkering & Ship Chandling (%2 MT)",
                {&BunkerOrder::bunker_order_number, {&BunkerOrder::metric_tons_delivered, 1}}}, "bdn"}},
    .summary = {"Settled %1 (%2 · %3 MT · %4 %5)",
                {&BunkerOrder::bunker_order_number, &BunkerOrder::vessel_name_and_imo,
                 {&BunkerOrder::metric_tons_delivered, 1}, &BunkerOrder::currency, Arg<BunkerOrder>::amount(0)}},
    .firstCheck = "Enter vessel name/IMO and valid bunkering & ship-stores billing.",
    .failure = "Failed to issue marine bunkering receipt.", .auditType = "marine_bunkering_settled",
    .money = FamilyMoney::Kind::Goods};

} // namespace zuvenika
