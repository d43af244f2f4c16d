// The body of a POST a device on the shop's network sends a LAN route, read as the routes read it.
// The first byte picks the route (one past the last is a path no route has), the rest is the body.
// Whatever the bytes, the reader hands back the body's own object, and it refuses a body only when
// some text in it (a value or a member name) is longer than any bound the routes use.
#include "FuzzEntry.h"

#include "services/lan/LanRouteBody.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonValue>

#include <cstdio>
#include <cstdlib>
#include <iterator>

using namespace zuvenika;

namespace {

const char* const kPaths[] = {
    "/api/lan/capture",      "/api/lan/iot/reading",     "/api/lan/iot/anpr",
    "/api/lan/queue/ticket", "/api/lan/queue/call",      "/api/lan/cluster/register",
    "/api/lan/cluster/commit", "/api/lan/sync",          "/api/lan/stock/adjust",
};

[[noreturn]] void fail(const char* what, const QString& path, const QByteArray& body)
{
    std::fprintf(stderr, "fuzz: %s on %s: \"%s\"\n", what, qPrintable(path),
                 body.left(200).toPercentEncoding(" {}[]:,\"").constData());
    std::abort();
}

// The longest text in a value, trimmed, counted in characters (a surrogate pair is one).
qsizetype longestText(const QJsonValue& value)
{
    const auto characters = [](const QString& text) {
        const QString trimmed = text.trimmed();
        qsizetype n = 0;
        for (const QChar c : trimmed)
            if (!c.isLowSurrogate())
                ++n;
        return n;
    };
    qsizetype longest = value.isString() ? characters(value.toString()) : 0;
    if (value.isArray())
        for (const QJsonValue& element : value.toArray())
            longest = std::max(longest, longestText(element));
    if (value.isObject()) {
        const QJsonObject object = value.toObject();
        for (auto it = object.begin(); it != object.end(); ++it)
            longest = std::max({longest, characters(it.key()), longestText(it.value())});
    }
    return longest;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size == 0)
        return 0;
    const QString path = QLatin1String(kPaths[data[0] % std::size(kPaths)]);
    const QByteArray body(reinterpret_cast<const char*>(data + 1), qsizetype(size - 1));
    const std::optional<QJsonObject> read = LanRouteBody::read(path, body);
    const QJsonDocument document = QJsonDocument::fromJson(body);
    if (read && *read != document.object())
        fail("an object other than the body's", path, body);
    if (!read) {
        const qsizetype longest = document.isObject() ? longestText(document.object())
                                                      : longestText(QString::fromUtf8(body));
        if (longest <= LanRouteBody::kMaxNameLength)
            fail("a body refused with every text within the shortest bound", path, body);
    }
    return 0;
}
