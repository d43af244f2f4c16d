/*
 * Sells session passes, uses some of their sessions and lists the shots taken of them. A pass
 * reaches its state through real redemptions, one call for each punch, and not by a preset
 * balance. A sale made at the desk brings the table to 4 rows and a refused one leaves it at 3.
 */
#pragma once
// Its looks in the register shots (RegisterShots.h): the records each is shown with, and how.

#include "../../../RegisterShots.h"
#include "store/families/industry/health/PrepaidSessionPunchPass.h"

namespace zuvenika::test::shots {

// Three passes: one untouched, one punched twice, one used up.
inline void sellThreePasses(VaultDatabase& db)
{
    const char* clients[] = {"Amina Hassan", "Dr. Otieno's Physiotherapy Referral (Corporate)", "Wanjiru Kamau"};
    for (int i = 0; i < 3; ++i) {
        PrepaidSessionPunchPass p;
        p.client_name = QString::fromUtf8(clients[i]);
        p.package_title = i == 1 ? QStringLiteral("10-Session Physiotherapy Rehab") : QStringLiteral("6-Session Laser Pack");
        // Keep this in step with the package title, which states the same number of sessions. The
        // price goes with it too: 35000 for 10 sessions, 24000 for 6.
        p.total_sessions = i == 1 ? 10 : 6;
        p.package_price_paid = i == 1 ? 35000 : 24000;
        // The sale fills this document through a pointer; nothing here reads it afterwards.
        FinancialDocument receipt;
        QVERIFY(faceOf<HealthVault>(db).sellPrepaidSessionPunchPass(WindowFixture::kTenantId, p, QStringLiteral("M-Pesa"), &receipt));
        // Punches are 0, 2 and 6 for the three passes, leaving 6 of 6, 8 of 10 and 0 of 6. Raising
        // a count above the pass's total_sessions would ask for a session it does not hold.
        for (int punch = 0; punch < (i == 1 ? 2 : i == 2 ? 6 : 0); ++punch)
            QVERIFY(faceOf<HealthVault>(db).redeemPrepaidSessionPunch(WindowFixture::kTenantId, p.id, QStringLiteral("Lead Therapist")));
    }
}

inline const Shot kPrepaidSpaPunchPassDeskShots[] = {
    {.name = "industry-punch-passes", .page = "pos", .open = onPos<&PosPage::openPrepaidSpaPunchPassDialog>,
     .fill = sellThreePasses, .rows = 3,
     .launchTitle = "Salon, Spa & Clinic Prepaid Multi-Session Treatment Punch-Pass (SPA-PKG)", .module = "SPA-PKG"},
    {.name = "industry-punch-passes-sold", .page = "pos", .open = onPos<&PosPage::openPrepaidSpaPunchPassDialog>,
     .fill = sellThreePasses, .rows = 4, .act = afterSuccess<"SPA-PKG">},
    {.name = "industry-punch-passes-refused", .page = "pos", .open = onPos<&PosPage::openPrepaidSpaPunchPassDialog>,
     .fill = sellThreePasses, .rows = 3, .act = afterRefusal},
};

} // namespace zuvenika::test::shots
