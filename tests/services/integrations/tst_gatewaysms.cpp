// Message templates and SMS through the gateway against a loopback stand-in of MSpace: the request,
// its replies, the SMS credit, the refusals, the switched-off channel, the limit of open requests,
// the network gate and where the API key may go.
#include "TestRegistry.h"
#include "GatewayFixture.h"
#include "RefusingPort.h"
#include "ScopedLoopbackOnly.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>

using namespace zuvenika;
using namespace zuvenika::test;

namespace {

using Reply = LoopbackHttpServer::Reply;

// Replies are set and requests are looked up by these two paths, so they have to equal what the
// gateway appends to the base address.
const char kSendPath[] = "/smsapi/v2/sendtext";
const char kBalancePath[] = "/smsapi/v2/balance";
// A distinctive text, so that a search of an error message for the key cannot match by chance.
const QString kApiKey = QStringLiteral("ms-key-7f3a9c21");
// Compared in full with the gateway's error, so a change of wording there has to be made here too.
// The same goes for the switched-off text below.
const QString kMissingSettings =
    QStringLiteral("Enter your MSpace Username, Sender ID, and API Key in Settings -> SMS, WhatsApp & M-Pesa.");
const QString kSwitchedOff =
    QStringLiteral("SMS sending is switched off in Settings -> SMS, WhatsApp & M-Pesa; nothing was sent.");

} // namespace

// Drives the gateway as the application would and looks at both ends: what the loopback server
// received, and what the callback reported. A refusal reaches the callback before the call
// returns, while a reply needs the event loop, so those tests wait for it. init() stores valid
// credentials with stray spaces around them, so every request made with them also shows that they
// are trimmed. Tests that need other settings replace them after that.
class TstGatewaySms : public QObject
{
    Q_OBJECT

    GatewayFixture f;

    // Sends one message and gives back what its callback recorded. The result of the wait is not
    // passed on, so callers check that calls is 1 before they trust the other members.
    DispatchRecord sendAndWait(const QString& phone, const QString& text)
    {
        DispatchRecord r;
        f.gateway->sendSms(phone, text, r.callback());
        r.waitForCall();
        return r;
    }

private slots:
    // Tanzania on purpose: a local number then becomes 255..., which cannot be confused with the
    // 254 used when no country is known.
    void initTestCase() { QVERIFY(f.start("TZ")); }
    void init()
    {
        f.reset();
        f.setSms(" duka_user ", " DUKA ", " " + kApiKey + " ");
    }
    void cleanupTestCase() { f.stop(); }

    void templatesAreFilled_data()
    {
        QTest::addColumn<QString>("templ");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("shop");
        QTest::addColumn<QString>("text");

        // The ends of the name are trimmed but its inner double space stays, and the first name is
        // the part before the first space.
        QTest::newRow("all three") << "Hi {first_name}, {name} of {shop}" << " Amina  Wanjiru " << " Duka "
                                   << "Hi Amina, Amina  Wanjiru of Duka";
        // A blank name is replaced before the first name is taken from it, so "Valued" is simply
        // the first word of "Valued Customer".
        QTest::newRow("blank name and shop") << "{name}/{first_name}/{shop}" << "  " << ""
                                             << "Valued Customer/Valued/Our Store";
        QTest::newRow("any letter case") << "{Name} {FIRST_NAME} {ShOp}" << "Otieno" << "Duka" << "Otieno Otieno Duka";
        // Braces with an unknown name are left as they stand, neither emptied nor treated as an
        // error.
        QTest::newRow("other braces stay") << "{name} has {balance} and {points}" << "Otieno" << "Duka"
                                           << "Otieno has {balance} and {points}";
        // The name goes in before the shop is replaced, so a placeholder inside the name is filled
        // as well: "{name}" becomes "Mr {shop}" and then "Mr Duka". Changing the order of the
        // replacements would change this result.
        QTest::newRow("placeholder inside the name") << "{name}" << "Mr {shop}" << "Duka" << "Mr Duka";
        QTest::newRow("repeated") << "{shop}{shop}" << "" << "D" << "DD";
    }
    void templatesAreFilled()
    {
        QFETCH(QString, templ);
        QFETCH(QString, name);
        QFETCH(QString, shop);
        QFETCH(QString, text);
        QCOMPARE(IntegrationGateway::renderMessageTemplate(templ, name, shop), text);
    }

