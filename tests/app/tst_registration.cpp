// Business registration and the e-mail verification dialog, against stand-ins of the cloud and of
// the registration-code service on loopback.
#include "TestRegistry.h"
#include "RefusingPort.h"
#include "SignInFixture.h"
#include "ShotsOut.h"

#include "app/EmailVerificationDialog.h"
#include "core/Clock.h"
#include "core/RoleDefinition.h"
#include "store/VaultCore.h"
#include "ui/widgets/SegmentedBar.h"
#include "ui/widgets/SmoothStackedWidget.h"
#include <QComboBox>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTest>

using namespace zuvenika;
using namespace zuvenika::test;

namespace {

using Reply = LoopbackHttpServer::Reply;
using Request = LoopbackHttpServer::Request;

// The padding and capitals are deliberate. The field keeps this text as typed, while requests,
// secret names and messages are expected to carry kEmail, the trimmed and lower-cased form.
const QString kTypedEmail = QStringLiteral("  New.Owner@Duka.TEST ");
const QString kEmail = QStringLiteral("new.owner@duka.test");
// The leading space is part of the password. Trimmed, it would have five characters and fail the
// six-character rule, so trimming in the window would make the registration tests fail.
const QString kPassword = QStringLiteral(" pass1"); // six characters, the space included

// Fills the registration page with valid input. The page must exist first, so callers run
// ensureRegistrationPage() before this. Names are padded so that the trimmed "Duka Mpya" and
// "Wanjiru Kamau" can be checked in requests and in the store.
void fillRegistration(AuthWindow& w, const QString& phone = QString(), const QString& country = QStringLiteral("KE"))
{
    w.businessNameEdit->setText(QStringLiteral(" Duka Mpya "));
    w.ownerNameEdit->setText(QStringLiteral(" Wanjiru Kamau "));
    w.registerEmailEdit->setText(kTypedEmail);
    w.phoneEdit->setText(phone);
    // The entry is chosen by its item data, not by its visible label. A code that is not in the
    // list gives index -1, which leaves the combo without a selection.
    w.countryCombo->setCurrentIndex(w.countryCombo->findData(country));
    w.businessTypeCombo->setCurrentIndex(w.businessTypeCombo->findData(QStringLiteral("wholesale")));
    w.registerPasswordEdit->setText(kPassword);
    w.confirmPasswordEdit->setText(kPassword);
}

// Runs start and hands the dialog it opens to script. The result tells whether a dialog appeared,
// so with expected false the wanted result is false. A failed QVERIFY inside script returns from
// the lambda alone, which is why tests copy values out and compare them afterwards.
bool inVerificationDialog(const std::function<void()>& start, const std::function<void(EmailVerificationDialog*)>& script,
                          bool expected = true)
{
    return SignInFixture::inModal<EmailVerificationDialog>(start, script, expected);
}

// Types text into the code field, presses Verify and waits for the outcome.
bool verify(EmailVerificationDialog* d, const QString& text)
{
    d->codeEdit->setText(text);
    QTest::mouseClick(d->verifyButton, Qt::LeftButton);
    // Two outcomes end the wait: the dialog closed, or Verify is enabled again for another try.
    // True therefore does not mean that the code was accepted, and callers look at isVisible() or
    // the status line for that. Input turned down without a request returns at once, since the
    // button is already enabled.
    return QTest::qWaitFor([d] { return !d->isVisible() || d->verifyButton->isEnabled(); }, 8000);
}

// Presses Resend and waits until the button can be pressed again. True says that the attempt has
// ended, not that a code was sent; the status line tells which it was.
bool resend(EmailVerificationDialog* d)
{
    QTest::mouseClick(d->resendButton, Qt::LeftButton);
    return QTest::qWaitFor([d] { return d->resendButton->isEnabled(); }, 8000);
}

// Finds the button by its full label, so a changed label means no click and no dialog. click() is
// used instead of a simulated mouse event, so the button need not be on the page now showing.
void clickEnterCode(AuthWindow& w)
{
    for (QPushButton* b : w.findChildren<QPushButton*>())
        if (b->text() == QLatin1String("Already received a 6-digit verification code? Enter Code"))
            b->click();
}

// An address on 127.0.0.1 where nothing listens: its port is held bound and never listened on, so
// no server started beside this test can take it.
QString deadAddress()
{
    return QStringLiteral("http://127.0.0.1:%1").arg(RefusingPort::forTheRun());
}

// Gives a six-digit code sure to differ from the one passed in. A single fixed wrong code could
// happen to equal the drawn one: for "123456" this returns "654321", for any other code "123456".
QString otherCodeThan(const QString& code)
{
    return code == QLatin1String("123456") ? QStringLiteral("654321") : QStringLiteral("123456");
}

} // namespace

class TstRegistration : public QObject
{
    Q_OBJECT

    std::unique_ptr<SignInFixture> f;

    // The reference belongs to the current fixture, so it must not be kept beyond the running
    // test.
    VaultCore& db() { return f->store(); }
    // Reads the code stored for kEmail. A resend replaces it and a refusal by the cloud removes
    // it, so a test that needs the earlier code has to read it before that step.
    QString pendingCode() { return db().getSecret("pending_verify_otp:" + kEmail); }

    // The cloud accepts registrations and answers verify-email with the given status.
    void serveCloud(int registerStatus, int verifyStatus, const QJsonObject& verifyBody = {})
    {
        // A status below 300 gets the success text, anything else a refusal text.
        f->server().setReply("/auth/register", Reply::json(registerStatus, registerStatus < 300
                                                                                ? QJsonObject{{"message", "Registered"}}
                                                                                : QJsonObject{{"message", "Email already taken"}}));
        f->server().setReply("/auth/verify-email", Reply::json(verifyStatus, verifyBody));
    }

private slots:
    // Qt Test calls this before each row, so secrets, replies and request counts from one row
    // cannot reach the next. If the fixture fails to open, the row's test body is skipped.
    void init()
    {
        f = std::make_unique<SignInFixture>();
        QVERIFY(f->open());
    }
    void cleanup()
    {
        // The fixed time is held outside the fixture and would carry over into later tests. It is
        // cleared here rather than in the test that sets it, so it is also cleared when that test
        // stops at a failed check.
        Clock::clearFixedNow();
        f.reset();
    }

