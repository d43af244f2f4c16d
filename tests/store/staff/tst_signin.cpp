// Local staff sign-in (identifiers, refusals, back-off, credential upgrade), the active operator
// and the permissions of the moment in their order of precedence.
#include "TestRegistry.h"
#include "LegacyCredential.h"
#include "TempStore.h"

#include "core/Clock.h"
#include "core/PermissionMatrix.h"
#include "store/staff/StaffMember.h"

#include <QJsonDocument>
#include <QSignalSpy>
#include <QTest>

using namespace zuvenika;
using namespace zuvenika::test;

namespace {

// The tenant of the demo cashier, whose members can sign in only while a demo session token is
// set.
const QString kDemoTenant = QStringLiteral("00000000-0000-0000-0000-000000000000");

} // namespace

// Checks who may sign in locally and which rights then apply, against one store that all tests
// share. initTestCase fills it with members for the different refusals, and cleanup ends the
// session state after each test and data row. Members, outbox entries, audit events and failure
// counts are not rolled back, so tests compare counts before and after and use identifiers of
// their own where failures add up.
class TstSignIn : public QObject
{
    Q_OBJECT

    std::unique_ptr<TempStore> t;
    QString tenant;

    // Fetched anew on each use, so no test holds a store reference across reopen().
    VaultCore& db() { return t->store(); }

    // Stores a member and links it to the tenant's role with the given slug. The tenant's roles
    // must exist first, because an unknown slug silently leaves the member without a role. A
    // failed check in here ends only this helper; the caller runs on, though the test is marked as
    // failed.
    void addMember(const QString& id, const QString& tenantId, const QString& name, const QString& employeeId,
                   const QString& pin, const QString& status = "active", bool revoked = false,
                   const QString& roleSlug = "cashier", const QString& email = QString(),
                   const QString& phone = QString())
    {
        StaffMember m;
        m.id = id;
        m.tenant_id = tenantId;
        m.name = name;
        m.employee_id = employeeId;
        // The PIN goes in as login_password and is turned into a stored credential by the write.
        // An empty one leaves the member without any way to sign in.
        m.login_password = pin;
        m.status = status;
        m.card_revoked = revoked;
        m.email = email;
        m.phone = phone;
        for (const RoleDefinition& r : db().getRoles(tenantId))
            if (r.slug == roleSlug) {
                m.role_id = r.id;
                m.role_name = r.name;
            }
        QVERIFY(db().upsertStaffMember(m, false));
    }

    // Gives an empty string when the current tenant has no role with this slug.
    QString roleId(const QString& slug)
    {
        for (const RoleDefinition& r : db().getRoles(tenant))
            if (r.slug == slug)
                return r.id;
        return QString();
    }

    // Counts failed sign-ins logged as warnings by adding 0 or 1 for each event. It looks at no
    // more than 1000 events, so differences between two calls hold only while the log is shorter
    // than that.
    int warningCount()
    {
        int n = 0;
        for (const SecurityAuditEvent& e : db().getSecurityAuditLog(tenant, 1000))
            n += e.event_type == QLatin1String("staff_signin_failed") && e.severity == QLatin1String("warning");
        return n;
    }

private slots:
    void initTestCase()
    {
        t = std::make_unique<TempStore>();
        QVERIFY(t->open());
        tenant = db().currentTenantId();
        // The status is written "Active" here and "active" elsewhere, and sign-in must accept both
        // spellings.
        addMember("amina", tenant, "Amina Hassan", "EMP-0101", "2468", "Active", false, "cashier",
                  "amina@shop.co.ke", "0712 345 678");
        addMember("juma", tenant, "Juma", "EMP-0102", "1357", "suspended");
        addMember("kevin", tenant, "Kevin", "EMP-0103", "1357", "active", true);
        addMember("zuri", tenant, "Zuri", "EMP-0104", "");
        // Two members share one name, so only the PIN can tell them apart.
        addMember("peter-1", tenant, "Peter Mwangi", "EMP-0105", "1111");
        addMember("peter-2", tenant, "Peter Mwangi", "EMP-0106", "2222");
        // No PIN is needed: this member is found by e-mail in the precedence rows, not by signing
        // in.
        addMember("mgr", tenant, "Wairimu", "EMP-0107", "", "active", false, "manager", "boss@shop.co.ke");
        // No role has the slug "none", which makes this the member without a role.
        addMember("norole", tenant, "Omari", "EMP-0108", "", "active", false, "none");
        // Only the current tenant was seeded by the open. Without this call the member below would
        // find no cashier role to link to.
        QVERIFY(db().ensureDefaultRolesAndDepartments("t-other"));
        addMember("halima", "t-other", "Halima", "EMP-9", "7777");
        addMember("demo-cashier", kDemoTenant, "Demo Cashier", "EMP-0002", "6947");
    }
    void cleanupTestCase() { t.reset(); }
    // Runs after each data row too. A fixed clock, operator, preview, profile or token left behind
    // would change the rights or the waiting time of the next row; with no profile stored, the
    // account counts as the owner.
    void cleanup()
    {
        Clock::clearFixedNow();
        db().removeSecret("active_operator_staff_id");
        db().removeSecret("active_role_override");
        db().removeSecret("user_profile");
        db().setAuthToken(QString());
    }

