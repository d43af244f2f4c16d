#pragma once

#include <QString>
#include <QStringList>

class QByteArray;
class QJsonObject;
class QJsonValue;
class QNetworkRequest;

namespace zuvenika {

struct DarajaMpesaConfig;

// Small pieces the integrations gateway's direct requests share: the requests of the M-Pesa
// providers with their credential headers, reading reply bodies, and keeping secrets out of texts.
class GatewayWire
{
public:
    // Paystack: "Authorization: Bearer <secret>", JSON accepted; a JSON content type when jsonBody.
    static QNetworkRequest paystackRequest(const QString& url, const QString& secret, bool jsonBody, int timeoutMs);
    // Daraja OAuth: HTTP Basic over the trimmed consumer key and secret.
    static QNetworkRequest darajaTokenRequest(const QString& baseUrl, const DarajaMpesaConfig& config, int timeoutMs);
    // Daraja API calls with the OAuth token, JSON both ways.
    static QNetworkRequest darajaApiRequest(const QString& url, const QString& token, int timeoutMs);
    static QString darajaBasicCredentials(const DarajaMpesaConfig& config);
    // The key, secret and passkey of the record, and the Basic credentials made of them.
    static QStringList darajaSecrets(const DarajaMpesaConfig& config);

    // The body as a JSON object; anything else gives an empty object.
    static QJsonObject bodyObject(const QByteArray& body);
    // The member's text when it is a JSON string, trimmed; empty otherwise.
    static QString trimmedString(const QJsonObject& object, const char* key);
    // The member as text: a string as it is, a number in shortest decimal form; else empty.
    static QString text(const QJsonValue& value);

    // Every byte but ASCII letters, digits and "-._~" as "%XX" (upper-case hex).
    static QString percentEncoded(const QString& text);
    static bool isHttps(const QString& url);
    static QString withoutSecrets(QString text, const QStringList& secrets);
};

} // namespace zuvenika
