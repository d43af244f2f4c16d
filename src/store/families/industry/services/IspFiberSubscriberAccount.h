#pragma once

#include "core/AppConstants.h"
#include "store/families/industry/services/Records.h"

namespace zuvenika {

// The record's statuses, as stored; its operations and its page read them from here.
inline constexpr char kIspFiberSubscriberAccountActiveOnline[] = "active_online";
inline constexpr char kIspFiberSubscriberAccountSuspendedNonpayment[] = "suspended_nonpayment";

// A fibre-to-the-home subscriber: the router installed, the plan and its monthly tariff, receipted
// with the router deposit at activation and invoiced once a month while "active_online".
#define ZUVENIKA_ISP_FIBER_SUBSCRIBER_ACCOUNT(F) \
    ZUVENIKA_FAMILY_KEYS(F) \
    F(Ref, subscriber_number) /* "ISP-FBR-0001" */ \
    F(Text, subscriber_name) \
    F(Text, ont_router_serial, "HW-GPON-88412") \
    F(Text, plan_title_and_mbps, "Home Fiber 40 Mbps Unlimited") \
    F(Number, monthly_plan_tariff, 4500) \
    F(ReadNumber, cpe_router_deposit_held, 3000, 0) /* a stored subscriber without one held none */ \
    F(Text, last_billed_year_month) /* "yyyy-MM" */ \
    F(Text, last_invoice_doc_number) \
    F(Text, initial_deposit_receipt_doc) \
    F(Text, status, kIspFiberSubscriberAccountActiveOnline) /* or "suspended_nonpayment" */ \
    F(Text, currency, AppConstants::kDefaultCurrency) \
    F(Text, created_at)
ZUVENIKA_POLICY_RECORD(IspFiberSubscriberAccount, ispFiberSubscriberAccountFromJson, ispFiberSubscriberAccountToJson,
                       ZUVENIKA_ISP_FIBER_SUBSCRIBER_ACCOUNT, kIspFiberSubscribers, kIspFiberPolicy);

} // namespace zuvenika
