// The LAN host server as its clients meet it, on 127.0.0.1 at a free port: replies byte for byte
// (curl), framing and its bounds (raw sockets: split, over-size, slow, idle and surplus
// connections), the pairing key from headers only with the per-peer wait after wrong keys (and a
// clean start with a new key), the ports it takes and keeps, the snapshot served from memory, and
// every route with its key, host-mode and signal rules (QNetworkAccessManager).
#include "FreeLoopbackPorts.h"
#include "HeadlessChromium.h"
#include "ScopedVariable.h"
#include "StoreFixture.h"
#include "TestInterfaces.h"
#include "TestRegistry.h"

#include "core/AppConstants.h"
#include "core/Clock.h"
#include "services/edge/CameraDevice.h"
#include "services/edge/EdgeEcosystemStore.h"
#include "services/edge/LanTerminalRecord.h"
#include "services/lan/LanInterfaces.h"
#include "services/lan/LanNetworkWatcher.h"
#include "services/lan/LanSyncServer.h"
#include "store/VaultDatabase.h"
#include "store/staff/AttendanceRecord.h"
#include "store/settings/TenantConfig.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QProcess>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <unistd.h>

#include <memory>

using namespace zuvenika;
using namespace zuvenika::test;

namespace {

// The fixture starts the shop at this moment and tests move on from it with Clock::setFixedNow,
// for example 29 s and 31 s later to stand on either side of the 30 s wait after wrong keys. It is
// in UTC, so the expected texts do not depend on the machine's time zone unless a test converts to
// local time itself.
const QDateTime kServerMorning(QDate(2026, 3, 15), QTime(8, 0), Qt::UTC);

// Order, letter case and line ends all count here, because the curl test compares the whole reply
// byte for byte. Content-Length is left out since it differs per reply and is appended by each
// row, after Connection. The HTML page has its own shorter list, without the Access-Control lines.
const QByteArray kJsonHeaders = "Content-Type: application/json; charset=utf-8\r\n"
                                "Access-Control-Allow-Origin: *\r\n"
                                "Access-Control-Allow-Methods: GET, POST, OPTIONS\r\n"
                                "Access-Control-Allow-Headers: Authorization, Content-Type, X-Monitor-Key\r\n"
                                "Access-Control-Allow-Private-Network: true\r\n"
                                "Cache-Control: no-store\r\n"
                                "Connection: close\r\n";

// What one connection got back, and whether the server closed it.
struct Exchange
{
    QByteArray reply;
    // Stays false when the connection could not be made or the wait ran out. Tests that expect no
    // reply must check it too, since an empty reply alone could also mean that the server is still
    // waiting for more bytes.
    bool closed = false;
};

// Runs events until the condition holds or the time is up, as QTest::qWaitFor does but woken by
// the next event instead of sleeping 10 ms a turn: hundreds of connections each cost only what the
// server takes to answer.
template<typename Condition>
bool wokenWhen(Condition condition, int timeoutMs)
{
    QTimer deadline; // its firing wakes the loop at the end
    deadline.setSingleShot(true);
    deadline.start(timeoutMs);
    // The condition is tested before the deadline on each turn, so an answer that arrives in the
    // same turn as the timer still counts as success, and a condition that is already true never
    // enters the loop.
    while (!condition()) {
        if (!deadline.isActive())
            return false;
        // This call blocks until some event comes. With a silent peer the deadline timer is the
        // event that ends the block, so the loop cannot hang.
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        // Qt leaves deleteLater() objects alone when processEvents() is called from a nested place
        // like this, so they are flushed by hand. Without it the finished network replies of
        // call() would pile up for the length of a test function.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    return true;
}

bool connectedWithin(QTcpSocket& s, int timeoutMs)
{
    return wokenWhen([&] { return s.state() == QAbstractSocket::ConnectedState; }, timeoutMs);
}

// Everything the server sends until it closes the connection (or 5 s pass).
QByteArray readUntilClosed(QTcpSocket& s)
{
    // Running out of time is not reported: the text read so far is returned either way. Callers
    // who need to know that the server really closed check the socket's state afterwards.
    QByteArray reply;
    (void)wokenWhen(
        [&] {
            // Reading comes before the state check, so bytes delivered together with the close are
            // collected in the same turn. The condition thus has a side effect: it gathers the
            // reply piece by piece as the loop wakes.
            reply += s.readAll();
            return s.state() == QAbstractSocket::UnconnectedState;
        },
        5000);
    return reply + s.readAll();
}

int statusOf(const QByteArray& reply)
{
    // In "HTTP/1.1 200 OK" the version and its space fill positions 0 to 8, so the three digits
    // start at 9. An empty reply gives 0, which no expected status equals, so a silent close fails
    // the comparison instead of passing by chance.
    return reply.mid(9, 3).toInt();
}

QJsonObject bodyOf(const QByteArray& reply)
{
    // The body starts 4 bytes after the start of the blank line. A reply that is empty or whose
    // body is no JSON object yields an empty object, so a later value() check fails on its
    // expected value rather than crashing.
    return QJsonDocument::fromJson(reply.mid(reply.indexOf("\r\n\r\n") + 4)).object();
}

} // namespace

// Qt Test calls init() and cleanup() round every data row, not just every function, so counters,
// waiting peers and the store start afresh each time. The _data functions run before init(), when
// there is no current key, which is why their rows carry marks such as %KEY% that the test body
// fills in.
class TstLanServer : public QObject
{
    Q_OBJECT

    std::unique_ptr<StoreFixture> f;
    // Holds a plain pointer to the database inside f, so it must go first. Being declared after f,
    // it is also destroyed before it when the test object ends.
    std::unique_ptr<LanSyncServer> server;
    // The pairing key as it was at init(). It is not refreshed when a test rotates the key, so
    // after a rotation this member is the old key, and the tests use it as such.
    QString key;
    QNetworkAccessManager nam;

    // The port is asked for on every call because the server may have taken any port of the tried
    // range, not necessarily the first.
    QString base() const { return QStringLiteral("http://127.0.0.1:%1").arg(server->port()); }

    // Sends the bytes in pieces (a pause between them) and waits for the server to close.
    Exchange send(const QList<QByteArray>& pieces, int waitMs = 5000)
    {
        Exchange out;
        QTcpSocket s;
        s.connectToHost(server->listeningAddress(), server->port());
        // A failed connection returns the default Exchange, with an empty reply and closed false,
        // so the caller's QVERIFY(e.closed) reports it.
        if (!connectedWithin(s, 3000))
            return out;
        for (qsizetype i = 0; i < pieces.size(); ++i) {
            // The pause runs events, so the server gets the chance to see one piece, and to act on
            // it, before the next is written. A single-piece request has no pause.
            if (i > 0)
                QTest::qWait(20);
            s.write(pieces.at(i));
            // Pushes the piece towards the system at once instead of leaving it in Qt's buffer
            // until the next turn of the loop, where it could be joined with the following piece.
            s.flush();
            // The server may answer or close before the last piece is out, as with a head that
            // announces too much, so whatever has come is picked up between the writes as well.
            out.reply += s.readAll();
        }
        out.closed = wokenWhen(
            [&] {
                out.reply += s.readAll();
                return s.state() == QAbstractSocket::UnconnectedState;
            },
            waitMs);
        out.reply += s.readAll();
        return out;
    }
    Exchange send(const QByteArray& request) { return send(QList<QByteArray>{request}); }

    // The target goes out exactly as typed. This matters for rows like "/api/lan/%71ueue", which a
    // URL class might rewrite on the way. Extra headers must bring their own line ends, since the
    // blank line that closes the head is added right after them.
    QByteArray get(const QString& target, const QByteArray& extraHeaders = QByteArray())
    {
        return send("GET " + target.toUtf8() + " HTTP/1.1\r\nHost: x\r\n" + extraHeaders + "\r\n").reply;
    }
    // Ends with its own line break, so it can be joined straight into a head or passed to get().
    // The key is sent unescaped; it needs percent-encoding just in a URL.
    QByteArray keyHeader(const QString& k) const { return "X-Monitor-Key: " + k.toUtf8() + "\r\n"; }

    struct Reply
    {
        // 0 stands for no answer within the time limit, which no test expects, so a timeout shows
        // up as a failed status comparison.
        int status = 0;
        QByteArray contentType;
        QByteArray body;
        QJsonObject json() const { return QJsonDocument::fromJson(body).object(); }
    };
    // The three cases of withKey: left out, the one-character default means the current pairing
    // key; an empty text sends no key header at all; any other text is sent as it is. The odd
    // default is needed because an empty text already has a meaning of its own.
    Reply call(const QByteArray& method, const QString& path, const QByteArray& body = QByteArray(),
               const QString& withKey = QStringLiteral("\x01"))
    {
        QNetworkRequest r(QUrl(base() + path));
        const QString k = withKey == QStringLiteral("\x01") ? key : withKey;
        if (!k.isEmpty())
            r.setRawHeader("X-Monitor-Key", k.toUtf8());
        // Set just when there is a body, so the bodyless GET requests go out without a content
        // type. It says JSON even where a test sends plain text on purpose, such as "not json" or
        // a bare plate.
        if (!body.isEmpty())
            r.setHeader(QNetworkRequest::ContentTypeHeader, "application/json");
        // One function serves every method, including DELETE, because the method name is passed on
        // as given.
        QNetworkReply* reply = nam.sendCustomRequest(r, method, body);
        Reply out;
        // Waiting through the event loop lets both ends of the exchange progress in this thread.
        // On a timeout the unfinished reply is left to the manager, which is its parent.
        if (!wokenWhen([&] { return reply->isFinished(); }, 5000))
            return out;
        // Qt marks a 401, 403 or 404 as an error on the reply, yet its status, headers and body
        // can still be read. The tests therefore look at the status and not at the error code.
        out.status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        out.contentType = reply->rawHeader("Content-Type");
        out.body = reply->readAll();
        reply->deleteLater();
        return out;
    }

private slots:
    // The order matters: the store must be open before its settings and key are read, and the
    // server needs the database it is given. A check that fails here ends the row before the test
    // body runs.
    void init()
    {
        // The run has to set this variable beforehand. Checking it first stops the row before any
        // server is started in an environment that was not prepared for these tests.
        QCOMPARE(qgetenv("ZUVENIKA_LOOPBACK_ONLY"), QByteArray("1"));
        f = std::make_unique<StoreFixture>(kServerMorning);
        QVERIFY(f->openAs("t1"));
        TenantConfig config = f->store().tenantConfig();
        // The name that pingAndCounters() later expects in the reply to a verified ping.
        config.name = QStringLiteral("Duka Bora");
        QVERIFY(f->store().saveTenantConfig(config));
        key = f->store().monitorPairingToken();
        QVERIFY(!key.isEmpty());
        // Starts with no network interface at all, so the addresses of the machine running the
        // tests cannot find their way into links or snapshots. A test that needs interfaces sets
        // its own list.
        LanInterfaces::setStandIn(std::vector<LanInterface>{});
        server = std::make_unique<LanSyncServer>(&f->whole());
        // Asks for a start port with as many free ports after it as the server tries, so a start
        // that has to move along the range still finds room.
        const quint16 first = FreeLoopbackPorts::tcpRun(LanSyncServer::kPortsTried);
        QVERIFY(first);
        QVERIFY(server->start(first));
        QCOMPARE(server->listeningAddress(), QHostAddress(QHostAddress::LocalHost));
        // The manager outlives the server of each row, and a later server may get a port number
        // used before. Dropping kept connections stops a request from going out on one that
        // belonged to an earlier server.
        nam.clearConnectionCache();
    }
    void cleanup()
    {
        // The server goes before the store it points to. The settings after it are static and
        // would otherwise carry over into the next row, such as the 200 ms idle limit of
        // idleConnectionIsClosed(). Qt Test runs this after a failed test as well, so test bodies
        // need not restore these themselves.
        server.reset();
        LanSyncServer::setIdleLimitMs(std::nullopt);
        LanSyncServer::setLinkListenAddress(std::nullopt);
        useTestMachineInterfaces();
        f.reset();
    }

