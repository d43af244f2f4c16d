// The integrations the gateway uploads to the cloud and the feedback inbox it pulls, against a
// stand-in cloud over https (a certificate made for the run) and one over plain http: which
// providers go, in which form, only with a cloud session over https, with no secret in any log;
// which replies are stored, with which defaults, what an entry seen before keeps, and the count.
#include "TestRegistry.h"
#include "GatewayFixture.h"
#include "TestCertificate.h"

#include "store/customers/CustomerFeedback.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QMutex>

using namespace zuvenika;
using namespace zuvenika::test;

namespace {

using Reply = LoopbackHttpServer::Reply;

const QString kCloudToken = QStringLiteral("cloud-session-5d81e0b7aa");
const QString kSmsKey = QStringLiteral("ms-key-91c2f0aa");
const QString kInboxTenant = QStringLiteral("t-inbox");

// Everything the process logs while it lives.
class GatewayLogCapture
{
public:
    GatewayLogCapture() { previous = qInstallMessageHandler(&GatewayLogCapture::handle); }
    ~GatewayLogCapture() { qInstallMessageHandler(previous); }
    static QStringList lines()
    {
        QMutexLocker lock(&guard());
        return captured();
    }

private:
    static QMutex& guard()
    {
        static QMutex m;
        return m;
    }
    static QStringList& captured()
    {
        static QStringList l;
        return l;
    }
    static void handle(QtMsgType, const QMessageLogContext&, const QString& text)
    {
        QMutexLocker lock(&guard());
        captured().append(text);
    }
    QtMessageHandler previous = nullptr;
};

} // namespace

class TstGatewayCloud : public QObject
{
    Q_OBJECT

    TestCertificate certificate;
    std::unique_ptr<TrustOnlyCertificate> trust;
    std::unique_ptr<TempStore> temp;
    std::unique_ptr<LoopbackHttpServer> https;
    std::unique_ptr<LoopbackHttpServer> http;
    std::unique_ptr<ApiClient> api;
    std::unique_ptr<IntegrationGateway> gateway;

    VaultCore& db() { return temp->store(); }

    void signIn(const QString& token, LoopbackHttpServer& cloud)
    {
        QVERIFY(db().setAuthToken(token));
        api->setBaseUrl(cloud.baseUrl());
    }
    void configureAll()
    {
        MSpaceSmsConfig sms;
        sms.username = "duka_user";
        sms.senderId = "DUKA";
        sms.apiKey = kSmsKey;
        gateway->saveMSpaceConfig(sms);
        gateway->savePaystackConfig(checkedPaystack());
        gateway->saveDarajaConfig(checkedDaraja());
    }
    // Runs the event loop until a request to the cloud made after the calls under test has had
    // its answer, so anything they sent has arrived.
    void settle()
    {
        bool answered = false;
        api->get("/barrier", {}, [&](const ApiResponse&) { answered = true; });
        QVERIFY(QTest::qWaitFor([&] { return answered; }, 5000));
        QTest::qWait(50);
    }
    QStringList uploadedProviders(const LoopbackHttpServer& cloud) const
    {
        QStringList out;
        for (const LoopbackHttpServer::Request& r : cloud.requests())
            if (r.path == "/integrations")
                out << r.json().value("provider").toString();
        return out;
    }
    // The count the inbox pull calls back with, kNoSingleCall when it did not call back once.
    static constexpr int kNoSingleCall = -1000;
    int pullInbox()
    {
        int calls = 0;
        int count = kNoSingleCall;
        gateway->pullInboundFeedbackFromCloud([&](int n) {
            ++calls;
            count = n;
        });
        [&] { QVERIFY(QTest::qWaitFor([&] { return calls > 0; }, 5000)); }();
        QTest::qWait(20);
        return calls == 1 ? count : kNoSingleCall;
    }

private slots:
    void initTestCase()
    {
        QString error;
        certificate = TestCertificate::makeForLoopback(&error);
        QVERIFY2(!certificate.isNull(), qPrintable(error));
        trust = std::make_unique<TrustOnlyCertificate>(certificate.certificate());
    }
    void init()
    {
        temp = std::make_unique<TempStore>();
        QVERIFY(temp->open());
        TenantConfig tenant = db().tenantConfig();
        tenant.id = kInboxTenant;
        tenant.name = "Mama Mboga Stores";
        QVERIFY(db().saveTenantConfig(tenant));
        https = std::make_unique<LoopbackHttpServer>();
        https->useTls(certificate.certificate(), certificate.privateKey());
        http = std::make_unique<LoopbackHttpServer>();
        QVERIFY(https->listen() && http->listen());
        QVERIFY(https->baseUrl().startsWith("https://127.0.0.1:"));
        api = std::make_unique<ApiClient>(&db());
        api->setTransferTimeoutMs(2000);
        gateway = std::make_unique<IntegrationGateway>(&db(), api.get());
    }
    void cleanup()
    {
        gateway.reset();
        api.reset();
        https.reset();
        http.reset();
        temp.reset();
    }
    void cleanupTestCase() { trust.reset(); }