    void identifiers_data()
    {
        QTest::addColumn<QString>("loginId");
        QTest::addColumn<QString>("pin");
        QTest::addColumn<QString>("memberId"); // empty: refused
        QTest::addColumn<QString>("tenantId");
        const QString here = "(current)";
        QTest::newRow("employee id, other case") << " emp-0101 " << " 2468 " << "amina" << here;
        QTest::newRow("e-mail, other case") << "AMINA@Shop.co.ke" << "2468" << "amina" << here;
        QTest::newRow("name") << "amina hassan" << "2468" << "amina" << here;
        // Punctuation is ignored: "234-5678" becomes 2345678, which is how the stored 0712 345 678
        // ends. The next row has one digit less and is refused, as so short an ending could fit
        // several people.
        QTest::newRow("phone, last 7 digits") << "234-5678" << "2468" << "amina" << here;
        QTest::newRow("phone, only 6 digits") << "345678" << "2468" << "" << "";
        // 254712345678 and 0712345678 differ at the front but end in the same digits, so the
        // country code does no harm.
        QTest::newRow("phone with country code") << "+254 712 345 678" << "2468" << "amina" << here;
        QTest::newRow("wrong pin") << "EMP-0101" << "2469" << "" << "";
        QTest::newRow("suspended") << "EMP-0102" << "1357" << "" << "";
        QTest::newRow("card revoked") << "EMP-0103" << "1357" << "" << "";
        QTest::newRow("no credential") << "EMP-0104" << "1357" << "" << "";
        // A name that fits several members is not refused outright: each candidate's credential is
        // tried, and 2222 belongs to the second.
        QTest::newRow("same name, pin decides") << "Peter Mwangi" << "2222" << "peter-2" << here;
        // Sign-in looks beyond the current tenant and reports the tenant it found, so the caller
        // has to use that one.
        QTest::newRow("member of another tenant") << "EMP-9" << "7777" << "halima" << "t-other";
        QTest::newRow("demo tenant outside a demo session") << "EMP-0002" << "6947" << "" << "";
        QTest::newRow("blank identifier") << "   " << "2468" << "" << "";
        QTest::newRow("blank pin") << "EMP-0101" << "  " << "" << "";
    }
    void identifiers()
    {
        QFETCH(QString, loginId);
        QFETCH(QString, pin);
        QFETCH(QString, memberId);
        QFETCH(QString, tenantId);
        StaffMember matched;
        // Marker values show that a refusal leaves both output arguments as they were.
        matched.name = "untouched";
        QString matchedTenant = "untouched";
        const int warningsBefore = warningCount();
        const bool ok = db().authenticateLocalStaff(loginId, pin, &matched, &matchedTenant);
        QCOMPARE(ok, !memberId.isEmpty());
        if (ok) {
            QCOMPARE(matched.id, memberId);
            QCOMPARE(matchedTenant, tenantId == "(current)" ? tenant : tenantId);
            // Only the amina rows are held to this, since she is the one member stored with a
            // phone number.
            QVERIFY(!matched.phone.isEmpty() || memberId != "amina"); // the whole record, decrypted
            QCOMPARE(warningCount(), warningsBefore);
            return;
        }
        QCOMPARE(matched.name, QStringLiteral("untouched"));
        QCOMPARE(matchedTenant, QStringLiteral("untouched"));
        // A blank identifier or PIN is turned away before it counts as an attempt, so it adds no
        // warning.
        const bool attempted = !loginId.trimmed().isEmpty() && !pin.trimmed().isEmpty();
        QCOMPARE(warningCount(), warningsBefore + (attempted ? 1 : 0));
        // A blank PIN is left out because contains() is true for an empty string, which would fail
        // on every event.
        if (!pin.trimmed().isEmpty())
            for (const SecurityAuditEvent& e : db().getSecurityAuditLog(tenant, 1000))
                QVERIFY(!e.summary.contains(pin.trimmed()) && !e.actor_name.contains(pin.trimmed()));
        // The chain must still verify after the refusal has added its own event.
        QVERIFY(db().verifySecurityAuditChain(tenant));
    }

