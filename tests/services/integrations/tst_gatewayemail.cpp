// E-mail through the gateway by its three routes: the e-mail API and the cloud's mail relay
// against loopback stand-ins, and the mail program's link, which counts as opened, not sent.
#include "TestRegistry.h"
#include "GatewayFixture.h"
#include "RecordingUrlHandler.h"
#include "ScopedLoopbackOnly.h"

#include <QJsonObject>
#include <QTest>
#include <QUrlQuery>

using namespace zuvenika;
using namespace zuvenika::test;

namespace {

using Reply = LoopbackHttpServer::Reply;

const QString kMailKey = QStringLiteral("mail-key-55e1d0");
const char kRelayPath[] = "/zuvenika/api/integrations/dispatch-message";

} // namespace

class TstGatewayEmail : public QObject
{
    Q_OBJECT

    GatewayFixture f;

    void setEmail(const QString& apiKey, const QString& endpoint, bool enabled = true, const QString& fromName = "-",
                  const QString& fromEmail = "-")
    {
        EmailChannelConfig c = f.gateway->loadEmailConfig();
        c.enabled = enabled;
        c.apiKey = apiKey;
        c.apiEndpoint = endpoint;
        if (fromName != "-")
            c.fromName = fromName;
        if (fromEmail != "-")
            c.fromEmail = fromEmail;
        f.gateway->saveEmailConfig(c);
    }
    QString endpoint() const { return f.server->baseUrl() + "/mail/send"; }

private slots:
    void initTestCase() { QVERIFY(f.start()); }
    void init() { f.reset(); }
    void cleanupTestCase() { f.stop(); }

    void emailApiRequestIsExact_data()
    {
        QTest::addColumn<QString>("fromName");
        QTest::addColumn<QString>("fromEmail");
        QTest::addColumn<QString>("sentName");
        QTest::addColumn<QString>("sentFrom");
        QTest::newRow("business sender") << "-" << "-" << "Mama Mboga Stores" << "owner@mamamboga.example";
        QTest::newRow("own sender, trimmed") << " Duka Ltd " << " sales@duka.example " << "Duka Ltd" << "sales@duka.example";
        QTest::newRow("no sender") << "" << "" << "Zuvenika Rovez" << "*";
    }
    void emailApiRequestIsExact()
    {
        QFETCH(QString, fromName);
        QFETCH(QString, fromEmail);
        QFETCH(QString, sentName);
        QFETCH(QString, sentFrom);
        // Switched on, with a provider that names another route: a key still selects the API.
        setEmail(" " + kMailKey + " ", " " + endpoint() + " ", true, fromName, fromEmail);
        f.db().setAuthToken("cloud-bearer-abc"); // signed in too: the API still comes first
        f.server->setReply("/mail/send", Reply::json(202, {{"id", "e-1"}}));
        DispatchRecord r;
        f.gateway->sendEmail("  amina@example.com ", "Invoice INV-1 from Duka", "<p>Total: KES 1,200 & more</p>", r.callback());
        QVERIFY(r.waitForCall());
        QVERIFY2(r.ok, qPrintable(r.error));
        QCOMPARE(r.message, QStringLiteral("Email Dispatched"));

        const auto* req = f.server->lastRequest("/mail/send");
        QVERIFY(req);
        QCOMPARE(req->method, QByteArray("POST"));
        QCOMPARE(req->header("authorization"), ("Bearer " + kMailKey).toUtf8());
        QCOMPARE(req->header("apikey"), kMailKey.toUtf8());
        QCOMPARE(req->header("content-type"), QByteArray("application/json"));
        QCOMPARE(req->header("user-agent"), QByteArray("ZuvenikaRovez-Desktop/1.7.9"));
        QCOMPARE(req->header("connection").toLower(), QByteArray("close"));
        const QJsonObject body = req->json();
        QCOMPARE(body.size(), 5);
        QCOMPARE(body.value("to").toString(), QStringLiteral("amina@example.com"));
        QCOMPARE(body.value("from_name").toString(), sentName);
        if (sentFrom == "*") { // the product's own no-reply sender
            QVERIFY(body.value("from").toString().contains('@'));
            QVERIFY(body.value("from").toString() != QStringLiteral("owner@mamamboga.example"));
        } else {
            QCOMPARE(body.value("from").toString(), sentFrom);
        }
        QCOMPARE(body.value("subject").toString(), QStringLiteral("Invoice INV-1 from Duka"));
        QCOMPARE(body.value("html").toString(), QStringLiteral("<p>Total: KES 1,200 & more</p>"));
        QCOMPARE(f.server->requestCount(kRelayPath), 0);
    }

