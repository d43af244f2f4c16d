// Message templates and the SMS channel through MSpace: sending one text and asking the credit.
#include "services/integrations/IntegrationGateway.h"

#include "services/integrations/GatewayRequestDefaults.h"
#include "store/common/JsonFields.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkRequest>
#include <QUrl>
#include <QVariant>

namespace zuvenika {

namespace {

// Fills message templates and makes two HTTP calls to MSpace, one to send a text and one to read
// the credit. Both calls load the saved settings, check them, build a JSON body and hand
// postMessage a reply handler. The outcome reaches the caller through report: at once when a check
// or postMessage refuses, otherwise later from the handler. The small helpers turn reply bodies,
// JSON or plain, into the text that is reported.
const int kSmsSendTimeoutMs = 18000;
const int kSmsBalanceTimeoutMs = 15000;

// The key travels in the "apikey" header and never in the body; the two bodies built here carry
// the username instead.
QNetworkRequest mspaceSmsRequest(const QString& url, const QString& apiKey, int timeoutMs)
{
    QNetworkRequest request{QUrl(url)};
    request.setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("application/json"));
    request.setRawHeader("Accept", "application/json");
    request.setRawHeader("apikey", apiKey.toUtf8());
    applyGatewayRequestDefaults(request, timeoutMs);
    return request;
}

// Looks for a message id first, then a status description, then settles for a general text. A
// reply of {"message":[{"messageId":"A1"}]} gives "A1". It runs after the reply has counted as ok,
// so a body it cannot read still means sent.
QString smsSentText(const QJsonDocument& doc)
{
    if (!doc.isObject())
        return QStringLiteral("Sent");
    const QJsonObject obj = doc.object();
    const QJsonValue message = obj.value(QStringLiteral("message"));
    if (message.isArray() && !message.toArray().isEmpty()) {
        // An element that is not an object converts to an empty one, so both lookups below miss
        // and the general text is used.
        const QJsonObject first = message.toArray().first().toObject();
        if (first.value(QStringLiteral("messageId")).isString())
            return first.value(QStringLiteral("messageId")).toString();
        if (first.value(QStringLiteral("statusDescription")).isString())
            return first.value(QStringLiteral("statusDescription")).toString();
        return QStringLiteral("Sent via MSpace");
    }
    // Reached when "message" is missing, empty or not an array, as when the id stands at the top
    // level.
    if (obj.value(QStringLiteral("messageId")).isString())
        return obj.value(QStringLiteral("messageId")).toString();
    return QStringLiteral("Sent via MSpace");
}

QString smsFailureText(const QByteArray& body, int status)
{
    // The raw body is the starting value, so a plain-text answer such as "Forbidden" survives. A
    // JSON object replaces it when it has a text under "error" or, failing that, "message".
    QString error = QString::fromUtf8(body).trimmed();
    const QJsonDocument doc = QJsonDocument::fromJson(body);
    if (doc.isObject()) {
        const QJsonObject obj = doc.object();
        if (obj.value(QStringLiteral("error")).isString())
            error = obj.value(QStringLiteral("error")).toString();
        else if (obj.value(QStringLiteral("message")).isString())
            error = obj.value(QStringLiteral("message")).toString();
    }
    // Covers an empty body and also a JSON "error" that is itself an empty string.
    if (error.isEmpty())
        error = QStringLiteral("MSpace SMS request failed (HTTP %1)").arg(status);
    return error;
}

QString smsBalanceText(const QByteArray& body)
{
    const QJsonDocument doc = QJsonDocument::fromJson(body);
    if (doc.isObject()) {
        const QJsonObject obj = doc.object();
        // Going through a variant accepts the balance as a number or as numeric text: 1520 and
        // "1520.0" both give "1520 SMS units". Format 'f' with no decimals keeps large values out
        // of exponent form.
        if (obj.contains(QStringLiteral("balance")))
            return QString::number(obj.value(QStringLiteral("balance")).toVariant().toDouble(), 'f', 0)
                   + QStringLiteral(" SMS units");
        if (obj.contains(QStringLiteral("smsBalance")))
            return json::anyToText(obj.value(QStringLiteral("smsBalance"))) + QStringLiteral(" SMS units");
    }
    return QString::fromUtf8(body).trimmed();
}

} // namespace

QString IntegrationGateway::renderMessageTemplate(const QString& templateText, const QString& customerName,
                                                  const QString& shopName)
{
    QString name = customerName.trimmed();
    if (name.isEmpty())
        name = QStringLiteral("Valued Customer");
    // Runs of spaces leave no empty parts, so "Jane  Doe" gives "Jane". A blank customer has
    // already become "Valued Customer", whose first name is then "Valued".
    const QStringList parts = name.split(u' ', Qt::SkipEmptyParts);
    const QString firstName = parts.isEmpty() ? name : parts.first();
    QString shop = shopName.trimmed();
    if (shop.isEmpty())
        shop = QStringLiteral("Our Store");

    // Placeholders match in any case, so {Name} works too. {name} cannot hit inside {first_name},
    // because the opening brace is part of the match; unknown placeholders stay in the text.
    QString text = templateText;
    text.replace(QStringLiteral("{name}"), name, Qt::CaseInsensitive);
    text.replace(QStringLiteral("{first_name}"), firstName, Qt::CaseInsensitive);
    text.replace(QStringLiteral("{shop}"), shop, Qt::CaseInsensitive);
    return text;
}

