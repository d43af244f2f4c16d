#pragma once

#include <QJsonObject>
#include <QString>

namespace zuvenika {

// A retainer paid upfront, held as unearned and recognised as income one slice at a time.
struct DeferredRevenueSchedule
{
    DeferredRevenueSchedule();

    QString id;
    QString tenant_id;
    QString schedule_number;
    QString customer_name;
    QString retainer_description;
    double total_retainer_amount;
    int term_months;
    int recognized_months;
    double recognized_amount;
    QString payment_method;
    QString start_date;
    QString receipt_doc_number;
    QString last_recognized_journal_number;
    QString status;
    QString currency;
    QString created_at;
};

DeferredRevenueSchedule deferredRevenueScheduleFromJson(const QJsonObject& obj);
QJsonObject deferredRevenueScheduleToJson(const DeferredRevenueSchedule& record);

} // namespace zuvenika
