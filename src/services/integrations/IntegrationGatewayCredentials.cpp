// Credential checks of the three M-Pesa routes before the point of sale may prompt through them:
// the form of what was entered, then one harmless read-only request over https.
#include "services/integrations/IntegrationGateway.h"

#include "services/ApiClient.h"
#include "services/integrations/GatewayVerifyResult.h"
#include "services/integrations/GatewayWire.h"
#include "store/common/JsonFields.h"

#include <QJsonObject>
#include <QNetworkRequest>
#include <QRegularExpression>

namespace zuvenika {

namespace {

const int kPaystackCheckTimeoutMs = 15000;
const int kDarajaCheckTimeoutMs = 18000;

// The prefixes Paystack issues its keys with: kind (secret, public) and mode (live, test).
const QString kLiveSecret = QStringLiteral("sk_live_");
const QString kTestSecret = QStringLiteral("sk_test_");
const QString kLivePublic = QStringLiteral("pk_live_");
const QString kTestPublic = QStringLiteral("pk_test_");

const QString kHttpsOnly = QStringLiteral("%1 checks are made over https:// only; nothing was sent.");

void answer(const GatewayVerifyCallback& onDone, GatewayVerifyResult result, const QStringList& secrets)
{
    if (!onDone)
        return;
    result.errorMessage = GatewayWire::withoutSecrets(result.errorMessage, secrets);
    onDone(result);
}

void stop(const GatewayVerifyCallback& onDone, GatewayVerifyResult result, const QString& message,
          const QStringList& secrets = {})
{
    result.errorMessage = message;
    answer(onDone, result, secrets);
}

} // namespace

void IntegrationGateway::verifyPaystackCredentials(const PaystackMpesaConfig& config,
                                                   const GatewayVerifyCallback& onDone)
{
    GatewayVerifyResult result;
    result.provider = QStringLiteral("paystack");
    const QString secret = config.secretKey.trimmed();
    const QString pub = config.publicKey.trimmed();
    const QStringList secrets{secret};
    if (secret.isEmpty()) {
        stop(onDone, result,
             QStringLiteral("Enter your Paystack Secret Key (") + kLiveSecret + QStringLiteral("... or ") + kTestSecret
                 + QStringLiteral("...) first."));
        return;
    }
    const bool live = secret.startsWith(kLiveSecret);
    if ((!live && !secret.startsWith(kTestSecret)) || secret.size() < 16) {
        stop(onDone, result,
             QStringLiteral("Paystack Secret Key must start with '") + kLiveSecret + QStringLiteral("' or '")
                 + kTestSecret + QStringLiteral("' (check your Paystack Dashboard -> API Keys)."),
             secrets);
        return;
    }
    if (!pub.isEmpty()) {
        const bool livePublic = pub.startsWith(kLivePublic);
        if (!livePublic && !pub.startsWith(kTestPublic)) {
            stop(onDone, result,
                 QStringLiteral("Paystack Public Key must start with '") + kLivePublic + QStringLiteral("' or '")
                     + kTestPublic + QStringLiteral("'."),
                 secrets);
            return;
        }
        if (live != livePublic) {
            stop(onDone, result,
                 QStringLiteral("Paystack key mismatch: you mixed a Live key with a Test key. Both keys must be Live "
                                "or both Test."),
                 secrets);
            return;
        }
    }
    const QString base = paystackApiBaseUrl();
    if (!GatewayWire::isHttps(base)) {
        stop(onDone, result, kHttpsOnly.arg(QStringLiteral("Paystack credential")));
        return;
    }

    const QNetworkRequest request = GatewayWire::paystackRequest(base + QStringLiteral("/transaction?perPage=1"),
                                                                 secret, false, timeoutMs(kPaystackCheckTimeoutMs));
    const QString hash = computePaystackHash(config);
    const QString mode = live ? QStringLiteral("Live Mode") : QStringLiteral("Test Mode");
    QString refusal;
    const bool sent = sendOutside(
        QByteArrayLiteral("GET"), request, QByteArray(), true,
        [result, hash, mode, secrets, onDone](const OutsideReply& reply) mutable {
            result.environment = mode;
            result.credentialHash = hash;
            const QJsonObject obj = GatewayWire::bodyObject(reply.body);
            if (reply.ok() && obj.value(QStringLiteral("status")) == QJsonValue(true)) {
                result.success = true;
                result.summary = QStringLiteral("Verified \u00B7 Paystack API connected (%1)").arg(mode);
            } else {
                QString message = GatewayWire::trimmedString(obj, "message");
                if (message.isEmpty() && (reply.status == 401 || reply.status == 403))
                    message = QStringLiteral("Invalid Paystack Secret Key (authentication rejected by Paystack).");
                if (message.isEmpty())
                    message = reply.errorText.trimmed();
                if (message.isEmpty())
                    message = QStringLiteral("Could not connect to Paystack API.");
                result.errorMessage = message;
            }
            answer(onDone, result, secrets);
        },
        &refusal);
    if (!sent)
        stop(onDone, result, refusal, secrets);
}

void IntegrationGateway::verifyDarajaCredentials(const DarajaMpesaConfig& config, const GatewayVerifyCallback& onDone)
{
    static const QRegularExpression shortcodeShape(QStringLiteral("^[0-9]{5,8}$"));
    GatewayVerifyResult result;
    result.provider = QStringLiteral("daraja");
    const QString shortcode = config.shortcode.trimmed();
    const QString callback = config.callbackUrl.trimmed();
    const QStringList secrets = GatewayWire::darajaSecrets(config);
    if (config.consumerKey.trimmed().isEmpty() || config.consumerSecret.trimmed().isEmpty()) {
        stop(onDone, result, QStringLiteral("Enter both your Safaricom Daraja Consumer Key and Consumer Secret."));
        return;
    }
    if (!shortcodeShape.match(shortcode).hasMatch()) {
        stop(onDone, result,
             QStringLiteral("Business ShortCode (Paybill / Till / Store Number) must be 5 to 8 digits."));
        return;
    }
    if (config.passkey.trimmed().size() < 10) {
        stop(onDone, result, QStringLiteral("Enter your valid Lipa na M-Pesa Online Passkey from Safaricom Daraja."));
        return;
    }
    // Safaricom posts payment outcomes to the callback: plain http would expose them on the way.
    if (!callback.isEmpty() && !callback.startsWith(QLatin1String("https://"))) {
        stop(onDone, result,
             QStringLiteral("Callback URL must start with https:// (e.g. ") + defaultDarajaCallbackUrl()
                 + QStringLiteral(")."));
        return;
    }
    if (!GatewayWire::isHttps(darajaBaseUrl(config.isSandbox))) {
        stop(onDone, result, kHttpsOnly.arg(QStringLiteral("Safaricom Daraja credential")));
        return;
    }

    const QString hash = computeDarajaHash(config);
    const QString label =
        config.isSandbox ? QStringLiteral("Safaricom Sandbox") : QStringLiteral("Safaricom Production");
    QString refusal;
    const bool sent = requestDarajaToken(
        config, timeoutMs(kDarajaCheckTimeoutMs), true,
        [result, hash, label, shortcode, secrets, onDone](const QString& token, const OutsideReply& reply) mutable {
            result.environment = label;
            result.credentialHash = hash;
            if (reply.ok() && !token.isEmpty()) {
                result.success = true;
                result.summary =
                    QStringLiteral("Verified \u00B7 Safaricom Daraja OAuth active (%1 \u00B7 ShortCode %2)")
                        .arg(label, shortcode);
                answer(onDone, result, secrets);
                return;
            }
            const QJsonObject obj = GatewayWire::bodyObject(reply.body);
            const QJsonValue described = obj.value(QStringLiteral("errorMessage")).isString()
                ? obj.value(QStringLiteral("errorMessage"))
                : obj.value(QStringLiteral("error_description"));
            QString message = GatewayWire::text(described).trimmed();
            if (message.isEmpty() && (reply.status == 400 || reply.status == 401 || reply.status == 403))
                message =
                    QStringLiteral("Safaricom Daraja rejected the Consumer Key / Secret (check Live vs Sandbox mode).");
            if (message.isEmpty())
                message = reply.errorText.trimmed();
            if (message.isEmpty())
                message = QStringLiteral("Could not reach Safaricom Daraja OAuth server.");
            result.errorMessage = message;
            answer(onDone, result, secrets + QStringList{token});
        },
        &refusal);
    if (!sent)
        stop(onDone, result, refusal, secrets);
}

void IntegrationGateway::verifyManagedMpesaGateway(const GatewayVerifyCallback& onDone)
{
    GatewayVerifyResult result;
    result.provider = QStringLiteral("zuvenika_managed");
    if (!hasCloudSession()) {
        stop(onDone, result,
             QStringLiteral("Sign in to your Zuvenika Rovez cloud account while online to verify Managed M-Pesa "
                            "Payments."));
        return;
    }
    if (!GatewayWire::isHttps(api->baseUrl())) {
        stop(onDone, result, kHttpsOnly.arg(QStringLiteral("Managed M-Pesa")));
        return;
    }
    // The cloud client answers even when the gateway is gone by then.
    api->get(QStringLiteral("/payments/gateways"), {}, [result, onDone](const ApiResponse& response) mutable {
        result.environment = QStringLiteral("Zuvenika Shop Wallet");
        const QJsonObject& data = response.data;
        if (response.ok && data.value(QStringLiteral("success")) == QJsonValue(true)) {
            const auto flag = [&data](const char* key) { return data.value(QLatin1String(key)).toBool(false); };
            const bool ownMpesa = flag("has_own_mpesa");
            const bool ownPaystack = flag("has_own_paystack");
            if (flag("managed_payments_enabled") || ownMpesa || ownPaystack) {
                result.success = true;
                result.summary = ownMpesa || ownPaystack
                    ? QStringLiteral("Verified \u00B7 Shop cloud M-Pesa gateway is active")
                    : QStringLiteral("Verified \u00B7 Zuvenika Managed M-Pesa -> Shop Wallet (%1% fee)")
                          .arg(
                              QString::number(data.value(QStringLiteral("collection_fee_percent")).toDouble(), 'f', 1));
            } else {
                result.errorMessage = QStringLiteral(
                    "Zuvenika Managed Payments is not enabled on the server. Configure Paystack or Daraja instead.");
            }
        } else {
            result.errorMessage =
                json::stringMember(data, QStringLiteral("message"))
                    .value_or(response.error.isEmpty()
                                  ? QStringLiteral("Could not verify Zuvenika Managed Payments with server.")
                                  : response.error);
        }
        answer(onDone, result, {});
    });
}

} // namespace zuvenika
