#pragma once

#include <QJsonObject>
#include <QString>

namespace zuvenika {

// A bank loan or asset-finance facility of the business, repaid in equal monthly instalments on
// a reducing balance. The loan operations number, change and store it in exactly this JSON form.
// The instalment and the split of the next one are worked out here only, so the register's table,
// its toasts and prompt and the store's postings always agree.
struct BusinessLoanFacility
{
    // One instalment: the principal it repays and the interest on the balance before it.
    struct Split
    {
        double principal = 0;
        double interest = 0;
        double due() const { return principal + interest; }
    };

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

BusinessLoanFacility businessLoanFacilityFromJson(const QJsonObject& obj);
QJsonObject businessLoanFacilityToJson(const BusinessLoanFacility& record);

} // namespace zuvenika
