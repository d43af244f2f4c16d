#pragma once
// Its looks in the register shots (RegisterShots.h): the records each is shown with, and how.

#include "../../../RegisterShots.h"
#include "store/families/industry/agro/AgriDroneSprayMission.h"

namespace zuvenika::test::shots {

// Three spraying missions: two flown with the licence and clearance given, one kept by another till
// with the gate off and no clearance, which the register marks as not verified.
inline void flyDroneAcademyOshMissions(VaultDatabase& db)
{
    const char* farms[] = {"Kakuzi Avocado Estate", "Mwea Rice Growers Co-op", "Timau Wheat Farm"};
    const double acres[] = {150, 42.5, 320};
    for (int i = 0; i < 3; ++i) {
        AgriDroneSprayMission m;
        m.estate_or_farm_client = QString::fromUtf8(farms[i]);
        m.acres_sprayed = acres[i];
        m.kcaa_rpa_pilot_license_ref = i == 2 ? QString() : QStringLiteral("KCAA-RPA-2026-1%1").arg(i + 20);
        m.airspace_cleared = i != 2;
        QVERIFY(faceOf<AgroVault>(db).verifyRpaAndBillDroneMission(WindowFixture::kTenantId, m, i != 2, QStringLiteral("M-Pesa"), nullptr,
                                                nullptr));
    }
}

inline const Shot kAgriDroneSprayDeskShots[] = {
    {.name = "industry-agri-drone", .page = "pos", .open = onPos<&PosPage::openAgriDroneSprayDialog>,
     .fill = flyDroneAcademyOshMissions, .rows = 3,
     .launchTitle = "Commercial Agricultural Drone Crop-Spraying & KCAA RPA Pilot Gate (DRN-AGR)", .module = "DRN-AGR"},
    {.name = "industry-agri-drone-billed", .page = "pos", .open = onPos<&PosPage::openAgriDroneSprayDialog>,
     .fill = flyDroneAcademyOshMissions, .rows = 4, .act = [](QDialog* d) { afterSuccessOf(d, "DRN-AGR"); }},
};

} // namespace zuvenika::test::shots