    // Each row breaks one rule and keeps the other fields valid, so the message can be traced to
    // that rule. The last two rows show that the passwords are compared exactly: "secret" differs
    // from "Secret", and "secret " with a trailing space differs from "secret".
    void validation_data()
    {
        QTest::addColumn<QString>("business");
        QTest::addColumn<QString>("owner");
        QTest::addColumn<QString>("email");
        QTest::addColumn<QString>("password");
        QTest::addColumn<QString>("confirm");
        QTest::addColumn<QString>("message");
        const QString fill = "Please fill in your business name, full name, valid email, and a 6+ character password.";
        QTest::newRow("blank business") << "  " << "Ann" << "a@b.test" << "secret" << "secret" << fill;
        QTest::newRow("blank owner") << "Duka" << " " << "a@b.test" << "secret" << "secret" << fill;
        QTest::newRow("no at sign") << "Duka" << "Ann" << "ab.test" << "secret" << "secret" << fill;
        QTest::newRow("five characters") << "Duka" << "Ann" << "a@b.test" << "12345" << "12345" << fill;
        QTest::newRow("confirmation differs") << "Duka" << "Ann" << "a@b.test" << "secret" << "Secret"
                                              << "Passwords do not match.";
        QTest::newRow("confirmation untrimmed") << "Duka" << "Ann" << "a@b.test" << "secret " << "secret"
                                                << "Passwords do not match.";
    }
    void validation()
    {
        QFETCH(QString, business);
        QFETCH(QString, owner);
        QFETCH(QString, email);
        QFETCH(QString, password);
        QFETCH(QString, confirm);
        QFETCH(QString, message);
        AuthWindow w(&f->whole(), &f->api());
        w.ensureRegistrationPage(); // otherwise built after the first paint
        w.businessNameEdit->setText(business);
        w.ownerNameEdit->setText(owner);
        w.registerEmailEdit->setText(email);
        w.registerPasswordEdit->setText(password);
        w.confirmPasswordEdit->setText(confirm);
        w.onRegisterClicked();
        QCOMPARE(w.statusLabel->text(), message);
        // The page is disabled while a registration request is running, so an enabled page here
        // means that no request was begun.
        QVERIFY(w.tabStack->isEnabled());
        // A request started by mistake would arrive a little later. Without this pause the zero
        // counts below could pass before it got here.
        QTest::qWait(50);
        QCOMPARE(f->server().requestCount(), 0);
        QCOMPARE(f->codeService().requestCount(), 0);
        // The fallback "unset" has to come back, which shows that refused input leaves no marker
        // at all, not even "false".
        QCOMPARE(db().getSecret("email_verified:" + email.toLower(), "unset"), QStringLiteral("unset"));
    }

    // What goes to the cloud and to the registration-code service, and what the dialog shows.
    void registrationRequests_data()
    {
        QTest::addColumn<QString>("country");
        QTest::addColumn<QString>("phone");
        QTest::addColumn<int>("cloudStatus"); // 0: the cloud cannot be reached
        QTest::addColumn<QString>("timezone");
        // The expected zone follows the chosen country in each row. The padded phone in the second
        // row must arrive trimmed, and a blank phone must be left out of the request.
        QTest::newRow("Kenya, the system's zone") << "KE" << "" << 201 << "Africa/Nairobi";
        QTest::newRow("Nigeria with a phone") << "NG" << " +234 800 000 0001 " << 201 << "Africa/Lagos";
        QTest::newRow("United States, cloud down") << "US" << "" << 0 << "America/New_York";
    }
    void registrationRequests()
    {
        QFETCH(QString, country);
        QFETCH(QString, phone);
        QFETCH(int, cloudStatus);
        QFETCH(QString, timezone);
        if (cloudStatus)
            serveCloud(cloudStatus, 422);
        AuthWindow w(&f->whole(), &f->api());
        w.ensureRegistrationPage(); // otherwise built after the first paint
        // Read while the server is still running, because the last row stops it and the address is
        // needed again for the comparison after the dialog.
        const QString cloudUrl = f->server().baseUrl();
        // The added slash checks that the address is tidied before it is stored: api_base_url is
        // later compared with the form that has no trailing slash.
        w.serverUrlEdit->setText(cloudUrl + "/");
        if (!cloudStatus)
            f->stopServer();
        fillRegistration(w, phone, country);

        QString statusLine, notice, businessLine, title;
        bool codeHasFocus = false;
        QVERIFY(inVerificationDialog([&] { w.onRegisterClicked(); }, [&](EmailVerificationDialog* d) {
            title = d->windowTitle();
            statusLine = d->statusLine->text();
            // focusWidget() names the child that has the focus within this dialog even when the
            // window is not the active one, so the check does not depend on the desktop giving the
            // test window the focus.
            codeHasFocus = d->focusWidget() == d->codeEdit;
            // These labels are found by how their text begins. If a text changes, the strings stay
            // empty and the comparisons after the dialog fail.
            for (QLabel* l : d->findChildren<QLabel*>()) {
                if (l->text().startsWith("We have sent"))
                    notice = l->text();
                if (l->text().startsWith("Business: "))
                    businessLine = l->text();
            }
            for (QPushButton* b : d->findChildren<QPushButton*>())
                if (b->text() == "Back")
                    QTest::mouseClick(b, Qt::LeftButton);
        }));
        QCOMPARE(title, QString::fromUtf8("Verify Your Business Email \u2014 Zuvenika Rovez"));
        QCOMPARE(statusLine, "Verification code sent to " + kEmail + ". Enter the 6-digit code below.");
        QCOMPARE(businessLine, QStringLiteral("Business: Duka Mpya"));
        QVERIFY(notice.contains("<b>" + kEmail + "</b>"));
        QVERIFY(notice.contains("activate <b>Duka Mpya</b>."));
        QVERIFY(codeHasFocus);

        const QString code = pendingCode();
        // The code lies between 100000 and 999999. A leading zero is not allowed, so "012345"
        // would fail although it has six digits.
        QVERIFY(QRegularExpression("^[1-9][0-9]{5}$").match(code).hasMatch());
        // No marker existed before, so "false" is also expected in the row where the cloud is
        // down. An address that was already verified is treated differently, as
        // registeringAVerifiedAddressAgain shows.
        QCOMPARE(db().getSecret("email_verified:" + kEmail), QStringLiteral("false"));
        QCOMPARE(db().getSecret("api_base_url"), cloudUrl); // the typed address is used and kept
        // Back leaves the window as it was: registration page filled, nothing signed in.
        QVERIFY(w.tabStack->isEnabled());
        QVERIFY(w.statusLabel->text().isEmpty());
        QCOMPARE(w.registerEmailEdit->text(), kTypedEmail);
        QVERIFY(db().authToken().isEmpty());

        // The whole object is compared, so an extra or missing field fails as well as a wrong one.
        // The currency is read from the window, which ties the request to what the page shows
        // instead of to a fixed value.
        QJsonObject expected{{"company_name", "Duka Mpya"}, {"business_type", "wholesale"}, {"country_code", country},
                             {"base_currency", w.currencyCombo->currentText()}, {"timezone", timezone},
                             {"language", "en"}, {"name", "Wanjiru Kamau"}, {"email", kEmail},
                             {"password", kPassword}, {"password_confirmation", kPassword}, {"verification_code", code}};
        // A phone of blanks must be absent from the request, not sent as an empty text.
        if (!phone.trimmed().isEmpty())
            expected.insert("phone", phone.trimmed());
        // With the cloud down nothing reached it, so there is no request to inspect.
        if (cloudStatus) {
            const Request* reg = f->server().lastRequest("/auth/register");
            QVERIFY(reg);
            QCOMPARE(reg->json(), expected);
        }

        // The code service is contacted separately from the dialog, so its request may still be on
        // the way when the dialog has closed.
        QVERIFY(f->codeService().waitForRequests(1));
        const Request* sent = f->codeService().lastRequest("/api/zuvenika-rovez/register-send-otp");
        QVERIFY(sent);
        QCOMPARE(sent->method, QByteArray("POST"));
        // The code service gets the same data as the cloud but without either password field, and
        // with two additions: the device id and whether it has to send the mail itself. That flag
        // is false when the cloud answered 201 and true when the cloud could not be reached.
        QJsonObject codeRequest = expected;
        codeRequest.remove("password");
        codeRequest.remove("password_confirmation");
        codeRequest.insert("send_emails", cloudStatus == 0);
        codeRequest.insert("machine_id", db().deviceId());
        QCOMPARE(sent->json(), codeRequest);
        QVERIFY(!sent->hasHeader("Authorization"));
    }

