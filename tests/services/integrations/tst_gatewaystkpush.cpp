// The M-Pesa prompt through each route against loopback stand-ins of Paystack, Safaricom Daraja and
// the cloud: the checks before anything is sent, the requests, the replies and their texts, the
// lookup of a charge whose reply was lost before it is ever sent again, and the amount asked.
#include "GatewayFixture.h"
#include "RefusingPort.h"
#include "TestRegistry.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QTest>

using namespace zuvenika;
using namespace zuvenika::test;

namespace {

using Reply = LoopbackHttpServer::Reply;
using Request = LoopbackHttpServer::Request;

const QString kCharge = QStringLiteral("/charge");
const QString kInitiate = QStringLiteral("/zuvenika/api/payments/initiate");

// The texts below are compared whole with what the gateway reports, so a change of wording there
// has to be repeated here.
const QString kInvalidPhone = QStringLiteral("Enter a valid customer M-Pesa phone number (e.g. 0712 345 678).");
const QString kPaystackNotSetUp =
    QStringLiteral("Configure and verify your Paystack Secret Key in Settings -> Payments "
                   "& SMS first (or switch to Daraja / Zuvenika Managed).");
const QString kDarajaNotSetUp =
    QStringLiteral("Configure and verify your Safaricom Daraja credentials in Settings -> Payments & SMS first.");
const QString kManagedOffline =
    QStringLiteral("Connect to the internet (signed in) for Zuvenika Managed M-Pesa STK Push, or use M-Pesa Manual.");
// Expected when Paystack accepts a charge but its reply holds neither a display text nor a
// message, as in the "paid at once" row.
const QString kPaystackSent =
    QStringLiteral("M-Pesa prompt sent! Ask the customer to enter their M-Pesa PIN on their phone.");

QString verifyPathOf(const QString& reference)
{
    return QStringLiteral("/transaction/verify/") + reference;
}

// The gateway takes "pay_offline" as accepted but not yet paid. The given reference comes back as
// the result's providerRef, so a test can choose whether it echoes the request's own or names
// another.
Reply pendingCharge(const QString& reference)
{
    return Reply::json(200,
                       {{"status", true},
                        {"message", "Charge attempted"},
                        {"data", QJsonObject{{"reference", reference}, {"status", "pay_offline"}}}});
}

// Of these fields the result carries two on: CheckoutRequestID becomes providerRef and
// CustomerMessage becomes displayText. ResponseCode "0" is what makes it an acceptance.
Reply darajaAccepted()
{
    return Reply::json(200,
                       {{"MerchantRequestID", "29115-34620561-1"},
                        {"CheckoutRequestID", "ws_CO_01032026093000123456"},
                        {"ResponseCode", "0"},
                        {"ResponseDescription", "Success. Request accepted for processing"},
                        {"CustomerMessage", "Success. Request accepted for processing"}});
}

quint16 deadPort()
{
    return RefusingPort::forTheRun();
}

} // namespace

// One fixture serves all tests, and Qt Test calls init() before each test function and each data
// row. A row may therefore change the provider, the keys or the cloud token without putting them
// back.
class TstGatewayStkPush : public QObject
{
    Q_OBJECT

    GatewayFixture f;

    // The defaults make a charge that passes the checks before sending, so a test names only the
    // values it is about. It sends through whichever provider is active at that moment; set up the
    // route first.
    ChargeRecord prompt(double amount = 150, const QString& phone = QStringLiteral("0712 345 678"),
                        const QString& currency = QStringLiteral("KES"),
                        const QString& description = QStringLiteral("POS Checkout — Duka"))
    {
        ChargeRecord r;
        f.gateway->promptCustomerMpesa(amount, currency, phone, QStringLiteral("amina@duka.example"), description,
                                       r.callback());
        // The result of the wait is dropped. After a timeout the record still shows no call, so
        // callers find out through their own checks on calls or on the result.
        r.waitForCall(8000);
        return r;
    }

    // Stores credentials complete enough to reach the token request, then makes Daraja the active
    // route. The passkey is filled in here because a blank one stops the prompt before anything is
    // sent.
    void useDaraja(bool sandbox = false)
    {
        DarajaMpesaConfig c = checkedDaraja();
        c.isSandbox = sandbox;
        c.passkey = QStringLiteral("bfb279f9aa9bdbcf158e97dd71a467cd");
        f.gateway->saveDarajaConfig(c);
        f.gateway->setActiveMpesaProvider(QStringLiteral("daraja"));
    }

private slots:
    // When start() fails, Qt Test runs none of the test functions, so they need not check the
    // server themselves.
    void initTestCase() { QVERIFY(f.start()); }
    // Leaves Paystack set up and no cloud session: the Paystack tests call prompt() with no setup
    // of their own, and the managed route is refused until a test stores a token.
    void init() { f.resetForCharges(); }
    void cleanupTestCase() { f.stop(); }

