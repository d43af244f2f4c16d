#pragma once

#include <QJsonObject>
#include <QString>

namespace zuvenika {

// A staff member's claim for money spent on the business, "submitted" until reimbursed.
struct StaffExpenseClaim
{
    StaffExpenseClaim();

    QString id;
    QString tenant_id;
    QString claim_number;
    QString staff_id;
    QString staff_name;
    QString category;
    QString expense_account_code;
    double amount;
    QString receipt_ref;
    QString notes;
    QString status;
    QString payment_method;
    QString expense_ref_number;
    QString currency;
    QString created_at;
    QString reimbursed_at;
};

StaffExpenseClaim staffExpenseClaimFromJson(const QJsonObject& obj);
QJsonObject staffExpenseClaimToJson(const StaffExpenseClaim& record);

} // namespace zuvenika
