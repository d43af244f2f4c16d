// WhatsApp messages: the Cloud API when it is set up, else a click-to-chat link for sending by hand.
#include "services/integrations/IntegrationGateway.h"

#include "services/integrations/GatewayRequestDefaults.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkRequest>
#include <QUrl>

namespace zuvenika {

namespace {

const int kWhatsAppTimeoutMs = 18000;

QString whatsAppSentText(const QByteArray& body)
{
    const QJsonValue id =
        QJsonDocument::fromJson(body).object().value(QStringLiteral("messages")).toArray().at(0).toObject().value(
            QStringLiteral("id"));
    return id.isString() ? id.toString() : QStringLiteral("WhatsApp Sent");
}

QString whatsAppFailureText(const QByteArray& body)
{
    const QJsonValue message =
        QJsonDocument::fromJson(body).object().value(QStringLiteral("error")).toObject().value(QStringLiteral("message"));
    return message.isString() ? message.toString() : QStringLiteral("WhatsApp API request failed.");
}

} // namespace

void IntegrationGateway::sendWhatsApp(const QString& phone, const QString& message, bool openFallback,
                                      const MessageDispatchCallback& onDone)
{
    const WhatsAppChannelConfig config = loadWhatsAppConfig();
    if (!config.enabled) {
        report(onDone, false, QString(),
               QStringLiteral("WhatsApp sending is switched off in Settings -> SMS, WhatsApp & M-Pesa; nothing was sent."));
        return;
    }
    const QString digits = normalizePhoneDigits(phone, tenantCountry());
    if (digits.isEmpty()) {
        report(onDone, false, QString(), QStringLiteral("Invalid WhatsApp phone number."));
        return;
    }

    const QString phoneNumberId = config.phoneNumberId.trimmed();
    const QString token = config.accessToken.trimmed();
    if (!phoneNumberId.isEmpty() && !token.isEmpty()) {
        // The id is typed by the user: as one path segment it cannot turn the request elsewhere.
        const QUrl url(whatsAppApiBaseUrl() + QStringLiteral("/v19.0/")
                           + QString::fromLatin1(QUrl::toPercentEncoding(phoneNumberId)) + QStringLiteral("/messages"),
                       QUrl::StrictMode);
        QNetworkRequest request(url);
        request.setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("application/json"));
        request.setRawHeader("Authorization", "Bearer " + token.toUtf8());
        applyGatewayRequestDefaults(request, kWhatsAppTimeoutMs);
        const QJsonObject body{
            {QStringLiteral("messaging_product"), QStringLiteral("whatsapp")},
            {QStringLiteral("recipient_type"), QStringLiteral("individual")},
            {QStringLiteral("to"), digits},
            {QStringLiteral("type"), QStringLiteral("text")},
            {QStringLiteral("text"), QJsonObject{{QStringLiteral("preview_url"), false}, {QStringLiteral("body"), message}}},
        };
        const QStringList secrets{token};
        QString refusal;
        const bool queued = postMessage(
            request, QJsonDocument(body).toJson(QJsonDocument::Compact),
            [onDone, secrets](const OutsideReply& reply) {
                if (reply.ok())
                    report(onDone, true, whatsAppSentText(reply.body), QString(), secrets);
                else
                    report(onDone, false, QString(), whatsAppFailureText(reply.body), secrets);
            },
            &refusal);
        if (!queued)
            report(onDone, false, QString(), refusal, secrets);
        return;
    }

    if (!openFallback) {
        report(onDone, false, QString(), QStringLiteral("Enter WhatsApp Phone Number ID & Access Token in Settings."));
        return;
    }
    QUrl link(whatsAppChatBaseUrl() + QLatin1Char('/') + digits);
    // Encoded here in full, so "+", "&", "%" and "#" in the message reach the chat as typed.
    link.setQuery(QStringLiteral("text=") + QString::fromLatin1(QUrl::toPercentEncoding(message)), QUrl::StrictMode);
    openForManualSending(link,
                         QStringLiteral("Opened in WhatsApp. The message is not sent yet: press Send in WhatsApp to deliver it."),
                         QStringLiteral("WhatsApp"), onDone);
}

} // namespace zuvenika