    void emailApiFailures_data()
    {
        QTest::addColumn<Reply>("reply");
        QTest::addColumn<QString>("error");
        QTest::newRow("long body cut to 180") << Reply::raw(500, QByteArray(500, 'x'), "text/plain") << QString(180, 'x');
        QTest::newRow("short body as it is") << Reply::raw(422, " bad sender ", "text/plain") << " bad sender ";
        QTest::newRow("empty body") << Reply::empty(503) << "";
        QTest::newRow("key echoed") << Reply::raw(401, ("key " + kMailKey + " refused").toUtf8(), "text/plain")
                                    << "key [hidden] refused";
    }
    void emailApiFailures()
    {
        QFETCH(Reply, reply);
        QFETCH(QString, error);
        setEmail(kMailKey, endpoint());
        f.server->setReply("/mail/send", reply);
        DispatchRecord r;
        f.gateway->sendEmail("amina@example.com", "S", "B", r.callback());
        QVERIFY(r.waitForCall());
        QVERIFY(!r.ok);
        QCOMPARE(r.error, error);
        QTest::qWait(50);
        QCOMPARE(f.server->requestCount(), 1); // no fall-back to another route
    }

    void emptyEndpointUsesTheBuiltInService()
    {
        setEmail(kMailKey, "");
        DispatchRecord r;
        f.gateway->sendEmail("amina@example.com", "S", "B", r.callback());
        QCOMPARE(r.calls, 1); // refused at once: the built-in service is not on this computer
        QVERIFY(!r.ok);
        const QUrl builtIn(IntegrationGateway::defaultEmailEndpoint());
        QCOMPARE(builtIn.path(), QStringLiteral("/v1/email/send"));
        QVERIFY2(r.error.contains(builtIn.host()) && r.error.contains("loopback-only"), qPrintable(r.error));
        QVERIFY(!r.error.contains(kMailKey));
    }

    void plainHttpElsewhereIsRefused()
    {
        ScopedLoopbackOnly mode(false);
        setEmail(kMailKey, "http://mail.example.invalid/v1/email/send");
        DispatchRecord r;
        f.gateway->sendEmail("amina@example.com", "S", "B", r.callback());
        QCOMPARE(r.calls, 1);
        QVERIFY2(r.error.contains("Plain http"), qPrintable(r.error));
    }

    void cloudRelayWhenSignedIn_data()
    {
        QTest::addColumn<QString>("token");
        QTest::addColumn<Reply>("reply");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("bearerSent");
        QTest::newRow("cloud session, relayed") << "cloud-bearer-abc" << Reply::json(200, {{"success", true}}) << true
                                                << "Sent via Zuvenika Cloud Mail" << true;
        QTest::newRow("cloud session, relay refuses")
            << "cloud-bearer-abc" << Reply::json(429, {{"message", "Daily e-mail limit reached"}}) << false
            << "Daily e-mail limit reached" << true;
        // A local sign-in also picks the relay; its token stays on this computer.
        QTest::newRow("local owner session") << "local-owner-session-9" << Reply::json(401, {{"error", "Sign in to the cloud"}})
                                             << false << "Sign in to the cloud" << false;
    }
    void cloudRelayWhenSignedIn()
    {
        QFETCH(QString, token);
        QFETCH(Reply, reply);
        QFETCH(bool, ok);
        QFETCH(QString, text);
        QFETCH(bool, bearerSent);
        QVERIFY(f.db().setAuthToken(token));
        f.server->setReply(kRelayPath, reply);
        RecordingUrlHandler desktop;
        DispatchRecord r;
        f.gateway->sendEmail(" amina@example.com ", " Statement ", "Balance: KES 300", r.callback());
        QVERIFY(r.waitForCall());
        QCOMPARE(r.ok, ok);
        QCOMPARE(ok ? r.message : r.error, text);
        QVERIFY(desktop.urls().isEmpty()); // a failed relay does not open the mail program

        const auto* req = f.server->lastRequest(kRelayPath);
        QVERIFY(req);
        QCOMPARE(req->method, QByteArray("POST"));
        QCOMPARE(req->json(), (QJsonObject{{"channel", "email"}, {"to", "amina@example.com"}, {"subject", " Statement "},
                                          {"message", "Balance: KES 300"}}));
        QCOMPARE(req->hasHeader("authorization"), bearerSent);
        if (bearerSent)
            QCOMPARE(req->header("authorization"), ("Bearer " + token).toUtf8());
    }