    // The dialog says a code went out only when a service accepted the send; otherwise it says
    // why not, in the error style, and Resend stays for another try. It names the maker as
    // notified only when the registration-code service accepted the registration.
    void codeDeliveryIsToldAsItIs_data()
    {
        // A code counts as sent when the cloud answers 201 or the code service answers 200; one of
        // them is enough. For example, 201 with 503 is sent, while 422 with 400 is not, because a
        // cloud that asks for verification has not confirmed any sending.
        QTest::addColumn<int>("cloudStatus");       // 0: unreachable; 422 asks for verification
        QTest::addColumn<int>("codeServiceStatus"); // 0: unreachable
        QTest::addColumn<bool>("sent");
        QTest::addColumn<QString>("reason");
        const QString bothDown = "the Zuvenika cloud and the registration-code service could not be reached";
        QTest::newRow("cloud and code service unreachable") << 0 << 0 << false << bothDown;
        // The service's own text ends with a full stop, but the expected reason has none, because
        // the dialog places the reason inside a longer sentence.
        QTest::newRow("code service refuses, cloud unreachable") << 0 << 429 << false << "Too many codes for this address today";
        QTest::newRow("cloud asks to verify, code service refuses") << 422 << 400 << false << "Too many codes for this address today";
        QTest::newRow("cloud asks to verify, code service unreachable") << 422 << 0 << false
                                                                        << "the registration-code service could not be reached";
        QTest::newRow("code service accepts, cloud unreachable") << 0 << 200 << true << "";
        QTest::newRow("cloud accepts, code service unreachable") << 201 << 0 << true << "";
        QTest::newRow("cloud accepts, code service refuses") << 201 << 503 << true << "";
        QTest::newRow("cloud and code service accept") << 201 << 200 << true << "";
    }
    void codeDeliveryIsToldAsItIs()
    {
        QFETCH(int, cloudStatus);
        QFETCH(int, codeServiceStatus);
        QFETCH(bool, sent);
        QFETCH(QString, reason);
        const QString notified = "(and notified Quellaro Code Solutions of your new business registration)";
        // A status of 0 stands for an unreachable service and so falls outside the accepted range.
        const bool codeServiceAccepts = codeServiceStatus >= 200 && codeServiceStatus < 300;
        // A 422 normally refuses the registration. With requires_email_verification set it opens
        // the dialog instead, which these rows need in order to read its texts.
        if (cloudStatus == 422)
            f->server().setReply("/auth/register", Reply::json(422, {{"message", "Verify your email first"},
                                                                     {"requires_email_verification", true}}));
        else if (cloudStatus)
            f->server().setReply("/auth/register", Reply::json(cloudStatus, {{"message", "Registered"}}));
        // The cloud fails at resending in each row, so the result of Resend depends on the code
        // service alone.
        f->server().setReply("/auth/resend-verification", Reply::json(503, {{"message", "Mailer is down"}}));
        // The same handler answers the first send and the resend. For an unreachable service the
        // stored address is replaced by one where nothing listens, before the window is made.
        if (codeServiceStatus)
            f->codeService().setHandler([codeServiceStatus](const Request&) {
                return Reply::json(codeServiceStatus, codeServiceStatus < 300
                                                          ? QJsonObject{}
                                                          : QJsonObject{{"error", "Too many codes for this address today."}});
            });
        else
            db().setSecret("registration_code_base_url", deadAddress());
        AuthWindow w(&f->whole(), &f->api());
        w.ensureRegistrationPage(); // otherwise built after the first paint
        w.serverUrlEdit->setText(cloudStatus ? f->server().baseUrl() : deadAddress());
        fillRegistration(w);

        QString notice, status, style, resentStatus, resentStyle;
        // notifiedInTime starts true because rows in which the code service does not accept never
        // wait for that text, and must still pass the check below.
        bool resendShown = false, cutControl = false, notifiedInTime = true;
        QVERIFY(inVerificationDialog([&] { w.onRegisterClicked(); }, [&](EmailVerificationDialog* d) {
            // The code service may answer after the dialog opened: its answer is awaited here (and
            // told after the dialog closed, which a failed check here would leave open).
            if (codeServiceAccepts)
                notifiedInTime = QTest::qWaitFor([d, &notified] { return d->notice->text().contains(notified); }, 10000);
            else
                QTest::qWait(300); // time for a wrong word of the maker to show
            // Notice, status and style are copied before Resend is pressed, since Resend writes a
            // new status line.
            notice = d->notice->text();
            status = d->statusLine->isVisible() ? d->statusLine->text() : QString();
            style = d->statusLine->styleSheet();
            resendShown = d->resendButton->isVisible() && d->resendButton->isEnabled();
            // The layout is checked at the size the dialog chose for itself and at 1366 by 768.
            // The first size is read when the list is built, so the later resize does not change
            // it.
            for (const QSize size : {d->size(), QSize(1366, 768)}) {
                d->resize(size);
                QTest::qWait(50);
                // Once a cut control is found the flag stays true, so a good second size cannot
                // hide a bad first one.
                cutControl = cutControl || !firstCutControl(d).isEmpty();
                // The row's name becomes part of the file name, with spaces turned into dashes and
                // commas removed: "cloud accepts, code service refuses" gives
                // verify-cloud-accepts-code-service-refuses-1366x768.png at the second size.
                const QString name = QStringLiteral("verify-%1-%2x%3.png")
                                         .arg(QString::fromLatin1(QTest::currentDataTag()).replace(' ', '-').replace(',', ""))
                                         .arg(size.width())
                                         .arg(size.height());
                QVERIFY(saveShotIfAsked(grabAsShown(d), name));
            }
            QVERIFY(resend(d)); // the cloud fails to resend; the code service answers as before
            resentStatus = d->statusLine->text();
            resentStyle = d->statusLine->styleSheet();
            d->reject();
        }));
        QVERIFY(notifiedInTime);
        QVERIFY(!cutControl);
        QVERIFY(resendShown);
        // Checked in both directions: the text must be there when the code service accepted, and
        // must be missing when it did not, even if the cloud sent the code.
        QCOMPARE(notice.contains(notified), codeServiceAccepts);
        if (sent) {
            QVERIFY2(notice.startsWith("We have sent a <b>6-digit verification code</b> to <b>" + kEmail + "</b>"),
                     qPrintable(notice));
            QCOMPARE(status, "Verification code sent to " + kEmail + ". Enter the 6-digit code below.");
            QVERIFY(style.contains("#047857"));
        } else {
            QVERIFY2(!notice.contains("We have sent"), qPrintable(notice));
            // The notice is rich text, so the reason is expected in its HTML-escaped form. The
            // status line below is compared with the reason unescaped.
            QVERIFY2(notice.contains("could not be sent to <b>" + kEmail + "</b>: " + reason.toHtmlEscaped()), qPrintable(notice));
            QCOMPARE(status, "No verification code was sent to " + kEmail + " (" + reason
                                 + "). Press Resend to try again.");
            QVERIFY(style.contains("#DC2626"));
        }
        // Resend is judged by its own replies in the same way.
        if (codeServiceStatus >= 200 && codeServiceStatus < 300) {
            QVERIFY(resentStatus.startsWith("A new 6-digit verification code has been sent to " + kEmail));
            QVERIFY(resentStyle.contains("#047857"));
        } else {
            QVERIFY2(resentStatus.startsWith("A new 6-digit code could not be sent to " + kEmail), qPrintable(resentStatus));
            QVERIFY(resentStyle.contains("#DC2626"));
        }
        // Sending and resending codes does not verify the address; no code was entered in this
        // test.
        QCOMPARE(db().getSecret("email_verified:" + kEmail), QStringLiteral("false"));
    }

