// M-Pesa STK push: the customer's phone asks for the PIN, through Paystack, Safaricom Daraja or
// the cloud's managed gateway.
#include "services/integrations/IntegrationGateway.h"

#include "core/AppConstants.h"
#include "core/Clock.h"
#include "services/ApiClient.h"
#include "services/integrations/GatewayWire.h"
#include "services/integrations/MpesaChargeResult.h"
#include "store/common/JsonFields.h"
#include "store/VaultCore.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkRequest>
#include <QPointer>

namespace zuvenika {

namespace {

// Starts an M-Pesa prompt on the customer's phone through one of three routes and reports the
// outcome as an MpesaChargeResult. promptCustomerMpesa normalizes the phone, picks the route from
// the active provider and checks that route's settings. Paystack takes one charge request, with a
// status lookup or one retry when the reply is lost; Daraja first fetches a token and then pushes;
// the cloud route posts to the managed gateway. In the result, success means the prompt is under
// way or may be, while paid is set apart for money already confirmed. Replies arrive later, so
// handlers carry copies or shared state.
const int kPaystackChargeTimeoutMs = 25000;
const int kPaystackLookupTimeoutMs = 15000;
const int kStkDarajaTokenTimeoutMs = 18000;
const int kDarajaStkTimeoutMs = 25000;

const QString kInvalidPhone = QStringLiteral("Enter a valid customer M-Pesa phone number (e.g. 0712 345 678).");
const QString kPaystackNotSetUp =
    QStringLiteral("Configure and verify your Paystack Secret Key in Settings -> Payments "
                   "& SMS first (or switch to Daraja / Zuvenika Managed).");
const QString kStkDarajaNotSetUp =
    QStringLiteral("Configure and verify your Safaricom Daraja credentials in Settings -> Payments & SMS first.");
const QString kManagedOffline =
    QStringLiteral("Connect to the internet (signed in) for Zuvenika Managed M-Pesa STK Push, or use M-Pesa Manual.");
const QString kPaystackSent =
    QStringLiteral("M-Pesa prompt sent! Ask the customer to enter their M-Pesa PIN on their phone.");
const QString kPaystackFailed = QStringLiteral(
    "Paystack M-Pesa STK prompt failed. Click Retry or verify your M-Pesa channel activation in Settings.");
const QString kPaystackUnconfirmed =
    QStringLiteral("Paystack did not answer in time, so it is not known yet whether the prompt reached the customer's "
                   "phone. Checking its status...");

// Statuses that mean the prompt is out or the payment done. Of these, "success" alone also sets
// paid.
bool acceptedChargeStatus(const QString& status)
{
    return status == QLatin1String("pay_offline") || status == QLatin1String("pending")
        || status == QLatin1String("ongoing") || status == QLatin1String("success")
        || status == QLatin1String("send_otp");
}

// Statuses after which this charge can no longer be paid. The lookup treats any other status it
// gets as a charge still alive, so a new final status has to be added here to be reported as an
// error.
bool finalPaystackFailure(const QString& status)
{
    return status == QLatin1String("failed") || status == QLatin1String("abandoned")
        || status == QLatin1String("reversed");
}

// The order of the arguments is the order of preference; with nothing filled the result is empty
// and the caller supplies its own fallback.
QString firstText(std::initializer_list<QString> texts)
{
    for (const QString& t : texts) {
        if (!t.isEmpty())
            return t;
    }
    return QString();
}

// Results leave through here so that keys and tokens are removed from both texts a user may see.
// The result is taken by value, which lets it be changed without touching the caller's, and an
// empty callback is simply skipped.
void answer(const MpesaChargeCallback& onDone, MpesaChargeResult result, const QStringList& secrets)
{
    if (!onDone)
        return;
    result.error = GatewayWire::withoutSecrets(result.error, secrets);
    result.displayText = GatewayWire::withoutSecrets(result.displayText, secrets);
    onDone(result);
}

void refuse(const MpesaChargeCallback& onDone, const QString& error, const QStringList& secrets = {})
{
    MpesaChargeResult result;
    result.error = error;
    answer(onDone, result, secrets);
}

} // namespace

// What every attempt of one Paystack prompt shares, kept alive by the attempts' reply handlers.
struct IntegrationGateway::PaystackCharge
{
    QString secret;
    double amount = 0;
    QString currency;
    QString digits;
    QString email;
    QString description;
    MpesaChargeCallback onDone;

