#pragma once

#include <QString>

namespace zuvenika {

// One row of the sync outbox, payload decrypted.
struct SyncOutboxEntry
{
    qint64 id = 0;
    QString tenant_id;
    QString entity_type;
    QString entity_id;
    QString local_uuid;
    QString operation;
    QString payload;
    QString status = QStringLiteral("pending"); // "pending", "synced", or "failed" once set aside
    int retry_count = 0;
    QString created_at;
    QString synced_at;
};

} // namespace zuvenika
