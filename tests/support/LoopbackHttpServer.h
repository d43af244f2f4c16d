#pragma once

#include <QByteArray>
#include <QHash>
#include <QJsonArray>
#include <QJsonObject>
#include <QList>
#include <QMap>
#include <QObject>
#include <QSet>
#include <QString>

#include <functional>

class QSslCertificate;
class QSslKey;
class QTcpServer;
class QTcpSocket;

namespace zuvenika::test {

// A small HTTP/1.1 peer on 127.0.0.1 (a free port unless one is given) that stands in for a remote
// service in tests and in the practice cloud. It needs Qt Network only. Replies are scripted per path
// (or by a handler); every request is recorded unless told otherwise. One request per
// connection; the connection closes after the reply, except for a silent reply, which accepts the
// request and never answers, and a hang-up, which closes the connection without any reply. With
// useTls it speaks https with the given certificate (see TestCertificate); clients must trust that
// certificate themselves.
class LoopbackHttpServer : public QObject
{
    Q_OBJECT

public:
    struct Reply
    {
        int status = 200;
        QByteArray body;
        QByteArray contentType = "application/json";
        bool silent = false;
        QList<QPair<QByteArray, QByteArray>> headers; // extra reply headers (Location, ...)
        bool hangUp = false; // read the request, then close the connection without a word
        int delayMs = 0;     // answer this long after the request arrived (the request stays open)

        static Reply json(int status, const QJsonObject& object);
        static Reply jsonArray(int status, const QJsonArray& array);
        static Reply raw(int status, const QByteArray& body, const QByteArray& contentType = "application/json");
        static Reply empty(int status = 200);
        static Reply noAnswer();
        static Reply closeWithoutAnswer();
    };

    struct Request
    {
        QByteArray method;
        QString path;  // without the query
        QString query; // the raw query text, without "?"
        QMap<QByteArray, QByteArray> headers; // names in lower case
        QByteArray body;
        QJsonObject json() const;
        bool hasHeader(const QByteArray& name) const { return headers.contains(name.toLower()); }
        QByteArray header(const QByteArray& name) const { return headers.value(name.toLower()); }
    };

    using Handler = std::function<Reply(const Request&)>;

    explicit LoopbackHttpServer(QObject* parent = nullptr);
    ~LoopbackHttpServer() override;

    // Before listen(): every connection is TLS with this certificate and key.
    void useTls(const QSslCertificate& certificate, const QSslKey& key);
    // Binds 127.0.0.1 only; port 0 takes a free one.
    bool listen(quint16 port = 0);
    QString errorString() const;
    quint16 port() const;
    QString baseUrl() const; // "http://127.0.0.1:<port>", or "https://..." with TLS
    // Connections whose TLS handshake failed (a client that did not trust the certificate).
    int failedHandshakes() const { return handshakeFailures; }

    void setReply(const QString& path, const Reply& reply);
    void setHandler(const Handler& handler); // used for paths without a scripted reply
    void clearReplies();

    // Requests to path are cut off: the connection is dropped as soon as more than afterBodyBytes
    // of a body have come, with no reply and no record (a negative count ends it).
    void cutBodiesTo(const QString& path, qint64 afterBodyBytes);
    int cutCount() const { return cuts; }

    // A long-running peer (the practice cloud) keeps no record of its requests.
    void setKeepRequests(bool keep) { keepRequests = keep; }

    const QList<Request>& requests() const { return received; }
    int requestCount(const QString& path = QString()) const;
    const Request* lastRequest(const QString& path = QString()) const;
    void clearRequests() { received.clear(); }

    // Requests received and not yet answered (nor hung up on), now and at most so far.
    int openRequests() const { return int(open.size()); }
    int mostOpenRequests() const { return mostOpen; }

    // Waits (running the event loop) until at least count requests arrived; false on time-out.
    bool waitForRequests(int count, int timeoutMs = 5000);

signals:
    void requestReceived();

private:
    void onReadyRead(QTcpSocket* socket);
    Reply replyFor(const Request& request) const;
    void answer(QTcpSocket* socket, const Reply& reply);

    class Listener;
    Listener* server = nullptr;
    int handshakeFailures = 0;
    QHash<QTcpSocket*, QByteArray> buffers;
    QMap<QString, Reply> replies;
    Handler handler;
    QList<Request> received;
    bool keepRequests = true;
    QSet<QTcpSocket*> open;
    int mostOpen = 0;
    QHash<QString, qint64> cutPaths;
    int cuts = 0;
};

} // namespace zuvenika::test

// Replies travel through QVariant in the tests' data rows.
Q_DECLARE_METATYPE(zuvenika::test::LoopbackHttpServer::Reply)
