/*
 * Bills a signage order by describing it as data: the policy names the fields for client, price,
 * sign-off, document and texts, and the billing macro ties that policy to the vault's two getters
 * and its certify-and-bill method. The method and the record's header share this one policy, so a
 * change to a field or text here changes what is charged, checked or printed.
 */
#include "store/families/industry/services/ServicesOperations.h"
#include "store/families/industry/services/SignageLedFabOrder.h"

namespace zuvenika {

using SignOrder = SignageLedFabOrder;
ZUVENIKA_INDUSTRY_BILL(ServicesVault::getSignageLedFabOrders, ServicesVault::sharedSignageLedFabOrders,
                       ServicesVault::certifyAndBillSignageOrder, kSignagePolicy);
// The price is area times rate plus the LED fee, with the area raised to 0.5 when smaller. The
// record's defaults give 18 x 9500 + 34000 = 205000; an area of 0.2 is charged as 0.5, so 4750 +
// 34000 = 38750.
const Policy<SignOrder> industry::kSignagePolicy{
    .party = &SignOrder::brand_or_client_name, .amount = {.quantity = &SignOrder::sign_area_sq_meters, .floor = 0.5,
               .rate = &SignOrder::rate_per_sq_meter, .fee = &SignOrder::led_module_and_power_bom_fee},
    .gate = {.flag = &SignOrder::structural_wind_and_elec_signed, .reference = &SignOrder::engineer_cert_ref,
             .text = "Signage Structural Safety Gate Blocked: Wind-load and electrical safety sign-off are required "
                     "before turnkey handover.", .sample = "Eng. J. Doe · Wind-Load OK"},
    .variant = Variant::Receipt, .document = &SignOrder::receipt_doc_number,
    .notes = {"Signage & LED Turnkey %1 (%2 · %3 sqm · Cert %4)", {&SignOrder::sign_order_number,
              &SignOrder::sign_type_and_location, {&SignOrder::sign_area_sq_meters, 1}, &SignOrder::engineer_cert_ref}},
    .lines = {{{"%1 — Certified LED Signage & Install (%2)", {&SignOrder::sign_order_number,
                &SignOrder::sign_type_and_location}}, "job"}},
    .summary = {"Certified %1 (%2 · %3 sqm · %4 %5)", {&SignOrder::sign_order_number, &SignOrder::brand_or_client_name,
                {&SignOrder::sign_area_sq_meters, 1}, &SignOrder::currency, Arg<SignOrder>::amount(0)}},
    .firstCheck = "Enter brand/client name and valid signage sq-m & LED BOM fee.",
    .failure = "Failed to issue signage turnkey receipt.", .auditType = "signage_led_order_billed",
    .money = FamilyMoney::Kind::Goods};

} // namespace zuvenika
