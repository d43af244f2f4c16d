/*
 * Sets out how a charter flight is billed and what a new one contains, for tests that walk over
 * rows instead of naming each record type. The family entry carries the operation that the tables
 * can call, and the default rows and the booked total refer to the same family by its key. The
 * name list works at compile time: it takes the address of each listed field and function, with
 * kDispatchCharter adding the exact signature of the billing operation.
 */
#pragma once
// Its rows in the industry conformance (IndustryConformance.h): how the tables bill it and, where
// its description gives them, its defaults.

#include "store/families/industry/transport/CharterAviationFlightJob.h"
#include "store/families/industry/transport/TransportVault.h"
// After its record: the tables' operations call its gate query by name.
#include "../IndustryConformanceRows.h"

namespace zuvenika::test::conformance {

// Its operations with their signatures, taken by address: one missing or changed fails to compile.
inline bool (VaultDatabase::*const kDispatchCharter)(const QString&, CharterAviationFlightJob&, bool, const QString&,
                                                     FinancialDocument*,
                                                     QString*) = &TransportVault::clearKcaaAndBillCharterFlight;

inline MemberRows charterAviationFlightJobRows()
{
    MemberRows m;
    m.families = {
        {"charter_aviation_flight_jobs_",
         industryFamily(industry::kCharterFlightPolicy, &TransportVault::clearKcaaAndBillCharterFlight)},
    };
    // Block hours are the one fractional default, so the field has to keep a decimal part. The
    // route text has a middle dot outside ASCII and is therefore read as UTF-8.
    m.outsideDefaults = {
        {"charter_aviation_flight_jobs_", "aircraft_tail_and_route_spec", QString::fromUtf8("5Y-BSK Cessna Caravan · Wilson -> Maasai Mara")},
        {"charter_aviation_flight_jobs_", "block_flight_hours", 3.5},
        {"charter_aviation_flight_jobs_", "rate_per_block_hour", 95000},
        {"charter_aviation_flight_jobs_", "landing_and_navigation_fees", 42500},
        {"charter_aviation_flight_jobs_", "kcaa_release_to_service_signed", false},
        {"charter_aviation_flight_jobs_", "kcaa_crs_and_flight_plan_ref", ""},
        {"charter_aviation_flight_jobs_", "status", "airworthy_dispatched_settled"},
    };
    // 3.5 hours x 95000 = 332500, plus 42500 in landing and navigation fees, makes 375000. Hours
    // cut to a whole 3 would give 327500, so the figure also shows that the half hour is billed.
    m.bookedDefaults = {{"charter_aviation_flight_jobs_", 375000, "1010"}};
    // These are addresses, not strings: renaming a field here means its text in the default rows
    // must be changed as well, since the compiler only reports this list.
    m.names = named(&CharterAviationFlightJob::id, &CharterAviationFlightJob::tenant_id,
                    &CharterAviationFlightJob::charter_flight_number,
                    &CharterAviationFlightJob::passenger_or_safari_operator,
                    &CharterAviationFlightJob::aircraft_tail_and_route_spec,
                    &CharterAviationFlightJob::block_flight_hours, &CharterAviationFlightJob::rate_per_block_hour,
                    &CharterAviationFlightJob::landing_and_navigation_fees,
                    &CharterAviationFlightJob::kcaa_release_to_service_signed,
                    &CharterAviationFlightJob::kcaa_crs_and_flight_plan_ref,
                    &CharterAviationFlightJob::receipt_doc_number, &CharterAviationFlightJob::status,
                    &CharterAviationFlightJob::currency, &CharterAviationFlightJob::created_at,
                    &charterAviationFlightJobFromJson, &charterAviationFlightJobToJson,
                    &TransportVault::getCharterAviationFlightJobs,
                    static_cast<bool (*)(const CharterAviationFlightJob&)>(&industry::passesGate),
                    static_cast<QString (*)(const CharterAviationFlightJob&)>(&industry::referenceSample),
                    kDispatchCharter);
    return m;
}

} // namespace zuvenika::test::conformance
