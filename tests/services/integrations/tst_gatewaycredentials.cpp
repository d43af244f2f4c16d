// Credential checks of the three M-Pesa routes against https stand-ins (a certificate made at run
// time): the form checks and their texts, the one request and its judged reply, https only (also
// for the Daraja callback), each key only to its own provider, and no key in any text.
#include "GatewayFixture.h"
#include "TestCertificate.h"
#include "TestRegistry.h"

#include <QJsonObject>
#include <QTest>

using namespace zuvenika;
using namespace zuvenika::test;

namespace {

using Reply = LoopbackHttpServer::Reply;
using Request = LoopbackHttpServer::Request;

const QString kLiveSecret = QStringLiteral("sk_live_0123456789abcdef");
const QString kTestSecret = QStringLiteral("sk_test_0123456789abcdef");

PaystackMpesaConfig paystackKeys(const QString& secret, const QString& pub = QString())
{
    PaystackMpesaConfig c;
    c.secretKey = secret;
    c.publicKey = pub;
    return c;
}

DarajaMpesaConfig darajaKeys()
{
    DarajaMpesaConfig c;
    c.consumerKey = QStringLiteral("ck-123");
    c.consumerSecret = QStringLiteral("cs-456");
    c.shortcode = QStringLiteral("174379");
    c.passkey = QStringLiteral("bfb279f9aa9bdbcf");
    return c;
}

} // namespace

class TstGatewayCredentials : public QObject
{
    Q_OBJECT

    GatewayFixture f;
    TestCertificate certificate;
    std::unique_ptr<TrustOnlyCertificate> trust;
    std::unique_ptr<LoopbackHttpServer> paystack; // https
    std::unique_ptr<LoopbackHttpServer> daraja;   // https, sandbox under "/sandbox"
    std::unique_ptr<LoopbackHttpServer> cloud;    // https

    CheckRecord checkPaystack(const PaystackMpesaConfig& c)
    {
        CheckRecord r;
        f.gateway->verifyPaystackCredentials(c, r.callback());
        r.waitForCall(8000);
        return r;
    }
    CheckRecord checkDaraja(const DarajaMpesaConfig& c)
    {
        CheckRecord r;
        f.gateway->verifyDarajaCredentials(c, r.callback());
        r.waitForCall(8000);
        return r;
    }
    CheckRecord checkManaged()
    {
        CheckRecord r;
        f.gateway->verifyManagedMpesaGateway(r.callback());
        r.waitForCall(8000);
        return r;
    }
    int requestsSeen() const { return paystack->requestCount() + daraja->requestCount() + cloud->requestCount(); }

private slots:
    void initTestCase()
    {
        QVERIFY(f.start());
        QString error;
        certificate = TestCertificate::makeForLoopback(&error);
        QVERIFY2(!certificate.isNull(), qPrintable(error));
        trust = std::make_unique<TrustOnlyCertificate>(certificate.certificate());
        for (auto* server : {&paystack, &daraja, &cloud}) {
            *server = std::make_unique<LoopbackHttpServer>();
            (*server)->useTls(certificate.certificate(), certificate.privateKey());
            QVERIFY((*server)->listen());
        }
    }
    void init()
    {
        f.reset();
        for (auto* server : {paystack.get(), daraja.get(), cloud.get()}) {
            server->clearReplies();
            server->clearRequests();
        }
        f.setting("paystack_api_base_url", paystack->baseUrl());
        f.setting("daraja_live_base_url", daraja->baseUrl());
        f.setting("daraja_sandbox_base_url", daraja->baseUrl() + "/sandbox");
        f.api->setBaseUrl(cloud->baseUrl() + "/zuvenika/api");
    }
    void cleanupTestCase()
    {
        f.stop();
        paystack.reset();
        daraja.reset();
        cloud.reset();
        trust.reset();
    }

