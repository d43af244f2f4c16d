// The sign-in window and what "Sign In" does, against a cloud stand-in on loopback.
#include "TestRegistry.h"
#include "SignInFixture.h"

#include "core/AppConstants.h"
#include "store/VaultCore.h"
#include "store/VaultDatabase.h"
#include "ui/widgets/SegmentedBar.h"
#include "ui/widgets/SmoothStackedWidget.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include <memory>

using namespace zuvenika;
using namespace zuvenika::test;

namespace {

// Drives an AuthWindow through its widgets, then checks the window, the values left in the store
// and the requests that reached the loopback cloud. Widgets are found by their visible text or
// through the window's own members, and signIn() is the shared path for typing credentials and
// waiting for the outcome. Every test starts from a fresh SignInFixture, so secrets, canned
// replies and request counts do not leak between rows. A test therefore prepares the store and the
// cloud's reply, or stops the cloud, before it calls signIn(), and reads the results afterwards.
QPushButton* buttonWithText(QWidget* root, const QString& text)
{
    // The match is exact, leading spaces included: "  Sign In" is found, "Sign In" is not. With
    // two equal captions the first child found wins.
    for (auto* b : root->findChildren<QPushButton*>())
        if (b->text() == text)
            return b;
    // Several callers click the result without checking it, so a changed caption has to be changed
    // in those calls too, or they work on a null pointer.
    return nullptr;
}

QStringList labelTexts(QWidget* root)
{
    QStringList out;
    // findChildren ignores visibility, so labels on a hidden page or in a collapsed panel are
    // listed as well. That lets one call cover both pages, and lets a missing text prove that a
    // page has not been built yet.
    for (auto* l : root->findChildren<QLabel*>())
        out << l->text();
    return out;
}

// Types the credentials, presses "Sign In" and waits until the window accepted or left the busy state.
bool signIn(AuthWindow& w, const QString& identifier, const QString& password, QSignalSpy& accepted)
{
    // setText replaces what is there, so signIn() can be called repeatedly on one window, as
    // emptyFieldsAsk does.
    w.loginIdentifierEdit->setText(identifier);
    w.loginPasswordEdit->setText(password);
    QTest::mouseClick(buttonWithText(&w, "  Sign In"), Qt::LeftButton);
    // True means the attempt is over, not that it succeeded: a refusal re-enables the stack and
    // also ends the wait, so callers check accepted.count() themselves. An attempt that is
    // answered without going busy passes on the first look. The 8 seconds leave ample room for the
    // fixture's 400 ms transfer timeout.
    return QTest::qWaitFor([&]() { return accepted.count() > 0 || w.tabStack->isEnabled(); }, 8000);
}

} // namespace

// Qt Test runs each private slot as a test, once per row where a matching _data slot exists. The
// windows are locals of the tests and hold pointers into the fixture, so they are gone before
// cleanup() destroys the store and the client.
class TstAuthWindow : public QObject
{
    Q_OBJECT

    std::unique_ptr<SignInFixture> f;

private slots:
    void init()
    {
        f = std::make_unique<SignInFixture>();
        // A failed check in init() makes Qt Test skip the test function, so no test runs on a
        // half-opened fixture.
        QVERIFY(f->open());
    }
    void cleanup() { f.reset(); }

