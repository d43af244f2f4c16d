#pragma once

// The integrations gateway on a temporary store, with the SMS, WhatsApp and M-Pesa services pointed
// at one loopback stand-in (Daraja's sandbox under "/sandbox"), and a recorder of the single
// callback a message send ends in.

#include "LoopbackHttpServer.h"
#include "TempStore.h"

#include "services/ApiClient.h"
#include "services/integrations/GatewayVerifyResult.h"
#include "services/integrations/IntegrationGateway.h"
#include "services/integrations/MpesaChargeResult.h"
#include "services/integrations/MpesaVerifyResult.h"
#include "store/settings/TenantConfig.h"

#include <QTest>

#include <memory>

namespace zuvenika::test {

// What a MessageDispatchCallback was called with, and how often.
struct DispatchRecord
{
    int calls = 0;
    bool ok = false;
    QString message;
    QString error;

    MessageDispatchCallback callback()
    {
        return [this](bool o, const QString& m, const QString& e) {
            ++calls;
            ok = o;
            message = m;
            error = e;
        };
    }
    bool waitForCall(int timeoutMs = 5000)
    {
        return QTest::qWaitFor([this]() { return calls > 0; }, timeoutMs);
    }
};

// The result an M-Pesa operation or credential check called back with, and how often.
template <typename Result>
struct ResultRecord
{
    int calls = 0;
    Result last;

    std::function<void(const Result&)> callback()
    {
        return [this](const Result& r) {
            ++calls;
            last = r;
        };
    }
    bool waitForCall(int timeoutMs = 5000)
    {
        return QTest::qWaitFor([this]() { return calls > 0; }, timeoutMs);
    }
};
using ChargeRecord = ResultRecord<MpesaChargeResult>;
using VerifyRecord = ResultRecord<MpesaVerifyResult>;
using CheckRecord = ResultRecord<GatewayVerifyResult>;

// The M-Pesa providers' paths on the stand-in, a cloud session token, and Daraja's token reply.
namespace mpesa {
inline const QString kDarajaTokenPath = QStringLiteral("/oauth/v1/generate");
inline const QString kDarajaStkPath = QStringLiteral("/mpesa/stkpush/v1/processrequest");
inline const QString kDarajaQueryPath = QStringLiteral("/mpesa/stkpushquery/v1/query");
inline const QString kCloudToken = QStringLiteral("cloud-session-5b1e77c0d2");

inline LoopbackHttpServer::Reply darajaTokenReply()
{
    return LoopbackHttpServer::Reply::json(200, {{"access_token", "tok-5f2a"}, {"expires_in", "3599"}});
}
} // namespace mpesa

// Provider records as a successful credential check leaves them: verified, with the fingerprint of
// their own credentials.
inline PaystackMpesaConfig checkedPaystack()
{
    PaystackMpesaConfig c;
    c.publicKey = QStringLiteral("pk_test_0123456789abcdef");
    c.secretKey = QStringLiteral("sk_test_0123456789abcdef");
    c.verified = true;
    c.verifiedHash = IntegrationGateway::computePaystackHash(c);
    c.verifiedSummary = QStringLiteral("  Verified · Paystack API connected (Test Mode)  ");
    return c;
}

inline DarajaMpesaConfig checkedDaraja()
{
    DarajaMpesaConfig c;
    c.consumerKey = QStringLiteral("ck-123");
    c.consumerSecret = QStringLiteral("cs-456");
    c.shortcode = QStringLiteral("174379");
    c.passkey = QStringLiteral("bfb279f9aa9bdbcf");
    c.verified = true;
    c.verifiedHash = IntegrationGateway::computeDarajaHash(c);
    c.verifiedSummary = QStringLiteral("Verified · Safaricom Daraja OAuth active (Safaricom Production · ShortCode 174379)");
    return c;
}

class GatewayFixture
{
public:
    // Opens a store for the business in the country, and starts the stand-in.
    bool start(const QString& country = QStringLiteral("KE"))
    {
        store = std::make_unique<TempStore>();
        if (!store->open())
            return false;
        TenantConfig tenant = store->store().tenantConfig();
        tenant.name = QStringLiteral("Mama Mboga Stores");
        tenant.email = QStringLiteral("owner@mamamboga.example");
        tenant.country_code = country;
        if (!store->store().saveTenantConfig(tenant))
            return false;
        server = std::make_unique<LoopbackHttpServer>();
        if (!server->listen())
            return false;
        api = std::make_unique<ApiClient>(&store->store());
        api->setBaseUrl(server->baseUrl() + QStringLiteral("/zuvenika/api"));
        gateway = std::make_unique<IntegrationGateway>(&store->store(), api.get());
        pointServicesAt(server->baseUrl());
        return true;
    }

    // The gateway first: nothing it holds may outlive the store or the cloud client.
    void stop()
    {
        gateway.reset();
        api.reset();
        server.reset();
        store.reset();
    }

    // Back to nothing stored (signed out, every channel and provider setting removed), with the
    // services pointed at the stand-in, which forgets its requests and scripted replies.
    void reset()
    {
        for (const char* key : {"integration_mspace_sms", "integration_email", "integration_whatsapp",
                                "integration_paystack", "integration_daraja_mpesa", "pos_payment_methods",
                                "mpesa_stk_provider", "mpesa_managed_verified", "mpesa_managed_summary"})
            store->store().removeSecret(QString::fromLatin1(key));
        store->store().setAuthToken(QString());
        server->clearReplies();
        server->clearRequests();
        api->setBaseUrl(server->baseUrl() + QStringLiteral("/zuvenika/api"));
        pointServicesAt(server->baseUrl());
    }

    // reset(), then ready to charge: Paystack checked, and the operations' own time-outs uncapped.
    void resetForCharges()
    {
        reset();
        gateway->setTransferTimeoutCapMs(0);
        gateway->savePaystackConfig(checkedPaystack());
    }

    void pointServicesAt(const QString& base)
    {
        setting("mspace_sms_base_url", base);
        setting("whatsapp_api_base_url", base);
        setting("whatsapp_chat_base_url", base + QStringLiteral("/chat"));
        setting("paystack_api_base_url", base);
        setting("daraja_live_base_url", base);
        setting("daraja_sandbox_base_url", base + QStringLiteral("/sandbox"));
    }

    void setting(const char* key, const QString& value) { store->store().setSecret(QString::fromLatin1(key), value); }
    VaultCore& db() { return store->store(); }

    void setSms(const QString& username, const QString& senderId, const QString& apiKey, bool enabled = true)
    {
        MSpaceSmsConfig c;
        c.enabled = enabled;
        c.username = username;
        c.senderId = senderId;
        c.apiKey = apiKey;
        gateway->saveMSpaceConfig(c);
    }

    std::unique_ptr<TempStore> store;
    std::unique_ptr<LoopbackHttpServer> server;
    std::unique_ptr<ApiClient> api;
    std::unique_ptr<IntegrationGateway> gateway;
};

} // namespace zuvenika::test