    void uploads_data()
    {
        QTest::addColumn<bool>("smsKey");
        QTest::addColumn<bool>("paystackVerified");
        QTest::addColumn<bool>("darajaVerified");
        QTest::addColumn<QStringList>("providers");
        QTest::newRow("SMS only") << true << false << false << QStringList{"mspace"};
        QTest::newRow("SMS without its API key") << false << false << false << QStringList();
        QTest::newRow("Paystack not verified, Daraja verified") << false << false << true << QStringList{"mpesa"};
        QTest::newRow("all three") << true << true << true << QStringList{"mpesa", "mspace", "paystack"};
    }
    void uploads()
    {
        QFETCH(bool, smsKey);
        QFETCH(bool, paystackVerified);
        QFETCH(bool, darajaVerified);
        configureAll();
        MSpaceSmsConfig sms = gateway->loadMSpaceConfig();
        if (!smsKey)
            sms.apiKey.clear();
        sms.enabled = false;
        gateway->saveMSpaceConfig(sms);
        PaystackMpesaConfig paystack = checkedPaystack();
        if (!paystackVerified)
            paystack.verified = false;
        gateway->savePaystackConfig(paystack);
        DarajaMpesaConfig daraja = checkedDaraja();
        daraja.isSandbox = true;
        daraja.verifiedHash = IntegrationGateway::computeDarajaHash(daraja);
        if (!darajaVerified)
            daraja.verified = false;
        gateway->saveDarajaConfig(daraja);
        https->setReply("/integrations", Reply::json(500, QJsonObject{{"error", "refused " + kSmsKey}}));
        signIn(kCloudToken, *https);

        GatewayLogCapture log;
        gateway->syncIntegrationsToCloud();
        settle();
        // The uploads go out at once, side by side: the order they arrive in is the network's.
        QStringList uploaded = uploadedProviders(*https);
        uploaded.sort();
        QTEST(uploaded, "providers");
        for (const LoopbackHttpServer::Request& r : https->requests()) {
            if (r.path != "/integrations")
                continue;
            QCOMPARE(r.method, QByteArray("POST"));
            QCOMPARE(r.header("authorization"), ("Bearer " + kCloudToken).toUtf8());
            const QJsonObject body = r.json();
            QCOMPARE(body.keys(), (QStringList{"channel", "credentials", "is_active", "provider"}));
            const QString provider = body.value("provider").toString();
            const QJsonObject c = body.value("credentials").toObject();
            if (provider == "mspace") {
                QCOMPARE(body.value("channel").toString(), QStringLiteral("sms"));
                QCOMPARE(body.value("is_active").toBool(), false);
                QCOMPARE(c, (QJsonObject{{"username", "duka_user"}, {"sender_id", "DUKA"}, {"api_key", kSmsKey}}));
            } else if (provider == "paystack") {
                QCOMPARE(body.value("channel").toString(), QStringLiteral("payment"));
                QCOMPARE(c, (QJsonObject{{"public_key", checkedPaystack().publicKey},
                                         {"secret_key", checkedPaystack().secretKey}}));
            } else {
                QCOMPARE(body.value("channel").toString(), QStringLiteral("payment"));
                QCOMPARE(body.value("is_active").toBool(), true);
                QCOMPARE(c.keys(), (QStringList{"callback_url", "consumer_key", "consumer_secret", "is_sandbox",
                                                "passkey", "shortcode", "transaction_type"}));
                QCOMPARE(c.value("consumer_secret").toString(), checkedDaraja().consumerSecret);
                QCOMPARE(c.value("is_sandbox").toBool(), true);
                QCOMPARE(c.value("transaction_type").toString(), QStringLiteral("CustomerPayBillOnline"));
            }
        }
        // A refusal that echoes a key is not passed on anywhere.
        for (const QString& line : GatewayLogCapture::lines())
            for (const QString& secret : {kSmsKey, checkedPaystack().secretKey, checkedDaraja().consumerSecret,
                                          checkedDaraja().passkey, kCloudToken})
                QVERIFY2(!line.contains(secret), qPrintable("a secret was logged: " + line.left(60)));
    }

