#include "services/integrations/GatewayWire.h"

#include "services/integrations/DarajaMpesaConfig.h"
#include "services/integrations/GatewayRequestDefaults.h"
#include "store/common/JsonFields.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkRequest>
#include <QUrl>

namespace zuvenika {

QNetworkRequest GatewayWire::paystackRequest(const QString& url, const QString& secret, bool jsonBody, int timeoutMs)
{
    QNetworkRequest request{QUrl(url)};
    if (jsonBody)
        request.setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("application/json"));
    request.setRawHeader("Authorization", "Bearer " + secret.toUtf8());
    request.setRawHeader("Accept", "application/json");
    applyGatewayRequestDefaults(request, timeoutMs);
    return request;
}

QNetworkRequest GatewayWire::darajaTokenRequest(const QString& baseUrl, const DarajaMpesaConfig& config, int timeoutMs)
{
    QNetworkRequest request{QUrl(baseUrl + QStringLiteral("/oauth/v1/generate?grant_type=client_credentials"))};
    request.setRawHeader("Authorization", "Basic " + darajaBasicCredentials(config).toLatin1());
    request.setRawHeader("Accept", "application/json");
    applyGatewayRequestDefaults(request, timeoutMs);
    return request;
}

QNetworkRequest GatewayWire::darajaApiRequest(const QString& url, const QString& token, int timeoutMs)
{
    QNetworkRequest request{QUrl(url)};
    request.setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("application/json"));
    request.setRawHeader("Authorization", "Bearer " + token.toUtf8());
    request.setRawHeader("Accept", "application/json");
    applyGatewayRequestDefaults(request, timeoutMs);
    return request;
}

QString GatewayWire::darajaBasicCredentials(const DarajaMpesaConfig& config)
{
    const QString pair = config.consumerKey.trimmed() + u':' + config.consumerSecret.trimmed();
    return QString::fromLatin1(pair.toUtf8().toBase64());
}

QStringList GatewayWire::darajaSecrets(const DarajaMpesaConfig& config)
{
    return {config.consumerKey.trimmed(), config.consumerSecret.trimmed(), config.passkey.trimmed(),
            darajaBasicCredentials(config)};
}

QJsonObject GatewayWire::bodyObject(const QByteArray& body)
{
    const QJsonDocument doc = QJsonDocument::fromJson(body);
    return doc.isObject() ? doc.object() : QJsonObject();
}

QString GatewayWire::trimmedString(const QJsonObject& object, const char* key)
{
    return json::stringMember(object, QLatin1String(key)).value_or(QString()).trimmed();
}

QString GatewayWire::text(const QJsonValue& value)
{
    return json::anyToText(value);
}

QString GatewayWire::percentEncoded(const QString& text)
{
    return QString::fromLatin1(QUrl::toPercentEncoding(text));
}

bool GatewayWire::isHttps(const QString& url)
{
    return QUrl(url).scheme().compare(QLatin1String("https"), Qt::CaseInsensitive) == 0;
}

QString GatewayWire::withoutSecrets(QString text, const QStringList& secrets)
{
    for (const QString& secret : secrets) {
        if (!secret.isEmpty())
            text.replace(secret, QStringLiteral("[hidden]"));
    }
    return text;
}

} // namespace zuvenika
