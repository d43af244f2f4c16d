#pragma once

#include <QDate>
#include <QJsonObject>
#include <QString>

namespace zuvenika {

// A customer's membership or subscription pass: a plan billed monthly, quarterly or yearly, or a
// pack of ten visits, valid through its expiry date (yyyy-MM-dd).
struct CustomerMembershipPass
{
    CustomerMembershipPass();

    QString id;
    QString tenant_id;
    QString pass_number; // "SUB-0001"
    QString customer_id;
    QString customer_name;
    QString customer_phone;
    QString plan_name;
    QString billing_cycle; // "monthly", "quarterly", "annual" or "10_visit_pack"; others count as monthly
    double fee_amount;
    QString start_date;
    QString expiry_date;
    int visits_remaining; // negative: unlimited; 0: used up
    QString status;       // "active", "expired" or "cancelled"
    QString last_receipt_number;
    QString currency;
    QString created_at;

    // Days from `from` (without it: today's local date) to the expiry, negative once it has
    // passed; -999 when the expiry is not a readable date.
    int daysLeft(const QDate& from) const;
    int daysLeft() const;
    // Not cancelled, visits left and not past its expiry on `today`.
    bool isActiveOn(const QDate& today) const;
};

CustomerMembershipPass customerMembershipPassFromJson(const QJsonObject& obj);
QJsonObject customerMembershipPassToJson(const CustomerMembershipPass& pass);

} // namespace zuvenika