    void mailProgramWhenNothingElse()
    {
        ScopedLoopbackOnly mode(false); // the link goes to the recorder below, never to a program
        RecordingUrlHandler desktop;
        DispatchRecord r;
        const QString body = QStringLiteral("Dear Amina,\nyour balance is KES 1,200 & 50% due + fees #3");
        f.gateway->sendEmail(" amina@example.com ", "Statement & notes", body, r.callback());
        QCOMPARE(r.calls, 1);
        QVERIFY2(r.ok, qPrintable(r.error));
        QVERIFY(r.message.startsWith("Opened in Mail App"));
        QVERIFY2(r.message.contains("not sent yet"), qPrintable(r.message));
        QCOMPARE(desktop.urls().size(), 1);
        const QUrl link = desktop.urls().first();
        QCOMPARE(link.scheme(), QStringLiteral("mailto"));
        QCOMPARE(link.path(), QStringLiteral("amina@example.com"));
        const QUrlQuery query(link);
        QCOMPARE(query.queryItems(QUrl::FullyDecoded),
                 (QList<QPair<QString, QString>>{{"subject", "Statement & notes"}, {"body", body}}));
        QCOMPARE(f.server->requestCount(), 0);
    }

    void addressCannotAddRecipients()
    {
        ScopedLoopbackOnly mode(false);
        RecordingUrlHandler desktop;
        DispatchRecord r;
        f.gateway->sendEmail("amina@example.com?cc=all@rivals.example&bcc=x@y.example", "S", "B", r.callback());
        QCOMPARE(desktop.urls().size(), 1);
        const QUrlQuery query(desktop.urls().first());
        QCOMPARE(query.queryItems().size(), 2);
        QVERIFY(!query.hasQueryItem("cc") && !query.hasQueryItem("bcc"));
    }

    // In loopback-only runs no mail program may open: nothing counts as opened or sent.
    void mailProgramThatDoesNotOpenIsAFailure()
    {
        RecordingUrlHandler desktop;
        DispatchRecord r;
        f.gateway->sendEmail("amina@example.com", "S", "B", r.callback());
        QCOMPARE(r.calls, 1);
        QVERIFY(!r.ok);
        QVERIFY2(r.error.contains("nothing was sent") && r.error.contains("loopback-only"), qPrintable(r.error));
        QVERIFY(desktop.urls().isEmpty());
    }

    void refusals_data()
    {
        QTest::addColumn<QString>("to");
        QTest::addColumn<bool>("enabled");
        QTest::addColumn<QString>("error");
        QTest::newRow("empty") << "" << true << "Invalid recipient email address.";
        QTest::newRow("spaces only") << "   " << true << "Invalid recipient email address.";
        QTest::newRow("no at sign") << "amina.example.com" << true << "Invalid recipient email address.";
        QTest::newRow("switched off, key set") << "amina@example.com" << false
                                               << "E-mail sending is switched off in Settings; nothing was sent.";
    }
    void refusals()
    {
        QFETCH(QString, to);
        QFETCH(bool, enabled);
        QFETCH(QString, error);
        ScopedLoopbackOnly mode(false);
        setEmail(enabled ? "" : kMailKey, endpoint(), enabled);
        RecordingUrlHandler desktop;
        DispatchRecord r;
        f.gateway->sendEmail(to, "S", "B", r.callback());
        QCOMPARE(r.calls, 1);
        QVERIFY(!r.ok);
        QCOMPARE(r.error, error);
        QTest::qWait(50);
        QCOMPARE(f.server->requestCount(), 0);
        QVERIFY(desktop.urls().isEmpty());
    }

    void atSignAnywherePasses_data()
    {
        QTest::addColumn<QString>("to");
        QTest::newRow("first") << "@example.com";
        QTest::newRow("last") << "amina@";
        QTest::newRow("alone") << "@";
    }
    void atSignAnywherePasses()
    {
        QFETCH(QString, to);
        setEmail(kMailKey, endpoint());
        f.server->setReply("/mail/send", Reply::empty(200));
        DispatchRecord r;
        f.gateway->sendEmail(to, "S", "B", r.callback());
        QVERIFY(r.waitForCall());
        QVERIFY(r.ok);
        QCOMPARE(f.server->lastRequest("/mail/send")->json().value("to").toString(), to);
    }
};

ZUVENIKA_TEST_GUILESS_MAIN(TstGatewayEmail)
#include "tst_gatewayemail.moc"
