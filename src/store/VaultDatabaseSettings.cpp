// Encrypted key-value settings, the session helpers, the tenant configuration and the user profile.
#include "store/VaultDatabase.h"

#include "store/StatementGuard.h"
#include "store/TransactionGuard.h"

namespace zuvenika {

namespace {
// Stores settings as encrypted text in one key-value table, with the key names readable and the
// values encrypted. Everything here, and the per-tenant lists kept elsewhere in the store, goes
// through getSecret and setSecret. This prefix and the key name are given to both encryption and
// decryption and must be the same on both sides, so changing the prefix would make stored values
// unreadable.
constexpr char kKv[] = "kv:";
}

// Inserts the key or overwrites its value and time. Returns false when the database is not open,
// encryption fails or the write fails.
bool VaultDatabase::setSecret(const QString& key, const QString& value)
{
    QMutexLocker lock(&mutex);
    if (!db)
        return false;
    const QString stored = enc(kKv, key, value);
    if (stored.isEmpty() && !value.isEmpty())
        return false; // encryption failed: never store the value in the clear
    return writeTransaction([&] {
        StatementGuard q(db, "INSERT INTO secure_kv(k, v_enc, updated_at) VALUES(?, ?, ?) "
                             "ON CONFLICT(k) DO UPDATE SET v_enc=excluded.v_enc, updated_at=excluded.updated_at;");
        return q.bindAll(key, stored, nowIsoUtc()).exec();
    });
}

// A missing row, a closed database and a value that cannot be decrypted all give the default, so
// callers cannot tell them apart. A stored empty value that decrypts is returned as empty, not as
// the default.
QString VaultDatabase::getSecret(const QString& key, const QString& defaultValue) const
{
    QMutexLocker lock(&mutex);
    if (!db)
        return defaultValue;
    StatementGuard q(db, "SELECT v_enc FROM secure_kv WHERE k = ? LIMIT 1;");
    q.bind(1, key);
    if (!q.next())
        return defaultValue;
    bool ok = false;
    const QString plain = dec(kKv, key, q.text(0), &ok);
    return ok ? plain : defaultValue;
}

bool VaultDatabase::removeSecret(const QString& key)
{
    return writeTransaction([&] {
        StatementGuard q(db, "DELETE FROM secure_kv WHERE k = ?;");
        return q.bind(1, key).exec();
    });
}

QString VaultDatabase::authToken() const
{
    return getSecret(QStringLiteral("auth_token"));
}

// An empty token deletes the row, so signing out leaves no entry behind.
bool VaultDatabase::setAuthToken(const QString& token)
{
    if (token.isEmpty())
        return removeSecret(QStringLiteral("auth_token"));
    return setSecret(QStringLiteral("auth_token"), token);
}

// Created on first use and then reused. clearSession does not remove it, so the device keeps its
// identity across sign-ins.
QString VaultDatabase::deviceId()
{
    QString id = getSecret(QStringLiteral("device_id"));
    if (id.isEmpty()) {
        id = QStringLiteral("desktop-") + newUuid();
        setSecret(QStringLiteral("device_id"), id);
    }
    return id;
}

void VaultDatabase::clearSession()
{
    // The sync engine's own marker ("last_sync_at:" + tenant) stays, so the next sign-in of the
    // tenant continues from it.
    for (const char* key : {"auth_token", "user_profile", "tenant_config", "last_sync_at", "active_role_override",
                            "active_operator_staff_id"})
        removeSecret(QString::fromLatin1(key));
}

// Without a stored configuration the defaults come back, without the logo. The logo has a key of
// its own and replaces whatever the stored text gave for it.
TenantConfig VaultDatabase::tenantConfig() const
{
    const QString text = getSecret(QStringLiteral("tenant_config"));
    if (text.isEmpty())
        return TenantConfig();
    TenantConfig config = TenantConfig::fromStoredJson(text);
    config.business_logo_base64 = getSecret(QStringLiteral("business_logo_base64"));
    return config;
}

bool VaultDatabase::saveTenantConfig(const TenantConfig& config)
{
    return setSecret(QStringLiteral("tenant_config"), config.toStoredJson());
}

// With no profile stored, the parser is handed empty text; there is no separate branch for it as
// in tenantConfig.
UserProfile VaultDatabase::userProfile() const
{
    return UserProfile::fromStoredJson(getSecret(QStringLiteral("user_profile")));
}

bool VaultDatabase::saveUserProfile(const UserProfile& profile)
{
    return setSecret(QStringLiteral("user_profile"), profile.toStoredJson());
}

} // namespace zuvenika
