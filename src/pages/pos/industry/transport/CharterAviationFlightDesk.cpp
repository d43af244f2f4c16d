/*
 * Defines the desk that clears a charter flight and bills it by bank transfer. The work sits in
 * constant tables: one lays out the form, one ties its fields to members of the job record, and
 * one shows the stored jobs as rows. The desk definition joins these with the vault call that
 * verifies and bills, and with the titles for success and refusal. Code outside reaches it through
 * the reference near the end.
 */
#include "pages/pos/industry/transport/CharterAviationFlightDesk.h"

#include "pages/pos/desks/PosDeskRun.h"
#include "store/families/industry/transport/TransportVault.h"

namespace zuvenika {

namespace charter_desk {

using Flight = CharterAviationFlightJob;
// Positions in kInputs, used by kBindings and by the placeholder hook. Reference is 1, the second
// input, so moving an input without its enumerator would bind the wrong field.
enum Field { Client, Reference, Hours, Signed };
// clang-format off
constexpr RegisterAction kClear = industry::primaryAction("  Clear && Bill Flight");
// The signed state comes first and the blocking one second; the chosen entry feeds
// kcaa_release_to_service_signed.
constexpr RegisterChoice kSigned[] = {{"KCAA CRS Signed \u2713"}, {"AOG / Unsigned (Block)"}};
// The second input carries no text, because the prepare hook in kDesk supplies its placeholder.
// Hours move in halves: two steps up from 3.5 give 4.5.
constexpr RegisterField kInputs[] = {
    {.kind = FieldKind::Text, .text = "Safari Operator / Charter Passenger Client", .stretch = 2,
     .clearedAfterWrite = true},
    {.kind = FieldKind::Text, .stretch = 1},
    {.kind = FieldKind::Number, .text = "Block Hours", .minimum = 0.5, .maximum = 50, .start = 3.5, .step = 0.5, .suffix = " blk hrs"},
    {.kind = FieldKind::SignOff, .choices = kSigned}, {.kind = FieldKind::Action, .action = &kClear}};
// Currency has no input on the form, so it is bound to a record source instead of a field
// position.
constexpr RecordBinding<Flight> kBindings[] = {
    {Client, &Flight::passenger_or_safari_operator}, {Reference, &Flight::kcaa_crs_and_flight_plan_ref},
    {Hours, &Flight::block_flight_hours}, {Signed, &Flight::kcaa_release_to_service_signed},
    {RecordSource::Currency, &Flight::currency}};
constexpr RecordColumn<Flight> kColumns[] = {
    {{"Flight #"}, {.member = &Flight::charter_flight_number}},
    {{"Client & Aircraft Route", ColumnFit::Stretch},
     {.member = &Flight::passenger_or_safari_operator, .joined = &Flight::aircraft_tail_and_route_spec}},
    {{"KCAA CRS Ref"},
     {.text = &industry::referenceCell<Flight, &Flight::kcaa_crs_and_flight_plan_ref, &industry::passesGate>}},
    {{"Charter + Landing"}, {.text = &industry::amountCell<Flight, industry::kCharterFlightPolicy>}},
    {{"Receipt #"}, {.text = &industry::documentCell<Flight, &Flight::receipt_doc_number>}}};

// The pay mode is stated twice, as the argument of gatedPost and as payMode; change both together.
constinit const DeskDefinition<Flight> kDesk{
    .family = &FamilyRegistry::charterAviationFlightJobs, .records = &TransportVault::sharedCharterAviationFlightJobs,
    .verifyAndBill = &industry::gatedPost<&TransportVault::clearKcaaAndBillCharterFlight, industry::kBankTransfer>,
    .payMode = industry::kBankTransfer,
    .inputs = kInputs, .bindings = kBindings, .action = &kClear, .columns = kColumns,
    .doneTitle = {"Charter Cleared \u2014 %1", &Flight::charter_flight_number},
    .refusedTitle = "KCAA Airworthiness Release Gate Blocked",
    .prepare = &industry::referencePlaceholder<Flight, Reference, &industry::referenceSample>};
// clang-format on

} // namespace charter_desk

// kDesk is const and so private to this source file; this reference is what other files link to.
const DeskDefinition<CharterAviationFlightJob>& kCharterAviationFlightDesk = charter_desk::kDesk;

ZUVENIKA_DESK_RUN(kCharterAviationFlightDesk);

} // namespace zuvenika
