// Roles, departments and positions: the seeding and its marker, role writes and deletes, the
// role preview and the outbox entries.
#include "TestRegistry.h"
#include "RawSqlite.h"
#include "TempStore.h"
#include "VaultDatabaseTestAccess.h"

#include "core/PermissionMatrix.h"
#include "store/staff/Department.h"
#include "store/staff/Position.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTest>

using namespace zuvenika;
using namespace zuvenika::test;

// Exercises the store's role, department and position calls, each test working on a temporary
// store of its own whose opening has already seeded the current tenant. Writes go through
// VaultCore and are read back as rows, secrets, outbox entries and signal counts, so most tests
// check both the result and who gets told of it. Tenants such as "t1" and "t2" start out empty,
// which lets a test choose what exists before it calls ensureDefaultRolesAndDepartments. Two
// secrets per tenant mark one-time steps as done, and several tests turn on whether a marker is
// present.
class TstRoles : public QObject
{
    Q_OBJECT

    std::unique_ptr<TempStore> t;

    QString tenant() { return t->store().currentTenantId(); }

    // The pointer points into the list passed in and is null when no slug matches. With a
    // temporary list it may be used only within the same full expression, so callers copy the role
    // or the field at once, or keep the list in a named variable.
    const RoleDefinition* bySlug(const QList<RoleDefinition>& roles, const QString& slug)
    {
        for (const RoleDefinition& r : roles)
            if (r.slug == slug)
                return &r;
        return nullptr;
    }

private slots:
    // Qt Test runs this before each test function and before each data row, so counts of roles,
    // outbox entries and signals start from a freshly seeded store.
    void init()
    {
        t = std::make_unique<TempStore>();
        QVERIFY(t->open());
    }
    void cleanup() { t.reset(); }

    void openSeedsOncePerTenant()
    {
        // Eight roles are the owner, which is the only system role and comes first, and seven
        // others ordered by name. Tests that index into this list rely on that order.
        const QList<RoleDefinition> roles = t->store().getRoles(tenant());
        QCOMPARE(roles.size(), 8);
        QCOMPARE(roles[0].slug, QStringLiteral("owner"));
        QVERIFY(roles[0].is_system);
        QStringList rest;
        for (int i = 1; i < roles.size(); ++i) {
            QVERIFY(!roles[i].is_system);
            rest << roles[i].name;
        }
        QStringList sorted = rest;
        std::sort(sorted.begin(), sorted.end());
        QCOMPARE(rest, sorted);
        // Seeded rows carry a time in whole seconds, while upsertRole fills in one with
        // milliseconds, as upsertRoleFillsAndKeepsTenant checks.
        QVERIFY(QRegularExpression("^\\d{4}-\\d\\d-\\d\\dT\\d\\d:\\d\\d:\\d\\dZ$").match(roles[0].updated_at).hasMatch());
        QCOMPARE(bySlug(roles, "cashier")->permissions_json, PermissionMatrix::presetForSlug("cashier").toJsonString());
        QCOMPARE(t->store().getDepartments(tenant()).size(), 8);
        QCOMPARE(t->store().getSecret("rbac_v3_migrated:" + tenant()), QStringLiteral("true"));
        QVERIFY(t->store().getOutboxEntries(tenant(), false).isEmpty()); // seeding is not synced

        // A second open (and a second call) touches nothing and says nothing.
        QVERIFY(t->reopen());
        // The spies are attached after the reopen, so they count only what the explicit call below
        // emits.
        QSignalSpy perms(&t->store(), &VaultCore::permissionsChanged);
        QSignalSpy data(&t->store(), &VaultCore::dataChanged);
        t->store().ensureDefaultRolesAndDepartments(tenant());
        const QList<RoleDefinition> again = t->store().getRoles(tenant());
        QCOMPARE(again.size(), 8);
        for (int i = 0; i < 8; ++i) {
            // Comparing ids as well as times catches a reseed that deletes the rows and inserts
            // equal ones, since staff members refer to roles by id.
            QCOMPARE(again[i].id, roles[i].id);
            QCOMPARE(again[i].updated_at, roles[i].updated_at);
        }
        QCOMPARE(perms.count(), 0);
        QCOMPARE(data.count(), 0);
    }

