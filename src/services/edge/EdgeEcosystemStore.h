#pragma once

#include "services/edge/CameraDevice.h"
#include "services/edge/CaptureEventRecord.h"
#include "services/edge/DisplayScreenMapping.h"
#include "services/edge/IoTSensorRecord.h"
#include "services/edge/LanTerminalRecord.h"
#include "services/edge/QueueTicketRecord.h"

#include <QByteArray>
#include <QJsonArray>
#include <QJsonObject>
#include <QString>

#include <vector>

namespace zuvenika {

class VaultCore;

// The edge devices' data on this desktop: the cameras and sensors, the service queue, the recent
// captures, the screens' display roles, the host settings, and the client terminals of the shop's
// cluster with the log of the changes they committed. Each list is one JSON array under a fixed
// key of the settings table, kept per installation rather than per tenant (EdgeList.h has the
// rules they share). Every function takes the store first; with a null or closed store the lists
// read empty, nothing is written and the settings read their defaults. The changing operations
// hold the edge store's one lock (EdgeStoreLock.h) from their read to their write; readers and
// the host settings take none. Times are the local clock as yyyy-MM-ddTHH:mm:ss.
class EdgeEcosystemStore
{
public:
    EdgeEcosystemStore() = delete;

    // The most sensors listed, the most tickets the queue keeps, and the most of a capture's text
    // and image it stores.
    static constexpr int kMaxIoTSensors = 500;
    static constexpr int kMaxQueueTickets = 2000;
    static constexpr int kMaxRecentCaptures = 30;
    static constexpr int kMaxCaptureRawText = 20000;
    static constexpr int kMaxCaptureImageText = 120000;
    // The most terminals listed, the newest commits the cluster log keeps, and the longest payload
    // of one commit, in bytes of compact JSON.
    static constexpr int kMaxLanTerminals = 200;
    static constexpr int kMaxClusterLogEntries = 250;
    static constexpr int kMaxClusterPayloadBytes = 16384;

    // Cameras, in registration order.
    static std::vector<CameraDevice> getCameras(VaultCore* db);
    // Replaces the stored camera with the same id in place, else appends it; a camera without id
    // gets a new one, and one without last_seen the current time.
    static void saveCamera(VaultCore* db, const CameraDevice& camera);
    static void removeCamera(VaultCore* db, const QString& id);

    // Sensors, in the order first seen.
    static std::vector<IoTSensorRecord> getIoTSensors(VaultCore* db);
    // Records one reading of the sensor whose device id is the trimmed deviceId, compared without
    // letter case, and returns the sensor as stored. A known sensor keeps its bounds unless
    // thresholdsGiven; a new one (a new IOT- id for an empty deviceId) takes the bounds passed.
    // While 500 are listed a new sensor is not stored: the one it would have been is returned.
    static IoTSensorRecord ingestIoTReading(VaultCore* db, const QString& deviceId, const QString& name,
                                            const QString& sensorType, double value, const QString& unit,
                                            const QString& sourceIp, double minThreshold, double maxThreshold,
                                            bool thresholdsGiven);
    // Removes the sensors whose device id is exactly deviceId (letter case counts here).
    static void removeIoTSensor(VaultCore* db, const QString& deviceId);
    // The stored sensor objects as they are: no defaults filled in, none dropped.
    static QJsonArray iotSensorsToJson(VaultCore* db);

