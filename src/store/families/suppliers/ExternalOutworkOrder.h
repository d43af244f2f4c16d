#pragma once

#include <QJsonObject>
#include <QString>

namespace zuvenika {

// A job sent to an outside specialist for a customer; the specialist's charge becomes a supplier
// bill when the work comes back.
struct ExternalOutworkOrder
{
    ExternalOutworkOrder();

    QString id;
    QString tenant_id;
    QString outwork_number; // "OUT-0001"
    QString linked_job_number;
    QString customer_name;
    QString customer_phone;
    QString specialist_vendor_name;
    QString item_or_work_description;
    double vendor_cost;     // what the specialist charges the business
    double customer_charge; // what the business charges the customer
    QString expected_return_date;
    QString status; // "sent_out", "returned_ready", "billed"
    QString bill_ref_number;
    QString currency;
    QString created_at;
    QString returned_at;
};

ExternalOutworkOrder externalOutworkOrderFromJson(const QJsonObject& obj);
QJsonObject externalOutworkOrderToJson(const ExternalOutworkOrder& record);

} // namespace zuvenika
