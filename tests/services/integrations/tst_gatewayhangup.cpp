// Every request of the gateway that charges, prompts or sends a message, against a stand-in that
// reads it and closes the connection without a word: it arrives once per attempt, and a Paystack
// charge whose reply was lost is looked up by its reference before anything else.
#include "TestRegistry.h"
#include "GatewayFixture.h"

#include <QJsonObject>
#include <QTest>

using namespace zuvenika;
using namespace zuvenika::test;

namespace {

using Reply = LoopbackHttpServer::Reply;
using Request = LoopbackHttpServer::Request;

const QString kHangupCharge = QStringLiteral("/charge");
const QString kVerifyPrefix = QStringLiteral("/transaction/verify/");
const QString kDarajaStk = QStringLiteral("/mpesa/stkpush/v1/processrequest");
const QString kHangupInitiate = QStringLiteral("/zuvenika/api/payments/initiate");
const QString kSms = QStringLiteral("/smsapi/v2/sendtext");
// The 1055 in this path is the phoneNumberId that setUpRoute saves, so the two have to change
// together.
const QString kWhatsApp = QStringLiteral("/v19.0/1055/messages");
const QString kMailApi = QStringLiteral("/mail/send");
const QString kMailRelay = QStringLiteral("/zuvenika/api/integrations/dispatch-message");

} // namespace

// One fixture serves all cases: setUpRoute stores what a route needs, start sends its request, and
// the server's log is compared with what the callback reported. Both helpers choose by the same
// route name, so a new route needs a branch in each of them and a row in the data table.
class TstGatewayHangUp : public QObject
{
    Q_OBJECT

    GatewayFixture f;

    void setUpRoute(const QString& route)
    {
        if (route == "daraja") {
            f.gateway->saveDarajaConfig(checkedDaraja());
            f.gateway->setActiveMpesaProvider(QStringLiteral("daraja"));
            // The push needs an access token first. This request gets a proper reply, so that the
            // push itself is reached and is the one cut off.
            f.server->setReply(mpesa::kDarajaTokenPath, mpesa::darajaTokenReply());
        } else if (route == "managed") {
            // The managed route works under the cloud sign-in, so a token is stored here in place
            // of provider credentials.
            f.db().setAuthToken(mpesa::kCloudToken);
            f.gateway->setActiveMpesaProvider(QStringLiteral("zuvenika_managed"));
        } else if (route == "sms") {
            f.setSms(QStringLiteral("duka"), QStringLiteral("DUKA"), QStringLiteral("ms-key-7f3a"));
        } else if (route == "whatsapp") {
            WhatsAppChannelConfig c;
            c.enabled = true;
            c.phoneNumberId = QStringLiteral("1055");
            c.accessToken = QStringLiteral("wa-token-91d2");
            f.gateway->saveWhatsAppConfig(c);
        } else if (route.startsWith("email")) {
            // Starts from the loaded configuration, so fields not named here keep their loaded
            // values.
            EmailChannelConfig c = f.gateway->loadEmailConfig();
            c.enabled = true;
            if (route == "email api") {
                c.apiKey = QStringLiteral("mail-key-55e1d0");
                c.apiEndpoint = f.server->baseUrl() + kMailApi;
            } else {
                // The relay row sets no API key or endpoint of its own and signs in to the cloud
                // instead, which leads the mail to the dispatch-message path.
                f.db().setAuthToken(mpesa::kCloudToken);
            }
            f.gateway->saveEmailConfig(c);
        }
    }

    // Starts the route's one request; done turns true when the gateway called back, with what it
    // reported.
    void start(const QString& route, bool* done, bool* ok, QString* error)
    {
        // The result is written through pointers because it may arrive after start has returned;
        // the caller's variables have to live until then.
        const auto sent = [done, ok, error](bool o, const QString&, const QString& e) {
            *done = true;
            *ok = o;
            *error = e;
        };
        // Both M-Pesa routes share this call; the active provider stored by setUpRoute decides
        // which server path is used.
        if (route == "daraja" || route == "managed")
            f.gateway->promptCustomerMpesa(150, "KES", "0712345678", "", "Duka",
                                           [done, ok, error](const MpesaChargeResult& r) {
                                               *done = true;
                                               *ok = r.success;
                                               *error = r.error;
                                           });
        else if (route == "sms")
            f.gateway->sendSms("0712345678", "Receipt RCP-1: KES 150", sent);
        else if (route == "whatsapp")
            f.gateway->sendWhatsApp("0712345678", "Receipt RCP-1: KES 150", false, sent);
        else
            f.gateway->sendEmail("amina@example.com", "Invoice INV-1", "<p>KES 150</p>", sent);
    }

private slots:
    void initTestCase() { QVERIFY(f.start()); }
    // Qt Test runs init before each data row too, so a row starts without the route and the
    // request counts of the one before.
    void init() { f.resetForCharges(); }
    void cleanupTestCase() { f.stop(); }

