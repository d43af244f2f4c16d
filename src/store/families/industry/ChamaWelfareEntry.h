#pragma once

#include <QJsonObject>
#include <QString>

namespace zuvenika {

// One line of the staff welfare passbook: a member's share contribution, an advance lent out of
// the pooled cash, or its repayment.
struct ChamaWelfareEntry
{
    ChamaWelfareEntry();

    QString id;
    QString tenant_id;
    QString entry_number; // "CHM-SAV-0001"
    QString member_name;  // as typed; members are matched trimmed and in any letter case
    QString member_phone;
    QString entry_type; // "share_contribution", "loan_disbursement" or "loan_repayment"
    double amount;
    double interest_fee_amount;       // added to the loan balance by an advance only
    double member_savings_after;      // the member's shares with this entry
    double member_loan_balance_after; // the member's loan balance with this entry
    QString payment_method;
    QString notes;
    QString currency;
    QString created_at;
};

ChamaWelfareEntry chamaWelfareEntryFromJson(const QJsonObject& obj);
QJsonObject chamaWelfareEntryToJson(const ChamaWelfareEntry& entry);

} // namespace zuvenika
