#pragma once

#include "store/families/industry/IndustryPolicy.h"

namespace zuvenika {

// One line of the staff welfare passbook: a member's share contribution, an advance lent out of
// the pooled cash, or its repayment.
#define ZUVENIKA_CHAMA_WELFARE_ENTRY(F) \
    ZUVENIKA_FAMILY_KEYS(F) \
    F(Ref, entry_number) /* "CHM-SAV-0001" */ \
    F(Text, member_name) /* as typed; members are matched trimmed and in any letter case */ \
    F(Text, member_phone) \
    F(Text, entry_type, "share_contribution") /* "share_contribution", "loan_disbursement" or "loan_repayment" */ \
    F(Number, amount) \
    F(Number, interest_fee_amount) /* added to the loan balance by an advance only */ \
    F(Number, member_savings_after) /* the member's shares with this entry */ \
    F(Number, member_loan_balance_after) /* the member's loan balance with this entry */ \
    F(Text, payment_method, "M-Pesa") \
    F(Text, notes) \
    ZUVENIKA_FAMILY_STAMPS(F)
ZUVENIKA_POLICY_RECORD(ChamaWelfareEntry, chamaWelfareEntryFromJson, chamaWelfareEntryToJson,
                       ZUVENIKA_CHAMA_WELFARE_ENTRY, kChamaWelfareLedger, kChamaWelfarePolicy);

} // namespace zuvenika
