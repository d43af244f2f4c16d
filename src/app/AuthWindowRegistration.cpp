// Behind "Create Business": the registration request, the hand-over of the drawn code to the
// registration-code service, the verification dialog and its "Enter Code" entry.
#include "app/AuthWindow.h"

#include "app/EmailVerificationDialog.h"
#include "core/AppConstants.h"
#include "services/ApiClient.h"
#include "services/RegistrationCodeService.h"
#include "store/VaultDatabase.h"
#include "ui/widgets/SegmentedBar.h"
#include "ui/widgets/SmoothStackedWidget.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPointer>
#include <QTimeZone>

namespace zuvenika {

// Carries a registration from the filled form to a verified address. onRegisterClicked checks the
// fields, stores a drawn code under the address and posts the request; handleRegistrationReply
// then hands the same code to the code service and decides whether the verification dialog opens.
// onEnterCodeClicked joins the path later, reading the stored code back instead of drawing one.
// Both routes end in promptEmailVerificationDialog, and the window is accepted only when that
// returns true. Answers arrive asynchronously, so codeServiceAccepted and openVerification carry a
// late one to the dialog.
QString AuthWindow::registrationTimeZone(const QString& countryCode)
{
    const QString system = QString::fromUtf8(QTimeZone::systemTimeZoneId());
    // An unknown code gives AnyTerritory, which skips the system zone test and leaves the choice
    // to the table below. With "DE", a computer on Europe/Berlin keeps its own zone, while one on
    // America/New_York gets the zone listed for DE.
    const QLocale::Territory territory = QLocale::codeToTerritory(countryCode.trimmed());
    if (!system.isEmpty() && territory != QLocale::AnyTerritory
        && QTimeZone::availableTimeZoneIds(territory).contains(system.toUtf8()))
        return system;
    for (const CountryCurrencyOption& c : AppConstants::countries())
        if (c.code.compare(countryCode.trimmed(), Qt::CaseInsensitive) == 0 && !c.timeZone.isEmpty())
            return c.timeZone;
    return system.isEmpty() ? QStringLiteral("UTC") : system;
}

// Reads the form as it stands, so the fields must be checked beforehand. Passwords are not
// trimmed, because spaces may belong to them, and the address is lower-cased to match the one
// onRegisterClicked uses for its settings keys.
QJsonObject AuthWindow::buildRegistrationRequest(const QString& code) const
{
    const QString country = countryCombo->currentData().toString();
    QJsonObject request{
        {QStringLiteral("company_name"), businessNameEdit->text().trimmed()},
        {QStringLiteral("business_type"), businessTypeCombo->currentData().toString()},
        {QStringLiteral("country_code"), country},
        {QStringLiteral("base_currency"), currencyCombo->currentText()},
        {QStringLiteral("timezone"), registrationTimeZone(country)},
        {QStringLiteral("language"), QStringLiteral("en")},
        {QStringLiteral("name"), ownerNameEdit->text().trimmed()},
        {QStringLiteral("email"), registerEmailEdit->text().trimmed().toLower()},
        {QStringLiteral("password"), registerPasswordEdit->text()},
        {QStringLiteral("password_confirmation"), confirmPasswordEdit->text()},
        {QStringLiteral("verification_code"), code},
    };
    const QString phone = phoneEdit->text().trimmed();
    // A blank phone is left out of the request rather than sent as an empty value.
    if (!phone.isEmpty())
        request.insert(QStringLiteral("phone"), phone);
    return request;
}

void AuthWindow::onRegisterClicked()
{
    const QString email = registerEmailEdit->text().trimmed().toLower();
    const QString password = registerPasswordEdit->text();
    // The address test asks only for an "@"; proving that the address works is left to the code.
    // The password is measured untrimmed: "12345" is refused, "123456" passes.
    if (businessNameEdit->text().trimmed().isEmpty() || ownerNameEdit->text().trimmed().isEmpty() || email.isEmpty()
        || !email.contains(u'@') || password.size() < 6) {
        setBusy(false, QStringLiteral("Please fill in your business name, full name, valid email, and a 6+ character password."));
        return;
    }
    if (password != confirmPasswordEdit->text()) {
        setBusy(false, QStringLiteral("Passwords do not match."));
        return;
    }
    QString addressError;
    // Must come before the post, so that the request goes to the address typed in the window.
    if (!applyServerAddress(&addressError)) {
        setBusy(false, addressError);
        return;
    }
    setBusy(true, QStringLiteral("Registering your business & sending verification email..."));

    const QString code = EmailVerificationDialog::drawCode();
    // Stored before the request leaves, so that "Enter Code" can find the code even if no reply
    // arrives. A repeated registration for the same address replaces the earlier code.
    if (db) {
        db->setSecret(pendingCodeKey(email), code);
        // A verified address stays verified until the cloud accepts the new registration.
        if (db->getSecret(emailVerifiedKey(email)) != QLatin1String("true"))
            db->setSecret(emailVerifiedKey(email), QStringLiteral("false"));
    }
    const QJsonObject request = buildRegistrationRequest(code);
    // Status 0 marks the cloud as not reached, so the reply handler goes on to the code service
    // and the dialog instead of treating this as a refusal.
    if (!api) {
        handleRegistrationReply(request, code,
                                ApiResponse{false, 0, {}, QStringLiteral("The cloud service is not available in this session.")});
        return;
    }
    // The pointer turns null when the window is destroyed, so a reply that comes later is dropped.
    QPointer<AuthWindow> self(this);
    api->postOnce(QStringLiteral("/auth/register"), request, [self, request, code](const ApiResponse& reply) {
        if (self)
            self->handleRegistrationReply(request, code, reply);
    });
}

void AuthWindow::handleRegistrationReply(const QJsonObject& request, const QString& code, const ApiResponse& reply)
{
    // The code goes to the registration-code service before the reply is judged, so that it is
    // mailed even when the cloud refused or could not be reached.
    QJsonObject codeRequest = request;
    // Only the copy loses the passwords; the original request goes on to the dialog with them.
    codeRequest.remove(QStringLiteral("password"));
    codeRequest.remove(QStringLiteral("password_confirmation"));
    // False when the cloud accepted, since it then mails the code itself and a second mail would
    // be a duplicate.
    codeRequest.insert(QStringLiteral("send_emails"), !reply.ok);
    if (db)
        codeRequest.insert(QStringLiteral("machine_id"), db->deviceId());
    const RegistrationCodeService codeService(db, api);

    const QString email = request.value(QStringLiteral("email")).toString();
    // Cleared before the code is sent, so that an earlier registration's acceptance is not
    // credited to this one.
    codeServiceAccepted = false;
    if (reply.ok && db)
        db->setSecret(emailVerifiedKey(email), QStringLiteral("false"));
    // A real refusal: the cloud answered and did not ask for verification. A 422 without
    // requires_email_verification stops here with its error; the same status with the flag set, or
    // status 0, goes on to the dialog.
    if (!reply.ok && reply.statusCode != 0
        && !reply.data.value(QStringLiteral("requires_email_verification")).toBool(false)) {
        codeService.sendCode(codeRequest);
        setBusy(false, reply.error.isEmpty() ? QStringLiteral("Could not complete registration. Please check your details.")
                                             : reply.error);
        return;
    }
    if (reply.ok) {
        // The cloud took the registration and mails the code itself; the dialog opens at once and
        // names the maker as notified only when (and if) the code service accepts.
        QPointer<AuthWindow> self(this);
        // The answer may come before the dialog exists or while it runs. The flag covers the first
        // case, being read when the dialog is created, and openVerification covers the second.
        codeService.sendCode(codeRequest, [self](const ApiResponse& sent) {
            if (!self || !sent.ok)
                return;
            self->codeServiceAccepted = true;
            if (self->openVerification)
                self->openVerification->noteMakerNotified();
        });
        openVerificationAfterCodeSend(request, code, reply, ApiResponse{});
        return;
    }
    // Only the code service can mail it now: the dialog waits for its answer, so that it says
    // what really happened.
    QPointer<AuthWindow> self(this);
    ApiResponse cloud = reply;
    cloud.error.clear(); // a request to verify is no reason why a mail failed
    codeService.sendCode(codeRequest, [self, request, code, cloud](const ApiResponse& sent) {
        if (self)
            self->openVerificationAfterCodeSend(request, code, cloud, sent);
    });
}

void AuthWindow::openVerificationAfterCodeSend(const QJsonObject& request, const QString& code,
                                               const ApiResponse& cloud, const ApiResponse& codeService)
{
    setBusy(false, QString());
    // One accepted delivery is enough: a cloud failure with an accepted code service still counts
    // as sent. A reason is composed only when both failed.
    const bool sent = cloud.ok || codeService.ok;
    codeServiceAccepted = codeServiceAccepted || codeService.ok;
    if (promptEmailVerificationDialog(request, code,
                                      sent ? EmailVerificationDialog::Delivery::Sent
                                           : EmailVerificationDialog::Delivery::NotSent,
                                      sent ? QString() : EmailVerificationDialog::notSentReason(cloud, codeService),
                                      codeServiceAccepted))
        accept();
}

void AuthWindow::onEnterCodeClicked()
{
    // The registration form's address wins; the sign-in field is used only when that one is empty.
    QString email = registerEmailEdit->text().trimmed();
    if (email.isEmpty())
        email = loginIdentifierEdit->text().trimmed();
    if (email.isEmpty() || !email.contains(u'@')) {
        setBusy(false, QStringLiteral("Enter your email address first so we can verify your 6-digit code."));
        return;
    }
    const QString business = businessNameEdit->text().trimmed();
    const QString owner = ownerNameEdit->text().trimmed();
    const QJsonObject request{
        {QStringLiteral("company_name"), business.isEmpty() ? QStringLiteral("Your Business") : business},
        {QStringLiteral("business_type"), businessTypeCombo->currentData().toString()},
        {QStringLiteral("country_code"), countryCombo->currentData().toString()},
        {QStringLiteral("base_currency"), currencyCombo->currentText()},
        {QStringLiteral("name"), owner.isEmpty() ? email : owner},
        {QStringLiteral("email"), email},
        {QStringLiteral("phone"), phoneEdit->text().trimmed()},
        {QStringLiteral("password"), registerPasswordEdit->text()},
    };
    // Uses the same key as onRegisterClicked, so a code drawn before a restart can still be
    // matched. No delivery is passed on, so the dialog speaks of an earlier code and claims no
    // fresh mail.
    const QString expected = db ? db->getSecret(pendingCodeKey(email)) : QString();
    if (promptEmailVerificationDialog(request, expected))
        accept();
}

bool AuthWindow::promptEmailVerificationDialog(const QJsonObject& request, const QString& expectedCode,
                                               EmailVerificationDialog::Delivery delivery, const QString& notSentReason,
                                               bool makerNotified)
{
    EmailVerificationDialog dialog(this, request, expectedCode, delivery, notSentReason, makerNotified);
    // The dialog lives on the stack, so this pointer is set only around exec(), whose event loop
    // lets the code service's answer reach it.
    openVerification = &dialog;
    const int result = dialog.exec();
    openVerification = nullptr;
    if (result != QDialog::Accepted)
        return false;
    if (dialog.sessionStarted() || !db)
        return true;
    // Confirmed by the cloud, which sent no session: the address is verified, signing in is next.
    tabBar->setCurrentIndex(0);
    switchTab(0);
    // The verified address is filled in so that only the password remains to be typed. The result
    // is false despite the success, which keeps the callers from closing the window before
    // sign-in.
    loginIdentifierEdit->setText(dialog.email());
    statusLabel->setStyleSheet(QStringLiteral("color: #059669; font-size: 12.5px; font-weight: 700;"));
    statusLabel->setText(QStringLiteral("Your email address is verified. Sign in with your password to continue."));
    return false;
}

} // namespace zuvenika
