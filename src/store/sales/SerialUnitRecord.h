#pragma once

#include <QDate>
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

    // Whether the warranty expiry holds a real date (its first ten characters, yyyy-MM-dd).
    bool hasWarrantyDate() const;
    // Days of warranty left from `from` (without it: today's local date), negative once it has
    // run out; -999999 when there is no readable warranty date, so such a unit is never under one.
    int warrantyDaysLeft(const QDate& from) const;
    int warrantyDaysLeft() const;
};

} // namespace zuvenika
