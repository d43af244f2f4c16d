#pragma once
// Its looks in the register shots (RegisterShots.h): the records each is shown with, and how.

#include "../../../RegisterShots.h"
#include "store/families/industry/agro/GeothermalWellheadServiceJob.h"

namespace zuvenika::test::shots {

// Three wellhead jobs: a pressure above the gate, one below it, and one without its reference.
inline void ntcTestThreeWellheads(VaultDatabase& db)
{
    const double pressures[] = {16.4, 11.2, 13.05};
    for (int i = 0; i < 3; ++i) {
        GeothermalWellheadServiceJob r;
        r.geothermal_utility_client = QString::fromUtf8(i == 0 ? "KenGen Olkaria II" : i == 1 ? "Menengai IPP" : "Orpower 4");
        r.wellhead_steam_pressure_bar = pressures[i];
        r.epra_geothermal_engineer_ref = i == 2 ? QString() : QStringLiteral("EPRA-GEO-STM-2026-812");
        r.wellheads_tested = 1 + i;
        FinancialDocument doc;
        QVERIFY(faceOf<AgroVault>(db).verifySteamPressureAndBillGeo(WindowFixture::kTenantId, r, i == 0, QString(), &doc, nullptr));
    }
}

inline const Shot kGeothermalWellheadDeskShots[] = {
    {.name = "industry-geothermal-wellheads", .page = "pos", .open = onPos<&PosPage::openGeothermalWellheadDialog>,
     .fill = ntcTestThreeWellheads, .rows = 3,
     .launchTitle = "Geothermal Steam Wellhead Testing & EPRA Pressure Gate (>=12.0 bar) (GEO-STM)", .module = "GEO-STM"},
    {.name = "industry-geothermal-wellheads-cleared", .page = "pos",
     .open = onPos<&PosPage::openGeothermalWellheadDialog>, .fill = ntcTestThreeWellheads, .rows = 4,
     .act = [](QDialog* d) { afterSuccessOf(d, "GEO-STM"); }},
    {.name = "industry-geothermal-wellheads-refused", .page = "pos",
     .open = onPos<&PosPage::openGeothermalWellheadDialog>, .fill = ntcTestThreeWellheads, .rows = 3,
     .act = [](QDialog* d) { afterRefusalOf(d, "GEO-STM"); }},
};

} // namespace zuvenika::test::shots
