/*
 * Stores two satellite links, one on each side of the margin limit, and pictures their desk as
 * filled, after a billing, after a refusal and in view-only mode. The loop index picks the site,
 * the margin and whether the margin check applies. All four table entries start from these same
 * two records.
 */
#pragma once
// Its looks in the register shots (RegisterShots.h): the records each is shown with, and how.

#include "../../../RegisterShots.h"
#include "store/families/industry/services/VsatSatelliteBackhaulJob.h"

namespace zuvenika::test::shots {

inline void commissionTwoSatelliteLinks(VaultDatabase& db)
{
    for (int i = 0; i < 2; ++i) {
        VsatSatelliteBackhaulJob r;
        r.enterprise_or_mine_site_client = i ? QStringLiteral("Lodwar Camp") : QStringLiteral("Kilimanjaro Mine Site");
        // The window title asks for at least 6 dB: 8.4 meets it and 5.0 does not.
        r.rf_link_margin_db = i ? 5.0 : 8.4;
        r.cak_frequency_license_ref = QStringLiteral("CAK-VSAT-RF-2026-774");
        FinancialDocument doc;
        // The flag is true only for the first link. The 5.0 dB link goes in with it false, and
        // QVERIFY still requires that call to succeed.
        QVERIFY(faceOf<ServicesVault>(db).verifyRfMarginAndBillVsat(WindowFixture::kTenantId, r, i == 0, QString(), &doc, nullptr));
    }
}

// Billing makes 2 + 1 = 3 rows; the refused and view-only entries stay at 2.
inline const Shot kVsatSatelliteLinkDeskShots[] = {
    {.name = "industry-satellite-links", .page = "pos", .open = onPos<&PosPage::openVsatSatelliteLinkDialog>,
     .fill = commissionTwoSatelliteLinks, .rows = 2,
     .launchTitle = "Enterprise VSAT, LEO Satellite & RF Link-Margin Gate (>=6 dB) (SAT-LNK)", .module = "SAT-LNK"},
    {.name = "industry-satellite-links-billed", .page = "pos", .open = onPos<&PosPage::openVsatSatelliteLinkDialog>,
     .fill = commissionTwoSatelliteLinks, .rows = 3, .act = afterSuccess<"SAT-LNK">},
    {.name = "industry-satellite-links-refused", .page = "pos", .open = onPos<&PosPage::openVsatSatelliteLinkDialog>,
     .fill = commissionTwoSatelliteLinks, .rows = 2, .act = afterRefusal},
    {.name = "industry-satellite-links-view-only", .page = "pos", .open = onPos<&PosPage::openVsatSatelliteLinkDialog>,
     .fill = commissionTwoSatelliteLinks, .rows = 2,
     .launchTitle = "Enterprise VSAT, LEO Satellite & RF Link-Margin Gate (>=6 dB) (SAT-LNK)", .module = "SAT-LNK",
     .viewOnly = true},
};

} // namespace zuvenika::test::shots
