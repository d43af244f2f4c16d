// The roles editor: the seeded roles read-only, the access matrix with its cascade, new roles
// locked down, copies carrying unsaved levels, saving, deleting (with the preview and the members
// holding the role) and a view-only user.
#include "ModalDriver.h"
#include "StaffFixture.h"
#include "TestRegistry.h"

#include "ui/theme/Theme.h"

#include <QInputDialog>
#include <QMessageBox>
#include <QTest>

using namespace zuvenika;
using namespace zuvenika::test;

namespace {

// Builds a custom role, stores it and returns it as built, not as read back; staffStoredRole does
// the reading. An empty slug is derived from the name, "Night Guard" giving night_guard, while a
// given slug is stored as it stands, which lets a test start from one that does not match the
// name.
RoleDefinition staffCustomRole(VaultCore& db, const QString& name, const PermissionMatrix& matrix,
                               const QString& slug = QString())
{
    RoleDefinition role;
    role.id = VaultCore::newUuid();
    role.tenant_id = StaffFixture::kTenant;
    role.name = name;
    role.slug = slug.isEmpty() ? PermissionMatrix::slugify(name) : slug;
    role.description = QStringLiteral("Guards the shop at night");
    role.permissions_json = matrix.toJsonString();
    db.upsertRole(role, false);
    return role;
}

// Reads the role afresh from the store by exact name, the first match winning. When there is none
// the result is a default role with an empty id, so tests check id.isEmpty() to learn whether a
// role exists.
RoleDefinition staffStoredRole(VaultCore& db, const QString& name)
{
    for (const RoleDefinition& r : db.getRoles(StaffFixture::kTenant))
        if (r.name == name)
            return r;
    return {};
}

// The matrix table has one row per catalog entry, in catalog order, so the index found here serves
// as the row for levelChooser. An unknown key gives -1, which is not a valid row.
int staffCatalogRow(const QString& key)
{
    const QList<PermissionCatalogEntry>& catalog = PermissionMatrix::catalog();
    for (int i = 0; i < catalog.size(); ++i)
        if (catalog.at(i).key == key)
            return i;
    return -1;
}

} // namespace

// The tests keep two states apart: the levels being edited, seen through workingMatrix() and the
// choosers, and the stored role, read back through staffStoredRole. Edits must show in the first
// at once and reach the second by saving or copying.
class TstStaffRoles : public QObject
{
    Q_OBJECT
    using T = StaffPageTestAccess;

    // The shop with a custom role of full access, "Night Guard", selected in the editor.
    static bool openOnNightGuard(StaffFixture& f, RoleDefinition* guard)
    {
        // Failure is reported as a bool so that the caller can wrap the call in QVERIFY and stop;
        // a QVERIFY in here would end the helper alone. When the fixture does not open, guard is
        // left as it was.
        if (!f.open())
            return false;
        *guard = staffCustomRole(f.store(), QStringLiteral("Night Guard"), PermissionMatrix(AccessLevel::FullAccess));
        return f.a().selectRole(QStringLiteral("Night Guard"));
    }

private slots:
    void initTestCase() { Theme::apply(*qApp, false); }

    void seededRolesFirstAndReadOnly()
    {
        StaffFixture f;
        QVERIFY(f.open());
        staffCustomRole(f.store(), QStringLiteral("Aardvark Keeper"), PermissionMatrix(AccessLevel::FullAccess));
        T& a = f.a();
        // The store's own list is the expected order, so the test does not depend on how many
        // roles are seeded or what they are called.
        const QList<RoleDefinition> stored = f.store().getRoles(StaffFixture::kTenant);
        QCOMPARE(a.roleList()->count(), stored.size());
        // In the store's order, system roles first: the custom role sorts before them by name, yet
        // comes after every one of them.
        QVERIFY(stored.first().is_system);
        // Once a custom role has been met, a later system role fails the check. System, system,
        // custom passes; system, custom, system fails at the third item.
        bool customSeen = false;
        for (int i = 0; i < stored.size(); ++i) {
            QCOMPARE(a.roleList()->item(i)->text(), stored.at(i).name);
            QVERIFY(!(customSeen && stored.at(i).is_system));
            customSeen = customSeen || !stored.at(i).is_system;
        }
        QVERIFY(!staffStoredRole(f.store(), QStringLiteral("Aardvark Keeper")).is_system);
        // The editor opens on the first row, a system role as checked above, and the read-only
        // checks that follow rest on that selection.
        QCOMPARE(a.roleList()->currentRow(), 0);
        QCOMPARE(a.selectedRole().id, stored.first().id);
        QVERIFY(a.roleName()->isReadOnly());
        QVERIFY(a.roleDescription()->isReadOnly());
        QVERIFY(!a.deleteRoleButton()->isEnabled());
        QVERIFY(!a.saveRoleButton()->isEnabled());
        // Creating a role does not touch the selected one, so this button stays available while
        // Save and Delete are not.
        QVERIFY(a.newRoleButton()->isEnabled());
        QCOMPARE(a.matrixTable()->rowCount(), PermissionMatrix::catalog().size());
        for (int r = 0; r < a.matrixTable()->rowCount(); ++r)
            QVERIFY2(!a.levelChooser(r)->isEnabled(), qPrintable(QString::number(r)));
        // "All View-Only" on a system role changes nothing.
        const PermissionMatrix before = a.workingMatrix();
        // click() does nothing on a disabled button, so this holds whether the editor disables the
        // button or ignores the press.
        a.allViewOnlyButton()->click();
        QVERIFY(a.workingMatrix() == before);
    }

