#pragma once

#include "store/families/industry/transport/Records.h"

namespace zuvenika {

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
ZUVENIKA_INDUSTRY_RECORD(AviationFboGroundHandlingTicket, aviationFboGroundHandlingTicketFromJson,
                         aviationFboGroundHandlingTicketToJson, ZUVENIKA_AVIATION_FBO_GROUND_HANDLING_TICKET,
                         kAviationFboTickets, aviationFboTickets, kFboHandlingPolicy);

} // namespace zuvenika