    void payloadHoldsTheFourMembers()
    {
        MSpaceSmsConfig c;
        c.username = " u ";
        c.senderId = " S ";
        c.apiKey = "k";
        // No business country is passed here, so the local number gets 254. Username and sender ID
        // are trimmed while the message keeps its spaces, and the API key is not part of the body.
        const QJsonObject body = IntegrationGateway::buildMSpaceSmsPayload(c, "0712 345 678", "  Hi  ");
        QCOMPARE(body, (QJsonObject{{"username", "u"}, {"senderId", "S"}, {"recipient", "254712345678"}, {"message", "  Hi  "}}));
    }

    void sendTextRequestIsExact()
    {
        f.server->setReply(kSendPath, Reply::json(200, {{"messageId", "m-1"}}));
        const DispatchRecord r = sendAndWait("0712 345 678", " Asante! Receipt RCP-1 ");
        QCOMPARE(r.calls, 1);
        // Prints the gateway's own error when the send fails, which says more than a bare false.
        QVERIFY2(r.ok, qPrintable(r.error));
        QCOMPARE(r.message, QStringLiteral("m-1"));

        QCOMPARE(f.server->requestCount(), 1);
        const auto* req = f.server->lastRequest(kSendPath);
        QVERIFY(req);
        QCOMPARE(req->method, QByteArray("POST"));
        // The header holds the key without the spaces that init() put around it.
        QCOMPARE(req->header("apikey"), kApiKey.toUtf8());
        QCOMPARE(req->header("content-type"), QByteArray("application/json"));
        QCOMPARE(req->header("accept"), QByteArray("application/json"));
        // The version is written out, so this line has to change together with the gateway's user
        // agent.
        QCOMPARE(req->header("user-agent"), QByteArray("ZuvenikaRovez-Desktop/1.7.9"));
        // Lower-cased first because the value of this header is not case-sensitive in HTTP.
        QCOMPARE(req->header("connection").toLower(), QByteArray("close"));
        QVERIFY(!req->hasHeader("authorization"));
        QVERIFY(req->query.isEmpty());
        // A Tanzanian business: the local number gets 255; the message is sent untrimmed.
        QCOMPARE(req->body, QByteArray(R"({"message":" Asante! Receipt RCP-1 ","recipient":"255712345678",)"
                                       R"("senderId":"DUKA","username":"duka_user"})"));
    }

