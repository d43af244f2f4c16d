#pragma once

#include <QJsonObject>
#include <QString>

namespace zuvenika {

// One month's statutory deductions and employer match paid over to the authorities.
struct StatutoryRemittanceVoucher
{
    StatutoryRemittanceVoucher();

    QString id;
    QString tenant_id;
    QString voucher_number;
    QString year_month;
    QString kra_prn_ref;
    QString nssf_slip_ref;
    QString shif_slip_ref;
    double total_employee_withheld;
    double total_employer_contribution;
    double total_remitted;
    QString payment_method;
    QString expense_ref_number;
    QString journal_number;
    QString currency;
    QString paid_at;
};

StatutoryRemittanceVoucher statutoryRemittanceVoucherFromJson(const QJsonObject& obj);
QJsonObject statutoryRemittanceVoucherToJson(const StatutoryRemittanceVoucher& record);

} // namespace zuvenika
