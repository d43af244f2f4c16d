// The cloud API client against a loopback stand-in: URLs, headers, the session token's reach,
// reply filling, the transfer time-out, the network gate, and https to a stand-in whose
// certificate only the test trusts.
#include "TestRegistry.h"
#include "LoopbackHttpServer.h"
#include "RefusingPort.h"
#include "TempStore.h"
#include "TestCertificate.h"

#include "services/ApiClient.h"

#include <QElapsedTimer>
#include <QNetworkRequest>
#include <QSignalSpy>
#include <QTest>

using namespace zuvenika;
using namespace zuvenika::test;

namespace {

using Reply = LoopbackHttpServer::Reply;

// Sends one call and waits for its single callback.
struct CallResult
{
    // Counts callbacks instead of noting that one came, so a case can tell a single call from a
    // repeated one. The response beside it holds the latest reply.
    int calls = 0;
    ApiResponse response;
};

} // namespace

class TstApiClient : public QObject
{
    Q_OBJECT

    std::unique_ptr<TempStore> t;
    std::unique_ptr<LoopbackHttpServer> server;
    std::unique_ptr<ApiClient> api;

    // Spins the event loop until the callback has run or timeoutMs is over. The outcome of the
    // wait is dropped: a call that was not answered in time comes back with calls at 0, so callers
    // compare calls with 1 before they trust the response. The path may be relative to the base
    // URL or a full URL.
    CallResult postAndWait(const QString& path, const QJsonObject& body = {}, int timeoutMs = 5000)
    {
        CallResult r;
        api->post(path, body, [&r](const ApiResponse& resp) {
            ++r.calls;
            r.response = resp;
        });
        (void)QTest::qWaitFor([&]() { return r.calls > 0; }, timeoutMs);
        return r;
    }

private slots:
    // One store for the whole run (opening one costs a key derivation); each case starts signed out.
    void initTestCase()
    {
        t = std::make_unique<TempStore>();
        QVERIFY(t->open());
    }
    void cleanupTestCase() { t.reset(); }

    void init()
    {
        // The store outlives the case, so a token saved by the previous one would otherwise still
        // be sent here.
        QVERIFY(t->store().setAuthToken(QString()));
        server = std::make_unique<LoopbackHttpServer>();
        QVERIFY(server->listen());
        api = std::make_unique<ApiClient>(&t->store());
        // The base URL is kept in the shared store, so this also replaces whatever address the
        // previous case left there.
        api->setBaseUrl(server->baseUrl());
    }
    void cleanup()
    {
        // The client goes before the server. A request still open is dropped with its client, and
        // does not come back as a failure when the server closes the connection.
        api.reset();
        server.reset();
    }

    void baseUrlIsTrimmedAndFallsBack()
    {
        // Blanks at both ends and all three closing slashes go before the value is stored, so
        // joining it with "/sync/push" gives a single slash.
        api->setBaseUrl("  https://cloud.example.test/zuvenika/api///  ");
        QCOMPARE(t->store().getSecret("api_base_url"), QStringLiteral("https://cloud.example.test/zuvenika/api"));
        QCOMPARE(api->baseUrl(), QStringLiteral("https://cloud.example.test/zuvenika/api"));

        // A value written by other means is read the same way.
        QVERIFY(t->store().setSecret("api_base_url", " http://127.0.0.1:9/x// "));
        QCOMPARE(api->baseUrl(), QStringLiteral("http://127.0.0.1:9/x"));

        // A blank address is stored as an empty value and read as the built-in default. The store
        // itself does not hold the default.
        api->setBaseUrl("   ");
        QCOMPARE(t->store().getSecret("api_base_url", "unset"), QString());
        QVERIFY(api->baseUrl().startsWith("https://"));
        QVERIFY(api->baseUrl().endsWith("/zuvenika/api"));
        QCOMPARE(api->baseUrl(), ApiClient::defaultBaseUrl());

        // Without a store there is nowhere to read or keep an address, so the default is all this
        // client can answer with.
        ApiClient noStore(nullptr);
        QCOMPARE(noStore.baseUrl(), ApiClient::defaultBaseUrl());
        noStore.setBaseUrl("https://ignored.test"); // must not crash
    }

