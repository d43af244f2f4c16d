#include "pages/pos/industry/hospitality/SafariLodgeFoliosDesk.h"

#include "pages/industry/IndustryDialog.h"
#include "pages/pos/desks/PosDeskRun.h"
#include "pages/pos/industry/DeskKit.h"
#include "store/families/industry/hospitality/HospitalityVault.h"

#include <algorithm>

namespace zuvenika {

namespace safari_lodge_desk {

using Folio = SafariLodgeGuestFolio;
enum Field { Guest, Tent, Adults, Children, Nights, Checkout };

double total(const Folio& f)
{
    const int adults = std::max(f.adult_guests_count, 1);
    const int children = std::max(f.child_guests_count, 0);
    const int nights = std::max(f.nights_stayed, 1);
    return (adults * desk_kit::atLeastNothing(f.adult_per_night_sharing_rate)
            + children * desk_kit::atLeastNothing(f.child_per_night_rate))
               * nights
           + desk_kit::atLeastNothing(f.conservancy_park_levy_per_person_night) * (adults + children) * nights
           + desk_kit::atLeastNothing(f.game_drive_and_bush_dinner_extras);
}

// clang-format off
constexpr RegisterAction kCheckout = industry::primaryAction("  Checkout && Receipt Folio");
constexpr RegisterField kInputs[] = {
    {.text = "Guest Name & Origin", .stretch = 1, .clearedAfterWrite = true},
    // Likewise the sample tent.
    {.value = "Mara River Luxury Tent #06", .stretch = 1, .minimumWidth = 250},
    {.kind = FieldKind::Whole, .text = "Adults", .minimum = 1, .maximum = 10, .start = 2, .suffix = " adults"},
    {.kind = FieldKind::Whole, .text = "Children", .maximum = 10, .start = 1, .suffix = " kids"},
    {.kind = FieldKind::Whole, .text = "Nights", .minimum = 1, .maximum = 60, .start = 3, .suffix = " nights"},
    industry::paidByRoom(), industry::payModeField(industry::kMPesa, industry::kPaidBy, 1),
    {.kind = FieldKind::Action, .row = 1, .action = &kCheckout}};
constexpr RecordBinding<Folio> kBindings[] = {
    {Guest, &Folio::guest_name_and_origin}, {Tent, &Folio::tent_or_cottage_label},
    {Adults, &Folio::adult_guests_count}, {Children, &Folio::child_guests_count}, {Nights, &Folio::nights_stayed},
    {RecordSource::Currency, &Folio::currency}};
constexpr RecordColumn<Folio> kColumns[] = {
    {{"Folio #"}, {.member = &Folio::folio_number}},
    {{"Guest & Luxury Tent", ColumnFit::Stretch},
     {.member = &Folio::guest_name_and_origin, .joined = &Folio::tent_or_cottage_label}},
    // The party as stored: the floors of one adult and one night are the total's.
    {{"Guests \u00D7 Nights"}, {.text = [](const Folio& f) {
         return QStringLiteral("%1A/%2C \u00D7 %3n").arg(f.adult_guests_count).arg(f.child_guests_count)
             .arg(f.nights_stayed); }}},
    {{"Total Folio"}, {.text = [](const Folio& f) { return industry::money(total(f), f.currency); }}},
    {{"Receipt"}, {.text = [](const Folio& f) { return QStringLiteral("\u2713 ") + f.receipt_doc_number; }}}};
constexpr RecordAction<Folio> kActions[] = {
    {.button = &kCheckout, .post = &industry::paidPost<&HospitalityVault::settleSafariLodgeFolio>,
     .refusedTitle = "Safari Folio Blocked", .doneTitle = {"Lodge Folio Settled \u2014 %1", &Folio::folio_number},
     .doneDetail = {.format = "Receipt %1", .posted = true}}};
// clang-format on

} // namespace safari_lodge_desk

constinit const RecordRegister<SafariLodgeGuestFolio> kSafariLodgeFoliosDesk{
    .frame = desk_kit::compactFrame({1020, 600}, safari_lodge_desk::kInputs, &FamilyRegistry::safariLodgeFolios),
    .columns = safari_lodge_desk::kColumns,
    .form = safari_lodge_desk::kBindings,
    .actions = safari_lodge_desk::kActions,
    .records = &HospitalityVault::getSafariLodgeFolios,
    .opens = &industry::storePresent};

ZUVENIKA_DESK_RUN(kSafariLodgeFoliosDesk);

} // namespace zuvenika
