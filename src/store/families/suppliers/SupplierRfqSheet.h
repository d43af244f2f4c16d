#pragma once

#include "store/families/suppliers/SupplierRfqBid.h"

#include <QJsonObject>
#include <QList>
#include <QString>

namespace zuvenika {

// A request for quotation: the prices several suppliers quote for one item and quantity, compared
// so that the winning bid becomes a purchase order.
struct SupplierRfqSheet
{
    SupplierRfqSheet();

    QString id;
    QString tenant_id;
    QString rfq_number; // "RFQ-0001"
    QString item_id;
    QString item_name;
    QString unit;
    double requested_qty;
    QList<SupplierRfqBid> bids; // in the order entered; an award leaves the others as they are
    QString status;             // "open", "awarded"
    QString awarded_vendor_name;
    QString awarded_lpo_number;
    QString currency;
    QString created_at;
};

SupplierRfqSheet supplierRfqSheetFromJson(const QJsonObject& obj);
QJsonObject supplierRfqSheetToJson(const SupplierRfqSheet& record);

} // namespace zuvenika
