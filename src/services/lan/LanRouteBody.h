#pragma once

#include <QByteArray>
#include <QJsonObject>
#include <QString>

#include <optional>

namespace zuvenika {

// The body of a LAN route as the routes read it: a JSON object, or an empty one for a body that is
// not one (each field then takes its default; a camera posts its bare plate that way). Every text a
// route keeps or draws is bounded by its kind, here, before any route runs: a phone or a device on
// the shop's network cannot put a page of text on the queue screen or into the store.
class LanRouteBody
{
public:
    LanRouteBody() = delete;

    enum class Kind
    {
        Name, // a department, a customer, device or terminal name, a service point, a label, an id
        Note, // a captured text or a note
    };
    static constexpr int kMaxNameLength = 120;
    static constexpr int kMaxNoteLength = 4000;
    static int boundOf(Kind kind);

    // The body's object; std::nullopt when a text the path keeps is longer than its kind allows
    // (counted in characters after trimming), which the server answers as a malformed request.
    static std::optional<QJsonObject> read(const QString& path, const QByteArray& body);
    // Whether the text, trimmed, is within the bound of its kind.
    static bool withinBound(const QString& text, Kind kind);
};

} // namespace zuvenika
