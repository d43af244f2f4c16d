#pragma once

#include "core/AppConstants.h"
#include "store/families/industry/transport/Records.h"

namespace zuvenika {

// The record's statuses, as stored; its operations and its page read them from here.
inline constexpr char kSafariVesselTourManifestManifestClearedDeparted[] = "manifest_cleared_departed";

// The seat manifest of one departure of a boat, cruiser or safari vehicle: the seats booked
// receipted with the party's conservation levy, never more passengers than the licensed seats.
#define ZUVENIKA_SAFARI_VESSEL_TOUR_MANIFEST(F) \
    ZUVENIKA_FAMILY_KEYS(F) \
    F(Ref, manifest_number) /* "SAF-MNF-0001" */ \
    F(Text, vessel_or_cruiser_name, "4x4 Land Cruiser KDK-440S") \
    F(Text, lead_guest_or_group_name) \
    F(Whole, seat_capacity, 7, 1) \
    F(Whole, pax_booked_count, 6, 1) \
    F(Number, rate_per_pax, 14500) \
    F(Number, park_conservation_levy_total, 18000) /* for the whole party */ \
    F(Text, receipt_doc_number) \
    F(Text, status, kSafariVesselTourManifestManifestClearedDeparted) \
    ZUVENIKA_FAMILY_STAMPS(F)
ZUVENIKA_POLICY_RECORD_OWN_GATE(SafariVesselTourManifest, safariVesselTourManifestFromJson,
                                safariVesselTourManifestToJson, ZUVENIKA_SAFARI_VESSEL_TOUR_MANIFEST,
                                kSafariVesselTourManifests, kSafariManifestPolicy);

} // namespace zuvenika
