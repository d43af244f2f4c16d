/*
 * Turns a capture into its JSON object and back under the same seven keys, which must stay alike
 * in both functions. No length limit is applied here: texts and image pass through whole.
 */
#include "services/edge/CaptureEventRecord.h"

#include "services/edge/EdgeJsonFields.h"

namespace zuvenika {

CaptureEventRecord captureEventFromJson(const QJsonObject& obj, bool* exact)
{
    CaptureEventRecord e;
    EdgeJsonFields f(obj);
    e.id = f.text("id");
    e.capture_type = f.text("capture_type");
    e.raw_text = f.text("raw_text");
    // The one member read as a nested object; its inner keys are carried along without being
    // looked at.
    e.parsed_fields = f.object("parsed_fields");
    e.image_base64 = f.text("image_base64");
    e.source_device = f.text("source_device");
    e.created_at = f.text("created_at");
    f.report(exact);
    return e;
}

QJsonObject captureEventToJson(const CaptureEventRecord& e)
{
    return QJsonObject{
        {QLatin1String("id"), e.id},
        {QLatin1String("capture_type"), e.capture_type},
        {QLatin1String("raw_text"), e.raw_text},
        {QLatin1String("parsed_fields"), e.parsed_fields},
        {QLatin1String("image_base64"), e.image_base64},
        {QLatin1String("source_device"), e.source_device},
        {QLatin1String("created_at"), e.created_at},
    };
}

} // namespace zuvenika
