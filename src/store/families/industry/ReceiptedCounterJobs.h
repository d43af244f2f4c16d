#pragma once

#include "store/families/industry/IndustryPolicy.h"

// Eight counter families paid at once on a receipt (IndustryKit.h), one of them billing an insurer
// on an unpaid invoice instead; a pass flag starts false and a clearance reference empty.
namespace zuvenika {

// An air waybill billed on its chargeable weight (the greater of the actual and L × W × H / 5000)
// with a fuel surcharge of 0 to 50 % and the screening fee, once X-ray screening is cleared.
#define ZUVENIKA_AIR_FREIGHT_AWB_SHIPMENT(F) \
    ZUVENIKA_INDUSTRY_HEAD(F, awb_number) \
    F(Text, shipper_or_consignee_name) \
    F(Text, route_and_commodity, "NBO -> LHR · Express Commercial Sample") \
    F(Number, actual_gross_weight_kg, 18) \
    F(Number, length_cm, 60) \
    F(Number, width_cm, 50) \
    F(Number, height_cm, 40) \
    F(Number, rate_per_chargeable_kg, 850) \
    F(Number, fuel_surcharge_percent, 15) \
    F(Number, security_screening_fee, 1500) \
    F(Flag, xray_security_cleared) \
    F(Text, receipt_doc_number) \
    ZUVENIKA_INDUSTRY_TAIL(F, "awb_cleared_billed")
ZUVENIKA_INDUSTRY_RECORD(AirFreightAwbShipment, airFreightAwbShipment, ZUVENIKA_AIR_FREIGHT_AWB_SHIPMENT,
                         kAirFreightAwbShipments, airFreightAwbShipments, kAirWaybillPolicy)

// A yacht's berth stay: mooring per foot (at least 1) per night (at least 1), shore power and the
// haul-out fee, released against the harbour master's clearance.
#define ZUVENIKA_MARINA_YACHT_BERTH_STAY(F) \
    ZUVENIKA_INDUSTRY_HEAD(F, berth_ticket_number) \
    F(Text, vessel_name_and_captain) \
    F(Text, berth_pier_and_slip, "Kilifi Pier A · Slip 08") \
    F(Number, vessel_length_overall_ft, 42) \
    F(Whole, mooring_nights, 5, 1) \
    F(Number, rate_per_foot_per_night, 120) \
    F(Number, shore_power_kwh_used, 150) \
    F(Number, rate_per_shore_kwh, 35) \
    F(Number, slipway_haul_out_fee, 18000) \
    F(Text, harbor_master_clearance_ref) \
    F(Text, receipt_doc_number) \
    ZUVENIKA_INDUSTRY_TAIL(F, "cleared_departed")
ZUVENIKA_INDUSTRY_RECORD(MarinaYachtBerthStay, marinaYachtBerthStay, ZUVENIKA_MARINA_YACHT_BERTH_STAY,
                         kMarinaYachtBerths, marinaYachtBerths, kMarinaBerthPolicy)

// A lodge stay settled at check-out: accommodation, the park levy and the extras on their own lines.
#define ZUVENIKA_SAFARI_LODGE_GUEST_FOLIO(F) \
    ZUVENIKA_INDUSTRY_HEAD(F, folio_number) \
    F(Text, guest_name_and_origin) \
    F(Text, tent_or_cottage_label, "Mara River Luxury Tent #06") \
    F(Whole, adult_guests_count, 2, 1) \
    F(Whole, child_guests_count, 1, 0) \
    F(Whole, nights_stayed, 3, 1) \
    F(Number, adult_per_night_sharing_rate, 18000) \
    F(Number, child_per_night_rate, 9000) \
    F(Number, conservancy_park_levy_per_person_night, 4000) \
    F(Number, game_drive_and_bush_dinner_extras, 14000) \
    F(Text, receipt_doc_number) \
    ZUVENIKA_INDUSTRY_TAIL(F, "checked_out_settled")
ZUVENIKA_INDUSTRY_RECORD(SafariLodgeGuestFolio, safariLodgeGuestFolio, ZUVENIKA_SAFARI_LODGE_GUEST_FOLIO,
                         kSafariLodgeFolios, safariLodgeFolios, kLodgeFolioPolicy)

// A charging session: the kWh delivered at the tariff and the idle minutes beyond the grace period.
#define ZUVENIKA_EV_CHARGING_STATION_SESSION(F) \
    ZUVENIKA_INDUSTRY_HEAD(F, session_number) \
    F(Text, driver_or_fleet_rfid_tag) \
    F(Text, charger_bay_and_connector, "Bay 02 · CCS2 120kW Fast-DC") \
    F(Number, kwh_energy_delivered, 48) \
    F(Number, tariff_per_kwh, 45) \
    F(Whole, idle_overstay_minutes, 20, 0) \
    F(Whole, idle_grace_minutes, 10, 0) \
    F(Number, idle_penalty_per_minute, 25) \
    F(Text, receipt_doc_number) \
    ZUVENIKA_INDUSTRY_TAIL(F, "settled_disconnected")
ZUVENIKA_INDUSTRY_RECORD(EvChargingStationSession, evChargingStationSession, ZUVENIKA_EV_CHARGING_STATION_SESSION,
                         kEvChargingSessions, evChargingSessions, kEvChargingPolicy)

// A private aircraft's handling ticket: Jet-A1, hangar nights and the apron fee, released once the
// fuel water test passed and the flight plan is cleared.
#define ZUVENIKA_AVIATION_FBO_GROUND_HANDLING_TICKET(F) \
    ZUVENIKA_INDUSTRY_HEAD(F, handling_number) \
    F(Text, aircraft_tail_and_operator, "5Y-SAF · Light Business Jet") \
    F(Number, jet_a1_liters_uplifted, 1200) \
    F(Number, jet_a1_rate_per_liter, 195) \
    F(Whole, hangar_parking_nights, 2, 0) \
    F(Number, hangar_nightly_rate, 22000) \
    F(Number, vip_apron_handling_fee, 30000) \
    F(Flag, fuel_water_test_passed) \
    F(Text, caa_flight_plan_clearance_ref) \
    F(Text, receipt_doc_number) \
    ZUVENIKA_INDUSTRY_TAIL(F, "cleared_released")
ZUVENIKA_INDUSTRY_RECORD(AviationFboGroundHandlingTicket, aviationFboGroundHandlingTicket,
                         ZUVENIKA_AVIATION_FBO_GROUND_HANDLING_TICKET, kAviationFboTickets, aviationFboTickets,
                         kFboHandlingPolicy)

// A termly bus pass: what was paid receipted up to the tariff of its mode, boarding cleared only
// with no balance left.
#define ZUVENIKA_SCHOOL_BUS_TRANSPORT_PASS(F) \
    ZUVENIKA_INDUSTRY_HEAD(F, pass_number) \
    F(Text, student_and_parent_name) \
    F(Text, route_zone_and_bus, "Zone B · Karen-Langata Bus #03") \
    F(Text, term_label, "Term 2 2026") \
    F(Text, trip_direction_mode, "two_way") \
    F(Number, two_way_term_tariff, 18000) \
    F(Number, one_way_term_tariff, 11000) \
    F(Number, amount_paid, 18000) \
    F(Text, receipt_doc_number) \
    ZUVENIKA_INDUSTRY_TAIL(F, "boarding_cleared")
ZUVENIKA_INDUSTRY_RECORD(SchoolBusTransportPass, schoolBusTransportPass, ZUVENIKA_SCHOOL_BUS_TRANSPORT_PASS,
                         kSchoolBusTransportPasses, schoolBusTransportPasses, kSchoolBusPolicy)

// A roadside recovery: hook-up, winch and loaded kilometres, invoiced to the insurer or receipted.
#define ZUVENIKA_ROADSIDE_TOW_RECOVERY_DISPATCH(F) \
    ZUVENIKA_INDUSTRY_HEAD(F, dispatch_number) \
    F(Text, vehicle_owner_or_insurer) \
    F(Text, broken_vehicle_plate_and_location, "KDL 712M · Mai Mahiu Escarpment") \
    F(Number, base_hookup_fee, 6500) \
    F(Number, winch_extraction_fee, 4500) \
    F(Number, loaded_tow_distance_km, 55) \
    F(Number, rate_per_loaded_km, 200) \
    F(Text, settlement_mode, "insurer_claim_invoice") \
    F(Text, doc_number) \
    ZUVENIKA_INDUSTRY_TAIL(F, "recovered_billed")
ZUVENIKA_INDUSTRY_RECORD(RoadsideTowRecoveryDispatch, roadsideTowRecoveryDispatch,
                         ZUVENIKA_ROADSIDE_TOW_RECOVERY_DISPATCH, kRoadsideTowDispatches, roadsideTowDispatches,
                         kTowRecoveryPolicy)

// A donor's gift or pledge: the gift receipted tax-exempt, the pledge's balance kept in its status.
#define ZUVENIKA_CHURCH_NGO_DONOR_LEDGER_ENTRY(F) \
    ZUVENIKA_INDUSTRY_HEAD(F, donor_receipt_number) \
    F(Text, donor_or_member_name) \
    F(Text, fund_category, "Building Fund Pledge") \
    F(Flag, restricted_fund, true) \
    F(Number, pledged_amount, 100000) \
    F(Number, amount_given_to_date, 40000) \
    F(Text, tax_exempt_cert_ref) \
    F(Text, receipt_doc_number) \
    ZUVENIKA_INDUSTRY_TAIL(F, "pledge_active")
ZUVENIKA_INDUSTRY_RECORD(ChurchNgoDonorLedgerEntry, churchNgoDonorLedgerEntry, ZUVENIKA_CHURCH_NGO_DONOR_LEDGER_ENTRY,
                         kChurchNgoDonorEntries, churchNgoDonorEntries, kDonorLedgerPolicy)

} // namespace zuvenika
