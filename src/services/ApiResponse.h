#pragma once

#include <QJsonObject>
#include <QString>

#include <functional>

namespace zuvenika {

// The outcome of one cloud API call, handed once to the caller's completion callback.
struct ApiResponse
{
    bool ok = false;     // no network error and HTTP status 200..299
    int statusCode = 0;  // 0 when no HTTP reply arrived (refused, time-out, TLS failure, blocked)
    QJsonObject data;    // the body when it is a JSON object; empty otherwise (also on failures)
    QString error;       // empty when ok; otherwise a user-facing text
};

using ApiCallback = std::function<void(const ApiResponse&)>;

} // namespace zuvenika
