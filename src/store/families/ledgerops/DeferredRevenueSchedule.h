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

    // What is still held as unearned: the total less what was recognised, not below 0.
    double remainingUnearned() const;
    // One month's share of the total (the whole total for a term below one month).
    double nominalMonthlySlice() const;
};

DeferredRevenueSchedule deferredRevenueScheduleFromJson(const QJsonObject& obj);
QJsonObject deferredRevenueScheduleToJson(const DeferredRevenueSchedule& record);

} // namespace zuvenika
