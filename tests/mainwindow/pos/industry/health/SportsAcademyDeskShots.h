/*
 * Enrolls athletes with and without a signed medical and waiver, and lists the shots taken of
 * them. The fill shows how an unsigned enrollment looks once stored, while the blocked shot shows
 * the desk turning one down. A refusal adds no record, so both shots count 3 rows.
 */
#pragma once
// Its looks in the register shots (RegisterShots.h): the records each is shown with, and how.

#include "../../../RegisterShots.h"
#include "store/families/industry/health/SportsAcademyEnrollment.h"

namespace zuvenika::test::shots {

// Three athletes: two with the medical and waiver signed, one enrolled by another till unsigned.
inline void enrolDroneAcademyOshAthletes(VaultDatabase& db)
{
    const char* athletes[] = {"Brian Otieno (Guardian: Grace Otieno)", "Amina Yusuf (Guardian: Yusuf Abdi)",
                              "Kevin Mutua (Guardian: Ruth Mutua)"};
    // The middle dot stands here as a plain character, so the source file must be saved and
    // compiled as UTF-8 for fromUtf8 to read it.
    const char* tracks[] = {"U-14 Football & Swimming · Term 2", "U-12 Athletics · Term 2", "U-16 Tennis · Term 2"};
    for (int i = 0; i < 3; ++i) {
        SportsAcademyEnrollment e;
        e.athlete_and_guardian_name = QString::fromUtf8(athletes[i]);
        e.discipline_and_age_group = QString::fromUtf8(tracks[i]);
        e.term_coaching_fee = i == 1 ? 24000 : 18000;
        // False for the last athlete only.
        e.medical_fitness_and_waiver_signed = i != 2;
        // The boolean argument follows the same test as the signed flag, so the two are true
        // together for the first two athletes and false together for the last. The unsigned
        // enrollment is still expected to succeed, and QVERIFY stops the fill if it does not. The
        // null pointers are passed because no document is wanted back.
        QVERIFY(faceOf<HealthVault>(db).verifyMedicalAndEnrollAthlete(WindowFixture::kTenantId, e, i != 2, QStringLiteral("M-Pesa"), nullptr,
                                                 nullptr));
    }
}

inline const Shot kSportsAcademyDeskShots[] = {
    {.name = "industry-sports-academy", .page = "pos", .open = onPos<&PosPage::openSportsAcademyDialog>,
     .fill = enrolDroneAcademyOshAthletes, .rows = 3,
     .launchTitle = "Sports Academy Term Coaching Enrollment, Kit Bundle & Medical Gate (SPT-ACD)", .module = "SPT-ACD"},
    {.name = "industry-sports-academy-blocked", .page = "pos", .open = onPos<&PosPage::openSportsAcademyDialog>,
     .fill = enrolDroneAcademyOshAthletes, .rows = 3, .act = [](QDialog* d) { afterRefusalOf(d, "SPT-ACD"); }},
};

} // namespace zuvenika::test::shots