    // ---- replies, byte for byte ----

    void curlSeesTheRepliesByteForByte_data()
    {
        QTest::addColumn<QStringList>("args"); // after the address
        QTest::addColumn<QString>("path");
        QTest::addColumn<QByteArray>("expected"); // %KEYLESS% stands for nothing
        // QJsonObject keeps its keys sorted, so "error" comes before "ok" in what the server
        // sends, whatever order the code inserted them in. The text is 43 bytes long, which the
        // row writes as Content-Length through size().
        const QByteArray unknown = "{\"error\":\"Unknown LAN endpoint\",\"ok\":false}";
        QTest::newRow("json 404") << QStringList{"-H", "X-Monitor-Key: %KEY%"} << "/api/lan/nowhere"
                                  << "HTTP/1.1 404 Not Found\r\n" + kJsonHeaders + "Content-Length: "
                                         + QByteArray::number(unknown.size()) + "\r\n\r\n" + unknown;
        // A browser's preflight request carries no custom headers, so it cannot present the key.
        // OPTIONS must be answered without one, or pages from another origin could never send the
        // real request.
        QTest::newRow("options without a key") << QStringList{"-X", "OPTIONS"} << "/api/lan/queue"
                                               << "HTTP/1.1 204 No Content\r\n" + kJsonHeaders
                                                      + "Content-Length: 0\r\n\r\n";
        // %PAGE% stands for the queue display page of the shop and its key, %LENGTH% for its size.
        QTest::newRow("html page") << QStringList{"-H", "X-Monitor-Key: %KEY%"} << "/queue"
                                   << QByteArray("HTTP/1.1 200 OK\r\nContent-Type: text/html; charset=utf-8\r\n"
                                                 "Cache-Control: no-store\r\nConnection: close\r\nContent-Length: "
                                                 "%LENGTH%\r\n\r\n%PAGE%");
    }
    void curlSeesTheRepliesByteForByte()
    {
        QFETCH(QStringList, args);
        QFETCH(QString, path);
        QFETCH(QByteArray, expected);
        const QString curl = QStandardPaths::findExecutable("curl");
        if (curl.isEmpty())
            QSKIP("curl is not installed (scripts/install-deps.sh installs it)");
        for (QString& a : args)
            a.replace("%KEY%", key);
        // Built by the same function the server uses, with the same shop settings and key. The row
        // therefore checks the framing, the headers and that the length counts UTF-8 bytes rather
        // than characters; it does not judge the content of the page.
        const QByteArray page = LanSyncServer::buildQueueDisplayPage(f->store().tenantConfig(), key).toUtf8();
        // The length is put in before the page, so the page's own text is never searched for the
        // length mark. Expected texts without these marks pass through unchanged.
        expected.replace("%LENGTH%", QByteArray::number(page.size())).replace("%PAGE%", page);
        QProcess p;
        // The switches keep curl from altering the exchange: -i prints the reply's head with the
        // body, --path-as-is leaves the path as written, and --noproxy ignores proxies set in the
        // environment. -sS drops the progress meter but keeps error texts, which the next check
        // wants empty.
        p.start(curl, QStringList{"-sS", "-i", "--path-as-is", "--noproxy", "*"} + args + QStringList{base() + path});
        // The wait keeps running this thread's events, and the server object lives in this thread.
        // A blocking waitForFinished() would leave curl waiting for an answer.
        QVERIFY(QTest::qWaitFor([&] { return p.state() == QProcess::NotRunning; }, 10000));
        QCOMPARE(p.readAllStandardError(), QByteArray());
        QCOMPARE(p.readAllStandardOutput(), expected);
    }

    // Two kinds of refusal: a head that makes no sense gets a 400, while one that asks for too
    // much room is cut off without a word. None of the rows carries a key, so a 400 instead of a
    // 401 also shows that the head is judged before the key.
    void malformedHeads_data()
    {
        QTest::addColumn<QByteArray>("request");
        QTest::addColumn<int>("status"); // 0: closed without a reply
        QTest::newRow("a head without lines") << QByteArray("\r\n\r\n") << 400;
        QTest::newRow("blanks only") << QByteArray("   \r\n\r\n") << 400;
        QTest::newRow("negative length") << QByteArray("POST /api/lan/sync HTTP/1.1\r\nContent-Length: -5\r\n\r\n")
                                         << 400;
        // One byte more than 6 MiB (6 x 1024 x 1024 = 6291456). The declared length alone settles
        // it; no body is sent.
        QTest::newRow("length beyond the limit")
            << QByteArray("POST /api/lan/sync HTTP/1.1\r\nContent-Length: 6291457\r\n\r\n") << 0;
        // Does not fit a 64-bit integer. It must count as too large and not as an unreadable
        // number, which would give 400 like the negative length above.
        QTest::newRow("length too large to hold")
            << QByteArray("POST /api/lan/sync HTTP/1.1\r\nContent-Length: 99999999999999999999999\r\n\r\n") << 0;
        // The largest signed 64-bit value: it parses, but adding the size of the head to it would
        // overflow. The limit has to hold without relying on such a sum.
        QTest::newRow("the largest length")
            << QByteArray("POST /api/lan/sync HTTP/1.1\r\nContent-Length: 9223372036854775807\r\n\r\n") << 0;
        // The request line takes 20 bytes, "X-Pad: " 7, the padding 16400 and the closing line
        // ends 4, so the head is 16431 bytes in all.
        QTest::newRow("head past 16384 bytes")
            << "GET /ping HTTP/1.1\r\nX-Pad: " + QByteArray(16400, 'a') + "\r\n\r\n" << 0;
    }
    void malformedHeads()
    {
        QFETCH(QByteArray, request);
        QFETCH(int, status);
        const Exchange e = send(request);
        // Comes first because an empty reply would also be seen if the server simply kept waiting
        // until the time ran out.
        QVERIFY(e.closed);
        if (status == 0) {
            QCOMPARE(e.reply, QByteArray());
            return;
        }
        QCOMPARE(statusOf(e.reply), status);
        QCOMPARE(bodyOf(e.reply), (QJsonObject{{"ok", false}, {"error", "Malformed request"}}));
    }

    // ---- framing ----

    void splitRequestIsAnsweredWhenWhole()
    {
        const QByteArray body = "{\"department\":\"Pharmacy\"}";
        const QByteArray head = "POST /api/lan/queue/ticket HTTP/1.1\r\n" + keyHeader(key)
            + "Content-Length: " + QByteArray::number(body.size()) + "\r\n\r\n";
        QTcpSocket s;
        s.connectToHost(server->listeningAddress(), server->port());
        QVERIFY(QTest::qWaitFor([&] { return s.state() == QAbstractSocket::ConnectedState; }, 3000));
        // Cuts the request inside its first line: the first ten bytes are "POST /api/". A server
        // that parsed whatever had arrived would see a broken request line here.
        s.write(head.left(10));
        QTest::qWait(50);
        s.write(head.mid(10));
        // The head is whole now, but the body has just its first 5 bytes, so the length in the
        // head is what tells the server to wait.
        s.write(body.left(5));
        QTest::qWait(100);
        QCOMPARE(s.bytesAvailable(), 0); // not answered while the body is short
        QVERIFY(s.state() == QAbstractSocket::ConnectedState);
        s.write(body.mid(5));
        const QByteArray reply = readUntilClosed(s);
        QVERIFY(s.state() == QAbstractSocket::UnconnectedState);
        QCOMPARE(statusOf(reply), 200);
        QCOMPARE(bodyOf(reply).value("ticket").toObject().value("department").toString(), QStringLiteral("Pharmacy"));
    }

    void postWithoutLengthHasAnEmptyBody()
    {
        // Without a Content-Length the bytes after the head do not belong to the request. If they
        // were read, the department would be "X"; the ticket gets the default "General" instead.
        const Exchange e = send("POST /api/lan/queue/ticket HTTP/1.1\r\n" + keyHeader(key) + "\r\n{\"department\":\"X\"}");
        QVERIFY(e.closed);
        QCOMPARE(statusOf(e.reply), 200);
        QCOMPARE(bodyOf(e.reply).value("ticket").toObject().value("department").toString(), QStringLiteral("General"));
    }

    void requestSizeLimit_data()
    {
        QTest::addColumn<int>("total");
        QTest::addColumn<bool>("answered");
        // The limit covers head and body together and is itself still allowed, hence one row at
        // the limit and one a single byte past it.
        QTest::newRow("6291456 bytes") << 6291456 << true;
        QTest::newRow("6291457 bytes") << 6291457 << false;
    }
    void requestSizeLimit()
    {
        QFETCH(int, total);
        QFETCH(bool, answered);
        // The head holds the body's length, and the body's length depends on the head's. The knot
        // is undone by counting 7 for the digits and 4 for the two line ends before the number is
        // known; the check after it fails if the number ever has another count of digits.
        QByteArray head = "POST /api/lan/capture HTTP/1.1\r\n" + keyHeader(key) + "Content-Length: ";
        // The head's own length depends on the number written in it: both have seven digits.
        const int headLen = head.size() + 7 + 4;
        const int bodyLen = total - headLen;
        head += QByteArray::number(bodyLen) + "\r\n\r\n";
        QCOMPARE(head.size(), headLen);
        // The bulk in the picture: a text that long is past its own bound.
        QByteArray body = "{\"capture_type\":\"barcode\",\"raw_text\":\"x\",\"image_base64\":\"" + QByteArray(bodyLen, 'x');
        // The text so far is the JSON beginning plus bodyLen filler characters, so it is too long.
        // Cutting it to bodyLen - 2 and adding the closing quote and brace gives valid JSON of
        // exactly bodyLen bytes.
        body.truncate(bodyLen - 2);
        body += "\"}";
        QCOMPARE(head.size() + body.size(), total);
        // Over the limit the head alone is enough: the connection is closed before the body.
        const Exchange e = send(QList<QByteArray>{head, body}, 15000);
        QVERIFY(e.closed);
        QCOMPARE(e.reply.isEmpty(), !answered);
        if (answered)
            QCOMPARE(statusOf(e.reply), 200);
        // Answered or cut off, a finished connection must give its bytes back. The count is shared
        // by all connections, so bytes left in it would use up the common 64 MiB little by little.
        QCOMPARE(server->bufferedBytes(), qint64(0));
    }

