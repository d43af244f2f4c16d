#pragma once
// Its rows in the industry conformance (IndustryConformance.h): how the tables bill it and, where
// its description gives them, its defaults.

#include "store/families/industry/transport/SafariVesselTourManifest.h"
#include "store/families/industry/transport/TransportVault.h"
// After its record: the tables' operations call its gate query by name.
#include "../IndustryConformanceRows.h"

namespace zuvenika::test::conformance {

// Its operations with their signatures, taken by address: one missing or changed fails to compile.
inline bool (VaultDatabase::*const kClearManifest)(const QString&, SafariVesselTourManifest&, const QString&,
                                                   FinancialDocument*,
                                                   QString*) = &TransportVault::bookAndClearSafariVesselManifest;

inline MemberRows safariVesselTourManifestRows()
{
    MemberRows m;
    m.families = {
        {"safari_vessel_tour_manifests_",
         industryFamilyCalling(industry::kSafariManifestPolicy,
                               [](VaultDatabase& db, const QString& tenant, SafariVesselTourManifest& m, bool,
                                  FinancialDocument* out, QString* error) {
                                   return faceOf<TransportVault>(db).bookAndClearSafariVesselManifest(tenant, m, "", out, error);
                               })},
    };
    m.outsideDefaults = {
        {"safari_vessel_tour_manifests_", "vessel_or_cruiser_name", "4x4 Land Cruiser KDK-440S"},
        {"safari_vessel_tour_manifests_", "seat_capacity", 7},
        {"safari_vessel_tour_manifests_", "pax_booked_count", 6},
        {"safari_vessel_tour_manifests_", "rate_per_pax", 14500},
        {"safari_vessel_tour_manifests_", "park_conservation_levy_total", 18000},
        {"safari_vessel_tour_manifests_", "status", "manifest_cleared_departed"},
    };
    m.names = named(&safariVesselTourManifestFromJson, &safariVesselTourManifestToJson,
                    &TransportVault::getSafariVesselTourManifests, kClearManifest);
    return m;
}

} // namespace zuvenika::test::conformance
