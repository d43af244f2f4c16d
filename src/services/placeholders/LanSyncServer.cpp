#include "services/placeholders/LanSyncServer.h"

#include "services/placeholders/PlaceholderCalls.h"

#include "core/Clock.h"
#include "store/staff/AttendanceRecord.h"
#include "store/engine/CryptoVault.h"
#include "store/VaultDatabase.h"

#include <QJsonArray>
#include <QJsonObject>

namespace zuvenika {

bool LanSyncServer::startSucceeds = false;
quint16 LanSyncServer::startPort = 0;

LanSyncServer::LanSyncServer(VaultDatabase* store, QObject* parent)
    : QObject(parent)
    , store(store)
{
    PlaceholderCalls::record(QStringLiteral("LanSyncServer::LanSyncServer()"));
}

bool LanSyncServer::start(quint16 port)
{
    PlaceholderCalls::record(QStringLiteral("LanSyncServer::start(%1)").arg(port));
    if (listening)
        return true;
    if (!startSucceeds)
        return false;
    listening = true;
    listeningPort = startPort ? startPort : port;
    return true;
}

quint16 LanSyncServer::port() const
{
    return listening ? listeningPort : kDefaultPort;
}

void LanSyncServer::stop()
{
    PlaceholderCalls::record(QStringLiteral("LanSyncServer::stop()"));
    listening = false;
}

QString LanSyncServer::pairIdForToken(const QString& token)
{
    return CryptoVault::sha256Hex((QLatin1String(kPairIdPrefix) + token.trimmed()).toUtf8()).left(24);
}

QString LanSyncServer::authHashForToken(const QString& token)
{
    return CryptoVault::sha256Hex((QLatin1String(kAuthHashPrefix) + token.trimmed()).toUtf8());
}

// Stands in for the live-monitor snapshot until the LAN server is built: only the frame of the
// object (the closed-store answer, who and when), none of the shop's live figures.
QJsonObject LanSyncServer::buildLiveMonitorSnapshot(VaultDatabase* store, quint16 port)
{
    if (!store || !store->isOpen())
        return QJsonObject{{"ok", false}, {"error", "Vault closed"}};
    return QJsonObject{{"ok", true},
                       {"tenant_id", store->currentTenantId()},
                       {"business_name", store->tenantConfig().name},
                       {"generated_at", Clock::nowIsoUtc()},
                       {"lan_port", int(port)}};
}

// Stands in for the applier of phone edits until the LAN server is built: the two kinds it
// understands, attendance and stock adjustments, through the store's own writers.
int LanSyncServer::applyMobileMutations(VaultDatabase* store, const QJsonArray& mutations)
{
    if (!store || !store->isOpen())
        return 0;
    const QString tenant = store->currentTenantId();
    const auto localNow = [] { return Clock::nowUtc().toLocalTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")); };
    const auto textOr = [](const QJsonObject& o, const char* key, const QString& fallback) {
        const QString v = o.value(QLatin1String(key)).toString();
        return v.isEmpty() ? fallback : v;
    };
    int applied = 0;
    for (const QJsonValue& value : mutations) {
        const QJsonObject m = value.toObject();
        const QString kind = m.value("entity_type").toString();
        const QString operation = textOr(m, "operation", QStringLiteral("upsert"));
        const QJsonObject payload = m.value("payload").toObject();
        if (kind == QLatin1String("attendance") && operation == QLatin1String("check_out")) {
            const QString id = payload.value("id").toString();
            if (id.isEmpty())
                continue;
            for (AttendanceRecord record : store->getAttendances(tenant)) {
                if (record.id != id)
                    continue;
                record.check_out = textOr(payload, "check_out", localNow());
                applied += store->upsertAttendance(record, true) ? 1 : 0;
                break;
            }
        } else if (kind == QLatin1String("attendance")) {
            AttendanceRecord record;
            record.id = textOr(payload, "id", VaultDatabase::newUuid());
            record.tenant_id = tenant;
            record.staff_member_id = payload.value("staff_member_id").toString();
            record.staff_name = textOr(payload, "staff_name", QStringLiteral("Staff Member"));
            record.check_in = textOr(payload, "check_in", localNow());
            if (operation != QLatin1String("check_in")) {
                record.check_out = payload.value("check_out").toString();
                record.status = textOr(payload, "status", record.status);
                record.approval_status = textOr(payload, "approval_status", record.approval_status);
            } else if (const double openingFloat = payload.value("opening_float").toDouble(); openingFloat > 0) {
                store->setOpeningFloatAmount(openingFloat);
            }
            applied += store->upsertAttendance(record, true) ? 1 : 0;
        } else if (kind == QLatin1String("inventory_adjustment")) {
            const QString itemId = payload.value("item_id").toString();
            if (!itemId.isEmpty())
                applied += store->adjustStock(tenant, itemId, payload.value("delta").toDouble()) ? 1 : 0;
        }
    }
    return applied;
}

} // namespace zuvenika