    void layoutAndTexts()
    {
        AuthWindow w(&f->whole(), &f->api());
        // The registration form is built lazily. Without this call its labels would be missing
        // from the list below and its field pointers would still be null.
        w.ensureRegistrationPage();
        QCOMPARE(w.windowTitle(), QString::fromUtf8("Zuvenika Rovez \u2014 Welcome"));
        QCOMPARE(w.minimumSize(), QSize(1020, 665));
        QCOMPARE(w.size(), QSize(1040, 680));

        QCOMPARE(w.tabBar->segmentCount(), 2);
        QCOMPARE(w.tabBar->segmentLabel(0), QStringLiteral("Sign In"));
        QCOMPARE(w.tabBar->segmentLabel(1), QStringLiteral("Create Business"));
        QCOMPARE(w.tabStack->count(), 2);
        QCOMPARE(w.tabStack->currentIndex(), 0); // nothing to resume: opens on "Sign In"

        const QStringList labels = labelTexts(&w);
        for (const char* text : {"Zuvenika Rovez", "BUSINESS & POS PLATFORM", "Run your business smoothly, online or offline.",
                                 "Fast Point of Sale & Receipts", "Works With or Without Internet", "Built for Growing Teams",
                                 "Welcome back", "EMAIL OR STAFF ID", "PASSWORD OR STAFF PIN", "CLOUD SERVER ADDRESS",
                                 "Set up your business", "BUSINESS NAME *", "BUSINESS TYPE", "COUNTRY", "DEFAULT CURRENCY",
                                 "YOUR NAME *", "PHONE NUMBER", "EMAIL ADDRESS *", "PASSWORD *", "CONFIRM PASSWORD *"})
            QVERIFY2(labels.contains(QString::fromUtf8(text)), text);
        for (const char* text : {"  Sign In", "  Forgot / Reset password?", "Connection settings", "  Create Business...",
                                 "  Create Business Account", "Already received a 6-digit verification code? Enter Code", "About"})
            QVERIFY2(buttonWithText(&w, QString::fromUtf8(text)), text);
        QCOMPARE(buttonWithText(&w, "  Sign In")->objectName(), QStringLiteral("PrimaryBtn"));
        QCOMPARE(buttonWithText(&w, "  Create Business Account")->objectName(), QStringLiteral("AccentBtn"));

        // Only the end of the placeholder is pinned; the example address in front of it may change
        // freely.
        QVERIFY(w.loginIdentifierEdit->placeholderText().endsWith(" or EMP-0002"));
        QCOMPARE(w.loginPasswordEdit->echoMode(), QLineEdit::Password);
        QCOMPARE(w.loginPasswordEdit->placeholderText(), QStringLiteral("Account password or Staff PIN"));
        for (QLineEdit* e : {w.registerPasswordEdit, w.confirmPasswordEdit})
            QCOMPARE(e->echoMode(), QLineEdit::Password);
        QCOMPARE(w.registerPasswordEdit->placeholderText(), QStringLiteral("At least 6 characters"));
        QCOMPARE(w.confirmPasswordEdit->placeholderText(), QStringLiteral("Repeat password"));
        QCOMPARE(w.ownerNameEdit->placeholderText(), QStringLiteral("Your Full Name"));

        // The server panel starts hidden, toggles, and shows the client's address.
        QVERIFY(w.serverPanel->isHidden());
        // The field holds the address in use, here the loopback one set by the fixture, while the
        // placeholder shows the built-in default. The two differ in this test, so mixing them up
        // would fail.
        QCOMPARE(w.serverUrlEdit->text(), f->api().baseUrl());
        QCOMPARE(w.serverUrlEdit->placeholderText(), ApiClient::defaultBaseUrl());
        auto* toggle = buttonWithText(&w, "Connection settings");
        toggle->click();
        // isHidden() reads the panel's own hidden flag. isVisible() would be false throughout,
        // because this window is never shown.
        QVERIFY(!w.serverPanel->isHidden());
        toggle->click();
        QVERIFY(w.serverPanel->isHidden());

        // Pickers.
        QCOMPARE(w.businessTypeCombo->count(), 4);
        QCOMPARE(w.businessTypeCombo->itemText(0), QStringLiteral("Retail Shop / Supermarket"));
        // Item data carries the code that is stored and compared, and the item text is what the
        // user reads. resumeRegistrationPrefill relies on the same codes.
        QCOMPARE(w.businessTypeCombo->itemData(3).toString(), QStringLiteral("manufacturing"));
        QCOMPARE(w.countryCombo->count(), 50);
        QCOMPARE(w.countryCombo->itemText(0), QStringLiteral("Kenya (KE)"));
        QCOMPARE(w.countryCombo->itemData(0).toString(), QStringLiteral("KE"));
        QCOMPARE(w.currencyCombo->count(), 44); // the supported codes, ZWG included
        QCOMPARE(w.currencyCombo->currentText(), QStringLiteral("KES"));
        // The line can carry text sent by the server, so markup in it must not be rendered;
        // serverTextsShowAsPlainText checks this with a real reply.
        QCOMPARE(w.statusLabel->textFormat(), Qt::PlainText);
    }

