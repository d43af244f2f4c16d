#pragma once

#include <QJsonObject>
#include <QString>

namespace zuvenika {

// A bank loan or asset-finance facility of the business, repaid in equal monthly instalments on
// a reducing balance. The loan operations number, change and store it in exactly this JSON form.
struct BusinessLoanFacility
{
    BusinessLoanFacility();

    QString id;
    QString tenant_id;
    QString loan_number; // "FIN-LOAN-0001"
    QString lender_name;
    QString facility_purpose;
    double principal_amount;
    double annual_interest_rate_percent; // charged monthly on the outstanding principal
    int tenor_months;                    // at least 1
    int installments_paid;               // never negative
    double principal_repaid_to_date;
    double interest_paid_to_date;
    QString disbursement_method;
    QString start_date;
    QString status; // "active", "repaid"
    QString currency;
    QString created_at;
};

BusinessLoanFacility businessLoanFacilityFromJson(const QJsonObject& obj);
QJsonObject businessLoanFacilityToJson(const BusinessLoanFacility& record);

} // namespace zuvenika
