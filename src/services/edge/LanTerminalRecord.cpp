/*
 * Maps a client terminal to and from its flat JSON object, both functions naming the same nine
 * keys, so what one writes the other reads back.
 */
#include "services/edge/LanTerminalRecord.h"

#include "services/edge/EdgeJsonFields.h"

namespace zuvenika {

LanTerminalRecord lanTerminalFromJson(const QJsonObject& obj, bool* exact)
{
    LanTerminalRecord t;
    EdgeJsonFields f(obj);
    t.terminal_id = f.text("terminal_id");
    t.terminal_name = f.text("terminal_name");
    t.service_point = f.text("service_point");
    t.operator_name = f.text("operator_name");
    t.role_slug = f.text("role_slug");
    t.ip_address = f.text("ip_address");
    // The fallback is the fresh record's "approved", so an object without this key reads as a
    // terminal that may commit; a stored "revoked" replaces it.
    t.status = f.text("status", t.status);
    t.last_seen = f.text("last_seen");
    t.commits_count = f.integer("commits_count", t.commits_count);
    // Must follow the last read: f learns the expected keys and types only from the calls above.
    f.report(exact);
    return t;
}

QJsonObject lanTerminalToJson(const LanTerminalRecord& t)
{
    return QJsonObject{
        {QLatin1String("terminal_id"), t.terminal_id},
        {QLatin1String("terminal_name"), t.terminal_name},
        {QLatin1String("service_point"), t.service_point},
        {QLatin1String("operator_name"), t.operator_name},
        {QLatin1String("role_slug"), t.role_slug},
        {QLatin1String("ip_address"), t.ip_address},
        {QLatin1String("status"), t.status},
        {QLatin1String("last_seen"), t.last_seen},
        {QLatin1String("commits_count"), t.commits_count},
    };
}

} // namespace zuvenika
