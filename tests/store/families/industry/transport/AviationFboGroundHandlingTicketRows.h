#pragma once
// Its rows in the industry conformance (IndustryConformance.h): how the tables bill it and, where
// its description gives them, its defaults.

#include "store/families/industry/transport/AviationFboGroundHandlingTicket.h"
#include "store/families/industry/transport/TransportVault.h"
// After its record: the tables' operations call its gate query by name.
#include "../IndustryConformanceRows.h"

namespace zuvenika::test::conformance {

inline MemberRows aviationFboGroundHandlingTicketRows()
{
    MemberRows m;
    m.families = {
        {"aviation_fbo_handling_tickets_",
         industryFamily(industry::kFboHandlingPolicy, &TransportVault::clearAndBillAviationFboHandling)},
    };
    m.outsideDefaults = {
        {"aviation_fbo_handling_tickets_", "aircraft_tail_and_operator", QString::fromUtf8("5Y-SAF · Light Business Jet")},
        {"aviation_fbo_handling_tickets_", "jet_a1_liters_uplifted", 1200},
        {"aviation_fbo_handling_tickets_", "jet_a1_rate_per_liter", 195},
        {"aviation_fbo_handling_tickets_", "hangar_parking_nights", 2},
        {"aviation_fbo_handling_tickets_", "hangar_nightly_rate", 22000},
        {"aviation_fbo_handling_tickets_", "vip_apron_handling_fee", 30000},
        {"aviation_fbo_handling_tickets_", "fuel_water_test_passed", false},
        {"aviation_fbo_handling_tickets_", "caa_flight_plan_clearance_ref", ""},
        {"aviation_fbo_handling_tickets_", "status", "cleared_released"},
    };
    m.bookedDefaults = {{"aviation_fbo_handling_tickets_", 308000, "1010"}};
    return m;
}

} // namespace zuvenika::test::conformance
