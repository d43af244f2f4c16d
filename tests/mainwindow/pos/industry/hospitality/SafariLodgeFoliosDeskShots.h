#pragma once
// Its looks in the register shots (RegisterShots.h): the records each is shown with, and how.

#include "../../../RegisterShots.h"
#include "store/families/industry/hospitality/SafariLodgeGuestFolio.h"

namespace zuvenika::test::shots {

// Folios: a family with a child, a couple, a large party over a week.
inline void settleThreeLodgeFolios(VaultDatabase& db)
{
    const char* guests[] = {"The Mwangi Family \u00B7 Nairobi", "M. & L. Schneider \u00B7 Munich",
                            "Okafor Reunion Party \u00B7 Lagos"};
    const int adults[] = {2, 2, 6};
    const int children[] = {1, 0, 3};
    const int nights[] = {3, 2, 7};
    for (int i = 0; i < 3; ++i) {
        SafariLodgeGuestFolio f;
        f.guest_name_and_origin = QString::fromUtf8(guests[i]);
        f.adult_guests_count = adults[i];
        f.child_guests_count = children[i];
        f.nights_stayed = nights[i];
        QVERIFY(faceOf<HospitalityVault>(db).settleSafariLodgeFolio(WindowFixture::kTenantId, f, QStringLiteral("M-Pesa"), nullptr, nullptr));
    }
}

inline const Shot kSafariLodgeFoliosDeskShots[] = {
    {.name = "industry-safari-lodge", .page = "pos", .open = onPos<&PosPage::openSafariLodgeFoliosDialog>,
     .fill = settleThreeLodgeFolios, .rows = 3,
     .launchTitle = "Safari Lodge & Resort Half-Board Sharing, Park Conservancy Levy & Game-Drive Folio (LDG-SAF)",
     .module = "LDG-SAF"},
    {.name = "industry-safari-lodge-settled", .page = "pos", .open = onPos<&PosPage::openSafariLodgeFoliosDialog>,
     .fill = settleThreeLodgeFolios, .rows = 4, .act = [](QDialog* d) { afterSuccessOf(d, "LDG-SAF"); }},
};

} // namespace zuvenika::test::shots
