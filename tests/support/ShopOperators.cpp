/*
 * Sets up in the store who is working: the owner with a profile and session, or a new staff member
 * on a role. The staff paths save the member first and only then make it the active operator, and
 * finish by asking the store which rights or role it now sees. Choosing a seeded role needs the
 * tenant's roles in place, which the owner sign-in has the store ensure.
 */
#include "ShopOperators.h"

#include "core/PermissionMatrix.h"
#include "core/RoleDefinition.h"
#include "store/VaultCore.h"
#include "store/settings/TenantConfig.h"
#include "store/settings/UserProfile.h"
#include "store/staff/StaffMember.h"

namespace zuvenika::test {

bool ShopOperators::signInOwner(VaultCore& db, const QString& tenantId, const QString& businessName,
                                const QString& currency)
{
    TenantConfig tenant;
    tenant.id = tenantId;
    tenant.name = businessName;
    tenant.base_currency = currency;
    UserProfile owner;
    owner.id = QStringLiteral("user-1");
    owner.tenant_id = tenantId;
    owner.name = QStringLiteral("Amina Wanjiru");
    owner.role = QStringLiteral("owner");
    // Stops at the first step that fails; what was saved before it stays.
    return db.saveTenantConfig(tenant) && db.saveUserProfile(owner)
        && db.setAuthToken(QStringLiteral("local-owner-session-1")) && db.ensureDefaultRolesAndDepartments(tenantId);
}

bool ShopOperators::operateAs(VaultCore& db, const QString& tenantId, const QMap<QString, AccessLevel>& levels)
{
    PermissionMatrix rights(AccessLevel::FullAccess);
    for (auto it = levels.cbegin(); it != levels.cend(); ++it)
        rights.setLevel(it.key(), it.value(), true); // a menu locked or capped takes its submenus along
    RoleDefinition role;
    role.id = VaultCore::newUuid();
    role.tenant_id = tenantId;
    // Part of the fresh id keeps roles of repeated calls apart: an id starting 3f2a91c4 gives
    // "Role 3f2a91c4", and the slug follows from that.
    role.name = QStringLiteral("Role ") + role.id.left(8);
    role.slug = PermissionMatrix::slugify(role.name);
    role.permissions_json = rights.toJsonString();
    StaffMember member;
    member.id = VaultCore::newUuid();
    member.tenant_id = tenantId;
    member.name = QStringLiteral("Brian Otieno");
    member.employee_id = QStringLiteral("EMP-") + member.id.left(6);
    // The member is tied to the role by name here, so this must match the name the role is saved
    // under.
    member.role_name = role.name;
    member.login_password = QStringLiteral("2468");
    if (!db.upsertRole(role, false) || !db.upsertStaffMember(member, false))
        return false;
    db.setActiveOperatorStaffId(member.id);
    // Checks only the first key in the map's sorted order; an empty map has nothing to check and
    // gives true.
    return levels.isEmpty() || db.activePermissions().effectiveLevel(levels.firstKey()) == levels.first();
}

bool ShopOperators::operateAsSeeded(VaultCore& db, const QString& tenantId, const QString& slug,
                                    const QString& name, const QString& pin, QString* staffId)
{
    if (slug == QLatin1String("owner")) {
        // An empty staff id stands for the owner, so no member is created and staffId is left
        // untouched.
        db.setActiveOperatorStaffId(QString());
        return db.activeRoleSlug() == slug;
    }
    RoleDefinition seeded;
    // Goes through all roles without stopping, so if two shared the slug the last would be used.
    for (const RoleDefinition& r : db.getRoles(tenantId))
        if (r.slug == slug)
            seeded = r;
    // No role matched: seeded is still blank, and nothing has been saved yet.
    if (seeded.id.isEmpty())
        return false;
    StaffMember member;
    member.id = VaultCore::newUuid();
    member.tenant_id = tenantId;
    member.name = name;
    member.employee_id = QStringLiteral("EMP-") + member.id.left(6);
    member.role_id = seeded.id;
    member.role_name = seeded.name;
    member.login_password = pin;
    if (!db.upsertStaffMember(member, false))
        return false;
    db.setActiveOperatorStaffId(member.id);
    // Filled before the final check, so the caller has the id even when the store reports another
    // role.
    if (staffId)
        *staffId = member.id;
    return db.activeRoleSlug() == slug;
}

} // namespace zuvenika::test