    void paystackFormIsCheckedFirst_data()
    {
        QTest::addColumn<QString>("secret");
        QTest::addColumn<QString>("pub");
        QTest::addColumn<QString>("message");

        const QString prefix =
            QStringLiteral("Paystack Secret Key must start with 'sk_live_' or 'sk_test_' (check your "
                           "Paystack Dashboard -> API Keys).");
        QTest::newRow("empty") << "   "
                               << ""
                               << "Enter your Paystack Secret Key (sk_live_... or sk_test_...) first.";
        QTest::newRow("15 characters") << "sk_live_0123456"
                                       << "" << prefix;
        QTest::newRow("prefix in capitals") << "SK_LIVE_0123456789abcdef"
                                            << "" << prefix;
        QTest::newRow("a public key as secret") << "pk_test_0123456789abcdef"
                                                << "" << prefix;
        QTest::newRow("public key of another kind") << kTestSecret << "sk_test_0123456789"
                                                    << "Paystack Public Key must "
                                                       "start with 'pk_live_' or "
                                                       "'pk_test_'.";
        QTest::newRow("live secret, test public")
            << kLiveSecret << "pk_test_0123456789abcdef"
            << "Paystack key mismatch: you mixed a Live key with a Test key. Both keys must be Live or both Test.";
        QTest::newRow("test secret, live public")
            << kTestSecret << "pk_live_0123456789abcdef"
            << "Paystack key mismatch: you mixed a Live key with a Test key. Both keys must be Live or both Test.";
    }
    void paystackFormIsCheckedFirst()
    {
        QFETCH(QString, secret);
        QFETCH(QString, pub);
        QFETCH(QString, message);
        CheckRecord r;
        f.gateway->verifyPaystackCredentials(paystackKeys(secret, pub), r.callback());
        QCOMPARE(r.calls, 1);
        QVERIFY(!r.last.success);
        QCOMPARE(r.last.provider, QStringLiteral("paystack"));
        QCOMPARE(r.last.errorMessage, message);
        QVERIFY(r.last.environment.isEmpty() && r.last.credentialHash.isEmpty());
        QTest::qWait(50);
        QCOMPARE(requestsSeen(), 0);
    }

    void paystackCheckOverHttps_data()
    {
        QTest::addColumn<QString>("secret");
        QTest::addColumn<QString>("pub");
        QTest::addColumn<QString>("mode");
        QTest::newRow("test secret, no public key") << kTestSecret << ""
                                                    << "Test Mode";
        QTest::newRow("live pair") << " " + kLiveSecret + " "
                                   << "pk_live_0123456789abcdef"
                                   << "Live Mode";
    }
    void paystackCheckOverHttps()
    {
        QFETCH(QString, secret);
        QFETCH(QString, pub);
        QFETCH(QString, mode);
        paystack->setReply("/transaction", Reply::json(200, {{"status", true}, {"message", "Transactions retrieved"}}));
        const PaystackMpesaConfig keys = paystackKeys(secret, pub);
        const CheckRecord r = checkPaystack(keys);
        QVERIFY2(r.last.success, qPrintable(r.last.errorMessage));
        QCOMPARE(r.last.environment, mode);
        QCOMPARE(r.last.summary, "Verified \u00B7 Paystack API connected (" + mode + ")");
        QCOMPARE(r.last.credentialHash, IntegrationGateway::computePaystackHash(keys));
        QVERIFY(r.last.errorMessage.isEmpty());

        QCOMPARE(paystack->requestCount(), 1);
        const Request& req = paystack->requests().first();
        QCOMPARE(req.method, QByteArray("GET"));
        QCOMPARE(req.path, QStringLiteral("/transaction"));
        QCOMPARE(req.query, QStringLiteral("perPage=1"));
        QCOMPARE(req.header("authorization"), "Bearer " + secret.trimmed().toUtf8());
        QCOMPARE(req.header("accept"), QByteArray("application/json"));
        QCOMPARE(req.header("user-agent"), QByteArray("ZuvenikaRovez-Desktop/1.7.9"));
        // The public key is checked for its form only; it never travels.
        QVERIFY(!req.headers.values().join().contains("pk_"));
        QCOMPARE(daraja->requestCount() + cloud->requestCount(), 0);
    }

