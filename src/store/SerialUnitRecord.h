#pragma once

#include <QString>

namespace zuvenika {

// One physical unit of a serial-tracked item, told by its serial number or IMEI.
struct SerialUnitRecord
{
    QString id;
    QString tenant_id;
    QString item_id;
    QString variant_id;
    QString item_name;
    QString serial_number;
    QString status = QStringLiteral("in_stock");
    int warranty_months = 0;
    QString sold_doc_id;
    QString sold_doc_number;
    QString customer_name;
    QString customer_phone;
    QString received_at;
    QString sold_at;
    QString warranty_expires_at;
};

} // namespace zuvenika