    // Each row misses a valid number in its own way: "0712 345" is too short, "812 345 678" has
    // the right length but a wrong first digit, and the last two hold no digits at all.
    void badPhoneSendsNothing_data()
    {
        QTest::addColumn<QString>("phone");
        QTest::newRow("seven digits") << "0712 345";
        QTest::newRow("nine digits starting with 8") << "812 345 678";
        QTest::newRow("no digits") << "walk-in";
        QTest::newRow("empty") << "";
    }
    // The phone is checked before the route's own setup. With no cloud session the managed route
    // would otherwise answer kManagedOffline, yet here it must give kInvalidPhone like the other
    // two.
    void badPhoneSendsNothing()
    {
        QFETCH(QString, phone);
        for (const char* provider : {"paystack", "daraja", "zuvenika_managed"}) {
            f.gateway->setActiveMpesaProvider(provider);
            ChargeRecord r;
            f.gateway->promptCustomerMpesa(150, "KES", phone, "", "", r.callback());
            QCOMPARE(r.calls, 1); // before the call returned
            QVERIFY(!r.last.success);
            QCOMPARE(r.last.error, kInvalidPhone);
        }
        // Requests go out through the event loop, so a count taken at once would be zero even if
        // one had been started. The short wait gives a stray request time to arrive.
        QTest::qWait(50);
        QCOMPARE(f.server->requestCount(), 0);
    }

    // The setup column is a set of key words that the test searches for, not a fixed list of
    // cases. "no secret, daraja" matches two of them: the Paystack keys are cleared and Daraja is
    // stored.
    void routeFollowsTheProvider_data()
    {
        QTest::addColumn<QString>("provider");
        QTest::addColumn<QString>("setup");
        QTest::addColumn<QString>("firstPath"); // empty: nothing sent
        QTest::addColumn<QString>("error");

        QTest::newRow("daraja although Paystack keys are stored") << "daraja"
                                                                  << "daraja" << mpesa::kDarajaTokenPath << "";
        // Working Daraja credentials do not stand in for the missing Paystack secret: the active
        // provider alone decides, and the cashier is told to set it up or switch.
        QTest::newRow("paystack without a secret, Daraja set up") << "paystack"
                                                                  << "no secret, daraja"
                                                                  << "" << kPaystackNotSetUp;
        QTest::newRow("daraja without a passkey") << "daraja"
                                                  << "daraja without passkey"
                                                  << "" << kDarajaNotSetUp;
        QTest::newRow("managed, signed out") << "zuvenika_managed"
                                             << ""
                                             << "" << kManagedOffline;
        // Being signed in is not enough for the managed route. The token of a local owner session
        // is refused just like no token at all.
        QTest::newRow("managed, local owner session") << "zuvenika_managed"
                                                      << "local session"
                                                      << "" << kManagedOffline;
        QTest::newRow("managed, cloud session") << "zuvenika_managed"
                                                << "cloud session" << kInitiate << "";
        // A stored name that is none of the three known ones is handled as Paystack, so the charge
        // goes to kCharge instead of being refused.
        QTest::newRow("unknown provider is Paystack") << "mpesa"
                                                      << "" << kCharge << "";
    }
    void routeFollowsTheProvider()
    {
        QFETCH(QString, provider);
        QFETCH(QString, setup);
        QFETCH(QString, firstPath);
        QFETCH(QString, error);
        // Saving a default-constructed config overwrites the keys left by init(), which is how the
        // row gets a Paystack route without a secret.
        if (setup.contains("no secret"))
            f.gateway->savePaystackConfig(PaystackMpesaConfig());
        // Also matches "daraja without passkey", which then blanks the passkey with two spaces.
        // The expected kDarajaNotSetUp shows that white space counts as no passkey.
        if (setup.contains("daraja")) {
            DarajaMpesaConfig c = checkedDaraja();
            if (setup.contains("without passkey"))
                c.passkey = "  ";
            f.gateway->saveDarajaConfig(c);
        }
        if (setup == "local session")
            f.db().setAuthToken("local-owner-session-3f9a");
        if (setup == "cloud session")
            f.db().setAuthToken(mpesa::kCloudToken);
        // Written straight to the stored setting and not through setActiveMpesaProvider, so the
        // unknown name "mpesa" reaches the gateway exactly as the row gives it.
        f.db().setSecret("mpesa_stk_provider", provider);

        ChargeRecord r;
        f.gateway->promptCustomerMpesa(150, "KES", "0712345678", "", "", r.callback());
        // A refusal must call back before promptCustomerMpesa returns, so it is checked without
        // waiting. The wait comes afterwards and only serves to show that no request follows.
        if (firstPath.isEmpty()) {
            QCOMPARE(r.calls, 1);
            QCOMPARE(r.last.error, error);
            QTest::qWait(50);
            QCOMPARE(f.server->requestCount(), 0);
            return;
        }
        // Once a request is needed the answer can only come through the event loop, so no callback
        // may have happened yet.
        QCOMPARE(r.calls, 0);
        QVERIFY(f.server->waitForRequests(1));
        QCOMPARE(f.server->requests().first().path, firstPath);
        // Only the route is of interest here, so the outcome is not checked. Waiting for the
        // callback keeps the record alive until the charge has ended.
        QVERIFY(r.waitForCall());
    }