    void viewOnlyUser()
    {
        StaffFixture f;
        QVERIFY(f.open());
        staffCustomRole(f.store(), QStringLiteral("Night Guard"), PermissionMatrix(AccessLevel::FullAccess));
        // The user is limited to viewing the roles before the page is examined. Night Guard itself
        // is a custom role, so what is disabled below comes from the user's level and not from the
        // role being a system one.
        QVERIFY(f.operateAs({{QStringLiteral("staff.roles"), AccessLevel::ViewOnly}}));
        T& a = f.a();
        QVERIFY(a.selectRole(QStringLiteral("Night Guard")));
        // The text fields follow the kind of role: read-only for a system role, open for a custom
        // one, even for this user. Keeping changes out of the store is left to the disabled Save
        // button.
        QVERIFY(!a.roleName()->isReadOnly());
        QVERIFY(!a.roleDescription()->isReadOnly());
        QVERIFY(!a.levelChooser(0)->isEnabled());
        QVERIFY(!a.saveRoleButton()->isEnabled());
        QVERIFY(!a.deleteRoleButton()->isEnabled());
        QVERIFY(!a.newRoleButton()->isEnabled());
        QVERIFY(!a.copyRoleButton()->isEnabled());
    }

    // Hiding a menu hides its submenus; raising a submenu above its menu raises the menu. Nothing
    // is stored until saved.
    void cascade()
    {
        StaffFixture f;
        RoleDefinition guard;
        QVERIFY(openOnNightGuard(f, &guard));
        T& a = f.a();
        const int menu = staffCatalogRow(QStringLiteral("staff"));
        const int tasks = staffCatalogRow(QStringLiteral("staff.tasks"));
        const int payroll = staffCatalogRow(QStringLiteral("staff.payroll"));
        // A key missing from the catalog would give -1 and is caught here, before the values are
        // used as rows. The menu is also expected above its submenus.
        QVERIFY(menu >= 0 && tasks > menu && payroll > menu);
        QVERIFY(a.levelChooser(menu)->isEnabled());
        // The chooser index equals the numeric access level: 0 is Locked, 1 is ViewOnly and 2 is
        // FullAccess.
        a.levelChooser(menu)->setCurrentIndex(0);
        for (const PermissionCatalogEntry& e : PermissionMatrix::submenusFor(QStringLiteral("staff")))
            QCOMPARE(a.levelChooser(staffCatalogRow(e.key))->currentIndex(), 0);
        a.levelChooser(tasks)->setCurrentIndex(2);
        QCOMPARE(a.levelChooser(tasks)->currentIndex(), 2);
        // The menu was just locked, and a submenu cannot be reached under a locked menu, so it
        // must have risen to at least ViewOnly. The exact level is left open.
        QVERIFY(a.levelChooser(menu)->currentIndex() >= 1);
        QCOMPARE(a.workingMatrix().effectiveLevel(QStringLiteral("staff.tasks")), AccessLevel::FullAccess);
        // No fixed level is expected of the sibling submenu. What matters is that its chooser
        // agrees with the working matrix once the menu has been raised.
        QCOMPARE(a.levelChooser(payroll)->currentIndex(), int(a.workingMatrix().effectiveLevel("staff.payroll")));
        // The stored JSON still equals the one written at the start, so neither cascade reached
        // the store.
        QCOMPARE(staffStoredRole(f.store(), QStringLiteral("Night Guard")).permissions_json, guard.permissions_json);
    }

