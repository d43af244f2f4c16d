/*
 * Defines the register desk that books passengers onto a vessel or cruiser and clears the manifest
 * against a receipt. The clerk's entries pass from the inputs through the bindings into a
 * SafariVesselTourManifest, withLevy adds the park levy, and the clear action posts the record
 * through TransportVault. Stored manifests come back through the columns, where safariCharterTotal
 * works out the amount shown. The tables are compile-time constants that the desk object at the
 * end ties together.
 */
#include "pages/pos/industry/transport/SafariVesselManifestsDesk.h"

#include "core/MoneyText.h"
#include "pages/industry/IndustryDialog.h"
#include "pages/pos/desks/PosDeskRun.h"
#include "pages/pos/industry/DeskKit.h"
#include "store/families/industry/transport/TransportVault.h"

#include <algorithm>

namespace zuvenika {

// Rate times passengers, plus the levy once for the whole party. With the form's starting values
// this is 6 × 14,500 + 18,000 = 105,000. A negative count, rate or levy counts as zero, so one bad
// figure cannot pull the total below the others.
double safariCharterTotal(const SafariVesselTourManifest& m)
{
    return std::max(m.pax_booked_count, 0) * std::max(m.rate_per_pax, 0.0)
           + std::max(m.park_conservation_levy_total, 0.0);
}

namespace manifest_desk {

using Manifest = SafariVesselTourManifest;
// The enumerators are positions in kInputs, so a new input placed before Rate needs its own
// enumerator at the same place. The inputs after Rate have none because the bindings do not use
// them.
enum Field { Vessel, Guest, Seats, Passengers, Rate };

// Every departure carries the party's park levy of 18,000.
bool withLevy(RegisterDialog&, Manifest& m)
{
    // Overwrites whatever levy the record held, whatever the passenger count.
    m.park_conservation_levy_total = 18000;
    return true;
}

// clang-format off
constexpr RegisterAction kClear = industry::primaryAction("  Clear Manifest && Receipt");
constexpr RegisterField kInputs[] = {
    {.kind = FieldKind::Text, .value = "4x4 Land Cruiser KDK-440S", .stretch = 1},
    {.kind = FieldKind::Text, .text = "Lead Guest / Tour Group Name", .stretch = 1, .clearedAfterWrite = true},
    {.kind = FieldKind::Whole, .minimum = 1, .maximum = 200, .start = 7, .suffix = " cap", .caption = "Capacity"},
    {.kind = FieldKind::Whole, .minimum = 1, .maximum = 200, .start = 6, .suffix = " pax", .caption = "Passengers"},
    {.kind = FieldKind::Number, .text = "Rate per Passenger: ", .minimum = 100, .maximum = 1000000, .start = 14500},
    industry::paidByRoom(), industry::payModeField(industry::kMPesa, industry::kPaidBy, 1),
    {.kind = FieldKind::Action, .row = 1, .action = &kClear}};
// Currency is the one bound value that comes from a record source and not from an input.
constexpr RecordBinding<Manifest> kBindings[] = {
    {Vessel, &Manifest::vessel_or_cruiser_name}, {Guest, &Manifest::lead_guest_or_group_name},
    {Seats, &Manifest::seat_capacity}, {Passengers, &Manifest::pax_booked_count}, {Rate, &Manifest::rate_per_pax},
    {RecordSource::Currency, &Manifest::currency}};
constexpr RecordColumn<Manifest> kColumns[] = {
    {{"Manifest #"}, {.member = &Manifest::manifest_number}},
    {{"Vessel / Cruiser & Group", ColumnFit::Stretch},
     {.member = &Manifest::lead_guest_or_group_name, .joined = &Manifest::vessel_or_cruiser_name}},
    {{"Seats Booked"}, {.text = [](const Manifest& m) {
         return QStringLiteral("%1 / %2 seats").arg(m.pax_booked_count).arg(m.seat_capacity); }}},
    {{"Charter + Park Levy"}, {.text = [](const Manifest& m) {
         // Worked out afresh from the stored count, rate and levy, so a change to
         // safariCharterTotal also changes what older rows show.
         return industry::money(safariCharterTotal(m), m.currency); }}},
    {{"Receipt"}, {.text = [](const Manifest& m) { return QStringLiteral("\u2713 ") + m.receipt_doc_number; }}}};
constexpr RecordAction<Manifest> kActions[] = {
    {.button = &kClear, .prepare = &withLevy,
     .post = &industry::paidPost<&TransportVault::bookAndClearSafariVesselManifest>, .refusedTitle = "Manifest Blocked",
     .doneTitle = {"Manifest Cleared \u2014 %1", &Manifest::manifest_number},
     .doneDetail = {.format = "Receipt %1", .posted = true}}};
// clang-format on

} // namespace manifest_desk

// constinit makes the compiler reject any part that needs run-time initialisation, so the desk is
// ready before dynamic initialisers in other sources run.
constinit const RecordRegister<SafariVesselTourManifest> kSafariVesselManifestsDesk{
    .frame = desk_kit::compactFrame({980, 600}, manifest_desk::kInputs, &FamilyRegistry::safariVesselTourManifests),
    .columns = manifest_desk::kColumns,
    .form = manifest_desk::kBindings,
    .actions = manifest_desk::kActions,
    .records = &TransportVault::getSafariVesselTourManifests,
    .opens = &industry::storePresent,
    .prepare = &industry::startingTexts<manifest_desk::Vessel>};

ZUVENIKA_DESK_RUN(kSafariVesselManifestsDesk);

} // namespace zuvenika
