#pragma once

#include "store/documents/DocumentLineItem.h"

#include <QJsonObject>
#include <QList>
#include <QString>

namespace zuvenika {

// The same lines billed to a client every period (rent, retainers, subscriptions) until the
// schedule is made inactive or removed.
struct RecurringInvoiceSchedule
{
    RecurringInvoiceSchedule();

    QString id;
    QString tenant_id;
    QString schedule_number; // "REC-SCH-0001"
    QString customer_name;
    QString customer_phone;
    QString customer_email;
    QString frequency; // "weekly", "monthly", "quarterly", "annual"; anything else runs monthly
    QString next_run_date; // "yyyy-MM-dd"
    QString currency;
    QString notes;
    bool is_active;
    QString last_generated_doc_number;
    int generated_count;
    QString created_at;
    QList<DocumentLineItem> items;
};

RecurringInvoiceSchedule recurringScheduleFromJson(const QJsonObject& obj);
QJsonObject recurringScheduleToJson(const RecurringInvoiceSchedule& record);

} // namespace zuvenika