    // Provider secrets travel only to a cloud account over https: never for a local or demo
    // session, never signed out, never to a plain-http cloud address (not even on this computer).
    void noUploadWithoutCloudSessionOverHttps_data()
    {
        QTest::addColumn<QString>("token");
        QTest::addColumn<bool>("overHttps");
        QTest::newRow("signed out") << "" << true;
        QTest::newRow("demo session") << "offline-demo-session-42" << true;
        QTest::newRow("local owner") << "local-owner-session-9f" << true;
        QTest::newRow("staff sign-in") << "staff-local-session-3a" << true;
        QTest::newRow("cloud session over plain http") << kCloudToken << false;
    }
    void noUploadWithoutCloudSessionOverHttps()
    {
        QFETCH(QString, token);
        QFETCH(bool, overHttps);
        configureAll();
        LoopbackHttpServer& cloud = overHttps ? *https : *http;
        signIn(token, cloud);
        gateway->syncIntegrationsToCloud();
        settle();
        QCOMPARE(uploadedProviders(cloud), QStringList());
        QCOMPARE(uploadedProviders(overHttps ? *http : *https), QStringList());
    }

    void inbox_data()
    {
        QTest::addColumn<QString>("token");
        QTest::addColumn<Reply>("reply");
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("requests");
        QTest::addColumn<int>("result"); // what the pull calls back with
        const QJsonArray three{
            QJsonObject{{"id", "fb-1"}, {"customer_name", "Wanjiru"}, {"customer_phone", "254712000111"},
                        {"customer_email", "w@mail.example"}, {"channel", "whatsapp"}, {"sentiment", "positive"},
                        {"rating", 4}, {"message", "Fresh sukuma, thanks!"}, {"created_at", "2026-03-02T08:00:00Z"}},
            QJsonObject{{"customer_name", "No id"}, {"message", "skipped"}},
            QJsonObject{{"id", 77}, {"customer_name", 5}, {"channel", QJsonValue::Null}, {"rating", "3"},
                        {"message", "Queue was long"}}};
        QTest::newRow("two of three stored") << kCloudToken << Reply::json(200, QJsonObject{{"data", three}}) << 2 << 1 << 2;
        QTest::newRow("empty inbox") << kCloudToken << Reply::json(200, QJsonObject{{"data", QJsonArray()}}) << 0 << 1 << 0;
        QTest::newRow("request fails") << kCloudToken << Reply::json(500, QJsonObject{{"data", three}}) << 0 << 1
                                        << IntegrationGateway::kFeedbackPullFailed;
        // The cloud client asks once more after a connection closed without a reply.
        QTest::newRow("connection closed unanswered") << kCloudToken << Reply::closeWithoutAnswer() << 0 << 2
                                                      << IntegrationGateway::kFeedbackPullFailed;
        QTest::newRow("not a JSON object") << kCloudToken << Reply::raw(200, "[1, 2]") << 0 << 1
                                           << IntegrationGateway::kFeedbackPullFailed;
        QTest::newRow("no list in the reply") << kCloudToken << Reply::json(200, QJsonObject{{"data", "none"}}) << 0
                                              << 1 << IntegrationGateway::kFeedbackPullFailed;
        QTest::newRow("signed out") << "" << Reply::json(200, QJsonObject{{"data", three}}) << 0 << 0 << 0;
        QTest::newRow("local session") << "local-owner-session-9f" << Reply::json(200, QJsonObject{{"data", three}})
                                       << 0 << 0 << 0;
    }
    void inbox()
    {
        QFETCH(QString, token);
        QFETCH(Reply, reply);
        https->setReply("/integrations/feedback", reply);
        signIn(token, *https);
        QTEST(pullInbox(), "result");
        settle();
        QTEST(https->requestCount("/integrations/feedback"), "requests");
        if (https->requestCount("/integrations/feedback") > 0) {
            const LoopbackHttpServer::Request* r = https->lastRequest("/integrations/feedback");
            QCOMPARE(r->method, QByteArray("GET"));
            QCOMPARE(r->query, QString());
        }
        const QList<CustomerFeedback> stored = db().getCustomerFeedback(kInboxTenant);
        QFETCH(int, count);
        QCOMPARE(stored.size(), qsizetype(count));
        if (count != 2)
            return;
        CustomerFeedback full;
        QVERIFY(db().findCustomerFeedback(kInboxTenant, "fb-1", &full));
        QCOMPARE(full.customer_name, QStringLiteral("Wanjiru"));
        QCOMPARE(full.customer_email, QStringLiteral("w@mail.example"));
        QCOMPARE(full.channel, QStringLiteral("whatsapp"));
        QCOMPARE(full.sentiment, QStringLiteral("positive"));
        QCOMPARE(full.rating, 4);
        QCOMPARE(full.direction, QStringLiteral("inbound"));
        QCOMPARE(full.created_at, QStringLiteral("2026-03-02T08:00:00Z"));
        CustomerFeedback sparse;
        QVERIFY(db().findCustomerFeedback(kInboxTenant, "77", &sparse));
        QCOMPARE(sparse.customer_name, QStringLiteral("Customer Reply"));
        QCOMPARE(sparse.customer_phone, QString());
        QCOMPARE(sparse.channel, QStringLiteral("sms"));
        QCOMPARE(sparse.sentiment, QStringLiteral("neutral"));
        QCOMPARE(sparse.rating, 5);
        QCOMPARE(sparse.message, QStringLiteral("Queue was long"));
        QVERIFY(!sparse.created_at.isEmpty()); // the store's time
    }

