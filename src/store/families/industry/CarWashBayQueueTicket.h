#pragma once

#include <QJsonObject>
#include <QString>

namespace zuvenika {

// One vehicle in the car-wash bays, from intake until its wash is settled. The kiosk's status
// look-up, the wall status board and the LAN workshop board read it.
struct CarWashBayQueueTicket
{
    CarWashBayQueueTicket();

    QString id;
    QString tenant_id;
    QString ticket_number;        // "CAR-WSH-0001"
    QString vehicle_plate_number; // trimmed, in upper case
    QString customer_name;
    QString bay_label;
    QString package_title;
    QString washer_staff_name; // earns the commission
    double package_price;
    double washer_commission_percent;
    QString receipt_doc_number; // the checkout receipt, once stored
    QString status;             // "in_bay" or "completed"
    QString currency;
    QString created_at;
};

CarWashBayQueueTicket carWashBayQueueTicketFromJson(const QJsonObject& obj);
QJsonObject carWashBayQueueTicketToJson(const CarWashBayQueueTicket& ticket);

} // namespace zuvenika