    void sendTextRepliesAreJudged_data()
    {
        QTest::addColumn<Reply>("reply");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<QString>("text"); // message when ok, error otherwise

        // Status 200 is enough for success even when the body cannot be read as JSON; the message
        // is then a plain "Sent".
        QTest::newRow("200, not JSON") << Reply::raw(200, "queued", "text/plain") << true << "Sent";
        QTest::newRow("200, empty") << Reply::empty(200) << true << "Sent";
        QTest::newRow("200, message array with an id")
            << Reply::json(200, {{"message", QJsonArray{QJsonObject{{"messageId", "MSP-991"}, {"statusDescription", "Queued"}}}}})
            << true << "MSP-991";
        // The id is the number 42 and not a text, so it is passed over and the description is
        // used.
        QTest::newRow("200, message array with a description")
            << Reply::json(200, {{"message", QJsonArray{QJsonObject{{"messageId", 42}, {"statusDescription", "Queued"}}}}})
            << true << "Queued";
        QTest::newRow("200, message array without either")
            << Reply::json(200, {{"message", QJsonArray{QJsonObject{}}}}) << true << "Sent via MSpace";
        // An empty array does not end the search: the id at the top level is tried next.
        QTest::newRow("200, empty message array, top-level id")
            << Reply::json(200, {{"message", QJsonArray{}}, {"messageId", "top-1"}}) << true << "top-1";
        QTest::newRow("200, object without an id") << Reply::json(200, {{"status", "ok"}}) << true << "Sent via MSpace";
        QTest::newRow("401, empty") << Reply::empty(401) << false << "MSpace SMS request failed (HTTP 401)";
        // Both texts are present, and error wins over message.
        QTest::newRow("400, error text") << Reply::json(400, {{"error", "Sender ID not approved"}, {"message", "m"}})
                                         << false << "Sender ID not approved";
        QTest::newRow("422, message text") << Reply::json(422, {{"message", "Recipient invalid"}}) << false
                                           << "Recipient invalid";
        // The error member is a number, so neither member gives a text and the body itself is
        // reported.
        QTest::newRow("500, object without texts") << Reply::json(500, {{"error", 7}}) << false << R"({"error":7})";
        QTest::newRow("503, plain text trimmed") << Reply::raw(503, "  down for maintenance \n", "text/plain") << false
                                                 << "down for maintenance";
        // A service may quote the key in its refusal. The gateway has to cut it out, because this
        // text is handed to the caller.
        QTest::newRow("403, key echoed back")
            << Reply::json(403, {{"error", "API key " + kApiKey + " is not valid"}}) << false
            << "API key [hidden] is not valid";
        // Built by a lambda called on the spot, since the extra header has to be added to the
        // reply before it goes into the row. The redirect itself is reported as a failure.
        QTest::newRow("redirect is not followed")
            << [] { Reply r = Reply::empty(302); r.headers.append(qMakePair(QByteArray("Location"), QByteArray("/elsewhere"))); return r; }()
            << false << "MSpace SMS request failed (HTTP 302)";
    }
    void sendTextRepliesAreJudged()
    {
        QFETCH(Reply, reply);
        QFETCH(bool, ok);
        QFETCH(QString, text);
        f.server->setReply(kSendPath, reply);
        const DispatchRecord r = sendAndWait("0712345678", "Hello");
        QCOMPARE(r.calls, 1);
        QCOMPARE(r.ok, ok);
        QCOMPARE(ok ? r.message : r.error, text);
        // Exactly one of the two texts may be filled: a success carries no error and a failure no
        // message.
        QVERIFY((ok ? r.error : r.message).isEmpty());
        QCOMPARE(f.server->requestCount(), 1); // a redirect's target is never asked
    }

    void unreachableServiceReportsStatusZero()
    {
        // Held bound and never listened on: no server started beside this test can take it.
        const quint16 deadPort = RefusingPort::forTheRun();
        // Zero would mean that no port could be held, and the address built from it would test
        // nothing.
        QVERIFY(deadPort);
        f.pointServicesAt(QStringLiteral("http://127.0.0.1:%1").arg(deadPort));
        const DispatchRecord r = sendAndWait("0712345678", "Hello");
        QCOMPARE(r.calls, 1);
        QVERIFY(!r.ok);
        // No HTTP reply arrived, so there is no status to report and 0 stands in its place.
        QCOMPARE(r.error, QStringLiteral("MSpace SMS request failed (HTTP 0)"));
    }

    // The rows with two things wrong fix the order of the checks: the switch comes first, then the
    // phone number, then the settings. A user whose channel is off is told that, and not sent to
    // correct a number.
    void refusalsSendNothing_data()
    {
        QTest::addColumn<QString>("phone");
        QTest::addColumn<QString>("username");
        QTest::addColumn<QString>("senderId");
        QTest::addColumn<QString>("apiKey");
        QTest::addColumn<bool>("enabled");
        QTest::addColumn<QString>("error");

        QTest::newRow("phone of letters, settings missing too") << "no phone" << "" << "" << "" << true
                                                                << "Invalid customer phone number.";
        QTest::newRow("empty phone") << "" << "u" << "S" << "k" << true << "Invalid customer phone number.";
        // Two spaces count as missing, because the sender ID is trimmed before it is checked.
        QTest::newRow("no sender id") << "0712345678" << "u" << "  " << "k" << true << kMissingSettings;
        QTest::newRow("no username") << "0712345678" << "" << "S" << "k" << true << kMissingSettings;
        QTest::newRow("no API key") << "0712345678" << "u" << "S" << " " << true << kMissingSettings;
        QTest::newRow("switched off, everything filled in") << "0712345678" << "u" << "S" << "k" << false << kSwitchedOff;
        QTest::newRow("switched off, bad phone") << "x" << "u" << "S" << "k" << false << kSwitchedOff;
    }
    void refusalsSendNothing()
    {
        QFETCH(QString, phone);
        QFETCH(QString, username);
        QFETCH(QString, senderId);
        QFETCH(QString, apiKey);
        QFETCH(bool, enabled);
        QFETCH(QString, error);
        f.setSms(username, senderId, apiKey, enabled);
        DispatchRecord r;
        f.gateway->sendSms(phone, "Hello", r.callback());
        // A refusal runs the callback inside sendSms, so there is no wait before this line.
        QCOMPARE(r.calls, 1); // before the call returned
        QVERIFY(!r.ok);
        QCOMPARE(r.error, error);
        QVERIFY(r.message.isEmpty());
        // Gives a request sent by mistake, or a second callback, time to show up before the counts
        // are read.
        QTest::qWait(50);
        QCOMPARE(f.server->requestCount(), 0);
        QCOMPARE(r.calls, 1);
    }