    void demoTenantInsideItsSession()
    {
        // The token makes this a demo session, so the same identifier and PIN that identifiers()
        // sees refused are now accepted. The member pointer may be null when only the tenant is
        // wanted.
        QVERIFY(db().setAuthToken("offline-demo-session-cashier"));
        QString matchedTenant;
        QVERIFY(db().authenticateLocalStaff("EMP-0002", "6947", nullptr, &matchedTenant));
        QCOMPARE(matchedTenant, kDemoTenant);
    }

    void repeatedFailuresMakeTheIdentifierWait()
    {
        QDateTime now(QDate(2026, 6, 1), QTime(10, 0), Qt::UTC);
        // The clock stands still, so the waits below are exact and do not depend on how long
        // checking a PIN takes.
        Clock::setFixedNow(now);
        int wait = -1;
        for (int i = 1; i <= 5; ++i) {
            QVERIFY(!db().authenticateLocalStaff("Peter Mwangi", "0000", nullptr, nullptr, &wait));
            // Four failures cost nothing; the fifth starts a wait of 30 seconds.
            QCOMPARE(wait, i < 5 ? 0 : 30);
        }
        // Even the right PIN waits, under any spelling of the identifier.
        QVERIFY(!db().authenticateLocalStaff(" PETER MWANGI ", "1111", nullptr, nullptr, &wait));
        QCOMPARE(wait, 30);
        // Another identifier is not held up.
        QVERIFY(db().authenticateLocalStaff("EMP-0105", "1111", nullptr, nullptr, &wait));

        // One second past the 30, so the wait is over and the right PIN works again.
        Clock::setFixedNow(now.addSecs(31));
        StaffMember matched;
        QVERIFY(db().authenticateLocalStaff("Peter Mwangi", "1111", &matched, nullptr, &wait));
        QCOMPARE(matched.id, QStringLiteral("peter-1"));
        QCOMPARE(wait, 0);

        // The wait doubles while the failures go on; no hashing is needed for that.
        now = now.addSecs(31);
        // Nobody is called "ghost-user", yet its failures count like any other. The fifth gives
        // 30, the sixth 60 and the seventh 120.
        int expected[] = {0, 0, 0, 0, 30, 60, 120};
        for (int n : expected) {
            Clock::setFixedNow(now);
            QVERIFY(!db().authenticateLocalStaff("ghost-user", "0000", nullptr, nullptr, &wait));
            QCOMPARE(wait, n);
            // Moves to one second after the current wait, so the next try counts as a new failure
            // and is not merely told to wait. After 30 the clock goes on by 31, after 60 by 61.
            now = now.addSecs(n + 1);
        }
        // The wait survives a restart of the program.
        QVERIFY(t->reopen());
        // The loop left the clock 121 seconds after the last failure. Going back 60 puts it at 61
        // seconds, inside the wait of 120, so a wait must still be reported from what was stored.
        Clock::setFixedNow(now.addSecs(-60));
        QVERIFY(!db().authenticateLocalStaff("ghost-user", "0000", nullptr, nullptr, &wait));
        QVERIFY(wait > 0);
    }

