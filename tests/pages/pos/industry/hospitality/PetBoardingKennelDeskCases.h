#pragma once
// Its worked values for the harness that runs every dialog on the builder alike (BuiltDialog.h).

#include "../../../industry/BuiltDialog.h"
#include "store/families/industry/hospitality/HospitalityVault.h"
#include "store/families/industry/hospitality/PetBoardingKennelStay.h"

namespace zuvenika::test {

inline const BuiltDialog kPetBoardingKennelDeskCases[] = {
    {.code = "PET-BRD", .open = [](IndustryPages& p) { p.pos->openPetBoardingKennelDialog(); },
     .title = "Pet Boarding Kennel, Grooming Spa & Vaccination Clearance Gate (PET-BRD)", .size = {1040, 600},
     .headers = {"Kennel #", "Owner, Pet & Suite", "Nights", "Boarding + Spa", "Receipt #"},
     .familyPrefix = "pet_boarding_kennel_stays_",
     .stored = [](VaultDatabase& db, const QString& t) { return countOf(&HospitalityVault::getPetBoardingKennelStays, db, t); },
     .passing = [](QDialog* d) { inputs<QComboBox>(d)[0]->setCurrentIndex(0); },
     .doneTitle = "Pet Checked-In \u2014 ", .numberPrefix = "PET-BRD-", .doneDetail = "Receipt RCP-",
     .blockedTitle = "Pet Vaccination Gate Blocked",
     .blockedText = "Pet Vaccination Gate Blocked: Valid Rabies/DHPP vaccination clearance is required before kennel "
                    "check-in.",
     .moneyColumn = 3},
};

} // namespace zuvenika::test
