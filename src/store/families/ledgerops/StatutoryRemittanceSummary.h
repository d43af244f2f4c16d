#pragma once

#include <QString>

namespace zuvenika {

// One month's statutory deductions summed over the payroll records, with the employer's match of
// the pension and the housing levy; computed, never stored.
struct StatutoryRemittanceSummary
{
    QString year_month;
    int staff_count = 0;
    double gross_pay = 0;
    double paye_net = 0;
    double nssf_employee = 0;
    double nssf_employer = 0;
    double shif_employee = 0;
    double housing_levy_employee = 0;
    double housing_levy_employer = 0;
    QString currency;

    double employeeWithheld() const { return paye_net + nssf_employee + shif_employee + housing_levy_employee; }
    double employerContribution() const { return nssf_employer + housing_levy_employer; }
};

} // namespace zuvenika
