// The password reset dialog: the reset code and the new password through the cloud stand-in, and
// the offline reset that the backup passphrase confirms.
#include "TestRegistry.h"
#include "SignInFixture.h"

#include "app/PasswordResetDialog.h"
#include "core/Clock.h"
#include "store/VaultDatabase.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

using namespace zuvenika;
using namespace zuvenika::test;

namespace {

using Reply = LoopbackHttpServer::Reply;

// Ends in a space and holds inner ones, so a trim anywhere on its way would show: cloudReset
// compares it exactly in the request, in the stored digest and in the sign-in field.
const QString kNewPassword = QStringLiteral("New pass 9 ");

// Opens the dialog from the sign-in page and runs script inside it; false when it never showed.
bool inResetDialog(AuthWindow& w, const std::function<void(PasswordResetDialog*)>& script)
{
    return SignInFixture::inModal<PasswordResetDialog>([&] { w.onForgotPasswordClicked(); }, script);
}

// Only sets the fields and sends nothing. The two password defaults are equal, so a caller that
// leaves them out gets past the mismatch check. setText replaces the old text, which lets one open
// dialog be filled again for another attempt.
void fill(PasswordResetDialog* d, const QString& email, const QString& code, const QString& password = kNewPassword,
          const QString& confirm = kNewPassword)
{
    d->emailEdit->setText(email);
    d->codeEdit->setText(code);
    d->newPasswordEdit->setText(password);
    d->confirmPasswordEdit->setText(confirm);
}

// True once the dialog has closed or its button is enabled again, false after 8 seconds. It does
// not tell success from refusal; callers look at isVisible() for that. The wait counts on the
// click having disabled the button before mouseClick returns, because a button still enabled ends
// it at once.
bool pressReset(PasswordResetDialog* d)
{
    QTest::mouseClick(d->resetButton, Qt::LeftButton);
    return QTest::qWaitFor([d] { return !d->isVisible() || d->resetButton->isEnabled(); }, 8000);
}

} // namespace

// Drives the real reset dialog from a real sign-in window, with a fresh fixture for each test and
// each data row. Tests with a _data twin run once per row. The checks look at three places: what
// the server received, what the store kept, and what the dialog or the sign-in window says
// afterwards.
class TstPasswordReset : public QObject
{
    Q_OBJECT

    std::unique_ptr<SignInFixture> f;
    // Valid only between init() and cleanup(), since it dereferences the fixture; a reference kept
    // longer would dangle.
    VaultDatabase& db() { return f->whole(); }

    // An owner account that exists on this computer, with a business phone and, when given, a
    // backup passphrase.
    void localOwner(const QString& passphrase)
    {
        f->rememberOwner();
        // Reads the stored configuration back and changes one field, so the rest of the owner's
        // business stays as it was.
        TenantConfig t = TenantConfig::fromStoredJson(db().getSecret("local_owner_tenant_config"));
        t.phone = "+254 700 123 456";
        // A failing QVERIFY here leaves only this helper. The test is marked as failed, but the
        // caller carries on with its next line.
        QVERIFY(db().saveTenantConfig(t));
        if (!passphrase.isEmpty())
            QVERIFY(db().setSecret("backup_passphrase", passphrase));
    }

private slots:
    void init()
    {
        f = std::make_unique<SignInFixture>();
        QVERIFY(f->open());
    }
    void cleanup()
    {
        // The fixed time outlives the fixture, so it is cleared here, where Qt Test also comes
        // after a failed check. Otherwise the tests after offlineResetBacksOff would run at its
        // frozen time.
        Clock::clearFixedNow();
        f.reset();
    }

    void layout()
    {
        AuthWindow w(&db(), &f->api());
        // The spaces around the ID must be gone when the dialog takes it over as its address.
        w.loginIdentifierEdit->setText("  EMP-0002 ");
        // Checks inside the script return from the lambda only. After a failure there, the lines
        // below the call still run.
        QVERIFY(inResetDialog(w, [](PasswordResetDialog* d) {
            QCOMPARE(d->windowTitle(), QString::fromUtf8("Reset Account Password \u2014 Zuvenika Rovez"));
            QCOMPARE(d->emailEdit->text(), QStringLiteral("EMP-0002"));
            QCOMPARE(d->sendButton->text(), QStringLiteral("  Send 6-Digit Reset Code to Email / SMS"));
            QCOMPARE(d->codeEdit->placeholderText(), QStringLiteral("Enter 6-digit verification code (e.g. 482910)"));
            QCOMPARE(d->newPasswordEdit->echoMode(), QLineEdit::Password);
            QCOMPARE(d->confirmPasswordEdit->echoMode(), QLineEdit::Password);
            QCOMPARE(d->resetButton->objectName(), QStringLiteral("PrimaryBtn"));
            QVERIFY(d->statusLine->isHidden());
            // The at-sign test turns a staff ID away.
            QTest::mouseClick(d->sendButton, Qt::LeftButton);
            QCOMPARE(d->statusLine->text(), QStringLiteral("Please enter your valid registered email address."));
            QVERIFY(d->statusLine->isVisible());
        }));
        QCOMPARE(f->server().requestCount(), 0);
    }

