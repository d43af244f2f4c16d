#pragma once

#include <QJsonObject>
#include <QString>

namespace zuvenika {

// A customer's used item taken as part-payment for a new purchase.
struct CustomerTradeInRecord
{
    CustomerTradeInRecord();

    QString id;
    QString tenant_id;
    QString trade_in_number; // "TRD-0001"
    QString customer_name;
    QString customer_id_number; // national ID or passport, kept against theft of traded goods
    QString traded_item_name;
    QString serial_or_imei;
    QString condition_grade; // "Grade A", "Grade B", "Grade C"
    double agreed_trade_in_credit;
    double estimated_resale_price; // 1.25 times the credit when not given
    double new_purchase_gross_amount;
    QString payment_method; // how the net top-up is paid
    QString created_inventory_item_id;
    QString receipt_doc_number; // empty when nothing was left to pay
    QString currency;
    QString created_at;
};

CustomerTradeInRecord customerTradeInRecordFromJson(const QJsonObject& obj);
QJsonObject customerTradeInRecordToJson(const CustomerTradeInRecord& record);

} // namespace zuvenika
