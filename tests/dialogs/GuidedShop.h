#pragma once
// Shared by the tests of the guided dialogs: a shop with its owner signed in (the clock fixed),
// its staff, and the session handed to a staff member whose role has exactly the given levels.

#include "StoreFixture.h"

#include "core/PermissionMatrix.h"
#include "core/RoleDefinition.h"
#include "store/VaultCore.h"
#include "store/settings/TenantConfig.h"
#include "store/settings/UserProfile.h"
#include "store/staff/StaffMember.h"

#include <QMap>

namespace zuvenika::test {

struct GuidedShop
{
    static inline const QString kTenant = QStringLiteral("tenant-guided-1");

    StoreFixture files{QDateTime(QDate(2026, 3, 10), QTime(6, 0), Qt::UTC)};

    bool open(const QString& ownerName = QStringLiteral("Amina Wanjiru"))
    {
        if (!files.openAs(kTenant))
            return false;
        TenantConfig t;
        t.id = kTenant;
        t.name = QStringLiteral("Duka Bora");
        UserProfile owner;
        owner.id = QStringLiteral("user-1");
        owner.tenant_id = kTenant;
        owner.name = ownerName;
        owner.role = QStringLiteral("owner");
        return db().saveTenantConfig(t) && db().saveUserProfile(owner) && db().ensureDefaultRolesAndDepartments(kTenant)
            && db().setAuthToken(QStringLiteral("local-owner-session-1"));
    }
    VaultCore& db() { return files.store(); }
    VaultDatabase& whole() { return files.whole(); }

    // A stored member of the shop; its stored form (with the serial and dates the store gives).
    StaffMember member(const QString& name, const QString& employeeId,
                       const QString& position = QStringLiteral("Cashier"))
    {
        StaffMember m;
        m.id = VaultCore::newUuid();
        m.tenant_id = kTenant;
        m.name = name;
        m.employee_id = employeeId;
        m.position = position;
        m.department = QStringLiteral("Front Office");
        db().upsertStaffMember(m, false);
        StaffMember stored;
        db().findStaffMember(kTenant, m.id, &stored);
        return stored;
    }

    // Hands the session to a new member whose role has exactly these levels (all else hidden).
    bool operateWith(const QMap<QString, int>& levels, const QString& name = QStringLiteral("Brian Otieno"))
    {
        PermissionMatrix m(AccessLevel::Locked);
        for (auto it = levels.cbegin(); it != levels.cend(); ++it) {
            m.setLevel(it.key(), AccessLevel::FullAccess, true);
            m.setLevel(it.key(), AccessLevel(it.value()), true);
        }
        RoleDefinition role;
        role.id = VaultCore::newUuid();
        role.tenant_id = kTenant;
        role.name = QStringLiteral("Test Operator Role");
        role.slug = PermissionMatrix::slugify(role.name);
        role.permissions_json = m.toJsonString();
        if (!db().upsertRole(role, false))
            return false;
        StaffMember op;
        op.id = VaultCore::newUuid();
        op.tenant_id = kTenant;
        op.name = name;
        op.employee_id = QStringLiteral("EMP-0042");
        op.role_name = role.name;
        op.login_password = QStringLiteral("2468");
        if (!db().upsertStaffMember(op, false))
            return false;
        db().setActiveOperatorStaffId(op.id);
        return db().activeOperatorStaffId() == op.id;
    }
};

} // namespace zuvenika::test
