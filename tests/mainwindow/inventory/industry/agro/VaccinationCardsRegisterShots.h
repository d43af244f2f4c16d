#pragma once
// Its looks in the register shots (RegisterShots.h): the records each is shown with, and how.

#include "../../../RegisterShots.h"
#include "store/families/industry/agro/VeterinaryVaccinationCard.h"

namespace zuvenika::test::shots {

// Three cards of a mixed practice: a herd vaccinated, a pet dewormed with no withdrawal, a long
// antibiotic course.
inline void issueThreeVetCards(VaultDatabase& db)
{
    const char* owners[] = {"Wanjiku Dairy Farm", "Achieng Otieno", "Kiptoo Ranch Cooperative"};
    const char* animals[] = {"Friesian #FC-19", "Labrador \"Simba\"", "Boran Herd B-7 (42 head)"};
    const char* treatments[] = {"FMD Booster", "Deworming (Praziquantel)", "Oxytetracycline LA Course"};
    const int days[] = {14, 0, 28};
    for (int i = 0; i < 3; ++i) {
        VeterinaryVaccinationCard c;
        c.owner_name = QString::fromUtf8(owners[i]);
        c.animal_or_herd_id = QString::fromUtf8(animals[i]);
        c.vaccine_or_treatment_name = QString::fromUtf8(treatments[i]);
        c.meat_milk_withdrawal_days = days[i];
        c.consultation_and_dose_fee = 2500 + 1250 * i;
        FinancialDocument receipt;
        QVERIFY(faceOf<AgroVault>(db).recordVeterinaryVaccinationCard(WindowFixture::kTenantId, c, QStringLiteral("M-Pesa"), &receipt,
                                                   nullptr));
    }
}

inline const Shot kVaccinationCardsRegisterShots[] = {
    {.name = "industry-vet-cards", .page = "inventory",
     .open = onInventory<&InventoryPage::openVeterinaryVaccinationCardsDialog>, .fill = issueThreeVetCards, .rows = 3,
     .launchTitle = "Veterinary Herd / Pet Vaccination, Deworming & Withdrawal Card (VET-VAC)", .module = "VET-VAC"},
};

} // namespace zuvenika::test::shots
