#include "services/lan/LanHttpRequestReader.h"

#include <QList>
#include <QUrl>

#include <algorithm>

namespace zuvenika {

namespace {

const QByteArray kHeadEnd = QByteArrayLiteral("\r\n\r\n");

enum class LengthValue { None, Value, Negative, Huge };

// The announced body length of a head: the last Content-Length line counts; text that is not a
// number counts as 0, a number too large to hold as over the limit.
LengthValue contentLengthOf(const QByteArray& head, qint64* length)
{
    LengthValue found = LengthValue::None;
    *length = 0;
    for (const QByteArray& raw : head.split('\n')) {
        const QByteArray line = raw.trimmed();
        if (line.size() < 15 || !line.left(15).toLower().startsWith("content-length:"))
            continue;
        const QByteArray text = line.mid(15).trimmed();
        bool ok = false;
        const qint64 v = text.toLongLong(&ok, 10);
        if (ok) {
            *length = v;
            found = v < 0 ? LengthValue::Negative : LengthValue::Value;
        } else {
            const bool digits = !text.isEmpty()
                && std::all_of(text.begin() + (text.startsWith('-') || text.startsWith('+') ? 1 : 0), text.end(),
                               [](char c) { return c >= '0' && c <= '9'; })
                && text != "-" && text != "+";
            if (digits) {
                found = text.startsWith('-') ? LengthValue::Negative : LengthValue::Huge;
            } else {
                *length = 0;
                found = LengthValue::Value;
            }
        }
    }
    return found;
}

} // namespace

LanHttpRequestReader::Framing LanHttpRequestReader::frame(const QByteArray& received)
{
    if (received.size() > kMaxRequestBytes)
        return {Frame::TooLarge, 0};
    const qsizetype headEnd = received.indexOf(kHeadEnd);
    if (headEnd < 0)
        return {received.size() > kMaxHeadBytes ? Frame::TooLarge : Frame::Incomplete, 0};
    if (headEnd > kMaxHeadBytes)
        return {Frame::TooLarge, 0};
    qint64 length = 0;
    switch (contentLengthOf(received.left(headEnd), &length)) {
    case LengthValue::Negative:
        return {Frame::BadLength, headEnd + 4};
    case LengthValue::Huge:
        return {Frame::TooLarge, 0};
    default:
        break;
    }
    // Compared before adding, so that a length near the largest number cannot wrap around.
    if (length > kMaxRequestBytes)
        return {Frame::TooLarge, 0};
    const qint64 total = qint64(headEnd) + 4 + length;
    if (total > kMaxRequestBytes)
        return {Frame::TooLarge, 0};
    if (received.size() < total)
        return {Frame::Incomplete, 0};
    return {Frame::Complete, total};
}

LanHttpRequest LanHttpRequestReader::parse(const QByteArray& request)
{
    LanHttpRequest out;
    const qsizetype headEnd = request.indexOf(kHeadEnd);
    const QByteArray head = headEnd < 0 ? request : request.left(headEnd);
    if (headEnd >= 0)
        out.body = request.mid(headEnd + 4);
    // A head of nothing but blanks holds no line at all.
    if (head.trimmed().isEmpty())
        return out;
    const QList<QByteArray> lines = head.split('\n');
    out.hasRequestLine = true;
    const QList<QByteArray> parts = lines.first().trimmed().split(' ');
    out.method = QString::fromUtf8(parts.value(0)).toUpper();
    const QByteArray target = parts.value(1);
    for (qsizetype i = 1; i < lines.size(); ++i) {
        const QByteArray line = lines[i].trimmed();
        const qsizetype colon = line.indexOf(':');
        if (line.isEmpty() || colon <= 0)
            continue;
        out.headers.insert(QString::fromUtf8(line.left(colon)).trimmed().toLower(),
                           QString::fromUtf8(line.mid(colon + 1)).trimmed());
    }
    const QUrl url = QUrl::fromEncoded(target);
    out.path = url.path(QUrl::FullyDecoded);
    out.query = QUrlQuery(url);
    return out;
}

QString LanHttpRequestReader::presentedKey(const LanHttpRequest& request)
{
    const QString header = request.headers.value(QStringLiteral("x-monitor-key"));
    if (!header.isEmpty())
        return header;
    const QString authorization = request.headers.value(QStringLiteral("authorization"));
    if (authorization.startsWith(QLatin1String("Bearer "), Qt::CaseInsensitive))
        return authorization.mid(7).trimmed();
    return QString();
}

} // namespace zuvenika
