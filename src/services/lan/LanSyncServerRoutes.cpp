// The LAN server's route table: what each path answers, with its key, host-mode and signal rules.
#include "services/lan/LanSyncServer.h"

#include "core/AppConstants.h"
#include "core/Clock.h"
#include "services/edge/CameraDevice.h"
#include "services/edge/EdgeEcosystemStore.h"
#include "services/edge/IoTSensorRecord.h"
#include "services/edge/LanTerminalRecord.h"
#include "services/edge/QueueTicketRecord.h"
#include "services/edge/RovezCaptureParser.h"
#include "services/lan/LanRouteBody.h"
#include "services/lan/LanSnapshotCache.h"
#include "store/VaultDatabase.h"
#include "store/settings/TenantConfig.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QTcpSocket>
#include <QUrl>

#include <optional>

namespace zuvenika {

namespace {

// Texts of the replies: the phones and browsers show them as they come.
const char kUnauthorizedJson[] = "Invalid or expired pairing key. Re-scan the QR code in Zuvenika Rovez Desktop.";
const char kUnknownEndpoint[] = "Unknown LAN endpoint";
const char kRegisterNeedsHostMode[] =
    "Host Server Mode is currently disabled on this computer. Enable it in Devices -> Multi-Terminal Server.";
const char kCommitNeedsHostMode[] = "Host Server Mode is disabled on this computer.";
const char kMalformedRequest[] = "Malformed request";
// The figure is written out by hand, while dispatch compares with kMaxMutationsPerSync, so the two
// have to change together.
const char kTooManyChanges[] = "Too many changes in one request (at most 500).";

// Gives each refusal the same shape, "ok" false and a text under "error", so a client can test
// "ok" before it reads anything else. The text is taken as UTF-8.
QJsonObject errorReply(const char* text)
{
    return {{"ok", false}, {"error", QString::fromUtf8(text)}};
}

// The first of the keys that holds a text.
QString firstText(const QJsonObject& o, std::initializer_list<const char*> keys)
{
    // The order of the keys is the order of preference. A number or null under an earlier key is
    // passed over, but an empty text counts as found: {"device_id": "", "id": "x"} gives the empty
    // text, not "x".
    for (const char* k : keys) {
        const QJsonValue v = o.value(QLatin1String(k));
        if (v.isString())
            return v.toString();
    }
    return QString();
}

// The fallback stands in for a key that is missing or null, not for an empty one: {"department":
// ""} stays empty. A value of another kind, such as a number, also comes out as empty text,
// because QJsonValue::toString converts nothing.
QString textOr(const QJsonObject& o, const char* key, const QString& fallback)
{
    const QJsonValue v = o.value(QLatin1String(key));
    return v.isUndefined() || v.isNull() ? fallback : v.toString();
}

// The pages a browser opens, the short paths of the displays with them: without the key they get
// the pairing page, which asks again with the key of the link's "#key=".
bool isPagePath(const QString& path)
{
    // Any path under "/display/" counts as a page here, including those for which dispatch has no
    // route.
    return path == QLatin1String("/companion") || path.startsWith(QLatin1String("/display/"))
        || path == QLatin1String("/queue") || path == QLatin1String("/kiosk") || path == QLatin1String("/board");
}

// An object's compact text with the given keys put in front (a JSON object's keys have no order).
QByteArray withKeysInFront(const QJsonObject& keys, const QByteArray& objectText)
{
    // Joins the two as text, so a large object that is already serialised need not be parsed and
    // written again. {"transport":"lan"} in front of {"ok":true} gives
    // {"transport":"lan","ok":true}. Both must be compact, the keys must not be empty, or the
    // result would start with "{,", and a key present in both would appear twice.
    const QByteArray front = QJsonDocument(keys).toJson(QJsonDocument::Compact);
    // Two characters or fewer is "{}" or nothing: there is no member to join, and a comma would
    // leave broken JSON.
    if (objectText.size() <= 2)
        return front;
    // Drops the closing brace of the front and the opening brace of the object, so that one pair
    // is left around both.
    return front.chopped(1) + ',' + objectText.mid(1);
}

} // namespace

// A browser gets a page a person can act on, while an API call gets JSON its script can read. The
// status is 401 in both cases.
void LanSyncServer::sendUnauthorized(QTcpSocket* socket, const QString& path)
{
    if (isPagePath(path))
        sendHtmlResponse(socket, 401, "Unauthorized", buildPairingRequiredPage());
    else
        sendJsonResponse(socket, 401, "Unauthorized", errorReply(kUnauthorizedJson));
}

// Answers according to the scope of the key: the general fields go to every scope, the shop's
// name, tenant and cluster sequence to the Shop scope, and a single flag to the Capture scope.
QJsonObject LanSyncServer::pingReply(KeyScope scope) const
{
    // A capture key therefore reads as not authenticated here and is recognised by
    // "capture_paired" instead.
    const bool authenticated = scope == KeyScope::Shop;
    QJsonObject o{{"ok", true},
                  {"mode", "lan"},
                  {"service", "zuvenika-rovez-desktop"},
                  {"version", QLatin1String(AppConstants::kAppVersion)},
                  {"port", int(port())},
                  {"authenticated", authenticated},
                  {"host_server_enabled", EdgeEcosystemStore::isHostServerEnabled(store)}};
    if (authenticated && store) {
        o.insert("company_name", store->tenantConfig().name);
        o.insert("tenant_id", store->currentTenantId());
        o.insert("cluster_seq", double(EdgeEcosystemStore::currentClusterSequence(store)));
    }
    // Only so the companion page knows its key still holds; it learns nothing of the shop.
    if (scope == KeyScope::Capture)
        o.insert("capture_paired", true);
    return o;
}

// Tries the routes from top to bottom. Each one that matches sends a single reply and returns, so
// a new route needs its own return or the 404 at the end would be sent as well. The key is only
// handed on to the pages here, so access has to be settled before the call. The peer is the
// sender's address, used for terminals and as the default name of a device.
void LanSyncServer::dispatch(QTcpSocket* socket, const LanHttpRequest& request, const QString& key,
                             const QString& peer)
{
    const QString& m = request.method;
    const QString& p = request.path;
    const bool get = m == QLatin1String("GET");
    const bool post = m == QLatin1String("POST");
    // Read once for every route that takes a body: a text past its bound is refused before anything
    // is kept. The other routes read none.
    const std::optional<QJsonObject> read = post ? LanRouteBody::read(p, request.body) : QJsonObject();
    // Can only be true for a POST: for other methods the optional holds an empty object, which
    // still counts as a value.
    if (!read) {
        sendJsonResponse(socket, 400, "Bad Request", errorReply(kMalformedRequest));
        return;
    }
    const QJsonObject body = read.value_or(QJsonObject());
    // Compares the whole path, case included, so a trailing slash makes it a different path.
    auto is = [&p](const char* path) { return p == QLatin1String(path); };

    if (get && (is("/companion") || is("/display/queue") || is("/queue") || is("/display/kiosk") || is("/kiosk")
                || is("/display/board") || is("/board"))) {
        // The settings are read anew for each page, so a changed business name or logo shows at
        // the next reload.
        const TenantConfig config = store->tenantConfig();
        QString page;
        if (is("/companion"))
            page = buildCompanionPage(config, key);
        else if (is("/display/queue") || is("/queue"))
            page = buildQueueDisplayPage(config, key);
        else if (is("/display/kiosk") || is("/kiosk"))
            page = buildKioskPage(config, key);
        else
            page = buildWorkshopBoardPage(config, key);
        sendHtmlResponse(socket, 200, "OK", page);
        return;
    }
    // Two names for one answer. The cache hands over finished text, which is why it goes out
    // through sendJsonText.
    if (get && (is("/api/lan/monitor") || is("/api/lan/snapshot"))) {
        sendJsonText(socket, 200, "OK", snapshots->compactJson(port()));
        return;
    }
    if (post && is("/api/lan/sync")) {
        const QJsonArray mutations = body.value("mutations").toArray();
        // Checked before anything is applied, so a batch that is too long is refused whole. One of
        // exactly the limit passes, and a missing "mutations" is an empty batch that still gets
        // the snapshot back.
        if (mutations.size() > kMaxMutationsPerSync) {
            sendJsonResponse(socket, 400, "Bad Request", errorReply(kTooManyChanges));
            return;
        }
        // A phone that names its batch ("batch_id") may send it again after a lost reply.
        bool repeated = false;
        // Without a "batch_id" the name passed is empty. The call sets repeated, which the reply
        // passes on, so the phone can tell a batch that had already been applied from one in which
        // nothing counted.
        const int applied =
            applyMobileMutationBatch(store, mutations, body.value("batch_id").toString().trimmed(), &repeated);
        QJsonObject front{{"applied_mutations", applied}, {"transport", "lan"}};
        if (repeated)
            front.insert("batch_already_applied", true);
        // The snapshot is asked for after the batch is applied; taken earlier, it could not show
        // the phone its own changes.
        sendJsonText(socket, 200, "OK", withKeysInFront(front, snapshots->compactJson(port())));
        return;
    }
    if (post && is("/api/lan/capture")) {
        sendJsonResponse(socket, 200, "OK", captureRoute(body, peer));
        return;
    }
    if (get && is("/api/lan/captures")) {
        QJsonArray captures;
        // Order and number are those of getRecentCaptures; unlike the snapshot, this route sets no
        // limit of its own.
        for (const CaptureEventRecord& c : EdgeEcosystemStore::getRecentCaptures(store))
            captures.append(QJsonObject{{"id", c.id},
                                        {"capture_type", c.capture_type},
                                        {"raw_text", c.raw_text},
                                        {"parsed_fields", c.parsed_fields},
                                        {"source_device", c.source_device},
                                        {"created_at", c.created_at}});
        sendJsonResponse(socket, 200, "OK", {{"ok", true}, {"captures", captures}});
        return;
    }
    if (get && is("/api/lan/iot/devices")) {
        sendJsonResponse(socket, 200, "OK", {{"ok", true}, {"sensors", EdgeEcosystemStore::iotSensorsToJson(store)}});
        return;
    }
    if (post && is("/api/lan/iot/reading")) {
        sendJsonResponse(socket, 200, "OK", readingRoute(body, peer));
        return;
    }
    if (post && is("/api/lan/iot/anpr")) {
        sendJsonResponse(socket, 200, "OK", anprRoute(body, request.body, peer));
        return;
    }
    if (get && is("/api/lan/queue")) {
        sendJsonText(socket, 200, "OK", EdgeEcosystemStore::queueStateCompactJson(store));
        return;
    }
    if (post && is("/api/lan/queue/ticket")) {
        sendJsonResponse(socket, 200, "OK", ticketRoute(body));
        return;
    }
    if (post && is("/api/lan/queue/call")) {
        sendJsonResponse(socket, 200, "OK", callRoute(body));
        return;
    }
    if (get && is("/api/lan/board")) {
        sendJsonResponse(socket, 200, "OK", buildWorkshopBoardSnapshot(store));
        return;
    }
    if (post && is("/api/lan/cluster/register")) {
        // Asked before the terminal is recorded, so a refused request leaves no entry behind.
        if (!EdgeEcosystemStore::isHostServerEnabled(store)) {
            sendJsonResponse(socket, 403, "Forbidden", errorReply(kRegisterNeedsHostMode));
            return;
        }
        // One call serves both the first registration and the later heartbeats. The address comes
        // from the connection, not from the body.
        const LanTerminalRecord t = EdgeEcosystemStore::registerOrHeartbeatTerminal(
            store, body.value("terminal_id").toString(), textOr(body, "terminal_name", "Service Point"),
            textOr(body, "service_point", "Counter"), body.value("operator_name").toString(),
            textOr(body, "role_slug", "cashier"), peer);
        emit clusterUpdated();
        // A terminal that is not approved still gets 200 with "ok" true, so the client has to look
        // at "approved". The id is taken from the record returned, not from the request.
        sendJsonResponse(socket, 200, "OK",
                         {{"ok", true},
                          {"terminal_id", t.terminal_id},
                          {"status", t.status},
                          {"approved", t.status == QLatin1String("approved")},
                          {"cluster_seq", double(EdgeEcosystemStore::currentClusterSequence(store))},
                          {"company_name", store->tenantConfig().name}});
        return;
    }
    if (get && is("/api/lan/cluster/pull")) {
        bool ok = false;
        // A missing or unreadable number becomes 0: "42" asks from 42, "abc" from 0.
        qint64 since = request.query.queryItemValue("since_seq", QUrl::FullyDecoded).toLongLong(&ok, 10);
        if (!ok)
            since = 0;
        QJsonObject delta = EdgeEcosystemStore::pullClusterDelta(store, since);
        // The snapshot is added as text below, and without this the key could stand twice in the
        // reply.
        delta.remove(QStringLiteral("snapshot"));
        const QByteArray deltaText = QJsonDocument(delta).toJson(QJsonDocument::Compact);
        // Puts the cached snapshot in as the last member: {"a":1} becomes
        // {"a":1,"snapshot":{...}}. An empty delta is "{}", two characters long, and gets no
        // comma.
        sendJsonText(socket, 200, "OK",
                     deltaText.chopped(1) + (deltaText.size() > 2 ? "," : "") + "\"snapshot\":"
                         + snapshots->compactJson(port()) + '}');
        return;
    }
    if (post && is("/api/lan/cluster/commit")) {
        if (!EdgeEcosystemStore::isHostServerEnabled(store)) {
            sendJsonResponse(socket, 403, "Forbidden", errorReply(kCommitNeedsHostMode));
            return;
        }
        const QString entityType = body.value("entity_type").toString();
        const QJsonObject result = EdgeEcosystemStore::commitClusterMutation(
            store, body.value("terminal_id").toString(), body.value("op_id").toString(), entityType,
            body.value("payload").toObject(), nullptr);
        // A result without "ok" counts as refused too. It is sent on as it is, so the terminal
        // sees the reason the store gave.
        if (!result.value("ok").toBool()) {
            sendJsonResponse(socket, 403, "Forbidden", result);
            return;
        }
        // Signals follow a successful commit only, so a refused one causes no refresh.
        emit clusterUpdated();
        // Only these two kinds change the queue.
        if (entityType == QLatin1String("queue_issue") || entityType == QLatin1String("queue_call"))
            emit queueUpdated();
        sendJsonResponse(socket, 200, "OK", result);
        return;
    }
    // A known path called with the wrong method ends here as well, since the method is part of
    // each match.
    sendJsonResponse(socket, 404, "Not Found", errorReply(kUnknownEndpoint));
}

QJsonObject LanSyncServer::captureRoute(const QJsonObject& body, const QString& peer)
{
    const CaptureEventRecord event = RovezCaptureParser::buildCaptureEvent(
        textOr(body, "capture_type", "plate"), body.value("raw_text").toString(), body.value("fields").toObject(),
        body.value("image_base64").toString(),
        textOr(body, "source_device", QStringLiteral("Phone Companion (%1)").arg(peer)));
    // Stored before the signal, so a listener that reads the store finds the event there.
    EdgeEcosystemStore::appendCaptureEvent(store, event);
    emit captureReceived(event);
    return {{"ok", true},
            {"capture_id", event.id},
            {"capture_type", event.capture_type},
            {"parsed_fields", event.parsed_fields}};
}

QJsonObject LanSyncServer::readingRoute(const QJsonObject& body, const QString& peer)
{
    const QString deviceId = firstText(body, {"device_id", "id"});
    // Presence is noted apart from the value, so the store can tell a reading with limits from one
    // without. With only a maximum of 8 sent, the minimum is kNoMinimum, the maximum 8 and the
    // last argument true.
    const bool hasMin = body.contains("min_threshold");
    const bool hasMax = body.contains("max_threshold");
    // An empty sensor type falls back to "temperature" like a missing one, unlike the texts read
    // by textOr. The value must be a JSON number; without one it is 0.
    const IoTSensorRecord s = EdgeEcosystemStore::ingestIoTReading(
        store, deviceId, textOr(body, "name", deviceId),
        firstText(body, {"sensor_type", "type"}).isEmpty() ? QStringLiteral("temperature")
                                                          : firstText(body, {"sensor_type", "type"}),
        body.value("value").toDouble(0), body.value("unit").toString(),
        peer, hasMin ? body.value("min_threshold").toDouble(IoTSensorRecord::kNoMinimum) : IoTSensorRecord::kNoMinimum,
        hasMax ? body.value("max_threshold").toDouble(IoTSensorRecord::kNoMaximum) : IoTSensorRecord::kNoMaximum,
        hasMin || hasMax);
    emit iotUpdated();
    return {{"ok", true},
            {"device_id", s.device_id},
            {"name", s.name},
            {"value", s.value},
            {"unit", s.unit},
            {"alert_active", s.alert_active},
            {"alert_message", s.alert_message}};
}

QJsonObject LanSyncServer::anprRoute(const QJsonObject& body, const QByteArray& rawBody, const QString& peer)
{
    QString plateText = firstText(body, {"plate", "licensePlate", "plateNumber"});
    // Covers a camera that posts the bare plate as text. A JSON object without a plate key is not
    // taken for a plate: the text stays empty.
    if (plateText.isEmpty() && !QJsonDocument::fromJson(rawBody).isObject())
        plateText = QString::fromUtf8(rawBody);
    QString cameraName = firstText(body, {"camera_name", "camera_id"});
    if (cameraName.isEmpty())
        cameraName = QStringLiteral("ANPR Camera (%1)").arg(peer);
    const CaptureEventRecord event = RovezCaptureParser::buildCaptureEvent(
        QStringLiteral("plate"), plateText, QJsonObject(), body.value("image_base64").toString(), cameraName);
    EdgeEcosystemStore::appendCaptureEvent(store, event);
    // From here on the plate is the one the parser put into the event, not the text as sent. If it
    // is empty, no camera is touched, but the event is still stored and signalled.
    const QString plate = event.parsed_fields.value("plate").toString();
    if (!plate.isEmpty()) {
        // Each camera is a copy, so the changes last only through saveCamera. The first camera
        // that matches by name or address is updated and the loop ends, even if a later one would
        // match by name.
        for (CameraDevice camera : EdgeEcosystemStore::getCameras(store)) {
            // The camera at the sender's address: its URL's host is that address exactly.
            const bool byName = camera.name.compare(cameraName, Qt::CaseInsensitive) == 0;
            const bool byHost = QUrl(camera.url).host() == peer;
            if (!byName && !byHost)
                continue;
            camera.last_plate = plate;
            camera.last_seen = Clock::nowUtc().toLocalTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
            camera.is_online = true;
            EdgeEcosystemStore::saveCamera(store, camera);
            break;
        }
    }
    // Sent after the camera is saved, so a listener that reads the cameras sees the new plate.
    emit captureReceived(event);
    return {{"ok", true}, {"plate", plate}, {"capture_id", event.id}};
}

QJsonObject LanSyncServer::ticketRoute(const QJsonObject& body)
{
    // The ticket is issued before the waiting count is read for the reply.
    const QueueTicketRecord t = EdgeEcosystemStore::issueQueueTicket(store, textOr(body, "department", "General"),
                                                                     body.value("customer_name").toString());
    emit queueUpdated();
    return {{"ok", true},
            {"waiting_count", EdgeEcosystemStore::queueStateToJson(store).value("waiting_count").toInt()},
            {"ticket", QJsonObject{{"id", t.id},
                                   {"ticket_number", t.ticket_number},
                                   {"department", t.department},
                                   {"customer_name", t.customer_name},
                                   {"status", t.status}}}};
}

QJsonObject LanSyncServer::callRoute(const QJsonObject& body)
{
    // Filled in by the call below and read only when that succeeds; otherwise the reply carries
    // empty texts.
    QueueTicketRecord called;
    const bool ok = EdgeEcosystemStore::callNextQueueTicket(store, textOr(body, "service_point", "Counter 1"),
                                                            body.value("department").toString(), &called);
    emit queueUpdated();
    // "ok" is false when no ticket was called, though dispatch still answers 200. The queue state
    // is sent in both cases and is read after the call.
    return {{"ok", ok},
            {"ticket_number", ok ? called.ticket_number : QString()},
            {"service_point", ok ? called.service_point : QString()},
            {"queue", EdgeEcosystemStore::queueStateToJson(store)}};
}

} // namespace zuvenika
