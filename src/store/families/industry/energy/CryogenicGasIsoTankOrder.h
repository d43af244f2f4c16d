#pragma once

#include "store/families/industry/energy/Records.h"

namespace zuvenika {

// Cryogenic gas filled into an ISO tank, paid at once per tonne (at least one) plus the tank lease
// and relief-valve test, once the valve test and EPRA's sign-off are given.
#define ZUVENIKA_CRYOGENIC_GAS_ISO_TANK_ORDER(F) \
    ZUVENIKA_INDUSTRY_HEAD(F, cryo_fill_order_number) \
    F(Text, hospital_or_industrial_plant_client) \
    F(Text, gas_grade_and_iso_tank_spec, "Medical LOX 99.5% (-183C) · 18-Tonne Vacuum-Jacketed ISO Cryo-Tank") \
    F(Number, cryo_tonnes_filled, 18) \
    F(Number, rate_per_cryo_tonne, 85000) \
    F(Number, iso_tank_lease_and_prv_test_fee, 170000) \
    F(Flag, prv_relief_valve_and_epra_signed) \
    F(Text, epra_cryo_safety_cert_ref) \
    F(Text, receipt_doc_number) \
    ZUVENIKA_INDUSTRY_TAIL(F, "epra_cryo_prv_cleared")
ZUVENIKA_INDUSTRY_RECORD(CryogenicGasIsoTankOrder, cryogenicGasIsoTankOrderFromJson, cryogenicGasIsoTankOrderToJson,
                         ZUVENIKA_CRYOGENIC_GAS_ISO_TANK_ORDER, kCryogenicGasIsoTankOrders, cryogenicGasIsoTankOrders,
                         kCryoTankPolicy);

} // namespace zuvenika