    // The form of page 1 is built after the first paint, or earlier when page 1 is opened.
    void registrationPageComesWhenNeeded_data()
    {
        QTest::addColumn<QString>("trigger");
        QTest::newRow("first paint") << "paint";
        QTest::newRow("tab bar") << "tab";
        QTest::newRow("Create Business...") << "button";
    }
    void registrationPageComesWhenNeeded()
    {
        QFETCH(QString, trigger);
        AuthWindow w(&f->whole(), &f->api());
        // A null field pointer marks the form as not built, yet the stack already counts two
        // pages, so index 1 is valid before the form exists.
        QVERIFY(!w.businessNameEdit);
        QCOMPARE(w.tabStack->count(), 2);
        QVERIFY(!labelTexts(&w).contains("Set up your business"));
        if (trigger == "paint") {
            w.show();
            QVERIFY(QTest::qWaitForWindowExposed(&w));
            // The build follows the first paint through the event loop, so it has to be waited
            // for. The page shown must stay "Sign In" while that happens.
            QTRY_VERIFY(w.businessNameEdit);
            QCOMPARE(w.tabStack->currentIndex(), 0);
        } else {
            if (trigger == "tab")
                w.tabBar->setCurrentIndex(1);
            else
                buttonWithText(&w, "  Create Business...")->click();
            // No waiting here: opening page 1 must build the form within the same call, or code
            // that runs right after the switch would meet null fields. Only the stack's index may
            // follow later, hence the retrying check below.
            QVERIFY(w.businessNameEdit);
            QTRY_COMPARE(w.tabStack->currentIndex(), 1);
        }
        QVERIFY(labelTexts(&w).contains("Set up your business"));
        QVERIFY(buttonWithText(&w, "  Create Business Account"));
        QCOMPARE(w.countryCombo->currentText(), QStringLiteral("Kenya (KE)"));
        QCOMPARE(w.currencyCombo->currentText(), QStringLiteral("KES"));
        // isVisibleTo() asks whether the field would show if its page did, so it also works in the
        // rows where the window is never shown.
        QVERIFY(w.registerPasswordEdit->isVisibleTo(w.tabStack->widget(1)));
        // A QPointer turns null if its object is deleted, so the comparison below fails whether a
        // second build replaces the old field or adds another beside it.
        const QPointer<QLineEdit> built = w.businessNameEdit;
        w.ensureRegistrationPage(); // built once
        QCOMPARE(w.businessNameEdit, built.data());
        // Business type, country and currency make three; a form built twice would give more.
        QCOMPARE(w.findChildren<QComboBox*>().size(), 3);
    }

    void countryPicksItsCurrency_data()
    {
        QTest::addColumn<QString>("country");
        QTest::addColumn<QString>("currency");
        // Zimbabwe picks USD although ZWG is among the offered currencies, so the default is not
        // simply the national code. Senegal and Germany cover currencies shared by several
        // countries.
        QTest::newRow("Zimbabwe") << "ZW" << "USD";
        QTest::newRow("Senegal") << "SN" << "XOF";
        QTest::newRow("Uganda") << "UG" << "UGX";
        QTest::newRow("Germany") << "DE" << "EUR";
    }
    void countryPicksItsCurrency()
    {
        QFETCH(QString, country);
        QFETCH(QString, currency);
        AuthWindow w(&f->whole(), &f->api());
        w.ensureRegistrationPage();
        // Setting the index from code emits currentIndexChanged but not activated, so the currency
        // has to follow programmatic changes too. An unknown country would give index -1 and leave
        // nothing selected.
        w.countryCombo->setCurrentIndex(w.countryCombo->findData(country));
        QCOMPARE(w.currencyCombo->currentText(), currency);
    }

    void tabsAndMessageLine()
    {
        AuthWindow w(&f->whole(), &f->api());
        w.setBusy(false, "Some message");
        // A message with busy off is styled as an error, and one with busy on gets the progress
        // colour checked further down.
        QVERIFY(w.statusLabel->styleSheet().contains("#EF4444"));
        w.tabBar->setCurrentIndex(1);
        QTRY_COMPARE(w.tabStack->currentIndex(), 1);
        QVERIFY(w.statusLabel->text().isEmpty()); // switching clears it
        w.setBusy(true, "Working");
        // Busy locks the pages but leaves the tab bar usable. signIn() polls this same flag to
        // learn that an attempt has ended.
        QVERIFY(!w.tabStack->isEnabled());
        QVERIFY(w.tabBar->isEnabled());
        QVERIFY(w.statusLabel->styleSheet().contains("#4F46E5"));
        w.setBusy(false, "");
        QVERIFY(w.tabStack->isEnabled());

        // "Create Business..." goes to the registration page.
        w.tabBar->setCurrentIndex(0);
        QTRY_COMPARE(w.tabStack->currentIndex(), 0);
        buttonWithText(&w, "  Create Business...")->click();
        QCOMPARE(w.tabBar->currentIndex(), 1);
        QTRY_COMPARE(w.tabStack->currentIndex(), 1);
    }

