#pragma once

#include "store/frame/FamilySpec.h"

namespace zuvenika {

// A bank loan or asset-finance facility of the business, repaid in equal monthly instalments on
// a reducing balance. The loan operations number, change and store it in exactly this JSON form.
// The instalment and the split of the next one are worked out here only, so the register's table,
// its toasts and prompt and the store's postings always agree.
#define ZUVENIKA_BUSINESS_LOAN_FACILITY(F) \
    ZUVENIKA_FAMILY_KEYS(F) \
    F(Ref, loan_number) /* "FIN-LOAN-0001" */ \
    F(Text, lender_name) \
    F(Text, facility_purpose) \
    F(Number, principal_amount) \
    F(Number, annual_interest_rate_percent, 16) /* charged monthly on the outstanding principal */ \
    F(Whole, tenor_months, 24, 1) /* at least 1 */ \
    F(Whole, installments_paid, 0, 0) /* never negative */ \
    F(Number, principal_repaid_to_date) \
    F(Number, interest_paid_to_date) \
    F(Text, disbursement_method, "Bank Transfer") \
    F(Text, start_date) \
    F(Text, status, "active") /* "active", "repaid" */ \
    ZUVENIKA_FAMILY_STAMPS(F)
struct BusinessLoanFacility
{
    ZUVENIKA_RECORD(BusinessLoanFacility, ZUVENIKA_BUSINESS_LOAN_FACILITY);

    // One instalment: the principal it repays and the interest on the balance before it.
    struct Split
    {
        double principal = 0;
        double interest = 0;
        double due() const { return principal + interest; }
    };

    // The yearly rate (never below 0) charged a month.
    double monthlyRate() const;
    // The number of instalments: the tenor, at least 1.
    int instalmentCount() const;
    // The principal still owed, never below 0.
    double outstandingPrincipal() const;
    // The equal monthly instalment, from the principal as disbursed and the full tenor.
    double instalment() const;
    // The next instalment: interest on what is owed, the rest of the instalment off the principal
    // (never more than is owed); the last instalment, or any later one, takes all that is owed.
    Split nextInstalment() const;

    // The instalment of a loan of these terms (as a form shows it before the loan is stored).
    static double instalmentOf(double principal, double annualRatePercent, int tenorMonths);
};
ZUVENIKA_FAMILY_CODEC(BusinessLoanFacility, businessLoanFacilityFromJson, businessLoanFacilityToJson,
                      kBusinessLoanFacilities);

} // namespace zuvenika