    void copyCarriesUnsavedLevels()
    {
        StaffFixture f;
        RoleDefinition guard;
        QVERIFY(openOnNightGuard(f, &guard));
        T& a = f.a();
        // Payroll is locked in the editor and not saved. Afterwards the copy must have it Locked
        // while the original's JSON is unchanged, which shows that the copy is made from the
        // working levels.
        a.levelChooser(staffCatalogRow(QStringLiteral("staff.payroll")))->setCurrentIndex(0);
        a.copyRoleButton()->click();
        QCOMPARE(f.toasts(), (QStringList{"Role duplicated", "Night Guard (Copy)"}));
        const RoleDefinition copy = staffStoredRole(f.store(), QStringLiteral("Night Guard (Copy)"));
        QVERIFY(!copy.id.isEmpty() && copy.id != guard.id);
        QVERIFY(!copy.is_system);
        // The space and the brackets of "Night Guard (Copy)" collapse into single underscores,
        // with none left at the end.
        QCOMPARE(copy.slug, QStringLiteral("night_guard_copy"));
        QCOMPARE(copy.description, guard.description);
        QCOMPARE(PermissionMatrix::fromJsonString(copy.permissions_json).effectiveLevel("staff.payroll"),
                 AccessLevel::Locked);
        QCOMPARE(staffStoredRole(f.store(), QStringLiteral("Night Guard")).permissions_json, guard.permissions_json);
        // The copy is selected; copied again, it gains a second suffix.
        QCOMPARE(a.selectedRole().id, copy.id);
        a.copyRoleButton()->click();
        QVERIFY(!staffStoredRole(f.store(), QStringLiteral("Night Guard (Copy) (Copy)")).id.isEmpty());
        // A system role may be copied; the copy is custom.
        a.roleList()->setCurrentRow(0);
        // The name is taken before the click, because copying moves the selection to the copy.
        const QString system = a.selectedRole().name;
        a.copyRoleButton()->click();
        QVERIFY(!staffStoredRole(f.store(), system + QStringLiteral(" (Copy)")).is_system);
    }

