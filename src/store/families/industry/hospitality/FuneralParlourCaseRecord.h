#pragma once

#include "core/AppConstants.h"
#include "store/families/industry/hospitality/Records.h"

namespace zuvenika {

// The record's statuses, as stored; its operations and its page read them from here.
inline constexpr char kFuneralParlourCaseRecordClearedReleased[] = "cleared_released";
inline constexpr char kFuneralParlourCaseRecordInParlour[] = "in_parlour";

// A deceased admitted to the parlour: preservation by the day plus the casket and hearse package,
// paid in receipted contributions, released only once nothing is owed.
#define ZUVENIKA_FUNERAL_PARLOUR_CASE_RECORD(F) \
    ZUVENIKA_FAMILY_KEYS(F) \
    F(Ref, case_number) /* "MRT-CAS-0001" */ \
    F(Text, deceased_full_name) \
    F(Text, next_of_kin_name) \
    F(Text, next_of_kin_phone) \
    F(Whole, preservation_days, 5, 1) \
    F(Number, daily_preservation_rate, 1500) \
    F(Number, casket_and_hearse_package_amount, 45000) \
    F(Number, family_contributions_paid) \
    F(Text, clearance_receipt_number) /* the latest contribution's receipt */ \
    F(Text, status, kFuneralParlourCaseRecordInParlour) /* or "cleared_released" */ \
    F(Text, currency, AppConstants::kDefaultCurrency) \
    F(Text, created_at)
ZUVENIKA_POLICY_RECORD(FuneralParlourCaseRecord, funeralParlourCaseRecordFromJson, funeralParlourCaseRecordToJson,
                       ZUVENIKA_FUNERAL_PARLOUR_CASE_RECORD, kFuneralParlourCases, kFuneralCasePolicy);

// The case's charge: the daily rate (as stored) for at least one day, plus the package when positive.
double funeralCaseTotal(const FuneralParlourCaseRecord& record);
// What the family still owes: the total less the contributions (a negative sum counting as 0), never below 0.
double funeralOutstandingBalance(const FuneralParlourCaseRecord& record);

} // namespace zuvenika
