/*
 * Gives the conformance tables the cryogenic tank order: how it is billed, its defaults, the sum
 * and account code they book under, and the names it must keep. The families entry passes the
 * billing call and its policy to industryFamily, and the remaining lists are plain literals keyed
 * by the same table name. The record carries a receipt number where many others carry an invoice
 * number, and its operation takes one more string than the usual billing call.
 */
#pragma once
// Its rows in the industry conformance (IndustryConformance.h): how the tables bill it and, where
// its description gives them, its defaults.

#include "store/families/industry/energy/CryogenicGasIsoTankOrder.h"
#include "store/families/industry/energy/EnergyVault.h"
// After its record: the tables' operations call its gate query by name.
#include "../IndustryConformanceRows.h"

namespace zuvenika::test::conformance {

// Its operations with their signatures, taken by address: one missing or changed fails to compile.
inline bool (VaultDatabase::*const kDispatchCryoTank)(const QString&, CryogenicGasIsoTankOrder&, bool, const QString&,
                                                      FinancialDocument*,
                                                      QString*) = &EnergyVault::verifyPrvAndBillCryogenicTank;

// Returns a fresh MemberRows on each call, so a caller may change its copy without affecting
// another.
inline MemberRows cryogenicGasIsoTankOrderRows()
{
    MemberRows m;
    // The operation takes a QString between the bool and the document. It is passed by address
    // alone, so what goes into that argument is decided inside industryFamily and not in this row.
    m.families = {
        {"cryogenic_gas_isotank_orders_",
         industryFamily(industry::kCryoTankPolicy, &EnergyVault::verifyPrvAndBillCryogenicTank)},
    };
    // The tank size appears twice, as 18-Tonne in the spec text and as 18 in cryo_tonnes_filled,
    // so keep the two in step.
    m.outsideDefaults = {
        {"cryogenic_gas_isotank_orders_", "gas_grade_and_iso_tank_spec", QString::fromUtf8("Medical LOX 99.5% (-183C) · 18-Tonne Vacuum-Jacketed ISO Cryo-Tank")},
        {"cryogenic_gas_isotank_orders_", "cryo_tonnes_filled", 18},
        {"cryogenic_gas_isotank_orders_", "rate_per_cryo_tonne", 85000},
        {"cryogenic_gas_isotank_orders_", "iso_tank_lease_and_prv_test_fee", 170000},
        {"cryogenic_gas_isotank_orders_", "prv_relief_valve_and_epra_signed", false},
        {"cryogenic_gas_isotank_orders_", "epra_cryo_safety_cert_ref", ""},
        {"cryogenic_gas_isotank_orders_", "status", "epra_cryo_prv_cleared"},
    };
    // 18 tonnes at 85000 come to 1530000, plus the 170000 lease and test fee makes 1700000. The
    // code is "1010" here, while the records with an invoice number that state a booked total use
    // "1100", so do not copy this row from one of those.
    m.bookedDefaults = {{"cryogenic_gas_isotank_orders_", 1700000, "1010"}};
    // receipt_doc_number stands where other records have invoice_doc_number; the address would not
    // compile under the other name unless the record declared it.
    m.names = named(&CryogenicGasIsoTankOrder::id, &CryogenicGasIsoTankOrder::tenant_id,
                    &CryogenicGasIsoTankOrder::cryo_fill_order_number,
                    &CryogenicGasIsoTankOrder::hospital_or_industrial_plant_client,
                    &CryogenicGasIsoTankOrder::gas_grade_and_iso_tank_spec,
                    &CryogenicGasIsoTankOrder::cryo_tonnes_filled, &CryogenicGasIsoTankOrder::rate_per_cryo_tonne,
                    &CryogenicGasIsoTankOrder::iso_tank_lease_and_prv_test_fee,
                    &CryogenicGasIsoTankOrder::prv_relief_valve_and_epra_signed,
                    &CryogenicGasIsoTankOrder::epra_cryo_safety_cert_ref,
                    &CryogenicGasIsoTankOrder::receipt_doc_number, &CryogenicGasIsoTankOrder::status,
                    &CryogenicGasIsoTankOrder::currency, &CryogenicGasIsoTankOrder::created_at,
                    &cryogenicGasIsoTankOrderFromJson, &cryogenicGasIsoTankOrderToJson,
                    &EnergyVault::getCryogenicGasIsoTankOrders,
                    static_cast<bool (*)(const CryogenicGasIsoTankOrder&)>(&industry::passesGate),
                    static_cast<QString (*)(const CryogenicGasIsoTankOrder&)>(&industry::referenceSample),
                    kDispatchCryoTank);
    return m;
}

} // namespace zuvenika::test::conformance
