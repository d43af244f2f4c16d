// The remembered owner's workspace survives a logout and comes back for the owner's next sign-in.
#include "TestRegistry.h"
#include "TempStore.h"

#include <QTest>

using namespace zuvenika;
using namespace zuvenika::test;

// Each test signs people in and out of a fresh store that already remembers the owner's address,
// then asks for the owner's workspace back and checks whose it is. Setup plants that address
// before anyone signs in; signing in writes the tenant, the profile and the token, and
// clearSession is the logout that sets the workspace aside.
class TstOwnerWorkspace : public QObject
{
    Q_OBJECT

    std::unique_ptr<TempStore> t;

    // QVERIFY returns from this helper alone, so after a failed save the test is marked as failed
    // but the caller still runs on.
    void signedInAs(const QString& email, const QString& tenantId, const QString& tenantName)
    {
        VaultCore& db = t->store();
        TenantConfig tenant;
        tenant.id = tenantId;
        tenant.name = tenantName;
        QVERIFY(db.saveTenantConfig(tenant));
        UserProfile p;
        p.id = "user-" + email;
        p.email = email;
        p.tenant_id = tenantId;
        QVERIFY(db.saveUserProfile(p));
        QVERIFY(db.setAuthToken("token"));
    }

private slots:
    void init()
    {
        t = std::make_unique<TempStore>();
        QVERIFY(t->open());
        QVERIFY(t->store().setSecret("local_owner_email", "owner@duka.test"));
    }
    void cleanup() { t.reset(); }

    void ownersLogoutKeepsTheWorkspace()
    {
        VaultCore& db = t->store();
        signedInAs("Owner@Duka.test", "t-1", "Duka Bora");
        db.clearSession();
        QVERIFY(db.authToken().isEmpty());
        // The fallback shows that the logout removed the key, so what is read further down can
        // only come from the restore.
        QCOMPARE(db.getSecret("tenant_config", "gone"), QStringLiteral("gone"));
        QVERIFY(db.restoreRememberedOwnerWorkspace());
        QCOMPARE(db.currentTenantId(), QStringLiteral("t-1"));
        QCOMPARE(db.tenantConfig().name, QStringLiteral("Duka Bora"));
        QCOMPARE(db.userProfile().email, QStringLiteral("Owner@Duka.test"));
        QVERIFY(db.authToken().isEmpty()); // restoring opens no session
    }

    void laterSessionOfTheSameTenantRefreshesIt()
    {
        VaultCore& db = t->store();
        signedInAs("owner@duka.test", "t-1", "Duka Bora");
        db.clearSession();
        // A cashier works in the same business and renames it; the owner comes back to the new name.
        signedInAs("cashier@duka.test", "t-1", "Duka Bora Ltd");
        db.clearSession();
        QVERIFY(db.restoreRememberedOwnerWorkspace());
        QCOMPARE(db.tenantConfig().name, QStringLiteral("Duka Bora Ltd"));
        QCOMPARE(db.userProfile().email, QStringLiteral("owner@duka.test")); // the owner's profile, not the cashier's
    }

    void otherBusinessesAreNotKept()
    {
        VaultCore& db = t->store();
        signedInAs("owner@duka.test", "t-1", "Duka Bora");
        db.clearSession();
        signedInAs("someone@else.test", "t-2", "Other Shop");
        db.clearSession();
        // The logout from t-2 has not replaced the copy of t-1 set aside earlier.
        QVERIFY(db.restoreRememberedOwnerWorkspace());
        QCOMPARE(db.currentTenantId(), QStringLiteral("t-1"));
    }

    void currentOwnerWorkspaceIsNotOverwritten()
    {
        VaultCore& db = t->store();
        signedInAs("owner@duka.test", "t-1", "Old Name");
        // Remembered with the session still open, so the kept copy says "Old Name". The restore
        // then succeeds but leaves the newer configuration alone.
        db.rememberOwnerWorkspace();
        signedInAs("owner@duka.test", "t-1", "New Name"); // edited since, never logged out
        QVERIFY(db.restoreRememberedOwnerWorkspace());
        QCOMPARE(db.tenantConfig().name, QStringLiteral("New Name"));
    }
};

ZUVENIKA_TEST_GUILESS_MAIN(TstOwnerWorkspace)
#include "tst_ownerworkspace.moc"
