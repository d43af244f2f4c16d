// E-mail: the business's e-mail API, else the cloud's mail relay, else the user's mail program.
#include "services/integrations/IntegrationGateway.h"

#include "BuildConfig.h"
#include "services/integrations/GatewayRequestDefaults.h"
#include "store/VaultCore.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkRequest>
#include <QUrl>

namespace zuvenika {

namespace {

const int kEmailApiTimeoutMs = 20000;
const int kEmailFailureTextLength = 180;

QString mailQueryItem(const char* key, const QString& value)
{
    return QLatin1String(key) + QLatin1Char('=') + QString::fromLatin1(QUrl::toPercentEncoding(value));
}

} // namespace

void IntegrationGateway::sendEmail(const QString& to, const QString& subject, const QString& body,
                                   const MessageDispatchCallback& onDone)
{
    const EmailChannelConfig config = loadEmailConfig();
    if (!config.enabled) {
        report(onDone, false, QString(), QStringLiteral("E-mail sending is switched off in Settings; nothing was sent."));
        return;
    }
    if (to.isEmpty() || !to.contains(u'@')) {
        report(onDone, false, QString(), QStringLiteral("Invalid recipient email address."));
        return;
    }
    const QString recipient = to.trimmed();

    const QString apiKey = config.apiKey.trimmed();
    if (!apiKey.isEmpty()) {
        const QString endpoint = config.apiEndpoint.trimmed();
        QNetworkRequest request{QUrl(endpoint.isEmpty() ? defaultEmailEndpoint() : endpoint)};
        request.setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("application/json"));
        request.setRawHeader("Authorization", "Bearer " + apiKey.toUtf8());
        request.setRawHeader("apikey", apiKey.toUtf8());
        applyGatewayRequestDefaults(request, kEmailApiTimeoutMs);
        const QString fromEmail = config.fromEmail.trimmed();
        const QString fromName = config.fromName.trimmed();
        const QJsonObject payload{
            {QStringLiteral("to"), recipient},
            {QStringLiteral("from"), fromEmail.isEmpty() ? QString::fromUtf8(build::messaging::noReplyEmail) : fromEmail},
            {QStringLiteral("from_name"), fromName.isEmpty() ? QStringLiteral("Zuvenika Rovez") : fromName},
            {QStringLiteral("subject"), subject},
            {QStringLiteral("html"), body},
        };
        const QStringList secrets{apiKey};
        // The service's own words; when no answer came at all, what happened on the way.
        const auto failureText = [](const OutsideReply& reply) {
            const QString said = QString::fromUtf8(reply.body).left(kEmailFailureTextLength);
            if (said.isEmpty() && reply.status == 0 && !reply.errorText.isEmpty())
                return QStringLiteral("No word that the e-mail was sent: %1").arg(reply.errorText);
            return said;
        };
        QString refusal;
        const bool queued = postMessage(
            request, QJsonDocument(payload).toJson(QJsonDocument::Compact),
            [onDone, secrets, failureText](const OutsideReply& reply) {
                if (reply.ok())
                    report(onDone, true, QStringLiteral("Email Dispatched"), QString(), secrets);
                else
                    report(onDone, false, QString(), failureText(reply), secrets);
            },
            &refusal);
        if (!queued)
            report(onDone, false, QString(), refusal, secrets);
        return;
    }

    const QString token = storeUsable() ? store->authToken() : QString();
    if (api && !token.isEmpty()) {
        postCloudMail(QJsonObject{{QStringLiteral("channel"), QStringLiteral("email")},
                                  {QStringLiteral("to"), recipient},
                                  {QStringLiteral("subject"), subject},
                                  {QStringLiteral("message"), body}},
                      QStringList{token.trimmed()}, onDone);
        return;
    }

    // Set as a path, a "?" or "&" in the address cannot add recipients of its own.
    QUrl link;
    link.setScheme(QStringLiteral("mailto"));
    link.setPath(recipient, QUrl::DecodedMode);
    link.setQuery(mailQueryItem("subject", subject) + QLatin1Char('&') + mailQueryItem("body", body), QUrl::StrictMode);
    openForManualSending(link,
                         QStringLiteral("Opened in Mail App. The e-mail is not sent yet: press Send in your mail program to "
                                        "deliver it."),
                         QStringLiteral("The mail program"), onDone);
}

} // namespace zuvenika
