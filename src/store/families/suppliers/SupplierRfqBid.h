#pragma once

#include <QJsonObject>
#include <QString>

namespace zuvenika {

// One supplier's quote on a request for quotation.
struct SupplierRfqBid
{
    SupplierRfqBid();

    QString vendor_id;
    QString vendor_name; // the counterparty of the purchase order when awarded
    double quoted_unit_cost;
    int delivery_days; // the lead time quoted
    QString notes;
};

SupplierRfqBid supplierRfqBidFromJson(const QJsonObject& obj);
QJsonObject supplierRfqBidToJson(const SupplierRfqBid& record);

} // namespace zuvenika
