#pragma once

#include <QJsonObject>
#include <QString>

namespace zuvenika {

// The statutory deductions of one pay as they were computed when it was run, kept by payroll
// record id so payslips and remittances show the figures used.
struct StatutoryPayrollBreakdown
{
    StatutoryPayrollBreakdown();

    QString regime; // "KE_STATUTORY", "FLAT_10", "NONE" or any other key (computed as statutory)
    double basic_salary;
    double allowances;
    double gross_pay;
    double nssf_employee;         // pension
    double shif_employee;         // health insurance
    double housing_levy_employee;
    double taxable_pay;
    double paye_net; // income tax after relief, or the flat withholding
    double manual_deductions;
    double total_deductions;
    double net_pay;
    double employer_contribution; // the employer's pension and housing levy match
};

StatutoryPayrollBreakdown statutoryBreakdownFromJson(const QJsonObject& obj);
QJsonObject statutoryBreakdownToJson(const StatutoryPayrollBreakdown& record);

} // namespace zuvenika
