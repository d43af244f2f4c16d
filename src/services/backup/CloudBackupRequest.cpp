/*
 * Builds the addresses and JSON bodies of the cloud backup calls, sends them, and turns replies
 * into objects, typed fields or error texts. Both forms of post go through request, which checks
 * the address before the network manager is touched. On the way back, replyObject gives the parsed
 * body, the field readers take single values from it with a fallback, and networkErrorText words a
 * reply that gave nothing usable. No state is kept between calls.
 */
#include "services/backup/CloudBackupRequest.h"

#include "BuildConfig.h"
#include "core/NetworkGate.h"
#include "store/VaultCore.h"

#include <QJsonDocument>
#include <QJsonValue>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QSysInfo>
#include <QUrl>

#include <cmath>

namespace zuvenika {

QString CloudBackupRequest::baseUrl(const VaultCore* store)
{
    // A missing store and a setting of blanks alone both lead to the built-in address.
    QString base = store ? store->getSecret(QLatin1String(kBaseUrlKey), QString()).trimmed() : QString();
    if (base.isEmpty())
        base = QString::fromLatin1(build::backup::cloudBackupDefaultBaseUrl);
    // The paths start with their own slash, so every trailing one goes: a base ending in "//"
    // loses both.
    while (base.endsWith(u'/'))
        base.chop(1);
    return base;
}

// An id of "a/b.c" is appended as "a%2Fb%2Ec".
QString CloudBackupRequest::downloadPath(const QString& id)
{
    // The dots too: a segment of "." or ".." alone would name another path.
    return QLatin1String(kDownloadPath) + QString::fromLatin1(QUrl::toPercentEncoding(id, QByteArray(), "."));
}

QByteArray CloudBackupRequest::compactBody(const QJsonObject& fields)
{
    return QJsonDocument(fields).toJson(QJsonDocument::Compact);
}

namespace {

constexpr char kBackupKey[] = "\"backup_base64\":\"";

} // namespace

// Fields of {"a":1} give {"a":1,"backup_base64":" and no fields give {"backup_base64":" without
// the comma, which would be invalid JSON there. The result is only valid once the Base64 text and
// uploadBodyTail follow it.
QByteArray CloudBackupRequest::uploadBodyHead(const QJsonObject& fields)
{
    QByteArray head = compactBody(fields);
    head.chop(1); // the closing brace
    if (!fields.isEmpty())
        head.append(',');
    head.append(kBackupKey);
    return head;
}

QByteArray CloudBackupRequest::uploadBodyTail()
{
    return QByteArrayLiteral("\"}");
}

QByteArray CloudBackupRequest::uploadBody(const QJsonObject& fields, const QByteArray& backup)
{
    const QByteArray head = uploadBodyHead(fields);
    const QByteArray tail = uploadBodyTail();
    QByteArray body;
    // Base64 makes 4 characters of every 3 bytes begun: 10 bytes give (10 + 2) / 3 * 4 = 16. With
    // the exact size reserved, a large body is not moved while it grows.
    body.reserve(head.size() + (backup.size() + 2) / 3 * 4 + tail.size());
    body.append(head);
    body.append(backup.toBase64());
    body.append(tail);
    return body;
}

// A non-empty why is the one sign of refusal from here on, so a gate that refuses without a text
// is given one; otherwise the refused address would pass. On refusal out is left untouched, and
// refusal may be null.
bool CloudBackupRequest::request(const QString& base, const QString& path, bool acceptJson, int timeoutMs,
                                 QNetworkRequest* out, QString* refusal)
{
    const QUrl url(base + path, QUrl::StrictMode);
    QString why;
    if (!url.isValid() || url.host().isEmpty()) {
        why = QStringLiteral("The cloud backup address is not a valid web address.");
    } else if (!NetworkGate::allowUrl(url, &why)) {
        if (why.isEmpty())
            why = QStringLiteral("The cloud backup address was refused.");
    }
    if (!why.isEmpty()) {
        if (refusal)
            *refusal = why;
        return false;
    }
    *out = QNetworkRequest(url);
    out->setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("application/json"));
    if (acceptJson)
        out->setRawHeader("Accept", "application/json");
    out->setTransferTimeout(timeoutMs);
    return true;
}

QNetworkReply* CloudBackupRequest::post(QNetworkAccessManager* network, const QString& base, const QString& path,
                                        const QByteArray& body, bool acceptJson, int timeoutMs, QString* refusal)
{
    QNetworkRequest r;
    return request(base, path, acceptJson, timeoutMs, &r, refusal) ? network->post(r, body) : nullptr;
}

