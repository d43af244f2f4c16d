/*
 * Asks for the six-digit code that proves a business e-mail address, then opens the account
 * through the cloud or, when the cloud gives no verdict, on this computer. A resend draws a code,
 * stores it and offers it to the cloud first and the registration-code service second. A check
 * sends the typed digits to the cloud, and completeEmailVerification weighs the reply against the
 * locally kept code. That code lives both in expectedCode and in the database, and the two must
 * change together. Wrong codes are counted per address in the database, so reopening the dialog
 * does not reset the count.
 */
#include "app/EmailVerificationDialog.h"
#include "store/workspace/DemoTenant.h"

#include "app/AuthWindow.h"
#include "core/AttemptBackoff.h"
#include "services/ApiClient.h"
#include "services/RegistrationCodeService.h"
#include "store/engine/CryptoVault.h"
#include "store/VaultDatabase.h"
#include "ui/forms/FormEnterKey.h"
#include "ui/theme/IconFont.h"
#include "services/ServiceOriginOverride.h"

#include <QHBoxLayout>
#include <QLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QStringList>
#include <QVBoxLayout>

namespace zuvenika {

namespace {

// The doubled ampersand shows as a single one, since Qt reads a lone "&" in a button text as a
// shortcut mark.
const QString kVerifyText = QStringLiteral("  Verify Email && Activate Business");
const QString kResendText = QStringLiteral("  Didn't receive the email? Resend 6-Digit Code");
// A practice run e-mails nothing: its codes are in the terminal.
const QString kPracticeResendText = QStringLiteral("  No code in the terminal? Resend 6-Digit Code");

QString resendText()
{
    return ServiceOriginOverride::practiceRun() ? kPracticeResendText : kResendText;
}

const QString kSuccessStyle = QStringLiteral("background: #ECFDF5; color: #047857; border: 1px solid #A7F3D0; "
                                             "border-radius: 8px; padding: 9px 12px; font-size: 12px; font-weight: 600;");
const QString kErrorStyle = QStringLiteral("background: #FEF2F2; color: #DC2626; border: 1px solid #FECACA; "
                                           "border-radius: 8px; padding: 9px 12px; font-size: 12px; font-weight: 600;");

// Five wrong codes in a row, then one minute before each further try.
constexpr AttemptBackoff::Policy kWrongCodeBackoff{5, 60, 60};

// A reason set inside a sentence of ours: its own full stops go.
QString withoutFinalStops(QString text)
{
    // "Server busy.." becomes "Server busy", which then fits inside "(%2). Press Resend". A text
    // of nothing but full stops ends up empty, and the loop stops there.
    text = text.trimmed();
    while (text.endsWith(u'.'))
        text.chop(1);
    return text;
}

QString waitText(int seconds)
{
    return QStringLiteral("Too many wrong verification codes. Please wait %1 seconds before trying again.").arg(seconds);
}

} // namespace

QString EmailVerificationDialog::drawCode()
{
    // generate() yields 32 bits; the 64-bit type is needed because the product below can take up
    // to 52 bits.
    const quint64 r = QRandomGenerator::system()->generate();
    // Scales the draw into 100000 to 999999: 0 gives 100000, 2147483648 gives 100000 + 450000 =
    // 550000, and the largest draw gives 999999. The code therefore has six digits and no leading
    // zero, as onVerifyClicked expects.
    return QString::number(100000 + ((r * 900000ull) >> 32));
}

// onVerifyClicked reads the count under this key and completeEmailVerification writes it. Trimmed
// and lower-cased, so other spellings of an address share one count.
QString EmailVerificationDialog::backoffKey(const QString& email)
{
    return QStringLiteral("email_code_backoff:") + email.trimmed().toLower();
}

// The address and business name are set before build() and showDelivery(), which put them on
// screen. Without a window both db and api are null, and a check then rests on expectedCode alone.
EmailVerificationDialog::EmailVerificationDialog(AuthWindow* window, const QJsonObject& request,
                                                 const QString& expectedCode, Delivery delivery,
                                                 const QString& notSentReason, bool makerNotified)
    : QDialog(window)
    , window(window)
    , db(window ? window->db : nullptr)
    , api(window ? window->api : nullptr)
    , request(request)
    , expectedCode(expectedCode)
    , makerNotified(makerNotified)
{
    ownerEmail = request.value(QStringLiteral("email")).toString().trimmed().toLower();
    businessName = request.value(QStringLiteral("company_name")).toString(QStringLiteral("Your Business")).trimmed();
    build();
    showDelivery(delivery, notSentReason);
}

// Builds the part that follows "could not be sent:", in lower case and without a final stop. If
// the cloud answers "Mail failed" and the code service is silent, the result is "Mail failed; the
// registration-code service could not be reached".
QString EmailVerificationDialog::notSentReason(const ApiResponse& cloud, const ApiResponse& codeService)
{
    if (cloud.statusCode == 0 && codeService.statusCode == 0)
        return QStringLiteral("the Zuvenika cloud and the registration-code service could not be reached");
    // The words of each service that answered; one that stayed silent is said to be unreachable.
    QStringList said;
    for (const ApiResponse* r : {&cloud, &codeService}) {
        if (r->statusCode != 0 && !r->error.isEmpty())
            said << r->error;
    }
    if (codeService.statusCode == 0)
        said << QStringLiteral("the registration-code service could not be reached");
    // Reached only when the code service did answer, as its silence has just added a text above.
    // The status printed is therefore never 0.
    if (said.isEmpty())
        said << QStringLiteral("the registration-code service answered with HTTP status %1").arg(codeService.statusCode);
    return said.join(QStringLiteral("; "));
}

// Can be called at any time and more than once; only the first call has an effect. If another
// notice is showing, just the flag is set, and the next Sent notice mentions it. The status line
// is left alone.
void EmailVerificationDialog::noteMakerNotified()
{
    if (makerNotified)
        return;
    makerNotified = true;
    if (shownDelivery != Delivery::Sent)
        return;
    showNotice(Delivery::Sent, QString());
    // The longer notice must not be cut: a dialog already on screen grows to take it.
    if (isVisible() && layout()) {
        // The layout must take in the new text before it is measured. The notice wraps, so its
        // height depends on the current width; the dialog only grows here and never shrinks.
        layout()->activate();
        const int needed = layout()->hasHeightForWidth() ? layout()->totalHeightForWidth(width()) : sizeHint().height();
        if (needed > height())
            resize(width(), needed);
    }
}

void EmailVerificationDialog::showNotice(Delivery delivery, const QString& reason)
{
    // Remembered so that noteMakerNotified knows whether the Sent notice is the one on screen.
    shownDelivery = delivery;
    // The notice is a rich-text label and the business name may come from a server, so both values
    // are escaped before they join the markup.
    const QString email = ownerEmail.toHtmlEscaped();
    const QString business = businessName.toHtmlEscaped();
    switch (delivery) {
    case Delivery::Sent:
        if (ServiceOriginOverride::practiceRun()) {
            // Nothing was e-mailed and nobody was told: the practice cloud made the code and printed it.
            notice->setText(QStringLiteral("The practice cloud on this computer made a <b>6-digit verification "
                                           "code</b> for <b>%1</b>; no e-mail was sent.<br><br>The code is printed in "
                                           "the terminal where scripts/practice.sh runs: read it there and enter it "
                                           "below to verify your email and activate <b>%2</b>.")
                                .arg(email, business));
            return;
        }
        // The maker is named only once its registration-code service has taken the registration.
        notice->setText(QStringLiteral("We have sent a <b>6-digit verification code</b> to <b>%1</b>%3.<br><br>Please "
                                       "check your email inbox (and Spam/Junk folder) and enter the 6-digit code below "
                                       "to verify your email and activate <b>%2</b>.")
                            .arg(email, business,
                                 makerNotified ? QStringLiteral(" (and notified Quellaro Code Solutions of your new "
                                                                "business registration)")
                                               : QString()));
        return;
    case Delivery::NotSent:
        // All values go into a single arg() call, which fills the places in one pass. A "%2"
        // inside a business name or a reason therefore stays plain text and is not filled in.
        notice->setText(QStringLiteral("The <b>6-digit verification code</b> could not be sent to <b>%1</b>: %3.<br><br>"
                                       "No email is on its way. When you are connected, press <b>Resend 6-Digit "
                                       "Code</b> below to receive a code and activate <b>%2</b>.")
                            .arg(email, business, withoutFinalStops(reason).toHtmlEscaped()));
        return;
    case Delivery::Earlier:
        if (ServiceOriginOverride::practiceRun()) {
            notice->setText(QStringLiteral("Enter the <b>6-digit verification code</b> the practice cloud printed for "
                                           "<b>%1</b> in the terminal where scripts/practice.sh runs, to verify your "
                                           "email and activate <b>%2</b>.<br><br>No code there? Press <b>Resend "
                                           "6-Digit Code</b> below for a new one.")
                                .arg(email, business));
            return;
        }
        notice->setText(QStringLiteral("Enter the <b>6-digit verification code</b> you received at <b>%1</b> to verify your "
                                       "email and activate <b>%2</b>.<br><br>No code yet? Press <b>Resend 6-Digit "
                                       "Code</b> below for a new one, and check your Spam/Junk folder too.")
                            .arg(email, business));
        return;
    }
}

// Sets the notice and the status line together. Callers wanting another status text must call
// showStatus afterwards, as finishResend does.
void EmailVerificationDialog::showDelivery(Delivery delivery, const QString& reason)
{
    showNotice(delivery, reason);
    switch (delivery) {
    case Delivery::Sent:
        showStatus(ServiceOriginOverride::practiceRun()
                       ? QStringLiteral("Verification code made for %1 and printed in the terminal. Enter the 6-digit "
                                        "code below.")
                             .arg(ownerEmail)
                       : QStringLiteral("Verification code sent to %1. Enter the 6-digit code below.").arg(ownerEmail),
                   false);
        return;
    case Delivery::NotSent:
        showStatus(QStringLiteral("No verification code was sent to %1 (%2). Press Resend to try again.")
                       .arg(ownerEmail, withoutFinalStops(reason)),
                   true);
        return;
    case Delivery::Earlier:
        // Nothing was sent or failed just now, so there is no outcome to report and an older one
        // must not stay visible.
        statusLine->hide();
        return;
    }
}

// Runs once, from the constructor, and creates the labels and buttons that the other methods use
// without a null check.
void EmailVerificationDialog::build()
{
    setWindowTitle(QStringLiteral("Verify Your Business Email \u2014 Zuvenika Rovez")
                   + ServiceOriginOverride::practiceTitleSuffix());
    setModal(true);
    setMinimumWidth(500);
    auto* col = new QVBoxLayout(this);
    col->setContentsMargins(26, 24, 26, 24);
    col->setSpacing(14);

    auto* header = new QHBoxLayout;
    header->setSpacing(12);
    header->addWidget(IconFont::makeBadge(0xF0E0, QStringLiteral("#059669"), 44, this), 0, Qt::AlignTop);
    auto* titles = new QVBoxLayout;
    titles->setSpacing(3);
    auto* title = new QLabel(QStringLiteral("Verify Your Email Address"), this);
    title->setStyleSheet(QStringLiteral("font-size: 18px; font-weight: 800; color: #0F172A;"));
    titles->addWidget(title);
    // The business name may come from a server reply: shown as plain text.
    auto* business = new QLabel(QStringLiteral("Business: %1").arg(businessName), this);
    business->setTextFormat(Qt::PlainText);
    business->setStyleSheet(QStringLiteral("font-size: 12.5px; font-weight: 600; color: #059669;"));
    titles->addWidget(business);
    header->addLayout(titles, 1);
    col->addLayout(header);

    notice = new QLabel(this);
    // Text set on this label is read as markup, so outside values must be escaped first, as
    // showNotice does.
    notice->setTextFormat(Qt::RichText);
    notice->setWordWrap(true);
    notice->setStyleSheet(QStringLiteral("background: #F8FAFC; border: 1px solid #E2E8F0; border-radius: 10px; "
                                         "padding: 12px 14px; color: #334155; font-size: 12.5px;"));
    col->addWidget(notice);

    statusLine = new QLabel(this);
    statusLine->setWordWrap(true);
    statusLine->setTextFormat(Qt::PlainText); // may carry a server's words
    col->addWidget(statusLine);

    auto* caption = new QLabel(QStringLiteral("6-DIGIT EMAIL VERIFICATION CODE *"), this);
    caption->setStyleSheet(QStringLiteral("font-size: 11px; font-weight: 700; color: #475569; letter-spacing: 0.5px;"));
    col->addWidget(caption);

    codeEdit = new QLineEdit(this);
    codeEdit->setPlaceholderText(QStringLiteral("000000"));
    // Longer than the code on purpose of input: "1 2 3 4 5 6" takes 11 characters and fits, and
    // onVerifyClicked drops the spaces. A limit of six would cut such a paste short.
    codeEdit->setMaxLength(12);
    codeEdit->setAlignment(Qt::AlignCenter);
    codeEdit->setMinimumHeight(48);
    codeEdit->setStyleSheet(QStringLiteral("QLineEdit { font-size: 22px; font-weight: 800; letter-spacing: 8px; "
                                           "font-family: monospace; border: 2px solid #10B981; border-radius: 10px; "
                                           "padding: 8px 14px; background: #FFFFFF; color: #065F46; }"));
    col->addWidget(codeEdit);

    resendButton = new QPushButton(resendText(), this);
    resendButton->setFlat(true);
    resendButton->setIcon(IconFont::icon(0xF021, QColor(QStringLiteral("#2563EB")), 13));
    resendButton->setCursor(Qt::PointingHandCursor);
    resendButton->setStyleSheet(QStringLiteral("QPushButton { background: transparent; border: none; color: #2563EB; "
                                               "font-size: 12.5px; font-weight: 700; padding: 4px; }"
                                               "QPushButton:hover { color: #1D4ED8; text-decoration: underline; }"));
    connect(resendButton, &QPushButton::clicked, this, &EmailVerificationDialog::onResendClicked);
    col->addWidget(resendButton, 0, Qt::AlignLeft);
    // A taller dialog (maximised, a small screen) keeps its texts together above the buttons.
    col->addStretch(1);

    auto* buttons = new QHBoxLayout;
    buttons->setSpacing(10);
    auto* back = new QPushButton(QStringLiteral("Back"), this);
    back->setMinimumHeight(42);
    // Going back leaves the pending code in the database, so a dialog opened later for the same
    // address can still accept it.
    connect(back, &QPushButton::clicked, this, &QDialog::reject);
    buttons->addWidget(back);
    buttons->addStretch();
    verifyButton = new QPushButton(kVerifyText, this);
    verifyButton->setObjectName(QStringLiteral("AccentBtn"));
    verifyButton->setIcon(IconFont::icon(0xF058, Qt::white, 15));
    verifyButton->setMinimumHeight(42);
    verifyButton->setCursor(Qt::PointingHandCursor);
    connect(verifyButton, &QPushButton::clicked, this, &EmailVerificationDialog::onVerifyClicked);
    buttons->addWidget(verifyButton);
    col->addLayout(buttons);

    // Enter verifies once; no other button of the dialog takes it as well.
    FormEnterKey::install(this, verifyButton);
    codeEdit->setFocus();
}

// The box stays hidden after an Earlier delivery, so show() is needed for the first message that
// follows.
void EmailVerificationDialog::showStatus(const QString& text, bool error)
{
    statusLine->setStyleSheet(error ? kErrorStyle : kSuccessStyle);
    statusLine->setText(text);
    statusLine->show();
}

// Works on a copy: the password must stay in request, because completeEmailVerification and
// completeLocalAccount still need it to store the owner's credentials.
QJsonObject EmailVerificationDialog::resendCodeRequest() const
{
    QJsonObject body = request;
    body.remove(QStringLiteral("password"));
    body.remove(QStringLiteral("password_confirmation"));
    body.remove(QStringLiteral("machine_id"));
    // Replaces any code already in the request with the one onResendClicked has just drawn, so
    // that the code sent and the code checked locally are the same.
    body.insert(QStringLiteral("verification_code"), expectedCode);
    body.insert(QStringLiteral("send_emails"), true);
    body.insert(QStringLiteral("is_resend"), true);
    return body;
}

void EmailVerificationDialog::onResendClicked()
{
    // Drawn and stored before anything is sent, so the code can still be checked if the dialog
    // closes before the reply comes. From here on an earlier code no longer matches on this
    // computer.
    expectedCode = drawCode();
    if (db)
        db->setSecret(AuthWindow::pendingCodeKey(ownerEmail), expectedCode);
    // Stays disabled until finishResend, where each route ends while the dialog exists. Two
    // resends at once could leave the user holding a code that the later draw had replaced.
    resendButton->setEnabled(false);
    resendButton->setText(QStringLiteral("  Sending fresh 6-digit code..."));
    if (!api) {
        finishResend(false, QStringLiteral("the cloud service is not available in this session"));
        return;
    }
    // Both replies come later and the dialog may be closed by then, so each callback tests this
    // pointer before using it.
    QPointer<EmailVerificationDialog> self(this);
    api->postOnce(QStringLiteral("/auth/resend-verification"),
                  QJsonObject{{QStringLiteral("email"), ownerEmail}, {QStringLiteral("verification_code"), expectedCode}},
                  [self](const ApiResponse& reply) {
                      if (!self)
                          return;
                      if (reply.ok) {
                          self->finishResend(true, QString());
                          return;
                      }
                      // The cloud could not send it: the registration-code service is asked instead,
                      // and only its own success counts as sent.
                      RegistrationCodeService(self->db, self->api)
                          .sendCode(self->resendCodeRequest(), [self, reply](const ApiResponse& sent) {
                              if (!self)
                                  return;
                              // Set before finishResend, which builds the Sent notice from this
                              // flag.
                              if (sent.ok)
                                  self->makerNotified = true;
                              self->finishResend(sent.ok, notSentReason(reply, sent));
                          });
                  });
}

// Common end of a resend. showDelivery writes its own status text, so the showStatus call must
// come after it for the resend wording to stay.
void EmailVerificationDialog::finishResend(bool sent, const QString& reason)
{
    resendButton->setEnabled(true);
    resendButton->setText(resendText());
    if (sent) {
        showDelivery(Delivery::Sent, QString());
        showStatus(ServiceOriginOverride::practiceRun()
                       ? QStringLiteral("A new 6-digit verification code has been made for %1. ").arg(ownerEmail)
                             + ServiceOriginOverride::practiceCodeNote()
                       : QStringLiteral("A new 6-digit verification code has been sent to %1. Please check your inbox and "
                                        "Spam folder.")
                             .arg(ownerEmail),
                   false);
        return;
    }
    // Switches the notice as well, since an earlier "We have sent" would otherwise stand above the
    // failure message.
    showDelivery(Delivery::NotSent, reason);
    showStatus(QStringLiteral("A new 6-digit code could not be sent to %1 (%2). Please check your connection and try "
                              "Resend again.")
                   .arg(ownerEmail, withoutFinalStops(reason)),
               true);
}

// The disabled button doubles as the mark of a running check. The code is cleaned, then the
// waiting time is tested, and only then is anything sent.
void EmailVerificationDialog::onVerifyClicked()
{
    if (!verifyButton->isEnabled())
        return; // a check is already under way
    QString digits = codeEdit->text().trimmed();
    // Drops everything but the digits 0 to 9, so "123-456" and "123 456" both become "123456". The
    // count is taken afterwards: "12a456" leaves five digits and is turned down without counting
    // as a wrong code.
    digits.remove(QRegularExpression(QStringLiteral("[^0-9]")));
    if (digits.size() != 6) {
        showStatus(QStringLiteral("Please enter the 6-digit verification code sent to your email address."), true);
        codeEdit->setFocus();
        return;
    }
    if (db) {
        // Tested before the cloud is asked, so a press during the wait neither sends a request nor
        // adds to the count.
        const int wait = AttemptBackoff(kWrongCodeBackoff, db->getSecret(backoffKey(ownerEmail))).secondsToWait();
        if (wait > 0) {
            showStatus(waitText(wait), true);
            codeEdit->setFocus();
            return;
        }
    }
    verifyButton->setEnabled(false);
    verifyButton->setText(QStringLiteral("  Verifying code..."));
    if (!api) {
        // Status 0 makes this the same case as an unreachable cloud, so the locally kept code
        // decides.
        completeEmailVerification(ApiResponse{false, 0, {}, QStringLiteral("The cloud service is not available in this session.")},
                                  digits);
        return;
    }
    QPointer<EmailVerificationDialog> self(this);
    api->post(QStringLiteral("/auth/verify-email"),
              QJsonObject{{QStringLiteral("email"), ownerEmail}, {QStringLiteral("code"), digits}},
              [self, digits](const ApiResponse& reply) {
                  if (self)
                      self->completeEmailVerification(reply, digits);
              });
}

// Checks the dialog's own copy first, then the stored one, which covers a dialog opened without an
// expected code. An empty value means that no code is pending and matches nothing.
bool EmailVerificationDialog::localCodeMatches(const QString& digits) const
{
    if (!expectedCode.isEmpty() && CryptoVault::secretsEqual(digits, expectedCode))
        return true;
    if (!db)
        return false;
    const QString stored = db->getSecret(AuthWindow::pendingCodeKey(ownerEmail));
    return !stored.isEmpty() && CryptoVault::secretsEqual(digits, stored);
}

// Both copies have to go: localCodeMatches accepts either, so a code left in one of them could
// still pass once the cloud stopped answering.
void EmailVerificationDialog::forgetLocalCode()
{
    expectedCode.clear();
    if (db)
        db->removeSecret(AuthWindow::pendingCodeKey(ownerEmail));
}

// Takes the outcome of a check, including the made-up reply used without a client. Only success
// closes the dialog, so the button is made usable again before anything else.
void EmailVerificationDialog::completeEmailVerification(const ApiResponse& reply, const QString& digits)
{
    verifyButton->setEnabled(true);
    verifyButton->setText(kVerifyText);
    const RegistrationCodeService codeService(db, api);
    const QString password = request.value(QStringLiteral("password")).toString();

    if (reply.ok) {
        if (db) {
            // The address is marked as verified along with the credentials, which lets the next
            // offline sign-in open the session without this dialog.
            window->storeOwnerCredentials(ownerEmail, password);
            db->setSecret(AuthWindow::emailVerifiedKey(ownerEmail), QStringLiteral("true"));
            db->setSecret(AuthWindow::pendingCodeKey(ownerEmail), QString());
            // The count is of wrong codes in a row, so a right one ends it.
            db->removeSecret(backoffKey(ownerEmail));
        }
        codeService.confirmCode(ownerEmail, digits);
        // A confirmation without a session token verifies the address but signs nobody in.
        startedSession = window->ingestAuthPayload(reply.data);
        if (startedSession && db->isOwnerAccountSession())
            db->rememberOwnerWorkspace();
        accept();
        return;
    }

    // An HTTP 4xx is the cloud refusing this code: it is never taken locally, and a local code
    // equal to it is no longer trusted. Without an answer, after a fault on the cloud's side, or
    // when it only asks to try later (408, 429), the code this computer drew decides.
    const bool refusedByCloud = reply.statusCode >= 400 && reply.statusCode <= 499 && reply.statusCode != 408
        && reply.statusCode != 429;
    // Say the typed code equals the local one. With status 422 the cloud refused it, so the local
    // copy is dropped and the try counts as wrong. With 0, 429 or 503 the same code is accepted
    // below.
    const bool matches = localCodeMatches(digits);
    if (refusedByCloud && matches)
        forgetLocalCode();
    if (!refusedByCloud && matches) {
        codeService.confirmCode(ownerEmail, digits);
        if (db) {
            QString error;
            // On failure the dialog stays open with the reason shown, and startedSession is not
            // set. Without a database there is no account to save, and the dialog is just
            // accepted.
            if (!completeLocalAccount(&error)) {
                showStatus(error, true);
                return;
            }
            startedSession = true;
        }
        accept();
        return;
    }

    int wait = 0;
    // Reached by a refused code and by one that matched nothing locally. The new state is saved at
    // once, because the next press of the button reads it back from the database.
    if (db) {
        AttemptBackoff backoff(kWrongCodeBackoff, db->getSecret(backoffKey(ownerEmail)));
        wait = backoff.recordFailure();
        db->setSecret(backoffKey(ownerEmail), backoff.toJson());
    }
    if (wait > 0)
        showStatus(waitText(wait), true);
    else
        showStatus(!reply.error.isEmpty()             ? reply.error
                   : ServiceOriginOverride::practiceRun() ? QStringLiteral("Invalid 6-digit verification code. ")
                                                                + ServiceOriginOverride::practiceCodeNote()
                                                          : QStringLiteral("Invalid 6-digit verification code. Please check "
                                                                           "your email inbox (and Spam/Junk folder) and "
                                                                           "try again."),
                   true);
}

// Needs db and window, so call it only with a database present. The error text is set in advance
// for each early return and means nothing when the result is true.
bool EmailVerificationDialog::completeLocalAccount(QString* error)
{
    *error = QStringLiteral("Your account could not be saved on this computer. Please try again.");
    const auto text = [this](const char* key) { return request.value(QLatin1String(key)).toString().trimmed(); };

    TenantConfig tenant = db->tenantConfig();
    // An existing tenant keeps its id. An empty id or the demo tenant's gets a new one, so that
    // the real business is not saved under the demo's id.
    if (tenant.id.isEmpty() || tenant.id == kDemoTenantId)
        tenant.id = VaultDatabase::newUuid();
    // Blank values never overwrite stored ones. A request built at sign-in has no country or
    // currency, for instance, and the saved settings then survive.
    const auto copyIfSet = [](QString& field, const QString& value) {
        if (!value.isEmpty())
            field = value;
    };
    copyIfSet(tenant.name, text("company_name"));
    copyIfSet(tenant.business_type, text("business_type"));
    copyIfSet(tenant.country_code, text("country_code"));
    copyIfSet(tenant.base_currency, text("base_currency"));
    copyIfSet(tenant.phone, text("phone"));
    tenant.email = ownerEmail;
    if (!db->saveTenantConfig(tenant))
        return false;

    UserProfile profile = db->userProfile();
    // After a staff sign-in the stored profile is that person's, marked by "staff:". The owner
    // needs an id of their own, or the owner session would run under the staff id.
    if (profile.id.isEmpty() || profile.id.startsWith(QLatin1String("staff:")))
        profile.id = VaultDatabase::newUuid();
    // Taken after the tenant id is settled above, so the profile points to the workspace just
    // saved.
    profile.tenant_id = tenant.id;
    copyIfSet(profile.name, text("name"));
    profile.email = ownerEmail;
    profile.role = QStringLiteral("owner");
    profile.permissions = QStringList{QStringLiteral("*")};
    if (!db->saveUserProfile(profile))
        return false;

    window->storeOwnerCredentials(ownerEmail, request.value(QStringLiteral("password")).toString());
    db->setSecret(AuthWindow::emailVerifiedKey(ownerEmail), QStringLiteral("true"));
    db->setSecret(AuthWindow::pendingCodeKey(ownerEmail), QString());
    db->removeSecret(backoffKey(ownerEmail));
    // Follows the saved profile, whose id it carries; the prefix is the same one that
    // openLocalOwnerSession uses.
    if (!db->setAuthToken(QStringLiteral("local-owner-session-") + profile.id))
        return false;
    // A role override or operator id from an earlier staff session would otherwise carry over into
    // the owner's.
    db->setRoleOverrideId(QString());
    db->setActiveOperatorStaffId(QString());
    db->ensureDefaultRolesAndDepartments(tenant.id);
    // Takes no arguments and works from what the database holds, so it must come after the tenant
    // and profile are saved. tryOfflineOwnerLogin and openLocalOwnerSession later restore this
    // workspace.
    db->rememberOwnerWorkspace();
    return true;
}

} // namespace zuvenika
