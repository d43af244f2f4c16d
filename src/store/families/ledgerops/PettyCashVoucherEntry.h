#pragma once

#include <QJsonObject>
#include <QString>

namespace zuvenika {

// One petty-cash voucher: a payout from the box against an expense, or a top-up back to the ceiling.
struct PettyCashVoucherEntry
{
    PettyCashVoucherEntry();

    QString id;
    QString tenant_id;
    QString voucher_number;
    QString entry_type;
    QString payee_or_source;
    QString expense_account_code;
    QString description;
    double amount;
    double balance_after;
    QString expense_ref_number;
    QString journal_number;
    QString currency;
    QString created_at;
};

PettyCashVoucherEntry pettyCashVoucherEntryFromJson(const QJsonObject& obj);
QJsonObject pettyCashVoucherEntryToJson(const PettyCashVoucherEntry& record);

} // namespace zuvenika
