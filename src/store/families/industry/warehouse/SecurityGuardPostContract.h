#pragma once

#include "core/AppConstants.h"
#include "store/families/industry/warehouse/Records.h"

namespace zuvenika {

// The record's statuses, as stored; its operations and its page read them from here.
inline constexpr char kSecurityGuardPostContractActive[] = "active";

// A manned guarding contract at a client's site: its day and night guards at a monthly rate per
// guard, with an optional dog handler or alarm patrol add-on, invoiced once a month while "active".
#define ZUVENIKA_SECURITY_GUARD_POST_CONTRACT(F) \
    ZUVENIKA_FAMILY_KEYS(F) \
    F(Ref, post_contract_number) /* "SEC-PST-0001" */ \
    F(Text, client_site_name) \
    F(Whole, day_guards_assigned, 2, 0) \
    F(Whole, night_guards_assigned, 2, 0) \
    F(Number, monthly_rate_per_guard, 28000) \
    F(Number, dog_or_patrol_addon_monthly) \
    F(Text, last_billed_year_month) /* "yyyy-MM" */ \
    F(Text, last_invoice_doc_number) \
    F(Text, status, kSecurityGuardPostContractActive) /* only "active" posts are billed */ \
    F(Text, currency, AppConstants::kDefaultCurrency) \
    F(Text, created_at)
ZUVENIKA_POLICY_RECORD(SecurityGuardPostContract, securityGuardPostContractFromJson, securityGuardPostContractToJson,
                       ZUVENIKA_SECURITY_GUARD_POST_CONTRACT, kSecurityGuardPostContracts, kSecurityGuardPostPolicy);

// The guards billed: each shift's count when positive.
int securityPostGuards(const SecurityGuardPostContract& post);
// The month's charge: the guards at the rate, plus the add-on when positive.
double securityPostMonthlyCharge(const SecurityGuardPostContract& post);

} // namespace zuvenika
