// The integrations the cloud keeps for this business, and the customer replies it collects.
#include "services/integrations/IntegrationGateway.h"

#include "services/ApiClient.h"
#include "services/sync/PulledFields.h"
#include "services/sync/PulledValue.h"
#include "store/customers/CustomerFeedback.h"
#include "store/VaultCore.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QPointer>
#include <QUrl>

#include <algorithm>

namespace zuvenika {

namespace {

QJsonObject integrationUpload(const char* channel, const char* provider, bool active, const QJsonObject& credentials)
{
    return QJsonObject{{QStringLiteral("channel"), QLatin1String(channel)},
                       {QStringLiteral("provider"), QLatin1String(provider)},
                       {QStringLiteral("is_active"), active},
                       {QStringLiteral("credentials"), credentials}};
}

bool sameFeedback(const CustomerFeedback& a, const CustomerFeedback& b)
{
    return a.customer_name == b.customer_name && a.customer_phone == b.customer_phone
           && a.customer_email == b.customer_email && a.channel == b.channel && a.direction == b.direction
           && a.sentiment == b.sentiment && a.rating == b.rating && a.message == b.message;
}

} // namespace

void IntegrationGateway::syncIntegrationsToCloud()
{
    if (!api || !storeUsable())
        return;
    // Provider secrets go only to the business's own cloud account, and only encrypted in transit.
    const QString token = store->authToken().trimmed();
    if (token.isEmpty() || ApiClient::isLocalSessionToken(token))
        return;
    if (QUrl(api->baseUrl()).scheme().compare(QLatin1String("https"), Qt::CaseInsensitive) != 0)
        return;

    QList<QJsonObject> uploads;
    const MSpaceSmsConfig sms = loadMSpaceConfig();
    if (!sms.username.isEmpty() && !sms.apiKey.isEmpty())
        uploads << integrationUpload("sms", "mspace", sms.enabled,
                                     QJsonObject{{QStringLiteral("username"), sms.username},
                                                 {QStringLiteral("sender_id"), sms.senderId},
                                                 {QStringLiteral("api_key"), sms.apiKey}});
    const PaystackMpesaConfig paystack = loadPaystackConfig();
    if (!paystack.secretKey.isEmpty() && isPaystackVerified(paystack))
        uploads << integrationUpload("payment", "paystack", paystack.enabled,
                                     QJsonObject{{QStringLiteral("public_key"), paystack.publicKey},
                                                 {QStringLiteral("secret_key"), paystack.secretKey}});
    const DarajaMpesaConfig daraja = loadDarajaConfig();
    if (!daraja.consumerKey.isEmpty() && !daraja.consumerSecret.isEmpty() && isDarajaVerified(daraja))
        uploads << integrationUpload("payment", "mpesa", daraja.enabled,
                                     QJsonObject{{QStringLiteral("consumer_key"), daraja.consumerKey},
                                                 {QStringLiteral("consumer_secret"), daraja.consumerSecret},
                                                 {QStringLiteral("shortcode"), daraja.shortcode},
                                                 {QStringLiteral("passkey"), daraja.passkey},
                                                 {QStringLiteral("transaction_type"), daraja.transactionType},
                                                 {QStringLiteral("callback_url"), daraja.callbackUrl},
                                                 {QStringLiteral("is_sandbox"), daraja.isSandbox}});
    // The replies are not read: their texts could echo a key, and a later save uploads again.
    for (const QJsonObject& body : std::as_const(uploads))
        api->post(QStringLiteral("/integrations"), body, [](const ApiResponse&) {});
}

void IntegrationGateway::pullInboundFeedbackFromCloud(const std::function<void(int)>& callback)
{
    const auto done = [callback](int count) {
        if (callback)
            callback(count);
    };
    // Without a cloud account there is no inbox to fetch; a local session's request would carry
    // no sign-in.
    const QString token = storeUsable() ? store->authToken().trimmed() : QString();
    if (!api || token.isEmpty() || ApiClient::isLocalSessionToken(token)) {
        done(0);
        return;
    }
    QPointer<IntegrationGateway> self(this);
    api->get(QStringLiteral("/integrations/feedback"), {}, [self, done](const ApiResponse& response) {
        // A reply without its list cannot be told from an empty inbox only by guessing: it is a
        // failure, so the inbox is not reported as up to date when nothing could be read.
        const QJsonValue list = response.data.value(QStringLiteral("data"));
        if (!self || !response.ok || !list.isArray() || !self->storeUsable()) {
            done(kFeedbackPullFailed);
            return;
        }
        VaultCore& db = *self->store;
        const QString tenantId = db.currentTenantId();
        int added = 0;
        const QJsonArray entries = list.toArray();
        for (const QJsonValue& value : entries) {
            const QJsonObject element = value.toObject();
            const QString id = PulledValue::text(element.value(QStringLiteral("id")));
            if (id.isEmpty())
                continue;
            CustomerFeedback entry;
            const bool seen = db.findCustomerFeedback(tenantId, id, &entry);
            const CustomerFeedback before = entry;
            // An entry seen before keeps what was written here (the reply, its time, the customer
            // it was linked to) and whatever the cloud leaves out.
            const PulledFields f(element, seen);
            f.string("customer_name", entry.customer_name, QStringLiteral("Customer Reply"));
            f.string("customer_phone", entry.customer_phone);
            f.string("customer_email", entry.customer_email);
            f.string("channel", entry.channel, QStringLiteral("sms"));
            f.string("sentiment", entry.sentiment, QStringLiteral("neutral"));
            f.integer("rating", entry.rating, 5);
            entry.rating = std::clamp(entry.rating, 1, 5); // as the store keeps it
            f.string("message", entry.message);
            if (!seen)
                f.string("created_at", entry.created_at);
            entry.id = id;
            entry.tenant_id = tenantId;
            entry.direction = QStringLiteral("inbound");
            if (seen) {
                if (!sameFeedback(entry, before))
                    db.upsertCustomerFeedback(entry);
                continue;
            }
            if (db.upsertCustomerFeedback(entry))
                ++added;
        }
        done(added);
    });
}

} // namespace zuvenika