    void idleConnectionIsClosed()
    {
        // Shortens the idle limit for this row; cleanup() puts it back. The request lacks the
        // blank line that ends a head, so the server has nothing to answer and the limit is the
        // one thing that can end the connection before the 3 s wait.
        LanSyncServer::setIdleLimitMs(200);
        const Exchange e = send(QList<QByteArray>{"GET /ping HTTP/1.1\r\n"}, 3000);
        QVERIFY(e.closed);
        QCOMPARE(e.reply, QByteArray());
        // Retried because the client may see the close before the server has taken the connection
        // off its count.
        QTRY_COMPARE(server->openConnections(), 0);
    }

    void the65thConnectionIsClosedAtOnce()
    {
        std::vector<std::unique_ptr<QTcpSocket>> open;
        for (int i = 0; i < 64; ++i) {
            auto s = std::make_unique<QTcpSocket>();
            s->connectToHost(server->listeningAddress(), server->port());
            open.push_back(std::move(s));
        }
        // Running events until the count is 64 makes sure that the server itself has accepted
        // every socket. Without this the extra one might be taken in as one of the 64.
        QTRY_COMPARE(server->openConnections(), 64);
        QTcpSocket extra;
        extra.connectToHost(server->listeningAddress(), server->port());
        // connectToHost() leaves the unconnected state at once, so finding the socket unconnected
        // here means that it was turned away and not that it had yet to begin.
        QTRY_COMPARE(extra.state(), QAbstractSocket::UnconnectedState);
        QCOMPARE(extra.readAll(), QByteArray());
        QCOMPARE(server->openConnections(), 64);
        // The 64 are still served.
        for (auto& s : open)
            s->write("GET /ping HTTP/1.1\r\n\r\n");
        // The sockets are read one after another although all were written first. Replies that
        // came meanwhile wait in each socket's buffer and stay readable after the close.
        for (auto& s : open) {
            const QByteArray reply = readUntilClosed(*s);
            QVERIFY(s->state() == QAbstractSocket::UnconnectedState);
            QCOMPARE(statusOf(reply), 200);
        }
    }

    void bufferedBytesStayUnder64MiB()
    {
        // Eleven requests of almost 6 MiB each, none complete, pass 64 MiB together.
        const QByteArray head = "POST /api/lan/capture HTTP/1.1\r\n" + keyHeader(key) + "Content-Length: 6291000\r\n\r\n";
        // 1000 bytes short of the announced length, so no request ever completes and its bytes
        // stay buffered. Ten chunks make 62.9 million bytes and eleven make 69.2 million, with 64
        // MiB (67108864) in between: exactly one connection has to go.
        const QByteArray chunk(6291000 - 1000, 'x');
        std::vector<std::unique_ptr<QTcpSocket>> open;
        for (int i = 0; i < 11; ++i) {
            auto s = std::make_unique<QTcpSocket>();
            s->connectToHost(server->listeningAddress(), server->port());
            // This wait blocks without running the server's events. It succeeds because the system
            // completes the connection by itself while it queues for the listening socket.
            QVERIFY(s->waitForConnected(3000));
            s->write(head + chunk);
            open.push_back(std::move(s));
        }
        qint64 most = 0;
        (void)QTest::qWaitFor([&] {
            // Sampled on every turn, because the bound has to hold while the bytes come in and not
            // merely at the end.
            most = std::max(most, server->bufferedBytes());
            int closed = 0;
            for (auto& s : open)
                closed += s->state() == QAbstractSocket::UnconnectedState ? 1 : 0;
            // Waits for both halves of the result: one connection dropped and the full bytes of
            // ten others held. Stopping at the first close would leave the others partly received.
            return closed >= 1 && server->bufferedBytes() >= qint64(10) * (head.size() + chunk.size());
        }, 15000);
        most = std::max(most, server->bufferedBytes());
        QVERIFY(most <= LanSyncServer::kMaxBufferedBytes);
        int closed = 0;
        for (auto& s : open) {
            if (s->state() == QAbstractSocket::UnconnectedState) {
                ++closed;
                // The dropped connection gets no error reply, like a request over its own size
                // limit.
                QCOMPARE(s->readAll(), QByteArray());
            }
        }
        QCOMPARE(closed, 1);
    }

    // ---- keys ----

    void keySources_data()
    {
        QTest::addColumn<QString>("target");
        QTest::addColumn<QByteArray>("headers"); // %KEY% is the pairing key
        QTest::addColumn<int>("status");
        QTest::newRow("x-monitor-key") << "/api/lan/queue" << QByteArray("x-monitor-key: %KEY%\r\n") << 200;
        QTest::newRow("header before bearer")
            << "/api/lan/queue" << QByteArray("X-Monitor-Key: %KEY%\r\nAuthorization: Bearer wrong\r\n") << 200;
        // A header that is present but empty must not end the search for a key; the bearer value
        // is still looked at.
        QTest::newRow("empty header falls through")
            << "/api/lan/queue" << QByteArray("X-Monitor-Key:\r\nAuthorization: Bearer %KEY%\r\n") << 200;
        QTest::newRow("bearer in lower case") << "/api/lan/queue" << QByteArray("Authorization: bearer %KEY%\r\n") << 200;
        QTest::newRow("basic gives no key") << "/api/lan/queue" << QByteArray("Authorization: Basic %KEY%\r\n") << 401;
        // The right key in the query is refused here and in the next row: a query tends to end up
        // in histories and logs, so keys count from headers alone.
        QTest::newRow("key only in the query") << "/api/lan/queue?key=%KEY%" << QByteArray() << 401;
        QTest::newRow("token only in the query") << "/api/lan/queue?token=%KEY%" << QByteArray() << 401;
        QTest::newRow("surrounding blanks") << "/api/lan/queue" << QByteArray("X-Monitor-Key:   %KEY%  \r\n") << 200;
        // The whole key followed by one more character, so a comparison that stopped at the length
        // of the real key would let it in.
        QTest::newRow("another length") << "/api/lan/queue" << QByteArray("X-Monitor-Key: %KEY%x\r\n") << 401;
        // A verified key with a path that matches no route. Paths are compared exactly, so a
        // trailing slash, and in the next row capital letters, lead to 404 and not to a redirect
        // or the route itself.
        QTest::newRow("trailing slash") << "/api/lan/queue/" << QByteArray("X-Monitor-Key: %KEY%\r\n") << 404;
        QTest::newRow("upper case path") << "/API/LAN/QUEUE" << QByteArray("X-Monitor-Key: %KEY%\r\n") << 404;
        // %71 is the letter q: the path is decoded before the route is looked up.
        QTest::newRow("encoded path") << "/api/lan/%71ueue" << QByteArray("X-Monitor-Key: %KEY%\r\n") << 200;
    }
    void keySources()
    {
        QFETCH(QString, target);
        QFETCH(QByteArray, headers);
        QFETCH(int, status);
        // The key is percent-encoded for the query but stays as it is in the headers. The query
        // rows must hold the right key in a valid form, or their 401 would prove nothing.
        target.replace("%KEY%", QString::fromLatin1(QUrl::toPercentEncoding(key)));
        headers.replace("%KEY%", key.toUtf8());
        const QByteArray reply = get(target, headers);
        QCOMPARE(statusOf(reply), status);
        if (status == 401)
            QCOMPARE(bodyOf(reply).keys(), (QStringList{"error", "ok"}));
    }

    void lowerCaseMethodIsServed()
    {
        // HTTP method names are case-sensitive by the standard, yet the server takes "get" as GET.
        // The waiting_count check shows that the queue route itself answered.
        const Exchange e = send("get /api/lan/queue HTTP/1.1\r\n" + keyHeader(key) + "\r\n");
        QCOMPARE(statusOf(e.reply), 200);
        QVERIFY(bodyOf(e.reply).contains("waiting_count"));
    }

    void pingAndCounters()
    {
        QSignalSpy connected(server.get(), &LanSyncServer::clientConnected);
        QJsonObject ping = bodyOf(get("/ping"));
        QCOMPARE(ping.value("authenticated"), QJsonValue(false));
        QCOMPARE(ping.value("mode").toString(), QStringLiteral("lan"));
        QCOMPARE(ping.value("service").toString(), QStringLiteral("zuvenika-rovez-desktop"));
        QCOMPARE(ping.value("version").toString(), QString::fromLatin1(AppConstants::kAppVersion));
        QCOMPARE(ping.value("port").toInt(), int(server->port()));
        QCOMPARE(ping.value("host_server_enabled"), QJsonValue(true));
        // Without a key the ping still answers with the service, version and port, but it must not
        // name the shop.
        QVERIFY(!ping.contains("company_name"));
        ping = bodyOf(get("/api/lan/ping", keyHeader(key)));
        QCOMPARE(ping.value("authenticated"), QJsonValue(true));
        QCOMPARE(ping.value("company_name").toString(), QStringLiteral("Duka Bora"));
        QCOMPARE(ping.value("tenant_id").toString(), QStringLiteral("t1"));
        QCOMPARE(ping.value("cluster_seq").toInt(), 0);
        // Pings leave the counter and the signal alone even with the right key, as the second one
        // above had.
        QCOMPARE(server->requestCount(), 0);
        QCOMPARE(connected.count(), 0);
        // Counted and signalled before the route is chosen, so a 404 counts too.
        Clock::setFixedNow(kServerMorning.addSecs(65));
        QCOMPARE(statusOf(get("/api/lan/nowhere?secret=zz", keyHeader(key))), 404);
        QCOMPARE(server->requestCount(), 1);
        QCOMPARE(server->lastClientIp(), QStringLiteral("127.0.0.1"));
        // 65 s after the start is 08:01:05 in UTC. The server shows local time, so the expected
        // text is converted the same way and holds in whatever zone the test runs.
        QCOMPARE(server->lastRequestTime(), kServerMorning.addSecs(65).toLocalTime().toString("HH:mm:ss"));
        QCOMPARE(connected.count(), 1);
        // The signal carries the path without its query, so "secret=zz" from the address does not
        // reach whoever shows or stores it.
        QCOMPARE(connected.first(), (QVariantList{"127.0.0.1", "/api/lan/nowhere"}));
        EdgeEcosystemStore::setHostServerEnabled(&f->whole(), false);
        QCOMPARE(statusOf(send("POST /api/lan/cluster/commit HTTP/1.1\r\n" + keyHeader(key) + "\r\n").reply), 403);
        // A request refused because host mode is off counts as well: its key was verified, and
        // that is what decides.
        QCOMPARE(server->requestCount(), 2);
        QCOMPARE(connected.count(), 2);
    }

