/*
 * Runs one M-Pesa payment as a small state machine: the stage field says where the payment stands,
 * and the buttons, the timer and the gateway's answers all look at it before they act. Sending a
 * prompt leads to a wait in which a 3-second timer, or the check button, asks the gateway about
 * the latest reference until it is paid, fails or the timed checks run out. Gateway answers come
 * back through callbacks and may arrive late, so the handlers compare the stage, and where it
 * matters the reference, before touching the screen. The list of open references holds the prompts
 * without a final answer; it decides whether a resend must first look up the earlier prompt and
 * whether closing needs a question. A code typed by the cashier is a second way to finish, which
 * works without a gateway.
 */
#include "dialogs/MpesaPromptDialog.h"

#include "core/AppConstants.h"
#include "core/MoneyText.h"
#include "dialogs/pos/TenderDialogParts.h"
#include "services/integrations/IntegrationGateway.h"
#include "services/integrations/MpesaChargeResult.h"
#include "services/integrations/MpesaVerifyResult.h"
#include "store/VaultDatabase.h"
#include "ui/forms/FormEnterKey.h"
#include "ui/theme/IconFont.h"
#include "ui/UiKit.h"

#include <QColor>
#include <QFrame>
#include <QHBoxLayout>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

namespace zuvenika {

namespace {

// With one check every 3000 ms, the 40 timed checks fall at 3 s, 6 s and so on up to 120 s; the
// tick at 123 s gives up instead of asking again. Clicks on the check button draw on the same
// count, so they bring that moment forward.
const int kTimedChecks = 40;
const int kPollIntervalMs = 3000;
// How long the confirmed message stays on screen before the dialog accepts by itself.
const int kAcceptDelayMs = 450;

const QString kGreen = QStringLiteral("#059669");
const QString kRed = QStringLiteral("#DC2626");
const QString kAmber = QStringLiteral("#D97706");

// The two leading spaces in the button texts set them off from the icon on their left.
const QString kSendText = QStringLiteral("  Send M-Pesa Prompt to Phone");
const QString kSendingText = QStringLiteral("  Sending M-Pesa STK Push...");
const QString kRetryText = QStringLiteral("  Retry M-Pesa Prompt");
const QString kResendText = QStringLiteral("  Resend Prompt to Phone");
const QString kCheckingEarlierText = QStringLiteral("  Checking Earlier Prompt...");
const QString kLocalSample = QStringLiteral("0712 345 678");

// The glyph is a code point of the icon font, drawn in the given colour at the given size. The
// parent owns the button.
QPushButton* actionButton(const QString& text, char32_t glyph, const QString& colour, int size, QWidget* parent)
{
    auto* button = new QPushButton(text, parent);
    button->setIcon(IconFont::icon(glyph, QColor(colour), size));
    button->setCursor(Qt::PointingHandCursor);
    return button;
}

} // namespace

// An empty currency falls back to the default one here, so the rest of the dialog can pass the
// member on without checking it. The store and the gateway may both be null, and the code tests
// them before use. confirmedAsked starts as the sale amount, which makes requestedAmount()
// meaningful before anything is confirmed.
MpesaPromptDialog::MpesaPromptDialog(VaultDatabase* store, IntegrationGateway* gateway, double amount,
                                     const QString& currency, const QString& phone, const QString& payerEmail,
                                     const QString& description, QWidget* parent)
    : QDialog(parent)
    , store(store)
    , gateway(gateway)
    , amount(amount)
    , currency(currency.isEmpty() ? AppConstants::defaultCurrency() : currency)
    , email(payerEmail)
    , description(description)
    , confirmedAsked(amount)
{
    // A payment form: capture autofill never writes into it.
    setProperty("zs_payment_dialog", true);
    build(phone);
}

// Creates the widgets from top to bottom and the timer last. The timer is only set up here; it
// starts when a prompt has gone out.
void MpesaPromptDialog::build(const QString& phone)
{
    setWindowTitle(QStringLiteral("M-Pesa Payment Confirmation"));
    setModal(true);
    auto* root = new QVBoxLayout(this);
    // At least 480 wide with its margins, and never narrower than the buttons' texts: a minimum width set on the
    // dialog itself would override the layout's and cut the button row short.
    root->addStrut(480 - 52);
    // The left and right margins of 26 are the 52 taken off in the strut above: 428 + 52 = 480.
    // Change the two together.
    root->setContentsMargins(26, 24, 26, 22);
    root->setSpacing(14);

    buildHeader(root);

    TenderDialogParts::addAmountPanel(
        root, this, QStringLiteral("AMOUNT TO COLLECT"), moneyText(amount, {.currency = currency}),
        QStringLiteral("font-size: 21px; font-weight: 800; color: #059669; background: transparent;"),
        QStringLiteral("MpesaPromptAmount"));

    auto* phoneLabel = new QLabel(QStringLiteral("Customer M-Pesa Phone Number:"), this);
    phoneLabel->setStyleSheet(QStringLiteral("font-weight: 700;"));
    root->addWidget(phoneLabel);
    phoneEdit = new QLineEdit(phone, this);
    phoneEdit->setObjectName(QStringLiteral("MpesaPromptPhone"));
    phoneEdit->setMinimumHeight(42);
    phoneEdit->setPlaceholderText(QStringLiteral("e.g. ") + kLocalSample + QStringLiteral(" or +254 712 345 678"));
    IconFont::attachLeadingIcon(phoneEdit, 0xF095, QColor(kGreen));
    // Return and the send button lead to the same slot. A second trigger while a prompt is on its
    // way is dropped there by the stage check.
    connect(phoneEdit, &QLineEdit::returnPressed, this, &MpesaPromptDialog::sendPromptNow);
    root->addWidget(phoneEdit);

    buildStatusCard(root);

    sendButton = actionButton(kSendText, 0xF1D8, QStringLiteral("#FFFFFF"), 14, this);
    sendButton->setObjectName(QStringLiteral("AccentBtn"));
    sendButton->setMinimumHeight(44);
    connect(sendButton, &QPushButton::clicked, this, &MpesaPromptDialog::sendPromptNow);
    root->addWidget(sendButton);

    buildActionRow(root);

    // A repeating timer: it goes on ticking until some path stops it, so each way out of the
    // waiting stage has to call stop().
    pollTimer = new QTimer(this);
    pollTimer->setInterval(kPollIntervalMs);
    connect(pollTimer, &QTimer::timeout, this, &MpesaPromptDialog::pollVerificationNow);

    // Return in the phone field sends the prompt; it must not also press a default button.
    FormEnterKey::clearButtonDefaults(this);
    phoneEdit->setFocus(Qt::OtherFocusReason);
}

// Check starts disabled because there is no reference to ask about until a prompt has gone out;
// onPromptResult enables it. Manual entry is available from the start, as it needs no prompt.
void MpesaPromptDialog::buildActionRow(QVBoxLayout* root)
{
    auto* row = new QHBoxLayout;
    row->setSpacing(8);
    checkStatusButton = actionButton(QStringLiteral("  Check Status Now"), 0xF021, QStringLiteral("#6366F1"), 13, this);
    checkStatusButton->setObjectName(QStringLiteral("MpesaPromptCheck"));
    checkStatusButton->setEnabled(false);
    connect(checkStatusButton, &QPushButton::clicked, this, &MpesaPromptDialog::pollVerificationNow);
    manualCodeButton =
        actionButton(QStringLiteral("  Enter M-Pesa Code Manually"), 0xF00C, QStringLiteral("#10B981"), 13, this);
    manualCodeButton->setObjectName(QStringLiteral("MpesaPromptManual"));
    connect(manualCodeButton, &QPushButton::clicked, this, &MpesaPromptDialog::recordManualCode);
    cancelButton = new QPushButton(QStringLiteral("Cancel"), this);
    cancelButton->setObjectName(QStringLiteral("MpesaPromptCancel"));
    cancelButton->setCursor(Qt::PointingHandCursor);
    // Cancel goes through the overridden reject(), so it gets the same question about open prompts
    // as Escape does.
    connect(cancelButton, &QPushButton::clicked, this, &MpesaPromptDialog::reject);
    row->addWidget(checkStatusButton);
    row->addWidget(manualCodeButton);
    row->addStretch(1);
    row->addWidget(cancelButton);
    root->addLayout(row);
}

// Both labels must exist before setStatus runs at the end, as it writes straight to statusLabel.
void MpesaPromptDialog::buildStatusCard(QVBoxLayout* root)
{
    auto* card = new QFrame(this);
    card->setObjectName(QStringLiteral("Card"));
    auto* cardColumn = new QVBoxLayout(card);
    cardColumn->setContentsMargins(16, 14, 16, 14);
    cardColumn->setSpacing(4);
    statusLabel = new QLabel(card);
    statusLabel->setObjectName(QStringLiteral("MpesaPromptStatus"));
    statusLabel->setWordWrap(true);
    detailLabel = new QLabel(card);
    detailLabel->setObjectName(QStringLiteral("Muted"));
    detailLabel->setWordWrap(true);
    cardColumn->addWidget(statusLabel);
    cardColumn->addWidget(detailLabel);
    root->addWidget(card);
    setStatus(QStringLiteral("Ready to send STK prompt"), QString());
    detailLabel->setText(QStringLiteral("Enter the customer's phone number above and click Send M-Pesa Prompt. An "
                                        "instant PIN prompt will pop up on their phone."));
}

void MpesaPromptDialog::buildHeader(QVBoxLayout* root)
{
    auto* header = new QHBoxLayout;
    header->setSpacing(12);
    header->addWidget(IconFont::makeBadge(0xF3CD, kGreen, 44, this));
    auto* titles = new QVBoxLayout;
    titles->setSpacing(2);
    // Without a gateway there is no provider to name, so the title stays general.
    auto* title =
        new QLabel(gateway ? QStringLiteral("M-Pesa STK Push (%1)").arg(gateway->activeMpesaProviderDisplayName())
                           : QStringLiteral("M-Pesa STK Push Payment"),
                   this);
    title->setStyleSheet(QStringLiteral("font-size: 18px; font-weight: 800;"));
    auto* lead = new QLabel(description, this);
    lead->setObjectName(QStringLiteral("Muted"));
    lead->setWordWrap(true);
    titles->addWidget(title);
    titles->addWidget(lead);
    header->addLayout(titles, 1);
    root->addLayout(header);
}

QString MpesaPromptDialog::enteredPhone() const
{
    return phoneEdit->text().trimmed();
}

double MpesaPromptDialog::requestedAmount() const
{
    return confirmedAsked;
}

// The style sheet is replaced as a whole, so a colour from an earlier status cannot linger. An
// empty colour leaves the rule out and the theme's own text colour shows. With kGreen and "14px"
// the result is "font-size: 14px; font-weight: 800; color: #059669;".
void MpesaPromptDialog::setStatus(const QString& text, const QString& colour, const QString& size)
{
    QString style = QStringLiteral("font-size: %1; font-weight: 800;").arg(size);
    if (!colour.isEmpty())
        style += QStringLiteral(" color: %1;").arg(colour);
    statusLabel->setStyleSheet(style);
    statusLabel->setText(text);
}

// Either sends a prompt at once or first asks about the earlier one, in which case
// onEarlierChecked decides whether a new one follows.
void MpesaPromptDialog::sendPromptNow()
{
    // While a send or a lookup is under way its answer will set the stage, and a second one
    // started now would race it. Confirmed and Closed are final.
    if (!gateway || stage == Stage::Sending || stage == Stage::CheckingEarlier || stage == Stage::Confirmed
        || stage == Stage::Closed)
        return;
    // On the first click stkReference is empty and the list has nothing in it, so the prompt goes
    // straight out. The same holds after a decline, because forget() has taken the reference off
    // the list.
    if (!openReferences.contains(stkReference)) {
        startPrompt();
        return;
    }
    // The earlier prompt may still be paid: it is looked up first, so one sale is never charged twice.
    stageBeforeCheck = stage;
    // The timer is left running during this lookup, so a timed check may bring the payment's
    // answer first. onEarlierChecked puts the saved stage back.
    stage = Stage::CheckingEarlier;
    sendButton->setEnabled(false);
    sendButton->setText(kCheckingEarlierText);
    setStatus(QStringLiteral("Checking the earlier M-Pesa prompt..."), QString());
    detailLabel->setText(QStringLiteral("Making sure the prompt sent earlier (Ref: %1) was not paid before a new one "
                                        "goes out.")
                             .arg(stkReference));
    // A copy, because the callback must know which prompt its answer is about even if stkReference
    // has moved on by then.
    const QString reference = stkReference;
    // The gateway may answer after the dialog is destroyed; the guarded pointer is null then and
    // the answer is dropped.
    QPointer<MpesaPromptDialog> self(this);
    gateway->verifyPaystackTransaction(reference, amount, currency, [self, reference](const MpesaVerifyResult& r) {
        if (self)
            self->onEarlierChecked(reference, r);
    });
}

// Expects the caller to have settled the earlier prompt: there was none, it failed, or its timed
// checks ran out.
void MpesaPromptDialog::startPrompt()
{
    // Timed checks of the previous reference end here; onPromptResult starts the timer again for
    // the new one. If this send fails, it stays stopped.
    pollTimer->stop();
    stage = Stage::Sending;
    sendButton->setEnabled(false);
    sendButton->setText(kSendingText);
    const QString phone = phoneEdit->text().trimmed();
    setStatus(QStringLiteral("Sending M-Pesa STK Push..."), QString());
    detailLabel->setText(QStringLiteral("Triggering mobile money PIN prompt on ") + phone + QStringLiteral("..."));
    QPointer<MpesaPromptDialog> self(this);
    gateway->promptCustomerMpesa(amount, currency, phone, email, description, [self](const MpesaChargeResult& r) {
        if (self)
            self->onPromptResult(r);
    });
}

// Records the reference first and looks at the stage second. The order matters: when the dialog
// was closed while the prompt was going out, the customer may still pay it, and
// pendingReferences() must then list it.
void MpesaPromptDialog::onPromptResult(const MpesaChargeResult& result)
{
    if (result.success && !result.providerRef.isEmpty()) {
        askedFor.insert(result.providerRef, result.requestedAmount);
        // A prompt already paid is not open, and a reference reported twice is listed once.
        if (!result.paid && !openReferences.contains(result.providerRef))
            openReferences << result.providerRef;
    }
    if (stage != Stage::Sending)
        return; // closed or paid otherwise meanwhile: the reference above is all that is kept
    // stkReference keeps its old value on a failed send. If that earlier prompt is still open, the
    // next retry looks it up again before sending.
    if (!result.success) {
        stage = Stage::PromptFailed;
        sendButton->setEnabled(true);
        sendButton->setText(kRetryText);
        setStatus(QStringLiteral("Could not send M-Pesa prompt"), kRed);
        detailLabel->setText(result.error);
        return;
    }
    // Later checks ask about this reference. An earlier one that merely timed out stays in
    // openReferences, since it has had no final answer.
    stkReference = result.providerRef;
    timedOut = false;
    // Paid at once: there is nothing to wait for, so the dialog accepts here without the delay
    // that confirm() uses.
    if (result.paid) {
        providerConfirmed = true;
        confirmedAsked = result.requestedAmount;
        confirmedReference = result.providerRef;
        stage = Stage::Confirmed;
        accept();
        return;
    }
    // Each prompt gets its own 40 timed checks.
    pollCount = 0;
    stage = Stage::Waiting;
    checkStatusButton->setEnabled(true);
    sendButton->setEnabled(true);
    sendButton->setText(kResendText);
    // An unconfirmed send is checked just like a sent one; only the wording on screen differs.
    if (result.status == QLatin1String("unconfirmed"))
        setStatus(QStringLiteral("Checking whether the M-Pesa prompt reached the phone..."), kAmber);
    else
        setStatus(QStringLiteral("Prompt Sent! Waiting for Customer M-Pesa PIN..."), kGreen);
    detailLabel->setText(result.displayText + QStringLiteral(" (Ref: ") + stkReference + u')');
    pollTimer->start();
}

void MpesaPromptDialog::onEarlierChecked(const QString& reference, const MpesaVerifyResult& result)
{
    // While the lookup ran, a timed check may have confirmed the payment, or the user may have
    // typed a code or closed the dialog. That outcome stands.
    if (stage != Stage::CheckingEarlier)
        return;
    // Has to come before the call of onCheckResult, which leaves the screen alone while the stage
    // is CheckingEarlier and would not show a refusal.
    stage = stageBeforeCheck;
    sendButton->setEnabled(true);
    sendButton->setText(kResendText);
    if (result.paid || result.refused) {
        onCheckResult(reference, result);
        return;
    }
    if (result.failed)
        forget(reference);
    // Past the automatic checks the earlier prompt has timed out; otherwise it may still be paid.
    if (result.failed || timedOut) {
        // An earlier prompt that timed out without failing is not forgotten: closing the dialog
        // still asks about it, and pendingReferences() still lists it.
        startPrompt();
        return;
    }
    // No new prompt goes out here. For example, a resend 30 s after the first prompt, with no
    // final answer yet, ends in this message and the timed checks carry on.
    setStatus(QStringLiteral("Earlier M-Pesa prompt still open"), kAmber);
    detailLabel->setText(QStringLiteral("The customer can still approve the prompt sent earlier (Ref: %1). Wait for "
                                        "it, click 'Check Status Now', or enter their M-Pesa SMS code manually; a new "
                                        "prompt goes out once that one has failed or timed out.")
                             .arg(reference));
}

// Serves both the timer and the check button. The answer comes later, in onCheckResult.
void MpesaPromptDialog::pollVerificationNow()
{
    if (!gateway || stkReference.isEmpty() || stage == Stage::Confirmed || stage == Stage::Closed)
        return;
    // The counter is raised before the limit is tested: values 0 to 39 are asked and shown as
    // checks #1 to #40, and the timed tick that finds 40 stops the timer. After that the timer is
    // inactive, so clicks still ask, without limit, and the next one shows #42.
    const int n = pollCount;
    pollCount = n + 1;
    if (n >= kTimedChecks && pollTimer->isActive()) {
        pollTimer->stop();
        timedOut = true;
        // The screen belongs to the lookup of the earlier prompt just now. The new stage is stored
        // for onEarlierChecked to restore, and timedOut lets it send a fresh prompt.
        if (stage == Stage::CheckingEarlier) {
            stageBeforeCheck = Stage::GivenUp;
            return;
        }
        stage = Stage::GivenUp;
        statusLabel->setText(QStringLiteral("Still awaiting M-Pesa PIN confirmation"));
        detailLabel->setText(QStringLiteral("Click 'Check Status Now' once the customer enters their PIN, or enter "
                                            "their M-Pesa SMS code manually."));
        return;
    }
    detailLabel->setText(QStringLiteral("Waiting for customer confirmation on M-Pesa... (check #%1 \u00B7 Ref: %2)")
                             .arg(pollCount)
                             .arg(stkReference));
    const QString reference = stkReference;
    QPointer<MpesaPromptDialog> self(this);
    gateway->verifyPaystackTransaction(reference, amount, currency, [self, reference](const MpesaVerifyResult& r) {
        if (self)
            self->onCheckResult(reference, r);
    });
}

// Takes the answer to a check of any prompt of this dialog, current or earlier, in whatever order
// the answers come.
void MpesaPromptDialog::onCheckResult(const QString& reference, const MpesaVerifyResult& result)
{
    if (stage == Stage::Confirmed)
        return;
    // The caller may read the list after the dialog has closed, so it is kept up to date: a plain
    // failure comes off, while paid and refused prompts stay on it.
    if (stage == Stage::Closed) {
        // Cancelled already: a paid prompt stays among the references handed back.
        if (result.failed && !result.refused)
            forget(reference);
        return;
    }
    // Money received counts whichever prompt it answers, even one that a newer prompt has
    // replaced. The amount is the one that prompt asked, or the sale amount if none was noted for
    // the reference.
    if (result.paid) {
        confirm(reference, result.receiptNumber, askedFor.value(reference, amount));
        return;
    }
    if (!result.failed)
        return; // still open, or the check itself failed: the next check follows
    forget(reference);
    // A late answer about an earlier prompt, or one that comes while a new prompt goes out, leaves
    // the screen as it is.
    if (reference != stkReference || stage == Stage::Sending || stage == Stage::CheckingEarlier)
        return;
    // With the reference forgotten and the stage set to Declined, the next click on send starts a
    // new prompt without a lookup.
    pollTimer->stop();
    stage = Stage::Declined;
    if (result.refused) {
        setStatus(QStringLiteral("M-Pesa payment not accepted"), kRed);
        detailLabel->setText(result.message);
        return;
    }
    setStatus(QStringLiteral("M-Pesa payment cancelled or declined"), kRed);
    detailLabel->setText(result.message.isEmpty()
                             ? QStringLiteral("Customer cancelled the M-Pesa prompt or had insufficient funds. Sale "
                                              "has NOT been completed.")
                             : result.message);
}

// The stage is set before the delay begins, so late answers, a typed code and Cancel all find the
// payment settled and do nothing.
void MpesaPromptDialog::confirm(const QString& reference, const QString& receipt, double asked)
{
    pollTimer->stop();
    forget(reference);
    stage = Stage::Confirmed;
    providerConfirmed = true;
    confirmedAsked = asked;
    // The receipt number is preferred; a blank one, or one of spaces only, gives way to the
    // prompt's reference.
    confirmedReference = receipt.trimmed().isEmpty() ? reference : receipt.trimmed();
    setStatus(QStringLiteral("M-Pesa Payment Confirmed! (") + confirmedReference + u')', kGreen,
              QStringLiteral("14px"));
    detailLabel->setText(QStringLiteral("Completing sale automatically..."));
    // The payment is taken: nothing here may undo or repeat it any more.
    for (QPushButton* b : {sendButton, checkStatusButton, manualCodeButton, cancelButton})
        b->setEnabled(false);
    phoneEdit->setReadOnly(true);
    // The dialog is the context object of the shot, so it is cancelled if the dialog is destroyed
    // within the 450 ms.
    QTimer::singleShot(kAcceptDelayMs, this, [this]() { accept(); });
}

// For prompts with a final answer. A reference that is not on the list is no error; its entry in
// askedFor is kept.
void MpesaPromptDialog::forget(const QString& reference)
{
    openReferences.removeAll(reference);
}

// Checks the phone number, then the form of the code, then whether it was used before, and accepts
// only when all pass. Each failed check leaves the dialog open and its stage unchanged.
void MpesaPromptDialog::recordManualCode()
{
    if (stage == Stage::Confirmed || stage == Stage::Closed)
        return;
    const QString digits = IntegrationGateway::normalizePhoneDigits(phoneEdit->text().trimmed(), QStringLiteral("KE"));
    if (digits.size() < 10) {
        UiKit::showToast(this, QStringLiteral("Customer Mobile Number Required"),
                         QStringLiteral("Enter the customer's M-Pesa mobile number above first (e.g. ") + kLocalSample
                             + QStringLiteral(")."),
                         true);
        phoneEdit->setFocus(Qt::OtherFocusReason);
        return;
    }
    bool ok = false;
    // The input box runs its own event loop, so the timer and the gateway's answers go on behind
    // it; that is why the stage is looked at again afterwards.
    const QString answer =
        QInputDialog::getText(this, QStringLiteral("Manual M-Pesa Confirmation"),
                              QStringLiteral("Enter the confirmed M-Pesa transaction code from SMS (e.g. ZUR84E92DI):"),
                              QLineEdit::Normal, QString(), &ok);
    // A prompt may have been confirmed while the box was open; that payment stands.
    if (!ok || answer.trimmed().isEmpty() || stage == Stage::Confirmed || stage == Stage::Closed)
        return;
    const QString code = answer.trimmed().toUpper();
    if (!IntegrationGateway::isValidMpesaTransactionCode(code)) {
        UiKit::showToast(
            this, QStringLiteral("Invalid M-Pesa Code"),
            QStringLiteral("Enter a valid alphanumeric M-Pesa confirmation code from SMS (at least 6 chars "
                           "with digits, e.g. ZUR84E92DI)."),
            true);
        return;
    }
    // The same normalised form is looked up and handed back as confirmedReference, so differences
    // in typing do not hide a repeated code.
    const QString stored = IntegrationGateway::normalizeMpesaTransactionCode(code);
    QString earlier;
    // The lookup covers the current tenant and needs an open store; without one this step is
    // passed over.
    if (store && store->isOpen() && store->findDocumentByPaymentReference(store->currentTenantId(), stored, &earlier)) {
        UiKit::showToast(this, QStringLiteral("M-Pesa Code Already Used"),
                         QStringLiteral("M-Pesa code %1 is already recorded on %2, so it cannot pay for this sale as "
                                        "well.")
                             .arg(stored, earlier),
                         true);
        return;
    }
    pollTimer->stop();
    stage = Stage::Confirmed;
    // Marks the code as the cashier's word. Prompts still open stay in openReferences, so the
    // caller can follow them up.
    providerConfirmed = false;
    confirmedAsked = amount;
    confirmedReference = stored;
    accept();
}

// Escape, the window's close button and Cancel all end up here. Once confirmed, the call is
// ignored, and accept() is what closes the dialog.
void MpesaPromptDialog::reject()
{
    if (stage == Stage::Confirmed)
        return;
    if (stage == Stage::Closed) {
        QDialog::reject();
        return;
    }
    // During a send there may be no reference yet, though the prompt may reach the phone all the
    // same, so the stage is tested as well as the list.
    if (stage == Stage::Sending || stage == Stage::CheckingEarlier || !openReferences.isEmpty()) {
        const QString text = openReferences.isEmpty()
            ? QStringLiteral("An M-Pesa prompt is on its way to the customer's phone.")
            : QStringLiteral("The customer can still approve the M-Pesa prompt (Ref: %1).")
                  .arg(openReferences.join(QStringLiteral(", ")));
        QMessageBox box(QMessageBox::Warning, QStringLiteral("M-Pesa Prompt Still Open"),
                        text
                            + QStringLiteral(" If they pay after this window closes, the payment is not recorded on "
                                             "this sale.\n\nClose anyway?"),
                        QMessageBox::Yes | QMessageBox::No, this);
        box.setObjectName(QStringLiteral("MpesaPromptCloseWarning"));
        box.setDefaultButton(QMessageBox::No);
        // The payment may come in while the question is open; then the answer no longer matters
        // and the dialog stays for accept().
        if (box.exec() != QMessageBox::Yes || stage == Stage::Confirmed)
            return;
    }
    pollTimer->stop();
    // Set before closing, so that answers still to come take the closed branch and only tend the
    // list of references.
    stage = Stage::Closed;
    QDialog::reject();
}

} // namespace zuvenika