    // The code service may accept only after the dialog is on screen: the notice then names the
    // maker, and the dialog grows so that nothing of it is cut.
    void makerNamedAfterTheDialogShowedStillFits()
    {
        // The dialog is made directly and shown without a modal loop, so the moment of the
        // notification is under the test's control. The window is declared first because it is the
        // dialog's parent and has to outlive it.
        AuthWindow w(&f->whole(), &f->api());
        const QJsonObject request{{"email", kEmail}, {"company_name", "Duka Mpya"}};
        EmailVerificationDialog d(&w, request, "123456", EmailVerificationDialog::Delivery::Sent);
        d.show();
        QVERIFY(QTest::qWaitForWindowExposed(&d));
        QVERIFY(!d.notice->text().contains("notified"));
        // Shrinks the dialog to the exact height its wrapped text needs at this width. With spare
        // room left, the longer notice could fit without any growth and the test would prove
        // nothing.
        d.resize(d.width(), d.layout()->totalHeightForWidth(d.width())); // no room to spare
        QTest::qWait(50);
        // A check before the change, so that a cut control found afterwards can be put down to the
        // longer notice.
        QCOMPARE(firstCutControl(&d), QString());
        d.noteMakerNotified();
        // Lets the event loop run so that the layout can settle before the dialog is measured and
        // drawn.
        QTest::qWait(50);
        QVERIFY(d.notice->text().contains("(and notified Quellaro Code Solutions of your new business registration)"));
        QVERIFY(saveShotIfAsked(grabAsShown(&d), "verify-maker-named-later.png"));
        QCOMPARE(firstCutControl(&d), QString());
        // The late notification changes the notice and leaves the status line as it was.
        QCOMPARE(d.statusLine->text(), "Verification code sent to " + kEmail + ". Enter the 6-digit code below.");
    }

    // In the message column a leading asterisk means that the status text only has to end with the
    // rest; without one the whole text must match. The tags in the first row are there to show
    // that server text is displayed literally.
    void cloudRefusesTheRegistration_data()
    {
        QTest::addColumn<QJsonObject>("body");
        QTest::addColumn<bool>("dialog");
        QTest::addColumn<QString>("message");
        QTest::newRow("refused") << QJsonObject{{"message", "<b>Email</b> already taken"}} << false
                                 << "<b>Email</b> already taken";
        QTest::newRow("refused without text") << QJsonObject{} << false << "*Unprocessable Entity"; // the network's words
        QTest::newRow("asks for verification") << QJsonObject{{"message", "Verify first"}, {"requires_email_verification", true}}
                                               << true << "";
    }
    void cloudRefusesTheRegistration()
    {
        QFETCH(QJsonObject, body);
        QFETCH(bool, dialog);
        QFETCH(QString, message);
        f->server().setReply("/auth/register", Reply::json(422, body));
        AuthWindow w(&f->whole(), &f->api());
        w.ensureRegistrationPage(); // otherwise built after the first paint
        fillRegistration(w);
        // When no dialog is expected, start itself has to wait for the reply. The page is enabled
        // again once the reply was handled, and the status text can be read only after that.
        const bool shown = inVerificationDialog([&] {
            w.onRegisterClicked();
            if (!dialog) // nothing will show: wait for the reply instead
                (void)QTest::qWaitFor([&] { return w.tabStack->isEnabled(); }, 5000);
        }, [](EmailVerificationDialog* d) { d->reject(); }, dialog);
        QCOMPARE(shown, dialog);
        if (message.startsWith('*'))
            QVERIFY2(w.statusLabel->text().endsWith(message.mid(1)), qPrintable(w.statusLabel->text()));
        else
            QCOMPARE(w.statusLabel->text(), message);
        // As rich text, "<b>Email</b>" would be drawn bold and its tags would vanish. Plain text
        // shows what the server wrote.
        QCOMPARE(w.statusLabel->textFormat(), Qt::PlainText);
        QVERIFY(f->codeService().waitForRequests(1));
        // The cloud accepted nothing in these rows, so the code service is asked to send the mail,
        // also in the rows where no dialog opens.
        QCOMPARE(f->codeService().lastRequest()->json().value("send_emails").toBool(), true);
        QCOMPARE(db().getSecret("email_verified:" + kEmail), QStringLiteral("false"));
    }

