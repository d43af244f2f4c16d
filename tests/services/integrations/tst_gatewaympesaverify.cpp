// Checking an M-Pesa payment with whoever issued its reference, against loopback stand-ins:
// routing, paid, declined, still open and offline per provider; only a provider's known final
// answers count as declined; a payment of another amount or currency than asked, or one already
// recorded on another sale, is refused.
#include "GatewayFixture.h"
#include "TestRegistry.h"

#include "store/documents/FinancialDocument.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>

using namespace zuvenika;
using namespace zuvenika::test;

namespace {

using Reply = LoopbackHttpServer::Reply;
using Request = LoopbackHttpServer::Request;

const QString kCloudVerify = QStringLiteral("/zuvenika/api/payments/verify");
// Compared as a whole string, dash included, in the rows where no provider can be asked.
const QString kOffline = QStringLiteral("Offline \u2014 unable to poll M-Pesa status right now.");

// Builds Paystack's envelope, which carries two different "status" values: the outer boolean is
// about the API call, the one inside data is about the payment. A row can set them apart, as the
// 404 row does with ok=false around a failed payment. The fixed outer message is what rows expect
// back when data holds no gateway_response.
Reply paystackVerify(const QJsonObject& data, int status = 200, bool ok = true)
{
    return Reply::json(status, {{"status", ok}, {"message", "Verification successful"}, {"data", data}});
}

} // namespace

// One fixture serves all the tests, and init() resets it before each one and before each row of a
// data table. The two counters below are not reset, so they carry over from row to row. Most tests
// prepare a provider and a server reply, call verify(), then compare the record the callback
// filled.
class TstGatewayMpesaVerify : public QObject
{
    Q_OBJECT

    GatewayFixture f;
    // A latch: once set it stays set, so every later cleanup() fails too. Only verify() feeds it,
    // so tests that call the gateway directly are not covered by it.
    bool bothFlagsSeen = false;
    // Grows across rows to give each stored sale its own document number.
    int salesStored = 0;

    // Turns the asynchronous check into a blocking one by waiting for the callback. The default of
    // 150 KES equals 15000 in Paystack's minor units, which is what the "paid, in capitals" row
    // states. The result of the wait is not reported, so a caller that must know the callback ran
    // exactly once compares r.calls.
    VerifyRecord verify(const QString& reference, double amount = 150, const QString& currency = QStringLiteral("KES"))
    {
        VerifyRecord r;
        f.gateway->verifyPaystackTransaction(reference, amount, currency, r.callback());
        r.waitForCall(8000);
        // Checked on each answer that passes through here, so the rule holds for every route
        // without a line in each test.
        bothFlagsSeen = bothFlagsSeen || (r.last.paid && r.last.failed);
        return r;
    }

    // Stores credentials and makes Daraja the active provider. The routing test does not use this,
    // because it needs rows with Daraja credentials while another provider is active.
    void useDaraja()
    {
        f.gateway->saveDarajaConfig(checkedDaraja());
        f.gateway->setActiveMpesaProvider(QStringLiteral("daraja"));
    }

    // Saves a paid receipt for the current tenant with the code in the metadata key
    // payment_reference, which is where the duplicate check has to find it. Returns the result of
    // the save, so the caller can stop when there is no earlier sale to collide with.
    bool storeSaleWithReference(const QString& number, const QString& reference)
    {
        FinancialDocument d;
        d.id = VaultCore::newUuid();
        d.tenant_id = f.db().currentTenantId();
        d.doc_type = QStringLiteral("receipt");
        d.doc_number = number;
        d.status = QStringLiteral("paid");
        d.metadata = QJsonDocument(QJsonObject{{"payment_reference", reference}}).toJson(QJsonDocument::Compact);
        return f.db().saveDocument(d, false);
    }

private slots:
    void initTestCase() { QVERIFY(f.start()); }
    // Qt Test runs this before every data row, so tokens, replies and providers set by one row
    // must not be relied on in the next. Working Paystack credentials are the starting point; rows
    // that need none have to overwrite them.
    void init()
    {
        f.reset();
        f.gateway->savePaystackConfig(checkedPaystack());
    }
    void cleanup()
    {
        // Whatever the route and the answer: never paid and failed at once.
        QVERIFY(!bothFlagsSeen);
    }
    void cleanupTestCase() { f.stop(); }