    // The inputs are untidy on purpose: 1250.5 is sent as 125050 hundredths, " kes " as "KES", and
    // " 0712 345 678 " as "+254712345678".
    void paystackChargeRequestIsExact()
    {
        // The gateway makes up the reference itself, so a fixed reply could not repeat it. The
        // handler reads it from the request and sends it back.
        f.server->setHandler(
            [](const Request& req) { return pendingCharge(req.json().value("reference").toString()); });
        const ChargeRecord r = prompt(1250.5, " 0712 345 678 ", " kes ", "POS Checkout — Duka");
        QVERIFY2(r.last.success, qPrintable(r.last.error));
        QCOMPARE(f.server->requestCount(), 1);
        const Request& req = f.server->requests().first();
        QCOMPARE(req.method, QByteArray("POST"));
        QCOMPARE(req.path, kCharge);
        QCOMPARE(req.header("authorization"), QByteArray("Bearer sk_test_0123456789abcdef"));
        QCOMPARE(req.header("content-type"), QByteArray("application/json"));
        QCOMPARE(req.header("accept"), QByteArray("application/json"));
        QCOMPARE(req.header("user-agent"), QByteArray("ZuvenikaRovez-Desktop/1.7.9"));
        QCOMPARE(req.header("connection").toLower(), QByteArray("close"));
        const QJsonObject body = req.json();
        QCOMPARE(body.value("amount").toInteger(), 125050);
        QCOMPARE(body.value("currency").toString(), QStringLiteral("KES"));
        QCOMPARE(body.value("email").toString(), QStringLiteral("amina@duka.example"));
        QCOMPARE(body.value("mobile_money").toObject().value("phone").toString(), QStringLiteral("+254712345678"));
        const QString reference = body.value("reference").toString();
        // The reference has to have this shape and also match the reply's, for example ZS-MP-, ten
        // digits, a dash and six upper-case hex digits. Lower-case hex would fail.
        QVERIFY2(QRegularExpression("^ZS-MP-\\d{10}-[0-9A-F]{6}$").match(reference).hasMatch(), qPrintable(reference));
        QCOMPARE(r.last.providerRef, reference);
        QCOMPARE(r.last.status, QStringLiteral("pay_offline"));
        QCOMPARE(r.last.displayText, QStringLiteral("Charge attempted"));
        // The result holds the amount in whole currency units as the caller gave it, not the
        // 125050 that went over the wire.
        QCOMPARE(r.last.requestedAmount, 1250.5);
    }