    // Encrypted addresses pass with any host in these rows, plain http passes for the loopback
    // names alone, and other schemes fail even on loopback.
    void acceptableBaseUrls_data()
    {
        QTest::addColumn<QString>("url");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("https") << "https://cloud.example.test/zuvenika/api" << true;
        QTest::newRow("http loopback") << "http://127.0.0.1:8080/api/" << true;
        QTest::newRow("http localhost") << "http://localhost:9000" << true;
        QTest::newRow("http ipv6 loopback") << "http://[::1]:9000" << true;
        QTest::newRow("http elsewhere") << "http://cloud.example.test/api" << false;
        // Begins with the loopback address but names a different host. A check by text prefix
        // would let it through; the whole host has to be compared.
        QTest::newRow("http lookalike host") << "http://127.0.0.1.example.test/api" << false;
        QTest::newRow("other scheme") << "ftp://127.0.0.1/api" << false;
        // The scheme is fine here, but three slashes leave the host empty.
        QTest::newRow("no host") << "https:///api" << false;
        QTest::newRow("not a url") << "cloud server" << false;
    }
    void acceptableBaseUrls()
    {
        QFETCH(QString, url);
        QFETCH(bool, accepted);
        QString error;
        QCOMPARE(ApiClient::isAcceptableBaseUrl(url, &error), accepted);
        // The error text is filled exactly when the address is refused: accepted means empty,
        // refused means there is something to show the user.
        QCOMPARE(error.isEmpty(), accepted);
    }

    void requestUrls_data()
    {
        QTest::addColumn<QString>("base");
        QTest::addColumn<QString>("path");
        QTest::addColumn<QVariantMap>("query");
        QTest::addColumn<QString>("url");

        const QString b = "https://cloud.example.test/zuvenika/api";
        QTest::newRow("relative without slash") << b << "sync/push" << QVariantMap() << b + "/sync/push";
        QTest::newRow("relative with slash") << b << "/sync/push" << QVariantMap() << b + "/sync/push";
        // The scheme is recognised in any case, so this path replaces the base instead of being
        // appended to it. The expected URL is in lower case because QUrl normalises the scheme.
        QTest::newRow("absolute in capitals") << b << "HTTPS://other.example.test/x" << QVariantMap()
                                              << "https://other.example.test/x";
        QTest::newRow("one query item") << b << "/sync/fx-rates" << QVariantMap{{"base", "KES"}}
                                        << b + "/sync/fx-rates?base=KES";
        // Written as since, then base, but sent as base, then since: the map sorts its keys, which
        // makes the URL predictable.
        QTest::newRow("items in key order") << b << "/sync/pull" << QVariantMap{{"since", "2"}, {"base", "1"}}
                                            << b + "/sync/pull?base=1&since=2";
        // A map with items replaces the path's whole query and does not merge with it, so old=1 is
        // lost. The next row shows that an empty map leaves the path's own query alone.
        QTest::newRow("query replaces the path's") << b << "/p?old=1" << QVariantMap{{"new", "2"}}
                                                   << b + "/p?new=2";
        QTest::newRow("path query kept without map") << b << "/p?old=1" << QVariantMap() << b + "/p?old=1";
    }
    void requestUrls()
    {
        QFETCH(QString, base);
        QFETCH(QString, path);
        QFETCH(QVariantMap, query);
        QFETCH(QString, url);
        api->setBaseUrl(base);
        // The test column carries a QVariantMap, while the request builder takes a map of plain
        // strings, so the values are converted here.
        QMap<QString, QString> q;
        for (auto it = query.cbegin(); it != query.cend(); ++it)
            q.insert(it.key(), it.value().toString());
        // Building a request sends nothing, so the example hosts in the rows are not contacted.
        QCOMPARE(api->buildRequest(path, q).url().toString(), url);
    }