    void lostPaystackReplyIsLookedUpNotSentAgain()
    {
        f.gateway->setActiveMpesaProvider(QStringLiteral("paystack"));
        f.server->setReply(kHangupCharge, Reply::closeWithoutAnswer());
        // The gateway's reference is not known in advance, so the handler matches the look-up by
        // its prefix. Other paths it handles get a 404.
        f.server->setHandler([](const Request& req) {
            if (req.path.startsWith(kVerifyPrefix))
                return Reply::json(200, {{"status", true}, {"data", QJsonObject{{"status", "ongoing"}}}});
            return Reply::json(404, {{"status", false}});
        });
        ChargeRecord r;
        f.gateway->promptCustomerMpesa(150, "KES", "0712345678", "amina@duka.example", "Duka", r.callback());
        QVERIFY(r.waitForCall(8000));
        QTest::qWait(300); // a resend below the gateway would arrive in this time
        QCOMPARE(r.calls, 1);
        QCOMPARE(f.server->requestCount(kHangupCharge), 1);
        // The log has to hold the charge and one look-up, nothing else. QCOMPARE leaves the
        // function on a mismatch, so first() and at(1) below are reached only with two entries.
        const QList<Request>& seen = f.server->requests();
        QCOMPARE(seen.size(), 2);
        const QString reference = seen.first().json().value("reference").toString();
        QVERIFY(!reference.isEmpty());
        QCOMPARE(seen.at(1).method, QByteArray("GET"));
        // The look-up has to name the very reference found in the charge body: a charge sent with
        // "abc" is asked for at /transaction/verify/abc.
        QCOMPARE(seen.at(1).path, kVerifyPrefix + reference);
        // Still possibly prompting under the first reference: handed back, no second charge.
        QVERIFY2(r.last.success, qPrintable(r.last.error));
        QCOMPARE(r.last.providerRef, reference);
    }

    void eachRequestLeavesOncePerAttempt_data()
    {
        QTest::addColumn<QString>("route");
        QTest::addColumn<QString>("path");
        QTest::newRow("Daraja STK push") << "daraja" << kDarajaStk;
        QTest::newRow("managed gateway STK push") << "managed" << kHangupInitiate;
        QTest::newRow("SMS") << "sms" << kSms;
        QTest::newRow("WhatsApp") << "whatsapp" << kWhatsApp;
        QTest::newRow("e-mail through its API") << "email api" << kMailApi;
        QTest::newRow("e-mail through the cloud relay") << "email relay" << kMailRelay;
    }
    void eachRequestLeavesOncePerAttempt()
    {
        QFETCH(QString, route);
        QFETCH(QString, path);
        setUpRoute(route);
        f.server->setReply(path, Reply::closeWithoutAnswer());
        // ok starts as true so that the check below passes only if the callback really wrote a
        // failure.
        bool done = false, ok = true;
        QString error;
        start(route, &done, &ok, &error);
        QVERIFY(QTest::qWaitFor([&] { return done; }, 8000));
        QTest::qWait(300);
        // Counted by path, so Daraja's token request does not disturb the count of its push.
        QCOMPARE(f.server->requestCount(path), 1);
        // Nothing claims that it went through, and the person at the till is told something.
        QVERIFY(!ok);
        // Trimmed first, so a message made of blanks does not count as one.
        QVERIFY(!error.trimmed().isEmpty());
    }
};

ZUVENIKA_TEST_GUILESS_MAIN(TstGatewayHangUp)
#include "tst_gatewayhangup.moc"
