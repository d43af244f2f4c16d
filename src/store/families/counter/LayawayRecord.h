#pragma once

#include "store/documents/DocumentLineItem.h"
#include "store/families/counter/LayawayPayment.h"

#include <QJsonObject>
#include <QList>
#include <QString>

namespace zuvenika {

// A layaway ("Lipa Pole Pole") plan: goods reserved out of stock for a customer who pays a deposit
// and instalments, released when the plan is paid in full.
struct LayawayRecord
{
    LayawayRecord();

    QString id;
    QString tenant_id;
    QString plan_number; // "LPP-0001"
    QString customer_id;
    QString customer_name;
    QString customer_phone;
    QString currency;
    double total_amount;
    double amount_paid;
    QString status; // "active", "completed" or "cancelled"
    QString due_date; // "yyyy-MM-dd"
    QString completed_doc_number; // the receipt of the instalment that completed the plan
    QString notes;
    QString created_at;
    QString updated_at;
    QList<DocumentLineItem> items;
    QList<LayawayPayment> payments;

    // What is still owed: nothing once the plan is closed.
    double balance() const;
};

LayawayRecord layawayRecordFromJson(const QJsonObject& obj);
QJsonObject layawayRecordToJson(const LayawayRecord& record);

} // namespace zuvenika