    // There is no wait between the call and the checks, so the callback has to run before
    // verifyPaystackTransaction returns. The three spaces count as blank. None of the flags may be
    // set: a missing reference says nothing about a payment, so it must not look like a declined
    // one.
    void blankReferenceIsRefusedAtOnce()
    {
        VerifyRecord r;
        f.gateway->verifyPaystackTransaction("   ", 150, "KES", r.callback());
        QCOMPARE(r.calls, 1);
        QCOMPARE(r.last.message, QStringLiteral("Missing transaction reference."));
        QVERIFY(!r.last.ok && !r.last.paid && !r.last.failed);
        QCOMPARE(f.server->requestCount(), 0);
    }

    void referenceGoesToWhoIssuedIt_data()
    {
        QTest::addColumn<QString>("provider");
        // A list of keywords that the test searches for by substring, so "no secret, cloud"
        // applies two steps.
        QTest::addColumn<QString>("setup");
        QTest::addColumn<QString>("reference");
        QTest::addColumn<QString>("firstPath"); // empty: answered without a request
        // Compared only in rows with an empty firstPath; the others leave it blank.
        QTest::addColumn<QString>("message");

        const QString ps = "/transaction/verify/";
        QTest::newRow("paystack, trimmed") << "paystack"
                                           << ""
                                           << "  ZS-MP-1-ABC  " << ps + "ZS-MP-1-ABC"
                                           << "";
        // The ws_CO_ prefix outranks the active provider. The first request is for the token,
        // because the status query can't be sent without one.
        QTest::newRow("ws_CO_ with the Paystack provider") << "paystack"
                                                           << "daraja"
                                                           << "ws_CO_0103" << mpesa::kDarajaTokenPath << "";
        // A cloud session is present as well, and the prefix still sends the reference to Daraja.
        QTest::newRow("ws_CO_ with the managed provider") << "zuvenika_managed"
                                                          << "daraja, cloud"
                                                          << "ws_CO_0103" << mpesa::kDarajaTokenPath << "";
        // The prefix match is case-sensitive: ws_co_ is not recognised as a Daraja reference, so
        // the active provider gets it even though Daraja is set up.
        QTest::newRow("ws_co_ in lower case goes by the provider") << "paystack"
                                                                   << "daraja"
                                                                   << "ws_co_0103" << ps + "ws_co_0103"
                                                                   << "";
        // WLT- goes to the cloud although Paystack is active and has a secret.
        QTest::newRow("WLT- with the Paystack provider") << "paystack"
                                                         << "cloud"
                                                         << "WLT-77" << kCloudVerify << "";
        QTest::newRow("TXN- with the Paystack provider") << "paystack"
                                                         << "cloud"
                                                         << "TXN-5" << kCloudVerify << "";
        // With Daraja active and no cloud session, the same WLT- reference goes to Daraja instead.
        QTest::newRow("WLT- with the Daraja provider") << "daraja"
                                                       << "daraja"
                                                       << "WLT-77" << mpesa::kDarajaTokenPath << "";
        // With no Paystack secret, a signed-in cloud session takes over the check.
        QTest::newRow("paystack without a secret, signed in") << "paystack"
                                                              << "no secret, cloud"
                                                              << "PSK-1" << kCloudVerify << "";
        QTest::newRow("paystack without a secret, signed out") << "paystack"
                                                               << "no secret"
                                                               << "PSK-1"
                                                               << "" << kOffline;
        // A token being stored is not enough: one from a local staff session must not open the
        // cloud route, so the answer is the same as when signed out.
        QTest::newRow("managed, local session") << "zuvenika_managed"
                                                << "local session"
                                                << "WLT-1"
                                                << "" << kOffline;
        // Missing Daraja credentials get their own message rather than the offline one, and also
        // end before a request is made.
        QTest::newRow("daraja, not set up") << "daraja"
                                            << ""
                                            << "ws_CO_1"
                                            << ""
                                            << "Daraja credentials not configured.";
        // The reference is one path segment, so its slash must become %2F or it would split the
        // path. The space becomes %20, the plus %2B, and é its two UTF-8 bytes, %C3%A9.
        QTest::newRow("percent-encoded") << "paystack"
                                         << ""
                                         << "ZS MP/1+é" << ps + "ZS%20MP%2F1%2B%C3%A9"
                                         << "";
    }
    void referenceGoesToWhoIssuedIt()
    {
        QFETCH(QString, provider);
        QFETCH(QString, setup);
        QFETCH(QString, reference);
        QFETCH(QString, firstPath);
        QFETCH(QString, message);
        // An empty config replaces the one init() saved, which takes the secret away.
        if (setup.contains("no secret"))
            f.gateway->savePaystackConfig(PaystackMpesaConfig());
        if (setup.contains("daraja"))
            f.gateway->saveDarajaConfig(checkedDaraja());
        if (setup.contains("cloud"))
            f.db().setAuthToken(mpesa::kCloudToken);
        // Matched as a whole, unlike the keywords above, and mutually exclusive with the cloud
        // token.
        if (setup == "local session")
            f.db().setAuthToken("staff-local-session-91");
        // The provider is written straight to the secret store under this key, without going
        // through setActiveMpesaProvider.
        f.db().setSecret("mpesa_stk_provider", provider);

        VerifyRecord r;
        f.gateway->verifyPaystackTransaction(reference, 150, "KES", r.callback());
        // With nobody to ask, the answer has to arrive during the call itself, hence no wait
        // before the comparison.
        if (firstPath.isEmpty()) {
            QCOMPARE(r.calls, 1);
            QCOMPARE(r.last.message, message);
            // Lets the event loop run for a moment, so that a request sent late would still be
            // counted.
            QTest::qWait(50);
            QCOMPARE(f.server->requestCount(), 0);
            return;
        }
        // These rows set no reply of their own; what matters is where the first request goes, not
        // how the answer is read.
        QVERIFY(f.server->waitForRequests(1));
        QCOMPARE(f.server->requests().first().path, firstPath);
        QVERIFY(r.waitForCall());
        // The whole JSON object is compared, so an extra key fails as well as a missing one. The
        // reference must arrive trimmed.
        if (firstPath == kCloudVerify)
            QCOMPARE(f.server->requests().first().json(),
                     (QJsonObject{{"provider", "mpesa"}, {"provider_ref", reference.trimmed()}}));
    }

