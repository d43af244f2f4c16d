// Placeholder for business registration, e-mail verification and password reset, which replace
// this file: until then the window says so instead of pretending to register or verify anyone.
#include "app/AuthWindow.h"

namespace zuvenika {

namespace {
QString notYetText()
{
    return QStringLiteral("Registration, e-mail verification and password reset are not available in this build "
                          "yet. Sign in with your owner e-mail or Staff ID and PIN.");
}
} // namespace

void AuthWindow::onRegisterClicked()
{
    setBusy(false, notYetText());
}

void AuthWindow::onForgotPasswordClicked()
{
    setBusy(false, notYetText());
}

void AuthWindow::onEnterCodeClicked()
{
    setBusy(false, notYetText());
}

bool AuthWindow::promptEmailVerificationDialog(const QJsonObject& request, const QString& expectedCode)
{
    Q_UNUSED(request);
    Q_UNUSED(expectedCode);
    setBusy(false, QStringLiteral("This account's e-mail address is not verified yet, and verification is not "
                                  "available in this build."));
    return false;
}

} // namespace zuvenika
