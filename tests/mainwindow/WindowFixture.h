#pragma once
// Shared by the main window's tests: a shop with an owner signed in, optionally handed to a staff
// operator, and the texts of the toast on show.

#include "TempStore.h"
#include "ToastReader.h"

#include "store/StaffMember.h"
#include "store/TenantConfig.h"
#include "store/UserProfile.h"
#include "store/VaultDatabase.h"

#include <QFrame>
#include <QLabel>
#include <QStringList>
#include <QWidget>

#include <memory>

namespace zuvenika::test {

class WindowFixture
{
public:
    static inline const QString kTenantId = QStringLiteral("tenant-duka-1");
    static inline const QString kBusiness = QStringLiteral("Duka Bora");

    bool openAsOwner(const QString& ownerName = QStringLiteral("Amina Wanjiru"))
    {
        temp = std::make_unique<TempStore>();
        if (!temp->open())
            return false;
        TenantConfig tenant;
        tenant.id = kTenantId;
        tenant.name = kBusiness;
        UserProfile owner;
        owner.id = QStringLiteral("user-1");
        owner.tenant_id = kTenantId;
        owner.name = ownerName;
        owner.role = QStringLiteral("owner");
        return store().saveTenantConfig(tenant) && store().saveUserProfile(owner)
            && store().setAuthToken(QStringLiteral("local-owner-session-1"))
            && store().ensureDefaultRolesAndDepartments(kTenantId);
    }

    // A staff member of the shop with that role, made the active operator.
    QString handTo(const QString& name, const QString& role, const QString& employeeId = QStringLiteral("EMP-0042"))
    {
        StaffMember m;
        m.id = VaultDatabase::newUuid();
        m.tenant_id = kTenantId;
        m.name = name;
        m.employee_id = employeeId;
        m.role_name = role;
        m.login_password = QStringLiteral("2468");
        if (!store().upsertStaffMember(m, false))
            return QString();
        store().setActiveOperatorStaffId(m.id);
        return m.id;
    }

    VaultDatabase& store() { return temp->store(); }
    TempStore& files() { return *temp; }

    static QStringList toastTexts(QWidget* window) { return toastTextsOn(window); }
    static void clearToasts(QWidget* window) { clearToastsOn(window); }

private:
    std::unique_ptr<TempStore> temp;
};

} // namespace zuvenika::test