// The device must already be open for reading, and its size must not change afterwards, since it
// is announced here as the length of the request.
QNetworkReply* CloudBackupRequest::post(QNetworkAccessManager* network, const QString& base, const QString& path,
                                        QIODevice* body, bool acceptJson, int timeoutMs, QString* refusal)
{
    QNetworkRequest r;
    if (!request(base, path, acceptJson, timeoutMs, &r, refusal))
        return nullptr;
    // A known length: the body goes out as it is read, never gathered first.
    r.setHeader(QNetworkRequest::ContentLengthHeader, body->size());
    return network->post(r, body);
}

QJsonObject CloudBackupRequest::replyObject(const QByteArray& body)
{
    // Text that does not parse gives a null document, so broken JSON, an array and a plain {} all
    // come out as the same empty object.
    const QJsonDocument doc = QJsonDocument::fromJson(body);
    return doc.isObject() ? doc.object() : QJsonObject();
}

QJsonObject CloudBackupRequest::replyObject(QNetworkReply* reply)
{
    // readAll consumes the body: a second call on the same reply finds nothing and returns an
    // empty object.
    return reply->isOpen() ? replyObject(reply->readAll()) : QJsonObject();
}

// A missing status attribute converts to 0. An error reply with status 500 is thus an answer,
// while a failed host lookup is not.
bool CloudBackupRequest::unanswered(const QNetworkReply* reply)
{
    return reply->error() != QNetworkReply::NoError
           && reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt() == 0;
}

// Qt reports an expired transfer timeout as a cancelled operation, the same error that abort()
// gives. A reply aborted by its caller before any status came is therefore counted as timed out
// too.
bool CloudBackupRequest::timedOut(const QNetworkReply* reply)
{
    return unanswered(reply)
           && (reply->error() == QNetworkReply::OperationCanceledError || reply->error() == QNetworkReply::TimeoutError);
}

QString CloudBackupRequest::timeoutText(int timeoutMs)
{
    // Rounded up to whole seconds and never below 1: 1500 ms reads as 2, and 0 as 1.
    return QStringLiteral("The cloud backup service did not answer within %1 seconds. Check your internet "
                          "connection and try again.")
        .arg(qMax(1, (timeoutMs + 999) / 1000));
}

// The order matters, as a timeout is also an error and would otherwise get Qt's general text. HTTP
// failures such as 500 carry an error as well and end in the second branch. The last sentence is
// left for replies without an error, so callers should come here only after finding the body
// unusable.
QString CloudBackupRequest::networkErrorText(const QNetworkReply* reply, int timeoutMs)
{
    if (timedOut(reply))
        return timeoutText(timeoutMs);
    if (reply->error() != QNetworkReply::NoError) {
        // A connection closed while the body is still being sent can end with no text of the
        // network layer's own, which then reads "Unknown error": say what is known instead.
        const QString text = reply->errorString();
        if (!text.isEmpty() && text != QLatin1String("Unknown error"))
            return text;
        return QStringLiteral("The connection to the cloud backup service ended before it answered (network error %1).")
            .arg(int(reply->error()));
    }
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    return QStringLiteral("The cloud backup service answered with HTTP status %1 and no readable reply.").arg(status);
}

int CloudBackupRequest::intField(const QJsonObject& object, const QString& key, int fallback)
{
    const QJsonValue v = object.value(key);
    if (!v.isDouble())
        return fallback;
    const double d = v.toDouble();
    // The range is tested before the cast, because converting a double that does not fit an int is
    // undefined. 3.0 gives 3, while 2.5 and 3000000000 give the fallback.
    if (!std::isfinite(d) || d != std::floor(d) || d < -2147483648.0 || d > 2147483647.0)
        return fallback;
    return int(d);
}

double CloudBackupRequest::numberField(const QJsonObject& object, const QString& key, double fallback)
{
    const QJsonValue v = object.value(key);
    return v.isDouble() ? v.toDouble() : fallback;
}

// A JSON null gives the fallback, but an empty string is a value and is returned as it is.
QString CloudBackupRequest::stringField(const QJsonObject& object, const QString& key, const QString& fallback)
{
    const QJsonValue v = object.value(key);
    return v.isString() ? v.toString() : fallback;
}

QString CloudBackupRequest::uploadFileName(const QDateTime& localTime, const QString& trigger)
{
    // Both values go in with one arg call, so a "%1" inside trigger is not replaced in turn.
    return QStringLiteral("ZuvenikaRovez_CloudBackup_%1_%2.bkp")
        .arg(localTime.toString(QStringLiteral("yyyy-MM-dd_HHmmss")), trigger);
}

QString CloudBackupRequest::deviceName()
{
    return QSysInfo::machineHostName() + QStringLiteral(" (") + QSysInfo::prettyProductName() + QLatin1Char(')');
}

} // namespace zuvenika
