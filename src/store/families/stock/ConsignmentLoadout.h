#pragma once

#include <QJsonObject>
#include <QString>

namespace zuvenika {

// Goods on consignment: taken out by an agent or van ("outward_agent"), or left in the shop by a
// supplier (any other direction), and settled at reconciliation.
struct ConsignmentLoadout
{
    ConsignmentLoadout();

    QString id;
    QString tenant_id;
    QString consignment_number; // "CSG-0001"
    QString direction;
    QString party_name;
    QString party_phone;
    QString vehicle_or_route;
    QString item_id;
    QString item_name;
    QString unit;
    double loaded_qty;
    double returned_qty;
    double sold_qty;
    double unit_price; // selling price outward, supplier cost inward
    double cash_remitted;
    double shortage_amount;
    QString currency;
    QString status; // "dispatched", then "reconciled"
    QString settlement_doc_number;
    QString created_at;
    QString reconciled_at;
};

ConsignmentLoadout consignmentLoadoutFromJson(const QJsonObject& obj);
QJsonObject consignmentLoadoutToJson(const ConsignmentLoadout& record);

} // namespace zuvenika
