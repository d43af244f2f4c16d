// WhatsApp through the gateway: the Cloud API request against a loopback stand-in and its replies,
// and the click-to-chat link, which counts as opened for sending by hand and only when it opened.
#include "TestRegistry.h"
#include "GatewayFixture.h"
#include "RecordingUrlHandler.h"
#include "ScopedLoopbackOnly.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QTest>
#include <QUrlQuery>

using namespace zuvenika;
using namespace zuvenika::test;

namespace {

using Reply = LoopbackHttpServer::Reply;

// A value easy to recognise, so that tests can also look for it where it must not appear: in an
// error text or in a chat link.
const QString kToken = QStringLiteral("EAAGtoken9b1c");
// Compared as a whole sentence; both switched-off rows of refusals() expect exactly this text,
// whether or not the Cloud API is set up.
const QString kWhatsAppOff =
    QStringLiteral("WhatsApp sending is switched off in Settings -> SMS, WhatsApp & M-Pesa; nothing was sent.");

} // namespace

// One fixture serves the whole run: its loopback server takes the place of the API host, and
// f.gateway is the object under test. A test saves a configuration, sends one message, then reads
// the outcome from three places: the DispatchRecord behind the callback, the requests the server
// saw, and the links the RecordingUrlHandler caught.
class TstGatewayWhatsApp : public QObject
{
    Q_OBJECT

    GatewayFixture f;

    // Saves through the gateway itself, so the tests also cover what happens to the typed values
    // between saving and sending. An empty id or token stands for a channel that is not completely
    // set up.
    void setWhatsApp(const QString& phoneNumberId, const QString& token, bool enabled = true)
    {
        WhatsAppChannelConfig c;
        c.enabled = enabled;
        c.phoneNumberId = phoneNumberId;
        c.accessToken = token;
        c.businessPhone = "0700000000";
        f.gateway->saveWhatsAppConfig(c);
    }

private slots:
    // With the country "UG" the local number 0772 123 456 has to come out as 256772123456: blanks
    // dropped and the leading 0 replaced by 256.
    void initTestCase() { QVERIFY(f.start("UG")); }
    // Qt Test calls this before every test and every data row. The tests count requests from zero
    // and some remove base URLs, so nothing of one row may reach the next.
    void init() { f.reset(); }
    void cleanupTestCase() { f.stop(); }

    void cloudApiRequestIsExact()
    {
        // The blanks around both values are deliberate: the path and the Authorization header
        // below are expected without them.
        setWhatsApp(" 1055667788 ", " " + kToken + " ");
        f.server->setReply("/v19.0/1055667788/messages",
                           Reply::json(200, {{"messages", QJsonArray{QJsonObject{{"id", "wamid.HBg1"}}}}}));
        // Must exist before the send, since a link opened earlier would not be recorded.
        RecordingUrlHandler desktop;
        DispatchRecord r;
        // The fallback is allowed, but a complete Cloud API setup is used.
        f.gateway->sendWhatsApp("0772 123 456", "Your order is ready & paid", true, r.callback());
        QVERIFY(r.waitForCall());
        QVERIFY2(r.ok, qPrintable(r.error));
        QCOMPARE(r.message, QStringLiteral("wamid.HBg1"));
        QVERIFY(desktop.urls().isEmpty());

        // Looked up by the exact path, so a request sent to any other path fails the null check on
        // the next line before it is dereferenced.
        const auto* req = f.server->lastRequest("/v19.0/1055667788/messages");
        QVERIFY(req);
        QCOMPARE(req->method, QByteArray("POST"));
        QCOMPARE(req->header("authorization"), ("Bearer " + kToken).toUtf8());
        QCOMPARE(req->header("content-type"), QByteArray("application/json"));
        QCOMPARE(req->header("user-agent"), QByteArray("ZuvenikaRovez-Desktop/1.7.9"));
        QCOMPARE(req->header("connection").toLower(), QByteArray("close"));
        QVERIFY(req->query.isEmpty());
        // A byte-for-byte comparison works because QJsonObject keeps its keys sorted:
        // messaging_product, recipient_type, text, to, type. The "&" stays as typed, since JSON
        // needs no escape for it.
        QCOMPARE(req->body, QByteArray(R"({"messaging_product":"whatsapp","recipient_type":"individual",)"
                                       R"("text":{"body":"Your order is ready & paid","preview_url":false},)"
                                       R"("to":"256772123456","type":"text"})"));
    }

