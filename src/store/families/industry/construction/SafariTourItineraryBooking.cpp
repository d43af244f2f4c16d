/*
 * Confirms a safari booking and settles it with a receipt instead of an invoice. The macro ties
 * the vault's listing and billing methods to the policy, which prices the tour, holds the
 * clearance gate and words the document. The receipt's number is kept in receipt_doc_number.
 */
#include "store/families/industry/construction/ConstructionOperations.h"
#include "store/families/industry/construction/SafariTourItineraryBooking.h"

namespace zuvenika {

using Itinerary = SafariTourItineraryBooking;
ZUVENIKA_INDUSTRY_BILL(ConstructionVault::getSafariTourItineraryBookings,
                       ConstructionVault::sharedSafariTourItineraryBookings,
                       ConstructionVault::clearKatoAndBillSafariTour, kSafariItineraryPolicy);
// With the default figures, 8 travellers at 145,000 are 1,160,000, and the 160,000 fee makes
// 1,320,000. The gate needs both the flag and the clearance reference, so a reference typed in
// without the flag set does not pass. The Receipt variant goes with a fallback payment method,
// which the invoiced quarry policies do without. The single document line has no rate of its own
// and describes the whole tour.
const Policy<Itinerary> industry::kSafariItineraryPolicy{
    .party = &Itinerary::corporate_or_travel_group_name,
    .amount = {.count = &Itinerary::travelers_count, .rate = &Itinerary::package_fee_per_traveler,
               .fee = &Itinerary::conservancy_and_vehicle_fee},
    .gate = {.flag = &Itinerary::kato_bond_and_tra_license_valid, .reference = &Itinerary::tra_kato_clearance_ref,
             .text = "KATO / TRA Bonded Tour Gate Blocked: Valid TRA operator license and KATO bonding clearance "
                     "reference are required before departure confirmation.",
             .sample = "TRA-KATO-BOND-2026-508"},
    .variant = Variant::Receipt, .fallbackMethod = "Bank Transfer", .document = &Itinerary::receipt_doc_number,
    .notes = {"Safari Itinerary %1 (%2 · %3 pax · KATO %4)",
              {&Itinerary::itinerary_booking_number, &Itinerary::camps_and_park_route_spec,
               &Itinerary::travelers_count, &Itinerary::tra_kato_clearance_ref}},
    .lines = {{{"%1 — Multi-Camp Safari Package & Park Passes (%2 pax)",
                {&Itinerary::itinerary_booking_number, &Itinerary::travelers_count}}, "tour"}},
    .summary = {"Confirmed %1 (%2 · %3 · %4 %5)",
                {&Itinerary::itinerary_booking_number, &Itinerary::corporate_or_travel_group_name,
                 &Itinerary::tra_kato_clearance_ref, &Itinerary::currency, Arg<Itinerary>::amount(0)}},
    .firstCheck = "Enter travel group/corporate name and valid per-traveler safari package rate.",
    .failure = "Failed to issue safari tour itinerary receipt.", .auditType = "safari_tour_kato_cleared"};

} // namespace zuvenika