    void resumeRegistrationPrefill_data()
    {
        QTest::addColumn<QString>("profileEmail");
        QTest::addColumn<QString>("tenantEmail");
        QTest::addColumn<QString>("verified");
        QTest::addColumn<QString>("tenantId");
        QTest::addColumn<bool>("prefilled");
        QTest::addColumn<bool>("builtAhead"); // built before the store was there, as the start-up does
        QTest::newRow("unverified owner") << "  Pending@Shop.test " << "" << "false" << "t-1" << true << false;
        // The verified marker is compared exactly: "TRUE" still counts as unverified and the form
        // is prefilled, while "true" in a later row stops it.
        QTest::newRow("marker TRUE is not true") << "pending@shop.test" << "" << "TRUE" << "t-1" << true << false;
        QTest::newRow("tenant e-mail drives it") << "" << "pending@shop.test" << "" << "t-1" << true << false;
        QTest::newRow("verified") << "pending@shop.test" << "" << "true" << "t-1" << false << false;
        // This row differs from the prefilled ones in its address alone, and the capitals show
        // that the demo prefix is recognised in any case.
        QTest::newRow("demo address") << "DEMO.owner@shop.test" << "" << "" << "t-1" << false << false;
        QTest::newRow("demo tenant") << "pending@shop.test" << "" << "" << "00000000-0000-0000-0000-000000000000" << false
                                     << false;
        QTest::newRow("no at sign") << "EMP-0004" << "" << "" << "t-1" << false << false;
        QTest::newRow("unverified owner, built ahead") << "  Pending@Shop.test " << "" << "false" << "t-1" << true << true;
        QTest::newRow("verified, built ahead") << "pending@shop.test" << "" << "true" << "t-1" << false << true;
    }
    void resumeRegistrationPrefill()
    {
        QFETCH(QString, profileEmail);
        QFETCH(QString, tenantEmail);
        QFETCH(QString, verified);
        QFETCH(QString, tenantId);
        QFETCH(bool, prefilled);
        QFETCH(bool, builtAhead);
        VaultDatabase& db = f->whole();
        TenantConfig tenant;
        tenant.id = tenantId;
        // The stored values are left untidy so that the checks at the end cover the clean-up: "
        // Duka Bora " becomes "Duka Bora", "ug" selects "UG" and "WHOLESALE" selects "wholesale".
        tenant.name = " Duka Bora ";
        tenant.email = tenantEmail;
        tenant.phone = "+256700000002";
        tenant.country_code = "ug";
        tenant.base_currency = "XYZ"; // not offered: the country's currency stays
        tenant.business_type = "WHOLESALE";
        QVERIFY(db.saveTenantConfig(tenant));
        UserProfile profile;
        profile.name = "Pat Pending";
        profile.email = profileEmail;
        QVERIFY(db.saveUserProfile(profile));
        // An empty column means that no marker is written at all, which must count as unverified
        // just as "false" does.
        if (!verified.isEmpty())
            QVERIFY(db.setSecret("email_verified:pending@shop.test", verified));

        std::unique_ptr<AuthWindow> made =
            builtAhead ? std::make_unique<AuthWindow>() : std::make_unique<AuthWindow>(&db, &f->api());
        // attach() has to catch up on everything the two-argument constructor does, the server
        // address and the prefill included, so both ways share the checks below.
        if (builtAhead)
            made->attach(&db, &f->api());
        AuthWindow& w = *made;
        QCOMPARE(w.serverUrlEdit->text(), f->api().baseUrl());
        // Compared without retrying: a window that resumes a registration must be on the right
        // page as soon as it is made, with no transition to wait for.
        QCOMPARE(w.tabStack->currentIndex(), prefilled ? 1 : 0);
        QCOMPARE(w.tabBar->currentIndex(), prefilled ? 1 : 0);
        if (!prefilled) {
            // Nothing has built the form in these rows, so registerEmailEdit would be null without
            // this call. The prefilled rows skip it, because there the window must have built the
            // form itself.
            w.ensureRegistrationPage();
            QVERIFY(w.registerEmailEdit->text().isEmpty());
            return;
        }
        const QString expected = profileEmail.isEmpty() ? tenantEmail.trimmed() : profileEmail.trimmed();
        QCOMPARE(w.loginIdentifierEdit->text(), expected);
        QCOMPARE(w.registerEmailEdit->text(), expected);
        QCOMPARE(w.businessNameEdit->text(), QStringLiteral("Duka Bora"));
        QCOMPARE(w.ownerNameEdit->text(), QStringLiteral("Pat Pending"));
        QCOMPARE(w.phoneEdit->text(), QStringLiteral("+256700000002"));
        QCOMPARE(w.countryCombo->currentData().toString(), QStringLiteral("UG"));
        QCOMPARE(w.currencyCombo->currentText(), QStringLiteral("UGX"));
        QCOMPARE(w.businessTypeCombo->currentData().toString(), QStringLiteral("wholesale"));
    }

