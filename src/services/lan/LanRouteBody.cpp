#include "services/lan/LanRouteBody.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonValue>
#include <QStringList>

#include <initializer_list>

namespace zuvenika {

namespace {

using Kind = LanRouteBody::Kind;

// Where a text sits in a body: member names from the top, "[]" for every element of an array and
// "*" for every member of an object (whose names are labels too).
struct Field
{
    const char* at;
    Kind kind;
};

struct Route
{
    const char* path;
    std::initializer_list<Field> fields;
    // Where the route's changes of attendance or stock sit, for the texts such a change keeps.
    const char* changePayload = nullptr;
    bool bareText = false; // a body that is no JSON object is itself the text, a captured one
};

// What a phone's change of attendance or stock keeps, in the batches of "/api/lan/sync" and in a
// cluster terminal's commit alike.
const std::initializer_list<Field> kChangeTexts = {
    {"id", Kind::Name},        {"staff_member_id", Kind::Name}, {"staff_name", Kind::Name},
    {"check_in", Kind::Name},  {"check_out", Kind::Name},       {"status", Kind::Name},
    {"approval_status", Kind::Name}, {"item_id", Kind::Name},
};

const Route kRoutes[] = {
    {"/api/lan/capture",
     {{"capture_type", Kind::Name}, {"raw_text", Kind::Note}, {"source_device", Kind::Name}, {"fields.*", Kind::Note}}},
    {"/api/lan/iot/reading",
     {{"device_id", Kind::Name},
      {"id", Kind::Name},
      {"name", Kind::Name},
      {"sensor_type", Kind::Name},
      {"type", Kind::Name},
      {"unit", Kind::Name}}},
    {"/api/lan/iot/anpr",
     {{"plate", Kind::Note},
      {"licensePlate", Kind::Note},
      {"plateNumber", Kind::Note},
      {"camera_name", Kind::Name},
      {"camera_id", Kind::Name}},
     nullptr,
     true},
    {"/api/lan/queue/ticket", {{"department", Kind::Name}, {"customer_name", Kind::Name}}},
    {"/api/lan/queue/call", {{"service_point", Kind::Name}, {"department", Kind::Name}}},
    {"/api/lan/cluster/register",
     {{"terminal_id", Kind::Name},
      {"terminal_name", Kind::Name},
      {"service_point", Kind::Name},
      {"operator_name", Kind::Name},
      {"role_slug", Kind::Name}}},
    {"/api/lan/cluster/commit",
     {{"terminal_id", Kind::Name},
      {"op_id", Kind::Name},
      {"entity_type", Kind::Name},
      {"payload.department", Kind::Name},
      {"payload.customer_name", Kind::Name},
      {"payload.service_point", Kind::Name}},
     "payload"},
    {"/api/lan/sync",
     {{"batch_id", Kind::Name}, {"mutations.[].entity_type", Kind::Name}, {"mutations.[].operation", Kind::Name}},
     "mutations.[].payload"},
};

bool valueWithin(const QJsonValue& value, const QStringList& steps, qsizetype step, Kind kind)
{
    if (step == steps.size())
        return !value.isString() || LanRouteBody::withinBound(value.toString(), kind);
    const QString& name = steps.at(step);
    if (name == QLatin1String("[]")) {
        const QJsonArray array = value.toArray();
        for (const QJsonValue& element : array)
            if (!valueWithin(element, steps, step + 1, kind))
                return false;
        return true;
    }
    const QJsonObject object = value.toObject();
    if (name == QLatin1String("*")) {
        for (auto it = object.begin(); it != object.end(); ++it)
            if (!LanRouteBody::withinBound(it.key(), Kind::Name) || !valueWithin(it.value(), steps, step + 1, kind))
                return false;
        return true;
    }
    const auto it = object.constFind(name);
    return it == object.constEnd() || valueWithin(it.value(), steps, step + 1, kind);
}

} // namespace

int LanRouteBody::boundOf(Kind kind)
{
    return kind == Kind::Note ? kMaxNoteLength : kMaxNameLength;
}

bool LanRouteBody::withinBound(const QString& text, Kind kind)
{
    const qsizetype bound = boundOf(kind);
    // Characters, not UTF-16 units: a text of units within the bound is within it, one of more
    // than twice as many units is past it, whatever it holds.
    if (text.size() <= bound)
        return true;
    const QString trimmed = text.trimmed();
    if (trimmed.size() <= bound)
        return true;
    if (trimmed.size() > 2 * bound)
        return false;
    qsizetype characters = 0;
    for (qsizetype i = 0; i < trimmed.size(); ++i)
        if (!trimmed.at(i).isLowSurrogate())
            ++characters;
    return characters <= bound;
}

std::optional<QJsonObject> LanRouteBody::read(const QString& path, const QByteArray& body)
{
    const QJsonDocument document = QJsonDocument::fromJson(body);
    const QJsonObject object = document.object();
    for (const Route& route : kRoutes) {
        if (path != QLatin1String(route.path))
            continue;
        if (route.bareText && !document.isObject() && !withinBound(QString::fromUtf8(body), Kind::Note))
            return std::nullopt;
        const auto within = [&](const QString& at, Kind kind) { return valueWithin(object, at.split(u'.'), 0, kind); };
        for (const Field& field : route.fields)
            if (!within(QLatin1String(field.at), field.kind))
                return std::nullopt;
        if (route.changePayload)
            for (const Field& field : kChangeTexts)
                if (!within(QLatin1String(route.changePayload) + u'.' + QLatin1String(field.at), field.kind))
                    return std::nullopt;
        break;
    }
    return object;
}

} // namespace zuvenika
