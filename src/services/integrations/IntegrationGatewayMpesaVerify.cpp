// Checking an M-Pesa payment with whoever issued its reference: the Daraja STK query, Paystack's
// transaction verification or the cloud's managed gateway; and the checks a confirmed payment
// passes before it may pay for a sale.
#include "services/integrations/IntegrationGateway.h"

#include "core/AppConstants.h"
#include "services/ApiClient.h"
#include "services/integrations/GatewayWire.h"
#include "services/integrations/MpesaVerifyResult.h"
#include "store/common/JsonFields.h"
#include "store/VaultCore.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkRequest>
#include <QPointer>

#include <cmath>
#include <optional>

namespace zuvenika {

namespace {

const int kPaystackVerifyTimeoutMs = 15000;
const int kDarajaVerifyTokenTimeoutMs = 15000;
const int kDarajaQueryTimeoutMs = 18000;

const QString kDarajaVerifyNotSetUp = QStringLiteral("Daraja credentials not configured.");
const QString kOffline = QStringLiteral("Offline \u2014 unable to poll M-Pesa status right now.");

// The STK results Safaricom documents as the end of a prompt: insufficient funds, subscriber
// busy with another prompt, expired, push not delivered, cancelled, not reachable, wrong PIN and
// the general push failure. Any other code (4999, "still under processing", among them) stays open.
bool finalDarajaResult(const QString& code)
{
    static const QStringList finals{QStringLiteral("1"),    QStringLiteral("1001"), QStringLiteral("1019"),
                                    QStringLiteral("1025"), QStringLiteral("1032"), QStringLiteral("1037"),
                                    QStringLiteral("2001"), QStringLiteral("9999")};
    return finals.contains(code);
}

void answer(const MpesaVerifyCallback& onDone, MpesaVerifyResult result, const QStringList& secrets)
{
    if (!onDone)
        return;
    result.message = GatewayWire::withoutSecrets(result.message, secrets);
    onDone(result);
}

void refuse(MpesaVerifyResult& result, const QString& message)
{
    result.paid = false;
    result.failed = true;
    result.refused = true;
    result.message = message;
}

// A number the reply states, as a number or numeric text; nothing when it states none.
std::optional<double> statedNumber(const QJsonValue& value)
{
    if (value.isDouble())
        return value.toDouble();
    bool ok = false;
    const double n = value.isString() ? value.toString().trimmed().toDouble(&ok) : 0;
    return ok ? std::optional<double>(n) : std::nullopt;
}

// Refuses a paid result whose reply names another amount (both in the reply's units, compared
// within half a unit of tolerance) or another currency than was asked for.
void refuseOtherAmount(MpesaVerifyResult& result, const QJsonObject& reply, double asked, double tolerance,
                       double toMajor, const QString& askedCurrency, const QString& reference)
{
    if (!result.paid)
        return;
    const std::optional<double> paid = statedNumber(reply.value(QStringLiteral("amount")));
    const QString paidCurrency = GatewayWire::trimmedString(reply, "currency").toUpper();
    const bool otherAmount = paid && std::fabs(*paid - asked) >= tolerance;
    const bool otherCurrency = !paidCurrency.isEmpty() && paidCurrency != askedCurrency;
    if (!otherAmount && !otherCurrency)
        return;
    const QString paidText = (paidCurrency.isEmpty() ? askedCurrency : paidCurrency) + u' '
        + QString::number((paid ? *paid : asked) * toMajor, 'f', 2);
    const QString askedText = askedCurrency + u' ' + QString::number(asked * toMajor, 'f', 2);
    refuse(result,
           QStringLiteral("M-Pesa payment %1 was %2, not the %3 asked for. Sale has NOT been completed.")
               .arg(reference, paidText, askedText));
}

QString askedCurrency(const QString& currency)
{
    const QString code = currency.trimmed().toUpper();
    return code.isEmpty() ? AppConstants::defaultCurrency() : code;
}

} // namespace

void IntegrationGateway::verifyPaystackTransaction(const QString& reference, double amount, const QString& currency,
                                                   const MpesaVerifyCallback& onDone)
{
    const QString ref = reference.trimmed();
    if (ref.isEmpty()) {
        MpesaVerifyResult result;
        result.message = QStringLiteral("Missing transaction reference.");
        answer(onDone, result, {});
        return;
    }
    const QString provider = activeMpesaProvider();
    if (ref.startsWith(QLatin1String("ws_CO_")) || provider == QLatin1String("daraja")) {
        verifyWithDaraja(ref, onDone);
        return;
    }
    const QString secret = loadPaystackConfig().secretKey.trimmed();
    if (provider != QLatin1String("zuvenika_managed") && !secret.isEmpty() && !ref.startsWith(QLatin1String("WLT-"))
        && !ref.startsWith(QLatin1String("TXN-"))) {
        verifyWithPaystack(ref, secret, amount, currency, onDone);
        return;
    }
    verifyWithCloud(ref, amount, currency, onDone);
}

void IntegrationGateway::verifyWithPaystack(const QString& reference, const QString& secret, double amount,
                                            const QString& currency, const MpesaVerifyCallback& onDone)
{
    const QNetworkRequest request = GatewayWire::paystackRequest(
        paystackApiBaseUrl() + QStringLiteral("/transaction/verify/") + GatewayWire::percentEncoded(reference), secret,
        false, timeoutMs(kPaystackVerifyTimeoutMs));
    const QStringList secrets{secret};
    QString refusal;
    const bool sent = sendOutside(
        QByteArrayLiteral("GET"), request, QByteArray(), false,
        [this, reference, amount, currency, secrets, onDone](const OutsideReply& reply) {
            const QJsonObject obj = GatewayWire::bodyObject(reply.body);
            const QJsonObject data = json::objectMember(obj, QStringLiteral("data"));
            MpesaVerifyResult result;
            result.ok = !reply.networkError && obj.value(QStringLiteral("status")).toBool(false);
            result.status = json::stringMember(data, QStringLiteral("status"))
                                .value_or(QStringLiteral("pending"))
                                .trimmed()
                                .toLower();
            result.paid = result.status == QLatin1String("success");
            result.failed = result.status == QLatin1String("failed") || result.status == QLatin1String("abandoned")
                || result.status == QLatin1String("reversed");
            result.receiptNumber = GatewayWire::text(data.value(QStringLiteral("receipt_number"))).trimmed();
            if (result.receiptNumber.isEmpty())
                result.receiptNumber = json::stringMember(data, QStringLiteral("reference")).value_or(reference);
            result.channel =
                json::stringMember(data, QStringLiteral("channel")).value_or(QStringLiteral("mobile_money"));
            result.message = json::stringMember(data, QStringLiteral("gateway_response"))
                                 .value_or(GatewayWire::text(obj.value(QStringLiteral("message"))));
            // Paystack states amounts in minor units.
            refuseOtherAmount(result, data, double(paystackMinorUnits(amount)), 0.5, 0.01, askedCurrency(currency),
                              result.receiptNumber);
            refuseReusedPayment(result, reference);
            answer(onDone, result, secrets);
        },
        &refusal);
    if (!sent) {
        MpesaVerifyResult result;
        result.status = QStringLiteral("pending");
        result.message = refusal;
        answer(onDone, result, secrets);
    }
}

void IntegrationGateway::verifyWithDaraja(const QString& reference, const MpesaVerifyCallback& onDone)
{
    const DarajaMpesaConfig config = loadDarajaConfig();
    if (config.consumerKey.trimmed().isEmpty() || config.consumerSecret.trimmed().isEmpty()
        || config.shortcode.trimmed().isEmpty() || config.passkey.trimmed().isEmpty()) {
        MpesaVerifyResult result;
        result.message = kDarajaVerifyNotSetUp;
        answer(onDone, result, {});
        return;
    }
    const QStringList secrets = GatewayWire::darajaSecrets(config);
    const QString host = darajaBaseUrl(config.isSandbox);
    const auto stillOpen = [onDone, secrets](const QString& message) {
        MpesaVerifyResult result;
        result.status = QStringLiteral("pending");
        result.message = message;
        answer(onDone, result, secrets);
    };
    QString refusal;
    const bool sent = requestDarajaToken(
        config, timeoutMs(kDarajaVerifyTokenTimeoutMs), false,
        [this, config, host, reference, secrets, onDone, stillOpen](const QString& token, const OutsideReply&) {
            if (token.isEmpty()) {
                stillOpen(QStringLiteral("Waiting for Safaricom OAuth response..."));
                return;
            }
            const QJsonObject body = buildDarajaQueryPayload(config, reference, QString());
            const QStringList allSecrets =
                secrets + QStringList{token, body.value(QStringLiteral("Password")).toString()};
            const QNetworkRequest request = GatewayWire::darajaApiRequest(
                host + QStringLiteral("/mpesa/stkpushquery/v1/query"), token, timeoutMs(kDarajaQueryTimeoutMs));
            QString queryRefusal;
            const bool queried = sendOutside(
                QByteArrayLiteral("POST"), request, QJsonDocument(body).toJson(QJsonDocument::Compact), false,
                [this, reference, allSecrets, onDone](const OutsideReply& reply) {
                    const QJsonObject obj = GatewayWire::bodyObject(reply.body);
                    MpesaVerifyResult result;
                    result.ok = !reply.networkError;
                    result.channel = QStringLiteral("daraja_mpesa");
                    result.receiptNumber = reference;
                    const QJsonValue resultCode = obj.value(QStringLiteral("ResultCode"));
                    const std::optional<QString> desc = json::stringMember(obj, QStringLiteral("ResultDesc"));
                    const QString code = resultCode.isUndefined() || resultCode.isNull()
                        ? QString()
                        : GatewayWire::text(resultCode).trimmed();
                    if (code == QLatin1String("0")) {
                        result.paid = true;
                        result.status = QStringLiteral("cleared");
                        result.message = desc.value_or(QStringLiteral("M-Pesa payment confirmed."));
                    } else if (finalDarajaResult(code)) {
                        result.failed = true;
                        result.status = QStringLiteral("failed");
                        result.message = desc.value_or(QStringLiteral("M-Pesa payment was cancelled or failed."));
                    } else if (!code.isEmpty()) {
                        // A code that does not end the prompt: still open until the caller gives up.
                        result.status = QStringLiteral("pending");
                        result.message = desc.value_or(QStringLiteral("Awaiting Safaricom confirmation..."));
                    } else {
                        result.status = QStringLiteral("pending");
                        const QString errorCode = GatewayWire::text(obj.value(QStringLiteral("errorCode")));
                        const QString errorMessage = GatewayWire::text(obj.value(QStringLiteral("errorMessage")));
                        if (errorCode == QLatin1String("500.001.1001")
                            || errorMessage.contains(QLatin1String("being processed"), Qt::CaseInsensitive))
                            result.message =
                                QStringLiteral("Transaction is still being processed on customer's phone...");
                        else
                            result.message = json::stringMember(obj, QStringLiteral("errorMessage"))
                                                 .value_or(QStringLiteral("Awaiting Safaricom confirmation..."));
                    }
                    refuseReusedPayment(result, reference);
                    answer(onDone, result, allSecrets);
                },
                &queryRefusal);
            if (!queried)
                stillOpen(queryRefusal);
        },
        &refusal);
    if (!sent)
        stillOpen(refusal);
}

void IntegrationGateway::verifyWithCloud(const QString& reference, double amount, const QString& currency,
                                         const MpesaVerifyCallback& onDone)
{
    if (!hasCloudSession()) {
        MpesaVerifyResult result;
        result.message = kOffline;
        answer(onDone, result, {});
        return;
    }
    const QJsonObject body{{QStringLiteral("provider"), QStringLiteral("mpesa")},
                           {QStringLiteral("provider_ref"), reference}};
    QPointer<IntegrationGateway> self(this);
    api->post(QStringLiteral("/payments/verify"), body,
              [self, reference, amount, currency, onDone](const ApiResponse& response) {
                  if (!self)
                      return;
                  const QJsonObject& data = response.data;
                  MpesaVerifyResult result;
                  result.ok = response.ok;
                  result.status = json::stringMember(data, QStringLiteral("status"))
                                      .value_or(QStringLiteral("pending"))
                                      .trimmed()
                                      .toLower();
                  const QString& s = result.status;
                  result.paid =
                      s == QLatin1String("cleared") || s == QLatin1String("success") || s == QLatin1String("paid");
                  result.failed = s == QLatin1String("failed") || s == QLatin1String("cancelled")
                      || s == QLatin1String("abandoned") || s == QLatin1String("reversed");
                  result.receiptNumber = GatewayWire::text(data.value(QStringLiteral("receipt_number"))).trimmed();
                  if (result.receiptNumber.isEmpty())
                      result.receiptNumber = reference;
                  result.channel = QStringLiteral("mobile_money");
                  result.message = json::stringMember(data, QStringLiteral("message")).value_or(response.error);
                  // The managed gateway asks for the amount as given, in major units.
                  refuseOtherAmount(result, data, amount, 0.005, 1.0,
                                    currency.isEmpty() ? AppConstants::defaultCurrency() : currency.trimmed().toUpper(),
                                    result.receiptNumber);
                  self->refuseReusedPayment(result, reference);
                  answer(onDone, result, {});
              });
}

void IntegrationGateway::refuseReusedPayment(MpesaVerifyResult& result, const QString& reference) const
{
    if (!result.paid || !storeUsable())
        return;
    const QString tenantId = store->currentTenantId();
    QStringList codes;
    for (const QString& code : {result.receiptNumber, reference}) {
        const QString stored = VaultCore::paymentReferenceForm(code);
        if (!stored.isEmpty() && !codes.contains(stored))
            codes << stored;
    }
    for (const QString& code : std::as_const(codes)) {
        QString earlier;
        if (store->findDocumentByPaymentReference(tenantId, code, &earlier)) {
            refuse(result,
                   QStringLiteral("M-Pesa payment %1 is already recorded on %2, so it cannot pay for this sale "
                                  "as well. Sale has NOT been completed.")
                       .arg(code, earlier));
            return;
        }
    }
}

} // namespace zuvenika
