#pragma once

#include "store/families/industry/IndustryPolicy.h"

// Three verify-and-bill families (IndustryKit.h): lint bales, hangar C-checks and cryogenic tank
// fills, each billed once when its gate is met.
namespace zuvenika {

// Lint bales invoiced to a mill or export buyer plus the HVI grading and AFA levy fee, once the
// HVI staple length reaches 28 mm and the Fibre Directorate's release is given.
#define ZUVENIKA_COTTON_GINNERY_EXPORT_LOT(F) \
    ZUVENIKA_INDUSTRY_HEAD(F, gin_bale_lot_number) \
    F(Text, textile_mill_or_export_buyer) \
    F(Text, lint_grade_and_bale_spec, "AR Grade Lint Cotton · 100 High-Density Bales (22,700 kg) · HVI Tested") \
    F(Whole, bales_dispatched, 100) \
    F(Number, price_per_lint_bale, 34000) \
    F(Number, hvi_grading_and_afa_levy_fee, 100000) \
    F(Number, staple_length_mm, 29.8) \
    F(Text, afa_fibre_directorate_ref) \
    F(Text, invoice_doc_number) \
    ZUVENIKA_INDUSTRY_TAIL(F, "hvi_staple_afa_cleared")
ZUVENIKA_INDUSTRY_RECORD(CottonGinneryExportLot, cottonGinneryExportLot, ZUVENIKA_COTTON_GINNERY_EXPORT_LOT,
                         kCottonGinneryExportLots, cottonGinneryExportLots, kCottonLotPolicy)

// A hangar C-check paid at once for the licensed man-hours (at least one) plus spares and hangar,
// once both engineers closed the logbook, the release to service is signed and the licence given.
#define ZUVENIKA_AIRCRAFT_MRO_CCHECK_ORDER(F) \
    ZUVENIKA_INDUSTRY_HEAD(F, mro_work_order_number) \
    F(Text, airline_or_charter_operator) \
    F(Text, tail_reg_and_check_scope_spec, "5Y-XXX Dash-8 Q400 · 4,000-Hour C-Check + Avionics RVSM + Landing-Gear NDT") \
    F(Number, licensed_man_hours, 420) \
    F(Number, rate_per_man_hour, 9500) \
    F(Number, avionics_spares_and_hangar_fee, 510000) \
    F(Flag, kcaa_lae_crs_release_signed) \
    F(Text, kcaa_lae_license_cert_ref) \
    F(Text, receipt_doc_number) \
    ZUVENIKA_INDUSTRY_TAIL(F, "kcaa_lae_crs_released")
ZUVENIKA_INDUSTRY_RECORD(AircraftMroCcheckOrder, aircraftMroCcheckOrder, ZUVENIKA_AIRCRAFT_MRO_CCHECK_ORDER,
                         kAircraftMroCcheckOrders, aircraftMroCcheckOrders, kMroCheckPolicy)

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
ZUVENIKA_INDUSTRY_RECORD(CryogenicGasIsoTankOrder, cryogenicGasIsoTankOrder, ZUVENIKA_CRYOGENIC_GAS_ISO_TANK_ORDER,
                         kCryogenicGasIsoTankOrders, cryogenicGasIsoTankOrders, kCryoTankPolicy)

} // namespace zuvenika
