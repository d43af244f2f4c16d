#pragma once

#include "core/AppConstants.h"

#include <QDate>
#include "store/families/industry/hospitality/Records.h"

namespace zuvenika {

// The record's statuses, as stored; its operations and its page read them from here.
inline constexpr char kGymCoworkAccessPassActive[] = "active";
inline constexpr char kGymCoworkAccessPassExpired[] = "expired";
inline constexpr char kGymCoworkAccessPassFrozen[] = "frozen";

// A time-limited gym or co-working pass, receipted with its locker key deposit when sold; frozen,
// unfrozen, extended and checked at the turnstile against its expiry.
#define ZUVENIKA_GYM_COWORK_ACCESS_PASS(F) \
    ZUVENIKA_FAMILY_KEYS(F) \
    F(Ref, pass_number) /* "GYM-ACC-0001" */ \
    F(Text, member_name) \
    F(Text, plan_title, "Monthly Unlimited Gym + Co-Work") \
    F(Text, locker_number) \
    F(Number, membership_fee, 6500) \
    F(ReadNumber, locker_deposit_held, 1000, 0) /* a stored pass without one held none */ \
    F(Text, expiry_date) /* "yyyy-MM-dd", the last day of access */ \
    F(Whole, freeze_days_applied, 0, 0) \
    F(Text, receipt_doc_number) \
    F(Text, status, kGymCoworkAccessPassActive) /* "frozen", "expired" */ \
    F(Text, currency, AppConstants::kDefaultCurrency) \
    F(Text, created_at)
ZUVENIKA_POLICY_RECORD(GymCoworkAccessPass, gymCoworkAccessPassFromJson, gymCoworkAccessPassToJson,
                       ZUVENIKA_GYM_COWORK_ACCESS_PASS, kGymCoworkAccessPasses, kGymAccessPassPolicy);

// The expiry as a date: its first ten characters, trimmed, as "yyyy-MM-dd"; invalid when they are not one.
QDate gymPassExpiry(const GymCoworkAccessPass& pass);

} // namespace zuvenika