    // What the checkout's receipt send relies on: a switched-off channel says so and sends nothing;
    // switched on, the receipt reaches the service. No callback is needed.
    void receiptGoesOutOnlyWhileTheChannelIsOn()
    {
        f.server->setReply(kSendPath, Reply::json(200, {{"messageId", "r-1"}}));
        const QString receipt = QStringLiteral("Thank you for shopping at Mama Mboga Stores! Receipt RCP-202601-0001: KES 450.00 (Cash).");
        f.setSms("duka_user", "DUKA", kApiKey, false);
        DispatchRecord off;
        f.gateway->sendSms("0712345678", receipt, off.callback());
        QCOMPARE(off.error, kSwitchedOff);
        // An empty callback has to be accepted when the send is refused; the call further down
        // does the same for one that goes out.
        f.gateway->sendSms("0712345678", receipt, {});
        QTest::qWait(100);
        QCOMPARE(f.server->requestCount(), 0);

        f.setSms("duka_user", "DUKA", kApiKey, true);
        f.gateway->sendSms("0712345678", receipt, {});
        // Without a callback, the request arriving at the server is the one sign that the message
        // left.
        QVERIFY(f.server->waitForRequests(1));
        QCOMPARE(f.server->lastRequest(kSendPath)->json().value("message").toString(), receipt);
        QCOMPARE(f.server->lastRequest(kSendPath)->json().value("recipient").toString(), QStringLiteral("255712345678"));
    }

    void balanceRepliesInTheirShapes_data()
    {
        QTest::addColumn<Reply>("reply");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<QString>("text");
        // A JSON number is rounded to whole units, 1234.6 to 1235, whereas a balance given as text
        // is passed on as written, "1,200" with its comma.
        QTest::newRow("number rounded") << Reply::json(200, {{"balance", 1234.6}}) << true << "1235 SMS units";
        QTest::newRow("number as text") << Reply::json(200, {{"balance", "87"}}) << true << "87 SMS units";
        QTest::newRow("smsBalance text") << Reply::json(200, {{"smsBalance", "1,200"}}) << true << "1,200 SMS units";
        QTest::newRow("smsBalance number") << Reply::json(200, {{"smsBalance", 40}}) << true << "40 SMS units";
        // A body that is not JSON is shown trimmed and without the words "SMS units", since
        // nothing tells what it counts.
        QTest::newRow("plain text") << Reply::raw(200, " 350\n", "text/plain") << true << "350";
        QTest::newRow("failure with text") << Reply::raw(401, " Invalid credentials ", "text/plain") << false
                                           << "Invalid credentials";
        QTest::newRow("failure, empty") << Reply::empty(500) << false
                                        << "Unable to verify MSpace balance (check Username & API Key).";
    }
    void balanceRepliesInTheirShapes()
    {
        QFETCH(Reply, reply);
        QFETCH(bool, ok);
        QFETCH(QString, text);
        f.setSms(" duka_user ", "", kApiKey); // the sender id is not needed here
        f.server->setReply(kBalancePath, reply);
        DispatchRecord r;
        f.gateway->checkMSpaceBalance(r.callback());
        QVERIFY(r.waitForCall());
        QCOMPARE(r.ok, ok);
        QCOMPARE(ok ? r.message : r.error, text);
        const auto* req = f.server->lastRequest(kBalancePath);
        QVERIFY(req);
        QCOMPARE(req->method, QByteArray("POST"));
        QCOMPARE(req->header("apikey"), kApiKey.toUtf8());
        QCOMPARE(req->header("accept"), QByteArray("application/json"));
        // The username is the whole body; the key travels in the header, as it does for a message.
        QCOMPARE(req->body, QByteArray(R"({"username":"duka_user"})"));
    }

