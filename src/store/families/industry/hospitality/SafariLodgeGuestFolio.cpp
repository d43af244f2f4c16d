/*
 * Settles a lodge stay with one receipt that shows accommodation, park levy and extras separately.
 * Small helpers work out each part from the folio, and the policy uses them twice: summed for the
 * amount, and singly for the price of each line. A change to a part therefore reaches both the
 * total and its line.
 */
#include "store/families/industry/IndustryIntake.h"
#include "store/families/industry/hospitality/HospitalityOperations.h"
#include "store/families/industry/hospitality/SafariLodgeGuestFolio.h"

namespace zuvenika {

namespace {

// At least one adult is counted and children never go below zero, so 0 adults and -2 children
// still make 1 guest.
int lodgeGuests(const SafariLodgeGuestFolio& f)
{
    return std::max(f.adult_guests_count, 1) + std::max(f.child_guests_count, 0);
}

// Uses the same floors as lodgeGuests, so stay and levy are charged for the same people. The
// defaults give (2 x 18000 + 1 x 9000) x 3 nights = 135000.
double lodgeStay(const SafariLodgeGuestFolio& f)
{
    return (std::max(f.adult_guests_count, 1) * nonNegative(f.adult_per_night_sharing_rate)
            + std::max(f.child_guests_count, 0) * nonNegative(f.child_per_night_rate))
        * std::max(f.nights_stayed, 1);
}

// Children pay the same levy as adults: 4000 x 3 nights x 3 guests = 36000.
double lodgeLevy(const SafariLodgeGuestFolio& f)
{
    return nonNegative(f.conservancy_park_levy_per_person_night) * std::max(f.nights_stayed, 1) * lodgeGuests(f);
}

double lodgeExtras(const SafariLodgeGuestFolio& f)
{
    return nonNegative(f.game_drive_and_bush_dinner_extras);
}

// With the default extras of 14000 the whole folio comes to 135000 + 36000 + 14000 = 185000.
double lodgeTotal(const SafariLodgeGuestFolio& f)
{
    return lodgeStay(f) + lodgeLevy(f) + lodgeExtras(f);
}

} // namespace

using LodgeFolio = SafariLodgeGuestFolio;
ZUVENIKA_INDUSTRY_RECEIPT(HospitalityVault::getSafariLodgeFolios, HospitalityVault::sharedSafariLodgeFolios,
                          HospitalityVault::settleSafariLodgeFolio, kLodgeFolioPolicy);
// The levy and extras lines carry a threshold of 0.01, so a folio without them does not show empty
// lines; the accommodation line has none.
const Policy<LodgeFolio> industry::kLodgeFolioPolicy{
    .party = &LodgeFolio::guest_name_and_origin, .amount = {.reckon = lodgeTotal}, .variant = Variant::Receipt,
    .document = &LodgeFolio::receipt_doc_number,
    .notes = {"Safari Lodge Guest Folio %1 (%2 · %3A/%4C × %5n)",
              {&LodgeFolio::folio_number, &LodgeFolio::tent_or_cottage_label, &LodgeFolio::adult_guests_count,
               &LodgeFolio::child_guests_count, &LodgeFolio::nights_stayed}},
    .lines = {{.name = {"%1 — Half-Board Sharing Accommodation (%2)", {&LodgeFolio::folio_number, &LodgeFolio::tent_or_cottage_label}},
               .unit = "stay", .priceOf = lodgeStay},
              {.name = {"%1 — Statutory Park / Conservancy Conservation Levy", {&LodgeFolio::folio_number}}, .unit = "levy",
               .above = 0.01, .priceOf = lodgeLevy},
              {.name = {"%1 — Game Drives & Bush Dinner Extras", {&LodgeFolio::folio_number}}, .unit = "extras",
               .above = 0.01, .priceOf = lodgeExtras}},
    .summary = {"Settled %1 (%2 · %3 %4)",
                {&LodgeFolio::folio_number, &LodgeFolio::guest_name_and_origin, &LodgeFolio::currency, Arg<LodgeFolio>::amount(0)}},
    .firstCheck = "Enter guest name/origin and valid safari lodge room/conservancy tariff.",
    .failure = "Failed to issue safari lodge guest folio receipt.", .auditType = "safari_lodge_folio_settled"};

} // namespace zuvenika
