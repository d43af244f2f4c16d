/*
 * Signs the owner in to the cloud from a small password form and stores the resulting session. The
 * constructor settles which email is used, onSignInClicked() checks the input and posts the login,
 * and onReply() either shows an error and leaves the form ready for another try or stores the
 * session and accepts the dialog. The sign-in button's enabled state doubles as the mark that a
 * request is under way.
 */
#include "dialogs/CloudSignInDialog.h"

#include "services/ApiClient.h"
#include "services/CloudSession.h"
#include "store/VaultDatabase.h"
#include "store/settings/SettingKeys.h"
#include "ui/forms/FormEnterKey.h"

#include <QHBoxLayout>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

namespace zuvenika {

namespace {

// In a button text a single & marks a shortcut letter, so the doubled one shows as "Sign In &
// Sync". The text is kept here because onReply() puts it back after "Signing in...".
const QString kSignInText = QStringLiteral("Sign In && Sync");

// Picks the sentence by count: 0 or less names no changes, 1 takes the singular, and 5 gives "5
// changes recorded here wait".
QString waitingText(int changes)
{
    if (changes <= 0)
        return QStringLiteral("You signed in on this computer without the cloud.");
    return changes == 1 ? QStringLiteral("You signed in on this computer without the cloud, so 1 change recorded here "
                                         "waits to be sent.")
                        : QStringLiteral("You signed in on this computer without the cloud, so %1 changes recorded here "
                                         "wait to be sent.")
                              .arg(changes);
}

} // namespace

CloudSignInDialog::CloudSignInDialog(VaultDatabase* store, ApiClient* api, int waitingChanges, QWidget* parent)
    : QDialog(parent), store(store), api(api)
{
    // The address stored for the local owner comes first and the profile's email is only the
    // fallback. With no store, or neither address known, ownerEmail stays empty and
    // onSignInClicked() refuses to post.
    if (store) {
        ownerEmail = store->getSecret(SettingKeys::localOwnerEmail).trimmed();
        if (ownerEmail.isEmpty())
            ownerEmail = store->userProfile().email.trimmed();
    }
    setObjectName(QStringLiteral("OwnerCloudSignIn"));
    setWindowTitle(QStringLiteral("Sign In to the Cloud"));
    setMinimumWidth(440);
    auto* col = new QVBoxLayout(this);
    col->setContentsMargins(24, 22, 24, 22);
    col->setSpacing(12);

    auto* title = new QLabel(QStringLiteral("The cloud can be reached again"), this);
    title->setStyleSheet(QStringLiteral("font-size: 17px; font-weight: 800;"));
    col->addWidget(title);
    // arg() binds to the second literal alone, so the email is never substituted into the waiting
    // text.
    auto* text = new QLabel(waitingText(waitingChanges)
                                + QStringLiteral(" Enter the password of %1 to sign in to the cloud; then everything "
                                                 "waiting is sent.")
                                      .arg(ownerEmail),
                            this);
    text->setTextFormat(Qt::PlainText);
    text->setWordWrap(true);
    text->setObjectName(QStringLiteral("Muted"));
    col->addWidget(text);

    statusLine = new QLabel(this);
    statusLine->setTextFormat(Qt::PlainText); // may carry the cloud's words
    statusLine->setWordWrap(true);
    statusLine->setStyleSheet(QStringLiteral("background: #FEF2F2; color: #DC2626; border: 1px solid #FECACA; "
                                             "border-radius: 8px; padding: 8px 10px; font-size: 12px; font-weight: 600;"));
    statusLine->hide();
    col->addWidget(statusLine);

    passwordEdit = new QLineEdit(this);
    passwordEdit->setEchoMode(QLineEdit::Password);
    passwordEdit->setPlaceholderText(QStringLiteral("Account password"));
    passwordEdit->setMinimumHeight(36);
    col->addWidget(passwordEdit);
    col->addStretch(1); // a taller dialog keeps its texts together above the buttons

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    laterButton = new QPushButton(QStringLiteral("Later"), this);
    connect(laterButton, &QPushButton::clicked, this, &QDialog::reject);
    buttons->addWidget(laterButton);
    signInButton = new QPushButton(kSignInText, this);
    signInButton->setObjectName(QStringLiteral("PrimaryBtn"));
    signInButton->setCursor(Qt::PointingHandCursor);
    connect(signInButton, &QPushButton::clicked, this, &CloudSignInDialog::onSignInClicked);
    buttons->addWidget(signInButton);
    col->addLayout(buttons);

    FormEnterKey::install(this, signInButton);
    passwordEdit->setFocus();
}

void CloudSignInDialog::showError(const QString& text)
{
    statusLine->setText(text);
    statusLine->show();
}

void CloudSignInDialog::onSignInClicked()
{
    // The slot can be reached by more than a click on the button, so it checks the button itself;
    // a second call during a request would post the login twice.
    if (!signInButton->isEnabled())
        return; // a sign-in is already under way
    const QString password = passwordEdit->text();
    if (password.isEmpty()) {
        showError(QStringLiteral("Enter your account password."));
        passwordEdit->setFocus();
        return;
    }
    // Checked before the button is disabled: a return after that point would leave it disabled
    // with no reply to enable it again.
    if (!api || !store || ownerEmail.isEmpty()) {
        showError(QStringLiteral("No owner account is known on this computer; sign out and sign in with your email."));
        return;
    }
    signInButton->setEnabled(false);
    signInButton->setText(QStringLiteral("Signing in..."));
    // The reply arrives later, perhaps after the dialog is destroyed. The QPointer is then null
    // and the reply is dropped.
    QPointer<CloudSignInDialog> self(this);
    api->post(QStringLiteral("/auth/login"),
              QJsonObject{{QStringLiteral("email"), ownerEmail}, {QStringLiteral("password"), password}},
              [self, password](const ApiResponse& reply) {
                  if (self)
                      self->onReply(reply, password);
              });
}

void CloudSignInDialog::onReply(const ApiResponse& reply, const QString& password)
{
    // Restored before the outcome is looked at, so every failure below leaves the form ready for
    // another try.
    signInButton->setEnabled(true);
    signInButton->setText(kSignInText);
    if (!reply.ok) {
        // Status 0 is taken as no answer from the cloud and the error text goes in brackets. Any
        // other failure shows the reply's own words, or a fixed sentence when there are none.
        showError(reply.statusCode == 0
                      ? QStringLiteral("The cloud could not be reached (%1). Your changes stay on this computer; try "
                                       "again later.")
                            .arg(reply.error)
                      : (reply.error.isEmpty() ? QStringLiteral("The cloud refused the sign-in.") : reply.error));
        return;
    }
    // This comes before the credentials are written: when no session results, the dialog stays
    // open and neither the password nor the verified mark is stored.
    if (!CloudSession::ingest(store, reply.data)) {
        showError(QStringLiteral("The cloud service accepted the sign-in but sent no session token. Nothing was "
                                 "changed; please try again."));
        return;
    }
    CloudSession::storeOwnerCredentials(store, ownerEmail, password);
    store->setSecret(SettingKeys::emailVerified(ownerEmail), QStringLiteral("true"));
    // Only an owner's session is remembered as the owner's workspace; another account's sign-in
    // skips this and is still accepted.
    if (store->isOwnerAccountSession())
        store->rememberOwnerWorkspace();
    accept();
}

} // namespace zuvenika
