/*
 * Turns a path and JSON into an HTTP request and its reply into an ApiResponse for the caller's
 * callback. The verb methods build the request from the base address, the fixed headers and the
 * session token, then pass it to one sender that asks the network gate first. One handler judges
 * the finished reply, picks the error text and signals a 401. Address and token are read anew for
 * each request, so a change counts from the next call. A callback usually comes later from the
 * event loop, but a gate refusal runs it before the call returns.
 */
#include "services/ApiClient.h"

#include "BuildConfig.h"
#include "core/AppConstants.h"
#include "core/NetworkGate.h"
#include "services/SendOnceBody.h"
#include "services/ServiceOriginOverride.h"
#include "store/VaultCore.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QUrl>
#include <QUrlQuery>

namespace zuvenika {

namespace {

// Shared by the reader baseUrl() and the writer setBaseUrl(); renaming it would leave an address
// already stored unread.
const char kBaseUrlKey[] = "api_base_url";

QString withoutTrailingSlashes(QString text)
{
    text = text.trimmed();
    // Removes every trailing slash, not just one; text made only of slashes becomes empty, which
    // baseUrl() treats as not set.
    while (text.endsWith(u'/'))
        text.chop(1);
    return text;
}

int defaultPortFor(const QString& scheme)
{
    if (scheme == QLatin1String("https"))
        return 443;
    if (scheme == QLatin1String("http"))
        return 80;
    // QUrl's own value for "no port", so two addresses of another scheme without ports still
    // compare equal in sameOrigin().
    return -1;
}

// Rounds up to whole seconds and never says 0: 20000 ms gives 20, 1500 gives 2 and 200 gives 1.
QString timeoutText(int ms)
{
    return QStringLiteral("The cloud service did not answer within %1 seconds. "
                          "Check your internet connection and try again.")
        .arg(qMax(1, (ms + 999) / 1000));
}

// The rule for the user-facing error of a failed reply: the first message of a non-empty "errors"
// object, else "error", else "message", else the network layer's description.
QString errorTextFrom(const QJsonObject& data, const QString& networkText)
{
    const QJsonValue errors = data.value(QStringLiteral("errors"));
    if (errors.isObject()) {
        const QJsonObject obj = errors.toObject();
        if (!obj.isEmpty()) {
            // QJsonObject keeps its keys sorted, so "first" is by name, not by the server's order:
            // with "name" and "email" both present, the message of "email" is used. Only that
            // field is looked at; if it holds no list of texts, the search moves on to "error".
            const QJsonArray first = obj.begin().value().toArray();
            if (!first.isEmpty()) {
                const QString text = first.first().toString();
                if (!text.isEmpty())
                    return text;
            }
        }
    }
    const QJsonValue error = data.value(QStringLiteral("error"));
    // The type test keeps a number or object under "error" from hiding a usable "message".
    if (error.isString() && !error.toString().isEmpty())
        return error.toString();
    const QJsonValue message = data.value(QStringLiteral("message"));
    if (message.isString() && !message.toString().isEmpty())
        return message.toString();
    return networkText;
}

} // namespace

// The store may be null; the methods then use the default address and send no token. The manager
// is a child of this object and is deleted with it.
ApiClient::ApiClient(VaultCore* store, QObject* parent)
    : QObject(parent), store(store), nam(new QNetworkAccessManager(this))
{
}

QString ApiClient::trimmedBaseUrl(const QString& url)
{
    return withoutTrailingSlashes(url);
}

QString ApiClient::defaultBaseUrl()
{
    return withoutTrailingSlashes(QString::fromUtf8(build::cloudDefaultBaseUrl));
}

QString ApiClient::baseUrl() const
{
    const QString overridden = ServiceOriginOverride::cloudBaseUrl();
    if (!overridden.isEmpty())
        return overridden;
    const QString stored = store ? withoutTrailingSlashes(store->getSecret(QString::fromLatin1(kBaseUrlKey)))
                                 : QString();
    // A stored value that trims to nothing falls back to the built-in address, so saving an empty
    // address is a way to reset it.
    return stored.isEmpty() ? defaultBaseUrl() : stored;
}

bool ApiClient::isAcceptableBaseUrl(const QString& url, QString* error)
{
    // Strict parsing rejects malformed text instead of repairing it. An address typed without a
    // scheme is refused too, as it is neither https nor http.
    const QUrl parsed(withoutTrailingSlashes(url), QUrl::StrictMode);
    const QString scheme = parsed.scheme().toLower();
    bool ok = parsed.isValid() && !parsed.host().isEmpty()
              && (scheme == QLatin1String("https")
                  || (scheme == QLatin1String("http") && NetworkGate::isLoopbackHost(parsed.host())));
    // The error text is written only on refusal; on success the caller's string stays untouched.
    if (!ok && error)
        *error = QStringLiteral("The cloud server address must start with https:// "
                                "(plain http:// is only allowed for this computer).");
    return ok;
}

// Stores the trimmed text without judging it; isAcceptableBaseUrl() is a separate step for the
// caller.
void ApiClient::setBaseUrl(const QString& url)
{
    if (!store)
        return;
    store->setSecret(QString::fromLatin1(kBaseUrlKey), withoutTrailingSlashes(url));
}

void ApiClient::setTransferTimeoutMs(int ms)
{
    // Zero or less restores the default, because Qt takes a timeout of 0 as no timeout at all.
    // Requests already built keep their old value.
    timeoutMs = ms > 0 ? ms : kDefaultTransferTimeoutMs;
}

bool ApiClient::isLocalSessionToken(const QString& token)
{
    return token.startsWith(QLatin1String("local-owner-session-"))
           || token.startsWith(QLatin1String("staff-local-session-"))
           || token.startsWith(QLatin1String("offline-demo-session-"));
}

// Decides whether buildRequest() may attach the token. An address without a scheme or host matches
// nothing, not even itself.
bool ApiClient::sameOrigin(const QUrl& a, const QUrl& b)
{
    const QString sa = a.scheme().toLower();
    const QString sb = b.scheme().toLower();
    if (sa.isEmpty() || sa != sb)
        return false;
    if (a.host().isEmpty() || a.host().compare(b.host(), Qt::CaseInsensitive) != 0)
        return false;
    // Fills in the scheme's usual port, so https without a port equals https with :443 but not
    // with :8443.
    return a.port(defaultPortFor(sa)) == b.port(defaultPortFor(sb));
}

QNetworkRequest ApiClient::buildRequest(const QString& path, const QMap<QString, QString>& query) const
{
    const QString base = baseUrl();
    QString text;
    if (path.startsWith(QLatin1String("https://"), Qt::CaseInsensitive)
        || path.startsWith(QLatin1String("http://"), Qt::CaseInsensitive)) {
        // A full address is taken as it is and may point to another host; the origin test further
        // down then keeps the token off it.
        text = path;
    } else {
        // The slash is added only when missing, so "items" and "/items" reach the same address.
        text = base + (path.startsWith(u'/') ? path : QLatin1Char('/') + path);
    }
    QUrl url(text, QUrl::TolerantMode);
    if (!query.isEmpty()) {
        QUrlQuery q;
        for (auto it = query.constBegin(); it != query.constEnd(); ++it)
            q.addQueryItem(it.key(), it.value());
        // Replaces a query already written in the path; with an empty map the path's own query
        // stays.
        url.setQuery(q);
    }

    QNetworkRequest request(url);
    request.setAttribute(QNetworkRequest::Http2AllowedAttribute, false);
    // A redirect would be a request the gate never saw, possibly carrying the token elsewhere.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    const QByteArray version = QByteArray(AppConstants::kAppVersion);
    request.setRawHeader("User-Agent", "ZuvenikaRovez-Desktop/" + version);
    request.setRawHeader("Content-Type", "application/json");
    request.setRawHeader("Accept", "application/json");
    request.setRawHeader("X-App-Version", version);
    request.setRawHeader("X-Client-Platform", "ZuvenikaRovez-Desktop-Qt6");
    // Travels with the request, where handleReply() reads it back for the time-out message.
    request.setTransferTimeout(timeoutMs);

    const QString token = store ? store->authToken() : QString();
    // The origin is compared on the final address, after a full path may have replaced the base.
    // Tokens made on this computer are left out, so offline sessions send no Authorization header.
    if (!token.isEmpty() && !isLocalSessionToken(token) && sameOrigin(url, QUrl(base, QUrl::TolerantMode)))
        request.setRawHeader("Authorization", "Bearer " + token.toUtf8());
    return request;
}

void ApiClient::get(const QString& path, const QMap<QString, QString>& query, const ApiCallback& callback)
{
    send("GET", buildRequest(path, query), QByteArray(), callback);
}

void ApiClient::post(const QString& path, const QJsonObject& body, const ApiCallback& callback)
{
    send("POST", buildRequest(path), QJsonDocument(body).toJson(QJsonDocument::Compact), callback);
}

void ApiClient::postOnce(const QString& path, const QJsonObject& body, const ApiCallback& callback)
{
    send("POST", buildRequest(path), QJsonDocument(body).toJson(QJsonDocument::Compact), callback, true);
}

void ApiClient::put(const QString& path, const QJsonObject& body, const ApiCallback& callback)
{
    send("PUT", buildRequest(path), QJsonDocument(body).toJson(QJsonDocument::Compact), callback);
}

void ApiClient::send(const QByteArray& verb, const QNetworkRequest& request, const QByteArray& body,
                     const ApiCallback& callback, bool once)
{
    QString refusal;
    // The last point before the network, shared by all verbs; a new verb method must go through
    // here to be checked.
    if (!NetworkGate::allowUrl(request.url(), &refusal)) {
        // A precondition failure: the callback runs before the call returns, like a failed reply.
        ApiResponse response;
        response.error = refusal;
        if (callback)
            callback(response);
        return;
    }
    QNetworkReply* reply = nullptr;
    if (verb == "GET")
        reply = nam->get(request);
    else if (once)
        reply = SendOnceBody::post(nam, request, body);
    else if (verb == "POST")
        reply = nam->post(request, body);
    else
        reply = nam->put(request, body);
    handleReply(reply, callback);
}

void ApiClient::handleReply(QNetworkReply* reply, const ApiCallback& callback)
{
    if (!reply)
        return;
    // Read now, so the message names the limit this request had even if the setting changes while
    // it runs.
    const int timeout = reply->request().transferTimeout();
    // With this object as context, the connection ends when the client is destroyed, and the
    // callback is then not run.
    connect(reply, &QNetworkReply::finished, this, [this, reply, callback, timeout]() {
        ApiResponse response;
        // Stays 0 when no HTTP answer arrived; the time-out test below relies on that.
        response.statusCode = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        // An aborted transfer (time-out) leaves the device closed; there is no body to read then.
        const QJsonDocument doc = QJsonDocument::fromJson(reply->isOpen() ? reply->readAll() : QByteArray());
        if (doc.isObject())
            response.data = doc.object();
        const QNetworkReply::NetworkError netError = reply->error();
        // Both tests are needed: redirects are not followed, so a 302 can finish without a network
        // error and only the status range makes it a failure.
        if (netError == QNetworkReply::NoError && response.statusCode >= 200 && response.statusCode <= 299) {
            response.ok = true;
        } else {
            if (response.statusCode == 401)
                emit unauthorized();
            QString networkText = SendOnceBody::closedWithoutAnswerText(reply);
            if (networkText.isEmpty())
                networkText = reply->errorString();
            // A transfer time-out shows up as a cancelled operation with no status, whose own text
            // would not tell the user what happened.
            if (response.statusCode == 0
                && (netError == QNetworkReply::OperationCanceledError || netError == QNetworkReply::TimeoutError))
                networkText = timeoutText(timeout);
            else if (netError == QNetworkReply::NoError || networkText.isEmpty())
                networkText = QStringLiteral("The cloud service answered with HTTP status %1.").arg(response.statusCode);
            // A message in the server's JSON wins over the text chosen above.
            response.error = errorTextFrom(response.data, networkText);
        }
        // Deferred because this code runs inside the reply's own signal; deleting it directly here
        // could crash. The response holds its own data, so the callback does not need the reply.
        reply->deleteLater();
        if (callback)
            callback(response);
    });
}

} // namespace zuvenika