    void rotationRefusesTheOldKeyAtOnce()
    {
        QCOMPARE(statusOf(get("/api/lan/queue", keyHeader(key))), 200);
        const QString fresh = f->store().rotateMonitorPairingToken();
        QVERIFY(!fresh.isEmpty() && fresh != key);
        // The key is good until the rotation and refused in the very next request, so the server
        // cannot be working from a remembered copy. This single failure is well under the five
        // that would make the address wait.
        QCOMPARE(statusOf(get("/api/lan/queue", keyHeader(key))), 401);
        QCOMPARE(statusOf(get("/api/lan/queue", keyHeader(fresh))), 200);
    }

    // A new pairing key starts every peer clean: a display left polling with the old key, after
    // wrong keys from its address, does not make the new link from that address wait.
    void aNewKeyStartsEveryPeerClean_data()
    {
        QTest::addColumn<bool>("rotate");
        QTest::addColumn<int>("status"); // of the key that is good after the old key's polls
        QTest::newRow("rotated: the new key passes at once") << true << 200;
        QTest::newRow("not rotated: seven failures make the address wait") << false << 401;
    }
    void aNewKeyStartsEveryPeerClean()
    {
        QFETCH(bool, rotate);
        QFETCH(int, status);
        const QByteArray wrong = keyHeader(QString(key.size(), u'z'));
        // Four failures, one short of the five after which an address has to wait.
        for (int i = 0; i < 4; ++i)
            QCOMPARE(statusOf(get("/api/lan/queue", wrong)), 401);
        const QString good = rotate ? f->store().rotateMonitorPairingToken() : key;
        QVERIFY(!good.isEmpty());
        // The old display's three polls (or three more wrong keys) before it gives up.
        const QByteArray stale = rotate ? keyHeader(key) : wrong;
        // With a rotation the count starts again, so three polls with the old key stay below five
        // and the new key passes. Had the count been kept, 4 + 3 would have gone past five.
        // Without a rotation that is what happens, and even the right key gets 401.
        for (int i = 0; i < 3; ++i)
            QCOMPARE(statusOf(get("/api/lan/queue", stale)), 401);
        QCOMPARE(statusOf(get("/api/lan/queue", keyHeader(good))), status);
    }

    void aClosedStoreRefusesEveryKey()
    {
        QCOMPARE(statusOf(get("/api/lan/queue", keyHeader(key))), 200);
        f->store().close();
        // With the store closed there is no pairing key to compare with, and that must mean
        // refusal. The ping goes on answering, just without recognising the key.
        QCOMPARE(statusOf(get("/api/lan/queue", keyHeader(key))), 401);
        QCOMPARE(bodyOf(get("/ping", keyHeader(key))).value("authenticated"), QJsonValue(false));
    }

    void wrongKeysMakeThePeerWait()
    {
        const QByteArray wrong = keyHeader(QString(key.size(), u'z'));
        // Wrong keys on the ping count as well; requests without a key do not.
        for (int i = 0; i < 4; ++i)
            QCOMPARE(statusOf(get("/api/lan/queue", wrong)), 401);
        // No key is not a wrong key: this request is refused but leaves the count at four. The
        // wrong key on the ping that follows is the fifth failure.
        QCOMPARE(statusOf(get("/api/lan/queue")), 401);
        QCOMPARE(bodyOf(get("/ping", wrong)).value("authenticated"), QJsonValue(false));
        // Five failures: the right key is not looked at for 30 s.
        QSignalSpy connected(server.get(), &LanSyncServer::clientConnected);
        QCOMPARE(statusOf(get("/api/lan/queue", keyHeader(key))), 401);
        QCOMPARE(bodyOf(get("/ping", keyHeader(key))).value("authenticated"), QJsonValue(false));
        // Preflight requests are answered even while the address waits, as they involve no key.
        QCOMPARE(statusOf(send("OPTIONS /api/lan/queue HTTP/1.1\r\n\r\n").reply), 204);
        // The clock is set and not waited for. The wait began at the fixed start time, so 29 s
        // later it still holds and 31 s later it is over.
        Clock::setFixedNow(kServerMorning.addSecs(29));
        QCOMPARE(statusOf(get("/api/lan/queue", keyHeader(key))), 401);
        // Requests refused during the wait, though they held the right key, were neither signalled
        // nor counted.
        QCOMPARE(connected.count(), 0);
        QCOMPARE(server->requestCount(), 0);
        Clock::setFixedNow(kServerMorning.addSecs(31));
        QCOMPARE(statusOf(get("/api/lan/queue", keyHeader(key))), 200);
        // A verified key cleared the count: four wrong keys later the right one still passes.
        for (int i = 0; i < 4; ++i)
            QCOMPARE(statusOf(get("/api/lan/queue", wrong)), 401);
        // Four new failures would make eight or more with the earlier ones. That the right key
        // still passes shows that the success before them set the count back.
        QCOMPARE(statusOf(get("/api/lan/queue", keyHeader(key))), 200);
    }

    // ---- routes ----