    // The message column is the exact text of the status line. The first row carries markup, which
    // must appear as typed characters; the PlainText check in sendCode belongs to it. The second
    // row has an empty body, so the dialog's own sentence is expected.
    void sendCode_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QJsonObject>("body");
        QTest::addColumn<QString>("message");
        QTest::addColumn<bool>("error");
        QTest::newRow("sent, with the cloud's words") << 200 << QJsonObject{{"message", "<i>Code sent</i> by SMS"}}
                                                      << "<i>Code sent</i> by SMS" << false;
        QTest::newRow("sent, no words") << 200 << QJsonObject{}
                                        << "A 6-digit reset code has been sent to your email and SMS." << false;
        QTest::newRow("unknown address") << 404 << QJsonObject{{"message", "No account with that email."}}
                                         << "No account with that email." << true;
    }
    void sendCode()
    {
        QFETCH(int, status);
        QFETCH(QJsonObject, body);
        QFETCH(QString, message);
        QFETCH(bool, error);
        f->server().setReply("/auth/forgot-password", Reply::json(status, body));
        AuthWindow w(&db(), &f->api());
        QVERIFY(inResetDialog(w, [&](PasswordResetDialog* d) {
            d->emailEdit->setText("  Owner@Duka.test ");
            QTest::mouseClick(d->sendButton, Qt::LeftButton);
            // Looked at before any waiting, while the request is still under way. Once the reply
            // is handled the button is enabled again, under its Resend label.
            QCOMPARE(d->sendButton->isEnabled(), false);
            QCOMPARE(d->sendButton->text(), QStringLiteral("  Sending reset code..."));
            QVERIFY(QTest::qWaitFor([d] { return d->sendButton->isEnabled(); }, 8000));
            QCOMPARE(d->sendButton->text(), QStringLiteral("  Resend 6-Digit Reset Code"));
            QCOMPARE(d->statusLine->text(), message);
            QCOMPARE(d->statusLine->textFormat(), Qt::PlainText);
            // Compared with the flag, so the check works both ways: red must be there for an error
            // and absent after a success.
            QCOMPARE(d->statusLine->styleSheet().contains("#DC2626"), error);
        }));
        const auto* req = f->server().lastRequest("/auth/forgot-password");
        QVERIFY(req);
        // The whole object is compared, so an extra field would fail too. The outer spaces are
        // trimmed and the capitals are kept.
        QCOMPARE(req->json(), (QJsonObject{{"email", "Owner@Duka.test"}}));
    }

    // Each row breaks one rule. A code of two spaces counts as no code, and an address without an
    // at sign gets the same message. "12345" has five characters, one short of the limit, and
    // "secreT" differs from "secret" only in the case of its last letter.
    void checksBeforeSending_data()
    {
        QTest::addColumn<QString>("email");
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("password");
        QTest::addColumn<QString>("confirm");
        QTest::addColumn<QString>("message");
        const QString both = "Please enter both your email address and the 6-digit reset code.";
        QTest::newRow("no code") << "a@b.test" << "  " << "secret" << "secret" << both;
        QTest::newRow("staff id") << "EMP-1" << "123456" << "secret" << "secret" << both;
        QTest::newRow("short password") << "a@b.test" << "123456" << "12345" << "12345"
                                        << "New password must be at least 6 characters.";
        QTest::newRow("mismatch") << "a@b.test" << "123456" << "secret" << "secreT" << "New passwords do not match.";
    }
    void checksBeforeSending()
    {
        QFETCH(QString, email);
        QFETCH(QString, code);
        QFETCH(QString, password);
        QFETCH(QString, confirm);
        QFETCH(QString, message);
        AuthWindow w(&db(), &f->api());
        QVERIFY(inResetDialog(w, [&](PasswordResetDialog* d) {
            fill(d, email, code, password, confirm);
            QTest::mouseClick(d->resetButton, Qt::LeftButton);
            QCOMPARE(d->statusLine->text(), message);
            QVERIFY(d->resetButton->isEnabled());
        }));
        // Runs the event loop for a moment, so that a request sent by mistake could reach the
        // server before the count is taken.
        QTest::qWait(30);
        QCOMPARE(f->server().requestCount(), 0);
    }

    void cloudReset_data()
    {
        QTest::addColumn<QString>("password");
        QTest::newRow("spaces kept as typed") << kNewPassword;
        // Six characters with its spaces, four without: a trim before the length check would turn
        // this row away.
        QTest::newRow("exactly six characters") << QStringLiteral(" six6 ");
    }
    void cloudReset()
    {
        QFETCH(QString, password);
        f->server().setReply("/auth/reset-password", Reply::json(200, {{"message", "Password changed"}}));
        VaultDatabase& store = db();
        // An older address is stored first, so the later check shows that the reset replaces it.
        QVERIFY(store.setSecret("local_owner_email", "previous@owner.test"));
        AuthWindow w(&store, &f->api());
        QSignalSpy windowAccepted(&w, &QDialog::accepted);
        // The outcome is copied out while the script runs, so nothing reads the dialog after
        // inResetDialog returns.
        bool closed = false;
        QString said;
        QVERIFY(inResetDialog(w, [&](PasswordResetDialog* d) {
            // The code loses its outer spaces and keeps the inner one, so " ab 12 " is sent as "ab
            // 12". It is not six digits either, and still goes to the cloud to be judged.
            fill(d, " Owner@Duka.TEST ", " ab 12 ", password, password);
            QVERIFY(pressReset(d));
            closed = !d->isVisible() && d->result() == QDialog::Accepted;
            said = d->statusLine->text();
        }));
        QVERIFY2(closed, qPrintable(said));
        const auto* req = f->server().lastRequest("/auth/reset-password");
        QVERIFY(req);
        QCOMPARE(req->json(), (QJsonObject{{"email", "Owner@Duka.TEST"}, {"token", "ab 12"},
                                           {"password", password}, {"password_confirmation", password}}));
        // The stored address is in lower case, while the request and the sign-in field keep the
        // capitals as typed.
        QCOMPARE(store.getSecret("local_owner_email"), QStringLiteral("owner@duka.test"));
        const QString digest = store.getSecret("local_owner_pass_hash");
        QVERIFY(digest.startsWith("PBKDF2:"));
        QVERIFY(CryptoVault::verifyPin(password, digest));
        QCOMPARE(w.loginIdentifierEdit->text(), QStringLiteral("Owner@Duka.TEST"));
        QCOMPARE(w.loginPasswordEdit->text(), password);
        QCOMPARE(w.statusLabel->text(), QStringLiteral("Password reset successfully! Click Sign In to continue."));
        QVERIFY(w.statusLabel->styleSheet().contains("#059669"));
        QCOMPARE(windowAccepted.count(), 0); // signing in is left to the user
        QVERIFY(store.authToken().isEmpty());
    }

    // A cloud that answered "no" is final, whatever the code field holds.
    void cloudRefusalIsFinal()
    {
        // The code typed below is this very passphrase, which would confirm an offline reset. The
        // unchanged digest therefore proves that a refusal does not fall back to the offline way.
        localOwner("correct horse");
        // The body is empty, so the text shown has to come from the HTTP status itself.
        f->server().setReply("/auth/reset-password", Reply::json(422, {}));
        const QString before = db().getSecret("local_owner_pass_hash");
        AuthWindow w(&db(), &f->api());
        QString status;
        QVERIFY(inResetDialog(w, [&](PasswordResetDialog* d) {
            fill(d, SignInFixture::kOwnerEmail, "correct horse");
            QVERIFY(pressReset(d));
            QVERIFY(d->isVisible());
            status = d->statusLine->text();
        }));
        QVERIFY2(status.contains("Unprocessable Entity"), qPrintable(status)); // the reply's own words
        QCOMPARE(db().getSecret("local_owner_pass_hash"), before);
    }

    // Without the cloud: the backup passphrase confirms the owner; the business phone never does.
    void offlineReset_data()
    {
        QTest::addColumn<QString>("passphrase"); // stored backup passphrase ("" = none)
        QTest::addColumn<QString>("email");
        QTest::addColumn<QString>("code");
        QTest::addColumn<bool>("reset");
        QTest::addColumn<QString>("messageStart");
        const QString owner = SignInFixture::kOwnerEmail;
        QTest::newRow("passphrase") << "correct horse" << owner << "correct horse" << true << "";
        QTest::newRow("address in other capitals") << "correct horse" << owner.toUpper() << "correct horse" << true << "";
        // One letter short of the stored passphrase, so a match on the beginning alone would be
        // caught.
        QTest::newRow("wrong passphrase") << "correct horse" << owner << "correct hors" << false
                                          << "The cloud server could not be reached, and the code field";
        QTest::newRow("business phone") << "correct horse" << owner << "+254 700 123 456" << false
                                        << "The cloud server could not be reached, and the code field";
        // "123 456" is the end of the business phone that localOwner stores. With no passphrase
        // saved, even that must not confirm the owner.
        QTest::newRow("phone without passphrase") << "" << owner << "123 456" << false
                                                  << "The cloud server could not be reached, and this computer has no backup passphrase";
        // An empty messageStart on a refused row means that any status text will do, as long as
        // there is one.
        QTest::newRow("another address") << "correct horse" << "someone@else.test" << "correct horse" << false << "";
    }
    void offlineReset()
    {
        QFETCH(QString, passphrase);
        QFETCH(QString, email);
        QFETCH(QString, code);
        QFETCH(bool, reset);
        QFETCH(QString, messageStart);
        localOwner(passphrase);
        const QString before = db().getSecret("local_owner_pass_hash");
        AuthWindow w(&db(), &f->api());
        // From here on requests find no server, which is what leads the dialog to the backup
        // passphrase.
        f->stopServer();
        QString status;
        QVERIFY(inResetDialog(w, [&](PasswordResetDialog* d) {
            fill(d, email, code);
            QVERIFY(pressReset(d));
            QCOMPARE(d->isVisible(), !reset);
            status = d->statusLine->text();
        }));
        if (reset) {
            QCOMPARE(w.statusLabel->text(), QStringLiteral("Local account password updated! Click Sign In to continue."));
            // The owner's address stays as first stored, even in the row that types it in
            // capitals; only the sign-in field takes the typed form.
            QCOMPARE(db().getSecret("local_owner_email"), SignInFixture::kOwnerEmail);
            QVERIFY(CryptoVault::verifyPin(kNewPassword, db().getSecret("local_owner_pass_hash")));
            QCOMPARE(w.loginIdentifierEdit->text(), email);
            return;
        }
        QCOMPARE(db().getSecret("local_owner_pass_hash"), before);
        QVERIFY(!status.isEmpty());
        if (!messageStart.isEmpty())
            QVERIFY2(status.startsWith(messageStart), qPrintable(status));
        QVERIFY(!status.contains(code)); // the typed secret is never echoed
    }

    void offlineResetBacksOff()
    {
        const QDateTime start(QDate(2026, 4, 1), QTime(8, 0), Qt::UTC);
        // With the clock fixed, the attempts all happen at the same instant, and the wait passes
        // only when the test moves the time.
        Clock::setFixedNow(start);
        localOwner("correct horse");
        AuthWindow w(&db(), &f->api());
        f->stopServer();
        QStringList statuses;
        bool closed = false;
        QVERIFY(inResetDialog(w, [&](PasswordResetDialog* d) {
            // Five wrong guesses, "guess 0" to "guess 4"; the status after the fifth, at index 4,
            // announces the wait.
            for (int i = 0; i < 5; ++i) {
                fill(d, SignInFixture::kOwnerEmail, "guess " + QString::number(i));
                QVERIFY(pressReset(d));
                statuses << d->statusLine->text();
            }
            // The right passphrase during the wait is refused with the same words. The text still
            // says 60 seconds because the clock has not moved.
            fill(d, SignInFixture::kOwnerEmail, "correct horse");
            QVERIFY(pressReset(d));
            statuses << d->statusLine->text();
            QVERIFY(d->isVisible());
            // Exactly 60 seconds later the wait is over. The fields are not filled again, so this
            // press uses the passphrase and passwords left from the refused attempt.
            Clock::setFixedNow(start.addSecs(60));
            QVERIFY(pressReset(d));
            closed = !d->isVisible();
        }));
        QCOMPARE(statuses.at(4), QStringLiteral("Too many wrong passphrases. Please wait 60 seconds before trying again."));
        QCOMPARE(statuses.at(5), statuses.at(4));
        QVERIFY(closed);
        QVERIFY(CryptoVault::verifyPin(kNewPassword, db().getSecret("local_owner_pass_hash")));
    }
};

// The .moc include below is needed because the Q_OBJECT class is declared in a .cpp file; without
// it the class's meta-object code would be missing at link time.
ZUVENIKA_TEST_MAIN(TstPasswordReset)
#include "tst_passwordreset.moc"