    void cloudConfirmsTheCode()
    {
        serveCloud(201, 200, SignInFixture::sessionPayload("cloud-token-9"));
        // This older token gives two checks below something to work on: the new session must
        // replace it, and it must not be sent along to the code service.
        QVERIFY(db().setAuthToken("earlier-cloud-token")); // a session of this computer's cloud
        AuthWindow w(&f->whole(), &f->api());
        w.ensureRegistrationPage(); // otherwise built after the first paint
        fillRegistration(w);
        QSignalSpy accepted(&w, &QDialog::accepted);
        QVERIFY(inVerificationDialog([&] { w.onRegisterClicked(); }, [&](EmailVerificationDialog* d) {
            // Dashes and spaces are dropped, so "12-34 56" reaches the cloud as "123456". The code
            // need not match the one stored here, because the cloud's 200 decides.
            QVERIFY(verify(d, "12-34 56"));
        }));
        QCOMPARE(accepted.count(), 1);
        const Request* req = f->server().lastRequest("/auth/verify-email");
        QVERIFY(req);
        QCOMPARE(req->json(), (QJsonObject{{"email", kEmail}, {"code", "123456"}}));

        QCOMPARE(db().authToken(), QStringLiteral("cloud-token-9"));
        QCOMPARE(db().getSecret("local_owner_email"), kEmail);
        // The stored digest has to match the password with its leading space. A digest made from a
        // trimmed password would fail here.
        QVERIFY(CryptoVault::verifyPin(kPassword, db().getSecret("local_owner_pass_hash")));
        QCOMPARE(db().getSecret("email_verified:" + kEmail), QStringLiteral("true"));
        // The fallback differs from the expected value on purpose: the entry must have been
        // emptied, so getting "unset" back would be a failure.
        QCOMPARE(db().getSecret("pending_verify_otp:" + kEmail, "unset"), QString());
        // The first request is the registration and the second reports the confirmed code. The
        // second may arrive after the dialog has closed, hence the wait.
        QVERIFY(f->codeService().waitForRequests(2));
        const Request* confirm = f->codeService().lastRequest("/api/zuvenika-rovez/register-verify-otp");
        QVERIFY(confirm);
        QCOMPARE(confirm->json(), (QJsonObject{{"email", kEmail}, {"code", "123456"}}));
        QVERIFY(!confirm->hasHeader("Authorization")); // the session token stays with the cloud
    }

