/*
 * Checks pets in for stays of differing length, billing each through the vault, and lists three
 * looks of the kennel desk. The looks share one fill and differ in what is done on the opened
 * dialog: nothing, a check-in that succeeds, or one that is refused. Only the successful one adds
 * a row.
 */
#pragma once
// Its looks in the register shots (RegisterShots.h): the records each is shown with, and how.

#include "../../../RegisterShots.h"
#include "store/families/industry/hospitality/PetBoardingKennelStay.h"

namespace zuvenika::test::shots {

// A weekend, a week and a long stay over the holidays.
inline void boardThreePets(VaultDatabase& db)
{
    // Owners, suites and nights go by the same index: entry 1 is two cats in Cattery C-02 for 7
    // nights.
    const char* owners[] = {"Wanjiru Mwangi \u00B7 Simba", "Hassan Abdalla \u00B7 Luna & Milo", "Grace Achieng \u00B7 Bruno"};
    const char* suites[] = {"Golden Retriever \u00B7 VIP Suite K-04", "Two Siamese Cats \u00B7 Cattery C-02",
                            "German Shepherd \u00B7 Run R-11"};
    // The 90 nights make the largest bill of the three, with 2 nights at the other end.
    const int nights[] = {2, 7, 90};
    for (int i = 0; i < 3; ++i) {
        PetBoardingKennelStay s;
        s.owner_and_pet_name = QString::fromUtf8(owners[i]);
        s.breed_and_kennel_suite = QString::fromUtf8(suites[i]);
        s.nights_booked = nights[i];
        // Agrees with the true passed below; the fill has no stay without a verified certificate.
        s.vaccination_cert_verified = true;
        QVERIFY(faceOf<HospitalityVault>(db).checkInAndBillPetBoarding(WindowFixture::kTenantId, s, true, QStringLiteral("M-Pesa"), nullptr,
                                             nullptr));
    }
}

// The lambdas supply the module code, since act is given only the dialog.
inline const Shot kPetBoardingKennelDeskShots[] = {
    {.name = "industry-pet-boarding", .page = "pos", .open = onPos<&PosPage::openPetBoardingKennelDialog>,
     .fill = boardThreePets, .rows = 3,
     .launchTitle = "Pet Boarding Kennel, Grooming Spa & Vaccination Clearance Gate (PET-BRD)", .module = "PET-BRD"},
    {.name = "industry-pet-boarding-checked-in", .page = "pos", .open = onPos<&PosPage::openPetBoardingKennelDialog>,
     .fill = boardThreePets, .rows = 4, .act = [](QDialog* d) { afterSuccessOf(d, "PET-BRD"); }},
    {.name = "industry-pet-boarding-refused", .page = "pos", .open = onPos<&PosPage::openPetBoardingKennelDialog>,
     .fill = boardThreePets, .rows = 3, .act = [](QDialog* d) { afterRefusalOf(d, "PET-BRD"); }},
};

} // namespace zuvenika::test::shots