    void markerMissingResetsOnlyStandardRoles()
    {
        VaultCore& db = t->store();
        // Tenant "t2" was not seeded by the open, so it has roles but no marker. The barista is
        // given neither id nor slug and gets both from upsertRole.
        RoleDefinition barista;
        barista.tenant_id = "t2";
        barista.name = "Barista";
        barista.permissions_json = R"({"pos":2})";
        QVERIFY(db.upsertRole(barista, false));
        RoleDefinition cashier;
        cashier.id = "cashier-id";
        cashier.tenant_id = "t2";
        cashier.name = "Cashier";
        cashier.slug = "cashier";
        cashier.permissions_json = R"({"settings":2})";
        // A fixed old time makes it visible below whether the reset changes updated_at.
        cashier.updated_at = "2024-01-01T00:00:00.000Z";
        QVERIFY(db.upsertRole(cashier, false));

        QSignalSpy perms(&db, &VaultCore::permissionsChanged);
        db.ensureDefaultRolesAndDepartments("t2");
        QCOMPARE(perms.count(), 1); // only the reset role was written
        const QList<RoleDefinition> roles = db.getRoles("t2");
        // A tenant that already has roles is not given the missing standard ones: the two rows
        // stay two instead of growing towards eight.
        QCOMPARE(roles.size(), 2);
        QCOMPARE(bySlug(roles, "cashier")->permissions_json, PermissionMatrix::presetForSlug("cashier").toJsonString());
        // The reset replaces the rights but leaves the role's own time as it was.
        QCOMPARE(bySlug(roles, "cashier")->updated_at, QStringLiteral("2024-01-01T00:00:00.000Z"));
        QCOMPARE(bySlug(roles, "barista")->permissions_json, QStringLiteral(R"({"pos":2})"));
        QCOMPARE(db.getSecret("rbac_v3_migrated:t2"), QStringLiteral("true"));
        // Departments are judged apart from roles, so this tenant gets all eight although its
        // roles were not seeded.
        QCOMPARE(db.getDepartments("t2").size(), 8);

        // Once marked, an edited standard role keeps its edit.
        cashier.permissions_json = R"({"settings":2})";
        // The id "cashier-id" is the same, so this overwrites the row that was just reset. Only
        // the marker now keeps the next call from resetting it again.
        QVERIFY(db.upsertRole(cashier, false));
        db.ensureDefaultRolesAndDepartments("t2");
        QCOMPARE(bySlug(db.getRoles("t2"), "cashier")->permissions_json, QStringLiteral(R"({"settings":2})"));
    }

    // A store seeded by an older version holds the supervisor with the Overview's figures at view:
    // only that role, only as it was seeded, loses them, once; its Overview stays open.
    void seededSupervisorLosesItsFiguresOnce_data()
    {
        QTest::addColumn<QString>("slug");
        QTest::addColumn<QString>("change"); // a key set to 0 after seeding, as an owner's edit
        QTest::addColumn<bool>("olderForm");
        QTest::addColumn<bool>("figuresKept");
        // This is the one row that matches on every count: the supervisor's slug, the older form
        // and otherwise the preset's levels. Each of the next three rows breaks one of those
        // conditions and so keeps its figures.
        QTest::newRow("supervisor as seeded before") << "supervisor" << "" << true << false;
        QTest::newRow("supervisor edited before") << "supervisor" << "pos.catalog" << true << true;
        QTest::newRow("supervisor given its figures now") << "supervisor" << "" << false << true;
        QTest::newRow("accountant as seeded before") << "accountant" << "" << true << true;
    }
    void seededSupervisorLosesItsFiguresOnce()
    {
        QFETCH(QString, slug);
        QFETCH(QString, change);
        QFETCH(bool, olderForm);
        QFETCH(bool, figuresKept);
        VaultCore& db = t->store();
        PermissionMatrix stored = PermissionMatrix::presetForSlug(slug);
        // Starting from today's preset and raising this one key gives the matrix a seeded
        // supervisor used to hold.
        stored.setLevel("dashboard.kpis", AccessLevel::ViewOnly, false);
        if (!change.isEmpty())
            stored.setLevel(change, AccessLevel::Locked, false);
        QJsonObject json = stored.toJsonObject();
        // The absence of "matrix_form" is what tells an older matrix from one saved now. With the
        // key present, figures at view count as the owner's own choice.
        if (olderForm)
            json.remove("matrix_form");
        // The exact text is kept so that an untouched role can be compared character by character,
        // not just level by level.
        const QString text = QString::fromUtf8(QJsonDocument(json).toJson(QJsonDocument::Compact));
        RoleDefinition role = *bySlug(db.getRoles(tenant()), slug);
        role.permissions_json = text;
        QVERIFY(db.upsertRole(role, false));
        // Without its marker the one-time step runs again on the next call. The rbac_v3_migrated
        // marker stays, because otherwise the standard roles would be reset to their presets and
        // the rows that keep their figures would fail.
        QVERIFY(db.removeSecret("supervisor_figures_locked:" + tenant()));

        QVERIFY(db.ensureDefaultRolesAndDepartments(tenant()));
        const QString after = bySlug(db.getRoles(tenant()), slug)->permissions_json;
        const PermissionMatrix read = PermissionMatrix::fromJsonString(after);
        QCOMPARE(read.effectiveLevel("dashboard.kpis") > AccessLevel::Locked, figuresKept);
        // The parent key stays at view in all four rows, so locking the figures does not close the
        // page that holds them.
        QCOMPARE(read.effectiveLevel("dashboard"), AccessLevel::ViewOnly);
        if (figuresKept)
            QCOMPARE(after, text);
        else
            QCOMPARE(after, PermissionMatrix::presetForSlug(slug).toJsonString());
        // The marker is set even when nothing had to change, as in the accountant row, so the step
        // is not tried again later.
        QCOMPARE(db.getSecret("supervisor_figures_locked:" + tenant()), QStringLiteral("true"));

        // Once done, an owner who gives the figures back in the older form keeps them.
        role.permissions_json = text;
        // For the first row this is the very text that was rewritten above, so the marker alone
        // decides that it now stays.
        QVERIFY(db.upsertRole(role, false));
        QVERIFY(db.ensureDefaultRolesAndDepartments(tenant()));
        QCOMPARE(bySlug(db.getRoles(tenant()), slug)->permissions_json, text);
    }

