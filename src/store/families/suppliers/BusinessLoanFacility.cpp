/*
 * Works out the repayment of a reducing-balance loan from the stored terms and the running totals,
 * without changing the record. The equal instalment comes from the original principal and full
 * tenor, while interest comes from what is still owed; the difference between them is the
 * principal repaid.
 */
#include "store/families/suppliers/BusinessLoanFacility.h"

#include "core/AppConstants.h"
#include "store/frame/FamilyFields.h"

#include <algorithm>
#include <cmath>

namespace zuvenika {

ZUVENIKA_RECORD_DEFINE(BusinessLoanFacility, businessLoanFacility, ZUVENIKA_BUSINESS_LOAN_FACILITY)

double BusinessLoanFacility::monthlyRate() const
{
    return std::max(annual_interest_rate_percent, 0.0) / 100.0 / 12.0;
}

int BusinessLoanFacility::instalmentCount() const
{
    return tenor_months < 2 ? 1 : tenor_months;
}

double BusinessLoanFacility::outstandingPrincipal() const
{
    return std::max(principal_amount - principal_repaid_to_date, 0.0);
}

double BusinessLoanFacility::instalmentOf(double principal, double annualRatePercent, int tenorMonths)
{
    const double r = std::max(annualRatePercent, 0.0) / 100.0 / 12.0;
    const int n = tenorMonths < 2 ? 1 : tenorMonths;
    // At a rate of zero the annuity formula below would divide zero by almost zero and give 0, so
    // the principal is simply spread evenly.
    if (r <= 0.0000001)
        return principal / n;
    const double u = std::pow(1.0 + r, n);
    // For 12000 at 12 percent over 12 months, r is 0.01 and u about 1.1268, giving about 1066.19 a
    // month.
    return principal * r * u / std::max(u - 1.0, 0.000000001);
}

double BusinessLoanFacility::instalment() const
{
    return instalmentOf(principal_amount, annual_interest_rate_percent, tenor_months);
}

BusinessLoanFacility::Split BusinessLoanFacility::nextInstalment() const
{
    Split s;
    const double owed = outstandingPrincipal();
    s.interest = owed * monthlyRate();
    // In that loan the first interest is 120, leaving about 946.19 for principal. The last
    // instalment takes the whole balance instead, so rounding leaves no remainder.
    if (owed <= 0.005)
        s.principal = 0;
    else if (installments_paid + 1 < instalmentCount())
        s.principal = std::min(std::max(instalment() - s.interest, 0.0), owed);
    else
        s.principal = owed;
    return s;
}

} // namespace zuvenika
