/*
 * Turns a cloud sign-in reply into local session state in the VaultCore: token first, then tenant
 * configuration, user profile, default roles and the matching operator, and the change signals
 * last. The tenant id found on the way decides whose staff list is searched. Owner credentials are
 * stored by a separate call, which ingest does not make.
 */
#include "services/CloudSession.h"

#include "store/engine/CryptoVault.h"
#include "store/staff/StaffMember.h"
#include "store/VaultCore.h"

#include <QJsonDocument>
#include <QJsonObject>

namespace zuvenika {

namespace {

// Ids may arrive as JSON numbers or strings: 42 and "42" both give "42", while null or a missing
// key gives empty text.
QString idText(const QJsonValue& value)
{
    return value.toVariant().toString();
}

} // namespace

bool CloudSession::ingest(VaultCore* db, const QJsonObject& payload)
{
    if (!db)
        return false;
    const QString token = payload.value(QStringLiteral("token")).toString();
    if (token.isEmpty())
        return false; // a session without a token is no session
    if (!db->setAuthToken(token))
        return false;
    // Clears the previous user's role override and operator, so neither carries over when no staff
    // member matches below.
    db->setRoleOverrideId(QString());
    db->setActiveOperatorStaffId(QString());

    QString tenantId;
    const QJsonValue handshake = payload.value(QStringLiteral("handshake"));
    if (handshake.isObject()) {
        const QJsonObject h = handshake.toObject();
        db->setSecret(QStringLiteral("tenant_config"), QString::fromUtf8(QJsonDocument(h).toJson(QJsonDocument::Compact)));
        tenantId = idText(h.value(QStringLiteral("id")));
        if (tenantId.isEmpty() && h.value(QStringLiteral("tenant")).isObject())
            tenantId = idText(h.value(QStringLiteral("tenant")).toObject().value(QStringLiteral("id")));
        if (!tenantId.isEmpty())
            db->setSecret(QStringLiteral("last_sync_at:") + tenantId, QString());
    }
    const QJsonValue user = payload.value(QStringLiteral("user"));
    if (user.isObject()) {
        QJsonObject u = user.toObject();
        if (tenantId.isEmpty())
            tenantId = idText(u.value(QStringLiteral("tenant_id")));
        // Completes a profile that names no tenant with the id from the handshake before it is
        // stored.
        if (!tenantId.isEmpty() && idText(u.value(QStringLiteral("tenant_id"))).isEmpty())
            u.insert(QStringLiteral("tenant_id"), tenantId);
        db->setSecret(QStringLiteral("user_profile"), QString::fromUtf8(QJsonDocument(u).toJson(QJsonDocument::Compact)));
    }

    // Tenant id by preference: handshake, then profile, then the store's current one.
    const QString roleTenant = tenantId.isEmpty() ? db->currentTenantId() : tenantId;
    db->ensureDefaultRolesAndDepartments(roleTenant);
    const QString email = db->userProfile().email.trimmed();
    if (!db->isOwnerAccountSession() && !email.isEmpty()) {
        for (const StaffMember& member : db->getStaffMembers(roleTenant)) {
            if (member.email.trimmed().compare(email, Qt::CaseInsensitive) == 0) {
                db->setActiveOperatorStaffId(member.id);
                break;
            }
        }
    }
    // Emitted last, so listeners find the finished session.
    emit db->dataChanged();
    emit db->permissionsChanged();
    return true;
}

void CloudSession::storeOwnerCredentials(VaultCore* db, const QString& email, const QString& password)
{
    if (!db)
        return;
    db->setSecret(QStringLiteral("local_owner_email"), email.trimmed().toLower());
    if (password.isEmpty())
        return;
    // An empty digest means hashing failed.
    const QString hash = CryptoVault::hashPin(password);
    if (hash.isEmpty())
        db->removeSecret(QStringLiteral("local_owner_pass_hash")); // never keep a digest of another password
    else
        db->setSecret(QStringLiteral("local_owner_pass_hash"), hash);
}

} // namespace zuvenika
