#pragma once
// Its looks in the register shots (RegisterShots.h): the records each is shown with, and how.

#include "../../../RegisterShots.h"
#include "store/families/industry/services/FiberOpticOspLinkJob.h"

namespace zuvenika::test::shots {

// Three fibre links: a long carrier's accepted link, a short trench counted at its ten metres, and
// one stored with its gate off over a loss above its bound, so the table shows "(not verified)".
inline void handOverThreeFibreLinks(VaultDatabase& db)
{
    const char* clients[] = {"Safaricom Fibre Backbone (Thika Road Metro Ring Upgrade)", "Zuku Estates", "Liquid Telecom"};
    const double meters[] = {2400, 4, 860};
    const double loss[] = {0.22, 0.31, 0.41};
    for (int i = 0; i < 3; ++i) {
        FiberOpticOspLinkJob r;
        r.telco_or_isp_client = QString::fromUtf8(clients[i]);
        r.trenched_meters = meters[i];
        r.otdr_attenuation_db_per_km = loss[i];
        r.cak_row_handover_ref = QStringLiteral("CAK-OSP-OTDR-2026-5%1").arg(19 + i);
        QVERIFY(faceOf<ServicesVault>(db).verifyOtdrAndBillFiberOsp(WindowFixture::kTenantId, r, i < 2, QStringLiteral("Bank Transfer"),
                                             nullptr, nullptr));
    }
}

inline const Shot kFiberOpticOspDeskShots[] = {
    {.name = "industry-fibre-links", .page = "pos", .open = onPos<&PosPage::openFiberOpticOspDialog>,
     .fill = handOverThreeFibreLinks, .rows = 3,
     .launchTitle = "Underground Fiber-Optic Trenching, Splicing & OTDR Loss Gate (<=0.35 dB/km) (FBR-OSP)",
     .module = "FBR-OSP"},
    {.name = "industry-fibre-links-accepted", .page = "pos", .open = onPos<&PosPage::openFiberOpticOspDialog>,
     .fill = handOverThreeFibreLinks, .rows = 4, .act = [](QDialog* d) { afterSuccessOf(d, "FBR-OSP"); }},
    {.name = "industry-fibre-links-refused", .page = "pos", .open = onPos<&PosPage::openFiberOpticOspDialog>,
     .fill = handOverThreeFibreLinks, .rows = 3, .act = [](QDialog* d) { afterRefusalOf(d, "FBR-OSP"); }},
};

} // namespace zuvenika::test::shots