    void requestHeaders()
    {
        QVERIFY(t->store().setAuthToken("cloud-token-abc"));
        server->setReply("/sync/push", Reply::json(200, {{"ok", true}}));
        // The keys are given as b, then a. QJsonObject keeps them sorted, so the body compared
        // below starts with a.
        const CallResult r = postAndWait("sync/push", QJsonObject{{"b", 2}, {"a", "x y"}});
        QCOMPARE(r.calls, 1);
        QVERIFY(r.response.ok);

        const auto* req = server->lastRequest("/sync/push");
        QVERIFY(req);
        QCOMPARE(req->method, QByteArray("POST"));
        QCOMPARE(req->header("User-Agent"), QByteArray("ZuvenikaRovez-Desktop/1.7.9"));
        QCOMPARE(req->header("Content-Type"), QByteArray("application/json"));
        QCOMPARE(req->header("Accept"), QByteArray("application/json"));
        QCOMPARE(req->header("X-App-Version"), QByteArray("1.7.9"));
        QVERIFY(req->header("X-Client-Platform").startsWith("ZuvenikaRovez-Desktop-"));
        QCOMPARE(req->header("Authorization"), QByteArray("Bearer cloud-token-abc"));
        QCOMPARE(req->body, QByteArray(R"({"a":"x y","b":2})")); // compact JSON

        // GET carries the same headers, Content-Type included, and no body.
        server->setReply("/sync/fx-rates", Reply::json(200, {}));
        // The helper above can only post, so the GET counts its own callback.
        int calls = 0;
        api->get("/sync/fx-rates", {{"base", "KES"}}, [&](const ApiResponse&) { ++calls; });
        QVERIFY(QTest::qWaitFor([&]() { return calls == 1; }, 5000));
        const auto* get = server->lastRequest("/sync/fx-rates");
        QCOMPARE(get->method, QByteArray("GET"));
        QCOMPARE(get->query, QStringLiteral("base=KES"));
        QCOMPARE(get->header("Content-Type"), QByteArray("application/json"));
        QVERIFY(get->body.isEmpty());

        // These settings do not travel as headers and the server can't see them, so they are read
        // from a built request. The client is fresh and no time-out was set on it, so 20000 ms is
        // its default.
        const QNetworkRequest built = api->buildRequest("/x");
        QCOMPARE(built.attribute(QNetworkRequest::Http2AllowedAttribute).toBool(), false);
        QCOMPARE(built.transferTimeout(), 20000);
    }

    // The token goes out when two things hold: it is a cloud token, and the target has the scheme,
    // host and port of the base URL. Tokens of local, staff and demo sessions stay on the machine
    // even when the target is the cloud itself.
    void bearerTokenReach_data()
    {
        QTest::addColumn<QString>("token");
        QTest::addColumn<QString>("target"); // "same", "same-absolute", "other-port", "other-host"
        QTest::addColumn<bool>("sent");

        QTest::newRow("cloud token, base origin") << "tok-123" << "same" << true;
        QTest::newRow("cloud token, absolute same origin") << "tok-123" << "same-absolute" << true;
        QTest::newRow("cloud token, other port") << "tok-123" << "other-port" << false;
        QTest::newRow("cloud token, other host name") << "tok-123" << "other-host" << false;
        QTest::newRow("local owner session") << "local-owner-session-u1" << "same" << false;
        QTest::newRow("staff session") << "staff-local-session-s1" << "same" << false;
        QTest::newRow("demo session") << "offline-demo-session-owner" << "same" << false;
        // The prefixes of local sessions are compared with case, so this token counts as one
        // issued by the cloud and is sent.
        QTest::newRow("demo prefix in capitals is a cloud token") << "OFFLINE-DEMO-SESSION-x" << "same" << true;
        // Signed out means no Authorization header at all, not a header with an empty token.
        QTest::newRow("signed out") << "" << "same" << false;
    }
    void bearerTokenReach()
    {
        QFETCH(QString, token);
        QFETCH(QString, target);
        QFETCH(bool, sent);

        LoopbackHttpServer other;
        QVERIFY(other.listen());
        // Both servers answer the probe. A request that went to the wrong one would still finish
        // at once, and show up as missing at the expected one instead of as a time-out.
        other.setReply("/probe", Reply::json(200, {}));
        server->setReply("/probe", Reply::json(200, {}));
        QVERIFY(t->store().setAuthToken(token));

        QString path = "/probe";
        // The server the request should arrive at. It changes for the other-port target alone; the
        // localhost target still reaches the first server, under another name.
        LoopbackHttpServer* expectAt = server.get();
        if (target == "same-absolute") {
            path = server->baseUrl() + "/probe";
        } else if (target == "other-port") {
            path = other.baseUrl() + "/probe";
            expectAt = &other;
        } else if (target == "other-host") {
            // Same port, but "localhost" is another origin than "127.0.0.1".
            path = QStringLiteral("http://localhost:%1/probe").arg(server->port());
        }
        const CallResult r = postAndWait(path);
        QCOMPARE(r.calls, 1);
        QVERIFY2(r.response.ok, qPrintable(r.response.error));
        const auto* req = expectAt->lastRequest("/probe");
        QVERIFY(req);
        QCOMPARE(req->hasHeader("Authorization"), sent);
        if (sent)
            QCOMPARE(req->header("Authorization"), "Bearer " + token.toUtf8());
        // The token never travels in the URL or the body either.
        if (!token.isEmpty()) {
            // Skipped for the signed-out row, because contains() finds an empty string in any
            // text.
            QVERIFY(!req->query.contains(token));
            QVERIFY(!req->body.contains(token.toUtf8()));
        }
    }