    void cloudApiRepliesAreJudged_data()
    {
        // The column "text" has two uses: the callback's message where "ok" is true and its error
        // where it is false.
        QTest::addColumn<Reply>("reply");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<QString>("text");
        // The HTTP status alone decides success. The message id is a bonus: where none can be
        // read, the fixed text "WhatsApp Sent" takes its place.
        QTest::newRow("200 without messages") << Reply::json(200, {{"contacts", QJsonArray{}}}) << true << "WhatsApp Sent";
        QTest::newRow("200, empty messages") << Reply::json(200, {{"messages", QJsonArray{}}}) << true << "WhatsApp Sent";
        QTest::newRow("200, id not text")
            << Reply::json(200, {{"messages", QJsonArray{QJsonObject{{"id", 5}}}}}) << true << "WhatsApp Sent";
        // An unreadable body with status 200 still counts as sent; reporting a failure here would
        // invite the user to send the same message twice.
        QTest::newRow("200, not JSON") << Reply::raw(200, "ok", "text/plain") << true << "WhatsApp Sent";
        QTest::newRow("400 with the API's message")
            << Reply::json(400, {{"error", QJsonObject{{"message", "(#131030) Recipient not in allowed list"}}}})
            << false << "(#131030) Recipient not in allowed list";
        // The API may quote the token back, and the error text is shown to people, so the token
        // inside it is replaced by "[hidden]" while the rest of the message stays.
        QTest::newRow("401 echoing the token")
            << Reply::json(401, {{"error", QJsonObject{{"message", "Invalid OAuth access token " + kToken}}}})
            << false << "Invalid OAuth access token [hidden]";
        // A "message" at the top level is not taken for the API's error; it is read from inside
        // "error", and otherwise the general text is used.
        QTest::newRow("500 without an error object") << Reply::json(500, {{"message", "x"}}) << false
                                                     << "WhatsApp API request failed.";
        QTest::newRow("502 not JSON") << Reply::raw(502, "<html>", "text/html") << false << "WhatsApp API request failed.";
    }
    void cloudApiRepliesAreJudged()
    {
        QFETCH(Reply, reply);
        QFETCH(bool, ok);
        QFETCH(QString, text);
        setWhatsApp("1055", kToken);
        f.server->setReply("/v19.0/1055/messages", reply);
        DispatchRecord r;
        f.gateway->sendWhatsApp("0772123456", "Hi", false, r.callback());
        QVERIFY(r.waitForCall());
        // Compared before the text, so that a wrong verdict is reported as such and not as a
        // puzzling difference between two strings.
        QCOMPARE(r.ok, ok);
        QCOMPARE(ok ? r.message : r.error, text);
    }

    // A typed id with slashes or a query stays one path segment at the API's own address.
    void phoneNumberIdCannotRedirectTheRequest()
    {
        // Pasted unescaped into the URL, this id would climb out of /v19.0/ with its ".." segments
        // and turn the rest into a query.
        setWhatsApp("10/../../admin?x=1", kToken);
        // A handler that answers any path is used instead of a reply for one path, so that the
        // request is caught wherever it goes.
        f.server->setHandler([](const LoopbackHttpServer::Request&) { return Reply::json(200, {}); });
        DispatchRecord r;
        f.gateway->sendWhatsApp("0772123456", "Hi", false, r.callback());
        QVERIFY(r.waitForCall());
        const auto* req = f.server->lastRequest();
        QVERIFY(req);
        QVERIFY(req->query.isEmpty());
        QVERIFY2(req->path.startsWith("/v19.0/10%2F") && req->path.endsWith("/messages"), qPrintable(req->path));
        // The three slashes are those before "v19.0", before the id and before "messages". The
        // slashes typed in the id must arrive as %2F, or the count would be higher.
        QCOMPARE(req->path.count('/'), 3);
    }

