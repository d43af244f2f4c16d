#pragma once

#include <QJsonObject>
#include <QString>

namespace zuvenika {

// A salary advance or staff loan, recovered from the following payroll runs in fixed instalments.
struct StaffSalaryAdvance
{
    StaffSalaryAdvance();

    QString id;
    QString tenant_id;
    QString advance_number; // "ADV-0001"
    QString staff_id;
    QString staff_name;
    QString advance_type; // "salary_advance" or "staff_loan"
    double principal_amount;
    double monthly_installment;
    double amount_recovered;
    QString currency;
    QString payment_method;
    QString status; // "active" until repaid, then "settled"
    QString notes;
    QString created_at;
};

StaffSalaryAdvance staffSalaryAdvanceFromJson(const QJsonObject& obj);
QJsonObject staffSalaryAdvanceToJson(const StaffSalaryAdvance& record);

} // namespace zuvenika
