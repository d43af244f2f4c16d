/*
 * Turns a screen's display role into its JSON object and back, with the same six keys in both
 * functions. Neither checks the index or the mode against a known set.
 */
#include "services/edge/DisplayScreenMapping.h"

#include "services/edge/EdgeJsonFields.h"

namespace zuvenika {

DisplayScreenMapping displayMappingFromJson(const QJsonObject& obj, bool* exact)
{
    DisplayScreenMapping m;
    EdgeJsonFields f(obj);
    // The struct's own value is the fallback, so an object without "mode" reads as "pos_main", and
    // one without this key as screen 0.
    m.screen_index = f.integer("screen_index", m.screen_index);
    m.screen_name = f.text("screen_name");
    m.mode = f.text("mode", m.mode);
    m.custom_title = f.text("custom_title");
    m.announcement = f.text("announcement");
    m.auto_launch = f.flag("auto_launch", m.auto_launch);
    f.report(exact);
    return m;
}

QJsonObject displayMappingToJson(const DisplayScreenMapping& m)
{
    return QJsonObject{
        {QLatin1String("screen_index"), m.screen_index},
        {QLatin1String("screen_name"), m.screen_name},
        {QLatin1String("mode"), m.mode},
        {QLatin1String("custom_title"), m.custom_title},
        {QLatin1String("announcement"), m.announcement},
        {QLatin1String("auto_launch"), m.auto_launch},
    };
}

} // namespace zuvenika