    void emptyFieldsAsk()
    {
        AuthWindow w(&f->whole(), &f->api());
        QSignalSpy accepted(&w, &QDialog::accepted);
        // An identifier made of spaces counts as empty, so the password "x" does not help. The
        // second attempt covers the opposite gap.
        QVERIFY(signIn(w, "  ", "x", accepted));
        QCOMPARE(w.statusLabel->text(), QStringLiteral("Please enter your email or Staff ID and password/PIN."));
        QVERIFY(signIn(w, "owner@duka.test", "", accepted));
        QCOMPARE(w.statusLabel->text(), QStringLiteral("Please enter your email or Staff ID and password/PIN."));
        QCOMPARE(f->server().requestCount(), 0);
        // Return signs in from either field.
        w.loginIdentifierEdit->setText("EMP-9");
        w.loginPasswordEdit->setText("1");
        for (QLineEdit* field : {w.loginIdentifierEdit, w.loginPasswordEdit}) {
            // Clearing the line first keeps the second field from passing on the message left by
            // the first.
            w.statusLabel->clear();
            QTest::keyClick(field, Qt::Key_Return);
            // Read right after the key press, with no wait: an identifier without "@" is settled
            // against the local store, and this store has no staff.
            QVERIFY(w.statusLabel->text().startsWith("Invalid Staff ID or PIN."));
        }
    }

    void cloudSignIn_data()
    {
        QTest::addColumn<QJsonObject>("payload");
        QTest::addColumn<QString>("tenantId");
        QJsonObject byId = SignInFixture::sessionPayload();
        QTest::newRow("handshake id") << byId << SignInFixture::kTenantId;
        QJsonObject byTenant = SignInFixture::sessionPayload();
        // The handshake has no id of its own here, so it must come from the nested tenant object,
        // and the JSON number 42 must become the text "42".
        byTenant["handshake"] = QJsonObject{{"tenant", QJsonObject{{"id", 42}}}, {"name", "Numeric"}};
        QTest::newRow("numeric tenant id in tenant object") << byTenant << QStringLiteral("42");
    }
    void cloudSignIn()
    {
        QFETCH(QJsonObject, payload);
        QFETCH(QString, tenantId);
        f->server().setReply("/auth/login", LoopbackHttpServer::Reply::json(200, payload));
        VaultDatabase& db = f->whole();
        // An old sync mark for the tenant about to sign in; a cloud sign-in has to blank it, as
        // checked below.
        QVERIFY(db.setSecret("last_sync_at:" + tenantId, "2026-01-01T00:00:00.000Z"));

        AuthWindow w(&db, &f->api());
        // Trailing slashes must be stripped before the address is used and saved; the stored value
        // is later compared with the bare address.
        w.serverUrlEdit->setText(f->server().baseUrl() + "///");
        QSignalSpy accepted(&w, &QDialog::accepted);
        QSignalSpy changed(&db, &VaultCore::dataChanged);
        QVERIFY(signIn(w, "  Owner@Duka.TEST ", SignInFixture::kOwnerPassword, accepted));
        QCOMPARE(accepted.count(), 1);

        const auto* req = f->server().lastRequest("/auth/login");
        QVERIFY(req);
        QCOMPARE(req->method, QByteArray("POST"));
        // The identifier is trimmed but keeps its capitals on the way out. What is stored
        // afterwards is the lower-case address from the server's reply.
        QCOMPARE(req->json().value("email").toString(), QStringLiteral("Owner@Duka.TEST"));
        QCOMPARE(req->json().value("password").toString(), SignInFixture::kOwnerPassword); // as typed
        QVERIFY(!req->hasHeader("Authorization"));

        QCOMPARE(db.getSecret("api_base_url"), f->server().baseUrl());
        QCOMPARE(db.authToken(), QStringLiteral("cloud-token-1"));
        QCOMPARE(db.currentTenantId(), tenantId);
        QCOMPARE(db.userProfile().tenant_id, tenantId);
        QCOMPARE(db.userProfile().email, SignInFixture::kOwnerEmail);
        // The default "unset" tells a blanked entry from a missing one: the key must still be
        // there, with an empty value.
        QCOMPARE(db.getSecret("last_sync_at:" + tenantId, "unset"), QString());
        QCOMPARE(db.getSecret("local_owner_email"), SignInFixture::kOwnerEmail);
        QCOMPARE(db.getSecret("email_verified:" + SignInFixture::kOwnerEmail), QStringLiteral("true"));
        const QString digest = db.getSecret("local_owner_pass_hash");
        QVERIFY(digest.startsWith("PBKDF2:")); // salted, never a bare digest of the password
        QVERIFY(CryptoVault::verifyPin(SignInFixture::kOwnerPassword, digest));
        // The password begins with a space, so a digest made from trimmed input would pass here
        // and is caught.
        QVERIFY(!CryptoVault::verifyPin(QString(SignInFixture::kOwnerPassword).trimmed(), digest));
        QVERIFY(changed.count() >= 1);
    }

