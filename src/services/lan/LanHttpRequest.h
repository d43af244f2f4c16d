#pragma once

#include <QByteArray>
#include <QHash>
#include <QString>
#include <QUrlQuery>

namespace zuvenika {

// One request as the LAN server reads it: the method upper-cased, the decoded path, the query
// items, the headers by lower-cased name (a repeated name keeps its last value) and the body.
struct LanHttpRequest
{
    bool hasRequestLine = false; // false: the head held no line at all
    QString method;
    QString path;
    QUrlQuery query;
    QHash<QString, QString> headers;
    QByteArray body;
};

} // namespace zuvenika
