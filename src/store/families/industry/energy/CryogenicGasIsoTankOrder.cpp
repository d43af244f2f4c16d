/*
 * Billing for one record family is set out as data: a policy names the record fields that supply
 * the client, quantity, rate, fee, gate and texts, and one macro line ties that policy to the
 * family's list, shared list and billing members of EnergyVault. No arithmetic or control flow is
 * written here, so a change to what is billed or demanded is a change to the policy's entries.
 */
#include "store/families/industry/energy/CryogenicGasIsoTankOrder.h"
#include "store/families/industry/energy/EnergyOperations.h"

namespace zuvenika {

using Cryo = CryogenicGasIsoTankOrder;
ZUVENIKA_INDUSTRY_BILL(EnergyVault::getCryogenicGasIsoTankOrders, EnergyVault::sharedCryogenicGasIsoTankOrders,
                       EnergyVault::verifyPrvAndBillCryogenicTank, kCryoTankPolicy);
// Designated initialisers must follow the order in which Policy declares its members, so a new
// entry can't go just anywhere. The header's default figures give 18 × 85,000 + 170,000 =
// 1,700,000.
const Policy<Cryo> industry::kCryoTankPolicy{
    .party = &Cryo::hospital_or_industrial_plant_client, .amount = {.quantity = &Cryo::cryo_tonnes_filled, .floor = 1,
               .rate = &Cryo::rate_per_cryo_tonne, .fee = &Cryo::iso_tank_lease_and_prv_test_fee},
    .gate = {.flag = &Cryo::prv_relief_valve_and_epra_signed, .reference = &Cryo::epra_cryo_safety_cert_ref,
             .text = "Cryogenic EPRA PRV Safety Gate Blocked: Calibrated pressure-relief valve (PRV) test and EPRA "
                     "cryogenic gas safety ref are required before tank dispatch.", .sample = "EPRA-CRYO-PRV-2026-530"},
    .variant = Variant::Receipt, .fallbackMethod = "Bank Transfer", .document = &Cryo::receipt_doc_number,
    .notes = {"Cryogenic ISO %1 (%2 · %3t · %4)", {&Cryo::cryo_fill_order_number, &Cryo::gas_grade_and_iso_tank_spec,
                                                   {&Cryo::cryo_tonnes_filled, 1}, &Cryo::epra_cryo_safety_cert_ref}},
    .lines = {{{"%1 — Cryogenic LOX/LNG ISO-Tank Refill & PRV Safety (%2 tonnes)",
                {&Cryo::cryo_fill_order_number, {&Cryo::cryo_tonnes_filled, 1}}}, "tank"}},
    .summary = {"Dispatched %1 (%2 · %3t · %4 %5)", {&Cryo::cryo_fill_order_number, &Cryo::hospital_or_industrial_plant_client,
                {&Cryo::cryo_tonnes_filled, 1}, &Cryo::currency, Arg<Cryo>::amount(0)}},
    .firstCheck = "Enter hospital/industrial plant client and valid cryogenic tonnage rate.",
    .failure = "Failed to issue cryogenic ISO-tank receipt.", .auditType = "cryogenic_iso_epra_cleared",
    .money = FamilyMoney::Kind::Goods};

} // namespace zuvenika
