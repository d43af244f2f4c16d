#pragma once

#include "store/families/industry/construction/Records.h"

namespace zuvenika {

// Travellers at the package price (at least one) plus the conservancy and vehicle fee, paid at
// once, once the operator's licence and bond are cleared.
#define ZUVENIKA_SAFARI_TOUR_ITINERARY_BOOKING(F) \
    ZUVENIKA_INDUSTRY_HEAD(F, itinerary_booking_number) \
    F(Text, corporate_or_travel_group_name) \
    F(Text, camps_and_park_route_spec, "6-Day Mara + Amboseli Luxury Camps + KWS Park Passes") \
    F(Whole, travelers_count, 8) \
    F(Number, package_fee_per_traveler, 145000) \
    F(Number, conservancy_and_vehicle_fee, 160000) \
    F(Flag, kato_bond_and_tra_license_valid) \
    F(Text, tra_kato_clearance_ref) \
    F(Text, receipt_doc_number) \
    ZUVENIKA_INDUSTRY_TAIL(F, "kato_bonded_itinerary_settled")
ZUVENIKA_INDUSTRY_RECORD(SafariTourItineraryBooking, safariTourItineraryBookingFromJson,
                         safariTourItineraryBookingToJson, ZUVENIKA_SAFARI_TOUR_ITINERARY_BOOKING,
                         kSafariTourItineraryBookings, safariTourItineraryBookings, kSafariItineraryPolicy);

} // namespace zuvenika
