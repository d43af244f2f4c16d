/*
 * Defines the register that clears a yacht for departure and receipts its stay. The form gathers
 * the vessel, the typed clearance, length, nights and shore power, and the bindings put them on
 * the stay record. The action sends that record through the gated vault call, then shows the berth
 * number and receipt. For the table, the charge is worked out again from each stored stay, since
 * this file reads no saved total.
 */
#include "pages/pos/industry/transport/MarinaYachtBerthsDesk.h"

#include "pages/industry/IndustryDialog.h"
#include "pages/pos/desks/PosDeskRun.h"
#include "pages/pos/industry/DeskKit.h"
#include "store/families/industry/transport/TransportVault.h"

#include <algorithm>

namespace zuvenika {

namespace marina_berth_desk {

using Stay = MarinaYachtBerthStay;
// The first five are positions in kInputs and must follow its order, because kBindings uses them
// to pick the input for each member.
enum Field { Vessel, Clearance, Length, Nights, ShorePower, Settle };

// Adds mooring, shore power and haul-out. With 42 ft, 5 nights and a rate of 10, mooring is 2100;
// 150 kWh at 20 adds 3000, and with no haul-out the total is 5100.
double total(const Stay& s)
{
    // A length or night count of zero is charged as one, so 0 ft for 0 nights still costs one
    // foot-night. The floors are written 1.0 and 1 because std::max needs both arguments of the
    // same type: length is a double, nights an int.
    return std::max(s.vessel_length_overall_ft, 1.0) * std::max(s.mooring_nights, 1)
               * desk_kit::atLeastNothing(s.rate_per_foot_per_night)
           + desk_kit::atLeastNothing(s.shore_power_kwh_used)
                 * desk_kit::atLeastNothing(s.rate_per_shore_kwh)
           + desk_kit::atLeastNothing(s.slipway_haul_out_fee);
}

// clang-format off
constexpr RegisterAction kSettle = industry::primaryAction("  Harbor Clear && Receipt");
// Nights are whole, while length and shore power may have fractions. Shore power states no minimum
// of its own, as a vessel may use none.
constexpr RegisterField kInputs[] = {
    {.text = "Vessel Name & Captain", .stretch = 1, .clearedAfterWrite = true},
    // The departure gate reads this reference: it starts empty, the sample only a hint, so no
    // vessel is cleared on a clearance nobody typed.
    {.text = "KMA-KLF-2026-304"},
    {.kind = FieldKind::Number, .minimum = 10, .maximum = 300, .start = 42, .suffix = " ft LOA", .caption = "Length Overall"},
    {.kind = FieldKind::Whole, .minimum = 1, .maximum = 365, .start = 5, .suffix = " nights", .caption = "Nights"},
    {.kind = FieldKind::Number, .maximum = 10000, .start = 150, .suffix = " kWh", .caption = "Shore Power"},
    industry::paidByRoom(), industry::payModeField(industry::kMPesa, industry::kPaidBy, 1),
    {.kind = FieldKind::Action, .row = 1, .action = &kSettle}};
constexpr RecordBinding<Stay> kBindings[] = {
    {Vessel, &Stay::vessel_name_and_captain}, {Clearance, &Stay::harbor_master_clearance_ref},
    {Length, &Stay::vessel_length_overall_ft}, {Nights, &Stay::mooring_nights},
    {ShorePower, &Stay::shore_power_kwh_used}, {RecordSource::Currency, &Stay::currency}};
constexpr RecordColumn<Stay> kColumns[] = {
    {{"Berth #"}, {.member = &Stay::berth_ticket_number}},
    {{"Vessel & Slip", ColumnFit::Stretch},
     {.member = &Stay::vessel_name_and_captain, .joined = &Stay::berth_pier_and_slip}},
    // Length and nights as stored: the tariff's floor of one is the total's, not the record's.
    {{"LOA \u00D7 Nights"}, {.text = [](const Stay& s) {
         // Length is rounded for display only: 42.4 ft reads 42ft, while total still charges 42.4.
         return QStringLiteral("%1ft \u00D7 %2n").arg(QString::number(s.vessel_length_overall_ft, 'f', 0))
             .arg(s.mooring_nights); }}},
    {{"Total Charges"}, {.text = [](const Stay& s) { return industry::money(total(s), s.currency); }}},
    {{"Clearance & Receipt"}, {.text = [](const Stay& s) {
         // One arg call fills both places, so a "%2" typed in the clearance stays as typed and is
         // not replaced by the receipt number.
         return QStringLiteral("\u2713 %1 / %2").arg(s.harbor_master_clearance_ref, s.receipt_doc_number); }}}};
// The detail line uses the text returned by the post, while the title reads the berth number from
// the record.
constexpr RecordAction<Stay> kActions[] = {
    {.button = &kSettle,
     .post = &industry::gatedPost<&TransportVault::settleMarinaBerthAndClearDeparture, industry::kMPesa>,
     .refusedTitle = "Marina Departure Blocked",
     .doneTitle = {"Vessel Cleared \u2014 %1", &Stay::berth_ticket_number},
     .doneDetail = {.format = "Receipt %1", .posted = true}}};
// clang-format on

} // namespace marina_berth_desk

// compactFrame has to be usable at compile time, since constinit refuses startup work. The
// header's extern declaration is what makes this const visible to other files.
constinit const RecordRegister<MarinaYachtBerthStay> kMarinaYachtBerthsDesk{
    .frame = desk_kit::compactFrame({1020, 600}, marina_berth_desk::kInputs, &FamilyRegistry::marinaYachtBerths),
    .columns = marina_berth_desk::kColumns,
    .form = marina_berth_desk::kBindings,
    .actions = marina_berth_desk::kActions,
    .records = &TransportVault::getMarinaYachtBerthStays,
    .opens = &industry::storePresent};

// Named without a qualifier, so this line has to stay inside the namespace.
ZUVENIKA_DESK_RUN(kMarinaYachtBerthsDesk);

} // namespace zuvenika
