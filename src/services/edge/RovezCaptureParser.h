#pragma once

#include "services/edge/CaptureEventRecord.h"

#include <QJsonObject>
#include <QString>

namespace zuvenika {

// Turns what a phone, a camera or a scanner read (a number plate, an identity document, a till
// receipt or bill, a barcode) into a capture event whose parsed fields can fill a form.
class RovezCaptureParser
{
public:
    RovezCaptureParser() = delete;

    // The plate in its normal form ("KDA 482P", "T 123 ABC"), or empty when the text holds none.
    static QString extractVehiclePlate(const QString& text);
    // A machine-readable zone, structured JSON or free text: full_name, id_number, date_of_birth,
    // gender, phone, nationality, document_type, as found.
    static QJsonObject parseIdentityDocument(const QString& text);
    // vendor, mpesa_ref, kra_pin, total (a number) and date, as found.
    static QJsonObject parseReceiptOrBill(const QString& text);
    // A new event: the text parsed by its capture type, then the caller's text and number fields
    // laid over the parsed ones.
    static CaptureEventRecord buildCaptureEvent(const QString& captureType, const QString& rawText,
                                                const QJsonObject& fields, const QString& imageBase64,
                                                const QString& sourceDevice);
};

} // namespace zuvenika
