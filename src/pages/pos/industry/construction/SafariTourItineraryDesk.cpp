/*
 * Describes the counter form that bills a safari booking, as constant data with no functions of
 * its own. Typed inputs go through kBindings into a booking record, gatedPost hands that record to
 * clearKatoAndBillSafariTour in the construction vault, and kColumns lays out the stored bookings.
 * kDesk ties these tables together, and the public reference at the end gives other code its name.
 */
#include "pages/pos/industry/construction/SafariTourItineraryDesk.h"

#include "pages/pos/desks/PosDeskRun.h"
#include "store/families/industry/construction/ConstructionVault.h"

namespace zuvenika {

namespace safari_desk {

using Tour = SafariTourItineraryBooking;
// The values follow the order of kInputs, because the bindings and the placeholder find an input
// by its position. Moving an input means moving its name here too.
enum Field { Client, Reference, Travellers, Signed };
// clang-format off
constexpr RegisterAction kClear = industry::primaryAction("  Clear && Bill Safari");
// The passing answer comes first and the blocking one second, the same order as on the other
// sign-off desks.
constexpr RegisterChoice kSigned[] = {{"TRA & KATO Bond Valid \u2713"}, {"Unbonded (Block)"}};
// Only the group name is marked to be cleared after a write. The second input has no caption of
// its own: kDesk aims referencePlaceholder at its position.
constexpr RegisterField kInputs[] = {
    {.kind = FieldKind::Text, .text = "Corporate / Safari Travel Group Name", .stretch = 2, .clearedAfterWrite = true},
    {.kind = FieldKind::Text, .stretch = 1},
    {.kind = FieldKind::Whole, .text = "Travellers", .minimum = 1, .maximum = 200, .start = 8, .suffix = " pax"},
    {.kind = FieldKind::SignOff, .choices = kSigned}, {.kind = FieldKind::Action, .action = &kClear}};
constexpr RecordBinding<Tour> kBindings[] = {
    {Client, &Tour::corporate_or_travel_group_name}, {Reference, &Tour::tra_kato_clearance_ref},
    {Travellers, &Tour::travelers_count}, {Signed, &Tour::kato_bond_and_tra_license_valid},
    {RecordSource::Currency, &Tour::currency}};
constexpr RecordColumn<Tour> kColumns[] = {
    {{"Tour #"}, {.member = &Tour::itinerary_booking_number}},
    {{"Group & Camp/Park Route", ColumnFit::Stretch},
     {.member = &Tour::corporate_or_travel_group_name, .joined = &Tour::camps_and_park_route_spec}},
    {{"TRA/KATO Ref"}, {.text = &industry::referenceCell<Tour, &Tour::tra_kato_clearance_ref, &industry::passesGate>}},
    {{"Package + Park Fee"}, {.text = &industry::amountCell<Tour, industry::kSafariItineraryPolicy>}},
    {{"Receipt #"}, {.text = &industry::documentCell<Tour, &Tour::receipt_doc_number>}}};

// Bank transfer is named twice, once for the post and once as payMode, and the form has no input
// to choose another, so change both together.
constinit const DeskDefinition<Tour> kDesk{
    .family = &FamilyRegistry::safariTourItineraryBookings, .records = &ConstructionVault::sharedSafariTourItineraryBookings,
    .verifyAndBill = &industry::gatedPost<&ConstructionVault::clearKatoAndBillSafariTour, industry::kBankTransfer>,
    .payMode = industry::kBankTransfer,
    .inputs = kInputs, .bindings = kBindings, .action = &kClear, .columns = kColumns,
    .doneTitle = {"Safari Confirmed \u2014 %1", &Tour::itinerary_booking_number},
    .refusedTitle = "KATO / TRA Bonded Tour Gate Blocked",
    .prepare = &industry::referencePlaceholder<Tour, Reference, &industry::referenceSample>};
// clang-format on

} // namespace safari_desk

// kDesk is const and so private to this source file; this reference is what the header exports.
// Both are set up before any run-time initialisation, so start-up order does not matter.
const DeskDefinition<SafariTourItineraryBooking>& kSafariTourItineraryDesk = safari_desk::kDesk;

ZUVENIKA_DESK_RUN(kSafariTourItineraryDesk);

} // namespace zuvenika