    void departmentsSeededWithoutTouchingMarkedRoles()
    {
        VaultCore& db = t->store();
        {
            // The inner block ends the raw connection's life before the store writes to the same
            // database file again.
            RawSqlite raw(t->dbPath());
            QVERIFY(raw.exec("DELETE FROM departments"));
        }
        // Index 3 is past the owner, so it is an ordinary role. Its name does not change, so the
        // name order puts it at index 3 again when it is read back.
        RoleDefinition edited = db.getRoles(tenant())[3];
        edited.permissions_json = "{}";
        QVERIFY(db.upsertRole(edited, false));
        // The roles are already marked but the departments table is empty: the call fills the one
        // and leaves the other alone, so "{}" survives.
        db.ensureDefaultRolesAndDepartments(tenant());
        QCOMPARE(db.getDepartments(tenant()).size(), 8);
        QCOMPARE(db.getRoles(tenant())[3].permissions_json, QStringLiteral("{}"));
        // A tenant id of nothing but spaces gets no rows at all.
        db.ensureDefaultRolesAndDepartments("   ");
        QVERIFY(db.getRoles("   ").isEmpty());
        QVERIFY(db.getDepartments("   ").isEmpty());
    }

    void upsertRoleFillsAndKeepsTenant()
    {
        VaultCore& db = t->store();
        RoleDefinition r;
        r.tenant_id = "t1";
        r.name = "Night Shift Lead";
        QVERIFY(db.upsertRole(r, true));
        // The first call does not write an id back into r, so the second has no id either and adds
        // another row. Two roles of one tenant may therefore share a name and a slug.
        QVERIFY(db.upsertRole(r, true));
        const QList<RoleDefinition> roles = db.getRoles("t1");
        QCOMPARE(roles.size(), 2);
        // 36 characters are a UUID in its hyphenated form without braces: 32 hex digits and 4
        // hyphens.
        QCOMPARE(roles[0].id.size(), 36);
        // The slug is derived from the name when none is given, in lower case with underscores for
        // the spaces.
        QCOMPARE(roles[0].slug, QStringLiteral("night_shift_lead"));
        QVERIFY(QRegularExpression("^\\d{4}-\\d\\d-\\d\\dT\\d\\d:\\d\\d:\\d\\d\\.\\d{3}Z$").match(roles[0].updated_at).hasMatch());

        const auto outbox = db.getOutboxEntries("t1", true);
        // Both writes passed true, so there is one entry for each. Writes with false, as used
        // elsewhere here, queue nothing.
        QCOMPARE(outbox.size(), 2);
        QCOMPARE(outbox[0].entity_type, QStringLiteral("role"));
        const QJsonObject payload = QJsonDocument::fromJson(outbox[0].payload.toUtf8()).object();
        // QJsonObject returns its keys sorted, so the list can be compared directly. The payload
        // carries neither id, tenant nor time.
        QCOMPARE(payload.keys(), QStringList({"description", "is_system", "name", "permissions_json", "slug"}));
        // The flag has to be a JSON true or false, not the 0 or 1 a database column would give.
        QVERIFY(payload.value("is_system").isBool());

        // The same id under another tenant never takes over the first tenant's row.
        RoleDefinition intruder = roles[0];
        intruder.tenant_id = "t9";
        intruder.name = "Taken Over";
        QSignalSpy perms(&db, &VaultCore::permissionsChanged);
        // The refusal is reported by the return value and sends no signal, so listeners do not
        // reload for a write that never happened.
        QVERIFY(!db.upsertRole(intruder, false));
        QCOMPARE(perms.count(), 0);
        QCOMPARE(db.getRoles("t1")[0].name, QStringLiteral("Night Shift Lead"));
        QVERIFY(db.getRoles("t9").isEmpty());
    }