    void newRole_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("confirmed");
        QTest::addColumn<QString>("slug"); // empty: nothing stored
        // The spaces around the name are trimmed before it is stored, shown in the toast or turned
        // into a slug.
        QTest::newRow("named") << " Shift Supervisor " << true << "shift_supervisor";
        // A name without a letter or digit leaves nothing to build a slug from, so a fixed one is
        // used; the name itself stays "!!!".
        QTest::newRow("punctuation only") << "!!!" << true << "custom_role";
        // Accepting the dialog with blanks alone has the same outcome as cancelling it: no role
        // and no toast.
        QTest::newRow("blank") << "   " << true << "";
        QTest::newRow("cancelled") << "Auditor" << false << "";
    }
    void newRole()
    {
        QFETCH(QString, typed);
        QFETCH(bool, confirmed);
        QFETCH(QString, slug);
        StaffFixture f;
        QVERIFY(f.open());
        T& a = f.a();
        const int before = f.store().getRoles(StaffFixture::kTenant).size();
        QString label;
        // The answer is registered before the click that opens the input dialog. The texts are
        // captured while the dialog is up and compared once it has gone.
        f.whenShown<QInputDialog>([&](QInputDialog* d) {
            label = d->windowTitle() + u'|' + d->labelText();
            d->setTextValue(typed);
            confirmed ? d->accept() : d->reject();
        });
        a.newRoleButton()->click();
        QCOMPARE(label,
                 QStringLiteral(
                     "Create New Role|Enter role name (e.g. Shift Supervisor, Sales Executive, Branch Auditor):"));
        const QList<RoleDefinition> after = f.store().getRoles(StaffFixture::kTenant);
        if (slug.isEmpty()) {
            QCOMPARE(after.size(), before);
            QCOMPARE(f.toasts(), QStringList());
            return;
        }
        QCOMPARE(after.size(), before + 1);
        const RoleDefinition made = staffStoredRole(f.store(), typed.trimmed());
        QCOMPARE(made.slug, slug);
        QVERIFY(!made.is_system);
        QCOMPARE(f.toasts(),
                 (QStringList{"Role created", typed.trimmed() + " — customize its access matrix on the right."}));
        // The new role is selected straight away, so that the matrix the toast points to is the
        // one of this role.
        QCOMPARE(a.selectedRole().id, made.id);
        // Deny by default: every key of the new role is stored Locked.
        const PermissionMatrix m = PermissionMatrix::fromJsonString(made.permissions_json);
        // Two checks per key: isStored tells an entry written as Locked from a key that is simply
        // absent, and rawLevel looks at the key's own entry rather than the effective level.
        for (const PermissionCatalogEntry& e : PermissionMatrix::catalog()) {
            QVERIFY2(m.isStored(e.key), qPrintable(e.key));
            QCOMPARE(m.rawLevel(e.key), AccessLevel::Locked);
        }
    }

    void saveKeepsANameLeftEmpty()
    {
        StaffFixture f;
        QVERIFY(f.open());
        // The role starts with a slug that does not match its name, so the night_guard expected
        // below shows that saving derives the slug again.
        staffCustomRole(f.store(), QStringLiteral("Night Guard"), PermissionMatrix(AccessLevel::FullAccess),
                        QStringLiteral("old_slug"));
        T& a = f.a();
        QVERIFY(a.selectRole(QStringLiteral("Night Guard")));
        // A name of blanks alone is not saved; the role keeps "Night Guard". An emptied name thus
        // cannot leave a role nameless, while the description is trimmed and replaced as usual.
        a.roleName()->setText(QStringLiteral("   "));
        a.roleDescription()->setText(QStringLiteral("  Opens the gate  "));
        a.unlockAllButton()->click();
        // The single change comes after the bulk button, so ViewOnly is the last level set for
        // this key and is the one that must be stored.
        a.levelChooser(staffCatalogRow(QStringLiteral("pos")))->setCurrentIndex(1);
        a.saveRoleButton()->click();
        QCOMPARE(f.toasts(), (QStringList{"Permissions saved", "Night Guard access rules are now active."}));
        const RoleDefinition saved = staffStoredRole(f.store(), QStringLiteral("Night Guard"));
        QCOMPARE(saved.slug, QStringLiteral("night_guard"));
        QCOMPARE(saved.description, QStringLiteral("Opens the gate"));
        // An exact time can be expected just because the clock behind the fixture stands still;
        // moving that clock changes this value.
        QCOMPARE(saved.updated_at, QStringLiteral("2026-03-10T06:00:00Z"));
        QCOMPARE(PermissionMatrix::fromJsonString(saved.permissions_json).effectiveLevel("pos"), AccessLevel::ViewOnly);
        QCOMPARE(a.selectedRole().id, saved.id);
    }

    void deleteRole_data()
    {
        QTest::addColumn<bool>("yes");
        QTest::newRow("yes") << true;
        QTest::newRow("no") << false;
    }
    void deleteRole()
    {
        QFETCH(bool, yes);
        StaffFixture f;
        QVERIFY(f.open());
        const RoleDefinition guard =
            staffCustomRole(f.store(), QStringLiteral("Night Guard"), PermissionMatrix(AccessLevel::FullAccess));
        // A member holding the role is set up first, to see what deleting the role does to its
        // holders.
        const StaffMember kip = f.member(QStringLiteral("Kiprono"), [&](StaffMember& m) {
            m.role_id = guard.id;
            m.role_name = guard.name;
        });
        // The role is also made the active preview before the page is used, so the selector must
        // start on it and deletion has a preview to end.
        QVERIFY(f.store().setRoleOverrideId(guard.id));
        T& a = f.a();
        QCOMPARE(a.previewSelector()->currentText(), QStringLiteral("Night Guard"));
        QVERIFY(a.selectRole(QStringLiteral("Night Guard")));
        QString question;
        // The reply has to be in place before the click, as the question is raised from within it.
        // The box is found by its object name, and its texts are kept for the comparison below.
        answerMessageBox(&f.page(), QStringLiteral("DeleteRoleQuestion"), yes ? QMessageBox::Yes : QMessageBox::No,
                         [&](QMessageBox* box) { question = box->windowTitle() + u'|' + box->text(); });
        a.deleteRoleButton()->click();
        QCOMPARE(question, QStringLiteral("Delete Role|Delete custom role 'Night Guard'?"));
        if (!yes) {
            QVERIFY(!staffStoredRole(f.store(), QStringLiteral("Night Guard")).id.isEmpty());
            QCOMPARE(f.toasts(), QStringList());
            return;
        }
        QVERIFY(staffStoredRole(f.store(), QStringLiteral("Night Guard")).id.isEmpty());
        QCOMPARE(f.toasts(), (QStringList{"Role deleted", "Night Guard"}));
        // The override is cleared along with the role; left in place, it would point to an id no
        // longer in the store. The selector falls back to the account's own role.
        QCOMPARE(f.store().roleOverrideId(), QString());
        QCOMPARE(a.previewSelector()->currentText(), QStringLiteral("My Account Default"));
        QCOMPARE(a.roleList()->currentRow(), 0);
        StaffMember stored;
        QVERIFY(f.store().findStaffMember(StaffFixture::kTenant, kip.id, &stored));
        // Deletion does not rewrite members: the holder keeps both the id and the name of the
        // removed role, and the directory goes on showing that name.
        QCOMPARE(stored.role_id, guard.id);
        QCOMPARE(stored.role_name, QStringLiteral("Night Guard"));
        // The page is given time to settle before the directory row is read, so that the text
        // reflects the state after the deletion.
        f.settle();
        QVERIFY(a.rowText(T::Directory, 0).contains(QStringLiteral("Night Guard")));
    }
};

// As a Q_OBJECT class defined in a source file, this one needs its moc output included below.
ZUVENIKA_TEST_MAIN(TstStaffRoles)
#include "tst_staffroles.moc"
