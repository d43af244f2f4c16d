// Encrypted key-value settings, the session helpers, the tenant configuration and the user profile.
#include "store/VaultCore.h"
#include "store/common/FieldContexts.h"

#include "store/common/StatementGuard.h"
#include "store/common/TransactionGuard.h"
#include "store/engine/VaultHotReads.h"

namespace zuvenika {

namespace {

// Read many times on every sign-in and refresh of the window; plain settings, never a credential.
// The business and the profile are kept parsed instead (tenantConfig, userProfile).
bool isHotSetting(const QString& key)
{
    static const QSet<QString> keys{QStringLiteral("business_logo_base64"),
                                    QStringLiteral("active_operator_staff_id"),
                                    QStringLiteral("active_role_override"),
                                    QStringLiteral("enterprise_verticals_enabled"),
                                    QStringLiteral("active_business_modules"),
                                    QStringLiteral("app_language")};
    return keys.contains(key);
}

// A value of megabytes (a record family's list) is written with the page cache widened to twice its
// size for the one statement, so that its pages stay in memory until the commit writes them to the
// log: a cache smaller than the value spilled them to the log halfway and read the old value's pages
// back from it. The connection's own size is put back right after; the pages it no longer holds go
// once the commit has written them.
class WiderPageCache
{
public:
    WiderPageCache(sqlite3* db, qsizetype valueBytes)
        : db(db)
    {
        constexpr qsizetype kLargeValue = 1 << 20;
        if (valueBytes < kLargeValue)
            return;
        StatementGuard size(db, "PRAGMA cache_size;");
        StatementGuard page(db, "PRAGMA page_size;");
        if (!size.next() || !page.next())
            return;
        // Positive: pages; negative: KiB.
        const qint64 held = size.int64(0);
        const qint64 heldKib = held < 0 ? -held : held * page.int64(0) / 1024;
        const qint64 wantedKib = 2 * qint64(valueBytes) / 1024 + 2048;
        if (heldKib >= wantedKib)
            return;
        if (execSql(db, QByteArray("PRAGMA cache_size = -" + QByteArray::number(wantedKib) + ';').constData()))
            restore = "PRAGMA cache_size = " + QByteArray::number(held) + ';';
    }
    ~WiderPageCache()
    {
        if (!restore.isEmpty())
            execSql(db, restore.constData());
    }
    WiderPageCache(const WiderPageCache&) = delete;
    WiderPageCache& operator=(const WiderPageCache&) = delete;

private:
    sqlite3* db;
    QByteArray restore;
};

} // namespace

bool VaultCore::setSecret(const QString& key, const QString& value)
{
    return setSecretUtf8(key, value.toUtf8());
}

bool VaultCore::setSecretUtf8(const QString& key, const QByteArray& utf8, bool rewrittenWhole)
{
    QMutexLocker lock(&mutex);
    if (!db)
        return false;
    const QByteArray stored = vault.encryptUtf8(utf8, ctx(kKv, key));
    if (stored.isEmpty() && !utf8.isEmpty())
        return false; // encryption failed: never store the value in the clear
    dropFamilyValue(key); // a family value written from elsewhere is read afresh
    return writeTransaction([&] {
        StatementGuard q(db, "INSERT INTO secure_kv(k, v_enc, updated_at) VALUES(?, ?, ?) "
                             "ON CONFLICT(k) DO UPDATE SET v_enc=excluded.v_enc, updated_at=excluded.updated_at;");
        q.bind(1, key);
        // Bound as it is (UTF-8; cipher text is ASCII), without a copy: the text may be megabytes.
        sqlite3_bind_text(q.handle(), 2, stored.isNull() ? "" : stored.constData(), int(stored.size()), SQLITE_STATIC);
        q.bind(3, nowIsoUtc());
        // A family value of megabytes replaces its own cipher text on every change: zeroing each
        // freed page first would write it all twice. Such pages hold cipher text only.
        if (rewrittenWhole)
            sqlite3_exec(db, "PRAGMA secure_delete = FAST;", nullptr, nullptr, nullptr);
        bool done = false;
        {
            const WiderPageCache wider(db, stored.size());
            done = q.exec();
        }
        if (rewrittenWhole)
            sqlite3_exec(db, "PRAGMA secure_delete = ON;", nullptr, nullptr, nullptr);
        return done;
    });
}

bool VaultCore::setSecrets(const QList<QPair<QString, QString>>& values)
{
    if (values.isEmpty())
        return true;
    return writeAndAnnounce(
        [&] {
            for (const auto& [key, value] : values)
                if (!(value.isNull() ? removeSecret(key) : setSecret(key, value)))
                    return false;
            return true;
        },
        DataChanged);
}

QString VaultCore::getSecret(const QString& key, const QString& defaultValue) const
{
    QMutexLocker lock(&mutex);
    if (!db)
        return defaultValue;
    // Inside a writer the row may have changed since it was cached.
    const bool cacheable = hotReadsUsable() && isHotSetting(key);
    if (cacheable) {
        const auto hit = hotReads->settings.constFind(key);
        if (hit != hotReads->settings.cend())
            return hit->isNull() ? defaultValue : *hit;
    }
    StatementGuard q(db, "SELECT v_enc FROM secure_kv WHERE k = ? LIMIT 1;");
    q.bind(1, key);
    if (!q.next()) {
        if (cacheable && q.lastCode() == SQLITE_DONE)
            hotReads->settings.insert(key, QString()); // absent: a null string
        return defaultValue;
    }
    bool ok = false;
    const QString plain = dec(kKv, key, q.text(0), &ok);
    if (!ok)
        return defaultValue; // not cached: a failed read is tried again
    if (cacheable)
        hotReads->settings.insert(key, plain.isNull() ? QStringLiteral("") : plain);
    return plain;
}

bool VaultCore::removeSecret(const QString& key)
{
    dropFamilyValue(key);
    return writeTransaction([&] {
        StatementGuard q(db, "DELETE FROM secure_kv WHERE k = ?;");
        return q.bind(1, key).exec();
    });
}

QString VaultCore::authToken() const
{
    return getSecret(QStringLiteral("auth_token"));
}

bool VaultCore::setAuthToken(const QString& token)
{
    if (token.isEmpty())
        return removeSecret(QStringLiteral("auth_token"));
    return setSecret(QStringLiteral("auth_token"), token);
}

QString VaultCore::deviceId()
{
    QString id = getSecret(QStringLiteral("device_id"));
    if (id.isEmpty()) {
        id = QStringLiteral("desktop-") + newUuid();
        setSecret(QStringLiteral("device_id"), id);
    }
    return id;
}

namespace {
const char kOwnerTenantCopy[] = "local_owner_tenant_config";
const char kOwnerProfileCopy[] = "local_owner_profile";
} // namespace

void VaultCore::rememberOwnerWorkspace()
{
    QMutexLocker lock(&mutex);
    const QString ownerEmail = getSecret(QStringLiteral("local_owner_email")).trimmed();
    if (ownerEmail.isEmpty())
        return;
    const QString tenantText = getSecret(QStringLiteral("tenant_config"));
    const QString profileText = getSecret(QStringLiteral("user_profile"));
    const TenantConfig tenant = TenantConfig::fromStoredJson(tenantText);
    const UserProfile profile = UserProfile::fromStoredJson(profileText);
    const bool ownersProfile = !profileText.isEmpty()
                               && profile.email.trimmed().compare(ownerEmail, Qt::CaseInsensitive) == 0;
    const TenantConfig kept = TenantConfig::fromStoredJson(getSecret(QString::fromLatin1(kOwnerTenantCopy)));
    // The tenant copy follows the owner's own sessions, and any later session of that same tenant.
    if (!tenantText.isEmpty() && !tenant.id.isEmpty() && (ownersProfile || kept.id == tenant.id))
        setSecret(QString::fromLatin1(kOwnerTenantCopy), tenantText);
    if (ownersProfile)
        setSecret(QString::fromLatin1(kOwnerProfileCopy), profileText);
}

bool VaultCore::restoreRememberedOwnerWorkspace()
{
    QMutexLocker lock(&mutex);
    const QString ownerEmail = getSecret(QStringLiteral("local_owner_email")).trimmed();
    const QString tenantCopy = getSecret(QString::fromLatin1(kOwnerTenantCopy));
    const QString profileCopy = getSecret(QString::fromLatin1(kOwnerProfileCopy));
    bool ok = true;
    const TenantConfig current = tenantConfig();
    if (!tenantCopy.isEmpty() && current.id != TenantConfig::fromStoredJson(tenantCopy).id)
        ok = setSecret(QStringLiteral("tenant_config"), tenantCopy) && ok;
    const QString profileText = getSecret(QStringLiteral("user_profile"));
    const bool ownersProfile = !profileText.isEmpty()
                               && UserProfile::fromStoredJson(profileText).email.trimmed().compare(
                                      ownerEmail, Qt::CaseInsensitive) == 0;
    if (!profileCopy.isEmpty() && !ownersProfile)
        ok = setSecret(QStringLiteral("user_profile"), profileCopy) && ok;
    return ok;
}

void VaultCore::clearSession()
{
    rememberOwnerWorkspace();
    // The sync engine's own marker ("last_sync_at:" + tenant) stays, so the next sign-in of the
    // tenant continues from it.
    for (const char* key : {"auth_token", "user_profile", "tenant_config", "last_sync_at", "active_role_override",
                            "active_operator_staff_id"})
        removeSecret(QString::fromLatin1(key));
}

TenantConfig VaultCore::tenantConfig() const
{
    QMutexLocker lock(&mutex);
    return readThrough(usableHotReads(), &VaultHotReads::tenant, [this] {
        const QString text = getSecret(QStringLiteral("tenant_config"));
        if (text.isEmpty())
            return TenantConfig();
        TenantConfig config = TenantConfig::fromStoredJson(text);
        config.business_logo_base64 = getSecret(QStringLiteral("business_logo_base64"));
        return config;
    });
}

bool VaultCore::saveTenantConfig(const TenantConfig& config)
{
    return setSecret(QStringLiteral("tenant_config"), config.toStoredJson());
}

UserProfile VaultCore::userProfile() const
{
    QMutexLocker lock(&mutex);
    return readThrough(usableHotReads(), &VaultHotReads::profile,
                       [this] { return UserProfile::fromStoredJson(getSecret(QStringLiteral("user_profile"))); });
}

bool VaultCore::saveUserProfile(const UserProfile& profile)
{
    return setSecret(QStringLiteral("user_profile"), profile.toStoredJson());
}

} // namespace zuvenika