    // Two levels of status are judged: the top-level flag says whether Paystack took the request,
    // the word inside data what became of the charge. Success needs both to be good, and paid
    // needs the word "success".
    void paystackChargeRepliesAreJudged_data()
    {
        QTest::addColumn<Reply>("reply");
        QTest::addColumn<bool>("success");
        QTest::addColumn<bool>("paid");
        QTest::addColumn<QString>("providerRef"); // "*": the request's own reference
        QTest::addColumn<QString>("text");        // displayText on success, error otherwise

        // Wraps the charge's fields in Paystack's outer object. Status and data are inserted last,
        // so they replace fields of the same name in top, which is meant for extras such as a
        // message.
        const auto data = [](const QJsonObject& d, bool status = true, const QJsonObject& top = {}) {
            QJsonObject o = top;
            o.insert("status", status);
            o.insert("data", d);
            return o;
        };
        QTest::newRow("pending with its display text") << Reply::json(
            200, data({{"reference", " PSK-1 "}, {"status", "pay_offline"}, {"display_text", " Check phone "}}))
                                                       << true << false << "PSK-1"
                                                       << "Check phone";
        QTest::newRow("paid at once") << Reply::json(200, data({{"reference", "PSK-2"}, {"status", "success"}})) << true
                                      << true << "PSK-2" << kPaystackSent;
        // The status word is trimmed and compared without regard to case. The reply names no
        // reference, so the result falls back to the one sent with the charge.
        QTest::newRow("send_otp in capitals")
            << Reply::json(200, data({{"status", " SEND_OTP "}})) << true << false << "*" << kPaystackSent;
        QTest::newRow("ongoing, top-level message")
            << Reply::json(200, data({{"status", "ongoing"}}, true, {{"message", "Charge attempted"}})) << true << false
            << "*"
            << "Charge attempted";
        // The inner "failed" outweighs the outer true. Its text comes without an HTTP code because
        // the reply was a 200; the HTTP 400 row below has the code appended.
        QTest::newRow("failed although status true")
            << Reply::json(200, data({{"status", "failed"}, {"message", "Declined by provider"}})) << false << false
            << "*"
            << "Declined by provider";
        QTest::newRow("refusal with HTTP 400")
            << Reply::json(400, {{"status", false}, {"message", "Invalid phone number"}}) << false << false << "*"
            << "Invalid phone number (HTTP 400)";
        // Of the two texts the one inside data wins, so the cashier reads why the charge was
        // declined and not just the general "Charge failed".
        QTest::newRow("gateway response before top message")
            << Reply::json(200,
                           data({{"status", "failed"}, {"gateway_response", "Insufficient funds"}}, true,
                                {{"message", "Charge failed"}}))
            << false << false << "*"
            << "Insufficient funds";
        QTest::newRow("not accepted, no message") << Reply::json(200, {{"status", false}}) << false << false << "*"
                                                  << "Paystack returned HTTP 200 with an empty response. Click Retry.";
        // A status word that the gateway does not know counts as a failure, never as a pending
        // charge.
        QTest::newRow("unknown status word") << Reply::json(200, data({{"status", "queued"}})) << false << false << "*"
                                             << "Paystack returned HTTP 200 with an empty response. Click Retry.";
        // Error texts are shown on screen, so the secret key is replaced by [hidden] even when
        // Paystack itself repeats it. The HTTP code is still added after it.
        QTest::newRow("secret echoed back")
            << Reply::json(401, {{"status", false}, {"message", "Invalid key sk_test_0123456789abcdef"}}) << false
            << false << "*"
            << "Invalid key [hidden] (HTTP 401)";
    }
    void paystackChargeRepliesAreJudged()
    {
        QFETCH(Reply, reply);
        QFETCH(bool, success);
        QFETCH(bool, paid);
        QFETCH(QString, providerRef);
        QFETCH(QString, text);
        f.server->setReply(kCharge, reply);
        const ChargeRecord r = prompt();
        QCOMPARE(r.calls, 1);
        QCOMPARE(r.last.success, success);
        QCOMPARE(r.last.paid, paid);
        QCOMPARE(success ? r.last.displayText : r.last.error, text);
        QCOMPARE(r.last.providerRef,
                 providerRef == "*" ? f.server->lastRequest(kCharge)->json().value("reference").toString()
                                    : providerRef);
        // Any reply that arrives settles the charge, refusals included. A second charge is for
        // lost replies only, so each row must show exactly one.
        QCOMPARE(f.server->requestCount(kCharge), 1);
    }

    // An HTTP error without any message also ends the transfer with a network error.
    void paystackErrorStatusWithoutMessage()
    {
        // An empty text/plain body leaves no message to show, so the result falls back to the
        // transfer's own error between the fixed opening and "Click Retry."
        f.server->setReply(kCharge, Reply::raw(502, "", "text/plain"));
        const ChargeRecord r = prompt();
        QVERIFY(!r.last.success);
        QVERIFY2(r.last.error.startsWith("Network error connecting to Paystack: ")
                     && r.last.error.endsWith(". Click Retry."),
                 qPrintable(r.last.error));
        QCOMPARE(f.server->requestCount(kCharge), 1);
    }

