#pragma once

// What the warehouse family tests share: the stored cipher text of a key (to see that it stayed
// byte for byte), a way to damage a key, and the audit events of one type.
#include "../StockFamilyChecks.h"
#include "store/VaultCore.h"
#include "store/outbox/SecurityAuditEvent.h"

#include <QTest>

namespace zuvenika::test {

inline QString storedText(const QString& dbPath, const QString& key)
{
    return RawSqlite(dbPath, true).scalar("SELECT v_enc FROM secure_kv WHERE k = ?", {key}).toString();
}

// "undecryptable": a cipher text that does not open; any other text is stored as it is.
inline bool damageKey(VaultCore& db, const QString& dbPath, const QString& key, const QString& damage)
{
    if (damage != QLatin1String("undecryptable"))
        return db.setSecret(key, damage);
    return db.setSecret(key, "[]")
        && RawSqlite(dbPath).exec(
            QStringLiteral("UPDATE secure_kv SET v_enc = 'ENC1:bm90IGEgc2VhbGVkIHZhbHVl' WHERE k = '%1'").arg(key));
}

inline QList<SecurityAuditEvent> eventsOfType(const VaultCore& db, const QString& type)
{
    QList<SecurityAuditEvent> out;
    for (const SecurityAuditEvent& e : db.getSecurityAuditLog("t1", 1000))
        if (e.event_type == type)
            out.append(e);
    return out;
}

} // namespace zuvenika::test
