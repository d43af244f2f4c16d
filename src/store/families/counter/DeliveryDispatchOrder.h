#pragma once

#include <QJsonObject>
#include <QString>

namespace zuvenika {

// Goods sent out with a rider: recipient, destination, carrier, the cash to collect on the
// doorstep and the four-digit code the recipient gives the rider.
struct DeliveryDispatchOrder
{
    DeliveryDispatchOrder();

    QString id;
    QString tenant_id;
    QString dispatch_number; // "DSP-0001"
    QString doc_id;          // the invoice paid on delivery, or the receipt posted at settlement
    QString doc_number;
    QString customer_name;
    QString customer_phone;
    QString delivery_address;
    QString rider_name; // empty while unassigned
    QString rider_phone;
    QString vehicle_or_plate;
    double delivery_fee;   // printed only; never posted
    double cod_amount;     // 0.005 or less: prepaid
    bool cod_collected;    // the COD amount has been settled (once)
    QString payment_method;
    QString currency;
    QString status; // "pending", "dispatched", "delivered", "cancelled"
    QString recipient_otp;
    QString notes;
    QString created_at;
    QString delivered_at;

    bool prepaid() const { return !(cod_amount > 0.005); }
    // Open dispatches are counted on the desk button and can still be delivered.
    bool open() const;
    // A stable code from 1000 to 9999 for an id: the same id always gives the same code.
    static QString deliveryCodeFor(const QString& id);
};

DeliveryDispatchOrder deliveryDispatchOrderFromJson(const QJsonObject& obj);
QJsonObject deliveryDispatchOrderToJson(const DeliveryDispatchOrder& order);

} // namespace zuvenika