    // Service queue, in issue order (oldest first).
    static std::vector<QueueTicketRecord> getQueueTickets(VaultCore* db);
    // Numbers the ticket with its department's letter and that letter's count of the day;
    // always issues one: at the bound the oldest finished tickets make room, then earlier days'.
    static QueueTicketRecord issueQueueTicket(VaultCore* db, const QString& department,
                                              const QString& customerName);
    // Moves the tickets this service point was calling to "serving" and calls the oldest waiting
    // ticket of the department (any, for an empty department or "All"); false, changing nothing,
    // when none waits.
    static bool callNextQueueTicket(VaultCore* db, const QString& servicePoint, const QString& department,
                                    QueueTicketRecord* calledOut);
    static bool updateQueueTicketStatus(VaultCore* db, const QString& ticketId, const QString& status,
                                        const QString& servicePoint);
    // Keeps only the waiting, calling and serving tickets.
    static void clearCompletedQueueTickets(VaultCore* db);
    // ok, now_serving (the ticket called last), now_serving_list, waiting (with positions) and
    // the two counts.
    static QJsonObject queueStateToJson(VaultCore* db);
    // The same as compact JSON text, the bytes a reply carries.
    static QByteArray queueStateCompactJson(VaultCore* db);

    // Recent captures, newest first.
    static std::vector<CaptureEventRecord> getRecentCaptures(VaultCore* db);
    // Stores the capture as the newest of at most 30. Its text is stored to 20,000 characters; an
    // image text over 120,000 characters is stored re-encoded smaller, or not at all when it
    // cannot be decoded or made to fit. The record passed in is not changed.
    static void appendCaptureEvent(VaultCore* db, const CaptureEventRecord& event);

    // Screens' display roles, in stored order.
    static std::vector<DisplayScreenMapping> getDisplayMappings(VaultCore* db);
    static void saveDisplayMappings(VaultCore* db, const std::vector<DisplayScreenMapping>& mappings);

    // Host settings. Host mode is on until switched off ("true" exactly, by default).
    static bool isHostServerEnabled(VaultCore* db);
    static void setHostServerEnabled(VaultCore* db, bool enabled);
    static QString clientHostUrl(VaultCore* db);
    // Stores the trimmed URL (empty clears it) and, when not empty, the trimmed label.
    static void setClientHostUrl(VaultCore* db, const QString& url, const QString& servicePointLabel);
    static QString localServicePointLabel(VaultCore* db);

    // Client terminals, in the order they first registered.
    static std::vector<LanTerminalRecord> getTerminals(VaultCore* db);
    // Refreshes the terminal with the trimmed id (a new UUID when empty): the texts given replace
    // its own, the address and time always; its status and count stay. A new one starts approved;
    // while 200 are listed it is not stored, and the one it would have been is returned.
    static LanTerminalRecord registerOrHeartbeatTerminal(VaultCore* db, const QString& terminalId,
                                                         const QString& terminalName, const QString& servicePoint,
                                                         const QString& operatorName, const QString& roleSlug,
                                                         const QString& ipAddress);
    // False, storing nothing, when no terminal has exactly that id.
    static bool setTerminalStatus(VaultCore* db, const QString& terminalId, const QString& status);
    // A terminal not listed counts as approved; a listed one only with the status "approved".
    static bool isTerminalApproved(VaultCore* db, const QString& terminalId);
    // The number the last commit took, as stored.
    static qint64 currentClusterSequence(VaultCore* db);
    // Applies one terminal's change once per operation id, numbers it one above every number
    // given so far and logs it among the newest 250: a queue issue or call, or a phone change for
    // applyMobileMutations. A resent id is answered with its first number, nothing applied. The
    // edge lock is held throughout but for the queue operation, which takes it itself; commits
    // run one at a time. *error (when given) words a refusal.
    static QJsonObject commitClusterMutation(VaultCore* db, const QString& terminalId, const QString& opId,
                                             const QString& entityType, const QJsonObject& payload, QString* error);
    // The logged commits numbered above sinceSeq, oldest first, with the latest number, the queue
    // state and the sensors.
    static QJsonObject pullClusterDelta(VaultCore* db, qint64 sinceSeq);

private:
    static void saveLanTerminals(VaultCore* db, const std::vector<LanTerminalRecord>& terminals);
    static void saveQueueTickets(VaultCore* db, const std::vector<QueueTicketRecord>& tickets);
    // The local clock, as the edge store stamps its records.
    static QString localNow();
};

} // namespace zuvenika
