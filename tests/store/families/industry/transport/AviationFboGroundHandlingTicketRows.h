/*
 * Describes a ground handling ticket to the conformance tables: which policy and operation bill
 * it, which values a fresh ticket carries, and what total those values come to. The same string
 * key opens the family entry, the default rows and the booked total, and it has to be spelled
 * alike in all three. kClearFbo holds the operation as a VaultDatabase member pointer although it
 * is taken from TransportVault, which works because a pointer to a base class member converts to
 * one of a derived class. The builder keeps no state between calls.
 */
#pragma once
// Its rows in the industry conformance (IndustryConformance.h): how the tables bill it and, where
// its description gives them, its defaults.

#include "store/families/industry/transport/AviationFboGroundHandlingTicket.h"
#include "store/families/industry/transport/TransportVault.h"
// After its record: the tables' operations call its gate query by name.
#include "../IndustryConformanceRows.h"

namespace zuvenika::test::conformance {

// Its operations with their signatures, taken by address: one missing or changed fails to compile.
inline bool (VaultDatabase::*const kClearFbo)(const QString&, AviationFboGroundHandlingTicket&, bool, const QString&,
                                              FinancialDocument*, QString*) = &TransportVault::clearAndBillAviationFboHandling;

inline MemberRows aviationFboGroundHandlingTicketRows()
{
    MemberRows m;
    // The operation goes in directly as a member pointer, as its record argument and document
    // output need no adapting lambda.
    m.families = {
        {"aviation_fbo_handling_tickets_",
         industryFamily(industry::kFboHandlingPolicy, &TransportVault::clearAndBillAviationFboHandling)},
    };
    // Three separate charges are set up here: fuel by the liter, hangar by the night and one flat
    // apron fee. The tail text is decoded explicitly as UTF-8 because it contains a middle dot,
    // which is not ASCII.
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
    // Fuel 1200 x 195 = 234000, hangar 2 x 22000 = 44000 and the apron fee of 30000 add up to
    // 308000. Dropping the hangar part, for example, would give 264000, so this one figure covers
    // all three charges.
    m.bookedDefaults = {{"aviation_fbo_handling_tickets_", 308000, "1010"}};
    // Fields without a default row, such as handling_number and receipt_doc_number, are still
    // listed, so removing one from the record stops the build.
    m.names = named(&AviationFboGroundHandlingTicket::id, &AviationFboGroundHandlingTicket::tenant_id,
                    &AviationFboGroundHandlingTicket::handling_number,
                    &AviationFboGroundHandlingTicket::aircraft_tail_and_operator,
                    &AviationFboGroundHandlingTicket::jet_a1_liters_uplifted,
                    &AviationFboGroundHandlingTicket::jet_a1_rate_per_liter,
                    &AviationFboGroundHandlingTicket::hangar_parking_nights,
                    &AviationFboGroundHandlingTicket::hangar_nightly_rate,
                    &AviationFboGroundHandlingTicket::vip_apron_handling_fee,
                    &AviationFboGroundHandlingTicket::fuel_water_test_passed,
                    &AviationFboGroundHandlingTicket::caa_flight_plan_clearance_ref,
                    &AviationFboGroundHandlingTicket::receipt_doc_number, &AviationFboGroundHandlingTicket::status,
                    &AviationFboGroundHandlingTicket::currency, &AviationFboGroundHandlingTicket::created_at,
                    &aviationFboGroundHandlingTicketFromJson, &aviationFboGroundHandlingTicketToJson,
                    &TransportVault::getAviationFboTickets,
                    static_cast<bool (*)(const AviationFboGroundHandlingTicket&)>(&industry::passesGate),
                    static_cast<QString (*)(const AviationFboGroundHandlingTicket&)>(&industry::referenceSample),
                    kClearFbo);
    return m;
}

} // namespace zuvenika::test::conformance