    void paystackAnswersAreRead_data()
    {
        QTest::addColumn<Reply>("reply");
        // ok, paid and failed are separate answers: ok is about the reply, the other two about the
        // payment. An open payment has ok true with both others false.
        QTest::addColumn<bool>("ok");
        QTest::addColumn<bool>("paid");
        QTest::addColumn<bool>("failed");
        QTest::addColumn<QString>("status");
        QTest::addColumn<QString>("receipt");
        QTest::addColumn<QString>("message");

        // The status is read in any case and reported in lower case, the receipt number is
        // trimmed, and gateway_response is preferred to the envelope's message. The 15000 stated
        // matches the 150 KES that verify() asks for.
        QTest::newRow("paid, in capitals") << paystackVerify({{"status", "SUCCESS"},
                                                              {"receipt_number", " QHX7Y2K9LM "},
                                                              {"amount", 15000},
                                                              {"currency", "KES"},
                                                              {"channel", "mobile_money"},
                                                              {"gateway_response", "Approved"}})
                                           << true << true << false << "success"
                                           << "QHX7Y2K9LM"
                                           << "Approved";
        // A missing payment status counts as pending. The receipt falls back in steps:
        // receipt_number, then the reference in the reply (PSK-1 here), then the reference asked
        // for, as in the next row.
        QTest::newRow("no status yet") << paystackVerify({{"reference", "PSK-1"}}) << true << false << false
                                       << "pending"
                                       << "PSK-1"
                                       << "Verification successful";
        // An unfinished status is passed on as it is, not rewritten to pending.
        QTest::newRow("ongoing") << paystackVerify({{"status", "ongoing"}}) << true << false << false << "ongoing"
                                 << "ZS-MP-1"
                                 << "Verification successful";
        QTest::newRow("failed") << paystackVerify({{"status", "failed"}, {"gateway_response", "Insufficient funds"}})
                                << true << false << true << "failed"
                                << "ZS-MP-1"
                                << "Insufficient funds";
        QTest::newRow("abandoned") << paystackVerify({{"status", "abandoned"}}) << true << false << true << "abandoned"
                                   << "ZS-MP-1"
                                   << "Verification successful";
        QTest::newRow("reversed") << paystackVerify({{"status", "Reversed"}}) << true << false << true << "reversed"
                                  << "ZS-MP-1"
                                  << "Verification successful";
        // The payment's own status is believed even under an HTTP error: failed is set from the
        // body, while ok stays false.
        QTest::newRow("404 with a body: read, not ok")
            << paystackVerify({{"status", "failed"}}, 404, false) << false << false << true << "failed"
            << "ZS-MP-1"
            << "Verification successful";
        // Without payment data, a 404 is not a decline. The payment stays pending, so a reference
        // Paystack doesn't find is not written off.
        QTest::newRow("not found") << Reply::json(404,
                                                  {{"status", false}, {"message", "Transaction reference not found"}})
                                   << false << false << false << "pending"
                                   << "ZS-MP-1"
                                   << "Transaction reference not found";
        // An unreadable body leaves the payment open too, with nothing to show as a message.
        QTest::newRow("not JSON") << Reply::raw(200, "<html>", "text/html") << false << false << false << "pending"
                                  << "ZS-MP-1"
                                  << "";
        // A receipt number sent as a JSON number must come out as text and not be dropped for the
        // fallback reference.
        QTest::newRow("numeric receipt number")
            << paystackVerify({{"status", "success"}, {"receipt_number", 123456}}) << true << true << false << "success"
            << "123456"
            << "Verification successful";
        // The text repeats the configured secret key, the same one checked in the authorization
        // header below. It has to be masked before the message reaches the caller.
        QTest::newRow("secret echoed back")
            << paystackVerify({{"status", "pending"}, {"gateway_response", "Key sk_test_0123456789abcdef expired"}})
            << true << false << false << "pending"
            << "ZS-MP-1"
            << "Key [hidden] expired";
    }
    void paystackAnswersAreRead()
    {
        QFETCH(Reply, reply);
        QFETCH(bool, ok);
        QFETCH(bool, paid);
        QFETCH(bool, failed);
        QFETCH(QString, status);
        QFETCH(QString, receipt);
        QFETCH(QString, message);
        f.server->setReply("/transaction/verify/ZS-MP-1", reply);
        const VerifyRecord r = verify("ZS-MP-1");
        QCOMPARE(r.calls, 1);
        QCOMPARE(r.last.ok, ok);
        QCOMPARE(r.last.paid, paid);
        QCOMPARE(r.last.failed, failed);
        // A decline that comes from the provider sets failed only; refused is kept for payments
        // the gateway itself turns away.
        QVERIFY(!r.last.refused);
        QCOMPARE(r.last.status, status);
        QCOMPARE(r.last.receiptNumber, receipt);
        QCOMPARE(r.last.message, message);
        const Request* req = f.server->lastRequest();
        QCOMPARE(req->method, QByteArray("GET"));
        QCOMPARE(req->header("authorization"), QByteArray("Bearer sk_test_0123456789abcdef"));
        QCOMPARE(req->header("accept"), QByteArray("application/json"));
    }

