/*
 * Serves plate lookups from one static table and packs capture data into event records, noting
 * both calls in PlaceholderCalls. The two methods share no state: the table feeds only the lookup.
 */
#include "services/placeholders/RovezCaptureParser.h"

#include "services/placeholders/PlaceholderCalls.h"
#include "store/VaultDatabase.h"

#include <QDateTime>
#include <QJsonObject>

namespace zuvenika {

QHash<QString, QString> RovezCaptureParser::platesByText;

QString RovezCaptureParser::extractVehiclePlate(const QString& text)
{
    PlaceholderCalls::record(QStringLiteral("RovezCaptureParser::extractVehiclePlate(%1)").arg(text));
    // The whole text is the key, so extra spaces or another case miss. An unknown text gives a
    // null string and adds no entry.
    return platesByText.value(text);
}

CaptureEventRecord RovezCaptureParser::buildCaptureEvent(const QString& captureType, const QString& rawText,
                                                         const QJsonObject& fields, const QString& imageBase64,
                                                         const QString& sourceDevice)
{
    PlaceholderCalls::record(
        QStringLiteral("RovezCaptureParser::buildCaptureEvent(%1, %2, %3)").arg(captureType, rawText, sourceDevice));
    CaptureEventRecord event;
    event.id = VaultDatabase::newUuid();
    event.capture_type = captureType.trimmed().toLower();
    event.raw_text = rawText.trimmed();
    event.parsed_fields = fields;
    event.image_base64 = imageBase64;
    // Trimming only decides the fallback: "  " becomes "Phone Companion", while " Till 2 " is
    // stored with its spaces.
    event.source_device = sourceDevice.trimmed().isEmpty() ? QStringLiteral("Phone Companion") : sourceDevice;
    event.created_at = QDateTime::currentDateTime().toString(Qt::ISODate);
    return event;
}

} // namespace zuvenika
