/*
 * Prices an air waybill on weight or bulk and bills it through a policy. Two file-local functions
 * do the reckoning: the total builds on the chargeable weight, and the policy holds a pointer to
 * each. The texts call the same weight function as the price, so the kilograms printed can't drift
 * from those charged.
 */
#include "store/families/industry/IndustryIntake.h"
#include "store/families/industry/transport/AirFreightAwbShipment.h"
#include "store/families/industry/transport/TransportOperations.h"

namespace zuvenika {

namespace {

// Each side is held at 0 or more before multiplying, so two negative sides can't make a positive
// volume.
double awbChargeableKg(const AirFreightAwbShipment& w)
{
    // The defaults give 60 × 50 × 40 / 5000 = 24 kg, which beats the actual 18 kg.
    return std::max(nonNegative(w.actual_gross_weight_kg), nonNegative(w.length_cm) * nonNegative(w.width_cm) * nonNegative(w.height_cm) / 5000);
}

double awbTotal(const AirFreightAwbShipment& w)
{
    const double freight = nonNegative(w.rate_per_chargeable_kg) * awbChargeableKg(w);
    // The surcharge applies to the freight, not to the screening fee: 24 kg × 850 = 20400, plus 15
    // % (3060), plus 1500, makes 24960. A percentage of 80 counts as 50.
    return freight + freight * std::clamp(w.fuel_surcharge_percent, 0.0, 50.0) / 100 + nonNegative(w.security_screening_fee);
}

} // namespace

using AwbShip = AirFreightAwbShipment;
ZUVENIKA_INDUSTRY_BILL(TransportVault::getAirFreightAwbShipments, TransportVault::sharedAirFreightAwbShipments,
                       TransportVault::screenAndBillAirFreightAwb, kAirWaybillPolicy);
const Policy<AwbShip> industry::kAirWaybillPolicy{
    .party = &AwbShip::shipper_or_consignee_name, .amount = {.reckon = awbTotal},
    .gate = {.flag = &AwbShip::xray_security_cleared,
             .text = "Air Cargo Security Gate Blocked: Aviation X-Ray / KCAA dangerous-goods screening clearance is "
                     "mandatory before AWB uplift."},
    .variant = Variant::Receipt, .document = &AwbShip::receipt_doc_number,
    .notes = {"Air Freight AWB %1 (%2 · Chg Wt %3 kg · X-Ray Cleared)",
              {&AwbShip::awb_number, &AwbShip::route_and_commodity, {awbChargeableKg, 1}}},
    .lines = {{{"%1 — Air Freight Chargeable %2 kg + Fuel & Security", {&AwbShip::awb_number, {awbChargeableKg, 1}}},
               "awb"}},
    .summary = {"Cleared %1 (%2 kg chargeable · %3 %4)",
                {&AwbShip::awb_number, {awbChargeableKg, 1}, &AwbShip::currency, Arg<AwbShip>::amount(0)}},
    .firstCheck = "Enter shipper/consignee name and valid cargo weight/dimensions.",
    .failure = "Failed to issue air freight AWB receipt.", .auditType = "air_freight_awb_billed"};

} // namespace zuvenika