    void deleteRoleAndPreview()
    {
        VaultCore& db = t->store();
        const QList<RoleDefinition> roles = db.getRoles(tenant());
        QSignalSpy perms(&db, &VaultCore::permissionsChanged);
        QSignalSpy data(&db, &VaultCore::dataChanged);
        // Deleting the system role reports success and sends both signals once, yet the row
        // remains. A caller cannot tell from the result that nothing was removed.
        QVERIFY(db.deleteRole(tenant(), roles[0].id)); // the system role stays
        QCOMPARE(db.getRoles(tenant()).size(), 8);
        QCOMPARE(perms.count(), 1);
        QCOMPARE(data.count(), 1);

        const RoleDefinition cashier = *bySlug(roles, "cashier");
        // The id is stored trimmed, which matters because it is later compared with role ids.
        QVERIFY(db.setRoleOverrideId("  " + cashier.id + " "));
        QCOMPARE(db.roleOverrideId(), cashier.id);
        perms.clear();
        QVERIFY(db.deleteRole(tenant(), cashier.id));
        QCOMPARE(db.getRoles(tenant()).size(), 7);
        QVERIFY(db.roleOverrideId().isEmpty());
        // One signal comes from the deletion and one from ending the preview that pointed at the
        // deleted role.
        QCOMPARE(perms.count(), 2);

        perms.clear();
        // The id is not checked against the existing roles, so "x" is accepted. A blank value ends
        // the preview, and each of the two calls sends one signal.
        QVERIFY(db.setRoleOverrideId("x"));
        QVERIFY(db.setRoleOverrideId("   "));
        QVERIFY(db.roleOverrideId().isEmpty());
        QCOMPARE(perms.count(), 2);
    }

    // The active rights are kept between writes: a change to the role, the operator or the preview
    // is seen by the very next read, inside the writer too.
    void activeRightsFollowEveryWrite()
    {
        VaultCore& db = t->store();
        UserProfile p;
        p.id = "u1";
        p.role = "cashier";
        p.tenant_id = tenant();
        QVERIFY(db.saveUserProfile(p));
        RoleDefinition cashier = *bySlug(db.getRoles(tenant()), "cashier");
        const QString before = db.activePermissions().toJsonString();
        // Both sides go through PermissionMatrix, so a difference in how the stored JSON is laid
        // out cannot fail the comparison.
        QCOMPARE(before, PermissionMatrix::fromJsonString(cashier.permissions_json).toJsonString());
        QVERIFY(!cashier.name.isEmpty());
        QCOMPARE(db.activeRoleDisplayName(), cashier.name);

        PermissionMatrix edited = PermissionMatrix::fromJsonString(cashier.permissions_json);
        edited.setLevel(QStringLiteral("reports"), AccessLevel::FullAccess, true);
        const QString changed = edited.toJsonString();
        // Guards the test itself: if the edit changed nothing, the checks below would pass even
        // with stale rights.
        QVERIFY(changed != before);
        cashier.permissions_json = changed;
        cashier.name = QStringLiteral("Till Cashier");
        QVERIFY(db.upsertRole(cashier, false));
        QCOMPARE(db.activePermissions().toJsonString(), changed);
        QCOMPARE(db.activeRoleDisplayName(), QStringLiteral("Till Cashier"));

        // Inside a writer the read sees the writer's own change.
        QVERIFY(VaultDatabaseTestAccess::writeTransaction(db, [&] {
            cashier.permissions_json = before;
            return db.upsertRole(cashier, false) && db.activePermissions().toJsonString() == before;
        }));
        QCOMPARE(db.activePermissions().toJsonString(), before);

        // Another profile: the role it names, with that role's name.
        p.role = "owner";
        // The id stays "u1" and only the role changes, so kept rights must not be tied to the
        // profile id alone.
        QVERIFY(db.saveUserProfile(p));
        QCOMPARE(db.activeRoleSlug(), QStringLiteral("owner"));
        const QList<RoleDefinition> roles = db.getRoles(tenant());
        // The list is held in a variable because the pointer is used over several statements.
        const RoleDefinition* owner = bySlug(roles, "owner");
        QVERIFY(owner && !owner->name.isEmpty());
        QCOMPARE(db.activeRoleDisplayName(), owner->name);
        QCOMPARE(db.activePermissions().effectiveLevel(QStringLiteral("reports")), AccessLevel::FullAccess);
    }

