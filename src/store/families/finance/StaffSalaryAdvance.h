#pragma once

#include "store/frame/FamilySpec.h"

namespace zuvenika {

// A salary advance or staff loan, recovered from the following payroll runs in fixed instalments.
#define ZUVENIKA_STAFF_SALARY_ADVANCE(F) \
    ZUVENIKA_FAMILY_KEYS(F) \
    F(Ref, advance_number) /* "ADV-0001" */ \
    F(Text, staff_id) \
    F(Text, staff_name) \
    F(Text, advance_type, "salary_advance") /* "salary_advance" or "staff_loan" */ \
    F(Number, principal_amount) \
    F(Number, monthly_installment) \
    F(Number, amount_recovered) \
    F(Text, payment_method, "M-Pesa") \
    F(Text, status, "active") /* "active" until repaid, then "settled" */ \
    F(Text, notes) \
    ZUVENIKA_FAMILY_STAMPS(F)
ZUVENIKA_FAMILY_RECORD(StaffSalaryAdvance, staffSalaryAdvanceFromJson, staffSalaryAdvanceToJson,
                       ZUVENIKA_STAFF_SALARY_ADVANCE, kStaffAdvances);

} // namespace zuvenika
