/*
 * Supplies the conformance rows for safari bookings: the policy with its billing operation, the
 * expected defaults, the amount those defaults book and the names that must exist. The parts
 * depend on each other through the table key and through the figures, because the booked total is
 * worked out from three of the default rows. The billing operation appears twice, by address in
 * the family row and as a typed constant in the list of names, and both must stay the same method.
 */
#pragma once
// Its rows in the industry conformance (IndustryConformance.h): how the tables bill it and, where
// its description gives them, its defaults.

#include "store/families/industry/construction/ConstructionVault.h"
#include "store/families/industry/construction/SafariTourItineraryBooking.h"
// After its record: the tables' operations call its gate query by name.
#include "../IndustryConformanceRows.h"

namespace zuvenika::test::conformance {

// Its operations with their signatures, taken by address: one missing or changed fails to compile.
inline bool (VaultDatabase::*const kConfirmSafari)(const QString&, SafariTourItineraryBooking&, bool, const QString&,
                                                   FinancialDocument*,
                                                   QString*) = &ConstructionVault::clearKatoAndBillSafariTour;

inline MemberRows safariTourItineraryBookingRows()
{
    MemberRows m;
    // The operation takes a bool and a further text before its two output pointers. Its bare
    // address is given here without a wrapping lambda, so industryFamily has to accept that
    // parameter list as it stands.
    m.families = {
        {"safari_tour_itinerary_bookings_",
         industryFamily(industry::kSafariItineraryPolicy, &ConstructionVault::clearKatoAndBillSafariTour)},
    };
    m.outsideDefaults = {
        {"safari_tour_itinerary_bookings_", "camps_and_park_route_spec", "6-Day Mara + Amboseli Luxury Camps + KWS Park Passes"},
        {"safari_tour_itinerary_bookings_", "travelers_count", 8},
        {"safari_tour_itinerary_bookings_", "package_fee_per_traveler", 145000},
        {"safari_tour_itinerary_bookings_", "conservancy_and_vehicle_fee", 160000},
        {"safari_tour_itinerary_bookings_", "kato_bond_and_tra_license_valid", false},
        {"safari_tour_itinerary_bookings_", "tra_kato_clearance_ref", ""},
        {"safari_tour_itinerary_bookings_", "status", "kato_bonded_itinerary_settled"},
    };
    // Worked from the defaults: 8 travelers at 145000 make 1160000, and the conservancy and
    // vehicle fee of 160000 is added once for the booking, not per traveler, giving 1320000.
    m.bookedDefaults = {{"safari_tour_itinerary_bookings_", 1320000, "1010"}};
    // Fields are listed by member pointer, so renaming or removing one fails to compile here,
    // while the default rows above name columns as text and have to be checked by hand.
    m.names = named(&SafariTourItineraryBooking::id, &SafariTourItineraryBooking::tenant_id,
                    &SafariTourItineraryBooking::itinerary_booking_number,
                    &SafariTourItineraryBooking::corporate_or_travel_group_name,
                    &SafariTourItineraryBooking::camps_and_park_route_spec,
                    &SafariTourItineraryBooking::travelers_count,
                    &SafariTourItineraryBooking::package_fee_per_traveler,
                    &SafariTourItineraryBooking::conservancy_and_vehicle_fee,
                    &SafariTourItineraryBooking::kato_bond_and_tra_license_valid,
                    &SafariTourItineraryBooking::tra_kato_clearance_ref,
                    &SafariTourItineraryBooking::receipt_doc_number, &SafariTourItineraryBooking::status,
                    &SafariTourItineraryBooking::currency, &SafariTourItineraryBooking::created_at,
                    &safariTourItineraryBookingFromJson, &safariTourItineraryBookingToJson,
                    &ConstructionVault::getSafariTourItineraryBookings,
                    static_cast<bool (*)(const SafariTourItineraryBooking&)>(&industry::passesGate),
                    static_cast<QString (*)(const SafariTourItineraryBooking&)>(&industry::referenceSample),
                    kConfirmSafari);
    return m;
}

} // namespace zuvenika::test::conformance