    void paystackRepliesAreJudged_data()
    {
        QTest::addColumn<Reply>("reply");
        QTest::addColumn<QString>("message"); // "network": the network layer's text

        QTest::newRow("401 without a message") << Reply::json(401, {{"status", false}})
                                               << "Invalid Paystack Secret Key (authentication rejected by Paystack).";
        QTest::newRow("403 not JSON") << Reply::raw(403, "denied", "text/plain")
                                      << "Invalid Paystack Secret Key (authentication rejected by Paystack).";
        QTest::newRow("200 with status false")
            << Reply::json(200, {{"status", false}, {"message", " Key disabled "}}) << "Key disabled";
        QTest::newRow("500 without a message") << Reply::json(500, {}) << "network";
        QTest::newRow("key echoed back") << Reply::json(401,
                                                        {{"status", false}, {"message", "Invalid key " + kTestSecret}})
                                         << "Invalid key [hidden]";
    }
    void paystackRepliesAreJudged()
    {
        QFETCH(Reply, reply);
        QFETCH(QString, message);
        paystack->setReply("/transaction", reply);
        const CheckRecord r = checkPaystack(paystackKeys(kTestSecret));
        QVERIFY(!r.last.success);
        QVERIFY(r.last.summary.isEmpty());
        QCOMPARE(r.last.environment, QStringLiteral("Test Mode"));
        QVERIFY(!r.last.credentialHash.isEmpty());
        if (message == "network")
            QVERIFY2(!r.last.errorMessage.isEmpty() && r.last.errorMessage != "Could not connect to Paystack API.",
                     qPrintable(r.last.errorMessage));
        else
            QCOMPARE(r.last.errorMessage, message);
        QVERIFY(!r.last.errorMessage.contains(kTestSecret));
    }

    // Checks are made over https only: a plain-http address (even this computer's) sends nothing.
    void checksRefusePlainHttp_data()
    {
        QTest::addColumn<QString>("route");
        QTest::addColumn<QString>("message");
        QTest::newRow("paystack") << "paystack"
                                  << "Paystack credential checks are made over https:// only; nothing was sent.";
        QTest::newRow("daraja") << "daraja"
                                << "Safaricom Daraja credential checks are made over https:// only; nothing was sent.";
        QTest::newRow("daraja sandbox")
            << "sandbox"
            << "Safaricom Daraja credential checks are made over https:// only; nothing was sent.";
        QTest::newRow("managed") << "managed"
                                 << "Managed M-Pesa checks are made over https:// only; nothing was sent.";
    }
    void checksRefusePlainHttp()
    {
        QFETCH(QString, route);
        QFETCH(QString, message);
        f.setting("paystack_api_base_url", f.server->baseUrl());
        f.setting("daraja_live_base_url", f.server->baseUrl());
        f.setting("daraja_sandbox_base_url", f.server->baseUrl());
        f.api->setBaseUrl(f.server->baseUrl() + "/zuvenika/api");
        f.db().setAuthToken(mpesa::kCloudToken);
        CheckRecord r;
        if (route == "paystack") {
            f.gateway->verifyPaystackCredentials(paystackKeys(kTestSecret), r.callback());
        } else if (route == "managed") {
            f.gateway->verifyManagedMpesaGateway(r.callback());
        } else {
            DarajaMpesaConfig c = darajaKeys();
            c.isSandbox = route == "sandbox";
            f.gateway->verifyDarajaCredentials(c, r.callback());
        }
        QCOMPARE(r.calls, 1);
        QVERIFY(!r.last.success);
        QCOMPARE(r.last.errorMessage, message);
        QTest::qWait(50);
        QCOMPARE(f.server->requestCount(), 0);
    }

    // No certificate error is ever passed over: a stand-in whose certificate nobody trusts fails the check.
    void untrustedCertificateFails()
    {
        QString error;
        const TestCertificate stranger = TestCertificate::makeForLoopback(&error);
        QVERIFY2(!stranger.isNull(), qPrintable(error));
        LoopbackHttpServer impostor;
        impostor.useTls(stranger.certificate(), stranger.privateKey());
        QVERIFY(impostor.listen());
        impostor.setReply("/transaction", Reply::json(200, {{"status", true}}));
        f.setting("paystack_api_base_url", impostor.baseUrl());
        const CheckRecord r = checkPaystack(paystackKeys(kTestSecret));
        QVERIFY(!r.last.success);
        QVERIFY(!r.last.errorMessage.isEmpty());
        QCOMPARE(impostor.requestCount(), 0);
    }

    void darajaFormIsCheckedFirst_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("message");

