#pragma once

#include "store/frame/FamilySpec.h"

#include <QDate>

namespace zuvenika {

// A customer's membership or subscription pass: a plan billed monthly, quarterly or yearly, or a
// pack of ten visits, valid through its expiry date (yyyy-MM-dd).
#define ZUVENIKA_CUSTOMER_MEMBERSHIP_PASS(F) \
    ZUVENIKA_FAMILY_KEYS(F) \
    F(Ref, pass_number) /* "SUB-0001" */ \
    F(Text, customer_id) \
    F(Text, customer_name) \
    F(Text, customer_phone) \
    F(Text, plan_name) \
    /* "monthly", "quarterly", "annual" or "10_visit_pack"; others count as monthly */ \
    F(Text, billing_cycle, "monthly") \
    F(Number, fee_amount) \
    F(Text, start_date) \
    F(Text, expiry_date) \
    F(Whole, visits_remaining, -1) /* negative: unlimited; 0: used up */ \
    F(Text, status, "active") /* "active", "expired" or "cancelled" */ \
    F(Text, last_receipt_number) \
    F(Text, currency, AppConstants::kDefaultCurrency) \
    F(Text, created_at)
struct CustomerMembershipPass
{
    ZUVENIKA_RECORD(CustomerMembershipPass, ZUVENIKA_CUSTOMER_MEMBERSHIP_PASS);

    // Days from `from` (without it: today's local date) to the expiry, negative once it has
    // passed; -999 when the expiry is not a readable date.
    int daysLeft(const QDate& from) const;
    int daysLeft() const;
    // Not cancelled, visits left and not past its expiry on `today`.
    bool isActiveOn(const QDate& today) const;
};
ZUVENIKA_FAMILY_CODEC(CustomerMembershipPass, customerMembershipPassFromJson, customerMembershipPassToJson,
                      kCustomerMemberships);

} // namespace zuvenika
