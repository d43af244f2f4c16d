/*
 * Checks a pet in and bills the stay by receipt, all described by one policy table: what is
 * charged, what must be verified first and how the receipt and the audit entry read.
 */
#include "store/families/industry/hospitality/HospitalityOperations.h"
#include "store/families/industry/hospitality/PetBoardingKennelStay.h"

namespace zuvenika {

using KennelStay = PetBoardingKennelStay;
ZUVENIKA_INDUSTRY_BILL(HospitalityVault::getPetBoardingKennelStays, HospitalityVault::sharedPetBoardingKennelStays,
                       HospitalityVault::checkInAndBillPetBoarding, kPetBoardingPolicy);
// With the record's defaults the amount is 5 nights x 2500 + 3000 grooming = 15500; grooming is
// added once, not per night. The notes print "Vaccinations Verified" as fixed text without reading
// the flag, so that statement on the receipt holds only as long as the gate stays in the policy.
const Policy<KennelStay> industry::kPetBoardingPolicy{
    .party = &KennelStay::owner_and_pet_name, .amount = {.count = &KennelStay::nights_booked,
               .rate = &KennelStay::nightly_boarding_rate, .fee = &KennelStay::grooming_spa_addon},
    .gate = {.flag = &KennelStay::vaccination_cert_verified,
             .text = "Pet Vaccination Gate Blocked: Valid Rabies/DHPP vaccination clearance is required before kennel "
                     "check-in."},
    .variant = Variant::Receipt, .document = &KennelStay::receipt_doc_number,
    .notes = {"Pet Boarding & Spa %1 (%2 · %3 nights · Vaccinations Verified)", {&KennelStay::kennel_number,
              &KennelStay::breed_and_kennel_suite, &KennelStay::nights_booked}},
    .lines = {{{"%1 — Kennel Boarding & Grooming Spa (%2)", {&KennelStay::kennel_number,
                &KennelStay::breed_and_kennel_suite}}, "stay"}},
    .summary = {"Checked-in %1 (%2 · %3 nights · %4 %5)", {&KennelStay::kennel_number, &KennelStay::owner_and_pet_name,
                &KennelStay::nights_booked, &KennelStay::currency, Arg<KennelStay>::amount(0)}},
    .firstCheck = "Enter pet owner/name and valid boarding nights and rate.",
    .failure = "Failed to issue pet boarding receipt.", .auditType = "pet_boarding_checked_in"};

} // namespace zuvenika