    // A charge whose reply never came may have reached Paystack: it is looked up under its own
    // reference before anything else, and charged again only when Paystack says it has no such charge.
    void lostChargeIsLookedUpBeforeRetry_data()
    {
        QTest::addColumn<Reply>("lookup");
        QTest::addColumn<int>("charges");
        QTest::addColumn<bool>("success");
        QTest::addColumn<bool>("paid");
        QTest::addColumn<QString>("status");
        QTest::addColumn<bool>("firstReference"); // the result names the first charge
        QTest::addColumn<QString>("error");

        QTest::newRow("Paystack knows no such charge: one retry")
            << Reply::json(404, {{"status", false}, {"message", "Transaction reference not found"}}) << 2 << true
            << false << "pay_offline" << false << "";
        QTest::newRow("still pending: no second charge")
            << Reply::json(200, {{"status", true}, {"data", QJsonObject{{"status", "pending"}}}}) << 1 << true << false
            << "pending" << true << "";
        QTest::newRow("already paid") << Reply::json(200,
                                                     {{"status", true}, {"data", QJsonObject{{"status", "success"}}}})
                                      << 1 << true << true << "success" << true << "";
        QTest::newRow("declined") << Reply::json(
            200,
            {{"status", true}, {"data", QJsonObject{{"status", "failed"}, {"gateway_response", "Insufficient funds"}}}})
                                  << 1 << false << false << "failed" << true << "Insufficient funds";
        // Without an answer nobody knows whether the customer was asked to pay. The result is
        // therefore a success that is not paid, marked "unconfirmed" under the first reference,
        // and no second prompt is sent.
        QTest::newRow("lookup unanswered too")
            << Reply::noAnswer() << 1 << true << false << "unconfirmed" << true << "";
        // A 503 says nothing about the charge itself, unlike the 404 above, so it is handled like
        // a lookup without an answer and must not lead to another charge.
        QTest::newRow("lookup fails on Paystack's side")
            << Reply::json(503, {{"status", false}}) << 1 << true << false << "unconfirmed" << true << "";
    }
    void lostChargeIsLookedUpBeforeRetry()
    {
        QFETCH(Reply, lookup);
        QFETCH(int, charges);
        QFETCH(bool, success);
        QFETCH(bool, paid);
        QFETCH(QString, status);
        QFETCH(bool, firstReference);
        QFETCH(QString, error);
        // Unanswered requests end only by timeout. The cap of 400 ms lets a lost charge and a lost
        // lookup both run out well within the 8 seconds that prompt() waits.
        f.gateway->setTransferTimeoutCapMs(400);
        int chargeCount = 0;
        // Only the first charge is left without an answer. A second one gets a good reply, so an
        // unwanted retry would show up in chargeCount and as PSK-SECOND in the result.
        f.server->setHandler([&](const Request& req) {
            if (req.path == kCharge)
                return ++chargeCount == 1 ? Reply::noAnswer() : pendingCharge("PSK-SECOND");
            return lookup;
        });
        const ChargeRecord r = prompt();
        QCOMPARE(r.calls, 1);
        // A late second callback or a delayed extra charge would show up within this pause, which
        // is why calls is checked again and chargeCount is read only afterwards.
        QTest::qWait(150);
        QCOMPARE(r.calls, 1);
        QCOMPARE(chargeCount, charges);

        const QList<Request>& seen = f.server->requests();
        // A lower bound, because charges are already counted exactly above. The order matters
        // more: the charge first, then directly the lookup under the same reference.
        QVERIFY(seen.size() >= 2);
        const QString first = seen.at(0).json().value("reference").toString();
        QCOMPARE(seen.at(0).path, kCharge);
        QCOMPARE(seen.at(1).method, QByteArray("GET"));
        QCOMPARE(seen.at(1).path, verifyPathOf(first));
        QCOMPARE(seen.at(1).header("authorization"), QByteArray("Bearer sk_test_0123456789abcdef"));
        if (charges == 2)
            QVERIFY(seen.at(2).json().value("reference").toString() != first); // a reference of its own

        QCOMPARE(r.last.success, success);
        QCOMPARE(r.last.paid, paid);
        QCOMPARE(r.last.status, status);
        QCOMPARE(r.last.providerRef, firstReference ? first : QStringLiteral("PSK-SECOND"));
        QCOMPARE(r.last.error, error);
        // The lookup replies carry no amount, so the 150 asked at the start has to be kept through
        // the lookup and the retry.
        QCOMPARE(r.last.requestedAmount, 150.0);
    }

    // A connection that never opened cannot have charged anyone: the one retry goes at once.
    void refusedConnectionIsRetriedOnceAndReported()
    {
        // Leads the Paystack route away from the loopback server to a port that refuses
        // connections, so the error comes from the connection itself and not from a reply.
        f.setting("paystack_api_base_url", QStringLiteral("http://127.0.0.1:%1").arg(deadPort()));
        const ChargeRecord r = prompt();
        QCOMPARE(r.calls, 1);
        QVERIFY(!r.last.success);
        QVERIFY2(r.last.error.startsWith("Network error connecting to Paystack: ")
                     && r.last.error.endsWith(". Click Retry."),
                 qPrintable(r.last.error));
        QVERIFY(!r.last.error.contains("sk_test_"));
    }

