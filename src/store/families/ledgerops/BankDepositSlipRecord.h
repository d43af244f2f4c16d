#pragma once

#include <QJsonObject>
#include <QString>

namespace zuvenika {

// Cash and cheques taken to the bank on one slip.
struct BankDepositSlipRecord
{
    BankDepositSlipRecord();

    QString id;
    QString tenant_id;
    QString deposit_number;
    QString bank_account_code;
    QString bank_account_name;
    QString teller_or_agency_slip_ref;
    QString deposited_by;
    double cash_amount;
    double cheque_amount;
    QString notes;
    QString journal_number;
    QString currency;
    QString deposit_date;
    QString created_at;
};

BankDepositSlipRecord bankDepositSlipRecordFromJson(const QJsonObject& obj);
QJsonObject bankDepositSlipRecordToJson(const BankDepositSlipRecord& record);

} // namespace zuvenika
