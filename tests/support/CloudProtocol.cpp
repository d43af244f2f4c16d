#include "CloudProtocol.h"

#include "BuildConfig.h"

#include <QJsonArray>

namespace zuvenika::test {

QString CloudProtocol::apiPath()
{
    return QString::fromLatin1(build::cloudApiPath);
}

QJsonObject CloudProtocol::pushReply(const QJsonObject& pushBody, const QSet<QString>& rejected,
                                     const QSet<QString>& ignored, const QHash<QString, QJsonObject>& metadataFor)
{
    QJsonArray results;
    QSet<QString> answered;
    for (const QJsonValue& value : pushBody.value(QStringLiteral("mutations")).toArray()) {
        const QString localUuid = value.toObject().value(QStringLiteral("local_uuid")).toString();
        // Ignored wins over rejected, and a repeated uuid is answered once: for a, b, a with b
        // rejected, the results are a synced, b rejected.
        if (ignored.contains(localUuid) || answered.contains(localUuid))
            continue;
        answered.insert(localUuid);
        const bool refused = rejected.contains(localUuid);
        QJsonObject result{{QStringLiteral("local_uuid"), localUuid},
                           {QStringLiteral("status"), refused ? QStringLiteral("rejected") : QStringLiteral("synced")}};
        // A rejected uuid gets no metadata, even if metadataFor has some for it.
        if (!refused && metadataFor.contains(localUuid))
            result.insert(QStringLiteral("metadata"), metadataFor.value(localUuid));
        results.append(result);
    }
    return QJsonObject{{QStringLiteral("results"), results}};
}

QJsonObject CloudProtocol::sessionReply(const QString& token, const QJsonObject& tenant, const QJsonObject& user)
{
    return QJsonObject{
        {QStringLiteral("token"), token}, {QStringLiteral("handshake"), tenant}, {QStringLiteral("user"), user}};
}

LoopbackHttpServer::Reply CloudProtocol::refusal(int status, const QString& message)
{
    return LoopbackHttpServer::Reply::json(status, QJsonObject{{QStringLiteral("message"), message}});
}

QString CloudProtocol::bearerToken(const LoopbackHttpServer::Request& request)
{
    const QByteArray header = request.header("authorization").trimmed();
    if (!header.startsWith("Bearer "))
        return QString();
    // Seven is the length of "Bearer " with its space, so "Bearer abc" yields "abc". The scheme is
    // matched case-sensitively.
    return QString::fromUtf8(header.mid(7)).trimmed();
}

} // namespace zuvenika::test