// Normalizes for Kenya, which leaves an international number alone: sendSms passes 255712345678
// for a Tanzanian 0712345678, and its 12 digits fit neither local form.
QJsonObject IntegrationGateway::buildMSpaceSmsPayload(const MSpaceSmsConfig& config, const QString& phone,
                                                      const QString& message)
{
    return QJsonObject{
        {QStringLiteral("username"), config.username.trimmed()},
        {QStringLiteral("senderId"), config.senderId.trimmed()},
        {QStringLiteral("recipient"), normalizePhoneDigits(phone, QStringLiteral("KE"))},
        {QStringLiteral("message"), message},
    };
}

QString IntegrationGateway::mspaceSwitchedOffText()
{
    return QStringLiteral("SMS sending is switched off in Settings -> SMS, WhatsApp & M-Pesa; nothing was sent.");
}

QString IntegrationGateway::mspaceSettingsMissingText()
{
    return QStringLiteral("Enter your MSpace Username, Sender ID, and API Key in Settings -> SMS, WhatsApp & M-Pesa.");
}

// Checks run from the switch to the phone to the settings, and the first that fails answers the
// callback and ends the call before any request is built.
void IntegrationGateway::sendSms(const QString& phone, const QString& message, const MessageDispatchCallback& onDone)
{
    const MSpaceSmsConfig config = loadMSpaceConfig();
    if (!config.enabled) {
        report(onDone, false, QString(), mspaceSwitchedOffText());
        return;
    }
    const QString digits = normalizePhoneDigits(phone, tenantCountry());
    // Empty means the phone held no digit at all, as with "n/a".
    if (digits.isEmpty()) {
        report(onDone, false, QString(), QStringLiteral("Invalid customer phone number."));
        return;
    }
    const QString apiKey = config.apiKey.trimmed();
    if (config.username.trimmed().isEmpty() || apiKey.isEmpty() || config.senderId.trimmed().isEmpty()) {
        report(onDone, false, QString(), mspaceSettingsMissingText());
        return;
    }

    const QNetworkRequest request =
        mspaceSmsRequest(mspaceSmsBaseUrl() + QStringLiteral("/smsapi/v2/sendtext"), apiKey, kSmsSendTimeoutMs);
    const QByteArray body = QJsonDocument(buildMSpaceSmsPayload(config, digits, message)).toJson(QJsonDocument::Compact);
    // Copied into the handler, which runs after this function has returned, so that report can be
    // given the key along with any text MSpace sends back.
    const QStringList secrets{apiKey};
    QString refusal;
    const bool queued = postMessage(
        request, body,
        [onDone, secrets](const OutsideReply& reply) {
            if (reply.ok())
                report(onDone, true, smsSentText(QJsonDocument::fromJson(reply.body)), QString(), secrets);
            else
                report(onDone, false, QString(), smsFailureText(reply.body, reply.status), secrets);
        },
        &refusal);
    if (!queued)
        report(onDone, false, QString(), refusal, secrets);
}

// Does not ask for the enabled flag or a sender ID, so the credit can be checked while SMS sending
// is still switched off.
void IntegrationGateway::checkMSpaceBalance(const MessageDispatchCallback& onDone)
{
    const MSpaceSmsConfig config = loadMSpaceConfig();
    const QString username = config.username.trimmed();
    const QString apiKey = config.apiKey.trimmed();
    if (username.isEmpty() || apiKey.isEmpty()) {
        report(onDone, false, QString(), QStringLiteral("Enter your MSpace Username and API Key first."));
        return;
    }

    const QNetworkRequest request =
        mspaceSmsRequest(mspaceSmsBaseUrl() + QStringLiteral("/smsapi/v2/balance"), apiKey, kSmsBalanceTimeoutMs);
    const QByteArray body = QJsonDocument(QJsonObject{{QStringLiteral("username"), username}}).toJson(QJsonDocument::Compact);
    const QStringList secrets{apiKey};
    QString refusal;
    const bool queued = postMessage(
        request, body,
        [onDone, secrets](const OutsideReply& reply) {
            if (reply.ok()) {
                report(onDone, true, smsBalanceText(reply.body), QString(), secrets);
                return;
            }
            // The body is shown as it came, without the JSON lookup that smsFailureText does for a
            // failed send.
            const QString text = QString::fromUtf8(reply.body).trimmed();
            report(onDone, false, QString(),
                   text.isEmpty() ? QStringLiteral("Unable to verify MSpace balance (check Username & API Key).") : text,
                   secrets);
        },
        &refusal);
    if (!queued)
        report(onDone, false, QString(), refusal, secrets);
}

} // namespace zuvenika