    // Success follows the HTTP status and not the body: a 2xx reply without usable JSON is still
    // ok, with empty data. For a failure the error text is looked for in the errors object, then
    // in a textual error, then in message.
    void replyFilling_data()
    {
        QTest::addColumn<Reply>("reply");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<int>("status");
        QTest::addColumn<QJsonObject>("data");
        QTest::addColumn<QString>("error"); // exact, or "*" for any non-empty text

        const QJsonObject obj{{"token", "t"}, {"n", 1}};
        QTest::newRow("object") << Reply::json(200, obj) << true << 200 << obj << "";
        // The response data is an object, so a top-level array has no place in it and is dropped
        // without making the call fail.
        QTest::newRow("array") << Reply::jsonArray(200, QJsonArray{1, 2}) << true << 200 << QJsonObject() << "";
        QTest::newRow("empty body") << Reply::empty(200) << true << 200 << QJsonObject() << "";
        QTest::newRow("not JSON") << Reply::raw(201, "<html>hi</html>", "text/html") << true << 201
                                  << QJsonObject() << "";
        // The object sorts its keys, so email comes before zeta although it is written second. The
        // first text of the first field is taken: "Email taken", not "x", "Zeta wrong" or
        // "generic".
        const QJsonObject validation{
            {"errors", QJsonObject{{"zeta", QJsonArray{"Zeta wrong"}}, {"email", QJsonArray{"Email taken", "x"}}}},
            {"error", "generic"},
            {"message", "msg"}};
        QTest::newRow("errors object wins") << Reply::json(422, validation) << false << 422 << validation
                                            << "Email taken";
        // An errors value that is an array is passed over, and the textual error then wins over
        // message.
        const QJsonObject errorsArray{{"errors", QJsonArray{"a"}}, {"error", "Plain error"}, {"message", "m"}};
        QTest::newRow("errors array ignored") << Reply::json(400, errorsArray) << false << 400 << errorsArray
                                              << "Plain error";
        // Here error is an object and not text, so the search moves on to message.
        const QJsonObject nested{{"error", QJsonObject{{"code", 5}}}, {"message", "Server fell over"}};
        QTest::newRow("error object, message text") << Reply::json(500, nested) << false << 500 << nested
                                                    << "Server fell over";
        QTest::newRow("500 without body") << Reply::empty(500) << false << 500 << QJsonObject() << "*";
        const QJsonObject denied{{"message", "Invalid credentials"}};
        QTest::newRow("401") << Reply::json(401, denied) << false << 401 << denied << "Invalid credentials";
    }
    void replyFilling()
    {
        QFETCH(Reply, reply);
        QFETCH(bool, ok);
        QFETCH(int, status);
        QFETCH(QJsonObject, data);
        QFETCH(QString, error);

        server->setReply("/auth/login", reply);
        // The spy has to exist before the call, or an early signal would be missed.
        QSignalSpy unauthorized(api.get(), &ApiClient::unauthorized);
        // Records whether the signal had already been emitted when the callback ran. On a 401 the
        // listeners hear of the lost session first, and the caller's callback follows.
        bool spyBeforeCallback = false;
        CallResult r;
        api->post("/auth/login", {}, [&](const ApiResponse& resp) {
            ++r.calls;
            r.response = resp;
            spyBeforeCallback = unauthorized.count() == 1;
        });
        QVERIFY(QTest::qWaitFor([&]() { return r.calls > 0; }, 5000));
        QTest::qWait(20); // no second callback
        QCOMPARE(r.calls, 1);
        QCOMPARE(r.response.ok, ok);
        QCOMPARE(r.response.statusCode, status);
        // The body is handed over for failed calls too, so a caller can read more from it than the
        // one error text.
        QCOMPARE(r.response.data, data);
        if (error == "*")
            QVERIFY(!r.response.error.isEmpty());
        else
            QCOMPARE(r.response.error, error);
        QCOMPARE(unauthorized.count(), status == 401 ? 1 : 0);
        if (status == 401)
            QVERIFY(spyBeforeCallback);
    }