    void olderCredentialUpgradedOnSignIn_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("pin");
        QTest::newRow("plain") << "mango-5150" << "mango-5150";
        QTest::newRow("s1") << legacyS1Credential("papaya-8080", "3f2a9c1e-4b7d-11") << "papaya-8080";
    }
    void olderCredentialUpgradedOnSignIn()
    {
        QFETCH(QString, stored);
        QFETCH(QString, pin);
        StaffMember m;
        // The row's tag goes into the id and the name, so the two rows create separate members in
        // the shared store and sign in under separate identifiers.
        m.id = "legacy-" + QString::fromLatin1(QTest::currentDataTag());
        m.tenant_id = tenant;
        m.name = "Legacy " + QString::fromLatin1(QTest::currentDataTag());
        // The older credential is set directly as the stored hash. Passing it as login_password
        // would turn it into a current one and leave nothing to upgrade.
        m.login_pin_hash = stored;
        QVERIFY(db().upsertStaffMember(m, false));
        // Counted after the member is written, so the one entry expected below can only come from
        // the sign-in.
        const int outboxBefore = db().getOutboxEntries(tenant, false).size();

        StaffMember matched;
        QVERIFY(db().authenticateLocalStaff(m.name, pin, &matched, nullptr));
        // The caller gets the record as it is after the upgrade, not the one that was matched.
        QVERIFY(VaultCore::staffCredentialIsCurrent(matched.login_pin_hash));
        QString now;
        for (const StaffMember& s : db().getStaffMembers(tenant))
            if (s.id == m.id)
                now = s.login_pin_hash;
        // The row must hold the very hash that was returned; two separate hashings would leave the
        // caller with a credential that is not stored.
        QCOMPARE(now, matched.login_pin_hash);
        QVERIFY(VaultCore::verifyStaffCredential(pin, now));

        const auto outbox = db().getOutboxEntries(tenant, false);
        QCOMPARE(outbox.size(), outboxBefore + 1);
        SyncOutboxEntry e;
        // The outbox also holds entries of other tests, so the one for this member is picked by
        // its id.
        for (const SyncOutboxEntry& x : outbox)
            if (x.entity_id == m.id)
                e = x;
        // The upgrade is queued for sync with the new hash, and the PIN itself must not appear
        // anywhere in the payload.
        QCOMPARE(QJsonDocument::fromJson(e.payload.toUtf8()).object().value("login_pin_hash").toString(), now);
        QVERIFY(!e.payload.contains(pin));
        // The upgraded credential is used as it is from now on.
        QVERIFY(db().authenticateLocalStaff(m.name, pin, nullptr, nullptr));
        // A current credential is not hashed and queued again, so later sign-ins leave the outbox
        // as it is.
        QCOMPARE(db().getOutboxEntries(tenant, false).size(), outboxBefore + 1);
    }

    void activeOperator()
    {
        QSignalSpy perms(&db(), &VaultCore::permissionsChanged);
        QSignalSpy data(&db(), &VaultCore::dataChanged);
        // The id is stored trimmed; a value of only spaces, as used further down, ends the
        // operator's turn.
        db().setActiveOperatorStaffId("  amina ");
        QCOMPARE(db().activeOperatorStaffId(), QStringLiteral("amina"));
        QCOMPARE(db().activeOperatorDisplayName(), QStringLiteral("Amina Hassan"));
        QCOMPARE(db().activeOperatorSubLabel(), QStringLiteral("EMP-0101"));
        // The audit log names the operator when the caller names nobody.
        QVERIFY(db().appendSecurityAuditEvent(tenant, "cart_clear", "info", "Cart cleared"));
        // With a limit of 1 the log returns its newest event, here the one just added.
        QCOMPARE(db().getSecurityAuditLog(tenant, 1)[0].actor_name, QStringLiteral("Amina Hassan"));
        db().setActiveOperatorStaffId("   ");
        QVERIFY(db().activeOperatorStaffId().isEmpty());
        // Setting and clearing the operator send one signal of each kind. Reading the names in
        // between sends none.
        QCOMPARE(perms.count(), 2);
        QCOMPARE(data.count(), 2);
        // With neither an operator nor a profile the labels fall back to fixed texts.
        QCOMPARE(db().activeOperatorDisplayName(), QStringLiteral("Business User"));
        QCOMPARE(db().activeOperatorSubLabel(), QStringLiteral("Local Workspace"));
        db().setActiveOperatorStaffId("halima"); // another tenant's member is nobody here
        QCOMPARE(db().activeOperatorDisplayName(), QStringLiteral("Business User"));
        UserProfile p;
        p.name = "  Neema  ";
        p.email = "neema@shop.co.ke";
        // The operator is still "halima", who cannot be found in this tenant, so the labels come
        // from the profile, with its name trimmed.
        QVERIFY(db().saveUserProfile(p));
        QCOMPARE(db().activeOperatorDisplayName(), QStringLiteral("Neema"));
        QCOMPARE(db().activeOperatorSubLabel(), QStringLiteral("neema@shop.co.ke"));
    }

    // Who decides the rights: an owner's preview, then the operator, then the staff sign-in, then
    // the account's own role. Missing, suspended or revoked members get nothing.
    void precedence_data()
    {
        QTest::addColumn<QString>("profileId");
        QTest::addColumn<QString>("role");
        QTest::addColumn<QString>("customRole");
        QTest::addColumn<QString>("email");
        QTest::addColumn<QString>("operatorId");
        QTest::addColumn<QString>("preview"); // "@slug": the id of that seeded role
        QTest::addColumn<QString>("levels"); // "key=N" effective levels, or "none"
        QTest::addColumn<QString>("slug");
        QTest::addColumn<QString>("name");

        // Each item is a catalogue key and the number of its effective AccessLevel. Keys that are
        // not listed are not checked.
        const QString full = "pos.checkout=2 staff.roles=2 settings.fiscal=2 sync.backups=2";
        const QString cashier = "pos.checkout=2 documents.invoices=1 documents.payments=0 staff=0 settings=0";
        const QString none = "none"; // every catalogue key locked
        QTest::newRow("owner account") << "u1" << "owner" << "" << "" << "" << "" << full << "owner"
                                       << "Owner / Administrator";
        // An empty profile is treated as the owner's and not as one without rights, so a new store
        // can be used at once.
        QTest::newRow("no role stored") << "" << "" << "" << "" << "" << "" << full << "owner"
                                        << "Owner / Administrator";
        // "Admin" has full rights without a role of that slug; slug and name are then made from
        // the profile's text.
        QTest::newRow("admin account, no such role") << "u1" << "Admin" << "" << "" << "" << "" << full << "admin"
                                                     << "Admin";
        QTest::newRow("operator at the till") << "u1" << "owner" << "" << "" << "amina" << "" << cashier << "cashier"
                                              << "Cashier";
        QTest::newRow("owner previews a role") << "u1" << "owner" << "" << "" << "" << "@cashier" << cashier
                                               << "cashier" << "Cashier (Preview)";
        QTest::newRow("preview beats the operator")
            << "u1" << "owner" << "" << "" << "amina" << "@manager" << "staff.roles=0 settings.security=2 pos.checkout=2"
            << "manager" << "General Manager (Preview)";
        // The preview text matches no role, so it serves as the name, gives the slug night_auditor
        // and opens nothing.
        QTest::newRow("preview of an unknown role") << "u1" << "owner" << "" << "" << "" << "Night Auditor" << none
                                                    << "night_auditor" << "Night Auditor (Preview)";
        QTest::newRow("preview ignored outside an owner session")
            << "staff:amina" << "cashier" << "" << "" << "" << "@owner" << cashier << "cashier" << "Cashier";
        QTest::newRow("staff sign-in") << "staff:amina" << "cashier" << "" << "" << "" << "" << cashier << "cashier"
                                       << "Cashier";
        // The profile still says owner, but a staff sign-in depends on its member. With the member
        // gone every key is locked, while slug and name still come from the profile.
        QTest::newRow("staff sign-in, member deleted") << "staff:gone" << "owner" << "" << "" << "" << "" << none
                                                       << "owner" << "Owner / Administrator";
        QTest::newRow("staff sign-in, member suspended") << "staff:juma" << "cashier" << "" << "" << "" << "" << none
                                                         << "cashier" << "Cashier";
        QTest::newRow("staff sign-in, card revoked") << "staff:kevin" << "cashier" << "" << "" << "" << "" << none
                                                     << "cashier" << "Cashier";
        // The owner's account does not step in for an operator who is refused: rights drop to
        // nothing until the operator is changed.
        QTest::newRow("suspended operator") << "u1" << "owner" << "" << "" << "juma" << "" << none << "cashier"
                                            << "Cashier";
        QTest::newRow("operator without a role") << "u1" << "owner" << "" << "" << "norole" << "" << none << ""
                                                 << "Staff";
        // The e-mail matches the manager whatever its case, so rights and name come from that
        // member's role while the slug stays the account's own "clerk".
        QTest::newRow("account found by e-mail") << "u2" << "clerk" << "" << "BOSS@shop.co.ke" << "" << ""
                                                 << "staff.roles=0 pos.checkout=2 settings.business=0" << "clerk"
                                                 << "General Manager";
        // The e-mail would again lead to the manager, but a custom role name comes first and is
        // looked up among the tenant's roles.
        QTest::newRow("account with a custom role") << "u2" << "clerk" << "Storekeeper" << "boss@shop.co.ke" << ""
                                                    << "" << "inventory.stock_adjust=2 pos=0 staff=0"
                                                    << "storekeeper" << "Storekeeper";
        // Without an e-mail to match, "clerk" names no role and nothing is opened; unlike an empty
        // role, an unknown one is not taken for the owner.
        QTest::newRow("account with an unknown role") << "u2" << "clerk" << "" << "" << "" << "" << none << "clerk"
                                                      << "Clerk";
    }
    void precedence()
    {
        QFETCH(QString, profileId);
        QFETCH(QString, role);
        QFETCH(QString, customRole);
        QFETCH(QString, email);
        QFETCH(QString, operatorId);
        QFETCH(QString, preview);
        QFETCH(QString, levels);
        QFETCH(QString, slug);
        QFETCH(QString, name);

        UserProfile p;
        p.id = profileId;
        p.role = role;
        p.custom_role_name = customRole;
        p.email = email;
        QVERIFY(db().saveUserProfile(p));
        if (!operatorId.isEmpty())
            QVERIFY(db().setSecret("active_operator_staff_id", operatorId));
        // Both secrets are written directly, because setRoleOverrideId would refuse a preview in a
        // staff session and the row that expects it to be ignored could not be set up. Role ids
        // are created by the seeding, so "@cashier" is turned into an id only here.
        if (!preview.isEmpty())
            QVERIFY(db().setSecret("active_role_override", preview.startsWith('@') ? roleId(preview.mid(1)) : preview));

        const PermissionMatrix m = db().activePermissions();
        if (levels == "none") {
            // Going through the whole catalogue proves that nothing is open, which a list of
            // sample keys could not.
            for (const PermissionCatalogEntry& e : PermissionMatrix::catalog())
                QVERIFY2(m.effectiveLevel(e.key) == AccessLevel::Locked, qPrintable(e.key));
        } else {
            // "pos.checkout=2" splits into the key and the number 2; a failure prints the item, as
            // one row holds several.
            for (const QString& item : levels.split(' ', Qt::SkipEmptyParts)) {
                const QStringList kv = item.split('=');
                QVERIFY2(int(m.effectiveLevel(kv[0])) == kv[1].toInt(), qPrintable(item));
            }
        }
        // Slug and name are checked apart from the levels, since they can come from different
        // places, as in the row found by e-mail.
        QCOMPARE(db().activeRoleSlug(), slug);
        QCOMPARE(db().activeRoleDisplayName(), name);
    }
};

ZUVENIKA_TEST_GUILESS_MAIN(TstSignIn)
#include "tst_signin.moc"
