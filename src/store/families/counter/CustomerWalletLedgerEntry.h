#pragma once

#include <QJsonObject>
#include <QString>

namespace zuvenika {

// One movement of a customer's prepayment wallet: a deposit ("topup") or a drawdown at the counter.
struct CustomerWalletLedgerEntry
{
    CustomerWalletLedgerEntry();

    QString id;
    QString ref_number; // "WAL-0001": counts every entry of the tenant
    QString customer_id;
    QString customer_name;
    QString entry_type; // "topup" or "drawdown"
    double amount;      // always positive
    double balance_after;
    QString payment_method;
    QString doc_number; // the deposit receipt's, or the sale's
    QString notes;
    QString currency;
    QString created_at;
};

CustomerWalletLedgerEntry customerWalletLedgerEntryFromJson(const QJsonObject& obj);
QJsonObject customerWalletLedgerEntryToJson(const CustomerWalletLedgerEntry& entry);

} // namespace zuvenika
