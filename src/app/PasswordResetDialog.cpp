/*
 * Lets a shop owner set a new account password from a modal dialog over the sign-in window. A
 * first request asks the cloud for a reset code; a second sends that code with the new password.
 * Replies arrive later through callbacks that check the dialog still exists. If the second request
 * gets no HTTP reply, the stored backup passphrase, typed into the code field, can confirm the
 * reset locally. Both routes end by saving the credentials through the sign-in window, filling in
 * its fields and closing the dialog.
 */
#include "app/PasswordResetDialog.h"

#include "app/AuthWindow.h"
#include "core/AttemptBackoff.h"
#include "services/ApiClient.h"
#include "store/engine/CryptoVault.h"
#include "store/VaultDatabase.h"
#include "ui/forms/FormEnterKey.h"
#include "ui/theme/IconFont.h"
#include "services/ServiceOriginOverride.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

namespace zuvenika {

namespace {

const QString kResetSuccessStyle = QStringLiteral("background: #ECFDF5; color: #059669; border: 1px solid #A7F3D0; "
                                             "border-radius: 8px; padding: 8px 10px; font-size: 12px; font-weight: 600;");
const QString kResetErrorStyle = QStringLiteral("background: #FEF2F2; color: #DC2626; border: 1px solid #FECACA; "
                                           "border-radius: 8px; padding: 8px 10px; font-size: 12px; font-weight: 600;");
// Used when a failed reset reply brings no error text of its own, so the user does not face an
// empty status box.
const QString kInvalidCode = QStringLiteral("Invalid or expired verification code. Please check the 6-digit code and try again.");

// The same rule as wrong e-mail codes: five tries, then a minute before each further one.
constexpr AttemptBackoff::Policy kWrongPassphraseBackoff{5, 60, 60};

} // namespace

// Reading, saving and clearing the count of wrong passphrases go through this one key. If one of
// them used a different name, failures would be lost or never cleared.
QString PasswordResetDialog::backoffKey()
{
    return QStringLiteral("offline_reset_backoff");
}

// The parameter hides the member of the same name in this constructor; in the other methods,
// window is the stored AuthWindow and not QWidget::window(). The sign-in window is also the Qt
// parent, so it owns the dialog unless the dialog is deleted earlier.
PasswordResetDialog::PasswordResetDialog(AuthWindow* window)
    : QDialog(window), window(window)
{
    build();
}

void PasswordResetDialog::build()
{
    setWindowTitle(QStringLiteral("Reset Account Password \u2014 Zuvenika Rovez") + ServiceOriginOverride::practiceTitleSuffix());
    setMinimumWidth(470);
    setModal(true);
    auto* col = new QVBoxLayout(this);
    col->setContentsMargins(24, 22, 24, 22);
    col->setSpacing(12);

    auto* title = new QLabel(QStringLiteral("Reset Your Account Password"), this);
    title->setStyleSheet(QStringLiteral("font-size: 17px; font-weight: 800; color: #0F172A;"));
    col->addWidget(title);
    auto* steps = new QLabel(
        QStringLiteral("Step 1: Enter your registered email address and click 'Send 6-Digit Reset Code'.\n")
            + (ServiceOriginOverride::practiceRun()
                   ? QStringLiteral("Step 2: Enter the 6-digit code and choose a new password. ")
                         + ServiceOriginOverride::practiceCodeNote()
                   : QStringLiteral("Step 2: Enter the 6-digit code sent to your email/SMS and choose a new password.")),
        this);
    steps->setObjectName(QStringLiteral("Muted"));
    steps->setWordWrap(true);
    col->addWidget(steps);

    // Starts hidden so that no empty coloured box appears; showStatus styles, fills and reveals it
    // on first use.
    statusLine = new QLabel(this);
    statusLine->setWordWrap(true);
    statusLine->setTextFormat(Qt::PlainText); // may carry a server's words
    statusLine->hide();
    col->addWidget(statusLine);

    auto* form = new QFormLayout;
    form->setSpacing(10);
    // Carries over what was typed at sign-in. That may be something other than an e-mail address,
    // which is why both click handlers check for an @ before using it.
    emailEdit = new QLineEdit(window->loginIdentifierEdit->text().trimmed(), this);
    emailEdit->setPlaceholderText(QStringLiteral("owner@yourshop.co.ke"));
    form->addRow(QStringLiteral("Registered Email:"), emailEdit);
    sendButton = new QPushButton(QStringLiteral("  Send 6-Digit Reset Code to Email / SMS"), this);
    sendButton->setIcon(IconFont::icon(0xF0E0, QColor(QStringLiteral("#4F46E5")), 13));
    sendButton->setCursor(Qt::PointingHandCursor);
    connect(sendButton, &QPushButton::clicked, this, &PasswordResetDialog::onSendClicked);
    form->addRow(sendButton);
    codeEdit = new QLineEdit(this);
    codeEdit->setPlaceholderText(QStringLiteral("Enter 6-digit verification code (e.g. 482910)"));
    form->addRow(QStringLiteral("6-Digit Reset Code:"), codeEdit);
    newPasswordEdit = new QLineEdit(this);
    newPasswordEdit->setEchoMode(QLineEdit::Password);
    newPasswordEdit->setPlaceholderText(QStringLiteral("New password (at least 6 characters)"));
    form->addRow(QStringLiteral("New Password:"), newPasswordEdit);
    confirmPasswordEdit = new QLineEdit(this);
    confirmPasswordEdit->setEchoMode(QLineEdit::Password);
    confirmPasswordEdit->setPlaceholderText(QStringLiteral("Confirm new password"));
    form->addRow(QStringLiteral("Confirm Password:"), confirmPasswordEdit);
    col->addLayout(form);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    auto* cancel = new QPushButton(QStringLiteral("Cancel"), this);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    buttons->addWidget(cancel);
    resetButton = new QPushButton(QStringLiteral("  Reset Password"), this);
    resetButton->setObjectName(QStringLiteral("PrimaryBtn"));
    resetButton->setIcon(IconFont::icon(0xF058, Qt::white, 14));
    resetButton->setCursor(Qt::PointingHandCursor);
    connect(resetButton, &QPushButton::clicked, this, &PasswordResetDialog::onResetClicked);
    buttons->addWidget(resetButton);
    col->addLayout(buttons);

    // Enter anywhere means "Reset Password", never a second reset code.
    FormEnterKey::install(this, resetButton);
}

void PasswordResetDialog::showStatus(const QString& text, bool error)
{
    statusLine->setStyleSheet(error ? kResetErrorStyle : kResetSuccessStyle);
    statusLine->setText(text);
    statusLine->show();
}

// Both handlers call this after their input checks and before sending anything. On failure the
// reason is already on the status line, so the caller just returns.
bool PasswordResetDialog::applyServerAddress()
{
    QString error;
    if (window->applyServerAddress(&error))
        return true;
    showStatus(error, true);
    return false;
}

void PasswordResetDialog::onSendClicked()
{
    const QString email = emailEdit->text().trimmed();
    if (email.isEmpty() || !email.contains(u'@')) {
        showStatus(QStringLiteral("Please enter your valid registered email address."), true);
        return;
    }
    if (!applyServerAddress())
        return;
    // Disabled until the reply arrives, so repeated clicks cannot ask for several codes at once.
    // It comes after the checks above, whose early returns would otherwise leave the button stuck.
    sendButton->setEnabled(false);
    sendButton->setText(QStringLiteral("  Sending reset code..."));
    // The reply may come after the dialog has been deleted. QPointer then turns null, and the
    // callback returns before touching any widget.
    QPointer<PasswordResetDialog> self(this);
    const auto onReply = [self, email](const ApiResponse& reply) {
        if (!self)
            return;
        // Done before the outcome is looked at, so success and failure alike leave the user able
        // to ask again.
        self->sendButton->setEnabled(true);
        self->sendButton->setText(QStringLiteral("  Resend 6-Digit Reset Code"));
        if (reply.ok) {
            // The practice cloud sends nothing: it makes the code and prints it.
            if (ServiceOriginOverride::practiceRun()) {
                self->showStatus(QStringLiteral("If an account uses %1, a 6-digit reset code has been made for it. ")
                                         .arg(email)
                                     + ServiceOriginOverride::practiceCodeNote(),
                                 false);
                return;
            }
            // The server's wording wins when it is a non-empty string; a missing, empty or
            // non-string message falls back to the built-in sentence.
            const QJsonValue message = reply.data.value(QStringLiteral("message"));
            const QString said = message.isString() && !message.toString().isEmpty()
                                     ? message.toString()
                                     : QStringLiteral("A 6-digit reset code has been sent to your email and SMS.");
            self->showStatus(said, false);
            return;
        }
        if (!reply.error.isEmpty()) {
            self->showStatus(reply.error, true);
            return;
        }
        // Reached when the request failed without error text. The passphrase hint is given only if
        // one is stored, because tryLocalReset refuses to go on without it.
        VaultDatabase* db = self->window->db;
        const bool passphraseSet = db && !db->getSecret(QStringLiteral("backup_passphrase")).isEmpty();
        self->showStatus(passphraseSet ? QStringLiteral("Could not reach cloud server. If this is an offline local account, "
                                                        "enter your backup passphrase in the code field to reset locally.")
                                       : QStringLiteral("Could not reach cloud server. Resetting the password needs the "
                                                        "cloud: connect to the internet and try again."),
                         true);
    };
    // With no API object the callback is run at once with a made-up failed reply, so the button is
    // restored and the message shown by the same code as for a real one.
    if (!window->api) {
        onReply(ApiResponse{false, 0, {}, QStringLiteral("The cloud service is not available in this session.")});
        return;
    }
    window->api->postOnce(QStringLiteral("/auth/forgot-password"), QJsonObject{{QStringLiteral("email"), email}}, onReply);
}

void PasswordResetDialog::onResetClicked()
{
    const QString email = emailEdit->text().trimmed();
    const QString code = codeEdit->text().trimmed();
    // Not trimmed, unlike the e-mail and code: spaces are part of a password. Two spaces, "ab" and
    // two more spaces count as 6 characters and pass the length check below.
    const QString password = newPasswordEdit->text();
    if (email.isEmpty() || !email.contains(u'@') || code.isEmpty()) {
        showStatus(QStringLiteral("Please enter both your email address and the 6-digit reset code."), true);
        return;
    }
    if (password.size() < 6) {
        showStatus(QStringLiteral("New password must be at least 6 characters."), true);
        return;
    }
    if (password != confirmPasswordEdit->text()) {
        showStatus(QStringLiteral("New passwords do not match."), true);
        return;
    }
    if (!applyServerAddress())
        return;
    // Prevents a second reset while one is pending; handleResetReply enables it again for each
    // reply it handles.
    resetButton->setEnabled(false);
    if (!window->api) {
        // Status 0 marks this as no HTTP reply, so handleResetReply may still try the backup
        // passphrase when there is no API object.
        handleResetReply(ApiResponse{false, 0, {}, QStringLiteral("The cloud service is not available in this session.")},
                         email, code, password);
        return;
    }
    QPointer<PasswordResetDialog> self(this);
    window->api->post(QStringLiteral("/auth/reset-password"),
                      QJsonObject{{QStringLiteral("email"), email},
                                  {QStringLiteral("token"), code},
                                  {QStringLiteral("password"), password},
                                  {QStringLiteral("password_confirmation"), confirmPasswordEdit->text()}},
                      [self, email, code, password](const ApiResponse& reply) {
                          if (self) // a reply after Cancel changes nothing
                              self->handleResetReply(reply, email, code, password);
                      });
}

// Decides between three ends: success, local reset, or an error message. For example, a failed
// reply with status 422 skips the local attempt and shows the server's error, while status 0 tries
// tryLocalReset first.
void PasswordResetDialog::handleResetReply(const ApiResponse& reply, const QString& email, const QString& code,
                                           const QString& password)
{
    resetButton->setEnabled(true);
    if (reply.ok) {
        finishReset(email, password, QStringLiteral("Password reset successfully! Click Sign In to continue."));
        return;
    }
    // Only when no HTTP reply came back may this computer decide; a cloud that refused the code is final.
    if (reply.statusCode == 0 && window->db && tryLocalReset(email, code, password))
        return;
    showStatus(reply.error.isEmpty() ? kInvalidCode : reply.error, true);
}

// The result says whether the attempt was dealt with here, not whether the password changed. True
// means a message or the finished reset is already in place, and the caller must not overwrite it;
// false lets the caller show the cloud's error.
bool PasswordResetDialog::tryLocalReset(const QString& email, const QString& code, const QString& password)
{
    VaultDatabase* db = window->db;
    const QString registered = db->getSecret(QStringLiteral("local_owner_email"), db->tenantConfig().email).trimmed();
    if (registered.isEmpty() || registered.compare(email, Qt::CaseInsensitive) != 0)
        return false;

    // The business phone is printed on every receipt and proves nothing; the backup passphrase,
    // known only to the owner, does.
    const QString passphrase = db->getSecret(QStringLiteral("backup_passphrase"));
    // Has to precede the comparison: a computer with no passphrase has nothing to check the code
    // field against.
    if (passphrase.isEmpty()) {
        showStatus(QStringLiteral("The cloud server could not be reached, and this computer has no backup passphrase to "
                                  "confirm the reset with. Resetting the password needs the cloud: connect to the "
                                  "internet and try again."),
                   true);
        return true;
    }
    AttemptBackoff backoff(kWrongPassphraseBackoff, db->getSecret(backoffKey()));
    // Checked before the passphrase is compared, so during the wait even the right one is turned
    // away. With 42 seconds left, the message says 42 and no further failure is recorded.
    if (const int wait = backoff.secondsToWait(); wait > 0) {
        showStatus(QStringLiteral("Too many wrong passphrases. Please wait %1 seconds before trying again.").arg(wait), true);
        return true;
    }
    // The raw field text is tried as well as the trimmed code, because a passphrase may itself
    // begin or end with a space that trimming would remove.
    if (!CryptoVault::secretsEqual(codeEdit->text(), passphrase) && !CryptoVault::secretsEqual(code, passphrase)) {
        const int wait = backoff.recordFailure();
        // The backoff object lives only for this call and is rebuilt from the stored text next
        // time. Without this write every try would count as the first, even within one dialog.
        db->setSecret(backoffKey(), backoff.toJson());
        showStatus(wait > 0 ? QStringLiteral("Too many wrong passphrases. Please wait %1 seconds before trying again.").arg(wait)
                            : QStringLiteral("The cloud server could not be reached, and the code field does not hold "
                                             "this computer's backup passphrase. Type the backup passphrase into the "
                                             "code field to reset the password offline."),
                   true);
        return true;
    }
    // A correct passphrase wipes the count, so later mistakes start from zero again.
    db->removeSecret(backoffKey());
    finishReset(email, password, QStringLiteral("Local account password updated! Click Sign In to continue."));
    return true;
}

// Shared ending of the cloud and local routes. The user is not signed in here: the fields are
// filled and the notice asks for a click on Sign In. The notice is set after setBusy, so it is the
// text that remains, and accept comes last to close the dialog.
void PasswordResetDialog::finishReset(const QString& email, const QString& password, const QString& notice)
{
    window->storeOwnerCredentials(email, password);
    window->loginIdentifierEdit->setText(email);
    window->loginPasswordEdit->setText(password);
    window->setBusy(false, QString());
    window->statusLabel->setStyleSheet(QStringLiteral("color: #059669; font-size: 12.5px; font-weight: 700;"));
    window->statusLabel->setText(notice);
    accept();
}

} // namespace zuvenika
