#pragma once

#include <QJsonObject>
#include <QString>

namespace zuvenika {

// Goods sent back to a supplier with a debit note, settled against unpaid bills or refunded.
struct SupplierPurchaseReturn
{
    SupplierPurchaseReturn();

    QString id;
    QString tenant_id;
    QString return_number; // "PRN-0001": also counts the returns quality control appends
    QString vendor_id;
    QString vendor_name;
    QString item_id;
    QString item_name;
    QString sku;
    QString unit;
    double qty_returned;
    double unit_cost;
    double total_return_amount;
    QString settlement_mode; // "ap_credit_offset" or "cash_refund"
    QString reason;
    QString journal_number;
    QString currency;
    QString created_at;
};

SupplierPurchaseReturn supplierPurchaseReturnFromJson(const QJsonObject& obj);
QJsonObject supplierPurchaseReturnToJson(const SupplierPurchaseReturn& record);

} // namespace zuvenika
