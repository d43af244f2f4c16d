#pragma once

#include "services/integrations/DarajaMpesaConfig.h"
#include "services/integrations/EmailChannelConfig.h"
#include "services/integrations/MSpaceSmsConfig.h"
#include "services/integrations/PaystackMpesaConfig.h"
#include "services/integrations/PosPaymentMethodsConfig.h"
#include "services/integrations/WhatsAppChannelConfig.h"

#include <QByteArray>
#include <QObject>
#include <QSet>
#include <QString>
#include <QStringList>

#include <deque>
#include <functional>
#include <memory>

class QJsonObject;
class QNetworkAccessManager;
class QNetworkReply;
class QNetworkRequest;
class QUrl;

namespace zuvenika {

class ApiClient;
class VaultCore;
struct GatewayVerifyResult;
struct MpesaChargeResult;
struct MpesaVerifyResult;

// The outcome of one message (SMS, WhatsApp, e-mail) or SMS credit request: ok with the result text
// in message, or not ok with the reason in error. Called at most once: before the call returns when
// something is refused up front, otherwise later on the GUI thread. May be empty.
using MessageDispatchCallback = std::function<void(bool ok, const QString& message, const QString& error)>;

// Each called exactly once per operation (before it returns when a precondition fails, otherwise
// later on the GUI thread), unless the gateway is destroyed first. May be empty.
using MpesaChargeCallback = std::function<void(const MpesaChargeResult&)>;
using MpesaVerifyCallback = std::function<void(const MpesaVerifyResult&)>;
using GatewayVerifyCallback = std::function<void(const GatewayVerifyResult&)>;

// The one way out to payment and messaging services: MSpace (SMS, e-mail), the WhatsApp Cloud API,
// Paystack, Safaricom Daraja and the cloud's managed M-Pesa collection; the settings of each channel
// and provider; the rules for phone numbers and M-Pesa codes.
//
// Settings are read from the store on every use and never cached. Every direct request passes the
// network gate first, never follows a redirect (a key goes to its own service's address only), and
// no key or token appears in a text handed back. Messages keep at most kMaxMessagesInFlight requests
// open; the rest wait their turn in call order. A channel switched off in its settings sends nothing
// and says so. When the gateway is destroyed, waiting and unanswered direct requests end without a
// callback.
class IntegrationGateway : public QObject
{
    Q_OBJECT

public:
    static constexpr int kMaxMessagesInFlight = 6;

    IntegrationGateway(VaultCore* store, ApiClient* api, QObject* parent = nullptr);
    ~IntegrationGateway() override;

    // --- Channel and provider settings. Loads give the defaults when the store is closed or the
    // stored value is unreadable; saves write the whole record as compact JSON and say whether the
    // store took it (false with the store closed).
    MSpaceSmsConfig loadMSpaceConfig() const;
    bool saveMSpaceConfig(const MSpaceSmsConfig& config);
    EmailChannelConfig loadEmailConfig() const;
    bool saveEmailConfig(const EmailChannelConfig& config);
    WhatsAppChannelConfig loadWhatsAppConfig() const;
    bool saveWhatsAppConfig(const WhatsAppChannelConfig& config);
    PaystackMpesaConfig loadPaystackConfig() const;
    bool savePaystackConfig(const PaystackMpesaConfig& config);
    DarajaMpesaConfig loadDarajaConfig() const;
    bool saveDarajaConfig(const DarajaMpesaConfig& config);
    PosPaymentMethodsConfig loadPosPaymentMethodsConfig() const;
    bool savePosPaymentMethodsConfig(const PosPaymentMethodsConfig& config);

    // Fingerprints of the credentials a check passed (lower-case SHA-256 hex), taken over the values
    // as they are stored: trimmed, and for Daraja a blank transaction type or callback URL as its default.
    static QString computePaystackHash(const PaystackMpesaConfig& config);
    static QString computeDarajaHash(const DarajaMpesaConfig& config);

    static QString defaultEmailEndpoint();
    static QString defaultDarajaCallbackUrl();

    // --- M-Pesa provider: "paystack" (the default and fallback), "daraja" or "zuvenika_managed".
    QString activeMpesaProvider() const;
    bool setActiveMpesaProvider(const QString& key);
    QString activeMpesaProviderDisplayName() const;
    // Judge the record given (the settings page passes what is on screen), not the stored one.
    bool isPaystackVerified(const PaystackMpesaConfig& config) const;
    bool isDarajaVerified(const DarajaMpesaConfig& config) const;
    // Needs a cloud sign-in: a local or demo session's token never reaches the cloud.
    bool isManagedMpesaVerified() const;
    QString managedMpesaSummary() const;
    bool setManagedMpesaVerified(bool verified, const QString& summary);
    bool isActiveMpesaStkVerified() const;

