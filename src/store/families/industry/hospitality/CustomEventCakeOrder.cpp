/*
 * Bills a cake order with one receipt, by pairing the vault's billing methods with a policy table
 * that names the order's fields for the sum, the sign-off gate, the receipt wording and the audit
 * text.
 */
#include "store/families/industry/hospitality/CustomEventCakeOrder.h"
#include "store/families/industry/hospitality/HospitalityOperations.h"

namespace zuvenika {

using CakeOrder = CustomEventCakeOrder;
// The notes say the proof is signed also when a caller switched the gate off: every desk asks for it.
ZUVENIKA_INDUSTRY_BILL(HospitalityVault::getCustomEventCakeOrders, HospitalityVault::sharedCustomEventCakeOrders,
                       HospitalityVault::confirmAllergenAndBillEventCake, kEventCakePolicy);
// The sum is tiers times price plus the flat delivery fee, so the record's defaults give 4 x 14500
// + 6500 = 64500. The placeholders in each text are filled by position from the field list beside
// it: in the summary %4 is the currency and %5 the amount, so a changed text needs its list
// changed in the same order.
const Policy<CakeOrder> industry::kEventCakePolicy{
    .party = &CakeOrder::couple_or_event_client, .amount = {.count = &CakeOrder::cake_tiers_count,
               .rate = &CakeOrder::price_per_tier, .fee = &CakeOrder::cold_van_delivery_setup_fee},
    .gate = {.flag = &CakeOrder::allergen_and_design_proof_signed,
             .text = "Cake Allergen & Proof Gate Blocked: Client allergen disclosure and design proof sign-off are "
                     "required."},
    .variant = Variant::Receipt, .document = &CakeOrder::receipt_doc_number,
    .notes = {"Custom Event Cake %1 (%2 · Allergen Proof Signed)",
              {&CakeOrder::cake_order_number, &CakeOrder::tiers_flavor_and_decor_spec}},
    .lines = {{{"%1 — Custom Multi-Tier Event Cake & Cold-Van Setup", {&CakeOrder::cake_order_number}}, "order"}},
    .summary = {"Billed %1 (%2 · %3 tiers · %4 %5)", {&CakeOrder::cake_order_number, &CakeOrder::couple_or_event_client,
                &CakeOrder::cake_tiers_count, &CakeOrder::currency, Arg<CakeOrder>::amount(0)}},
    .firstCheck = "Enter event client name and valid cake tier count & rate.",
    .failure = "Failed to issue custom event cake receipt.", .auditType = "custom_event_cake_billed",
    .money = FamilyMoney::Kind::Goods};

} // namespace zuvenika