    // Only the result codes Safaricom documents as the end of a prompt count as declined; any
    // other code (4999: still under processing) stays open until the caller gives up.
    void darajaAnswersAreRead_data()
    {
        QTest::addColumn<Reply>("query");
        QTest::addColumn<bool>("paid");
        QTest::addColumn<bool>("failed");
        QTest::addColumn<QString>("status");
        QTest::addColumn<QString>("message");

        // ResultCode arrives as text or as a number, and both forms of 0 mean paid.
        QTest::newRow("paid") << Reply::json(
            200, {{"ResultCode", "0"}, {"ResultDesc", "The service request is processed successfully."}})
                              << true << false << "cleared"
                              << "The service request is processed successfully.";
        // Without a ResultDesc the gateway supplies its own wording, which differs for paid,
        // declined and open.
        QTest::newRow("paid, code as a number") << Reply::json(200, {{"ResultCode", 0}}) << true << false << "cleared"
                                                << "M-Pesa payment confirmed.";
        QTest::newRow("cancelled, number")
            << Reply::json(200, {{"ResultCode", 1032}, {"ResultDesc", "Request cancelled by user"}}) << false << true
            << "failed"
            << "Request cancelled by user";
        QTest::newRow("cancelled, text") << Reply::json(200, {{"ResultCode", "1032"}}) << false << true << "failed"
                                         << "M-Pesa payment was cancelled or failed.";
        QTest::newRow("insufficient funds")
            << Reply::json(200, {{"ResultCode", "1"}, {"ResultDesc", "The balance is insufficient"}}) << false << true
            << "failed"
            << "The balance is insufficient";
        QTest::newRow("not reachable") << Reply::json(200, {{"ResultCode", "1037"}}) << false << true << "failed"
                                       << "M-Pesa payment was cancelled or failed.";
        QTest::newRow("wrong PIN") << Reply::json(200, {{"ResultCode", "2001"}}) << false << true << "failed"
                                   << "M-Pesa payment was cancelled or failed.";
        QTest::newRow("still under processing")
            << Reply::json(200, {{"ResultCode", "4999"}, {"ResultDesc", "The transaction is still under processing"}})
            << false << false << "pending"
            << "The transaction is still under processing";
        QTest::newRow("unknown code") << Reply::json(200, {{"ResultCode", 17}}) << false << false << "pending"
                                      << "Awaiting Safaricom confirmation...";
        // The value is 2 to the power of 64. Cut down to 64 bits it would become 0, the code for
        // paid, so it has to be treated as unknown.
        QTest::newRow("code beyond 64 bits") << Reply::json(200, {{"ResultCode", 18446744073709551616.0}}) << false
                                             << false << "pending" << "Awaiting Safaricom confirmation...";
        // A null converted to an integer by default also gives 0, so it must not be taken for a
        // paid result.
        QTest::newRow("code null") << Reply::json(200, {{"ResultCode", QJsonValue::Null}}) << false << false
                                   << "pending"
                                   << "Awaiting Safaricom confirmation...";
        // The error code alone is enough here, since the message is unrelated. An HTTP 500 with it
        // means the prompt is still open.
        QTest::newRow("being processed by error code")
            << Reply::json(500, {{"errorCode", "500.001.1001"}, {"errorMessage", "Something else"}}) << false << false
            << "pending"
            << "Transaction is still being processed on customer's phone...";
        // The reverse case: with a different code, the message text is recognised regardless of
        // its case.
        QTest::newRow("being processed in mixed case")
            << Reply::json(500, {{"errorCode", "500.001.1000"}, {"errorMessage", "The Transaction Is Being Processed"}})
            << false << false << "pending"
            << "Transaction is still being processed on customer's phone...";
        // An error reply carries no ResultCode, so it can't decline the payment; its message is
        // shown and the check stays open.
        QTest::newRow("other error message") << Reply::json(
            400, {{"errorCode", "400.002.02"}, {"errorMessage", "Bad Request - Invalid CheckoutRequestID"}})
                                             << false << false << "pending"
                                             << "Bad Request - Invalid CheckoutRequestID";
    }
    void darajaAnswersAreRead()
    {
        QFETCH(Reply, query);
        QFETCH(bool, paid);
        QFETCH(bool, failed);
        QFETCH(QString, status);
        QFETCH(QString, message);
        useDaraja();
        f.server->setReply(mpesa::kDarajaTokenPath, mpesa::darajaTokenReply());
        f.server->setReply(mpesa::kDarajaQueryPath, query);
        // The spaces around the reference must be gone both from the query body and from the
        // reported receipt number.
        const VerifyRecord r = verify(" ws_CO_0103 ");
        QCOMPARE(r.calls, 1);
        QCOMPARE(r.last.paid, paid);
        QCOMPARE(r.last.failed, failed);
        QCOMPARE(r.last.status, status);
        QCOMPARE(r.last.message, message);
        QCOMPARE(r.last.channel, QStringLiteral("daraja_mpesa"));
        // None of these replies names a receipt, so the checkout id stands in for it.
        QCOMPARE(r.last.receiptNumber, QStringLiteral("ws_CO_0103"));

        // Exactly one token request and one query, in that order, which is why the query is taken
        // at index 1.
        QCOMPARE(f.server->requestCount(), 2);
        const Request& q = f.server->requests().at(1);
        QCOMPARE(q.method, QByteArray("POST"));
        QCOMPARE(q.header("authorization"), QByteArray("Bearer tok-5f2a"));
        const QJsonObject body = q.json();
        QCOMPARE(body.value("CheckoutRequestID").toString(), QStringLiteral("ws_CO_0103"));
        QCOMPARE(body.value("BusinessShortCode").toString(), QStringLiteral("174379"));
        // The password is the Base64 form of short code, passkey and timestamp joined together.
        // The timestamp is read from the same body, so the check doesn't depend on the clock but
        // does require both fields to use the same one.
        QCOMPARE(QString::fromUtf8(QByteArray::fromBase64(body.value("Password").toString().toLatin1())),
                 "174379bfb279f9aa9bdbcf" + body.value("Timestamp").toString());
    }

