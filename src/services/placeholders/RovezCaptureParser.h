#pragma once

#include "services/placeholders/CaptureEventRecord.h"

#include <QHash>
#include <QString>

class QJsonObject;

namespace zuvenika {

// Stands in for the capture parser (plates, identity documents, receipts, barcodes) until it is
// built. It parses nothing: a plate is found only where a test put one, and a built event carries
// only the fields its caller gave. Calls are recorded in PlaceholderCalls.
class RovezCaptureParser
{
public:
    RovezCaptureParser() = delete;

    static QString extractVehiclePlate(const QString& text);
    static CaptureEventRecord buildCaptureEvent(const QString& captureType, const QString& rawText,
                                                const QJsonObject& fields, const QString& imageBase64,
                                                const QString& sourceDevice);

    // The plate extractVehiclePlate gives for a text; tests fill it.
    static QHash<QString, QString> platesByText;
};

} // namespace zuvenika
