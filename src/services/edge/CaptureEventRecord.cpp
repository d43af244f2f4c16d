#include "services/edge/CaptureEventRecord.h"

#include "store/common/RecordFields.h"

namespace zuvenika {

namespace {

// parsed_fields, an object, is read and written beside these.
const json::TextField<CaptureEventRecord> kCaptureTextFields[] = {
    {"id", &CaptureEventRecord::id},
    {"capture_type", &CaptureEventRecord::capture_type},
    {"raw_text", &CaptureEventRecord::raw_text},
    {"image_base64", &CaptureEventRecord::image_base64},
    {"source_device", &CaptureEventRecord::source_device},
    {"created_at", &CaptureEventRecord::created_at},
};

} // namespace

CaptureEventRecord captureEventFromJson(const QJsonObject& obj)
{
    CaptureEventRecord event;
    json::readFields(obj, event, kCaptureTextFields);
    event.parsed_fields = obj.value(QLatin1String("parsed_fields")).toObject();
    return event;
}

QJsonObject captureEventToJson(const CaptureEventRecord& event)
{
    QJsonObject obj;
    json::writeFields(obj, event, kCaptureTextFields);
    obj.insert(QLatin1String("parsed_fields"), event.parsed_fields);
    return obj;
}

} // namespace zuvenika