    void darajaRequestsAreExact_data()
    {
        QTest::addColumn<bool>("sandbox");
        QTest::newRow("production") << false;
        QTest::newRow("sandbox") << true;
    }
    void darajaRequestsAreExact()
    {
        QFETCH(bool, sandbox);
        useDaraja(sandbox);
        // Both environments live on the same loopback server, told apart only by this prefix. A
        // request sent to the wrong one would therefore fail the path checks below.
        const QString prefix = sandbox ? QStringLiteral("/sandbox") : QString();
        f.server->setReply(prefix + mpesa::kDarajaTokenPath, mpesa::darajaTokenReply());
        f.server->setReply(prefix + mpesa::kDarajaStkPath, darajaAccepted());
        // Chosen to show both conversions: 99.5 becomes 100, and the description of 23 characters
        // is cut to its first 13, "Payment for o".
        const ChargeRecord r = prompt(99.5, "0712 345 678", "KES", "Payment for order 12345");
        QVERIFY2(r.last.success, qPrintable(r.last.error));
        QCOMPARE(r.last.providerRef, QStringLiteral("ws_CO_01032026093000123456"));
        QCOMPARE(r.last.status, QStringLiteral("pending"));
        QCOMPARE(r.last.displayText, QStringLiteral("Success. Request accepted for processing"));
        // M-Pesa takes whole units: 99.50 is asked as 100, and the result says so.
        QCOMPARE(r.last.requestedAmount, 100.0);

        QCOMPARE(f.server->requestCount(), 2);
        const Request& oauth = f.server->requests().at(0);
        QCOMPARE(oauth.method, QByteArray("GET"));
        QCOMPARE(oauth.path, prefix + mpesa::kDarajaTokenPath);
        QCOMPARE(oauth.query, QStringLiteral("grant_type=client_credentials"));
        // HTTP Basic authentication: consumer key and secret joined by a colon, then Base64. The
        // token it earns is the Bearer value expected on the second request.
        QCOMPARE(oauth.header("authorization"), "Basic " + QByteArray("ck-123:cs-456").toBase64());
        QCOMPARE(oauth.header("user-agent"), QByteArray("ZuvenikaRovez-Desktop/1.7.9"));
        const Request& stk = f.server->requests().at(1);
        QCOMPARE(stk.method, QByteArray("POST"));
        QCOMPARE(stk.path, prefix + mpesa::kDarajaStkPath);
        QCOMPARE(stk.header("authorization"), QByteArray("Bearer tok-5f2a"));
        QCOMPARE(stk.header("content-type"), QByteArray("application/json"));
        const QJsonObject body = stk.json();
        QCOMPARE(body.value("Amount").toInteger(), 100);
        // Daraja gets the number without the plus sign that the Paystack charge carries.
        QCOMPARE(body.value("PartyA").toString(), QStringLiteral("254712345678"));
        QCOMPARE(body.value("BusinessShortCode").toString(), QStringLiteral("174379"));
        QCOMPARE(body.value("CallBackURL").toString(), IntegrationGateway::defaultDarajaCallbackUrl());
        QCOMPARE(body.value("TransactionDesc").toString(), QStringLiteral("Payment for o"));
        QVERIFY2(QRegularExpression("^ZS[0-9A-F]{8}$").match(body.value("AccountReference").toString()).hasMatch(),
                 qPrintable(body.value("AccountReference").toString()));
    }