    // Here the key is the missing part, and the refusal again comes at once and leaves the server
    // untouched.
    void balanceNeedsUsernameAndKey()
    {
        f.setSms("duka_user", "DUKA", "");
        DispatchRecord r;
        f.gateway->checkMSpaceBalance(r.callback());
        QCOMPARE(r.calls, 1);
        QCOMPARE(r.error, QStringLiteral("Enter your MSpace Username and API Key first."));
        QCOMPARE(f.server->requestCount(), 0);
    }

    void networkGateDecidesFirst_data()
    {
        QTest::addColumn<QString>("base"); // "" keeps the built-in service address
        QTest::addColumn<bool>("loopbackOnly");
        QTest::addColumn<QString>("errorHas");
        QTest::newRow("built-in service, loopback-only") << "" << true << "loopback-only";
        QTest::newRow("plain http to another host") << "http://sms.example.invalid" << false << "Plain http";
    }
    void networkGateDecidesFirst()
    {
        QFETCH(QString, base);
        QFETCH(bool, loopbackOnly);
        QFETCH(QString, errorHas);
        ScopedLoopbackOnly mode(loopbackOnly);
        f.db().removeSecret("mspace_sms_base_url");
        if (!base.isEmpty())
            f.setting("mspace_sms_base_url", base);
        // A balance check and a message have to pass the same gate, so each row tries both.
        for (bool balance : {false, true}) {
            DispatchRecord r;
            if (balance)
                f.gateway->checkMSpaceBalance(r.callback());
            else
                f.gateway->sendSms("0712345678", "Hello", r.callback());
            // The gate refuses before anything is sent, so the callback has already run.
            QCOMPARE(r.calls, 1);
            QVERIFY(!r.ok);
            QVERIFY2(r.error.contains(errorHas), qPrintable(r.error));
            // The refusal may describe the address but must not carry the key along.
            QVERIFY2(!r.error.contains(kApiKey), qPrintable(r.error));
        }
    }

