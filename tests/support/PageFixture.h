#pragma once
// What the pages' fixtures share: a shop of its own tenant with the clock fixed at 2026-03-10
// 09:00 in Nairobi, its owner signed in with the default roles and departments, and a staff member
// to hand it to under a role of the test's making.

#include "PayoutAnswers.h"
#include "StoreFixture.h"

#include "core/PermissionMatrix.h"
#include "core/RoleDefinition.h"
#include "store/VaultCore.h"
#include "store/settings/TenantConfig.h"
#include "store/settings/UserProfile.h"
#include "store/staff/StaffMember.h"

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QTime>

namespace zuvenika::test {

class PageFixture
{
public:
    explicit PageFixture(const QString& tenantId)
        : files(QDateTime(QDate(2026, 3, 10), QTime(6, 0), Qt::UTC))
        , tenantId(tenantId)
    {
    }

    // For a test that answers the payout question itself.
    void leavePayoutQuestionsToTheTest() { payouts.stop(); }

    VaultCore& store() { return files.store(); }
    VaultDatabase& whole() { return files.whole(); }
    QString dbPath() const { return files.dbPath(); }

protected:
    // The store of the tenant, empty.
    bool openStore() { return files.openAs(tenantId); }
    // "Duka la Mama" (in its base currency, the default when none is given) and its owner Amina
    // Wanjiru signed in, with the default roles and departments.
    bool seedShop(const QString& baseCurrency = QString())
    {
        TenantConfig tenant;
        tenant.id = tenantId;
        tenant.name = QStringLiteral("Duka la Mama");
        if (!baseCurrency.isEmpty())
            tenant.base_currency = baseCurrency;
        UserProfile owner;
        owner.id = QStringLiteral("user-1");
        owner.tenant_id = tenantId;
        owner.name = QStringLiteral("Amina Wanjiru");
        owner.role = QStringLiteral("owner");
        return store().saveTenantConfig(tenant) && store().saveUserProfile(owner)
            && store().setAuthToken(QStringLiteral("local-owner-session-1"))
            && store().ensureDefaultRolesAndDepartments(tenantId);
    }
    bool openShop(const QString& baseCurrency = QString()) { return openStore() && seedShop(baseCurrency); }

    // Hands the shop to Brian Otieno (EMP-0042, PIN 2468) under a new role of that name whose
    // rights are the permissions JSON given.
    bool operateAsNewRole(const QString& roleName, const QString& permissionsJson)
    {
        RoleDefinition role;
        role.id = VaultCore::newUuid();
        role.tenant_id = tenantId;
        role.name = roleName;
        role.slug = PermissionMatrix::slugify(role.name);
        role.permissions_json = permissionsJson;
        return store().upsertRole(role, false) && operateAsRoleNamed(role.name);
    }
    // The same under a role the tenant has.
    bool operateAsRoleNamed(const QString& roleName)
    {
        StaffMember member;
        member.id = VaultCore::newUuid();
        member.tenant_id = tenantId;
        member.name = QStringLiteral("Brian Otieno");
        member.employee_id = QStringLiteral("EMP-0042");
        member.role_name = roleName;
        member.login_password = QStringLiteral("2468");
        if (!store().upsertStaffMember(member, false))
            return false;
        store().setActiveOperatorStaffId(member.id);
        return true;
    }

private:
    StoreFixture files;
    QString tenantId;
    PayoutAnswers payouts; // Yes to the payout question, as the tests mean to pay
};

} // namespace zuvenika::test
