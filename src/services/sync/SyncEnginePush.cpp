// The outbox push: the oldest pending entries in one request, the entries the reply confirms
// marked synced, the others counted, and the cloud's results on documents stored as its own.
#include "services/sync/SyncEngine.h"

#include "services/ApiClient.h"
#include "services/sync/SyncLog.h"
#include "store/VaultCore.h"

#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QPointer>
#include <QSet>

namespace zuvenika {

namespace {

QString pushOperationOf(const QString& stored)
{
    const QString op = stored.trimmed().toLower();
    if (op == QLatin1String("create") || op == QLatin1String("update") || op == QLatin1String("delete"))
        return op;
    return QStringLiteral("update");
}

QJsonObject pushMutationOf(const SyncOutboxEntry& entry)
{
    const QJsonDocument payload = QJsonDocument::fromJson(entry.payload.toUtf8());
    return QJsonObject{{QStringLiteral("entity_type"), entry.entity_type},
                       {QStringLiteral("entity_id"), entry.entity_id},
                       {QStringLiteral("local_uuid"), entry.local_uuid},
                       {QStringLiteral("operation"), pushOperationOf(entry.operation)},
                       {QStringLiteral("payload"), payload.isObject() ? payload.object() : QJsonObject()},
                       {QStringLiteral("created_at"), entry.created_at}};
}

// The name a result uses for an entry: its local uuid, else its entity id.
QString pushKeyOf(const SyncOutboxEntry& entry)
{
    return entry.local_uuid.isEmpty() ? entry.entity_id : entry.local_uuid;
}

} // namespace

void SyncEngine::sendPushBatch(const QString& tenantId)
{
    const QList<SyncOutboxEntry> entries = store->getOutboxEntries(tenantId, true);
    if (entries.isEmpty()) {
        afterPush(tenantId);
        return;
    }
    const QString token = cloudSessionToken();
    if (token.isEmpty()) {
        endChain(State::Offline, QStringLiteral("Working offline"));
        return;
    }
    QJsonArray mutations;
    for (const SyncOutboxEntry& entry : entries)
        mutations.append(pushMutationOf(entry));
    const QJsonObject body{{QStringLiteral("device_id"), store->deviceId()},
                           {QStringLiteral("mutations"), mutations}};
    QPointer<SyncEngine> self(this);
    api->post(QStringLiteral("/sync/push"), body, [self, tenantId, entries, token](const ApiResponse& response) {
        if (self)
            self->onPushReply(response, tenantId, entries, token);
    });
}

void SyncEngine::onPushReply(const ApiResponse& response, const QString& tenantId,
                             const QList<SyncOutboxEntry>& sent, const QString& token)
{
    if (noteRefusedToken(response, token)) {
        endChain(State::Offline, QStringLiteral("Working offline"));
        return;
    }
    if (!response.ok) {
        // Nothing was confirmed and nothing counts against the entries: the server did not answer
        // about them. They go again with the next push.
        pushComplete = false;
        afterPush(tenantId);
        return;
    }

    // Only the entries this request carried can be confirmed by its reply; a confirmed record
    // has every entry of it that was sent confirmed at once.
    QSet<qint64> confirmedIds;
    QList<QPair<QString, QJsonObject>> cloudMetadata;
    const QJsonArray results = response.data.value(QStringLiteral("results")).toArray();
    if (results.isEmpty()) {
        const int accepted = response.data.value(QStringLiteral("synced")).toInt(0);
        for (int i = 0; i < accepted && i < sent.size(); ++i)
            confirmedIds.insert(sent[i].id);
    } else {
        QHash<QString, QList<qint64>> idsByKey;
        for (const SyncOutboxEntry& entry : sent)
            if (const QString key = pushKeyOf(entry); !key.isEmpty())
                idsByKey[key].append(entry.id);
        for (const QJsonValue& value : results) {
            if (!value.isObject())
                continue;
            const QJsonObject result = value.toObject();
            const QString localUuid = result.value(QStringLiteral("local_uuid")).toString();
            const auto ids = idsByKey.constFind(localUuid);
            if (result.value(QStringLiteral("status")).toString() != QLatin1String("synced") || ids == idsByKey.cend())
                continue;
            for (const qint64 id : *ids)
                confirmedIds.insert(id);
            const QJsonValue metadata = result.value(QStringLiteral("metadata"));
            if (metadata.isObject())
                cloudMetadata.append({localUuid, metadata.toObject()});
        }
    }
    QList<qint64> confirmed, unconfirmed;
    for (const SyncOutboxEntry& entry : sent)
        (confirmedIds.contains(entry.id) ? confirmed : unconfirmed).append(entry.id);

    int setAside = 0;
    const bool settled = store->settleOutboxPush(confirmed, unconfirmed, &setAside);
    if (setAside > 0)
        qCWarning(lcSync) << setAside << "change(s) the cloud kept leaving unconfirmed were set aside as failed.";
    // The cloud's own results are stored as they are, never queued to be sent back.
    for (const auto& [localUuid, metadata] : std::as_const(cloudMetadata))
        store->storeCloudDocumentMetadata(tenantId, localUuid, metadata);

    if (!settled || !unconfirmed.isEmpty()) {
        pushComplete = false;
        afterPush(tenantId);
        return;
    }
    // A fully confirmed batch: the next one follows at once while any waits (an empty read
    // hands over to the pull).
    sendPushBatch(tenantId);
}

void SyncEngine::afterPush(const QString& tenantId)
{
    if (flushRequestedFor == tenantId) {
        flushRequestedFor.clear();
        QString error;
        if (store->flushTenantData(tenantId, &error)) {
            // Emptied: the next pull brings everything again instead of the changes since the marker.
            store->setSecret(QStringLiteral("last_sync_at:") + tenantId, QString());
        } else {
            qCWarning(lcSync).noquote() << "The request to start afresh was not obeyed:" << error;
        }
    }
    sendPull(tenantId);
}

} // namespace zuvenika