    // Failing to get a token says nothing about the payment, so it stays pending. The caller sees
    // a fixed waiting text rather than the server's error, and the query is not sent.
    void darajaTokenRefusedStaysOpen()
    {
        useDaraja();
        f.server->setReply(mpesa::kDarajaTokenPath,
                           Reply::json(400, {{"errorMessage", "Invalid Authentication passed"}}));
        const VerifyRecord r = verify("ws_CO_0103");
        QVERIFY(!r.last.paid && !r.last.failed);
        QCOMPARE(r.last.status, QStringLiteral("pending"));
        QCOMPARE(r.last.message, QStringLiteral("Waiting for Safaricom OAuth response..."));
        QCOMPARE(f.server->requestCount(mpesa::kDarajaQueryPath), 0);
    }

    // The cloud reply is flat, with no envelope around the payment. No row states an amount, so
    // only the status decides.
    void managedAnswersAreRead_data()
    {
        QTest::addColumn<Reply>("reply");
        QTest::addColumn<bool>("paid");
        QTest::addColumn<bool>("failed");
        QTest::addColumn<QString>("receipt");
        QTest::addColumn<QString>("message");

        QTest::newRow("PAID") << Reply::json(200, {{"status", "PAID"}, {"receipt_number", "QHX7Y2K9LM"}}) << true
                              << false << "QHX7Y2K9LM"
                              << "";
        // Both "paid" and "cleared" confirm a payment, after trimming and in any case. Without a
        // receipt_number the reference asked for is reported.
        QTest::newRow("cleared") << Reply::json(200, {{"status", " cleared "}, {"message", "Settled"}}) << true << false
                                 << "WLT-77"
                                 << "Settled";
        QTest::newRow("Cancelled") << Reply::json(200, {{"status", "Cancelled"}}) << false << true << "WLT-77"
                                   << "";
        QTest::newRow("processing") << Reply::json(200, {{"status", "processing"}}) << false << false << "WLT-77"
                                    << "";
        // A server error leaves the payment open, though its message is still passed on.
        QTest::newRow("server error") << Reply::json(500, {{"message", "Gateway down"}}) << false << false << "WLT-77"
                                      << "Gateway down";
    }
    void managedAnswersAreRead()
    {
        QFETCH(Reply, reply);
        QFETCH(bool, paid);
        QFETCH(bool, failed);
        QFETCH(QString, receipt);
        QFETCH(QString, message);
        // The managed route needs a cloud session; this token must also appear in the
        // authorization header checked at the end.
        f.db().setAuthToken(mpesa::kCloudToken);
        f.gateway->setActiveMpesaProvider("zuvenika_managed");
        f.server->setReply(kCloudVerify, reply);
        const VerifyRecord r = verify("WLT-77");
        QCOMPARE(r.last.paid, paid);
        QCOMPARE(r.last.failed, failed);
        QCOMPARE(r.last.receiptNumber, receipt);
        QCOMPARE(r.last.message, message);
        QCOMPARE(r.last.channel, QStringLiteral("mobile_money"));
        QCOMPARE(f.server->lastRequest(kCloudVerify)->header("authorization"), "Bearer " + mpesa::kCloudToken.toUtf8());
    }

