/*
 * Seeds funeral cases at three stages of payment and lists the desk's looks over them. Each case
 * is taken in first, then the second and third are moved on by a follow-up call on the same
 * record's id. The shots show the desk as filled, after a new admission and after a refused one.
 */
#pragma once
// Its looks in the register shots (RegisterShots.h): the records each is shown with, and how.

#include "../../../RegisterShots.h"
#include "store/families/industry/hospitality/FuneralParlourCaseRecord.h"

namespace zuvenika::test::shots {

// Three cases: one owing all, one part paid, one released.
inline void admitThreeCases(VaultDatabase& db)
{
    // The position decides the stage: the first case gets no payment, the second a part payment,
    // the third a payment with release.
    const char* deceased[] = {"Mzee Joseph Kamau", "Mama Esther Achieng Odhiambo", "Peter Mwangi"};
    for (int i = 0; i < 3; ++i) {
        FuneralParlourCaseRecord c;
        c.deceased_full_name = QString::fromUtf8(deceased[i]);
        c.next_of_kin_name = i == 1 ? QStringLiteral("Odhiambo Family Committee") : QStringLiteral("Grace Wanjiku");
        c.preservation_days = 7;
        // Intake must come before the calls below, which find the case by c.id.
        QVERIFY(faceOf<HospitalityVault>(db).intakeFuneralParlourCase(WindowFixture::kTenantId, c));
        // Pays 20000 with the release flag false, so the case stays open with money against it.
        if (i == 1)
            QVERIFY(faceOf<HospitalityVault>(db).recordFuneralContributionOrRelease(WindowFixture::kTenantId, c.id, 20000, false,
                                                          QStringLiteral("M-Pesa")));
        // Pays 55500 and asks for release in one call; QVERIFY makes a refused release fail the
        // fill.
        if (i == 2)
            QVERIFY(faceOf<HospitalityVault>(db).recordFuneralContributionOrRelease(WindowFixture::kTenantId, c.id, 55500, true,
                                                          QStringLiteral("M-Pesa")));
    }
}

// An admission raises the count from three to four, while the refused look stays at three.
inline const Shot kFuneralParlourCasesDeskShots[] = {
    {.name = "industry-funeral-cases", .page = "pos", .open = onPos<&PosPage::openFuneralParlourCasesDialog>,
     .fill = admitThreeCases, .rows = 3,
     .launchTitle = "Funeral Home / Mortuary Parlour Preservation, Hearse & Casket Package (MRT-CAS)",
     .module = "MRT-CAS"},
    {.name = "industry-funeral-cases-admitted", .page = "pos", .open = onPos<&PosPage::openFuneralParlourCasesDialog>,
     .fill = admitThreeCases, .rows = 4, .act = afterSuccess<"MRT-CAS">},
    {.name = "industry-funeral-cases-refused", .page = "pos", .open = onPos<&PosPage::openFuneralParlourCasesDialog>,
     .fill = admitThreeCases, .rows = 3, .act = afterRefusal},
};

} // namespace zuvenika::test::shots
