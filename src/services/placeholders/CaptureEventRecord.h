#pragma once

#include <QJsonObject>
#include <QString>

namespace zuvenika {

// Stands in for one capture of a phone, camera or scanner until the LAN host server and its capture
// parser are built; the fields in their final order.
struct CaptureEventRecord
{
    QString id;
    QString capture_type; // "plate", "id_card", "receipt", "barcode", ...
    QString raw_text;
    QJsonObject parsed_fields;
    QString image_base64;
    QString source_device;
    QString created_at;
};

} // namespace zuvenika
