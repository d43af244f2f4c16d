// The hash-chained security audit log: one chain per tenant, summaries encrypted under the chain hash.
#include "store/VaultCore.h"

#include "store/common/StatementGuard.h"

namespace zuvenika {

namespace {

// Ties the encrypted summary to its tenant and to its own chain hash. Encrypting and decrypting
// must build exactly the same bytes, so a change here makes stored summaries unreadable.
QByteArray auditContext(const QString& tenant, const QString& chainHash)
{
    return QByteArray("sec_audit:") + tenant.toUtf8() + ':' + chainHash.toUtf8();
}

// Appending and verifying both come through here, so the fields, their order and the separator are
// fixed for as long as stored logs must verify. The summary goes in as plain text, not as the
// encrypted value.
QString chainHashOf(const QString& prev, const QString& tenant, const QString& type, const QString& severity,
                    const QString& actor, const QString& summary, const QString& created)
{
    const QString joined = QStringList{prev, tenant, type, severity, actor, summary, created}.join(u'|');
    return CryptoVault::sha256Hex(joined.toUtf8());
}

} // namespace

QString VaultCore::auditGenesisHash()
{
    // 64 printable characters, the length of a chain hash; logs verify only with this value.
    static const QString genesis = QStringLiteral("ZUVENIKA-ROVEZ-SECURITY-AUDIT-GENESIS-00000000000000000000000000");
    return genesis;
}

// Links a new event to the tenant's latest one and stores it. A blank type is refused, a blank
// severity becomes info, and a blank actor is the active operator.
bool VaultCore::appendSecurityAuditEvent(const QString& tenantId, const QString& eventType, const QString& severity,
                                         const QString& summary, const QString& actorName)
{
    const QString type = eventType.trimmed();
    if (type.isEmpty())
        return false;
    QMutexLocker lock(&mutex);
    if (!db)
        return false;
    const QString tenant = tenantOr(tenantId);
    QString actor = actorName.trimmed();
    if (actor.isEmpty())
        actor = activeOperatorDisplayName();
    // Taken once, because the hash and the stored column must hold the same time or the event
    // would not verify.
    const QString created = nowIsoUtc();
    const QString sev = severity.trimmed().isEmpty() ? QStringLiteral("info") : severity.trimmed();
    // Finding the last hash and inserting its successor share one transaction, so two events
    // cannot both link to the same predecessor.
    return writeTransaction([&] {
        QString prev = auditGenesisHash();
        {
            // The inner block ends this query before the insert begins. With no earlier event,
            // prev stays at the genesis value.
            StatementGuard q(db, "SELECT chain_hash FROM security_audit_log WHERE tenant_id = ? ORDER BY id DESC LIMIT 1;");
            q.bind(1, tenant);
            if (q.next() && !q.text(0).isEmpty())
                prev = q.text(0);
        }
        // The hash has to come before the encryption, which uses it as context.
        const QString chain = chainHashOf(prev, tenant, type, sev, actor, summary, created);
        const QString stored = vault.encryptString(summary, auditContext(tenant, chain));
        if (stored.isEmpty() && !summary.isEmpty())
            return false;
        StatementGuard ins(db, "INSERT INTO security_audit_log(tenant_id, event_type, severity, actor_name, "
                               "summary_enc, prev_hash, chain_hash, created_at) VALUES(?, ?, ?, ?, ?, ?, ?, ?);");
        return ins.bindAll(tenant, type, sev, actor, stored, prev, chain, created).exec();
    });
}

// Gives the newest events first, and at least one even for a limit of zero or less. It does not
// check the chain; that is left to verifySecurityAuditChain.
QList<SecurityAuditEvent> VaultCore::getSecurityAuditLog(const QString& tenantId, int limit) const
{
    QMutexLocker lock(&mutex);
    QList<SecurityAuditEvent> out;
    if (!db)
        return out;
    const QString tenant = tenantOr(tenantId);
    StatementGuard q(db, "SELECT id, tenant_id, event_type, severity, actor_name, summary_enc, prev_hash, chain_hash, "
                         "created_at FROM security_audit_log WHERE tenant_id = ? ORDER BY id DESC LIMIT ?;");
    q.bindAll(tenant, qMax(1, limit));
    while (q.next()) {
        SecurityAuditEvent e;
        e.id = q.int64(0);
        e.tenant_id = q.text(1);
        e.event_type = q.text(2);
        e.severity = q.text(3);
        e.actor_name = q.text(4);
        e.prev_hash = q.text(6);
        e.chain_hash = q.text(7);
        e.created_at = q.text(8);
        e.summary = vault.decryptString(q.text(5), auditContext(e.tenant_id, e.chain_hash));
        out.append(e);
    }
    return out;
}

// Walks the log from the oldest event and stops at the first that fails. The count is set only
// after a full pass, so a broken log reports zero. An empty log verifies, with a count of zero.
bool VaultCore::verifySecurityAuditChain(const QString& tenantId, int* verifiedCount, QString* brokenAt) const
{
    if (verifiedCount)
        *verifiedCount = 0;
    QMutexLocker lock(&mutex);
    if (!db)
        return false;
    const QString tenant = tenantOr(tenantId);
    StatementGuard q(db, "SELECT id, event_type, severity, actor_name, summary_enc, prev_hash, chain_hash, created_at "
                         "FROM security_audit_log WHERE tenant_id = ? ORDER BY id ASC;");
    q.bind(1, tenant);
    QString expected = auditGenesisHash();
    int n = 0;
    auto fail = [&](qint64 id, const char* why) {
        if (brokenAt)
            *brokenAt = QStringLiteral("event %1: %2").arg(id).arg(QLatin1String(why));
        return false;
    };
    while (q.next()) {
        const qint64 id = q.int64(0);
        const QString prev = q.text(5);
        const QString chain = q.text(6);
        // If event 2 of three is removed, event 3 still names the hash of event 2 while expected
        // holds that of event 1, so the break is reported at event 3.
        if (prev != expected)
            return fail(id, "does not link to the event before it");
        // A separate flag is needed because an empty summary is a legitimate value and cannot
        // signal failure.
        bool ok = false;
        const QString summary = vault.decryptString(q.text(4), auditContext(tenant, chain), &ok);
        if (!ok)
            return fail(id, "summary does not belong to this event");
        if (chainHashOf(prev, tenant, q.text(1), q.text(2), q.text(3), summary, q.text(7)) != chain)
            return fail(id, "content does not match its hash");
        expected = chain;
        ++n;
    }
    // The loop also ends when a read fails, and without this test a log read halfway would pass as
    // verified. Id 0 stands for the log as a whole.
    if (q.lastCode() != SQLITE_DONE)
        return fail(0, "the log could not be read");
    if (verifiedCount)
        *verifiedCount = n;
    return true;
}

} // namespace zuvenika
