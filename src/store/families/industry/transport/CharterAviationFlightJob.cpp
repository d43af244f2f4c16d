/*
 * Bills charter flights from a table of rules rather than from code of its own. The billing macro
 * ties the list, the shared list and the billing method to one policy, and that policy names the
 * record fields which supply the customer, the amount, the release gate and the receipt's wording.
 * A change to the price or the gate is therefore made in the policy, while the fields it points to
 * live in the record's header.
 */
#include "store/families/industry/transport/CharterAviationFlightJob.h"
#include "store/families/industry/transport/TransportOperations.h"

namespace zuvenika {

using CharterFlight = CharterAviationFlightJob;
ZUVENIKA_INDUSTRY_BILL(TransportVault::getCharterAviationFlightJobs, TransportVault::sharedCharterAviationFlightJobs,
                       TransportVault::clearKcaaAndBillCharterFlight, kCharterFlightPolicy);
// With the defaults, 3.5 hours at 95000 is 332500, and the fees of 42500 bring it to 375000. A
// flight of 0.2 hours is charged as 0.5: 47500 plus 42500, or 90000. The numbered places in each
// text follow the order of the fields listed after it, so the two must be changed together.
const Policy<CharterFlight> industry::kCharterFlightPolicy{
    .party = &CharterFlight::passenger_or_safari_operator,
    .amount = {.quantity = &CharterFlight::block_flight_hours, .floor = 0.5,
               .rate = &CharterFlight::rate_per_block_hour, .fee = &CharterFlight::landing_and_navigation_fees},
    .gate = {.flag = &CharterFlight::kcaa_release_to_service_signed,
             .reference = &CharterFlight::kcaa_crs_and_flight_plan_ref,
             .text = "KCAA Airworthiness Release Gate Blocked: Signed Release-to-Service (CRS) and KCAA flight-plan "
                     "reference are required before charter dispatch.",
             .sample = "KCAA-CRS-5YBSK-2026-712"},
    .variant = Variant::Receipt, .fallbackMethod = "Bank Transfer", .document = &CharterFlight::receipt_doc_number,
    .notes = {"Charter Flight %1 (%2 · %3 hrs · CRS %4)",
              {&CharterFlight::charter_flight_number, &CharterFlight::aircraft_tail_and_route_spec,
               {&CharterFlight::block_flight_hours, 1}, &CharterFlight::kcaa_crs_and_flight_plan_ref}},
    .lines = {{{"%1 — Charter Block Hours & Landing Fees (%2 hrs)",
                {&CharterFlight::charter_flight_number, {&CharterFlight::block_flight_hours, 1}}},
               "flight"}},
    .summary = {"Cleared %1 (%2 · %3 · %4 %5)",
                {&CharterFlight::charter_flight_number, &CharterFlight::passenger_or_safari_operator,
                 &CharterFlight::kcaa_crs_and_flight_plan_ref, &CharterFlight::currency,
                 Arg<CharterFlight>::amount(0)}},
    .firstCheck = "Enter passenger/safari operator and valid charter block-hour rate.",
    .failure = "Failed to issue charter aviation receipt.", .auditType = "charter_flight_kcaa_cleared"};

} // namespace zuvenika