    // --- Phone numbers and M-Pesa codes (pure; any thread).
    // International digits without "+": country "TZ" 255, "UG" 256, "RW" 250, any other 254.
    static QString normalizePhoneDigits(const QString& phone, const QString& countryCode);
    // A code as it is stored: trimmed, upper case, spaces and dashes removed.
    static QString normalizeMpesaTransactionCode(const QString& code);
    static bool isValidMpesaTransactionCode(const QString& code);

    // --- M-Pesa request bodies (pure; the phone is read as Kenyan). An empty timestamp means now,
    // in local time, as "yyyyMMddHHmmss".
    static QJsonObject buildPaystackMpesaPayload(double amount, const QString& currency, const QString& phone,
                                                 const QString& email, const QString& reference,
                                                 const QString& description);
    static QJsonObject buildDarajaStkPayload(const DarajaMpesaConfig& config, double amount, const QString& phone,
                                             const QString& accountReference, const QString& description,
                                             const QString& timestamp);
    static QJsonObject buildDarajaQueryPayload(const DarajaMpesaConfig& config, const QString& checkoutRequestId,
                                               const QString& timestamp);
    // The amounts the providers are asked for: Paystack in minor units (halves away from zero),
    // Daraja in whole units, rounded up and at least 1.
    static qint64 paystackMinorUnits(double amount);
    static qint64 darajaWholeUnits(double amount);

    // --- M-Pesa payments through the active provider.
    // Asks the customer's phone for the PIN. A Paystack charge whose reply is lost is first looked
    // up before it is sent again, so one prompt never becomes two charges.
    void promptCustomerMpesa(double amount, const QString& currency, const QString& phone, const QString& email,
                             const QString& description, const MpesaChargeCallback& onDone);
    // Asks whoever issued the reference whether it is paid. amount and currency are what the prompt
    // asked for: a payment confirmed for another amount or currency, or one already recorded on a
    // document of this business, is refused. Only a provider's known final answers count as failed.
    void verifyPaystackTransaction(const QString& reference, double amount, const QString& currency,
                                   const MpesaVerifyCallback& onDone);

    // --- Credential checks: one harmless read over https per route; nothing is stored.
    void verifyPaystackCredentials(const PaystackMpesaConfig& config, const GatewayVerifyCallback& onDone);
    void verifyDarajaCredentials(const DarajaMpesaConfig& config, const GatewayVerifyCallback& onDone);
    void verifyManagedMpesaGateway(const GatewayVerifyCallback& onDone);

    // --- Messages.
    // Fills "{name}", "{first_name}" and "{shop}" in any letter case; other braces stay.
    static QString renderMessageTemplate(const QString& templateText, const QString& customerName,
                                         const QString& shopName);
    static QJsonObject buildMSpaceSmsPayload(const MSpaceSmsConfig& config, const QString& phone,
                                             const QString& message);
    // What sendSms answers when the channel is switched off, and when its user name, sender id or
    // API key is blank.
    static QString mspaceSwitchedOffText();
    static QString mspaceSettingsMissingText();
    // The phone is read with the business's country.
    void sendSms(const QString& phone, const QString& message, const MessageDispatchCallback& onDone);
    void checkMSpaceBalance(const MessageDispatchCallback& onDone);
    // Through the Cloud API when it is set up; otherwise, when openFallback, a click-to-chat link with
    // the message filled in, reported as opened for sending by hand (not as sent), and only when the
    // link opened.
    void sendWhatsApp(const QString& phone, const QString& message, bool openFallback,
                      const MessageDispatchCallback& onDone);
    // The e-mail API when a key is set, else the cloud's mail relay when signed in, else the mail
    // program opened on the message (reported as opened, not sent, and only when it opened).
    void sendEmail(const QString& to, const QString& subject, const QString& body, const MessageDispatchCallback& onDone);

    // --- The cloud's copy of the integrations, and the customer replies it collected.
    // Uploads the SMS channel and the verified payment providers, one request each, only with a
    // cloud session over https (a local or demo session, or a plain-http cloud address, sends
    // nothing). Fire and forget: a later save uploads them again.
    void syncIntegrationsToCloud();
    // Stores the replies the cloud collected as inbound feedback and calls back once with the
    // number of entries new to this computer: 0 when nothing is new or without a cloud session,
    // kFeedbackPullFailed when the request failed or its reply could not be read. An entry already
    // stored keeps the reply written here and takes only what the cloud sends of it.
    static constexpr int kFeedbackPullFailed = -1;
    void pullInboundFeedbackFromCloud(const std::function<void(int)>& callback);

    // --- Addresses of the outside services: the settings mspace_sms_base_url, whatsapp_api_base_url
    // and whatsapp_chat_base_url (trimmed, no trailing "/"), else the built-in ones.
    QString mspaceSmsBaseUrl() const;
    QString whatsAppApiBaseUrl() const;
    QString whatsAppChatBaseUrl() const;
    // The settings paystack_api_base_url, daraja_live_base_url and daraja_sandbox_base_url, alike.
    QString paystackApiBaseUrl() const;
    QString darajaBaseUrl(bool sandbox) const;

