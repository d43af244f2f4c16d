// The session launcher: which stored sessions are resumed, when the sign-in window shows, and
// logout followed by a new sign-in.
#include "TestRegistry.h"
#include "SignInFixture.h"
#include "DocumentsPageProbe.h"

#include "app/SessionLauncher.h"
#include "mainwindow/MainWindow.h"
#include "CallLog.h"
#include "core/Clock.h"

#include <QAction>
#include <QApplication>
#include <QScopeGuard>
#include <QTimer>
#include <QDialog>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>

using namespace zuvenika;
using namespace zuvenika::test;

namespace {

void typeAndSignIn(AuthWindow* w, const QString& identifier, const QString& secret)
{
    w->loginIdentifierEdit->setText(identifier);
    w->loginPasswordEdit->setText(secret);
    w->onLoginClicked();
}

} // namespace

class TstSessionLauncher : public QObject
{
    Q_OBJECT

    std::unique_ptr<SignInFixture> f;
    std::unique_ptr<MainWindow> slot;
    std::unique_ptr<SessionLauncher> launcher;
    int signInShown = 0;

    SessionLauncher& makeLauncher(const QString& launchArgument = QString())
    {
        launcher = std::make_unique<SessionLauncher>(&f->whole(), &f->api(), nullptr, &slot, qApp, launchArgument);
        return *launcher;
    }

    // Runs the launcher; when the sign-in window shows, act runs on it (closing it when act is empty).
    bool runWith(const std::function<void(AuthWindow*)>& act = {})
    {
        QPointer<QTimer> watch = SignInFixture::whenSignInShows([this, act](AuthWindow* w) {
            ++signInShown;
            if (act)
                act(w);
            else
                w->reject();
        });
        const bool up = launcher->run();
        delete watch.data(); // a session that was resumed never showed the window
        return up;
    }

    void storeOwnerSession(const QString& token, const QString& verified)
    {
        VaultCore& db = f->store();
        TenantConfig tenant;
        tenant.id = SignInFixture::kTenantId;
        tenant.name = "Duka Bora";
        QVERIFY(db.saveTenantConfig(tenant));
        UserProfile p;
        p.id = "user-1";
        p.tenant_id = SignInFixture::kTenantId;
        p.email = SignInFixture::kOwnerEmail;
        p.role = "owner";
        QVERIFY(db.saveUserProfile(p));
        QVERIFY(db.setAuthToken(token));
        if (!verified.isEmpty())
            QVERIFY(db.setSecret("email_verified:" + SignInFixture::kOwnerEmail, verified));
    }

private slots:
    void init()
    {
        f = std::make_unique<SignInFixture>();
        QVERIFY(f->open());
        signInShown = 0;
    }
    void cleanup()
    {
        slot.reset();
        launcher.reset();
        f.reset();
    }

    void noSessionShowsTheSignInWindow()
    {
        makeLauncher();
        QVERIFY(!runWith());
        QCOMPARE(signInShown, 1);
        QVERIFY(!slot);
    }

    void demoSessionsAreEnded_data()
    {
        QTest::addColumn<QString>("token");
        QTest::addColumn<QString>("tenantId");
        QTest::addColumn<QString>("email");
        QTest::addColumn<bool>("demo");
        QTest::newRow("demo token") << "offline-demo-session-owner" << "t-1" << "owner@duka.test" << true;
        QTest::newRow("nil tenant") << "cloud-token" << "00000000-0000-0000-0000-000000000000" << "owner@duka.test" << true;
        QTest::newRow("demo- tenant") << "cloud-token" << "demo-shop" << "owner@duka.test" << true;
        QTest::newRow("DEMO- tenant is real") << "cloud-token" << "DEMO-shop" << "owner@duka.test" << false;
        // Only the token or the tenant tell a demo session; an address that looks like one does not.
        QTest::newRow("demo-looking address") << "cloud-token" << "t-1" << "demo.owner@duka.test" << false;
    }
    void demoSessionsAreEnded()
    {
        QFETCH(QString, token);
        QFETCH(QString, tenantId);
        QFETCH(QString, email);
        QFETCH(bool, demo);
        VaultCore& db = f->store();
        TenantConfig tenant;
        tenant.id = tenantId;
        QVERIFY(db.saveTenantConfig(tenant));
        UserProfile p;
        p.id = "u";
        p.email = email;
        QVERIFY(db.saveUserProfile(p));
        QVERIFY(db.setAuthToken(token));
        QVERIFY(db.setSecret("email_verified:" + email, "true"));

        makeLauncher();
        QCOMPARE(runWith(), !demo);
        QCOMPARE(signInShown, demo ? 1 : 0);
        if (demo) {
            QVERIFY(db.authToken().isEmpty());
            QCOMPARE(db.getSecret("tenant_config", "gone"), QStringLiteral("gone"));
            QCOMPARE(db.getSecret("user_profile", "gone"), QStringLiteral("gone"));
        } else {
            QVERIFY(slot);
            QVERIFY(slot->isVisible());
            QCOMPARE(db.authToken(), token);
        }
    }

