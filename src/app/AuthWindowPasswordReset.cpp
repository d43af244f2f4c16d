// Behind "Forgot / Reset password?" on the sign-in page.
#include "app/AuthWindow.h"

#include "app/PasswordResetDialog.h"

namespace zuvenika {

void AuthWindow::onForgotPasswordClicked()
{
    PasswordResetDialog dialog(this);
    dialog.exec();
}

} // namespace zuvenika
