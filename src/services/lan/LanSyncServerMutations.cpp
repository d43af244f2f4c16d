#include "services/lan/LanSyncServer.h"

#include "core/Clock.h"
#include "store/VaultCore.h"
#include "store/staff/AttendanceRecord.h"

#include <QJsonArray>
#include <QJsonObject>

#include <optional>

#include <cmath>

namespace zuvenika {

namespace {

// The local clock as attendance records carry it.
QString attendanceNow()
{
    return Clock::nowUtc().toLocalTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
}

// A text member of a phone's payload; missing, empty or of another type gives the fallback.
QString payloadText(const QJsonObject& o, const char* key, const QString& fallback = QString())
{
    const QString v = o.value(QLatin1String(key)).toString();
    return v.isEmpty() ? fallback : v;
}

// The opening of a shift as the payload gives it: present, approved and open unless it says more.
AttendanceRecord openedShift(const QString& tenant, const QJsonObject& payload)
{
    AttendanceRecord record;
    record.id = payloadText(payload, "id", VaultCore::newUuid());
    record.tenant_id = tenant;
    record.staff_member_id = payloadText(payload, "staff_member_id");
    record.staff_name = payloadText(payload, "staff_name", QStringLiteral("Staff Member"));
    record.check_in = payloadText(payload, "check_in", attendanceNow());
    return record;
}

bool applyCheckIn(VaultCore& store, const QString& tenant, const QJsonObject& payload)
{
    const AttendanceRecord record = openedShift(tenant, payload);
    // Only a real amount replaces the stored float: nothing, 0, a negative or a value that is no
    // finite number leaves it.
    const double openingFloat = payload.value(QLatin1String("opening_float")).toDouble();
    if (std::isfinite(openingFloat) && openingFloat > 0)
        store.setOpeningFloatAmount(openingFloat);
    return store.upsertAttendance(record, true);
}

bool applyCheckOut(VaultCore& store, const QString& tenant, const QJsonObject& payload)
{
    const QString id = payloadText(payload, "id");
    if (id.isEmpty())
        return false;
    for (AttendanceRecord record : store.getAttendances(tenant)) {
        if (record.id != id)
            continue;
        record.check_out = payloadText(payload, "check_out", attendanceNow());
        return store.upsertAttendance(record, true);
    }
    return false;
}

// The whole record from the payload. The store's upsert changes only the closing fields of an id
// it holds, so this never moves a check-in.
bool applyAttendanceRecord(VaultCore& store, const QString& tenant, const QJsonObject& payload)
{
    AttendanceRecord record = openedShift(tenant, payload);
    record.check_out = payloadText(payload, "check_out");
    record.status = payloadText(payload, "status", record.status);
    record.approval_status = payloadText(payload, "approval_status", record.approval_status);
    return store.upsertAttendance(record, true);
}

// Through the audited adjustment, which refuses an item kept by variant (the phone names none). A
// delta that is no finite number is not applied.
bool applyStockAdjustment(VaultCore& store, const QString& tenant, const QJsonObject& payload)
{
    const QString itemId = payloadText(payload, "item_id");
    const double delta = payload.value(QLatin1String("delta")).toDouble();
    if (itemId.isEmpty() || !std::isfinite(delta))
        return false;
    return store.adjustStock(tenant, itemId, delta);
}

} // namespace

// One batch, one transaction: a crash part-way leaves none of it, so the phone's resend applies it
// once. Within it an element that cannot be written is not counted and does not stop the others.
int LanSyncServer::applyMobileMutations(VaultCore* store, const QJsonArray& mutations)
{
    return applyMobileMutationBatch(store, mutations, QString());
}

int LanSyncServer::applyMobileMutationBatch(VaultCore* store, const QJsonArray& mutations, const QString& batchId,
                                            bool* repeated)
{
    if (repeated)
        *repeated = false;
    if (!store || !store->isOpen())
        return 0;
    // A batch applied before (its reply lost) is answered from what was applied then.
    if (const std::optional<int> done = store->appliedMutationBatch(batchId)) {
        if (repeated)
            *repeated = true;
        return *done;
    }
    const QString tenant = store->currentTenantId();
    int applied = 0;
    const bool committed =
        store->runAsOneOperation(QStringLiteral("Changes from phones applied"), [&] {
            applied = 0;
            for (const QJsonValue& value : mutations) {
                const QJsonObject m = value.toObject();
                const QString kind = m.value(QLatin1String("entity_type")).toString();
                const QString operation = payloadText(m, "operation", QStringLiteral("upsert"));
                const QJsonObject payload = m.value(QLatin1String("payload")).toObject();
                bool written = false;
                if (kind == QLatin1String("attendance")) {
                    if (operation == QLatin1String("check_in"))
                        written = applyCheckIn(*store, tenant, payload);
                    else if (operation == QLatin1String("check_out"))
                        written = applyCheckOut(*store, tenant, payload);
                    else
                        written = applyAttendanceRecord(*store, tenant, payload);
                } else if (kind == QLatin1String("inventory_adjustment")) {
                    written = applyStockAdjustment(*store, tenant, payload);
                }
                applied += written ? 1 : 0;
            }
            return store->noteAppliedMutationBatch(tenant, batchId, applied);
        });
    return committed ? applied : 0;
}

} // namespace zuvenika
