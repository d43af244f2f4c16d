#pragma once

#include <QJsonObject>
#include <QString>

namespace zuvenika {

// One hire of equipment: taken out against a paid receipt for the hire and a refundable deposit,
// brought back with late fees and damage set against the deposit.
struct EquipmentRentalContract
{
    EquipmentRentalContract();

    QString id;
    QString tenant_id;
    QString rental_number; // "RNT-0001"
    QString customer_id;
    QString customer_name;
    QString customer_phone;
    QString item_id; // empty for equipment that is no stock item
    QString item_name;
    QString unit;
    double qty_rented;
    double daily_rate;
    int days_booked;
    double late_fee_per_day;
    double security_deposit;
    QString due_return_date; // yyyy-MM-dd
    QString returned_date;
    int overdue_days;
    double damage_or_late_deduction;
    double deposit_refunded;
    QString status; // "checked_out" or "returned"
    QString receipt_doc_number;
    QString currency;
    QString created_at;
};

EquipmentRentalContract equipmentRentalContractFromJson(const QJsonObject& obj);
QJsonObject equipmentRentalContractToJson(const EquipmentRentalContract& contract);

} // namespace zuvenika
