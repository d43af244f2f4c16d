#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QJsonObject>
#include <QString>

class QIODevice;
class QNetworkAccessManager;
class QNetworkReply;
class QNetworkRequest;

namespace zuvenika {

class VaultCore;

// The wire side of the cloud backup service: its address, the bodies of its four requests, the
// posting of one through the network gate and the reading of its replies. Every request is a POST
// of one compact JSON object; the status and upload requests also ask for JSON back.
class CloudBackupRequest
{
public:
    static constexpr char kStatusPath[] = "/api/zuvenika-rovez/cloud-backup/status";
    static constexpr char kUploadPath[] = "/api/zuvenika-rovez/cloud-backup/upload";
    static constexpr char kDownloadPath[] = "/api/zuvenika-rovez/cloud-backup/download/";
    static constexpr char kBaseUrlKey[] = "cloud_backup_base_url";

    // No data moving for this long ends a request as unanswered.
    static constexpr int kStatusTimeoutMs = 30000;
    static constexpr int kTransferTimeoutMs = 120000;

    // The setting cloud_backup_base_url, else the built-in address; no trailing "/".
    static QString baseUrl(const VaultCore* store);
    // The download path of a backup: its id as one percent-encoded path segment, so that no id
    // reaches another path of the service.
    static QString downloadPath(const QString& id);

    // The compact UTF-8 JSON of fields.
    static QByteArray compactBody(const QJsonObject& fields);
    // fields with backup_base64, the backup in standard Base64 with its padding, added last. The
    // backup's text needs no escaping, so it is appended, not passed through a JSON document.
    static QByteArray uploadBody(const QJsonObject& fields, const QByteArray& backup);
    // The upload body around the Base64 text: the fields up to the opening quote of
    // backup_base64, and what closes it.
    static QByteArray uploadBodyHead(const QJsonObject& fields);
    static QByteArray uploadBodyTail();

    // Posts body to base + path through the network gate; null, with the gate's text in refusal,
    // when the address is refused (then no connection is made).
    static QNetworkReply* post(QNetworkAccessManager* network, const QString& base, const QString& path,
                               const QByteArray& body, bool acceptJson, int timeoutMs, QString* refusal);
    // The same with a body read from a random-access device as it is sent (its size is the
    // request's length); the device must outlive the reply.
    static QNetworkReply* post(QNetworkAccessManager* network, const QString& base, const QString& path,
                               QIODevice* body, bool acceptJson, int timeoutMs, QString* refusal);

    // The reply's body as a JSON object; an empty object when it is empty or not an object.
    static QJsonObject replyObject(const QByteArray& body);
    // The same of a finished reply (one ended by its time-out has no body to read).
    static QJsonObject replyObject(QNetworkReply* reply);
    // A reply that came without any answer of the service (no HTTP status).
    static bool unanswered(const QNetworkReply* reply);
    // An unanswered reply ended by the time-out.
    static bool timedOut(const QNetworkReply* reply);
    static QString timeoutText(int timeoutMs);
    // The reply's failure in words: the time-out's text, else the network layer's own.
    static QString networkErrorText(const QNetworkReply* reply, int timeoutMs);

    // Reply fields: the default when missing or of another type (an integer also when not whole).
    static int intField(const QJsonObject& object, const QString& key, int fallback);
    static double numberField(const QJsonObject& object, const QString& key, double fallback);
    static QString stringField(const QJsonObject& object, const QString& key, const QString& fallback);

    // "ZuvenikaRovez_CloudBackup_<yyyy-MM-dd_HHmmss>_<trigger>.bkp" at the local time given.
    static QString uploadFileName(const QDateTime& localTime, const QString& trigger);
    // The host name, then the operating system's name and version in parentheses.
    static QString deviceName();

private:
    // The request to base + path with its headers; false, with the gate's text in refusal, when
    // the address is refused.
    static bool request(const QString& base, const QString& path, bool acceptJson, int timeoutMs,
                        QNetworkRequest* out, QString* refusal);
};

} // namespace zuvenika