    void silentServerTimesOut()
    {
        server->setReply("/sync/push", Reply::noAnswer());
        // 300 ms keeps the case short. The wait below allows 10000 ms, so it is the client's own
        // time-out that ends the call.
        api->setTransferTimeoutMs(300);
        QCOMPARE(api->buildRequest("/x").transferTimeout(), 300);
        QElapsedTimer clock;
        clock.start();
        const CallResult r = postAndWait("/sync/push", {}, 10000);
        QCOMPARE(r.calls, 1);
        // One request arrived, so the client does not try again by itself after a time-out.
        QCOMPARE(server->requestCount("/sync/push"), 1);
        QVERIFY(!r.response.ok);
        // Status 0 stands for a call that got no HTTP answer. The cases on refused connections,
        // the network gate and untrusted certificates expect the same.
        QCOMPARE(r.response.statusCode, 0);
        QVERIFY(r.response.data.isEmpty());
        QVERIFY2(r.response.error.contains("did not answer"), qPrintable(r.response.error));
        // The bound lies 50 ms below the time-out to allow for a timer that fires slightly early,
        // and still catches a call that failed at once.
        QVERIFY(clock.elapsed() >= 250);

        api->setTransferTimeoutMs(0); // nonsense falls back to the default
        QCOMPARE(api->transferTimeoutMs(), ApiClient::kDefaultTransferTimeoutMs);
    }

    void refusedConnectionHasNoStatus()
    {
        // Held bound and never listened on: no server started beside this test can take it.
        const quint16 closedPort = RefusingPort::forTheRun();
        QVERIFY(closedPort);
        api->setBaseUrl(QStringLiteral("http://127.0.0.1:%1").arg(closedPort));
        const CallResult r = postAndWait("/auth/login");
        QCOMPARE(r.calls, 1);
        QVERIFY(!r.response.ok);
        QCOMPARE(r.response.statusCode, 0);
        QVERIFY(!r.response.error.isEmpty());
    }

    void gateRefusalIsImmediateFailure_data()
    {
        QTest::addColumn<QString>("base");
        QTest::newRow("outside host in loopback mode") << "https://203.0.113.7/zuvenika/api";
        // The host would be allowed, so it is the scheme that gets this address refused.
        QTest::newRow("not http") << QStringLiteral("ftp://127.0.0.1:%1").arg(1);
    }
    void gateRefusalIsImmediateFailure()
    {
        QFETCH(QString, base);
        // A recognisable token, so that the check on the error text below can tell whether it
        // leaked into a message.
        QVERIFY(t->store().setAuthToken("tok-secret-777"));
        api->setBaseUrl(base);
        int calls = 0;
        ApiResponse got;
        // A refused call runs its callback inside post(), without the event loop. Whatever a
        // callback uses must therefore be ready before post() is called, as calls and got are
        // here.
        api->post("/auth/login", {}, [&](const ApiResponse& resp) {
            ++calls;
            got = resp;
        });
        QCOMPARE(calls, 1); // before post() returned: nothing was sent
        QVERIFY(!got.ok);
        QCOMPARE(got.statusCode, 0);
        QVERIFY(!got.error.isEmpty());
        QVERIFY(!got.error.contains("tok-secret-777"));
    }

