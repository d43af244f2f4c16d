#pragma once

#include <QJsonObject>
#include <QString>

namespace zuvenika {

// A credit given to a customer for goods brought back or a price adjustment, settled against the
// customer's open invoices or into the customer's wallet.
struct CustomerCreditNoteRecord
{
    CustomerCreditNoteRecord();

    QString id;
    QString tenant_id;
    QString credit_note_number; // "CRN-0001"
    QString customer_id;
    QString customer_name;
    QString linked_invoice_number; // the invoice to offset, or the first one the offset reached
    QString item_id;               // empty for a price adjustment without a stock item
    QString item_name;
    QString unit;
    double qty_returned;
    double unit_price;
    double total_credit_amount;
    bool restock_inventory;
    QString settlement_mode; // "offset_deni_invoice" or "credit_wallet"
    QString reason;
    QString journal_number; // stays empty: the credit-note document carries the credit
    QString doc_id;
    QString currency;
    QString created_at;
};

CustomerCreditNoteRecord customerCreditNoteRecordFromJson(const QJsonObject& obj);
QJsonObject customerCreditNoteRecordToJson(const CustomerCreditNoteRecord& record);

} // namespace zuvenika
