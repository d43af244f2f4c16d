/*
 * Turns a camera into its JSON object and back, using the same eight key names in both functions,
 * so a key changed in one must change in the other too. Reading starts from a default-built
 * struct.
 */
#include "services/edge/CameraDevice.h"

#include "services/edge/EdgeJsonFields.h"

namespace zuvenika {

CameraDevice cameraDeviceFromJson(const QJsonObject& obj, bool* exact)
{
    CameraDevice c;
    EdgeJsonFields f(obj);
    c.id = f.text("id");
    c.name = f.text("name");
    c.role = f.text("role", c.role);
    c.protocol = f.text("protocol", c.protocol);
    c.url = f.text("url");
    c.last_plate = f.text("last_plate");
    c.last_seen = f.text("last_seen");
    c.is_online = f.flag("is_online", c.is_online);
    // Asked after the last field is read, since the verdict covers the whole object.
    f.report(exact);
    return c;
}

QJsonObject cameraDeviceToJson(const CameraDevice& c)
{
    return QJsonObject{
        {QLatin1String("id"), c.id},
        {QLatin1String("name"), c.name},
        {QLatin1String("role"), c.role},
        {QLatin1String("protocol"), c.protocol},
        {QLatin1String("url"), c.url},
        {QLatin1String("last_plate"), c.last_plate},
        {QLatin1String("last_seen"), c.last_seen},
        {QLatin1String("is_online"), c.is_online},
    };
}

} // namespace zuvenika