    void replyWithoutTokenIsRefused()
    {
        QJsonObject payload = SignInFixture::sessionPayload();
        payload.remove("token");
        f->server().setReply("/auth/login", LoopbackHttpServer::Reply::json(200, payload));
        VaultDatabase& db = f->whole();
        // An earlier session makes a partial write visible: the reply must be rejected before the
        // token, the remembered owner or the tenant configuration is touched.
        QVERIFY(db.setAuthToken("previous-token"));
        AuthWindow w(&db, &f->api());
        QSignalSpy accepted(&w, &QDialog::accepted);
        QVERIFY(signIn(w, SignInFixture::kOwnerEmail, SignInFixture::kOwnerPassword, accepted));
        QCOMPARE(accepted.count(), 0);
        QVERIFY(w.statusLabel->text().contains("no session token"));
        QCOMPARE(db.authToken(), QStringLiteral("previous-token"));
        QCOMPARE(db.getSecret("local_owner_email", "unset"), QStringLiteral("unset"));
        QCOMPARE(db.getSecret("tenant_config", "unset"), QStringLiteral("unset"));
        // The same payload handed in directly must also report failure, so the check sits in the
        // ingest step and not just in the network path.
        QVERIFY(!w.ingestAuthPayload(payload));
    }

    // The remembered owner signs in offline only when no HTTP reply came back.
    void offlineOwnerFallback_data()
    {
        QTest::addColumn<QString>("cloud"); // "silent", "down", "401", "500"
        QTest::addColumn<bool>("localSession");
        QTest::addColumn<bool>("digestKept");
        QTest::newRow("no answer") << "silent" << true << true;
        QTest::newRow("nobody listening") << "down" << true << true;
        QTest::newRow("credentials refused") << "401" << false << false;
        QTest::newRow("server error") << "500" << false << true;
    }
    void offlineOwnerFallback()
    {
        QFETCH(QString, cloud);
        QFETCH(bool, localSession);
        QFETCH(bool, digestKept);
        f->rememberOwner();
        if (cloud == "silent")
            f->server().setReply("/auth/login", LoopbackHttpServer::Reply::noAnswer());
        else if (cloud == "401")
            f->server().setReply("/auth/login", LoopbackHttpServer::Reply::json(401, {{"message", "Wrong password."}}));
        else if (cloud == "500")
            f->server().setReply("/auth/login", LoopbackHttpServer::Reply::json(500, {{"error", "Database is down"}}));
        AuthWindow w(&f->whole(), &f->api());
        // Stopping destroys the server object, so f->server() must not be used after this; the
        // checks below read the store and the window instead.
        if (cloud == "down")
            f->stopServer();

        QSignalSpy accepted(&w, &QDialog::accepted);
        // The capitals in the address must not matter when it is matched with the remembered
        // owner; the password still has to be exact.
        QVERIFY(signIn(w, "OWNER@duka.test", SignInFixture::kOwnerPassword, accepted));
        VaultDatabase& db = f->whole();
        QCOMPARE(accepted.count(), localSession ? 1 : 0);
        if (localSession) {
            // The local token is a fixed prefix plus the remembered profile's id, "user-1" here,
            // which sets it apart from a token issued by the cloud.
            QCOMPARE(db.authToken(), QStringLiteral("local-owner-session-user-1"));
            QCOMPARE(db.currentTenantId(), SignInFixture::kTenantId); // the owner's own workspace
            QCOMPARE(db.tenantConfig().name, QStringLiteral("Duka Bora"));
        } else {
            QVERIFY(db.authToken().isEmpty());
            // The two refusals carry their text under different keys, "message" for 401 and
            // "error" for 500, and both must reach the user.
            QCOMPARE(w.statusLabel->text(), cloud == "401" ? QStringLiteral("Wrong password.") : QStringLiteral("Database is down"));
        }
        // A 401 is a verdict on the credentials, so the digest goes and the old password cannot be
        // used offline later. A 500 or no answer says nothing about them, so the digest stays.
        QCOMPARE(!db.getSecret("local_owner_pass_hash").isEmpty(), digestKept);
    }

