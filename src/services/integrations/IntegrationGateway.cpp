#include "services/integrations/IntegrationGateway.h"

#include "BuildConfig.h"
#include "core/ExternalLinkOpener.h"
#include "core/NetworkGate.h"
#include "services/ApiClient.h"
#include "services/SendOnceBody.h"
#include "services/integrations/GatewayWire.h"
#include "store/VaultCore.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPointer>
#include <QUrl>

namespace zuvenika {

namespace {

const char kSmsBaseUrlKey[] = "mspace_sms_base_url";
const char kWhatsAppApiBaseUrlKey[] = "whatsapp_api_base_url";
const char kWhatsAppChatBaseUrlKey[] = "whatsapp_chat_base_url";
const char kPaystackBaseUrlKey[] = "paystack_api_base_url";
const char kDarajaLiveBaseUrlKey[] = "daraja_live_base_url";
const char kDarajaSandboxBaseUrlKey[] = "daraja_sandbox_base_url";

QString gatewayOrigin(const char* builtIn)
{
    return ApiClient::trimmedBaseUrl(QString::fromUtf8(builtIn));
}

} // namespace

IntegrationGateway::IntegrationGateway(VaultCore* store, ApiClient* api, QObject* parent)
    : QObject(parent), store(store), api(api), nam(std::make_unique<QNetworkAccessManager>())
{
}

IntegrationGateway::~IntegrationGateway()
{
    // The manager deletes its unanswered replies with it; none may reach a handler of ours by then.
    waitingMessages.clear();
    for (QNetworkReply* reply : std::as_const(liveReplies))
        QObject::disconnect(reply, nullptr, this, nullptr);
    liveReplies.clear();
    nam.reset();
}

bool IntegrationGateway::storeUsable() const
{
    return store && store->isOpen();
}

QString IntegrationGateway::settingOr(const char* key, const QString& fallback) const
{
    const QString stored = storeUsable() ? ApiClient::trimmedBaseUrl(store->getSecret(QString::fromLatin1(key))) : QString();
    return stored.isEmpty() ? fallback : stored;
}

QString IntegrationGateway::tenantCountry() const
{
    return storeUsable() ? store->tenantConfig().country_code : QStringLiteral("KE");
}

QString IntegrationGateway::mspaceSmsBaseUrl() const
{
    return settingOr(kSmsBaseUrlKey, gatewayOrigin(build::messaging::mspaceSmsOrigin));
}

QString IntegrationGateway::whatsAppApiBaseUrl() const
{
    return settingOr(kWhatsAppApiBaseUrlKey, gatewayOrigin(build::messaging::whatsAppApiOrigin));
}

QString IntegrationGateway::whatsAppChatBaseUrl() const
{
    return settingOr(kWhatsAppChatBaseUrlKey, gatewayOrigin(build::messaging::whatsAppChatOrigin));
}

QString IntegrationGateway::paystackApiBaseUrl() const
{
    return settingOr(kPaystackBaseUrlKey, gatewayOrigin(build::payments::paystackApiOrigin));
}

QString IntegrationGateway::darajaBaseUrl(bool sandbox) const
{
    if (sandbox)
        return settingOr(kDarajaSandboxBaseUrlKey, gatewayOrigin(build::payments::darajaSandboxOrigin));
    return settingOr(kDarajaLiveBaseUrlKey, gatewayOrigin(build::payments::darajaLiveOrigin));
}

bool IntegrationGateway::hasCloudSession() const
{
    if (!api || !storeUsable())
        return false;
    const QString token = store->authToken().trimmed();
    return !token.isEmpty() && !ApiClient::isLocalSessionToken(token);
}

QString IntegrationGateway::defaultEmailEndpoint()
{
    return gatewayOrigin(build::messaging::mspaceEmailOrigin) + QStringLiteral("/v1/email/send");
}

QString IntegrationGateway::defaultDarajaCallbackUrl()
{
    // The product's own web host, which also serves the cloud API.
    return ApiClient::defaultBaseUrl() + QStringLiteral("/webhooks/mpesa");
}

void IntegrationGateway::report(const MessageDispatchCallback& onDone, bool ok, const QString& message,
                                const QString& error, const QStringList& secrets)
{
    if (onDone)
        onDone(ok, GatewayWire::withoutSecrets(message, secrets), GatewayWire::withoutSecrets(error, secrets));
}

void IntegrationGateway::openForManualSending(const QUrl& link, const QString& openedText, const QString& programName,
                                              const MessageDispatchCallback& onDone)
{
    QString reason;
    if (!ExternalLinkOpener::open(link, &reason)) {
        report(onDone, false, QString(), QStringLiteral("%1 was not opened, so nothing was sent: %2").arg(programName, reason));
        return;
    }
    report(onDone, true, openedText, QString());
}

bool IntegrationGateway::postMessage(const QNetworkRequest& request, const QByteArray& body,
                                     const OutsideReplyHandler& onReply, QString* refusal)
{
    if (!NetworkGate::allowUrl(request.url(), refusal))
        return false;
    enqueueMessage([this, request, body, onReply]() {
        startOutside(QByteArrayLiteral("POST"), request, body, false, [this, onReply](const OutsideReply& r) {
            messageFinished();
            if (onReply)
                onReply(r);
        });
    });
    return true;
}

bool IntegrationGateway::sendOutside(const QByteArray& verb, const QNetworkRequest& request, const QByteArray& body,
                                     bool freshConnection, const OutsideReplyHandler& onReply, QString* refusal)
{
    if (!NetworkGate::allowUrl(request.url(), refusal))
        return false;
    startOutside(verb, request, body, freshConnection, onReply);
    return true;
}

void IntegrationGateway::startOutside(const QByteArray& verb, const QNetworkRequest& request, const QByteArray& body,
                                      bool freshConnection, const OutsideReplyHandler& onReply)
{
    if (freshConnection && liveReplies.isEmpty())
        nam->clearConnectionCache();
    // Every direct POST of the gateway charges, prompts or sends a message: it goes once.
    QNetworkReply* reply = verb == "GET" ? nam->get(request) : SendOnceBody::post(nam.get(), request, body);
    liveReplies.insert(reply);
    connect(reply, &QNetworkReply::finished, this, [this, reply, onReply]() {
        liveReplies.remove(reply);
        OutsideReply r;
        r.status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        r.networkError = reply->error() != QNetworkReply::NoError;
        r.errorText = SendOnceBody::closedWithoutAnswerText(reply);
        if (r.errorText.isEmpty() && r.networkError)
            r.errorText = reply->errorString();
        const QNetworkReply::NetworkError e = reply->error();
        r.mayHaveArrived = e != QNetworkReply::ConnectionRefusedError && e != QNetworkReply::HostNotFoundError
                           && e != QNetworkReply::SslHandshakeFailedError;
        // An aborted transfer (time-out) leaves the device closed.
        r.body = reply->isOpen() ? reply->readAll() : QByteArray();
        reply->deleteLater();
        if (onReply)
            onReply(r);
    });
}

void IntegrationGateway::postCloudMail(const QJsonObject& body, const QStringList& secrets,
                                       const MessageDispatchCallback& onDone)
{
    const QString path = QStringLiteral("/integrations/dispatch-message");
    QString refusal;
    if (!NetworkGate::allowUrl(api->buildRequest(path).url(), &refusal)) {
        report(onDone, false, QString(), refusal, secrets);
        return;
    }
    QPointer<IntegrationGateway> self(this);
    ApiClient* client = api;
    enqueueMessage([self, client, path, body, secrets, onDone]() {
        client->postOnce(path, body, [self, secrets, onDone](const ApiResponse& response) {
            // The relay answers through the cloud client, which may outlive the gateway.
            if (self)
                self->messageFinished();
            if (response.ok)
                report(onDone, true, QStringLiteral("Sent via Zuvenika Cloud Mail"), QString(), secrets);
            else
                report(onDone, false, QString(),
                       response.error.isEmpty() ? QStringLiteral("Cloud email relay failed.") : response.error, secrets);
        });
    });
}

void IntegrationGateway::enqueueMessage(std::function<void()> start)
{
    waitingMessages.push_back(std::move(start));
    pumpMessages();
}

void IntegrationGateway::pumpMessages()
{
    // A request that ends while it is being started calls back in here; the loop below goes on.
    if (pumping)
        return;
    pumping = true;
    while (messagesInFlight < kMaxMessagesInFlight && !waitingMessages.empty()) {
        std::function<void()> start = std::move(waitingMessages.front());
        waitingMessages.pop_front();
        ++messagesInFlight;
        start();
    }
    pumping = false;
}

void IntegrationGateway::messageFinished()
{
    --messagesInFlight;
    pumpMessages();
}

} // namespace zuvenika
