/*
 * Answers the sync endpoints from scripted state and reads back what the client sent. Each request
 * reaches answer() through the handler set in the constructor, which looks first at the failure
 * chosen for the path and then at the path's normal reply. The request log kept by the server
 * feeds the counting and listing methods.
 */
#include "StandInCloud.h"

#include "TestCertificate.h"

#include "store/VaultCore.h"

#include <QJsonArray>
#include <QTest>

namespace zuvenika::test {

using Reply = LoopbackHttpServer::Reply;

StandInCloud::StandInCloud()
{
    // The handler captures this, so the object must stay at its address while the server can call
    // it.
    http.setHandler([this](const LoopbackHttpServer::Request& request) { return answer(request); });
}

bool StandInCloud::start(const TestCertificate* tls)
{
    if (tls)
        http.useTls(tls->certificate(), tls->privateKey());
    return http.listen();
}

bool StandInCloud::signIn(VaultCore& store, const QString& token) const
{
    return store.setSecret(QStringLiteral("api_base_url"), baseUrl()) && store.setAuthToken(token);
}

bool StandInCloud::waitFor(const QString& path, int n, int timeoutMs)
{
    // qWaitFor keeps processing events while it waits, and more than n requests also satisfy it.
    return QTest::qWaitFor([&] { return count(path) >= n; }, timeoutMs);
}

QList<QJsonObject> StandInCloud::pushedMutations() const
{
    QList<QJsonObject> out;
    for (const LoopbackHttpServer::Request& r : http.requests())
        if (r.path == kPush)
            for (const QJsonValue& m : r.json().value("mutations").toArray())
                out << m.toObject();
    return out;
}

QStringList StandInCloud::paths() const
{
    QStringList out;
    for (const LoopbackHttpServer::Request& r : http.requests())
        out << r.path;
    return out;
}

Reply StandInCloud::answer(const LoopbackHttpServer::Request& request) const
{
    // A path with no entry counts as Normal. A scripted failure is chosen before the path is
    // matched, so it also works for paths that would otherwise get 404.
    switch (answers.value(request.path, Answer::Normal)) {
    case Answer::Fail:
        return Reply::json(500, QJsonObject{{"error", "The stand-in cloud failed on purpose."}});
    case Answer::Unauthorized:
        return Reply::json(401, QJsonObject{{"error", "Session expired."}});
    case Answer::Silent:
        return Reply::noAnswer();
    case Answer::Normal:
        break;
    }
    if (request.path == kHandshake)
        return Reply::json(200, handshakeReply);
    if (request.path == kPush)
        return Reply::json(200, countOnly >= 0 ? QJsonObject{{"synced", countOnly}, {"results", QJsonArray()}}
                                               : CloudProtocol::pushReply(request.json(), rejected, ignored, metadataFor));
    if (request.path == kPull)
        return Reply::json(200, pullReply);
    if (request.path == kFx)
        return Reply::json(200, fxReply);
    if (request.path == kHeartbeat)
        return Reply::json(200, heartbeatReply);
    return Reply::json(404, QJsonObject{{"error", "Not found"}});
}

} // namespace zuvenika::test
