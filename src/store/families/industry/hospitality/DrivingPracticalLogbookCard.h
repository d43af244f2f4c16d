#pragma once

#include "core/AppConstants.h"
#include "store/families/industry/hospitality/Records.h"

namespace zuvenika {

// The record's statuses, as stored; its operations and its page read them from here.
inline constexpr char kDrivingPracticalLogbookCardClearedForExam[] = "cleared_for_exam";
inline constexpr char kDrivingPracticalLogbookCardInTraining[] = "in_training";

// A learner's practical logbook: the lessons required and logged and the tuition paid towards the
// course, cleared for the driving test once both are complete.
#define ZUVENIKA_DRIVING_PRACTICAL_LOGBOOK_CARD(F) \
    ZUVENIKA_FAMILY_KEYS(F) \
    F(Ref, logbook_number) /* "DRV-LOG-0001" */ \
    F(Text, learner_full_name) \
    F(Text, learner_phone) \
    F(Text, license_category, "Class B Light Vehicle") \
    F(Text, instructor_and_vehicle) \
    F(Whole, required_practical_lessons, 20, 1) \
    F(Whole, completed_practical_lessons, 0, 0) \
    F(Number, course_tuition_total, 18000) \
    F(Number, tuition_paid_to_date) /* the deposit and instalments receipted */ \
    F(Text, last_receipt_number) \
    F(Text, status, kDrivingPracticalLogbookCardInTraining) /* or "cleared_for_exam" */ \
    F(Text, currency, AppConstants::kDefaultCurrency) \
    F(Text, created_at)
ZUVENIKA_POLICY_RECORD(DrivingPracticalLogbookCard, drivingPracticalLogbookCardFromJson,
                       drivingPracticalLogbookCardToJson, ZUVENIKA_DRIVING_PRACTICAL_LOGBOOK_CARD,
                       kDrivingPracticalLogbooks, kDrivingLogbookPolicy);

// The tuition still owed: the total less what was paid (a negative sum counting as 0), never below 0.
double drivingTuitionBalance(const DrivingPracticalLogbookCard& card);

} // namespace zuvenika