    // What the demo seeding writes is recognised and ended; its address is the reserved demo one.
    void seededDemoWorkspaceIsEnded()
    {
        VaultCore& db = f->store();
        db.seedOfflineDemoWorkspace("owner");
        QVERIFY(db.userProfile().email.endsWith(AuthWindow::demoEmailSuffix()));
        QVERIFY(SessionLauncher::isDemoSession(db.authToken(), db.currentTenantId()));

        makeLauncher();
        QVERIFY(!runWith());
        QCOMPARE(signInShown, 1);
        QVERIFY(db.authToken().isEmpty());
    }

    void ownerSessionNeedsAVerifiedAddress_data()
    {
        QTest::addColumn<QString>("verified");
        QTest::addColumn<bool>("resumed");
        QTest::newRow("verified") << "true" << true;
        QTest::newRow("not verified") << "false" << false;
        QTest::newRow("no marker") << "" << false;
        QTest::newRow("marker TRUE") << "TRUE" << false;
    }
    void ownerSessionNeedsAVerifiedAddress()
    {
        QFETCH(QString, verified);
        QFETCH(bool, resumed);
        storeOwnerSession("cloud-token-9", verified);
        makeLauncher();
        QCOMPARE(runWith(), resumed);
        QCOMPARE(signInShown, resumed ? 0 : 1);
        VaultCore& db = f->store();
        QCOMPARE(db.authToken(), resumed ? QStringLiteral("cloud-token-9") : QString());
        // The profile and the business stay for the verification.
        QCOMPARE(db.userProfile().email, SignInFixture::kOwnerEmail);
        QCOMPARE(db.currentTenantId(), SignInFixture::kTenantId);
    }

    void resumedStaffSessionIsRechecked_data()
    {
        QTest::addColumn<QString>("change"); // what happened to the member since the last run
        QTest::addColumn<bool>("resumed");
        QTest::newRow("still fine") << "" << true;
        QTest::newRow("deleted") << "deleted" << false;
        QTest::newRow("suspended") << "suspended" << false;
        QTest::newRow("card revoked") << "revoked" << false;
        QTest::newRow("PIN removed") << "nopin" << false;
    }
    void resumedStaffSessionIsRechecked()
    {
        QFETCH(QString, change);
        QFETCH(bool, resumed);
        const QString id = f->addStaff("EMP-0007", "8080");
        QVERIFY(!id.isEmpty());
        {
            AuthWindow w(&f->whole(), &f->api());
            QVERIFY(w.tryLocalStaffLogin("EMP-0007", "8080"));
        }
        VaultCore& db = f->store();
        QCOMPARE(db.authToken(), "staff-local-session-" + id);
        StaffMember m;
        for (const StaffMember& s : db.getStaffMembers(SignInFixture::kTenantId))
            if (s.id == id)
                m = s;
        if (change == "deleted") {
            QVERIFY(db.deleteStaffMember(SignInFixture::kTenantId, id));
        } else if (change == "suspended" || change == "revoked") {
            if (change == "suspended")
                m.status = "suspended";
            else
                m.card_revoked = true;
            QVERIFY(db.upsertStaffMember(m, false));
        }
        if (change == "nopin") {
            // A token naming a member who holds no credential at all.
            const QString without = f->addStaff("EMP-0008", QString());
            QVERIFY(!without.isEmpty());
            QVERIFY(db.setAuthToken("staff-local-session-" + without));
        }

        makeLauncher();
        QCOMPARE(runWith(), resumed);
        QCOMPARE(signInShown, resumed ? 0 : 1);
        QCOMPARE(db.authToken().isEmpty(), !resumed);
        if (!resumed)
            QVERIFY(db.activeOperatorStaffId().isEmpty());
    }