    void routes_data()
    {
        QTest::addColumn<QByteArray>("method");
        QTest::addColumn<QString>("path");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QString>("presented"); // "key", "wrong" or "none"
        QTest::addColumn<bool>("hostMode");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("replyKeys"); // the reply's keys, sorted; "html" for a page
        QTest::addColumn<QString>("signal");    // the one signal emitted besides clientConnected; "" none
        // The reply's object keys joined by spaces. QJsonObject returns them sorted, so the lists
        // in the rows have to be written in alphabetical order.
        const QString err = "error ok";
        // Page routes refuse with a page a person can read, while the /api routes refuse in JSON.
        // The reply's form follows the path, not the outcome.
        QTest::newRow("short alias, wrong key") << QByteArray("GET") << "/queue" << QByteArray() << "wrong" << true << 401 << "html" << "";
        QTest::newRow("short board, no key") << QByteArray("GET") << "/board" << QByteArray() << "none" << true << 401 << "html" << "";
        QTest::newRow("display page, wrong key") << QByteArray("GET") << "/display/queue" << QByteArray() << "wrong" << true << 401 << "html" << "";
        QTest::newRow("companion, no key") << QByteArray("GET") << "/companion" << QByteArray() << "none" << true << 401 << "html" << "";
        QTest::newRow("companion") << QByteArray("GET") << "/companion" << QByteArray() << "key" << true << 200 << "html" << "";
        QTest::newRow("kiosk") << QByteArray("GET") << "/display/kiosk" << QByteArray() << "key" << true << 200 << "html" << "";
        QTest::newRow("board page") << QByteArray("GET") << "/board" << QByteArray() << "key" << true << 200 << "html" << "";
        // A known path with the wrong method is treated as unknown and gets 404, not 405.
        QTest::newRow("sync by GET") << QByteArray("GET") << "/api/lan/sync" << QByteArray() << "key" << true << 404 << err << "";
        QTest::newRow("queue by POST") << QByteArray("POST") << "/api/lan/queue" << QByteArray("{}") << "key" << true << 404 << err << "";
        QTest::newRow("monitor") << QByteArray("GET") << "/api/lan/monitor" << QByteArray() << "key" << true << 200 << "snapshot" << "";
        QTest::newRow("snapshot") << QByteArray("GET") << "/api/lan/snapshot" << QByteArray() << "key" << true << 200 << "snapshot" << "";
        QTest::newRow("captures") << QByteArray("GET") << "/api/lan/captures" << QByteArray() << "key" << true << 200 << "captures ok" << "";
        QTest::newRow("sensors") << QByteArray("GET") << "/api/lan/iot/devices" << QByteArray() << "key" << true << 200 << "ok sensors" << "";
        QTest::newRow("queue") << QByteArray("GET") << "/api/lan/queue" << QByteArray() << "key" << true << 200
                               << "now_serving now_serving_list ok serving_count waiting waiting_count" << "";
        // A body that is no JSON object counts as one without fields, so a ticket is still issued
        // and signalled.
        QTest::newRow("ticket, body not json") << QByteArray("POST") << "/api/lan/queue/ticket" << QByteArray("not json") << "key" << true << 200
                                               << "ok ticket waiting_count" << "queueUpdated";
        // Signals even though no ticket could be called: listeners may be told of a queue that has
        // not changed and should read its state rather than count signals.
        QTest::newRow("call with nothing waiting") << QByteArray("POST") << "/api/lan/queue/call" << QByteArray("{}") << "key" << true << 200
                                                   << "ok queue service_point ticket_number" << "queueUpdated";
        QTest::newRow("board") << QByteArray("GET") << "/api/lan/board" << QByteArray() << "key" << true << 200 << "*" << "";
        QTest::newRow("register in host mode") << QByteArray("POST") << "/api/lan/cluster/register" << QByteArray("{\"terminal_id\":\"T-1\"}") << "key" << true << 200
                                               << "approved cluster_seq company_name ok status terminal_id" << "clusterUpdated";
        QTest::newRow("register outside host mode") << QByteArray("POST") << "/api/lan/cluster/register" << QByteArray("{}") << "key" << false << 403 << err << "";
        QTest::newRow("commit outside host mode") << QByteArray("POST") << "/api/lan/cluster/commit" << QByteArray("{}") << "key" << false << 403 << err << "";
        // Host mode is on and the key is right, yet the 17000-character payload is refused. The
        // reply has the same status and shape as with host mode off, and no signal goes out.
        QTest::newRow("commit refused by the store") << QByteArray("POST") << "/api/lan/cluster/commit"
            << (QByteArray("{\"entity_type\":\"attendance\",\"payload\":{\"pad\":\"") + QByteArray(17000, 'p') + QByteArray("\"}}")) << "key" << true << 403 << "error ok" << "";
        // Pulling stays open outside host mode, unlike registering and committing. "abc" is no
        // sequence number, but the request is still answered, with the snapshot inside the reply.
        QTest::newRow("pull outside host mode") << QByteArray("GET") << "/api/lan/cluster/pull?since_seq=abc" << QByteArray() << "key" << false << 200 << "*snapshot" << "";
        QTest::newRow("unknown") << QByteArray("DELETE") << "/api/lan/queue" << QByteArray() << "key" << true << 404 << err << "";
    }
    void routes()
    {
        QFETCH(QByteArray, method);
        QFETCH(QString, path);
        QFETCH(QByteArray, body);
        QFETCH(QString, presented);
        QFETCH(bool, hostMode);
        QFETCH(int, status);
        QFETCH(QString, replyKeys);
        QFETCH(QString, signal);
        EdgeEcosystemStore::setHostServerEnabled(&f->whole(), hostMode);
        QSignalSpy queue(server.get(), &LanSyncServer::queueUpdated);
        QSignalSpy cluster(server.get(), &LanSyncServer::clusterUpdated);
        QSignalSpy iot(server.get(), &LanSyncServer::iotUpdated);
        QSignalSpy capture(server.get(), &LanSyncServer::captureReceived);
        QSignalSpy connected(server.get(), &LanSyncServer::clientConnected);
        const QString k = presented == "key" ? key : presented == "wrong" ? QString(key.size(), u'w') : QString();
        const Reply r = call(method, path, body, k);
        QCOMPARE(r.status, status);
        // Follows the key alone: with the right one the signal comes even for a 404 or 403, and
        // without it never, even where a page is sent back.
        QCOMPARE(connected.count(), presented == "key" ? 1 : 0);
        if (replyKeys == "html") {
            QCOMPARE(r.contentType, QByteArray("text/html; charset=utf-8"));
            if (status == 401) {
                QVERIFY(r.body.contains("<h2>Pairing Key Required</h2>"));
                // It fits a phone and names the page of the sidebar.
                QVERIFY(r.body.contains("<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">"));
                QVERIFY(r.body.contains("Zuvenika Rovez Desktop &rarr; <span class=\"page\">Devices &amp; IoT</span>."));
                // The loader asks again with the fragment's key in the header, never in a query.
                QVERIFY(r.body.contains("location.hash"));
                QVERIFY(r.body.contains("'X-Monitor-Key': key"));
                QVERIFY(!r.body.contains("?key"));
            }
        } else {
            QCOMPARE(r.contentType, QByteArray("application/json; charset=utf-8"));
            const QJsonObject o = r.json();
            QVERIFY(o.contains("ok"));
            // A change to the snapshot's top-level fields changes this number, the nested one
            // below, and the size checked in syncAppliesThenSnapshots().
            if (replyKeys == "snapshot")
                QCOMPARE(o.size(), 27);
            else if (replyKeys == "*snapshot")
                QCOMPARE(o.value("snapshot").toObject().size(), 27);
            else if (replyKeys != "*")
                QCOMPARE(o.keys().join(' '), replyKeys);
            if (status >= 400)
                QCOMPARE(o.value("ok"), QJsonValue(false));
        }
        QCOMPARE(queue.count(), signal == "queueUpdated" ? 1 : 0);
        QCOMPARE(cluster.count(), signal == "clusterUpdated" ? 1 : 0);
        // No row here should cause a sensor or capture signal; the routes that do are tested on
        // their own further down.
        QCOMPARE(iot.count(), 0);
        QCOMPARE(capture.count(), 0);
    }

    // The capture key (what a role that may only pair phones for captures is given) opens the
    // companion page and its capture post, and every other route refuses it as it refuses a key
    // never paired; the shop's pairing key still opens every route, so paired devices go on.
    void captureKeyOpensTheCaptureRoutesAlone_data()
    {
        QTest::addColumn<QByteArray>("method");
        QTest::addColumn<QString>("path");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<bool>("captureRoute");
        const QByteArray stockChange =
            "{\"mutations\":[{\"entity_type\":\"inventory_adjustment\",\"payload\":{\"item_id\":\"pad-1\",\"delta\":-5}}]}";
        QTest::newRow("companion page") << QByteArray("GET") << "/companion" << QByteArray() << true;
        QTest::newRow("capture post") << QByteArray("POST") << "/api/lan/capture" << QByteArray("{\"raw_text\":\"KDA 482P\"}") << true;
        QTest::newRow("capture by GET") << QByteArray("GET") << "/api/lan/capture" << QByteArray() << false;
        QTest::newRow("captures list") << QByteArray("GET") << "/api/lan/captures" << QByteArray() << false;
        QTest::newRow("monitor") << QByteArray("GET") << "/api/lan/monitor" << QByteArray() << false;
        QTest::newRow("snapshot") << QByteArray("GET") << "/api/lan/snapshot" << QByteArray() << false;
        QTest::newRow("sync with a stock change") << QByteArray("POST") << "/api/lan/sync" << stockChange << false;
        QTest::newRow("queue display") << QByteArray("GET") << "/display/queue" << QByteArray() << false;
        QTest::newRow("queue page") << QByteArray("GET") << "/queue" << QByteArray() << false;
        QTest::newRow("kiosk page") << QByteArray("GET") << "/kiosk" << QByteArray() << false;
        QTest::newRow("kiosk display") << QByteArray("GET") << "/display/kiosk" << QByteArray() << false;
        QTest::newRow("board page") << QByteArray("GET") << "/board" << QByteArray() << false;
        QTest::newRow("board display") << QByteArray("GET") << "/display/board" << QByteArray() << false;
        QTest::newRow("queue") << QByteArray("GET") << "/api/lan/queue" << QByteArray() << false;
        QTest::newRow("ticket") << QByteArray("POST") << "/api/lan/queue/ticket" << QByteArray("{}") << false;
        QTest::newRow("call") << QByteArray("POST") << "/api/lan/queue/call" << QByteArray("{}") << false;
        QTest::newRow("board figures") << QByteArray("GET") << "/api/lan/board" << QByteArray() << false;
        QTest::newRow("sensors") << QByteArray("GET") << "/api/lan/iot/devices" << QByteArray() << false;
        QTest::newRow("reading") << QByteArray("POST") << "/api/lan/iot/reading" << QByteArray("{\"id\":\"F-1\",\"value\":4}") << false;
        QTest::newRow("anpr") << QByteArray("POST") << "/api/lan/iot/anpr" << QByteArray("{\"plate\":\"KDA 482P\"}") << false;
        QTest::newRow("register") << QByteArray("POST") << "/api/lan/cluster/register" << QByteArray("{\"terminal_id\":\"T-1\"}") << false;
        QTest::newRow("pull") << QByteArray("GET") << "/api/lan/cluster/pull" << QByteArray() << false;
        QTest::newRow("commit") << QByteArray("POST") << "/api/lan/cluster/commit" << QByteArray("{}") << false;
        QTest::newRow("unknown") << QByteArray("GET") << "/api/lan/nowhere" << QByteArray() << false;
    }
    void captureKeyOpensTheCaptureRoutesAlone()
    {
        QFETCH(QByteArray, method);
        QFETCH(QString, path);
        QFETCH(QByteArray, body);
        QFETCH(bool, captureRoute);
        // With host mode off the cluster routes would refuse for that reason too, and the
        // comparison could not tell which rule had stopped the capture key.
        EdgeEcosystemStore::setHostServerEnabled(&f->whole(), true);
        // Worked out from the pairing key by a static function, so it needs no storage of its own
        // and changes along with the pairing key.
        const QString captureKey = LanSyncServer::captureKeyForToken(key);
        QCOMPARE(captureKey.size(), 48);
        QVERIFY(captureKey != key);
        QSignalSpy connected(server.get(), &LanSyncServer::clientConnected);
        QSignalSpy capture(server.get(), &LanSyncServer::captureReceived);
        QSignalSpy queue(server.get(), &LanSyncServer::queueUpdated);
        QSignalSpy cluster(server.get(), &LanSyncServer::clusterUpdated);
        QSignalSpy iot(server.get(), &LanSyncServer::iotUpdated);
        // Unchanged afterwards, it shows that a refused request wrote nothing to the store, not
        // even a part of the stock change in the sync row.
        const quint64 writesBefore = f->store().writeGeneration();

        const Reply withCapture = call(method, path, body, captureKey);
        if (captureRoute) {
            QCOMPARE(withCapture.status, 200);
            QCOMPARE(connected.count(), 1);
        } else {
            // Answered as a device never paired: the same refusal, nothing counted, nothing done.
            const Reply unpaired = call(method, path, body, QString(key.size(), u'w'));
            QCOMPARE(withCapture.status, 401);
            // Comparing the whole body with that for an unknown key makes sure that the refusal
            // does not give away that the key is known for captures. These two refused keys are
            // also too few to make the address wait before the pairing key is tried at the end.
            QCOMPARE(withCapture.body, unpaired.body);
            QCOMPARE(connected.count(), 0);
            QCOMPARE(capture.count() + queue.count() + cluster.count() + iot.count(), 0);
            QCOMPARE(f->store().writeGeneration(), writesBefore);
        }
        // The pairing key opens every route as before.
        QVERIFY(call(method, path, body, key).status != 401);
    }

    // The ping tells a page holding the capture key that it holds, and nothing of the shop.
    void pingWithTheCaptureKey()
    {
        const QJsonObject ping =
            bodyOf(get("/api/lan/ping", keyHeader(LanSyncServer::captureKeyForToken(key))));
        QCOMPARE(ping.value("authenticated"), QJsonValue(false));
        QCOMPARE(ping.value("capture_paired"), QJsonValue(true));
        QVERIFY(!ping.contains("company_name"));
        QVERIFY(!ping.contains("tenant_id"));
        // The field is left out, not set to false, for a device with the full pairing key.
        QVERIFY(!bodyOf(get("/api/lan/ping", keyHeader(key))).contains("capture_paired"));
        // A new pairing key makes a new capture key: the old one pairs nothing more.
        const QString old = LanSyncServer::captureKeyForToken(key);
        // Rotating changes what the capture key is worked out from. Phones paired for captures
        // have to be paired again, just like devices with the full key.
        const QString fresh = f->store().rotateMonitorPairingToken();
        QCOMPARE(call("POST", "/api/lan/capture", "{}", old).status, 401);
        QCOMPARE(call("POST", "/api/lan/capture", "{}", LanSyncServer::captureKeyForToken(fresh)).status, 200);
    }

    // The page a browser gets without a key asks again with the key of its address's fragment, in
    // the header, and shows what comes back; a wrong key or none leaves its text.
    void keylessPageLoadsWithTheFragmentsKey_data()
    {
        QTest::addColumn<QString>("fragment");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<int>("verified");
        QTest::newRow("the key") << "%KEY%" << "Next In Queue" << 1;
        QTest::newRow("a wrong key") << "not-the-key" << "Pairing Key Required" << 0;
        QTest::newRow("no fragment") << "" << "Pairing Key Required" << 0;
    }
    void keylessPageLoadsWithTheFragmentsKey()
    {
        QFETCH(QString, fragment);
        QFETCH(QString, shown);
        QFETCH(int, verified);
        const QString chromium = QStandardPaths::findExecutable("chromium");
        if (chromium.isEmpty())
            QSKIP("chromium is not installed (scripts/install-deps.sh installs it)");
        fragment.replace("%KEY%", key);
        QString url = base() + "/display/queue";
        // The fragment is encoded so that the key's characters survive in the address. Browsers
        // keep the fragment to themselves: the server sees the key just when the page's script
        // sends it in the header.
        if (!fragment.isEmpty())
            url += "#key=" + QString::fromLatin1(QUrl::toPercentEncoding(fragment));
        // A fresh profile for each row, so no browser state of an earlier run, such as a stored
        // page, can stand in the way.
        QTemporaryDir profile;
        QStringList args = HeadlessChromium::quietSwitches(profile.path());
        // The time budget lets the page's script make its second request and put the answer in
        // place before the document is printed. Without it the dump could still show the first,
        // keyless page.
        args << "--virtual-time-budget=5000" << "--dump-dom" << url;
        QSignalSpy connected(server.get(), &LanSyncServer::clientConnected);
        QProcess p;
        p.start(chromium, args);
        QVERIFY(QTest::qWaitFor([&] { return p.state() == QProcess::NotRunning; }, 60000));
        const QString dom = QString::fromUtf8(p.readAllStandardOutput());
        QVERIFY2(dom.contains(shown), qPrintable(dom.left(400)));
        // The page that comes back then polls with the same key: each poll counts too.
        QCOMPARE(connected.count() > 0, verified == 1);
        if (verified)
            QCOMPARE(connected.first().at(1).toString(), QStringLiteral("/display/queue"));
    }

    void registerAndCommitTexts()
    {
        EdgeEcosystemStore::setHostServerEnabled(&f->whole(), false);
        // Both routes refuse outside host mode but with different texts: a terminal trying to
        // register is also told where to switch the mode on.
        QCOMPARE(call("POST", "/api/lan/cluster/register", "{}").json().value("error").toString(),
                 QStringLiteral("Host Server Mode is currently disabled on this computer. Enable it in Devices -> "
                                "Multi-Terminal Server."));
        QCOMPARE(call("POST", "/api/lan/cluster/commit", "{}").json().value("error").toString(),
                 QStringLiteral("Host Server Mode is disabled on this computer."));
    }

    void syncAppliesThenSnapshots_data()
    {
        QTest::addColumn<int>("mutations");
        QTest::addColumn<int>("status");
        QTest::newRow("three") << 3 << 200;
        QTest::newRow("500") << 500 << 200;
        QTest::newRow("501") << 501 << 400;
    }
    void syncAppliesThenSnapshots()
    {
        QFETCH(int, mutations);
        QFETCH(int, status);
        QJsonArray list;
        for (int i = 0; i < mutations; ++i)
            list.append(QJsonObject{{"entity_type", "attendance"},
                                    {"operation", "check_in"},
                                    {"payload", QJsonObject{{"staff_name", QStringLiteral("Staff %1").arg(i)}}}});
        const Reply r = call("POST", "/api/lan/sync", QJsonDocument(QJsonObject{{"mutations", list}}).toJson());
        QCOMPARE(r.status, status);
        const QJsonObject o = r.json();
        if (status == 400) {
            // The batch is refused as a whole. No first 500 changes are applied, as the empty list
            // of shifts in a newly built snapshot shows.
            QCOMPARE(o, (QJsonObject{{"ok", false}, {"error", "Too many changes in one request (at most 500)."}}));
            QCOMPARE(LanSyncServer::buildLiveMonitorSnapshot(&f->whole(), 8945).value("active_shifts").toArray().size(), 0);
            return;
        }
        QCOMPARE(o.value("transport").toString(), QStringLiteral("lan"));
        // The reply is the snapshot with the sync's own fields beside it, 29 keys against the 27
        // checked in routes(), so a new snapshot field moves both numbers.
        QCOMPARE(o.size(), 29);
        QCOMPARE(o.value("applied_mutations").toInt(), mutations);
        // The snapshot was taken after applying: it shows the new shifts.
        QCOMPARE(o.value("active_shifts").toArray().size(), mutations);
    }

    // A phone that lost the reply sends its named batch again: the second answer says it was
    // applied already, with the count applied the first time, and nothing is applied twice.
    void aNamedBatchSentTwiceIsAppliedOnce_data()
    {
        QTest::addColumn<QString>("secondId");
        QTest::addColumn<bool>("repeated");
        QTest::addColumn<int>("shiftsAfter");
        // Two check-ins, applied once, leave two shifts. With another id the same two names are
        // applied again and make four, so it is the batch id and not the content that stops a
        // repeat.
        QTest::newRow("the same id") << "phone-7-batch-41" << true << 2;
        QTest::newRow("the same id with spaces round it") << "  phone-7-batch-41 " << true << 2;
        QTest::newRow("another id") << "phone-7-batch-42" << false << 4;
    }
    void aNamedBatchSentTwiceIsAppliedOnce()
    {
        QFETCH(QString, secondId);
        QFETCH(bool, repeated);
        QFETCH(int, shiftsAfter);
        QJsonArray list;
        for (const char* name : {"Achieng Odera", "Baraka Mwangi"})
            list.append(QJsonObject{{"entity_type", "attendance"},
                                    {"operation", "check_in"},
                                    {"payload", QJsonObject{{"staff_name", QLatin1String(name)}}}});
        const auto send = [&](const QString& id) {
            return call("POST", "/api/lan/sync",
                        QJsonDocument(QJsonObject{{"batch_id", id}, {"mutations", list}}).toJson());
        };
        const Reply first = send(QStringLiteral("phone-7-batch-41"));
        QCOMPARE(first.status, 200);
        QCOMPARE(first.json().value("applied_mutations").toInt(), 2);
        // Absent from a first answer, not false. A repeat still reports the 2 changes applied the
        // first time, so a phone can treat both answers as success.
        QVERIFY(!first.json().contains("batch_already_applied"));
        const Reply second = send(secondId);
        QCOMPARE(second.status, 200);
        const QJsonObject o = second.json();
        QCOMPARE(o.value("batch_already_applied").toBool(), repeated);
        QCOMPARE(o.contains("batch_already_applied"), repeated);
        QCOMPARE(o.value("applied_mutations").toInt(), 2);
        QCOMPARE(o.value("transport").toString(), QStringLiteral("lan"));
        QCOMPARE(o.value("active_shifts").toArray().size(), shiftsAfter);
    }

    void captureIsParsedStoredAndSignalled()
    {
        QSignalSpy capture(server.get(), &LanSyncServer::captureReceived);
        const Reply r = call("POST", "/api/lan/capture",
                             "{\"capture_type\":\"plate\",\"raw_text\":\"gate kda 482p\",\"image_base64\":\"aGVsbG8=\"}");
        QCOMPARE(r.status, 200);
        const QJsonObject o = r.json();
        QCOMPARE(o.keys(), (QStringList{"capture_id", "capture_type", "ok", "parsed_fields"}));
        // Found inside a longer lower-case text: "gate kda 482p" gives "KDA 482P", with the extra
        // word dropped and the letters in capitals.
        QCOMPARE(o.value("parsed_fields").toObject().value("plate").toString(), QStringLiteral("KDA 482P"));
        QCOMPARE(capture.count(), 1);
        const CaptureEventRecord event = capture.first().first().value<CaptureEventRecord>();
        // The signal, the reply and the stored capture must name the same id, so a listener can
        // find what the phone was told about.
        QCOMPARE(event.id, o.value("capture_id").toString());
        QCOMPARE(event.source_device, QStringLiteral("Phone Companion (127.0.0.1)"));
        const QJsonArray captures = call("GET", "/api/lan/captures").json().value("captures").toArray();
        QCOMPARE(captures.size(), 1);
        // The picture sent with the capture is not among these fields, nor in the reply to the
        // post, so the list stays small however large the pictures are.
        QCOMPARE(captures.first().toObject().keys(),
                 (QStringList{"capture_type", "created_at", "id", "parsed_fields", "raw_text", "source_device"}));
    }

    void readingWithoutThresholds()
    {
        QSignalSpy iot(server.get(), &LanSyncServer::iotUpdated);
        const Reply r = call("POST", "/api/lan/iot/reading", "{\"id\":\"FRIDGE-1\",\"value\":4.5,\"unit\":\"C\"}");
        QCOMPARE(r.status, 200);
        QCOMPARE(r.json().keys(),
                 (QStringList{"alert_active", "alert_message", "device_id", "name", "ok", "unit", "value"}));
        // No name was sent, so the sensor goes by its id.
        QCOMPARE(r.json().value("name").toString(), QStringLiteral("FRIDGE-1"));
        QCOMPARE(iot.count(), 1);
        const std::vector<IoTSensorRecord> sensors = EdgeEcosystemStore::getIoTSensors(&f->whole());
        QCOMPARE(sensors.size(), size_t(1));
        // Bounds left out are stored as these far-off values, so an ordinary reading such as 4.5
        // lies between them.
        QCOMPARE(sensors.front().min_threshold, -999999.0);
        QCOMPARE(sensors.front().max_threshold, 999999.0);
        QCOMPARE(sensors.front().source_ip, QStringLiteral("127.0.0.1"));
    }

    void anprGoesToTheCameraAtTheSendersAddress()
    {
        CameraDevice near;
        near.id = "cam-near";
        near.name = "Gate North";
        near.url = "http://127.0.0.12/snap";
        CameraDevice exact;
        exact.id = "cam-exact";
        exact.name = "Gate South";
        exact.url = "http://127.0.0.1/snap";
        EdgeEcosystemStore::saveCamera(&f->whole(), near);
        EdgeEcosystemStore::saveCamera(&f->whole(), exact);
        QSignalSpy capture(server.get(), &LanSyncServer::captureReceived);
        // The body is the bare plate text and no JSON, which this route takes as well.
        const Reply r = call("POST", "/api/lan/iot/anpr", "KDK 901Q");
        QCOMPARE(r.status, 200);
        QCOMPARE(r.json().value("plate").toString(), QStringLiteral("KDK 901Q"));
        QCOMPARE(capture.count(), 1);
        QCOMPARE(capture.first().first().value<CaptureEventRecord>().source_device,
                 QStringLiteral("ANPR Camera (127.0.0.1)"));
        for (const CameraDevice& c : EdgeEcosystemStore::getCameras(&f->whole()))
            QCOMPARE(c.last_plate, c.id == "cam-exact" ? QStringLiteral("KDK 901Q") : QString());
    }

    void ticketThenCall()
    {
        const QJsonObject ticket = call("POST", "/api/lan/queue/ticket", "{\"department\":\"Pharmacy\",\"customer_name\":\"Amina\"}").json();
        QCOMPARE(ticket.value("waiting_count").toInt(), 1);
        QCOMPARE(ticket.value("ticket").toObject().keys(),
                 (QStringList{"customer_name", "department", "id", "status", "ticket_number"}));
        const QJsonObject called = call("POST", "/api/lan/queue/call", "{\"service_point\":\"Counter 2\"}").json();
        QCOMPARE(called.value("ok"), QJsonValue(true));
        // The call hands out the very ticket issued above, the one that was waiting.
        QCOMPARE(called.value("ticket_number"), ticket.value("ticket").toObject().value("ticket_number"));
        QCOMPARE(called.value("service_point").toString(), QStringLiteral("Counter 2"));
        const QJsonObject none = call("POST", "/api/lan/queue/call", "{}").json();
        // With nothing waiting the answer is ok false with empty texts, though routes() shows that
        // its HTTP status is still 200. Callers have to look at ok.
        QCOMPARE(none.value("ok"), QJsonValue(false));
        QCOMPARE(none.value("ticket_number").toString(), QString());
        QCOMPARE(none.value("service_point").toString(), QString());
    }

    void acceptedCommitsSignal_data()
    {
        QTest::addColumn<QString>("entityType");
        QTest::addColumn<int>("queueSignals");
        QTest::newRow("queue issue") << "queue_issue" << 1;
        QTest::newRow("queue call") << "queue_call" << 1;
        // Every accepted commit signals the cluster; the queue signal is added just for the two
        // queue kinds. Host mode is not set here because it is on in a new store, as
        // pingAndCounters() shows.
        QTest::newRow("phone change") << "mobile_mutation" << 0;
    }
    void acceptedCommitsSignal()
    {
        QFETCH(QString, entityType);
        QFETCH(int, queueSignals);
        QSignalSpy queue(server.get(), &LanSyncServer::queueUpdated);
        QSignalSpy cluster(server.get(), &LanSyncServer::clusterUpdated);
        const QJsonObject commit{{"terminal_id", "T-9"},
                                 {"op_id", "op-1"},
                                 {"entity_type", entityType},
                                 {"payload", QJsonObject{{"department", "General"}}}};
        const Reply r = call("POST", "/api/lan/cluster/commit", QJsonDocument(commit).toJson());
        QCOMPARE(r.status, 200);
        QCOMPARE(r.json().value("ok"), QJsonValue(true));
        QCOMPARE(cluster.count(), 1);
        QCOMPARE(queue.count(), queueSignals);
    }

    // Every text a route keeps, at its bound and one character past it. "@" in the body stands for
    // the text; a ticket waits before each request, so a call that got through would take it.
    void textsAreKeptWithinTheirBound_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("body");
        QTest::addColumn<int>("bound");
        // Two bounds: 120 characters for names and labels, 4000 for free text such as a receipt.
        const int name = 120;
        const int note = 4000;
        QTest::newRow("ticket department") << "/api/lan/queue/ticket" << R"({"department":"@"})" << name;
        QTest::newRow("ticket customer") << "/api/lan/queue/ticket" << R"({"customer_name":"@"})" << name;
        QTest::newRow("call service point") << "/api/lan/queue/call" << R"({"service_point":"@"})" << name;
        QTest::newRow("capture text") << "/api/lan/capture" << R"({"capture_type":"receipt","raw_text":"@"})" << note;
        QTest::newRow("capture device") << "/api/lan/capture" << R"({"raw_text":"KDA 482P","source_device":"@"})" << name;
        QTest::newRow("capture field") << "/api/lan/capture" << R"({"raw_text":"KDA 482P","fields":{"note":"@"}})" << note;
        QTest::newRow("sensor name") << "/api/lan/iot/reading" << R"({"device_id":"FRIDGE-1","name":"@","value":4})" << name;
        QTest::newRow("sensor unit") << "/api/lan/iot/reading" << R"({"device_id":"FRIDGE-2","unit":"@","value":4})" << name;
        QTest::newRow("plate") << "/api/lan/iot/anpr" << R"({"plate":"@"})" << note;
        QTest::newRow("plate camera") << "/api/lan/iot/anpr" << R"({"plate":"KDK 901Q","camera_name":"@"})" << name;
        // The whole body is the text here, without any JSON round it, and the same bound applies.
        QTest::newRow("bare plate text") << "/api/lan/iot/anpr" << "@" << note;
        QTest::newRow("terminal name") << "/api/lan/cluster/register" << R"({"terminal_id":"T-1","terminal_name":"@"})" << name;
        QTest::newRow("committed ticket department")
            << "/api/lan/cluster/commit" << R"({"entity_type":"queue_issue","payload":{"department":"@"}})" << name;
        QTest::newRow("committed check-in")
            << "/api/lan/cluster/commit"
            << R"({"entity_type":"attendance","payload":{"id":"att-1","staff_name":"@"}})" << name;
        QTest::newRow("phone's check-in")
            << "/api/lan/sync"
            << R"({"mutations":[{"entity_type":"attendance","operation":"check_in","payload":{"staff_name":"@"}}]})"
            << name;
    }
    void textsAreKeptWithinTheirBound()
    {
        QFETCH(QString, path);
        QFETCH(QString, body);
        QFETCH(int, bound);
        EdgeEcosystemStore::setHostServerEnabled(&f->whole(), true);
        // Gives the call row something to take. If an over-long service point were checked after
        // the ticket had been called, the queue would differ from the state saved before.
        EdgeEcosystemStore::issueQueueTicket(&f->whole(), "General", "Amina");
        // What anything kept: the queue, captures, sensors, terminals, the cluster's log, attendance.
        const auto kept = [this] {
            // Puts all that the routes could have stored into one text, so a single comparison
            // shows whether a refused request left any trace, and a single search finds an
            // accepted text wherever it was put.
            VaultDatabase* db = &f->whole();
            QStringList out{QString::fromUtf8(EdgeEcosystemStore::queueStateCompactJson(db)),
                            QString::fromUtf8(QJsonDocument(EdgeEcosystemStore::iotSensorsToJson(db)).toJson()),
                            QString::fromUtf8(QJsonDocument(EdgeEcosystemStore::pullClusterDelta(db, 0).value("events").toArray()).toJson())};
            for (const CaptureEventRecord& c : EdgeEcosystemStore::getRecentCaptures(db))
                out << c.capture_type << c.raw_text << c.source_device
                    << QString::fromUtf8(QJsonDocument(c.parsed_fields).toJson());
            for (const LanTerminalRecord& t : EdgeEcosystemStore::getTerminals(db))
                out << t.terminal_name << t.service_point << t.operator_name;
            for (const AttendanceRecord& a : db->getAttendances(db->currentTenantId()))
                out << a.staff_name;
            return out.join(u'\n');
        };
        // Spaces around it are not counted; the queue screen's poll is what a TV draws next.
        const QString atBound = QStringLiteral("  ") + QString(bound - 1, u'k') + u'Z' + QStringLiteral(" ");
        // For a bound of 120, the text above is 119 letters and a "Z", 120 once its blanks are
        // trimmed, and this one is 120 letters and a "Q", 121 in all. The differing last letter
        // shows whether a text was kept whole or cut at the end.
        const QString pastBound = QString(bound, u'p') + u'Q';
        const QByteArray tvBefore = call("GET", "/api/lan/queue").body;
        const QString before = kept();

        QSignalSpy queue(server.get(), &LanSyncServer::queueUpdated);
        QSignalSpy cluster(server.get(), &LanSyncServer::clusterUpdated);
        QSignalSpy iot(server.get(), &LanSyncServer::iotUpdated);
        QSignalSpy capture(server.get(), &LanSyncServer::captureReceived);
        // The over-long text goes first, while the state saved before is still current; the
        // accepted request after it changes that state.
        const Reply refused = call("POST", path, QString(body).replace(u'@', pastBound).toUtf8());
        QCOMPARE(refused.status, 400);
        QCOMPARE(refused.body, QByteArray(R"({"error":"Malformed request","ok":false})"));
        QCOMPARE(kept(), before);
        QCOMPARE(call("GET", "/api/lan/queue").body, tvBefore);
        QCOMPARE(queue.count() + cluster.count() + iot.count() + capture.count(), 0);

        const Reply taken = call("POST", path, QString(body).replace(u'@', atBound).toUtf8());
        QCOMPARE(taken.status, 200);
        // Letter case is ignored because plates are kept in capitals. The whole text, with its
        // closing letter, must be there, so one quietly shortened would not pass.
        QVERIFY2(kept().contains(atBound.trimmed(), Qt::CaseInsensitive), qPrintable(kept().left(400)));
    }

    // Peers are told apart by address: loopback has a whole /8 of them to send from.
    void waitsAreKeptForAtMost256Peers_data()
    {
        QTest::addColumn<int>("others");
        QTest::addColumn<int>("status"); // the waiting peer's right key afterwards
        // The waiting peer and 255 others make the 256 that are kept, so its wait still holds. One
        // more address pushes it out, and its right key is looked at again.
        QTest::newRow("255 others: still waiting") << 255 << 401;
        QTest::newRow("256 others: forgotten") << 256 << 200;
    }
    void waitsAreKeptForAtMost256Peers()
    {
        QFETCH(int, others);
        QFETCH(int, status);
        const QByteArray wrong = keyHeader(QString(key.size(), u'z'));
        auto from = [&](const QString& address, const QByteArray& headers) {
            QTcpSocket s;
            // Binding to a chosen loopback address before connecting makes the server see that
            // address as the peer. If the system refuses it, the -1 matches no expected status and
            // the test fails.
            if (!s.bind(QHostAddress(address), 0))
                return -1;
            s.connectToHost(server->listeningAddress(), server->port());
            if (!connectedWithin(s, 3000))
                return -1;
            s.write("GET /api/lan/queue HTTP/1.1\r\n" + headers + "\r\n");
            return statusOf(readUntilClosed(s));
        };
        for (int i = 0; i < 5; ++i)
            QCOMPARE(from("127.0.0.2", wrong), 401);
        for (int i = 0; i < others; ++i)
            QCOMPARE(from(QStringLiteral("127.0.%1.%2").arg(1 + i / 200).arg(10 + i % 200), wrong), 401);
        QCOMPARE(from("127.0.0.2", keyHeader(key)), status);
        // Another peer was never held up by the first one's wait.
        QCOMPARE(from("127.0.0.3", keyHeader(key)), 200);
    }

    // ---- ports ----

    void ports()
    {
        LanSyncServer idle(&f->whole());
        // A server that is not listening reports the usual first port, before any start and again
        // after a stop. The port alone therefore does not tell whether it runs.
        QCOMPARE(idle.port(), quint16(8945));
        QVERIFY(!idle.isListening());
        const quint16 first = FreeLoopbackPorts::tcpRun(LanSyncServer::kPortsTried);
        QVERIFY(first);
        QTcpServer taken1, taken2;
        QVERIFY(taken1.listen(QHostAddress(QHostAddress::LocalHost), first));
        QVERIFY(taken2.listen(QHostAddress(QHostAddress::LocalHost), quint16(first + 1)));
        QVERIFY(idle.start(first));
        QCOMPARE(idle.port(), quint16(first + 2));
        // Starting a server that already listens succeeds and changes nothing; the port passed in
        // is ignored.
        QVERIFY(idle.start(first + 5));
        QCOMPARE(idle.port(), quint16(first + 2));
        // A connection accepted before the stop still gets its reply.
        QTcpSocket s;
        s.connectToHost(QHostAddress(QHostAddress::LocalHost), idle.port());
        QTRY_COMPARE(s.state(), QAbstractSocket::ConnectedState);
        // Accepted by the server, not only by the system's queue, which the stop would drop.
        QTRY_COMPARE(idle.openConnections(), 1);
        idle.stop();
        QVERIFY(!idle.isListening());
        QCOMPARE(idle.port(), quint16(8945));
        s.write("GET /ping HTTP/1.1\r\n\r\n");
        const QByteArray reply = readUntilClosed(s);
        QVERIFY(s.state() == QAbstractSocket::UnconnectedState);
        QCOMPARE(statusOf(reply), 200);
    }

    // A run moves the range with ZUVENIKA_LAN_FIRST_PORT; a value that is no port is said once
    // and leaves the usual one; a test's own stand-in goes before either.
    void firstPortFromTheEnvironment_data()
    {
        QTest::addColumn<QString>("value"); // null: not set
        QTest::addColumn<int>("first");
        QTest::addColumn<bool>("refused");
        QTest::newRow("not set") << QString() << 8945 << false;
        // An empty value counts as not set, so it gives the usual port without a warning, unlike
        // "0" or "lan".
        QTest::newRow("empty") << QString("") << 8945 << false;
        QTest::newRow("a port") << "20112" << 20112 << false;
        QTest::newRow("spaces around it") << " 20113\n" << 20113 << false;
        QTest::newRow("the last port") << "65535" << 65535 << false;
        QTest::newRow("zero") << "0" << 8945 << true;
        QTest::newRow("past the last port") << "65536" << 8945 << true;
        QTest::newRow("negative") << "-20" << 8945 << true;
        QTest::newRow("not a number") << "lan" << 8945 << true;
    }
    void firstPortFromTheEnvironment()
    {
        QFETCH(QString, value);
        QFETCH(int, first);
        QFETCH(bool, refused);
        ScopedVariable setting(LanSyncServer::kFirstPortVariable, value);
        // Must be registered before the first call that reads the variable. Qt Test then both
        // accepts the warning and fails the row if it never comes, so the text is checked too.
        if (refused)
            QTest::ignoreMessage(QtWarningMsg,
                                 qPrintable(QStringLiteral("ZUVENIKA_LAN_FIRST_PORT=%1 is ignored: it is not a port from 1 "
                                                           "to 65535; the LAN server starts at port 8945.")
                                                .arg(value.trimmed())));
        // Any further word of it fails: a start that warns each time would fill the log.
        QTest::failOnWarning(QRegularExpression(QStringLiteral("ZUVENIKA_LAN_FIRST_PORT")));
        QCOMPARE(LanSyncServer::firstPort(), quint16(first));
        QCOMPARE(LanSyncServer::firstPort(), quint16(first)); // said once only
        LanSyncServer::setFirstPort(quint16(20200));
        QCOMPARE(LanSyncServer::firstPort(), quint16(20200));
        // Taking the set port away brings back the one from the environment, without a second
        // warning.
        LanSyncServer::setFirstPort(std::nullopt);
        QCOMPARE(LanSyncServer::firstPort(), quint16(first));
    }

    void noFreePortFails()
    {
        const quint16 first = FreeLoopbackPorts::tcpRun(LanSyncServer::kPortsTried);
        QVERIFY(first);
        std::vector<std::unique_ptr<QTcpServer>> taken;
        // Takes every port of the range, first to first + 11, as the message checked below spells
        // out.
        for (int i = 0; i < 12; ++i) {
            taken.push_back(std::make_unique<QTcpServer>());
            QVERIFY(taken.back()->listen(QHostAddress(QHostAddress::LocalHost), quint16(first + i)));
        }
        LanSyncServer s(&f->whole());
        QSignalSpy changed(&s, &LanSyncServer::listeningChanged);
        QVERIFY(!s.start(first));
        QVERIFY(!s.isListening());
        QCOMPARE(s.port(), quint16(8945));
        QCOMPARE(s.startFailure(), QStringLiteral("Every port from %1 to %2 is in use by another program.")
                                       .arg(first)
                                       .arg(first + 11));
        // A failed start is signalled too, once, with false and the usual port, so a listener
        // learns of it without asking.
        QCOMPARE(changed.count(), 1);
        QCOMPARE(changed.first(), (QVariantList{false, 8945}));
        // One freed: the next start takes it, and says so.
        taken[7].reset();
        QVERIFY(s.start(first));
        QCOMPARE(s.port(), quint16(first + 7));
        QVERIFY(s.startFailure().isEmpty());
        QCOMPARE(changed.last(), (QVariantList{true, first + 7}));
        s.stop();
        QCOMPARE(changed.last(), (QVariantList{false, 8945}));
    }

    // The port listened on is kept: a restart takes it again, though a lower one of the range is
    // free by then, so links already handed out keep working; when it must move it says from where.
    void aRestartKeepsThePort()
    {
        server.reset();
        // The server made by init() has already kept its port in this store. Unless that is
        // removed, the first server here would not start without a port from before.
        QVERIFY(f->store().removeSecret(QLatin1String(LanSyncServer::kKeptPortSetting)));
        const quint16 first = FreeLoopbackPorts::tcpRun(LanSyncServer::kPortsTried);
        QVERIFY(first);
        auto blocker = std::make_unique<QTcpServer>();
        QVERIFY(blocker->listen(QHostAddress(QHostAddress::LocalHost), first));
        {
            LanSyncServer before(&f->whole());
            QVERIFY(before.start(first));
            QCOMPARE(before.port(), quint16(first + 1));
            QCOMPARE(before.movedFromPort(), quint16(0)); // nothing was handed out before
        }
        QCOMPARE(f->store().getSecret(QLatin1String(LanSyncServer::kKeptPortSetting)), QString::number(first + 1));
        // The first port of the range is free again. A server that simply tried the range in order
        // would take it; this one must return to first + 1.
        blocker.reset();
        {
            LanSyncServer restarted(&f->whole());
            QCOMPARE(restarted.linkPort(), quint16(first + 1)); // the links name it before it listens
            QVERIFY(restarted.start(first));
            QCOMPARE(restarted.port(), quint16(first + 1));
            QCOMPARE(restarted.movedFromPort(), quint16(0));
        }
        // Another program took it meanwhile: the server moves, and says from where.
        QTcpServer squatter;
        QVERIFY(squatter.listen(QHostAddress(QHostAddress::LocalHost), quint16(first + 1)));
        LanSyncServer moved(&f->whole());
        QVERIFY(moved.start(first));
        QCOMPARE(moved.port(), first);
        QCOMPARE(moved.movedFromPort(), quint16(first + 1));
        // The new port replaces the old one in the store, so the next start aims for the port that
        // the newer links name.
        QCOMPARE(f->store().getSecret(QLatin1String(LanSyncServer::kKeptPortSetting)), QString::number(first));
    }

    // The snapshot is built once for each state of the shop and served from memory: polls of an
    // unchanged shop build nothing, and any write of the store, the clock's second, the day and the
    // network show in the next reply.
    void theSnapshotIsBuiltOncePerChange()
    {
        // The server itself listens on loopback, which would give no address for other devices.
        // Setting the address used for links lets the snapshot name those of the interfaces set
        // next.
        LanSyncServer::setLinkListenAddress(QHostAddress(QHostAddress::AnyIPv4));
        LanInterfaces::setStandIn(std::vector<LanInterface>{
            {QStringLiteral("wlan0"), QStringLiteral("Wi-Fi"), true, false, {QHostAddress("192.168.1.20")}}});
        auto snapshot = [&] { return bodyOf(get("/api/lan/snapshot", keyHeader(key))); };
        // The builds are counted from here on. The direct calls of buildLiveMonitorSnapshot()
        // further down serve for comparison and do not go into this count.
        const int before = server->snapshotBuilds();
        const QJsonObject first = snapshot();
        for (int i = 0; i < 20; ++i)
            QCOMPARE(snapshot(), first);
        QCOMPARE(server->snapshotBuilds(), before + 1);
        QCOMPARE(first, LanSyncServer::buildLiveMonitorSnapshot(&f->whole(), server->port()));
        // A ticket issued: the edge store writes a setting, with no signal of the store.
        EdgeEcosystemStore::issueQueueTicket(&f->whole(), "General", "Amina");
        QCOMPARE(snapshot().value("kpis").toObject().value("queue_waiting_count").toInt(), 1);
        QVERIFY(f->store().setSecret("dark_mode", "true"));
        QCOMPARE(snapshot().value("theme").toString(), QStringLiteral("dark"));
        // One build for the first poll, one after the ticket and one after the theme: three so
        // far.
        QCOMPARE(server->snapshotBuilds(), before + 3);
        // The next second: its clock texts, nothing built.
        Clock::setFixedNow(kServerMorning.addSecs(1));
        const QJsonObject later = snapshot();
        // Just a second has passed, so the clock text is brought up to date in the snapshot held
        // in memory. It must still equal one built from nothing, as the next check demands.
        QCOMPARE(later.value("server_time").toString(), QStringLiteral("2026-03-15T08:00:01Z"));
        QCOMPARE(later, LanSyncServer::buildLiveMonitorSnapshot(&f->whole(), server->port()));
        QCOMPARE(server->snapshotBuilds(), before + 3);
        // The network changed: the endpoints name the new address.
        LanInterfaces::setStandIn(std::vector<LanInterface>{
            {QStringLiteral("eth0"), QStringLiteral("Ethernet"), true, false, {QHostAddress("10.0.0.5")}}});
        QCOMPARE(snapshot().value("lan_endpoints").toArray(),
                 QJsonArray{QStringLiteral("http://10.0.0.5:%1").arg(server->port())});
        // The next day: today's figures start again.
        Clock::setFixedNow(kServerMorning.addDays(1));
        QCOMPARE(snapshot(), LanSyncServer::buildLiveMonitorSnapshot(&f->whole(), server->port()));
        // The changed network made the fourth build and the new day the fifth.
        QCOMPARE(server->snapshotBuilds(), before + 5);
        LanSyncServer::setLinkListenAddress(std::nullopt);
    }

    // The system's network notices are heard by one watcher for the program, however many servers
    // are made and let go (one per sign-in): none opens a routing socket of its own.
    void oneNetworkWatcherForTheProgram()
    {
        const auto watchers = [] {
            return QCoreApplication::instance()->findChildren<LanNetworkWatcher*>(QString(), Qt::FindDirectChildrenOnly);
        };
        // Each new server is made before the one it replaces is destroyed, so two exist for a
        // moment, and even then they must share one watcher.
        for (int signIn = 0; signIn < 3; ++signIn)
            server = std::make_unique<LanSyncServer>(&f->whole());
        // The watcher is a child of the application and not of a server, so it outlives them all.
        // A server that made its own there would raise this count.
        QCOMPARE(watchers().size(), 1);
        QVERIFY(watchers().constFirst()->isWatching());
        QCOMPARE(LanNetworkWatcher::watchForTheProgram(), watchers().constFirst());
    }
};

ZUVENIKA_TEST_MAIN(TstLanServer)
#include "tst_lanserver.moc"
