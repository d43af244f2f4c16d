#pragma once

#include "store/families/industry/hospitality/Records.h"

namespace zuvenika {

// A kennel stay per night (at least one) plus grooming, once the vaccination clearance is seen.
#define ZUVENIKA_PET_BOARDING_KENNEL_STAY(F) \
    ZUVENIKA_INDUSTRY_HEAD(F, kennel_number) \
    F(Text, owner_and_pet_name) \
    F(Text, breed_and_kennel_suite, "Golden Retriever · VIP Suite K-04") \
    F(Whole, nights_booked, 5, 1) \
    F(Number, nightly_boarding_rate, 2500) \
    F(Number, grooming_spa_addon, 3000) \
    F(Flag, vaccination_cert_verified) \
    F(Text, receipt_doc_number) \
    ZUVENIKA_INDUSTRY_TAIL(F, "checked_in_paid")
ZUVENIKA_INDUSTRY_RECORD(PetBoardingKennelStay, petBoardingKennelStayFromJson, petBoardingKennelStayToJson,
                         ZUVENIKA_PET_BOARDING_KENNEL_STAY, kPetBoardingKennelStays, petBoardingKennelStays,
                         kPetBoardingPolicy);

} // namespace zuvenika