        const QString keys = QStringLiteral("Enter both your Safaricom Daraja Consumer Key and Consumer Secret.");
        const QString shortcode =
            QStringLiteral("Business ShortCode (Paybill / Till / Store Number) must be 5 to 8 digits.");
        const QString callback =
            "Callback URL must start with https:// (e.g. " + IntegrationGateway::defaultDarajaCallbackUrl() + ").";
        QTest::newRow("no key") << "key"
                                << " " << keys;
        QTest::newRow("no secret") << "secret"
                                   << "" << keys;
        QTest::newRow("shortcode of 4") << "shortcode"
                                        << "1743" << shortcode;
        QTest::newRow("shortcode of 9") << "shortcode"
                                        << "174379123" << shortcode;
        QTest::newRow("shortcode with a space") << "shortcode"
                                                << "174 379" << shortcode;
        QTest::newRow("shortcode with a letter") << "shortcode"
                                                 << "17437A" << shortcode;
        QTest::newRow("passkey of 9") << "passkey"
                                      << "bfb279f9a"
                                      << "Enter your valid Lipa na M-Pesa Online Passkey "
                                         "from Safaricom Daraja.";
        QTest::newRow("plain http callback") << "callback"
                                             << "http://shop.example/mpesa" << callback;
        QTest::newRow("ftp callback") << "callback"
                                      << "ftp://shop.example/mpesa" << callback;
        QTest::newRow("bare host callback") << "callback"
                                            << "shop.example/mpesa" << callback;
    }
    void darajaFormIsCheckedFirst()
    {
        QFETCH(QString, field);
        QFETCH(QString, value);
        QFETCH(QString, message);
        DarajaMpesaConfig c = darajaKeys();
        if (field == "key")
            c.consumerKey = value;
        else if (field == "secret")
            c.consumerSecret = value;
        else if (field == "shortcode")
            c.shortcode = value;
        else if (field == "passkey")
            c.passkey = value;
        else
            c.callbackUrl = value;
        CheckRecord r;
        f.gateway->verifyDarajaCredentials(c, r.callback());
        QCOMPARE(r.calls, 1);
        QCOMPARE(r.last.provider, QStringLiteral("daraja"));
        QCOMPARE(r.last.errorMessage, message);
        QVERIFY(r.last.environment.isEmpty() && r.last.credentialHash.isEmpty());
        QTest::qWait(50);
        QCOMPARE(requestsSeen(), 0);
    }

    void darajaCheckOverHttps_data()
    {
        QTest::addColumn<bool>("sandbox");
        QTest::addColumn<QString>("callback");
        QTest::newRow("production, empty callback") << false << "";
        QTest::newRow("sandbox, https callback") << true << " https://shop.example/mpesa ";
    }
    void darajaCheckOverHttps()
    {
        QFETCH(bool, sandbox);
        QFETCH(QString, callback);
        const QString prefix = sandbox ? QStringLiteral("/sandbox") : QString();
        daraja->setReply(prefix + "/oauth/v1/generate",
                         Reply::json(200, {{"access_token", " tok-9 "}, {"expires_in", "3599"}}));
        DarajaMpesaConfig c = darajaKeys();
        c.isSandbox = sandbox;
        c.shortcode = " 174379 ";
        c.callbackUrl = callback;
        const CheckRecord r = checkDaraja(c);
        QVERIFY2(r.last.success, qPrintable(r.last.errorMessage));
        const QString label = sandbox ? QStringLiteral("Safaricom Sandbox") : QStringLiteral("Safaricom Production");
        QCOMPARE(r.last.environment, label);
        QCOMPARE(r.last.summary,
                 "Verified \u00B7 Safaricom Daraja OAuth active (" + label + " \u00B7 ShortCode 174379)");
        QCOMPARE(r.last.credentialHash, IntegrationGateway::computeDarajaHash(c));

        QCOMPARE(daraja->requestCount(), 1);
        const Request& req = daraja->requests().first();
        QCOMPARE(req.method, QByteArray("GET"));
        QCOMPARE(req.path, prefix + "/oauth/v1/generate");
        QCOMPARE(req.query, QStringLiteral("grant_type=client_credentials"));
        QCOMPARE(req.header("authorization"), "Basic " + QByteArray("ck-123:cs-456").toBase64());
        QCOMPARE(paystack->requestCount() + cloud->requestCount(), 0);
    }

    void darajaRepliesAreJudged_data()
    {
        QTest::addColumn<Reply>("reply");
        QTest::addColumn<QString>("message"); // "network": the network layer's text

        const QString rejected =
            QStringLiteral("Safaricom Daraja rejected the Consumer Key / Secret (check Live vs Sandbox mode).");
        QTest::newRow("error message") << Reply::json(400, {{"errorMessage", " Invalid Authentication passed "}})
                                       << "Invalid Authentication passed";
        QTest::newRow("error description")
            << Reply::json(401, {{"errorMessage", 7}, {"error_description", "Bad key"}}) << "Bad key";
        QTest::newRow("400 without texts") << Reply::json(400, {}) << rejected;
        QTest::newRow("403 without texts") << Reply::json(403, {}) << rejected;
        QTest::newRow("402 is not a rejection") << Reply::json(402, {}) << "network";
        QTest::newRow("200 without a token")
            << Reply::json(200, {{"expires_in", "3599"}}) << "Could not reach Safaricom Daraja OAuth server.";
        QTest::newRow("secret echoed back") << Reply::json(400, {{"errorMessage", "cs-456 is not valid for ck-123"}})
                                            << "[hidden] is not valid for [hidden]";
    }
    void darajaRepliesAreJudged()
    {
        QFETCH(Reply, reply);
        QFETCH(QString, message);
        daraja->setReply("/oauth/v1/generate", reply);
        const CheckRecord r = checkDaraja(darajaKeys());
        QVERIFY(!r.last.success);
        QCOMPARE(r.last.environment, QStringLiteral("Safaricom Production"));
        if (message == "network")
            QVERIFY2(!r.last.errorMessage.isEmpty() && !r.last.errorMessage.startsWith("Safaricom Daraja rejected"),
                     qPrintable(r.last.errorMessage));
        else
            QCOMPARE(r.last.errorMessage, message);
    }

    void managedCheckNeedsACloudSession_data()
    {
        QTest::addColumn<QString>("token");
        QTest::newRow("signed out") << "";
        QTest::newRow("white space") << "   ";
        QTest::newRow("local owner session") << "local-owner-session-3f9a";
        QTest::newRow("demo session") << "offline-demo-session-1";
    }
    void managedCheckNeedsACloudSession()
    {
        QFETCH(QString, token);
        f.db().setAuthToken(token);
        CheckRecord r;
        f.gateway->verifyManagedMpesaGateway(r.callback());
        QCOMPARE(r.calls, 1);
        QCOMPARE(r.last.provider, QStringLiteral("zuvenika_managed"));
        QCOMPARE(r.last.errorMessage,
                 QStringLiteral("Sign in to your Zuvenika Rovez cloud account while online to "
                                "verify Managed M-Pesa Payments."));
        QTest::qWait(50);
        QCOMPARE(requestsSeen(), 0);
    }

    void managedRepliesAreJudged_data()
    {
        QTest::addColumn<Reply>("reply");
        QTest::addColumn<bool>("success");
        QTest::addColumn<QString>("text"); // summary on success, errorMessage otherwise

        QTest::newRow("managed only, fee 1.5")
            << Reply::json(200,
                           {{"success", true}, {"managed_payments_enabled", true}, {"collection_fee_percent", 1.5}})
            << true << "Verified \u00B7 Zuvenika Managed M-Pesa -> Shop Wallet (1.5% fee)";
        QTest::newRow("managed only, fee 3")
            << Reply::json(200, {{"success", true}, {"managed_payments_enabled", true}, {"collection_fee_percent", 3}})
            << true << "Verified \u00B7 Zuvenika Managed M-Pesa -> Shop Wallet (3.0% fee)";
        QTest::newRow("managed only, no fee")
            << Reply::json(200, {{"success", true}, {"managed_payments_enabled", true}}) << true
            << "Verified \u00B7 Zuvenika Managed M-Pesa -> Shop Wallet (0.0% fee)";
        QTest::newRow("own M-Pesa") << Reply::json(200, {{"success", true}, {"has_own_mpesa", true}}) << true
                                    << "Verified \u00B7 Shop cloud M-Pesa gateway is active";
        QTest::newRow("flag as text is no flag")
            << Reply::json(200, {{"success", true}, {"managed_payments_enabled", "true"}}) << false
            << "Zuvenika Managed Payments is not enabled on the server. Configure Paystack or Daraja instead.";
        QTest::newRow("all three false")
            << Reply::json(200,
                           {{"success", true},
                            {"managed_payments_enabled", false},
                            {"has_own_mpesa", false},
                            {"has_own_paystack", false}})
            << false << "Zuvenika Managed Payments is not enabled on the server. Configure Paystack or Daraja instead.";
        QTest::newRow("refused with a message") << Reply::json(403, {{"message", "Plan does not include payments"}})
                                                << false << "Plan does not include payments";
        QTest::newRow("success not true, empty message")
            << Reply::json(200, {{"success", false}, {"message", ""}}) << false << "";
        QTest::newRow("success not true, no message") << Reply::json(200, {{"success", "yes"}}) << false
                                                      << "Could not verify Zuvenika Managed Payments with server.";
    }
    void managedRepliesAreJudged()
    {
        QFETCH(Reply, reply);
        QFETCH(bool, success);
        QFETCH(QString, text);
        f.db().setAuthToken(mpesa::kCloudToken);
        cloud->setReply("/zuvenika/api/payments/gateways", reply);
        const CheckRecord r = checkManaged();
        QCOMPARE(r.calls, 1);
        QCOMPARE(r.last.success, success);
        QCOMPARE(success ? r.last.summary : r.last.errorMessage, text);
        QCOMPARE(r.last.environment, QStringLiteral("Zuvenika Shop Wallet"));
        QVERIFY(r.last.credentialHash.isEmpty());
        const Request* req = cloud->lastRequest("/zuvenika/api/payments/gateways");
        QVERIFY(req);
        QCOMPARE(req->method, QByteArray("GET"));
        QVERIFY(req->query.isEmpty());
        QCOMPARE(req->header("authorization"), "Bearer " + mpesa::kCloudToken.toUtf8());
    }

    // Each credential travels only to its own provider: the Paystack secret never reaches Daraja or
    // the cloud, the Daraja credentials never reach Paystack, the session token never leaves for either.
    void eachKeyGoesToItsOwnProviderOnly()
    {
        f.db().setAuthToken(mpesa::kCloudToken);
        paystack->setReply("/transaction", Reply::json(200, {{"status", true}}));
        daraja->setReply("/oauth/v1/generate", Reply::json(200, {{"access_token", "tok-9"}}));
        cloud->setReply("/zuvenika/api/payments/gateways",
                        Reply::json(200, {{"success", true}, {"has_own_mpesa", true}}));
        QVERIFY(checkPaystack(paystackKeys(kTestSecret)).last.success);
        QVERIFY(checkDaraja(darajaKeys()).last.success);
        QVERIFY(checkManaged().last.success);
        const QByteArray basic = "Basic " + QByteArray("ck-123:cs-456").toBase64();
        const auto carries = [](const LoopbackHttpServer& s, const QByteArray& text) {
            for (const Request& r : s.requests()) {
                const QByteArray all = r.headers.values().join('\n') + r.body + r.query.toUtf8();
                if (all.contains(text))
                    return true;
            }
            return false;
        };
        QVERIFY(carries(*paystack, kTestSecret.toUtf8()));
        QVERIFY(!carries(*paystack, basic) && !carries(*paystack, mpesa::kCloudToken.toUtf8()));
        QVERIFY(carries(*daraja, basic));
        QVERIFY(!carries(*daraja, kTestSecret.toUtf8()) && !carries(*daraja, mpesa::kCloudToken.toUtf8()));
        QVERIFY(carries(*cloud, mpesa::kCloudToken.toUtf8()));
        QVERIFY(!carries(*cloud, kTestSecret.toUtf8()) && !carries(*cloud, basic));
    }

    void destroyedGatewayCallsNoOneBack()
    {
        paystack->setReply("/transaction", Reply::noAnswer());
        CheckRecord r;
        f.gateway->verifyPaystackCredentials(paystackKeys(kTestSecret), r.callback());
        QVERIFY(paystack->waitForRequests(1));
        f.gateway = std::make_unique<IntegrationGateway>(&f.db(), f.api.get());
        QTest::qWait(200);
        QCOMPARE(r.calls, 0);
    }
};

ZUVENIKA_TEST_GUILESS_MAIN(TstGatewayCredentials)
#include "tst_gatewaycredentials.moc"
