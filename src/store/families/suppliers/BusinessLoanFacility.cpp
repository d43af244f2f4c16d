#include "store/families/suppliers/BusinessLoanFacility.h"

#include "core/AppConstants.h"
#include "store/frame/FamilyFields.h"

#include <algorithm>
#include <cmath>

namespace zuvenika {

namespace {

using Loan = BusinessLoanFacility;
const json::FieldRow<Loan> kLoanFields[] = {
    json::text("id", &Loan::id),
    json::text("tenant_id", &Loan::tenant_id),
    json::text("loan_number", &Loan::loan_number),
    json::text("lender_name", &Loan::lender_name),
    json::text("facility_purpose", &Loan::facility_purpose),
    json::number("principal_amount", &Loan::principal_amount),
    json::number("annual_interest_rate_percent", &Loan::annual_interest_rate_percent, 16),
    json::whole("tenor_months", &Loan::tenor_months, 24, 1),
    json::whole("installments_paid", &Loan::installments_paid, 0, 0),
    json::number("principal_repaid_to_date", &Loan::principal_repaid_to_date),
    json::number("interest_paid_to_date", &Loan::interest_paid_to_date),
    json::text("disbursement_method", &Loan::disbursement_method, "Bank Transfer"),
    json::text("start_date", &Loan::start_date),
    json::text("status", &Loan::status, "active"),
    json::text("currency", &Loan::currency, AppConstants::kDefaultCurrency),
    json::text("created_at", &Loan::created_at),
};

} // namespace

BusinessLoanFacility::BusinessLoanFacility()
{
    json::setDefaults<Loan>(*this, kLoanFields);
}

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
    if (r <= 0.0000001)
        return principal / n;
    const double u = std::pow(1.0 + r, n);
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
    if (owed <= 0.005)
        s.principal = 0;
    else if (installments_paid + 1 < instalmentCount())
        s.principal = std::min(std::max(instalment() - s.interest, 0.0), owed);
    else
        s.principal = owed;
    return s;
}

BusinessLoanFacility businessLoanFacilityFromJson(const QJsonObject& obj)
{
    BusinessLoanFacility r;
    json::readRecord<Loan>(obj, r, kLoanFields);
    return r;
}

QJsonObject businessLoanFacilityToJson(const BusinessLoanFacility& record)
{
    return json::writeRecord<Loan>(record, kLoanFields);
}

} // namespace zuvenika