    // After a logout the next sign-in, of any kind, opens the same business with its records.
    void logoutAndSignInAgainKeepTheTenant_data()
    {
        QTest::addColumn<QString>("second"); // how the second sign-in goes
        QTest::newRow("cloud again") << "cloud";
        QTest::newRow("owner offline") << "offline";
        QTest::newRow("staff") << "staff";
    }
    void logoutAndSignInAgainKeepTheTenant()
    {
        QFETCH(QString, second);
        // The window asks its startup questions (the setup wizard, the day's shift check-in) on a timer
        // of its own; on a loaded machine that timer can come due before the editor is cancelled, and
        // the question would then wait over the editor for an answer. Both are taken as answered.
        QVERIFY(f->store().setSecret("first_launch_wizard_completed", "true"));
        QVERIFY(f->store().setSecret("last_shift_checkin_date_" + SignInFixture::kTenantId,
                                     Clock::today().toString(QStringLiteral("yyyy-MM-dd"))));
        f->serveOwnerAccount();
        CallLog::clear();
        // Each document editor that shows is counted and cancelled.
        int editors = 0;
        auto* watch = new QTimer(this);
        watch->setInterval(5);
        connect(watch, &QTimer::timeout, watch, [&editors] {
            auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            if (d && !editorType(d).isEmpty()) {
                ++editors;
                d->reject();
            }
        });
        watch->start();
        const auto stopWatch = qScopeGuard([watch] { delete watch; });
        makeLauncher("--new-invoice");
        QVERIFY(runWith([](AuthWindow* w) { typeAndSignIn(w, SignInFixture::kOwnerEmail, SignInFixture::kOwnerPassword); }));
        QCOMPARE(signInShown, 1);
        VaultCore& db = f->store();
        QCOMPARE(db.authToken(), QStringLiteral("cloud-token-1"));
        QCOMPARE(db.currentTenantId(), SignInFixture::kTenantId);
        QVERIFY(slot);
        QTRY_COMPARE(editors, 1);

        // Records of the business, made during the session.
        const QString staffId = f->addStaff("EMP-0011", "4242");
        QVERIFY(!staffId.isEmpty());

        if (second == "offline")
            f->stopServer();
        SignInFixture::whenSignInShows([this, second](AuthWindow* w) {
            ++signInShown;
            if (second == "staff")
                typeAndSignIn(w, "EMP-0011", "4242");
            else
                typeAndSignIn(w, SignInFixture::kOwnerEmail, SignInFixture::kOwnerPassword);
        });
        // Watched, not compared by address: the new window may take the old one's memory.
        QPointer<MainWindow> first = slot.get();
        first->performLogout();
        QTRY_VERIFY_WITH_TIMEOUT(signInShown == 2 && first.isNull() && slot && slot->isVisible(), 10000);

        QCOMPARE(db.currentTenantId(), SignInFixture::kTenantId);
        QCOMPARE(db.tenantConfig().name, QStringLiteral("Duka Bora"));
        bool found = false;
        for (const StaffMember& s : db.getStaffMembers(db.currentTenantId()))
            found = found || s.id == staffId;
        QVERIFY(found);
        if (second == "offline")
            QCOMPARE(db.authToken(), QStringLiteral("local-owner-session-user-1"));
        if (second == "staff")
            QCOMPARE(db.authToken(), "staff-local-session-" + staffId);
        // The launch argument went to the first window only.
        QCOMPARE(editors, 1);
    }

    // "Sign Out" from the menu while a business module waits in its nested loop inside the window:
    // the module is dismissed, the window is deleted only once that run has returned, and the
    // sign-in window shows again.
    void signOutWhileAModuleIsEmbedded()
    {
        storeOwnerSession("local-owner-session-user-1", "true");
        QVERIFY(f->store().setSecret("first_launch_wizard_completed", "true"));
        QVERIFY(f->store().setSecret("active_business_modules", R"(["general","retail_shop"])"));
        QVERIFY(!f->addStaff("EMP-0011", "4242").isEmpty());
        makeLauncher();
        QVERIFY(runWith());
        QPointer<MainWindow> first = slot.get();
        QAction* signOut = nullptr;
        for (QAction* action : first->menuBar()->findChildren<QAction*>())
            if (action->text() == QLatin1String("Sign Out"))
                signOut = action;
        QVERIFY(signOut);

        bool moduleShown = false;
        auto* watch = new QTimer(first);
        watch->setInterval(5);
        connect(watch, &QTimer::timeout, watch, [&moduleShown, watch, first, signOut] {
            for (QDialog* d : first->findChildren<QDialog*>()) {
                if (d->windowTitle() == QStringLiteral("Lipa Pole Pole / Lipa Mdogo Mdogo — Customer Layaway & Installments") && !d->isWindow() && !d->isHidden()) {
                    watch->stop();
                    moduleShown = true;
                    signOut->trigger();
                    // Whatever the sign-out posted is delivered now, still inside the module's
                    // nested loop (as any code there that pumps events would).
                    QCoreApplication::sendPostedEvents();
                    return;
                }
            }
        });
        watch->start();
        SignInFixture::whenSignInShows([this](AuthWindow* w) {
            ++signInShown;
            typeAndSignIn(w, "EMP-0011", "4242");
        });
        first->launchBusinessShortcut(QStringLiteral("layaway"));
        QVERIFY(moduleShown);
        QVERIFY(first); // still here: the launcher is told once the module's run has returned
        QTRY_VERIFY_WITH_TIMEOUT(signInShown == 1 && first.isNull() && slot && slot->isVisible(), 10000);
        QVERIFY(f->store().authToken().startsWith("staff-local-session-"));
    }
};

ZUVENIKA_TEST_MAIN(TstSessionLauncher)
#include "tst_sessionlauncher.moc"
