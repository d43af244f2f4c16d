#pragma once
// Shared by the main window's tests: a shop with an owner signed in, optionally handed to a staff
// operator, and the texts of the toast on show.

#include "PayoutAnswers.h"
#include "StartupDialogWatch.h"
#include "TempStore.h"
#include "ToastReader.h"

#include "core/PermissionMatrix.h"
#include "core/RoleDefinition.h"
#include "store/staff/AttendanceRecord.h"
#include "store/staff/StaffMember.h"
#include "store/settings/TenantConfig.h"
#include "store/settings/UserProfile.h"
#include "store/VaultCore.h"
#include "ui/widgets/SidebarNavItem.h"

#include <QFrame>
#include <QLabel>
#include <QMap>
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
        return temp->open() && signInAsOwner(ownerName);
    }

    // The owner's session as a sign-in leaves it (again, after a sign-out).
    bool signInAsOwner(const QString& ownerName = QStringLiteral("Amina Wanjiru"))
    {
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

    // The owner signed in, past the first-launch wizard, so a window built on it opens no wizard.
    bool openPastTheWizard()
    {
        return openAsOwner() && store().setSecret(QStringLiteral("first_launch_wizard_completed"), QStringLiteral("true"));
    }

    // Checked in today and out again, so no shift is open and a window built on the store brings
    // up no start-up check-in over what a test types.
    bool checkedInToday()
    {
        bool ok = false;
        const AttendanceRecord shift = store().startShiftCheckIn(QString(), QStringLiteral("Amina Wanjiru"), 0, &ok);
        return ok && store().finishShiftCheckOut(shift.id);
    }

    // Hands the session to a staff member whose role has exactly these menu levels.
    bool operateWith(const QMap<QString, int>& levels)
    {
        return !addRole(store(), QStringLiteral("Test Operator Role"), levels).isEmpty()
            && !handTo(QStringLiteral("Brian Otieno"), QStringLiteral("Test Operator Role")).isEmpty();
    }

    // The sidebar entries on show, in building order.
    static QStringList visibleEntryTitles(QWidget* window)
    {
        QStringList titles;
        for (SidebarNavItem* item : window->findChildren<SidebarNavItem*>())
            if (item->isVisibleTo(window))
                titles << item->label();
        return titles;
    }

    // A staff member of the shop with that role, made the active operator.
    QString handTo(const QString& name, const QString& role, const QString& employeeId = QStringLiteral("EMP-0042"))
    {
        StaffMember m;
        m.id = VaultCore::newUuid();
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

    static QString roleIdNamed(VaultCore& db, const QString& name)
    {
        for (const RoleDefinition& r : db.getRoles(kTenantId))
            if (r.name == name)
                return r.id;
        return QString();
    }

    // A role of the shop whose rights are exactly the given menu levels (everything else hidden).
    static QString addRole(VaultCore& db, const QString& name, const QMap<QString, int>& levels)
    {
        PermissionMatrix m(AccessLevel::Locked);
        for (auto it = levels.cbegin(); it != levels.cend(); ++it) {
            // Opened fully first, so that a view-only menu keeps its submenus view-only (shown).
            m.setLevel(it.key(), AccessLevel::FullAccess, true);
            m.setLevel(it.key(), AccessLevel(it.value()), true);
        }
        RoleDefinition role;
        role.id = VaultCore::newUuid();
        role.tenant_id = kTenantId;
        role.name = name;
        role.slug = PermissionMatrix::slugify(name);
        role.permissions_json = m.toJsonString();
        return db.upsertRole(role, false) ? role.id : QString();
    }

    VaultCore& store() { return temp->store(); }

    VaultDatabase& whole() { return temp->whole(); }
    TempStore& files() { return *temp; }

    // The shift check-in and the user guide, closed as they show unless a test acts in them.
    StartupDialogWatch& dialogs() { return watch; }

    static QStringList toastTexts(QWidget* window) { return toastTextsOn(window); }
    static void clearToasts(QWidget* window) { clearToastsOn(window); }

private:
    std::unique_ptr<TempStore> temp;
    StartupDialogWatch watch;
    PayoutAnswers payouts; // Yes to the payout question, as the tests mean to pay
};

} // namespace zuvenika::test
