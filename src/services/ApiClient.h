#pragma once

#include "services/ApiResponse.h"

#include <QMap>
#include <QObject>
#include <QString>

class QJsonObject;
class QNetworkAccessManager;
class QNetworkReply;
class QNetworkRequest;
class QUrl;

namespace zuvenika {

class VaultCore;

// The one HTTP client of the cloud API. Every call is sent at once and ends in exactly one callback;
// there is no queue, cache or retry here. Nothing leaves without passing the network gate, and the
// session token only ever goes to the cloud base address's own origin.
class ApiClient : public QObject
{
    Q_OBJECT

public:
    static constexpr int kDefaultTransferTimeoutMs = 20000;

    explicit ApiClient(VaultCore* store, QObject* parent = nullptr);

    // The cloud origin the environment gives for this run (ServiceOriginOverride), else the setting
    // api_base_url (trimmed, no trailing "/"), else the built-in address.
    QString baseUrl() const;
    void setBaseUrl(const QString& url);
    static QString defaultBaseUrl();
    // An address as stored: trimmed, without trailing "/".
    static QString trimmedBaseUrl(const QString& url);
    // A cloud address must be https, or plain http to this computer only; error says why not.
    static bool isAcceptableBaseUrl(const QString& url, QString* error = nullptr);

    QNetworkRequest buildRequest(const QString& path, const QMap<QString, QString>& query = {}) const;

    void get(const QString& path, const QMap<QString, QString>& query, const ApiCallback& callback);
    void post(const QString& path, const QJsonObject& body, const ApiCallback& callback);
    // A POST that charges, prompts or sends a message: it leaves once, and a connection that
    // closes before the answer ends it as a failure without a resend by the HTTP layer.
    void postOnce(const QString& path, const QJsonObject& body, const ApiCallback& callback);
    void put(const QString& path, const QJsonObject& body, const ApiCallback& callback);

    void handleReply(QNetworkReply* reply, const ApiCallback& callback);

    // A transfer that makes no progress for this long is aborted (20 s unless changed; tests shorten it).
    int transferTimeoutMs() const { return timeoutMs; }
    void setTransferTimeoutMs(int ms);

    // Tokens this computer made for offline sessions; they never leave the machine.
    static bool isLocalSessionToken(const QString& token);
    static bool sameOrigin(const QUrl& a, const QUrl& b);

signals:
    void unauthorized();

private:
    friend class ApiClientTestAccess; // tests answer requests in process through a manager of their own
    void send(const QByteArray& verb, const QNetworkRequest& request, const QByteArray& body,
              const ApiCallback& callback, bool once = false);

    VaultCore* store = nullptr;
    QNetworkAccessManager* nam = nullptr;
    int timeoutMs = kDefaultTransferTimeoutMs;
};

} // namespace zuvenika
