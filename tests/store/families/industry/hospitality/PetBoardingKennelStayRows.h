#pragma once
// Its rows in the industry conformance (IndustryConformance.h): how the tables bill it and, where
// its description gives them, its defaults.

#include "store/families/industry/hospitality/HospitalityVault.h"
#include "store/families/industry/hospitality/PetBoardingKennelStay.h"
// After its record: the tables' operations call its gate query by name.
#include "../IndustryConformanceRows.h"

namespace zuvenika::test::conformance {

// Its operations with their signatures, taken by address: one missing or changed fails to compile.
inline bool (VaultDatabase::*const kBoardPet)(const QString&, PetBoardingKennelStay&, bool, const QString&, FinancialDocument*,
                                              QString*) = &HospitalityVault::checkInAndBillPetBoarding;

inline MemberRows petBoardingKennelStayRows()
{
    MemberRows m;
    m.families = {
        {"pet_boarding_kennel_stays_",
         industryFamily(industry::kPetBoardingPolicy, &HospitalityVault::checkInAndBillPetBoarding)},
    };
    m.outsideDefaults = {
        {"pet_boarding_kennel_stays_", "breed_and_kennel_suite", QString::fromUtf8("Golden Retriever · VIP Suite K-04")},
        {"pet_boarding_kennel_stays_", "nights_booked", 5},
        {"pet_boarding_kennel_stays_", "nightly_boarding_rate", 2500},
        {"pet_boarding_kennel_stays_", "grooming_spa_addon", 3000},
        {"pet_boarding_kennel_stays_", "vaccination_cert_verified", false},
        {"pet_boarding_kennel_stays_", "status", "checked_in_paid"},
    };
    m.bookedDefaults = {{"pet_boarding_kennel_stays_", 15500, "1020"}};
    m.names = named(&PetBoardingKennelStay::id, &PetBoardingKennelStay::tenant_id,
                    &PetBoardingKennelStay::kennel_number, &PetBoardingKennelStay::owner_and_pet_name,
                    &PetBoardingKennelStay::breed_and_kennel_suite, &PetBoardingKennelStay::nights_booked,
                    &PetBoardingKennelStay::nightly_boarding_rate, &PetBoardingKennelStay::grooming_spa_addon,
                    &PetBoardingKennelStay::vaccination_cert_verified, &PetBoardingKennelStay::receipt_doc_number,
                    &PetBoardingKennelStay::status, &PetBoardingKennelStay::currency,
                    &PetBoardingKennelStay::created_at, &petBoardingKennelStayFromJson, &petBoardingKennelStayToJson,
                    &HospitalityVault::getPetBoardingKennelStays,
                    static_cast<bool (*)(const PetBoardingKennelStay&)>(&industry::passesGate),
                    static_cast<QString (*)(const PetBoardingKennelStay&)>(&industry::referenceSample), kBoardPet);
    return m;
}

} // namespace zuvenika::test::conformance
