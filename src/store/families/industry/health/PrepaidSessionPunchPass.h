#pragma once

#include "core/AppConstants.h"
#include "store/families/industry/health/Records.h"

namespace zuvenika {

// The record's statuses, as stored; its operations and its page read them from here.
inline constexpr char kPrepaidSessionPunchPassActive[] = "active";
inline constexpr char kPrepaidSessionPunchPassExhausted[] = "exhausted";

// A package of sessions paid up front: the price held as unearned revenue, one session's share
// recognised as income at each punch.
#define ZUVENIKA_PREPAID_SESSION_PUNCH_PASS(F) \
    ZUVENIKA_FAMILY_KEYS(F) \
    F(Ref, pass_number) /* "SPA-PKG-0001" */ \
    F(Text, client_name) \
    F(Text, client_phone) \
    F(Text, package_title) \
    F(Whole, total_sessions, 6, 1) \
    F(Whole, redeemed_sessions, 0, 0) \
    F(Number, package_price_paid) \
    F(Text, last_practitioner_name) \
    F(Text, upfront_receipt_number) \
    F(Text, status, kPrepaidSessionPunchPassActive) /* or "exhausted" */ \
    ZUVENIKA_FAMILY_STAMPS(F)
ZUVENIKA_POLICY_RECORD(PrepaidSessionPunchPass, prepaidSessionPunchPassFromJson, prepaidSessionPunchPassToJson,
                       ZUVENIKA_PREPAID_SESSION_PUNCH_PASS, kPrepaidSessionPunchPasses, kPunchPassPolicy);

} // namespace zuvenika
