#pragma once

#include <QString>

namespace zuvenika {

// One event of a tenant's hash-chained security audit log, summary decrypted.
struct SecurityAuditEvent
{
    qint64 id = 0;
    QString tenant_id;
    QString event_type;
    QString severity = QStringLiteral("info");
    QString actor_name;
    QString summary;
    QString prev_hash;
    QString chain_hash;
    QString created_at;
};

} // namespace zuvenika
