#include "store/families/suppliers/BusinessLoanFacility.h"

#include "core/AppConstants.h"
#include "store/frame/FamilyFields.h"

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