    void codeMustBeSixDigits_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::newRow("five") << "12345";
        QTest::newRow("seven") << "1234567";
        QTest::newRow("letters only") << "abcdef";
    }
    void codeMustBeSixDigits()
    {
        QFETCH(QString, typed);
        // The cloud would confirm any code here. If one of the typed texts were sent, the dialog
        // would close and the request count below would not be zero.
        serveCloud(201, 200, SignInFixture::sessionPayload());
        AuthWindow w(&f->whole(), &f->api());
        w.ensureRegistrationPage(); // otherwise built after the first paint
        fillRegistration(w);
        QString status;
        QVERIFY(inVerificationDialog([&] { w.onRegisterClicked(); }, [&](EmailVerificationDialog* d) {
            QVERIFY(verify(d, typed));
            status = d->statusLine->text();
            QVERIFY(d->statusLine->styleSheet().contains("#DC2626"));
        }));
        QCOMPARE(status, QStringLiteral("Please enter the 6-digit verification code sent to your email address."));
        QCOMPARE(f->server().requestCount("/auth/verify-email"), 0);
    }

    // With the cloud out of reach the code drawn here completes a local owner account.
    void offlineRegistrationCompletesLocally()
    {
        AuthWindow w(&f->whole(), &f->api());
        w.ensureRegistrationPage(); // otherwise built after the first paint
        // Stopped after the window was made and before the registration starts, so neither the
        // registration nor the verification can reach the cloud.
        f->stopServer();
        fillRegistration(w, " +254 711 000 111 ");
        QSignalSpy accepted(&w, &QDialog::accepted);
        QVERIFY(inVerificationDialog([&] { w.onRegisterClicked(); }, [&](EmailVerificationDialog* d) {
            // The code arrives by mail through the registration-code service.
            QVERIFY(f->codeService().waitForRequests(1));
            // The code is taken from what the code service was asked to mail, not from the store.
            // This shows that the mailed code is the one the local check accepts.
            const QString mailed = f->codeService().lastRequest()->json().value("verification_code").toString();
            // A wrong code comes first and must leave the dialog open. Without this step, a local
            // check that accepted anything would pass the test.
            QVERIFY(verify(d, otherCodeThan(mailed)));
            QVERIFY(d->isVisible());
            QVERIFY(verify(d, mailed));
        }));
        QCOMPARE(accepted.count(), 1);

        const TenantConfig tenant = db().tenantConfig();
        // The tenant id is made on this computer. fromString() gives a null UUID for text it
        // cannot parse, so this checks both the format and that the id is not nil.
        QVERIFY(!QUuid::fromString(tenant.id).isNull());
        QCOMPARE(tenant.name, QStringLiteral("Duka Mpya"));
        QCOMPARE(tenant.business_type, QStringLiteral("wholesale"));
        QCOMPARE(tenant.phone, QStringLiteral("+254 711 000 111"));
        QCOMPARE(tenant.email, kEmail);
        const UserProfile profile = db().userProfile();
        QCOMPARE(profile.tenant_id, tenant.id);
        QCOMPARE(profile.role, QStringLiteral("owner"));
        QCOMPARE(profile.permissions, QStringList{"*"});
        QCOMPARE(profile.name, QStringLiteral("Wanjiru Kamau"));
        // A session made here has a token built from the profile id, which sets it apart from a
        // token issued by the cloud.
        QCOMPARE(db().authToken(), "local-owner-session-" + profile.id);
        QVERIFY(db().isOwnerAccountSession());
        QCOMPARE(db().getSecret("email_verified:" + kEmail), QStringLiteral("true"));
        QVERIFY(CryptoVault::verifyPin(kPassword, db().getSecret("local_owner_pass_hash")));
        QVERIFY(!db().getRoles(tenant.id).isEmpty()); // a new business starts with its roles
        QVERIFY(f->codeService().waitForRequests(2));
        // The confirmation is reported to the code service even though the code was checked
        // locally.
        QCOMPARE(f->codeService().lastRequest()->path, QStringLiteral("/api/zuvenika-rovez/register-verify-otp"));
    }

    // An existing tenant or profile id is kept, so records made under it still belong to the
    // business. A nil tenant id and a profile id beginning with "staff:" are not taken over for
    // the owner and must be replaced.
    void localCompletionKeepsARealTenantId_data()
    {
        QTest::addColumn<QString>("tenantId");
        QTest::addColumn<QString>("profileId");
        QTest::addColumn<bool>("tenantKept");
        QTest::addColumn<bool>("profileKept");
        QTest::newRow("ids kept") << "tenant-7" << "profile-7" << true << true;
        QTest::newRow("nil tenant, staff profile") << "00000000-0000-0000-0000-000000000000" << "staff:abc" << false << false;
    }
    void localCompletionKeepsARealTenantId()
    {
        QFETCH(QString, tenantId);
        QFETCH(QString, profileId);
        QFETCH(bool, tenantKept);
        QFETCH(bool, profileKept);
        // This older setup is what the local completion has to merge with. The name, role and
        // permissions are expected to be replaced, and the time zone to stay.
        TenantConfig t;
        t.id = tenantId;
        t.name = "Old Name";
        t.timezone = "Africa/Kampala";
        QVERIFY(db().saveTenantConfig(t));
        UserProfile p;
        p.id = profileId;
        p.role = "cashier";
        p.permissions = {"pos"};
        QVERIFY(db().saveUserProfile(p));
        // A failure on the cloud's side leaves the decision to the code stored here, which the
        // next line puts in place as an earlier registration would have done.
        f->server().setReply("/auth/verify-email", Reply::json(503, {}));
        QVERIFY(db().setSecret("pending_verify_otp:" + kEmail, "246810"));

        AuthWindow w(&f->whole(), &f->api());

        w.ensureRegistrationPage(); // otherwise built after the first paint
        w.tabBar->setCurrentIndex(1);
        // Only the address is filled in. The business name therefore falls back to "Your
        // Business", replacing "Old Name", and the owner's name falls back to the address.
        w.registerEmailEdit->setText(kEmail);
        QSignalSpy accepted(&w, &QDialog::accepted);
        QVERIFY(inVerificationDialog([&] { clickEnterCode(w); }, [&](EmailVerificationDialog* d) {
            QVERIFY(verify(d, "246810"));
        }));
        QCOMPARE(accepted.count(), 1);
        // Compares the outcome with the row's flag, so the same line demands an unchanged id in
        // one row and a different one in the other.
        QCOMPARE(db().tenantConfig().id == tenantId, tenantKept);
        QCOMPARE(db().tenantConfig().name, QStringLiteral("Your Business"));
        QCOMPARE(db().tenantConfig().timezone, QStringLiteral("Africa/Kampala"));
        QCOMPARE(db().userProfile().id == profileId, profileKept);
        QCOMPARE(db().userProfile().role, QStringLiteral("owner"));
        QCOMPARE(db().userProfile().permissions, QStringList{"*"});
        QCOMPARE(db().userProfile().name, kEmail); // no owner name typed: the address stands in
        // No password on the page: no digest is stored.
        QCOMPARE(db().getSecret("local_owner_pass_hash", "unset"), QStringLiteral("unset"));
    }

    // A code the cloud refused never counts locally, not even once the cloud is gone.
    void refusedCodeIsNeverAcceptedLocally()
    {
        serveCloud(201, 422, QJsonObject{{"message", "This code has expired."}});
        AuthWindow w(&f->whole(), &f->api());
        w.ensureRegistrationPage(); // otherwise built after the first paint
        fillRegistration(w);
        QSignalSpy accepted(&w, &QDialog::accepted);
        QString firstStatus;
        QVERIFY(inVerificationDialog([&] { w.onRegisterClicked(); }, [&](EmailVerificationDialog* d) {
            // Read before the first try, because the refusal removes the stored code and it could
            // not be read afterwards.
            const QString code = pendingCode();
            QVERIFY(verify(d, code));
            firstStatus = d->statusLine->text();
            QVERIFY(d->isVisible());
            // The second try uses the same code with the cloud out of reach. The code would have
            // been accepted locally at that point if the refusal had not removed it.
            f->stopServer();
            QVERIFY(verify(d, code));
            QVERIFY(d->isVisible());
        }));
        QCOMPARE(firstStatus, QStringLiteral("This code has expired."));
        QCOMPARE(accepted.count(), 0);
        QVERIFY(db().authToken().isEmpty());
        QCOMPARE(db().getSecret("email_verified:" + kEmail), QStringLiteral("false"));
        // Getting the fallback back shows that the entry was removed. This differs from a
        // confirmed code, whose entry is emptied.
        QCOMPARE(db().getSecret("pending_verify_otp:" + kEmail, "gone"), QStringLiteral("gone"));
    }

    // A cloud that only asks to try later has not refused anything.
    void aBusyCloudIsNoRefusal_data()
    {
        // Both statuses are in the 4xx range, where 422 counts as a refusal. These two must
        // instead be treated like a server failure, so that the locally stored code still decides.
        QTest::addColumn<int>("status");
        QTest::newRow("timed out") << 408;
        QTest::newRow("too many requests") << 429;
    }
    void aBusyCloudIsNoRefusal()
    {
        QFETCH(int, status);
        serveCloud(201, status);
        AuthWindow w(&f->whole(), &f->api());
        w.ensureRegistrationPage(); // otherwise built after the first paint
        fillRegistration(w);
        QSignalSpy accepted(&w, &QDialog::accepted);
        QVERIFY(inVerificationDialog([&] { w.onRegisterClicked(); },
                                     [&](EmailVerificationDialog* d) { QVERIFY(verify(d, pendingCode())); }));
        QCOMPARE(accepted.count(), 1);
        QCOMPARE(db().getSecret("email_verified:" + kEmail), QStringLiteral("true"));
    }

    void fiveWrongCodesMakeTheNextTryWait()
    {
        const QDateTime start(QDate(2026, 3, 2), QTime(9, 0), Qt::UTC);
        // With the time fixed, the 60-second wait cannot run out while the test is working,
        // however slow the machine is.
        Clock::setFixedNow(start);
        serveCloud(201, 503); // the cloud fails on its side: the local code decides
        AuthWindow w(&f->whole(), &f->api());
        w.ensureRegistrationPage(); // otherwise built after the first paint
        fillRegistration(w);
        QSignalSpy accepted(&w, &QDialog::accepted);
        QStringList statuses;
        // Starts at -1 so that a script which stops early fails the comparison with 0 instead of
        // passing it.
        int requestsDuringWait = -1;
        QVERIFY(inVerificationDialog([&] { w.onRegisterClicked(); }, [&](EmailVerificationDialog* d) {
            const QString code = pendingCode();
            // The first four wrong codes each show the cloud's failure. The fifth starts the wait
            // and shows the waiting message instead.
            for (int i = 0; i < 5; ++i) {
                QVERIFY(verify(d, otherCodeThan(code)));
                statuses << d->statusLine->text();
            }
            // The five tries above already reached the cloud, so the difference between two counts
            // is needed to tell whether the blocked try did too.
            const int before = f->server().requestCount("/auth/verify-email");
            QVERIFY(verify(d, code)); // the right code, but too soon
            statuses << d->statusLine->text();
            requestsDuringWait = f->server().requestCount("/auth/verify-email") - before;
            QVERIFY(d->isVisible());
            // One second past the 60-second wait. The same code that was blocked a moment ago is
            // now accepted.
            Clock::setFixedNow(start.addSecs(61));
            QVERIFY(verify(d, code));
        }));
        QCOMPARE(statuses.size(), 6);
        for (int i = 0; i < 4; ++i) // the cloud's own failure is what the reply says
            QVERIFY2(statuses.at(i).contains("Service Unavailable"), qPrintable(statuses.at(i)));
        QCOMPARE(statuses.at(4), QStringLiteral("Too many wrong verification codes. Please wait 60 seconds before trying again."));
        // The time did not move between the two tries, so the number of seconds left, and with it
        // the whole text, is the same.
        QCOMPARE(statuses.at(5), statuses.at(4));
        QCOMPARE(requestsDuringWait, 0);
        QCOMPARE(accepted.count(), 1);
        // A successful code also clears the record of wrong tries, so a later verification of this
        // address starts without a wait.
        QCOMPARE(db().getSecret(EmailVerificationDialog::backoffKey(kEmail), "cleared"), QStringLiteral("cleared"));
    }

    // Resend says "sent" only when someone confirmed the sending with a 2xx reply.
    void resendIsReportedHonestly_data()
    {
        QTest::addColumn<int>("cloudStatus");
        QTest::addColumn<int>("codeServiceStatus");
        QTest::addColumn<bool>("reportedSent");
        QTest::addColumn<bool>("codeServiceAsked");
        // The code service is a fallback for resending. When the cloud's reply is 200 it must not
        // be asked at all, which is why its 500 does no harm in this row.
        QTest::newRow("cloud sent it") << 200 << 500 << true << false;
        QTest::newRow("code service sent it") << 500 << 202 << true << true;
        QTest::newRow("nobody sent it") << 500 << 500 << false << true;
    }
    void resendIsReportedHonestly()
    {
        QFETCH(int, cloudStatus);
        QFETCH(int, codeServiceStatus);
        QFETCH(bool, reportedSent);
        QFETCH(bool, codeServiceAsked);
        serveCloud(201, 503);
        f->server().setReply("/auth/resend-verification", Reply::json(cloudStatus, {{"message", "Mailer is down"}}));
        // The row's status is given only to a resend. The first registration and the report of the
        // confirmed code get 200, so the rows differ in the resend alone.
        f->codeService().setHandler([&](const Request& r) {
            return Reply::json(r.path.endsWith("register-send-otp") && r.json().value("is_resend").toBool() ? codeServiceStatus : 200, {});
        });
        AuthWindow w(&f->whole(), &f->api());
        w.ensureRegistrationPage(); // otherwise built after the first paint
        fillRegistration(w);
        QSignalSpy accepted(&w, &QDialog::accepted);
        QString status, style, firstCode, newCode;
        QVERIFY(inVerificationDialog([&] { w.onRegisterClicked(); }, [&](EmailVerificationDialog* d) {
            firstCode = pendingCode();
            // The registration request has to arrive before the list is cleared. If it came later,
            // it would be taken for the resend in the checks below.
            QVERIFY(f->codeService().waitForRequests(1));
            f->codeService().clearRequests();
            QVERIFY(resend(d));
            status = d->statusLine->text();
            style = d->statusLine->styleSheet();
            // The label has to be back to its normal wording once the resend has ended, whatever
            // its outcome.
            QCOMPARE(d->resendButton->text(), QStringLiteral("  Didn't receive the email? Resend 6-Digit Code"));
            newCode = pendingCode();
            // Only the new code verifies locally now.
            if (firstCode != newCode) {
                QVERIFY(verify(d, firstCode));
                QVERIFY(d->isVisible());
            }
            // The new code counts even in the row where nobody sent it, because it was stored here
            // and the cloud's 503 leaves the decision to the local check.
            QVERIFY(verify(d, newCode));
        }));
        QVERIFY(newCode != firstCode);
        const Request* cloudResend = f->server().lastRequest("/auth/resend-verification");
        QVERIFY(cloudResend);
        // The cloud is given the new code to mail, so that the code in the mail and the one stored
        // here agree.
        QCOMPARE(cloudResend->json(), (QJsonObject{{"email", kEmail}, {"verification_code", newCode}}));
        if (reportedSent) {
            QCOMPARE(status, "A new 6-digit verification code has been sent to " + kEmail
                                 + ". Please check your inbox and Spam folder.");
            QVERIFY(style.contains("#047857"));
        } else {
            QVERIFY2(status.startsWith("A new 6-digit code could not be sent to " + kEmail), qPrintable(status));
            // When both services fail, the cloud's own text is shown as a reason. The code
            // service's reply carries no text in this test.
            QVERIFY(status.contains("Mailer is down"));
            QVERIFY(style.contains("#DC2626"));
        }
        const Request* asked = f->codeService().lastRequest("/api/zuvenika-rovez/register-send-otp");
        // A null pointer means that the code service got no resend request since the list was
        // cleared, so this compares being asked with the row's flag.
        QCOMPARE(asked != nullptr, codeServiceAsked);
        if (asked) {
            const QJsonObject body = asked->json();
            QCOMPARE(body.value("verification_code").toString(), newCode);
            QCOMPARE(body.value("is_resend").toBool(), true);
            QCOMPARE(body.value("send_emails").toBool(), true);
            // A resend repeats the business data from the registration but leaves out the
            // passwords and, unlike the first request, the device id as well.
            QVERIFY(!body.contains("password"));
            QVERIFY(!body.contains("password_confirmation"));
            QVERIFY(!body.contains("machine_id"));
            QCOMPARE(body.value("company_name").toString(), QStringLiteral("Duka Mpya"));
        }
        QCOMPARE(accepted.count(), 1);
    }

    // A verified address stays verified until the cloud accepts the new registration.
    void registeringAVerifiedAddressAgain_data()
    {
        // Only the 201 row resets the marker to "false". Otherwise a refused or failed attempt
        // with someone's verified address would take its verified state away.
        QTest::addColumn<int>("cloudStatus");
        QTest::addColumn<QString>("marker");
        QTest::newRow("cloud accepts") << 201 << "false";
        QTest::newRow("cloud refuses") << 422 << "true";
        QTest::newRow("cloud unreachable") << 0 << "true";
    }
    void registeringAVerifiedAddressAgain()
    {
        QFETCH(int, cloudStatus);
        QFETCH(QString, marker);
        QVERIFY(db().setSecret("email_verified:" + kEmail, "true"));
        if (cloudStatus)
            f->server().setReply("/auth/register", Reply::json(cloudStatus, {}));
        AuthWindow w(&f->whole(), &f->api());
        w.ensureRegistrationPage(); // otherwise built after the first paint
        if (!cloudStatus)
            f->stopServer();
        fillRegistration(w);
        // The result is not used, because the marker is what this test is about. The 422 reply has
        // no request for verification in its body, so no dialog opens and start waits for the page
        // to be enabled again.
        inVerificationDialog([&] {
            w.onRegisterClicked();
            if (cloudStatus == 422)
                (void)QTest::qWaitFor([&] { return w.tabStack->isEnabled(); }, 5000);
        }, [](EmailVerificationDialog* d) { d->reject(); }, cloudStatus != 422);
        QCOMPARE(db().getSecret("email_verified:" + kEmail), marker);
    }

    void enterCode_data()
    {
        QTest::addColumn<QString>("registerEmail");
        QTest::addColumn<QString>("loginIdentifier");
        QTest::addColumn<bool>("opens");
        QTest::newRow("registration address") << " Owner@Shop.test " << "" << true;
        QTest::newRow("sign-in address") << "" << "owner@shop.test" << true;
        QTest::newRow("staff id") << "" << "EMP-0002" << false;
        QTest::newRow("nothing") << "" << "" << false;
    }
    void enterCode()
    {
        QFETCH(QString, registerEmail);
        QFETCH(QString, loginIdentifier);
        QFETCH(bool, opens);
        AuthWindow w(&f->whole(), &f->api());
        w.ensureRegistrationPage(); // otherwise built after the first paint
        w.registerEmailEdit->setText(registerEmail);
        w.loginIdentifierEdit->setText(loginIdentifier);
        QString business;
        // In the rows that open nothing, the script does not run and the business text stays
        // empty, so it is compared only when the dialog is expected.
        const bool shown = inVerificationDialog([&] { clickEnterCode(w); }, [&](EmailVerificationDialog* d) {
            for (QLabel* l : d->findChildren<QLabel*>())
                if (l->text().startsWith("Business: "))
                    business = l->text();
            QCOMPARE(d->email(), QStringLiteral("owner@shop.test"));
            // Nothing was sent for this opening, so nothing says so.
            QVERIFY(!d->statusLine->isVisible());
            QVERIFY2(d->notice->text().startsWith("Enter the <b>6-digit verification code</b> you received at"),
                     qPrintable(d->notice->text()));
            QCOMPARE(firstCutControl(d), QString());
            QVERIFY(QTest::qWaitForWindowExposed(d));
            QTest::qWait(50);
            QVERIFY(saveShotIfAsked(grabAsShown(d), QStringLiteral("verify-enter-code-%1.png")
                                                        .arg(QString::fromLatin1(QTest::currentDataTag()).replace(' ', '-'))));
            d->reject();
        }, opens);
        QCOMPARE(shown, opens);
        if (opens) {
            // No business name was typed, so the dialog shows the default name.
            QCOMPARE(business, QStringLiteral("Business: Your Business"));
        } else {
            QCOMPARE(w.statusLabel->text(), QStringLiteral("Enter your email address first so we can verify your 6-digit code."));
        }
        QCOMPARE(f->server().requestCount(), 0); // opening the dialog sends nothing
    }

    // Offline, without a code stored here, only the cloud could confirm: the network error shows.
    void enterCodeWithoutAStoredCodeNeedsTheCloud()
    {
        AuthWindow w(&f->whole(), &f->api());
        w.ensureRegistrationPage(); // otherwise built after the first paint
        f->stopServer();
        w.registerEmailEdit->setText(kEmail);
        QString status;
        QVERIFY(inVerificationDialog([&] { clickEnterCode(w); }, [&](EmailVerificationDialog* d) {
            // Nothing was stored for this address, so no code can pass the local check, and the
            // stopped cloud cannot confirm one either.
            QVERIFY(verify(d, "135790"));
            status = d->statusLine->text();
        }));
        QVERIFY(!status.isEmpty());
        // The error text must not repeat the code that was typed.
        QVERIFY(!status.contains("135790"));
        QVERIFY(db().authToken().isEmpty());
    }

    // A confirmation without a session token verifies the address but starts no session.
    void cloudConfirmationWithoutToken()
    {
        serveCloud(201, 200, QJsonObject{{"message", "Verified"}});
        AuthWindow w(&f->whole(), &f->api());
        w.ensureRegistrationPage(); // otherwise built after the first paint
        fillRegistration(w);
        QSignalSpy accepted(&w, &QDialog::accepted);
        bool dialogClosed = false;
        QVERIFY(inVerificationDialog([&] { w.onRegisterClicked(); }, [&](EmailVerificationDialog* d) {
            // The typed code is not taken from the store. The cloud's 200 alone verifies the
            // address and closes the dialog, even without a token in the reply.
            QVERIFY(verify(d, "111222"));
            dialogClosed = !d->isVisible();
        }));
        QVERIFY(dialogClosed);
        // The window must stay open, since there is no session to go on with. It switches to the
        // first tab with the verified address already filled in, so that the user can sign in.
        QCOMPARE(accepted.count(), 0);
        QVERIFY(db().authToken().isEmpty());
        QCOMPARE(db().getSecret("email_verified:" + kEmail), QStringLiteral("true"));
        QCOMPARE(w.tabBar->currentIndex(), 0);
        QCOMPARE(w.loginIdentifierEdit->text(), kEmail);
        QVERIFY(w.statusLabel->text().contains("verified"));
    }
};

// The class with Q_OBJECT is defined in this source file and not in a header, so its generated moc
// code has to be included below, after the class.
ZUVENIKA_TEST_MAIN(TstRegistration)
#include "tst_registration.moc"
