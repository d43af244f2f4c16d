#pragma once

#include <QString>

namespace zuvenika {

// One salary payment to one staff member for one pay period ("yyyy-MM"). The four figures are
// personal data and are stored only encrypted; net_pay is whatever the caller computed.
struct PayrollRecord
{
    QString id;
    QString tenant_id;
    QString staff_member_id;
    QString staff_name;
    QString pay_period;
    double basic_salary = 0;
    double allowances = 0;
    double deductions = 0;
    double net_pay = 0;
    QString status = QStringLiteral("draft");
    QString paid_at;
};

} // namespace zuvenika