    // A payment is confirmed only for what was asked: where the reply names the amount and the
    // currency, both must match (Paystack in minor units, the cloud in major units).
    void paidForAnotherAmountIsRefused_data()
    {
        QTest::addColumn<QString>("route");
        QTest::addColumn<QJsonObject>("stated");
        QTest::addColumn<double>("asked");
        QTest::addColumn<QString>("currency");
        QTest::addColumn<bool>("paid");

        // 150.5 asked is 15050 in minor units, so the amounts agree. The asked currency is
        // compared trimmed and without regard to case.
        QTest::newRow("paystack, same") << "paystack" << QJsonObject{{"amount", 15050}, {"currency", "KES"}} << 150.5
                                        << " kes " << true;
        // With no amount or currency in the reply there is nothing to compare, and the success
        // status is enough.
        QTest::newRow("paystack, nothing stated") << "paystack" << QJsonObject{} << 150.0 << "KES" << true;
        // 5000 minor units are 50.00, against 150.00 asked.
        QTest::newRow("paystack, less paid")
            << "paystack" << QJsonObject{{"amount", 5000}, {"currency", "KES"}} << 150.0 << "KES" << false;
        // The text "15000" must be read as 150.00 and refused against 151. If text were ignored,
        // the row would come out paid, like the one with nothing stated.
        QTest::newRow("paystack, amount as text")
            << "paystack" << QJsonObject{{"amount", "15000"}} << 151.0 << "KES" << false;
        // The amount matches, so the currency alone causes the refusal.
        QTest::newRow("paystack, other currency")
            << "paystack" << QJsonObject{{"amount", 15000}, {"currency", "UGX"}} << 150.0 << "KES" << false;
        // Cloud amounts are compared as they stand, without the factor of 100.
        QTest::newRow("managed, same") << "managed" << QJsonObject{{"amount", 150.5}, {"currency", "kes"}} << 150.5
                                       << "KES" << true;
        QTest::newRow("managed, a shilling short")
            << "managed" << QJsonObject{{"amount", 149.5}} << 150.5 << "KES" << false;
        // An empty asked currency does not accept whatever the reply names: TZS is still refused.
        QTest::newRow("managed, other currency")
            << "managed" << QJsonObject{{"currency", "TZS"}} << 150.0 << "" << false;
    }
    void paidForAnotherAmountIsRefused()
    {
        QFETCH(QString, route);
        QFETCH(QJsonObject, stated);
        QFETCH(double, asked);
        QFETCH(QString, currency);
        QFETCH(bool, paid);
        QString reference = "ZS-MP-1";
        if (route == "managed") {
            f.db().setAuthToken(mpesa::kCloudToken);
            f.gateway->setActiveMpesaProvider("zuvenika_managed");
            reference = "WLT-77";
            // The row holds only what is being compared; status and receipt number are added here
            // so that each reply would otherwise confirm the payment.
            stated.insert("status", "paid");
            stated.insert("receipt_number", "QHX7Y2K9LM");
            f.server->setReply(kCloudVerify, Reply::json(200, stated));
        } else {
            stated.insert("status", "success");
            stated.insert("receipt_number", "QHX7Y2K9LM");
            f.server->setReply("/transaction/verify/ZS-MP-1", paystackVerify(stated));
        }
        const VerifyRecord r = verify(reference, asked, currency);
        QCOMPARE(r.last.paid, paid);
        // A refusal sets failed together with refused, so a caller that looks only at failed still
        // stops, while one that looks at refused can tell it from a provider's decline.
        QCOMPARE(r.last.refused, !paid);
        QCOMPARE(r.last.failed, !paid);
        // The message has to name the payment's receipt number, so that staff can trace money that
        // did arrive.
        if (!paid)
            QVERIFY2(r.last.message.contains("QHX7Y2K9LM") && r.last.message.contains("not the"),
                     qPrintable(r.last.message));
    }