    void chatLinkOpensForSendingByHand_data()
    {
        QTest::addColumn<QString>("phoneNumberId");
        QTest::addColumn<QString>("token");
        // Each row lacks the id, the token or both, and the Cloud API needs the two together, so
        // the allowed fallback is what has to be used.
        QTest::newRow("nothing set up") << "" << "";
        QTest::newRow("token only") << "" << kToken;
        QTest::newRow("id only") << "1055" << "";
    }
    void chatLinkOpensForSendingByHand()
    {
        QFETCH(QString, phoneNumberId);
        QFETCH(QString, token);
        setWhatsApp(phoneNumberId, token);
        RecordingUrlHandler desktop;
        // Holds what a badly built link would damage: "&" and "#" would end the text early, "+"
        // and the line break could change, and the literal "%20" would become a blank if decoded
        // twice.
        const QString message = QStringLiteral("Habari Amina,\nyour balance: KES 1,200 & 50% off + more #deal %20");
        DispatchRecord r;
        f.gateway->sendWhatsApp("0772 123 456", message, true, r.callback());
        QCOMPARE(r.calls, 1); // before the call returned
        QVERIFY2(r.ok, qPrintable(r.error));
        QVERIFY(r.message.startsWith("Opened in WhatsApp"));
        QVERIFY2(r.message.contains("not sent yet"), qPrintable(r.message)); // opened, not sent
        QCOMPARE(desktop.urls().size(), 1);
        const QUrl link = desktop.urls().first();
        // The number stands in the path as bare digits with the country code, and the page's
        // address comes from the fixture's server and not from the built-in one.
        QCOMPARE(link.toString(QUrl::RemoveQuery), f.server->baseUrl() + "/chat/256772123456");
        const QUrlQuery query(link);
        // An unescaped "&" in the message would have split it into a second item.
        QCOMPARE(query.queryItems().size(), 1);
        QCOMPARE(query.queryItemValue("text", QUrl::FullyDecoded), message);
        QVERIFY(!link.toString(QUrl::FullyEncoded).contains(kToken));
        // Opening the link is left to the desktop; the gateway itself makes no request for it.
        QCOMPARE(f.server->requestCount(), 0);
    }

    // Under loopback-only the built-in chat page may not open: nothing counts as opened or sent.
    void chatLinkThatDoesNotOpenIsAFailure()
    {
        // Without this stored address the gateway falls back to its built-in chat page, which is
        // not on loopback.
        f.db().removeSecret("whatsapp_chat_base_url");
        RecordingUrlHandler desktop;
        DispatchRecord r;
        f.gateway->sendWhatsApp("0772123456", "Hi", true, r.callback());
        QCOMPARE(r.calls, 1);
        QVERIFY(!r.ok);
        QVERIFY2(r.error.contains("nothing was sent") && r.error.contains("loopback-only"), qPrintable(r.error));
        QVERIFY(desktop.urls().isEmpty());
    }

    void refusals_data()
    {
        QTest::addColumn<QString>("phone");
        QTest::addColumn<bool>("configured");
        QTest::addColumn<bool>("enabled");
        QTest::addColumn<bool>("fallback");
        QTest::addColumn<QString>("error");
        // Everything else in this row is in order, so the refusal can come from the number alone.
        QTest::newRow("no digits") << "none" << true << true << true << "Invalid WhatsApp phone number.";
        QTest::newRow("not set up, no fallback") << "0772123456" << false << true << false
                                                 << "Enter WhatsApp Phone Number ID & Access Token in Settings.";
        // The switch stands above both ways of sending: neither a complete setup nor the allowed
        // link gets past it.
        QTest::newRow("switched off, Cloud API set up") << "0772123456" << true << false << true << kWhatsAppOff;
        QTest::newRow("switched off, link allowed") << "0772123456" << false << false << true << kWhatsAppOff;
    }
    void refusals()
    {
        QFETCH(QString, phone);
        QFETCH(bool, configured);
        QFETCH(bool, enabled);
        QFETCH(bool, fallback);
        QFETCH(QString, error);
        setWhatsApp(configured ? "1055" : "", configured ? kToken : "", enabled);
        RecordingUrlHandler desktop;
        DispatchRecord r;
        f.gateway->sendWhatsApp(phone, "Hi", fallback, r.callback());
        // A refusal is reported before sendWhatsApp() returns, so no waiting is needed here,
        // unlike for a reply from the server.
        QCOMPARE(r.calls, 1);
        QVERIFY(!r.ok);
        QCOMPARE(r.error, error);
        // Gives a request that was wrongly started time to arrive; without the wait the count of
        // zero would be read too early to mean anything.
        QTest::qWait(50);
        QCOMPARE(f.server->requestCount(), 0);
        QVERIFY(desktop.urls().isEmpty());
    }

    void gateRefusesTheBuiltInApiHost()
    {
        // Drops the fixture's address so that the built-in API host is used. The link is allowed
        // as a fallback, yet a complete setup whose host is refused has to end as a failure.
        f.db().removeSecret("whatsapp_api_base_url");
        setWhatsApp("1055", kToken);
        DispatchRecord r;
        f.gateway->sendWhatsApp("0772123456", "Hi", true, r.callback());
        QCOMPARE(r.calls, 1);
        QVERIFY(!r.ok);
        QVERIFY2(r.error.contains("loopback-only"), qPrintable(r.error));
        QVERIFY(!r.error.contains(kToken));
    }
};

// The class with Q_OBJECT is declared in this .cpp, so the .moc file has to be included after it
// to bring in its generated code.
ZUVENIKA_TEST_GUILESS_MAIN(TstGatewayWhatsApp)
#include "tst_gatewaywhatsapp.moc"
