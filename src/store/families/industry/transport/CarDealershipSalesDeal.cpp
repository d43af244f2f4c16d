/*
 * Bills the sale of one vehicle net of a trade-in, using a policy that the macro call ties to the
 * vault's getters and billing method. The price has a rate and a credit but no count or fee. The
 * gate names the logbook check and the inspection reference, and the latter also appears in the
 * notes and summary, so the receipt shows what the release rested on.
 */
#include "store/families/industry/transport/CarDealershipSalesDeal.h"
#include "store/families/industry/transport/TransportOperations.h"

namespace zuvenika {

using VehicleDeal = CarDealershipSalesDeal;
// The list price is the amount's rate (one vehicle); the trade-in is taken off at 0 or more, and
// the notes show it as entered.
ZUVENIKA_INDUSTRY_BILL(TransportVault::getCarDealershipDeals, TransportVault::sharedCarDealershipDeals,
                       TransportVault::verifyNtsaAndReleaseVehicleDeal, kCarDealPolicy);
// With the defaults the buyer pays 4200000 − 1200000 = 3000000. The first check's message speaks
// of the net price, so a trade-in that eats up the list price concerns it as much as a missing
// price. The money kind is set to goods explicitly, since what is sold is a vehicle and not a
// service.
const Policy<VehicleDeal> industry::kCarDealPolicy{
    .party = &VehicleDeal::buyer_name_and_id,
    .amount = {.rate = &VehicleDeal::vehicle_list_price, .credit = &VehicleDeal::trade_in_allowance_credit},
    .gate = {.flag = &VehicleDeal::ntsa_tims_logbook_verified, .reference = &VehicleDeal::chassis_inspection_cert_ref,
             .text = "NTSA Logbook Gate Blocked: Verified NTSA TIMS transfer and chassis inspection ref are required "
                     "before release.", .sample = "NTSA-TIMS-2026-9941"},
    .variant = Variant::Receipt, .fallbackMethod = "Bank Transfer", .document = &VehicleDeal::receipt_doc_number,
    .notes = {"Showroom Vehicle Deal %1 (%2 · Trade-In %3 · NTSA %4)",
              {&VehicleDeal::deal_number, &VehicleDeal::vehicle_make_model_chassis,
               {&VehicleDeal::trade_in_allowance_credit, 0}, &VehicleDeal::chassis_inspection_cert_ref}},
    .lines = {{{"%1 — Vehicle Sale Net of Trade-In (%2)",
                {&VehicleDeal::deal_number, &VehicleDeal::vehicle_make_model_chassis}}, "unit"}},
    .summary = {"Released %1 (%2 · NTSA %3 · Net %4 %5)",
                {&VehicleDeal::deal_number, &VehicleDeal::buyer_name_and_id, &VehicleDeal::chassis_inspection_cert_ref,
                 &VehicleDeal::currency, Arg<VehicleDeal>::amount(0)}},
    .firstCheck = "Enter vehicle buyer details and valid net sale price after trade-in.",
    .failure = "Failed to issue showroom vehicle receipt.", .auditType = "car_dealership_vehicle_released",
    .money = FamilyMoney::Kind::Goods};

} // namespace zuvenika