    void offlineOwnerNeedsTheRightPassword()
    {
        f->rememberOwner();
        f->stopServer();
        AuthWindow w(&f->whole(), &f->api());
        QSignalSpy accepted(&w, &QDialog::accepted);
        // Trimming drops the leading space that belongs to the password, so the offline check must
        // refuse it just as the cloud would.
        QVERIFY(signIn(w, SignInFixture::kOwnerEmail, QString(SignInFixture::kOwnerPassword).trimmed(), accepted));
        QCOMPARE(accepted.count(), 0);
        QVERIFY(!w.statusLabel->text().isEmpty());
        QVERIFY(f->store().authToken().isEmpty());
    }

    void olderUnsaltedDigestIsUpgraded()
    {
        f->rememberOwner(CryptoVault::sha256Hex(QString(SignInFixture::kOwnerPassword).toUtf8()));
        // With the cloud gone, the new digest can come only from the offline path; a cloud sign-in
        // would write a PBKDF2 digest by itself and prove nothing about the upgrade.
        f->stopServer();
        AuthWindow w(&f->whole(), &f->api());
        QSignalSpy accepted(&w, &QDialog::accepted);
        QVERIFY(signIn(w, SignInFixture::kOwnerEmail, SignInFixture::kOwnerPassword, accepted));
        QCOMPARE(accepted.count(), 1);
        const QString digest = f->store().getSecret("local_owner_pass_hash");
        QVERIFY(digest.startsWith("PBKDF2:"));
        QVERIFY(CryptoVault::verifyPin(SignInFixture::kOwnerPassword, digest));
    }

    void staffSignIn_data()
    {
        QTest::addColumn<QString>("identifier");
        QTest::addColumn<QString>("pin");
        QTest::addColumn<bool>("signedIn");
        // Staff entries are forgiving where the owner's password is not: both values are trimmed
        // and the ID matches in any case.
        QTest::newRow("ID and PIN, spaces trimmed") << "  emp-0002 " << " 6947 " << true;
        QTest::newRow("wrong PIN") << "EMP-0002" << "1111" << false;
        QTest::newRow("unknown ID") << "EMP-0099" << "6947" << false;
    }
    void staffSignIn()
    {
        QFETCH(QString, identifier);
        QFETCH(QString, pin);
        QFETCH(bool, signedIn);
        const QString id = f->addStaff("EMP-0002", "6947");
        QVERIFY(!id.isEmpty());
        AuthWindow w(&f->whole(), &f->api());
        QSignalSpy accepted(&w, &QDialog::accepted);
        QVERIFY(signIn(w, identifier, pin, accepted));
        QCOMPARE(f->server().requestCount(), 0); // no "@": nothing goes to the cloud
        VaultDatabase& db = f->whole();
        QCOMPARE(accepted.count(), signedIn ? 1 : 0);
        if (!signedIn) {
            // A wrong PIN and an unknown ID give the same opening words, so the message does not
            // tell which of the two was wrong.
            QVERIFY(w.statusLabel->text().startsWith("Invalid Staff ID or PIN."));
            QVERIFY(db.authToken().isEmpty());
            return;
        }
        // The token and the operator use the record's generated id, not the employee ID typed at
        // the window.
        QCOMPARE(db.authToken(), "staff-local-session-" + id);
        QCOMPARE(db.activeOperatorStaffId(), id);
        const UserProfile p = db.userProfile();
        QCOMPARE(p.id, "staff:" + id);
        QCOMPARE(p.tenant_id, SignInFixture::kTenantId);
        QCOMPARE(p.email, QStringLiteral("EMP-0002")); // no e-mail on the record
        QCOMPARE(p.role, QStringLiteral("Cashier"));
        QCOMPARE(p.branch_name, QStringLiteral("Main Street"));
        QCOMPARE(db.currentTenantId(), SignInFixture::kTenantId);
        // No business is stored in this test, so the session falls back to a placeholder name;
        // staffSignInKeepsTheStoredBusiness covers the other case.
        QCOMPARE(db.tenantConfig().name, QStringLiteral("My Business"));
    }