    // The limit holds across services: the network layer keeps a pool per address of its own, so
    // WhatsApp requests to a second stand-in show whether they really wait for the SMS ones.
    void noMoreThanSixRequestsOpen()
    {
        // Held by a pointer so that it can be taken down in the middle of the test, which ends its
        // open requests.
        auto whatsApp = std::make_unique<LoopbackHttpServer>();
        QVERIFY(whatsApp->listen());
        whatsApp->setReply("/v19.0/1055/messages", Reply::noAnswer());
        f.setting("whatsapp_api_base_url", whatsApp->baseUrl());
        WhatsAppChannelConfig wa;
        wa.phoneNumberId = "1055";
        wa.accessToken = "EAAG-token";
        f.gateway->saveWhatsAppConfig(wa);
        f.server->setReply(kSendPath, Reply::noAnswer());

        // Given its full size at once: adding records later could move those whose callbacks are
        // still pending.
        QList<DispatchRecord> records(12);
        // Twelve sends in a fixed order: six SMS take all the places, then four WhatsApp messages
        // and two more SMS have to wait. With a limit per service, the WhatsApp messages would go
        // out at once.
        for (int i = 0; i < 6; ++i)
            f.gateway->sendSms("0712345678", "Broadcast", records[i].callback());
        for (int i = 6; i < 10; ++i)
            f.gateway->sendWhatsApp("0712345678", "Broadcast", false, records[i].callback());
        for (int i = 10; i < 12; ++i)
            f.gateway->sendSms("0712345678", "Broadcast", records[i].callback());
        QVERIFY(f.server->waitForRequests(6));
        QTest::qWait(300);
        // The loops above are written for a limit of six. If the constant changes, their bounds
        // and the number waited for have to change with it.
        QCOMPARE(f.server->requestCount(), IntegrationGateway::kMaxMessagesInFlight);
        QCOMPARE(whatsApp->requestCount(), 0);
        for (const DispatchRecord& r : records)
            QCOMPARE(r.calls, 0);

        // The SMS stand-in goes away: its six requests fail and the six waiting ones leave, the
        // last two SMS to an address where nobody listens any more.
        f.server.reset();
        // The four arriving now shows that a failed request gives its place to a waiting one,
        // across services.
        QVERIFY(whatsApp->waitForRequests(4));
        QVERIFY(QTest::qWaitFor([&] { return records[10].calls > 0 && records[11].calls > 0; }, 10000));
        for (int i = 0; i < 6; ++i)
            QCOMPARE(records[i].calls, 1);
        // They were sent but stay unanswered, so their callbacks must not have run yet.
        for (int i = 6; i < 10; ++i)
            QCOMPARE(records[i].calls, 0);

        whatsApp.reset(); // ends the four WhatsApp requests
        QVERIFY(QTest::qWaitFor([&] {
            return std::all_of(records.begin(), records.end(), [](const DispatchRecord& r) { return r.calls > 0; });
        }, 10000));
        QTest::qWait(50);
        // Failing or waiting, each message is reported exactly once; the short wait before this
        // gives a second report time to appear.
        for (const DispatchRecord& r : records) {
            QCOMPARE(r.calls, 1);
            QVERIFY(!r.ok);
        }
        // The tests that follow use the fixture's server, so a listening one has to be put back in
        // place of the one taken down.
        f.server = std::make_unique<LoopbackHttpServer>();
        QVERIFY(f.server->listen());
    }

    // Twenty at once: each waits its turn and each callback gets the reply to its own message.
    void everyQueuedMessageGetsItsOwnReply()
    {
        // Sends each message's own text back as its id, which lets a callback tell whether it got
        // the reply to its own message or to another.
        f.server->setHandler([](const LoopbackHttpServer::Request& req) {
            return Reply::json(200, {{"messageId", "id-" + req.json().value("message").toString()}});
        });
        int answered = 0;
        QStringList mismatched;
        for (int i = 0; i < 20; ++i) {
            const QString text = QString::number(i);
            // The text is captured by copy because the callback runs after this turn of the loop
            // has ended; the two counters are captured by reference and outlive the wait below.
            f.gateway->sendSms("0712345678", text, [&answered, &mismatched, text](bool ok, const QString& m, const QString&) {
                ++answered;
                if (!ok || m != "id-" + text)
                    mismatched << text;
            });
        }
        QVERIFY(QTest::qWaitFor([&] { return answered == 20; }, 10000));
        QVERIFY2(mismatched.isEmpty(), qPrintable(mismatched.join(',')));
        // Twenty is more than may be open at once, so this also shows that the queue empties
        // without losing or repeating a message.
        QCOMPARE(f.server->requestCount(kSendPath), 20);
    }

    void destroyedGatewayCallsNoOneBack()
    {
        f.server->setReply(kSendPath, Reply::noAnswer());
        DispatchRecord r;
        for (int i = 0; i < 8; ++i) // six open, two waiting
            f.gateway->sendSms("0712345678", "Hello", r.callback());
        // Makes sure that the first six are really open, so both an open request and a waiting one
        // are present when the gateway goes.
        QVERIFY(f.server->waitForRequests(6));
        // The new gateway is built first, and the assignment then destroys the old one. The
        // network object in f.api stays alive throughout, so a request that ends late must not
        // reach a callback of the old gateway.
        f.gateway = std::make_unique<IntegrationGateway>(&f.db(), f.api.get());
        QTest::qWait(200);
        // Neither the six open messages nor the two waiting ones are reported as failed:
        // destroying the gateway drops their callbacks.
        QCOMPARE(r.calls, 0);
    }
};

ZUVENIKA_TEST_GUILESS_MAIN(TstGatewaySms)
#include "tst_gatewaysms.moc"