    void onlyAnOwnerAccountMayPreview_data()
    {
        QTest::addColumn<QString>("profileId");
        QTest::addColumn<QString>("role");
        QTest::addColumn<bool>("allowed");
        QTest::newRow("owner account") << "u1" << "owner" << true;
        // The role is compared without regard to case, and "Admin" counts as an owner although no
        // such role is seeded.
        QTest::newRow("admin account") << "u1" << "Admin" << true;
        QTest::newRow("no role means owner") << "u1" << "" << true;
        QTest::newRow("cashier account") << "u1" << "cashier" << false;
        // The "staff:" prefix of the profile id outweighs the role: a staff sign-in may not
        // preview even when its role says owner.
        QTest::newRow("staff with owner role") << "staff:abc" << "owner" << false;
    }
    void onlyAnOwnerAccountMayPreview()
    {
        QFETCH(QString, profileId);
        QFETCH(QString, role);
        QFETCH(bool, allowed);
        VaultCore& db = t->store();
        UserProfile p;
        p.id = profileId;
        p.role = role;
        QVERIFY(db.saveUserProfile(p));
        QCOMPARE(db.setRoleOverrideId("some-role"), allowed);
        // A refused call must leave nothing behind, so the stored id is checked along with the
        // return value.
        QCOMPARE(db.roleOverrideId(), allowed ? QStringLiteral("some-role") : QString());
        QVERIFY(db.setRoleOverrideId(QString())); // ending a preview is always allowed
    }

    void departmentsAndPositions()
    {
        VaultCore& db = t->store();
        Department d;
        d.id = "d1";
        d.tenant_id = "t1";
        d.name = "Bakery";
        QVERIFY(db.upsertDepartment(d, true));
        d.name = "Bakery & Pastry";
        // The same id and tenant make this an update, and false keeps the new name out of the
        // outbox.
        QVERIFY(db.upsertDepartment(d, false));
        Position p;
        p.id = "p1";
        p.tenant_id = "t1";
        p.name = "Baker";
        QVERIFY(db.upsertPosition(p, true));
        // Tenant "t1" was never seeded, so its only department is the one written here, once and
        // not twice.
        QCOMPARE(db.getDepartments("t1").size(), 1);
        QCOMPARE(db.getDepartments("t1")[0].name, QStringLiteral("Bakery & Pastry"));
        QCOMPARE(db.getPositions("t1")[0].name, QStringLiteral("Baker"));
        const auto outbox = db.getOutboxEntries("t1", true);
        // One entry for the first department write and one for the position; the rename in between
        // added none.
        QCOMPARE(outbox.size(), 2);
        QCOMPARE(outbox[0].entity_type, QStringLiteral("department"));
        // The entry still holds the first name, because the payload is fixed when it is queued and
        // is not read from the row later.
        QCOMPARE(outbox[0].payload, QStringLiteral(R"({"name":"Bakery"})"));
        QCOMPARE(outbox[1].entity_type, QStringLiteral("position"));
        Department other = d;
        other.tenant_id = "t2";
        other.name = "Taken Over";
        // As with roles, a known id under another tenant is refused and the first tenant's row
        // keeps its name.
        QVERIFY(!db.upsertDepartment(other, false));
        QCOMPARE(db.getDepartments("t1")[0].name, QStringLiteral("Bakery & Pastry"));
        QVERIFY(db.deleteDepartment("t1", "d1"));
        QVERIFY(db.getDepartments("t1").isEmpty());
    }
};

ZUVENIKA_TEST_GUILESS_MAIN(TstRoles)
#include "tst_roles.moc"