    // An https stand-in with a certificate made for this run: the client refuses it (no status,
    // nothing delivered) until the test trusts exactly that certificate, and again afterwards.
    void httpsStandInIsTrustedOnlyByTheTest()
    {
        QString error;
        const TestCertificate certificate = TestCertificate::makeForLoopback(&error);
        QVERIFY2(!certificate.isNull(), qPrintable(error));
        QVERIFY(!certificate.certificate().isNull());
        QVERIFY(!certificate.privateKey().isNull());
        LoopbackHttpServer tls;
        // The certificate and key are set before listening, so the server speaks TLS from its
        // first connection.
        tls.useTls(certificate.certificate(), certificate.privateKey());
        QVERIFY(tls.listen());
        QVERIFY(tls.baseUrl().startsWith("https://127.0.0.1:"));
        tls.setReply("/sync/handshake", Reply::json(200, QJsonObject{{"ok", true}}));
        api->setBaseUrl(tls.baseUrl());
        QVERIFY(t->store().setAuthToken("tok-over-tls-555"));

        const CallResult refused = postAndWait("/sync/handshake");
        QCOMPARE(refused.calls, 1);
        QVERIFY(!refused.response.ok);
        QCOMPARE(refused.response.statusCode, 0);
        QVERIFY(!refused.response.error.contains("tok-over-tls-555"));
        // The handshake failed before any HTTP was sent, so the request, and the token in its
        // header, did not reach the server.
        QCOMPARE(tls.requestCount(), 0);
        // A client keeps the trust its connections were made with, so each step takes a fresh one.
        {
            // The trust lasts as long as this object, which is why the step has a block of its
            // own.
            TrustOnlyCertificate trust(certificate.certificate());
            api = std::make_unique<ApiClient>(&t->store());
            const CallResult r = postAndWait("/sync/handshake");
            QVERIFY2(r.response.ok, qPrintable(r.response.error));
            QCOMPARE(r.response.data.value("ok").toBool(), true);
            QCOMPARE(tls.lastRequest("/sync/handshake")->header("authorization"), QByteArray("Bearer tok-over-tls-555"));
        }
        api = std::make_unique<ApiClient>(&t->store());
        const CallResult again = postAndWait("/sync/handshake");
        QVERIFY(!again.response.ok);
        // Still the one request from the trusted step; the third client was turned away before
        // sending anything.
        QCOMPARE(tls.requestCount(), 1);
    }

    void redirectIsNotFollowed()
    {
        LoopbackHttpServer other;
        QVERIFY(other.listen());
        // The target would answer with 200, so a followed redirect would show twice: as a
        // successful call and as a request counted there.
        other.setReply("/stolen", Reply::json(200, {}));
        Reply redirect = Reply::empty(302);
        redirect.headers.append({"Location", (other.baseUrl() + "/stolen").toUtf8()});
        server->setReply("/auth/login", redirect);
        QVERIFY(t->store().setAuthToken("tok-123"));
        const CallResult r = postAndWait("/auth/login");
        QCOMPARE(r.calls, 1);
        QVERIFY(!r.response.ok);
        // The redirect is reported to the caller as a failure with its own status, unlike the
        // calls that got no answer and carry 0.
        QCOMPARE(r.response.statusCode, 302);
        // Gives a late request to the second server time to arrive before its count is checked.
        QTest::qWait(50);
        QCOMPARE(other.requestCount(), 0);
    }

    void replyAfterClientIsGoneIsDropped()
    {
        server->setReply("/slow", Reply::noAnswer());
        int calls = 0;
        api->post("/slow", {}, [&](const ApiResponse&) { ++calls; });
        // The request must have reached the server before the client is destroyed; otherwise the
        // case would cover a call that was not yet under way.
        QVERIFY(server->waitForRequests(1));
        api.reset();
        server.reset(); // the peer closes the connection now
        // Runs the event loop while the connection closes, so a callback that outlived its client
        // would be counted.
        QTest::qWait(100);
        QCOMPARE(calls, 0);
    }

    void emptyCallbackIsAllowed()
    {
        server->setReply("/x", Reply::json(200, {}));
        api->post("/x", {}, ApiCallback());
        // Waits for the request, then leaves 50 ms for the reply to come back and be handled.
        // There is no result to compare: the case passes if handling a reply without a callback
        // does no harm.
        QVERIFY(server->waitForRequests(1));
        QTest::qWait(50);
    }
};

ZUVENIKA_TEST_GUILESS_MAIN(TstApiClient)
#include "tst_apiclient.moc"