    // An entry seen before keeps the reply written here, its time and its customer link, takes
    // what the cloud changed, and is not counted again; only items not seen before count.
    void inboxKeepsRepliesWrittenHere()
    {
        signIn(kCloudToken, *https);
        CustomerFeedback mine;
        mine.id = "fb-1";
        mine.tenant_id = kInboxTenant;
        mine.customer_id = "cust-8";
        mine.customer_name = "Wanjiru";
        mine.message = "Fresh sukuma";
        mine.sentiment = "positive";
        mine.rating = 4;
        mine.reply_text = "Asante! See you Saturday.";
        mine.replied_at = "2026-03-02T09:15:00.000Z";
        mine.created_at = "2026-03-02T08:00:00.000Z";
        QVERIFY(db().upsertCustomerFeedback(mine));

        const QJsonArray inbox{
            QJsonObject{{"id", "fb-1"}, {"customer_name", "Wanjiru K."}, {"message", "Fresh sukuma, thanks!"},
                        {"created_at", "2026-03-05T00:00:00Z"}},
            QJsonObject{{"id", "fb-2"}, {"message", "Open on Sunday?"}}};
        https->setReply("/integrations/feedback", Reply::json(200, QJsonObject{{"data", inbox}}));
        QCOMPARE(pullInbox(), 1);
        CustomerFeedback kept;
        QVERIFY(db().findCustomerFeedback(kInboxTenant, "fb-1", &kept));
        QCOMPARE(kept.reply_text, mine.reply_text);
        QCOMPARE(kept.replied_at, mine.replied_at);
        QCOMPARE(kept.customer_id, mine.customer_id);
        QCOMPARE(kept.created_at, mine.created_at);
        QCOMPARE(kept.customer_name, QStringLiteral("Wanjiru K."));
        QCOMPARE(kept.message, QStringLiteral("Fresh sukuma, thanks!"));
        QCOMPARE(kept.sentiment, QStringLiteral("positive")); // the cloud sent none this time
        QCOMPARE(kept.rating, 4);

        // The same inbox again: nothing new, and nothing written for it.
        QSignalSpy changed(&db(), &VaultCore::dataChanged);
        QCOMPARE(pullInbox(), 0);
        QCOMPARE(changed.count(), 0);
        QCOMPARE(db().getCustomerFeedback(kInboxTenant).size(), 2);
    }
};

ZUVENIKA_TEST_GUILESS_MAIN(TstGatewayCloud)
#include "tst_gatewaycloud.moc"
