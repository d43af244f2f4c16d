#pragma once
// Its looks in the register shots (RegisterShots.h): the records each is shown with, and how.

#include "../../../RegisterShots.h"
#include "store/families/industry/transport/SafariVesselTourManifest.h"

namespace zuvenika::test::shots {

// Two departures: a cruiser nearly full and a boat with one seat left.
inline void clearTwoSafariManifests(VaultDatabase& db)
{
    for (int i = 0; i < 2; ++i) {
        SafariVesselTourManifest m;
        m.vessel_or_cruiser_name = i ? QStringLiteral("MV Lake Naivasha Launch") : QStringLiteral("4x4 Land Cruiser KDK-440S");
        m.lead_guest_or_group_name = i ? QStringLiteral("Hassan Abdalla & Party") : QStringLiteral("Kamau Family Safari");
        m.seat_capacity = i ? 12 : 7;
        m.pax_booked_count = i ? 11 : 6;
        QVERIFY(faceOf<TransportVault>(db).bookAndClearSafariVesselManifest(WindowFixture::kTenantId, m, QStringLiteral("M-Pesa")));
    }
}

inline const Shot kSafariVesselManifestsDeskShots[] = {
    {.name = "industry-vessel-manifests", .page = "pos", .open = onPos<&PosPage::openSafariVesselManifestsDialog>,
     .fill = clearTwoSafariManifests, .rows = 2,
     .launchTitle = "Marina, Boat Charter, Safari Vehicle & Tour Seat Manifest (SAF-MNF)", .module = "SAF-MNF"},
    {.name = "industry-vessel-manifests-refused", .page = "pos", .open = onPos<&PosPage::openSafariVesselManifestsDialog>,
     .fill = clearTwoSafariManifests, .rows = 2, .act = [](QDialog* d) { afterRefusalOf(d, "SAF-MNF"); }},
};

} // namespace zuvenika::test::shots