    // The token row decides how far a prompt gets: without a token the STK request is never sent,
    // so requests is 1, otherwise 2.
    void darajaRepliesAreJudged_data()
    {
        QTest::addColumn<Reply>("token");
        QTest::addColumn<Reply>("stk"); // unused when no STK request may follow
        QTest::addColumn<bool>("success");
        QTest::addColumn<QString>("text"); // displayText on success, error otherwise
        QTest::addColumn<int>("requests");

        const QString defaultError =
            QStringLiteral("Safaricom Daraja STK Push failed. Verify ShortCode, Passkey & Callback URL in Settings.");
        // ResponseCode may arrive as the number 0 or the string "0", and both mean accepted.
        QTest::newRow("response code as a number")
            << mpesa::darajaTokenReply()
            << Reply::json(200, {{"ResponseCode", 0}, {"CheckoutRequestID", "ws_CO_9"}, {"CustomerMessage", "Sent"}})
            << true << "Sent" << 2;
        // An empty CustomerMessage is kept as it is. The standard text appears only when the field
        // is absent, as in the next row.
        QTest::newRow("empty customer message")
            << mpesa::darajaTokenReply()
            << Reply::json(200, {{"ResponseCode", "0"}, {"CheckoutRequestID", "ws_CO_9"}, {"CustomerMessage", ""}})
            << true << "" << 2;
        QTest::newRow("no customer message")
            << mpesa::darajaTokenReply() << Reply::json(200, {{"ResponseCode", "0"}, {"CheckoutRequestID", "ws_CO_9"}})
            << true << "Safaricom M-Pesa PIN prompt sent! Waiting for customer confirmation..." << 2;
        // Code "0" alone is not enough: without a CheckoutRequestID there is nothing to name the
        // payment by, so it is reported as a failure.
        QTest::newRow("accepted without a checkout id")
            << mpesa::darajaTokenReply() << Reply::json(200, {{"ResponseCode", "0"}}) << false << defaultError << 2;
        QTest::newRow("refused with an error message")
            << mpesa::darajaTokenReply()
            << Reply::json(400, {{"errorCode", "400.002.02"}, {"errorMessage", "Bad Request - Invalid PhoneNumber"}})
            << false << "Bad Request - Invalid PhoneNumber" << 2;
        QTest::newRow("refused with a description")
            << mpesa::darajaTokenReply()
            << Reply::json(200, {{"ResponseCode", "1"}, {"ResponseDescription", "Rejected"}}) << false << "Rejected"
            << 2;
        QTest::newRow("refused without texts")
            << mpesa::darajaTokenReply() << Reply::json(500, {}) << false << defaultError << 2;
        QTest::newRow("no token, with a message")
            << Reply::json(400, {{"errorCode", "400.008.01"}, {"errorMessage", "Invalid Authentication passed"}})
            << Reply::empty() << false << "Invalid Authentication passed" << 1;
        // An HTTP 200 without a token counts as failed authentication; the status code alone is
        // not trusted.
        QTest::newRow("no token, no message")
            << Reply::json(200, {{"expires_in", "3599"}}) << Reply::empty() << false
            << "Safaricom Daraja authentication failed. Re-verify your Daraja keys in Settings." << 1;
        QTest::newRow("secret echoed back")
            << Reply::json(401, {{"errorMessage", "Bad credentials for ck-123 / cs-456"}}) << Reply::empty() << false
            << "Bad credentials for [hidden] / [hidden]" << 1;
        // The access token is hidden as well, although it is never stored in the settings but only
        // received a moment earlier.
        QTest::newRow("token echoed back")
            << mpesa::darajaTokenReply() << Reply::json(400, {{"errorMessage", "Token tok-5f2a has no STK rights"}})
            << false << "Token [hidden] has no STK rights" << 2;
    }
    void darajaRepliesAreJudged()
    {
        QFETCH(Reply, token);
        QFETCH(Reply, stk);
        QFETCH(bool, success);
        QFETCH(QString, text);
        QFETCH(int, requests);
        useDaraja();
        f.server->setReply(mpesa::kDarajaTokenPath, token);
        f.server->setReply(mpesa::kDarajaStkPath, stk);
        const ChargeRecord r = prompt();
        QCOMPARE(r.calls, 1);
        QCOMPARE(r.last.success, success);
        QCOMPARE(success ? r.last.displayText : r.last.error, text);
        QCOMPARE(f.server->requestCount(), requests);
    }

    // Safaricom posts the payment's outcome to the callback: only an https address is used.
    void darajaCallbackMustBeHttps_data()
    {
        QTest::addColumn<QString>("callback");
        QTest::newRow("plain http") << "http://shop.example/mpesa";
        QTest::newRow("ftp") << "ftp://shop.example/mpesa";
        QTest::newRow("bare host") << "shop.example/mpesa";
    }
    void darajaCallbackMustBeHttps()
    {
        QFETCH(QString, callback);
        useDaraja();
        // The complete credentials from useDaraja() are loaded and only the callback is changed.
        // Otherwise the setup check could refuse first with another text and hide the check meant
        // here.
        DarajaMpesaConfig c = f.gateway->loadDarajaConfig();
        c.callbackUrl = callback;
        f.gateway->saveDarajaConfig(c);
        ChargeRecord r;
        f.gateway->promptCustomerMpesa(150, "KES", "0712345678", "", "", r.callback());
        QCOMPARE(r.calls, 1);
        QCOMPARE(r.last.error,
                 "Callback URL must start with https:// (e.g. " + IntegrationGateway::defaultDarajaCallbackUrl()
                     + ").");
        QTest::qWait(50);
        QCOMPARE(f.server->requestCount(), 0);
    }

