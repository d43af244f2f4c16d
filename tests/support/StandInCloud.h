#pragma once

#include "CloudProtocol.h"
#include "LoopbackHttpServer.h"

#include <QHash>
#include <QJsonObject>
#include <QSet>
#include <QString>

namespace zuvenika {
class VaultCore;
}

namespace zuvenika::test {

class TestCertificate;

// The cloud's sync endpoints on a loopback stand-in: handshake, push, pull, exchange rates and the
// monitor heartbeat. Each answers normally from its script below, or fails with 500, refuses the
// session with 401, or stays silent. A normal push answers "synced" for every local uuid it
// carried, except the rejected (status "rejected") and the ignored (no result at all) ones.
class StandInCloud
{
public:
    static inline const QString kHandshake = CloudProtocol::kHandshake;
    static inline const QString kPush = CloudProtocol::kPush;
    static inline const QString kPull = CloudProtocol::kPull;
    static inline const QString kFx = CloudProtocol::kFx;
    static inline const QString kHeartbeat = CloudProtocol::kHeartbeat;
    static inline const QString kToken = QStringLiteral("cloud-session-7f3a9c2e41");

    enum class Answer { Normal, Fail, Unauthorized, Silent };

    StandInCloud();

    // Listens on 127.0.0.1; with a certificate, over https.
    bool start(const TestCertificate* tls = nullptr);
    QString baseUrl() const { return http.baseUrl(); }
    LoopbackHttpServer& server() { return http; }

    // Points the store's cloud address here and signs it in with a cloud session token.
    bool signIn(VaultCore& store, const QString& token = kToken) const;

    void setAnswer(const QString& path, Answer answer) { answers.insert(path, answer); }

    QJsonObject handshakeReply;
    QSet<QString> rejected;
    QSet<QString> ignored;
    QHash<QString, QJsonObject> metadataFor; // sent with the "synced" result of that local uuid
    int countOnly = -1;                      // 0 or more: answer {"synced": countOnly} instead
    QJsonObject pullReply{{"server_time", "2026-03-01T09:30:00Z"}};
    QJsonObject fxReply{{"rates", QJsonArray()}};
    QJsonObject heartbeatReply;

    int count(const QString& path) const { return http.requestCount(path); }
    // Waits until that many requests of the path have arrived.
    bool waitFor(const QString& path, int n, int timeoutMs = 8000);
    // The mutations of every push received, in order.
    QList<QJsonObject> pushedMutations() const;
    QStringList paths() const;

private:
    LoopbackHttpServer::Reply answer(const LoopbackHttpServer::Request& request) const;

    LoopbackHttpServer http;
    QHash<QString, Answer> answers;
};

} // namespace zuvenika::test