    // Tests shorten the time-outs of the M-Pesa requests and credential checks to at most this
    // (0, the default: the operations' own).
    void setTransferTimeoutCapMs(int ms) { timeoutCapMs = ms; }

private:
    friend class IntegrationGatewayTestAccess; // tests answer requests in process through a manager of their own

    // What a direct request's reply left: status 0 when no HTTP reply came.
    struct OutsideReply
    {
        int status = 0;
        QByteArray body;
        bool networkError = false;
        QString errorText;
        // False only when the request cannot have reached the peer (refused, no such host, failed
        // TLS handshake): sending it again cannot make a second charge.
        bool mayHaveArrived = true;
        bool ok() const { return !networkError && status >= 200 && status <= 299; }
    };
    using OutsideReplyHandler = std::function<void(const OutsideReply&)>;
    struct PaystackCharge;
    struct DarajaCall;

    int timeoutMs(int ms) const { return timeoutCapMs > 0 && timeoutCapMs < ms ? timeoutCapMs : ms; }
    // Sends one request at once; false, with the gate's reason, when its address may not be reached.
    // freshConnection first drops the manager's idle connections, but only while none of its
    // requests is open: dropping them cancels every request in flight.
    bool sendOutside(const QByteArray& verb, const QNetworkRequest& request, const QByteArray& body,
                     bool freshConnection, const OutsideReplyHandler& onReply, QString* refusal);
    void startOutside(const QByteArray& verb, const QNetworkRequest& request, const QByteArray& body,
                      bool freshConnection, const OutsideReplyHandler& onReply);

    // M-Pesa routes (IntegrationGatewayStkPush.cpp, IntegrationGatewayMpesaVerify.cpp).
    void startPaystackCharge(const std::shared_ptr<PaystackCharge>& charge, int attempt);
    void onPaystackChargeReply(const std::shared_ptr<PaystackCharge>& charge, int attempt, const QString& reference,
                               const OutsideReply& reply);
    void recheckLostPaystackCharge(const std::shared_ptr<PaystackCharge>& charge, const QString& reference);
    void promptThroughDaraja(const DarajaCall& call, const MpesaChargeCallback& onDone);
    void promptThroughCloud(double amount, const QString& currency, const QString& digits,
                            const QString& description, const MpesaChargeCallback& onDone);
    void verifyWithPaystack(const QString& reference, const QString& secret, double amount, const QString& currency,
                            const MpesaVerifyCallback& onDone);
    void verifyWithDaraja(const QString& reference, const MpesaVerifyCallback& onDone);
    void verifyWithCloud(const QString& reference, double amount, const QString& currency,
                         const MpesaVerifyCallback& onDone);
    // Sends the Daraja OAuth request; onToken gets the trimmed token (empty on failure) and the reply.
    bool requestDarajaToken(const DarajaMpesaConfig& config, int timeout, bool freshConnection,
                            const std::function<void(const QString&, const OutsideReply&)>& onToken,
                            QString* refusal);
    // A paid result is refused when the reply names another amount or currency than was asked, or
    // when its code is already recorded on a document of this business.
    void refuseReusedPayment(MpesaVerifyResult& result, const QString& reference) const;
    // True with a cloud sign-in of this business (a local or demo session's token never leaves).
    bool hasCloudSession() const;

    bool storeUsable() const;
    QString settingOr(const char* key, const QString& fallback) const;
    QString tenantCountry() const;

    // Queues a POST behind the message limit. False, with the gate's reason, when the address may
    // not be reached; nothing is queued then.
    bool postMessage(const QNetworkRequest& request, const QByteArray& body, const OutsideReplyHandler& onReply,
                     QString* refusal);
    void postCloudMail(const QJsonObject& body, const QStringList& secrets, const MessageDispatchCallback& onDone);
    void enqueueMessage(std::function<void()> start);
    void pumpMessages();
    void messageFinished();

    // Hands a prepared message to the desktop's program for sending by hand; reported as opened
    // (openedText) only when the program took it, else as a failure naming why.
    static void openForManualSending(const QUrl& link, const QString& openedText, const QString& programName,
                                     const MessageDispatchCallback& onDone);
    // Reports through the callback with every secret blanked out of both texts.
    static void report(const MessageDispatchCallback& onDone, bool ok, const QString& message, const QString& error,
                       const QStringList& secrets = {});

    VaultCore* store = nullptr;
    ApiClient* api = nullptr;
    std::unique_ptr<QNetworkAccessManager> nam;
    QSet<QNetworkReply*> liveReplies;
    std::deque<std::function<void()>> waitingMessages;
    int messagesInFlight = 0;
    bool pumping = false;
    int timeoutCapMs = 0;
};

} // namespace zuvenika
