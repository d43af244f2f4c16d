#pragma once

#include "store/frame/FamilySpec.h"

namespace zuvenika {

// A staff member's claim for money spent on the business, "submitted" until reimbursed.
#define ZUVENIKA_STAFF_EXPENSE_CLAIM(F) \
    ZUVENIKA_FAMILY_KEYS(F) \
    F(Ref, claim_number) \
    F(Text, staff_id) \
    F(Text, staff_name) \
    F(Text, category, "Fuel & Field Transport") \
    F(Text, expense_account_code, "6300") \
    F(Number, amount) \
    F(Text, receipt_ref) \
    F(Text, notes) \
    F(Text, status, "submitted") \
    F(Text, payment_method) \
    F(Text, expense_ref_number) \
    ZUVENIKA_FAMILY_STAMPS(F) \
    F(Text, reimbursed_at)
ZUVENIKA_FAMILY_RECORD(StaffExpenseClaim, staffExpenseClaimFromJson, staffExpenseClaimToJson,
                       ZUVENIKA_STAFF_EXPENSE_CLAIM, kStaffExpenseClaims);

} // namespace zuvenika
