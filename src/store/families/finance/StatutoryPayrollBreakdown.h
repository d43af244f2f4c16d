#pragma once

#include "store/frame/FamilyRecord.h"

namespace zuvenika {

// The statutory deductions of one pay as they were computed when it was run, kept by payroll
// record id so payslips and remittances show the figures used.
#define ZUVENIKA_STATUTORY_PAYROLL_BREAKDOWN(F) \
    F(Text, regime, "KE_STATUTORY") /* "KE_STATUTORY", "FLAT_10", "NONE" or any other key (computed as statutory) */ \
    F(Number, basic_salary) \
    F(Number, allowances) \
    F(Number, gross_pay) \
    F(Number, nssf_employee) /* pension */ \
    F(Number, shif_employee) /* health insurance */ \
    F(Number, housing_levy_employee) \
    F(Number, taxable_pay) \
    F(Number, paye_net) /* income tax after relief, or the flat withholding */ \
    F(Number, manual_deductions) \
    F(Number, total_deductions) \
    F(Number, net_pay) \
    F(Number, employer_contribution) /* the employer's pension and housing levy match */
ZUVENIKA_RECORD_STRUCT(StatutoryPayrollBreakdown, statutoryBreakdownFromJson, statutoryBreakdownToJson,
                       ZUVENIKA_STATUTORY_PAYROLL_BREAKDOWN);

} // namespace zuvenika
