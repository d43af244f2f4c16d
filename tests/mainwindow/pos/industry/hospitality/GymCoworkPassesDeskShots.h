#pragma once
// Its looks in the register shots (RegisterShots.h): the records each is shown with, and how.

#include "../../../RegisterShots.h"
#include "store/families/industry/hospitality/GymCoworkAccessPass.h"

namespace zuvenika::test::shots {

// Four passes: one admitted with its locker, one frozen, one whose days ran out, one without a locker.
inline void enrolFourPasses(VaultDatabase& db)
{
    const char* members[] = {"Wanjiru Kamau", "Otieno Baraka (Nairobi Garage Co-Working Hot Desk)", "Amina Hassan",
                             "Kevin Mutua"};
    for (int i = 0; i < 4; ++i) {
        GymCoworkAccessPass p;
        p.member_name = QString::fromUtf8(members[i]);
        p.locker_number = i == 3 ? QString() : QStringLiteral("L-0%1").arg(i + 1);
        p.locker_deposit_held = i == 3 ? 0 : 1000;
        p.expiry_date = Clock::today().addDays(i == 2 ? -3 : 30).toString(Qt::ISODate);
        FinancialDocument receipt;
        QVERIFY(faceOf<HospitalityVault>(db).enrollGymCoworkAccessPass(WindowFixture::kTenantId, p, QStringLiteral("M-Pesa"), &receipt));
        if (i == 1)
            faceOf<HospitalityVault>(db).freezeExtendOrCheckGymTurnstile(WindowFixture::kTenantId, p.id, 7, false, Clock::today());
    }
}

// The newest pass frozen for its week: the turnstile's text on show.
inline void afterPassFrozen(QDialog* d)
{
    pressRowButton(registerTable(d), 0, 5, QStringLiteral("Freeze +7d"), false);
}

inline const Shot kGymCoworkPassesDeskShots[] = {
    {.name = "industry-gym-passes", .page = "pos", .open = onPos<&PosPage::openGymCoworkPassesDialog>,
     .fill = enrolFourPasses, .rows = 4,
     .launchTitle = "Gym, Fitness & Co-Working Access Passes & Turnstile (GYM-ACC)", .module = "GYM-ACC"},
    {.name = "industry-gym-passes-frozen", .page = "pos", .open = onPos<&PosPage::openGymCoworkPassesDialog>,
     .fill = enrolFourPasses, .rows = 4, .act = afterPassFrozen},
    {.name = "industry-gym-passes-view-only", .page = "pos", .open = onPos<&PosPage::openGymCoworkPassesDialog>,
     .fill = enrolFourPasses, .rows = 4,
     .launchTitle = "Gym, Fitness & Co-Working Access Passes & Turnstile (GYM-ACC)", .module = "GYM-ACC",
     .viewOnly = true},
};

} // namespace zuvenika::test::shots