    void staffWithEmailSignsInAfterTheCloudRefuses()
    {
        const QString id = f->addStaff("EMP-0003", "2468", [](StaffMember& m) { m.email = "cashier@duka.test"; });
        // An identifier with "@" goes to the cloud first, and a 401 there must not end the attempt
        // while a local staff record can still match. The count of one below also rules out a
        // retry.
        f->server().setReply("/auth/login", LoopbackHttpServer::Reply::json(401, {{"message", "No such account"}}));
        AuthWindow w(&f->whole(), &f->api());
        QSignalSpy accepted(&w, &QDialog::accepted);
        QVERIFY(signIn(w, "cashier@duka.test", "2468", accepted));
        QCOMPARE(f->server().requestCount("/auth/login"), 1);
        QCOMPARE(accepted.count(), 1);
        QCOMPARE(f->store().authToken(), "staff-local-session-" + id);
    }

    void staffSignInKeepsTheStoredBusiness()
    {
        f->rememberOwner();
        const QString id = f->addStaff("EMP-0005", "1357");
        VaultDatabase& db = f->whole();
        // This drops the current session but not the remembered owner's configuration, which is
        // where the business name and phone must come from at the next staff sign-in.
        db.clearSession(); // signed out: no tenant configuration is current
        AuthWindow w(&db, &f->api());
        QSignalSpy accepted(&w, &QDialog::accepted);
        QVERIFY(signIn(w, "EMP-0005", "1357", accepted));
        QCOMPARE(accepted.count(), 1);
        QCOMPARE(db.currentTenantId(), SignInFixture::kTenantId);
        QCOMPARE(db.tenantConfig().name, QStringLiteral("Duka Bora")); // not a blank "My Business"
        QCOMPARE(db.tenantConfig().phone, QStringLiteral("+254700000001"));
    }

    void serverTextsShowAsPlainText()
    {
        f->server().setReply("/auth/login",
                             LoopbackHttpServer::Reply::json(403, {{"message", "<b>Suspended</b> <a href='x'>pay</a>"}}));
        AuthWindow w(&f->whole(), &f->api());
        QSignalSpy accepted(&w, &QDialog::accepted);
        // This address matches no remembered owner and no staff record, so no local sign-in can
        // replace the server's answer and its text is shown as received.
        QVERIFY(signIn(w, "someone@else.test", "pw", accepted));
        QCOMPARE(w.statusLabel->text(), QStringLiteral("<b>Suspended</b> <a href='x'>pay</a>"));
        QCOMPARE(w.statusLabel->textFormat(), Qt::PlainText);
    }

    void unsafeServerAddressIsRefused()
    {
        AuthWindow w(&f->whole(), &f->api());
        // A plain http address on a remote host must be turned down before it is saved or used,
        // since the password would travel unencrypted.
        w.serverUrlEdit->setText("http://cloud.example.test/zuvenika/api");
        QSignalSpy accepted(&w, &QDialog::accepted);
        QVERIFY(signIn(w, SignInFixture::kOwnerEmail, "pw", accepted));
        QCOMPARE(accepted.count(), 0);
        QVERIFY(w.statusLabel->text().contains("https://"));
        QCOMPARE(f->store().getSecret("api_base_url"), f->server().baseUrl()); // unchanged
    }
};

// The moc file is included below because the Q_OBJECT class is defined in this .cpp; without it
// the class's meta-object would be missing at link time.
ZUVENIKA_TEST_MAIN(TstAuthWindow)
#include "tst_authwindow.moc"