    // Goes through minor units and back, so the figure reported is the rounded one: 15000 minor
    // units read as 150.0.
    double requested() const { return double(paystackMinorUnits(amount)) / 100.0; }
};

// Held by value and copied into the token handler, so settings changed while the token is on its
// way do not mix into a push already started.
struct IntegrationGateway::DarajaCall
{
    DarajaMpesaConfig config;
    double amount = 0;
    QString digits;
    QString description;
};

void IntegrationGateway::promptCustomerMpesa(double amount, const QString& currency, const QString& phone,
                                             const QString& email, const QString& description,
                                             const MpesaChargeCallback& onDone)
{
    // Normalized for Kenya whatever the tenant's country: "0712 345 678" has ten digits with a
    // leading 0 and becomes 254712345678.
    const QString digits = normalizePhoneDigits(phone, QStringLiteral("KE"));
    // Nine digits starting with 7 or 1 have already grown to twelve by now. What is still nine or
    // shorter matched no known form and has no country code.
    if (digits.size() <= 9) {
        refuse(onDone, kInvalidPhone);
        return;
    }
    const QString provider = activeMpesaProvider();
    if (provider == QLatin1String("daraja")) {
        DarajaCall call;
        call.config = loadDarajaConfig();
        const DarajaMpesaConfig& c = call.config;
        if (c.consumerKey.trimmed().isEmpty() || c.consumerSecret.trimmed().isEmpty() || c.shortcode.trimmed().isEmpty()
            || c.passkey.trimmed().isEmpty()) {
            refuse(onDone, kStkDarajaNotSetUp);
            return;
        }
        // Safaricom posts the payment's outcome to the callback, so it must be an https address.
        const QString callback = c.callbackUrl.trimmed();
        if (!callback.isEmpty() && !callback.startsWith(QLatin1String("https://"))) {
            refuse(onDone,
                   QStringLiteral("Callback URL must start with https:// (e.g. ") + defaultDarajaCallbackUrl()
                       + QStringLiteral(")."));
            return;
        }
        call.amount = amount;
        call.digits = digits;
        call.description = description;
        promptThroughDaraja(call, onDone);
        return;
    }
    if (provider == QLatin1String("zuvenika_managed")) {
        promptThroughCloud(amount, currency, digits, description, onDone);
        return;
    }
    // Any provider other than the two above ends up here, which makes Paystack the default route.
    const QString secret = loadPaystackConfig().secretKey.trimmed();
    if (secret.isEmpty()) {
        refuse(onDone, kPaystackNotSetUp);
        return;
    }
    // Shared because the charge outlives this call: the reply handler, the lookup and a retry each
    // hold the pointer, and the last one to finish frees it.
    auto charge = std::make_shared<PaystackCharge>();
    charge->secret = secret;
    charge->amount = amount;
    charge->currency = currency;
    charge->digits = digits;
    charge->email = email;
    charge->description = description;
    charge->onDone = onDone;
    startPaystackCharge(charge, 0);
}

// Attempt 0 is the first request and attempt 1 the only repeat. The number travels with the reply,
// where it decides whether another try is allowed.
void IntegrationGateway::startPaystackCharge(const std::shared_ptr<PaystackCharge>& charge, int attempt)
{
    // Every attempt has a reference of its own, so Paystack never takes a retry for the first.
    const QString reference = QStringLiteral("ZS-MP-%1-%2")
                                  .arg(Clock::nowUtc().toSecsSinceEpoch())
                                  .arg(VaultCore::newUuid().left(6).toUpper());
    // The reference looks like ZS-MP-1700000000-3F9A1C, the UTC time in seconds and six characters
    // of a new UUID. The second part keeps two attempts within the same second apart.
    const QJsonObject body = buildPaystackMpesaPayload(charge->amount, charge->currency, charge->digits, charge->email,
                                                       reference, charge->description);
    const QNetworkRequest request = GatewayWire::paystackRequest(
        paystackApiBaseUrl() + QStringLiteral("/charge"), charge->secret, true, timeoutMs(kPaystackChargeTimeoutMs));
    QString refusal;
    // The reference is captured beside the shared charge because it belongs to this attempt alone;
    // a lookup must ask for exactly the one that was sent. The true asks for a fresh connection.
    const bool sent = sendOutside(
        QByteArrayLiteral("POST"), request, QJsonDocument(body).toJson(QJsonDocument::Compact), true,
        [this, charge, attempt, reference](const OutsideReply& reply) {
            onPaystackChargeReply(charge, attempt, reference, reply);
        },
        &refusal);
    // sendOutside turned the request down, so this answers at once with its reason and does not
    // try again.
    if (!sent)
        refuse(charge->onDone, QStringLiteral("Network error connecting to Paystack: %1. Click Retry.").arg(refusal),
               {charge->secret});
}

void IntegrationGateway::onPaystackChargeReply(const std::shared_ptr<PaystackCharge>& charge, int attempt,
                                               const QString& reference, const OutsideReply& reply)
{
    // All four signs together mean that no answer came back at all. A reply with a status or a
    // body is judged below, even an error. Requiring attempt 0 caps one prompt at two charge
    // requests.
    if (reply.status == 0 && attempt == 0 && reply.body.isEmpty() && reply.networkError) {
        // A request that never left can simply go again; one that may have reached Paystack is
        // looked up first, so a lost reply never turns into a second charge.
        if (reply.mayHaveArrived)
            recheckLostPaystackCharge(charge, reference);
        else
            startPaystackCharge(charge, 1);
        // The customer's answer now belongs to the lookup or the retry. Going on from here would
        // call onDone a second time.
        return;
    }

    const QJsonObject obj = GatewayWire::bodyObject(reply.body);
    // Two members named "status" are in play: the outer one is a boolean for the API call, the one
    // inside "data" is the text state of the charge.
    const bool accepted = obj.value(QStringLiteral("status")).toBool(false);
    const QJsonObject data = json::objectMember(obj, QStringLiteral("data"));
    MpesaChargeResult result;
    result.requestedAmount = charge->requested();
    // Paystack's own reference is preferred, with the one sent as fallback, so the result can be
    // looked up later either way.
    result.providerRef = GatewayWire::trimmedString(data, "reference");
    if (result.providerRef.isEmpty())
        result.providerRef = reference;
    result.status = GatewayWire::trimmedString(data, "status").toLower();
    result.displayText =
        firstText({GatewayWire::trimmedString(data, "display_text"), GatewayWire::trimmedString(obj, "message")});
    // Both levels must agree. An accepted call whose charge status is "failed" goes to the error
    // branch, and so does "pending" in a call that was not accepted.
    if (accepted && acceptedChargeStatus(result.status)) {
        result.success = true;
        result.paid = result.status == QLatin1String("success");
        if (result.displayText.isEmpty())
            result.displayText = kPaystackSent;
    } else {
        // Runs from the charge's own message to the general one of the call, so the user sees the
        // most specific reason given.
        QString error = firstText({GatewayWire::trimmedString(data, "message"),
                                   GatewayWire::trimmedString(data, "gateway_response"),
                                   GatewayWire::trimmedString(obj, "message")});
        if (!error.isEmpty()) {
            // Adds the code to Paystack's words, so "Declined" with status 400 reads "Declined
            // (HTTP 400)". Below 400 the text stands alone.
            if (reply.status >= 400)
                error += QStringLiteral(" (HTTP %1)").arg(reply.status);
        } else if (reply.networkError && !reply.errorText.trimmed().isEmpty()) {
            error =
                QStringLiteral("Network error connecting to Paystack: %1. Click Retry.").arg(reply.errorText.trimmed());
        } else if (reply.status < 1) {
            // No text, no HTTP status and no usable network error text: only a general message is
            // left to give.
            error = kPaystackFailed;
        } else {
            error = QStringLiteral("Paystack returned HTTP %1 with an empty response. Click Retry.").arg(reply.status);
        }
        result.error = error;
    }
    answer(charge->onDone, result, {charge->secret});
}

// Asks Paystack about the reference before anything is charged again. There are three ways out: a
// known status is reported, a 4xx without one starts attempt 1, and everything else is handed back
// as unconfirmed.
void IntegrationGateway::recheckLostPaystackCharge(const std::shared_ptr<PaystackCharge>& charge,
                                                   const QString& reference)
{
    // Used both when the lookup cannot be sent and when its reply settles nothing. It captures the
    // charge by shared pointer, so it stays valid inside the handler.
    const auto unresolved = [charge, reference]() {
        // Paystack may still prompt the customer under this reference: it is handed back to be
        // checked like any other, and no second charge goes out.
        MpesaChargeResult result;
        // Success here stands for a prompt that may be live, not for a payment. Reporting an error
        // instead would invite the cashier to charge again while the first prompt could still be
        // paid.
        result.success = true;
        result.providerRef = reference;
        result.status = QStringLiteral("unconfirmed");
        result.displayText = kPaystackUnconfirmed;
        result.requestedAmount = charge->requested();
        answer(charge->onDone, result, {charge->secret});
    };
    const QNetworkRequest request = GatewayWire::paystackRequest(
        paystackApiBaseUrl() + QStringLiteral("/transaction/verify/") + GatewayWire::percentEncoded(reference),
        charge->secret, false, timeoutMs(kPaystackLookupTimeoutMs));
    const bool sent = sendOutside(
        QByteArrayLiteral("GET"), request, QByteArray(), false,
        [this, charge, reference, unresolved](const OutsideReply& reply) {
            const QJsonObject obj = GatewayWire::bodyObject(reply.body);
            const QJsonObject data = json::objectMember(obj, QStringLiteral("data"));
            // Tests for the presence of a text status rather than for the HTTP code, because a
            // charge that Paystack describes is one it has received, whatever state it is in.
            const std::optional<QString> known = json::stringMember(data, QStringLiteral("status"));
            if (!known) {
                // Paystack itself says it has no such charge: the first never arrived.
                if (reply.status >= 400 && reply.status < 500)
                    startPaystackCharge(charge, 1);
                else
                    unresolved();
                // Both branches above see to the answer themselves, the retry through its own
                // reply.
                return;
            }
            MpesaChargeResult result;
            result.requestedAmount = charge->requested();
            result.providerRef = reference;
            result.status = known->trimmed().toLower();
            // A lookup that finds "abandoned" becomes an error with the gateway's reason.
            // "pending", "success" and statuses not listed keep the prompt alive, with paid set
            // for "success" alone.
            if (finalPaystackFailure(result.status)) {
                result.error = firstText({GatewayWire::trimmedString(data, "gateway_response"),
                                          GatewayWire::trimmedString(obj, "message"), kPaystackFailed});
            } else {
                result.success = true;
                result.paid = result.status == QLatin1String("success");
                result.displayText = kPaystackSent;
            }
            answer(charge->onDone, result, {charge->secret});
        },
        nullptr);
    // A lookup that could not be sent says nothing about the charge, which may well have arrived,
    // so it is neither repeated nor reported as failed.
    if (!sent)
        unresolved();
}

// Works in two nested requests: the push is built inside the token handler, since its
// authorization needs the token. Each stage can be refused or fail, and each such exit answers
// onDone once.
void IntegrationGateway::promptThroughDaraja(const DarajaCall& call, const MpesaChargeCallback& onDone)
{
    const QStringList secrets = GatewayWire::darajaSecrets(call.config);
    // Settled once and captured, so token and push go to the same environment; a sandbox token is
    // of no use on the live host.
    const QString host = darajaBaseUrl(call.config.isSandbox);
    QString refusal;
    const bool sent = requestDarajaToken(
        call.config, timeoutMs(kStkDarajaTokenTimeoutMs), true,
        [this, call, host, secrets, onDone](const QString& token, const OutsideReply& reply) {
            // requestDarajaToken passes an empty token both for a network failure and for a reply
            // without one. The body is still read, because Safaricom may explain a refusal in
            // errorMessage.
            if (token.isEmpty()) {
                const QJsonObject obj = GatewayWire::bodyObject(reply.body);
                refuse(onDone,
                       json::stringMember(obj, QStringLiteral("errorMessage"))
                           .value_or(QStringLiteral("Safaricom Daraja authentication failed. Re-verify your Daraja "
                                                    "keys in Settings.")),
                       secrets);
                return;
            }
            const QString accountReference = QStringLiteral("ZS") + VaultCore::newUuid().left(8).toUpper();
            const QJsonObject body = buildDarajaStkPayload(call.config, call.amount, call.digits, accountReference,
                                                           call.description, QString());
            // Token and Password exist only from here on. The Password is derived from the
            // passkey, so it has to be kept out of shown texts just like the stored keys.
            const QStringList allSecrets =
                secrets + QStringList{token, body.value(QStringLiteral("Password")).toString()};
            // Daraja takes whole amounts, so the result carries the converted figure and not the
            // one passed in; a later comparison with the sum paid needs the former.
            const double requested = double(darajaWholeUnits(call.amount));
            const QNetworkRequest request = GatewayWire::darajaApiRequest(
                host + QStringLiteral("/mpesa/stkpush/v1/processrequest"), token, timeoutMs(kDarajaStkTimeoutMs));
            QString pushRefusal;
            const bool pushed = sendOutside(
                QByteArrayLiteral("POST"), request, QJsonDocument(body).toJson(QJsonDocument::Compact), false,
                [onDone, allSecrets, requested](const OutsideReply& stk) {
                    const QJsonObject obj = GatewayWire::bodyObject(stk.body);
                    const QString code = GatewayWire::text(obj.value(QStringLiteral("ResponseCode"))).trimmed();
                    const QString checkout =
                        GatewayWire::text(obj.value(QStringLiteral("CheckoutRequestID"))).trimmed();
                    MpesaChargeResult result;
                    result.requestedAmount = requested;
                    // Code "0" says that Safaricom took the request, not that the customer paid,
                    // so the status is "pending" and paid is left alone. Without a checkout ID the
                    // payment could not be followed afterwards, and the push counts as failed.
                    if (!stk.networkError && code == QLatin1String("0") && !checkout.isEmpty()) {
                        result.success = true;
                        result.providerRef = checkout;
                        result.status = QStringLiteral("pending");
                        result.displayText = json::stringMember(obj, QStringLiteral("CustomerMessage"))
                                                 .value_or(QStringLiteral("Safaricom M-Pesa PIN prompt sent! Waiting "
                                                                          "for customer confirmation..."));
                    } else {
                        // A rejected call explains itself in errorMessage, a processed one in
                        // ResponseDescription; the fixed text is used when neither is there as a
                        // string.
                        result.error = json::stringMember(obj, QStringLiteral("errorMessage"))
                                           .value_or(json::stringMember(obj, QStringLiteral("ResponseDescription"))
                                                         .value_or(QStringLiteral(
                                                             "Safaricom Daraja STK Push failed. Verify ShortCode, "
                                                             "Passkey & Callback URL in Settings.")));
                    }
                    answer(onDone, result, allSecrets);
                },
                &pushRefusal);
            // This runs inside the token handler, so the reason is cleaned with the full list,
            // token included.
            if (!pushed)
                refuse(onDone, pushRefusal, allSecrets);
        },
        &refusal);
    // No token was obtained on this path, so the shorter list covers all there is to hide.
    if (!sent)
        refuse(onDone, refusal, secrets);
}

// The digits arrive already normalized. Amount goes out unrounded and is reported back as
// requestedAmount in the same form, unlike on the other two routes.
void IntegrationGateway::promptThroughCloud(double amount, const QString& currency, const QString& digits,
                                            const QString& description, const MpesaChargeCallback& onDone)
{
    // The managed route goes through the signed-in cloud API, so without a session it stops here
    // and points the cashier to manual M-Pesa.
    if (!hasCloudSession()) {
        refuse(onDone, kManagedOffline);
        return;
    }
    const QJsonObject body{
        {QStringLiteral("provider"), QStringLiteral("mpesa")},
        {QStringLiteral("payment_method"), QStringLiteral("mpesa_stk")},
        {QStringLiteral("amount"), amount},
        {QStringLiteral("currency"), currency.isEmpty() ? AppConstants::defaultCurrency() : currency},
        {QStringLiteral("phone_number"), digits},
        {QStringLiteral("description"), description.isEmpty() ? QStringLiteral("POS M-Pesa Payment") : description},
    };
    // The reply may come after the gateway has been destroyed. The pointer is then null and the
    // handler leaves without calling onDone, whose receiver may be gone too.
    QPointer<IntegrationGateway> self(this);
    api->postOnce(QStringLiteral("/payments/initiate"), body, [self, onDone, amount](const ApiResponse& response) {
        if (!self)
            return;
        const QJsonObject& data = response.data;
        MpesaChargeResult result;
        result.requestedAmount = amount;
        // The HTTP call and the gateway's own verdict are separate: an ok response whose "success"
        // is false or missing takes the error branch.
        if (response.ok && data.value(QStringLiteral("success")).toBool(false)) {
            result.success = true;
            result.providerRef = GatewayWire::trimmedString(data, "provider_ref");
            if (result.providerRef.isEmpty())
                result.providerRef = GatewayWire::trimmedString(data, "reference");
            result.status = QStringLiteral("pending");
            result.displayText =
                json::stringMember(data, QStringLiteral("display_text"))
                    .value_or(QStringLiteral("M-Pesa PIN prompt sent to customer phone. Waiting for confirmation..."));
            if (data.value(QStringLiteral("settlement_mode")).toString() == QLatin1String("platform_wallet"))
                result.displayText += QStringLiteral(" (Zuvenika Shop Wallet)");
        } else {
            // The server's message comes first, then the client's error text, and the general
            // advice when that is empty as well.
            result.error = json::stringMember(data, QStringLiteral("message"))
                               .value_or(response.error.isEmpty()
                                             ? QStringLiteral("Could not initiate M-Pesa STK Push. Check customer "
                                                              "phone number or use M-Pesa Manual.")
                                             : response.error);
        }
        // The secrets list is empty because the request built here contains no provider key.
        answer(onDone, result, {});
    });
}

// Returns whether the request went out; if not, the reason is in refusal. The token itself comes
// later through onToken, together with the whole reply so the caller can read the error. Nothing
// is cached, so a prompt fetches its own token.
bool IntegrationGateway::requestDarajaToken(const DarajaMpesaConfig& config, int timeout, bool freshConnection,
                                            const std::function<void(const QString&, const OutsideReply&)>& onToken,
                                            QString* refusal)
{
    const QNetworkRequest request = GatewayWire::darajaTokenRequest(darajaBaseUrl(config.isSandbox), config, timeout);
    return sendOutside(
        QByteArrayLiteral("GET"), request, QByteArray(), freshConnection,
        [onToken](const OutsideReply& reply) {
            const QString token =
                GatewayWire::text(GatewayWire::bodyObject(reply.body).value(QStringLiteral("access_token"))).trimmed();
            // After a network error a token found in the body is discarded, since the reply may be
            // incomplete; callers need to test for an empty token and nothing else.
            onToken(reply.networkError ? QString() : token, reply);
        },
        refusal);
}

} // namespace zuvenika