    // One payment pays for one sale: a code already recorded on a document (its own payment or a
    // split leg, in any spelling) is refused, on every route.
    void paymentOfAnotherSaleIsRefused_data()
    {
        QTest::addColumn<QString>("route");
        QTest::addColumn<QString>("recorded");
        // The stored spelling differs from the QDUP4K7Z2M in the reply by case, a hyphen and a
        // space, and must still count as the same code.
        QTest::newRow("paystack receipt number") << "paystack"
                                                 << "qdup-4k7z 2m";
        // The Daraja reply has no receipt number, so the checkout id itself is what gets matched.
        QTest::newRow("daraja checkout id") << "daraja"
                                            << "ws_CO_0103";
        QTest::newRow("managed receipt number") << "managed"
                                                << "QDUP4K7Z2M";
    }
    void paymentOfAnotherSaleIsRefused()
    {
        QFETCH(QString, route);
        QFETCH(QString, recorded);
        // Padded to four digits: the first row stores RCP-202603-0001, the second RCP-202603-0002.
        const QString number = QStringLiteral("RCP-202603-%1").arg(++salesStored, 4, 10, QChar('0'));
        // The earlier sale must be stored before the check runs, or there would be nothing to
        // collide with.
        QVERIFY(storeSaleWithReference(number, recorded));
        QString reference;
        if (route == "paystack") {
            reference = "ZS-MP-1";
            f.server->setReply("/transaction/verify/ZS-MP-1",
                               paystackVerify({{"status", "success"}, {"receipt_number", "QDUP4K7Z2M"}}));
        } else if (route == "daraja") {
            useDaraja();
            reference = "ws_CO_0103";
            f.server->setReply(mpesa::kDarajaTokenPath, mpesa::darajaTokenReply());
            f.server->setReply(mpesa::kDarajaQueryPath, Reply::json(200, {{"ResultCode", "0"}}));
        } else {
            f.db().setAuthToken(mpesa::kCloudToken);
            f.gateway->setActiveMpesaProvider("zuvenika_managed");
            reference = "WLT-77";
            f.server->setReply(kCloudVerify, Reply::json(200, {{"status", "paid"}, {"receipt_number", "QDUP4K7Z2M"}}));
        }
        const VerifyRecord r = verify(reference);
        QVERIFY(!r.last.paid);
        QVERIFY(r.last.failed && r.last.refused);
        // The message must name the document that already holds the code.
        QVERIFY2(r.last.message.contains(number), qPrintable(r.last.message));

        // The same check on a payment nobody recorded confirms it.
        f.server->setReply("/transaction/verify/ZS-MP-2",
                           paystackVerify({{"status", "success"}, {"receipt_number", "QNEW12345"}}));
        // Only the Paystack row makes this second check; the stored sale is still there, so it
        // shows that an unrelated code is not refused.
        if (route == "paystack")
            QVERIFY(verify("ZS-MP-2").last.paid);
    }

    // Replaces the gateway while its request is still unanswered. The callback writes into a
    // record owned by the caller, which may be gone by then in real use, so destruction must drop
    // it rather than report a failure.
    void destroyedGatewayCallsNoOneBack()
    {
        f.server->setReply("/transaction/verify/ZS-MP-1", Reply::noAnswer());
        VerifyRecord r;
        f.gateway->verifyPaystackTransaction("ZS-MP-1", 150, "KES", r.callback());
        // Makes sure the request has reached the server, so that the gateway is destroyed with a
        // check under way.
        QVERIFY(f.server->waitForRequests(1));
        // The assignment destroys the old gateway and leaves a working one in the fixture for
        // whatever runs next.
        f.gateway = std::make_unique<IntegrationGateway>(&f.db(), f.api.get());
        // Gives a late callback time to be delivered through the event loop before the count is
        // taken.
        QTest::qWait(200);
        QCOMPARE(r.calls, 0);
    }
};

ZUVENIKA_TEST_GUILESS_MAIN(TstGatewayMpesaVerify)
#include "tst_gatewaympesaverify.moc"