    void managedRequestIsExact()
    {
        f.db().setAuthToken(mpesa::kCloudToken);
        f.gateway->setActiveMpesaProvider("zuvenika_managed");
        f.server->setReply(kInitiate, Reply::json(200, {{"success", true}, {"provider_ref", " WLT-77 "}}));
        // The description is left empty to bring out the default "POS M-Pesa Payment". The reply's
        // " WLT-77 " is expected back without its spaces.
        const ChargeRecord r = prompt(150.5, "0712 345 678", " kes ", "");
        QVERIFY2(r.last.success, qPrintable(r.last.error));
        QCOMPARE(r.last.providerRef, QStringLiteral("WLT-77"));
        QCOMPARE(r.last.requestedAmount, 150.5);
        const Request* req = f.server->lastRequest(kInitiate);
        QVERIFY(req);
        QCOMPARE(req->header("authorization"), "Bearer " + mpesa::kCloudToken.toUtf8());
        // Sent as given: no rounding, no upper case (the Paystack route would send 15050 and "KES").
        QCOMPARE(req->json(),
                 (QJsonObject{{"provider", "mpesa"},
                              {"payment_method", "mpesa_stk"},
                              {"amount", 150.5},
                              {"currency", " kes "},
                              {"phone_number", "254712345678"},
                              {"description", "POS M-Pesa Payment"}}));
    }

    void managedRepliesAreJudged_data()
    {
        QTest::addColumn<Reply>("reply");
        QTest::addColumn<bool>("success");
        QTest::addColumn<QString>("providerRef");
        QTest::addColumn<QString>("text");

        // When provider_ref is absent the reply's reference takes its place, also trimmed, and a
        // standard text stands in for the missing display text.
        QTest::newRow("reference only") << Reply::json(200, {{"success", true}, {"reference", " TXN-5 "}}) << true
                                        << "TXN-5"
                                        << "M-Pesa PIN prompt sent to customer phone. Waiting for confirmation...";
        QTest::newRow("platform wallet") << Reply::json(200,
                                                        {{"success", true},
                                                         {"provider_ref", "WLT-1"},
                                                         {"display_text", "Sent"},
                                                         {"settlement_mode", "platform_wallet"}})
                                         << true << "WLT-1"
                                         << "Sent (Zuvenika Shop Wallet)";
        // The settlement mode is compared exactly. "Platform_wallet" is not recognised, so the
        // text stays "Sent" without the wallet note that the row above gets.
        QTest::newRow("platform wallet with a capital") << Reply::json(200,
                                                                       {{"success", true},
                                                                        {"provider_ref", "WLT-1"},
                                                                        {"display_text", "Sent"},
                                                                        {"settlement_mode", "Platform_wallet"}})
                                                        << true << "WLT-1"
                                                        << "Sent";
        QTest::newRow("refused with a message")
            << Reply::json(422, {{"success", false}, {"message", "Phone not M-Pesa"}}) << false << ""
            << "Phone not M-Pesa";
        QTest::newRow("ok but not accepted")
            << Reply::json(200, {{"success", false}}) << false << ""
            << "Could not initiate M-Pesa STK Push. Check customer phone number or use "
               "M-Pesa Manual.";
    }
    void managedRepliesAreJudged()
    {
        QFETCH(Reply, reply);
        QFETCH(bool, success);
        QFETCH(QString, providerRef);
        QFETCH(QString, text);
        f.db().setAuthToken(mpesa::kCloudToken);
        f.gateway->setActiveMpesaProvider("zuvenika_managed");
        f.server->setReply(kInitiate, reply);
        const ChargeRecord r = prompt();
        QCOMPARE(r.calls, 1);
        QCOMPARE(r.last.success, success);
        // A refused managed prompt has an empty providerRef, unlike a refused Paystack charge,
        // which keeps the reference the gateway made for it.
        QCOMPARE(r.last.providerRef, providerRef);
        QCOMPARE(success ? r.last.displayText : r.last.error, text);
        if (success)
            QCOMPARE(r.last.status, QStringLiteral("pending"));
    }

    void destroyedGatewayCallsNoOneBack()
    {
        // Without an answer the transfer stays open, so the gateway can be destroyed in the middle
        // of it.
        f.server->setReply(kCharge, Reply::noAnswer());
        ChargeRecord r;
        f.gateway->promptCustomerMpesa(150, "KES", "0712345678", "", "", r.callback());
        // Makes sure the request is really under way. Replacing the gateway earlier could test a
        // charge that had not yet left.
        QVERIFY(f.server->waitForRequests(1));
        // The new gateway is built first and the old one is destroyed by the assignment, so the
        // fixture is left with a working gateway for whatever runs next.
        f.gateway = std::make_unique<IntegrationGateway>(&f.db(), f.api.get());
        // Runs the event loop once the old gateway is gone, so a callback still queued from its
        // transfer would be delivered and counted.
        QTest::qWait(200);
        QCOMPARE(r.calls, 0);
    }
};

// The class is declared in this .cpp file, so the moc output has to be included below for its
// meta-object code to be built.
ZUVENIKA_TEST_GUILESS_MAIN(TstGatewayStkPush)
#include "tst_gatewaystkpush.moc"
