/*
 * Asks for the mobile number and transaction code of an M-Pesa payment already made, and accepts
 * only when both have a valid form and a code already on record has been knowingly confirmed. The
 * constructor settles the country, builds the widgets and runs validate once; after that each
 * change to either field runs it again, setting the status line and the confirm button. Button and
 * Return key both lead to confirm, which validates again, looks the code up in the store and then
 * accepts. prompt wraps this in one modal call and copies the entries out.
 */
#include "dialogs/pos/MpesaManualDialog.h"

#include "core/MoneyText.h"
#include "dialogs/pos/TenderDialogParts.h"
#include "services/integrations/IntegrationGateway.h"
#include "store/VaultDatabase.h"
#include "ui/forms/FormEnterKey.h"
#include "ui/theme/IconFont.h"
#include "ui/forms/LineEditRoom.h"

#include <QColor>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

namespace zuvenika {

namespace {

const QString kManualLocalSample = QStringLiteral("0712 345 678");
const QString kManualCodeSample = QStringLiteral("QHX7Y2K9LM");
const QString kManualHintStyle = QStringLiteral("font-size: 12px; font-weight: 700; color: #D97706;");

// The sample local number in the country's international form: "+254 712 345 678".
QString internationalSample(const QString& country)
{
    // Dropping the last nine digits of the normalised sample leaves the calling code: 254712345678
    // becomes 254. The rest is written out in the literal below, so it must be kept in step with
    // kManualLocalSample. chopped() needs at least nine digits here.
    const QString digits = IntegrationGateway::normalizePhoneDigits(kManualLocalSample, country);
    return QStringLiteral("+%1 712 345 678").arg(digits.chopped(9));
}

} // namespace

MpesaManualDialog::MpesaManualDialog(VaultDatabase* store, IntegrationGateway* gateway, double amountDue,
                                     const QString& currency, bool printReceipt, const QString& customerPhone,
                                     QWidget* parent)
    : QDialog(parent)
    , store(store)
{
    // The country has to be settled before build(), which uses it for the phone placeholder, and
    // before validate(), which uses it to read the number. A missing or closed store or a blank
    // setting leaves "KE".
    if (store && store->isOpen())
        country = store->tenantConfig().country_code.trimmed();
    if (country.isEmpty())
        country = QStringLiteral("KE");
    const QString hint = gateway ? gateway->loadPosPaymentMethodsConfig().mpesaManualHint.trimmed() : QString();
    build(printReceipt, amountDue, currency, hint, customerPhone);
    // The pre-filled phone is set before the signals are connected, so nothing has validated it
    // yet. This call gives the status line and button their first state.
    validate();
    // The cursor starts in the first field that still needs typing: the code when a phone was
    // passed in, otherwise the phone.
    if (phoneEdit->text().trimmed().isEmpty())
        phoneEdit->setFocus(Qt::OtherFocusReason);
    else
        codeEdit->setFocus(Qt::OtherFocusReason);
}

void MpesaManualDialog::build(bool printReceipt, double amountDue, const QString& currency, const QString& hint,
                              const QString& customerPhone)
{
    QVBoxLayout* column = TenderDialogParts::frame(this, QStringLiteral("M-Pesa Manual Payment Confirmation"), 13);
    TenderDialogParts::addHeader(
        column, this, 0xF543, QStringLiteral("#0D9488"), QStringLiteral("M-Pesa Manual Payment Confirmation"),
        QStringLiteral("Enter both the customer's mobile number and their confirmed M-Pesa SMS transaction code."))
        ->setStyleSheet(QStringLiteral("font-size: 17px; font-weight: 800;"));
    TenderDialogParts::addAmountPanel(
        column, this, QStringLiteral("AMOUNT TO CONFIRM"), moneyText(amountDue, {.currency = currency}),
        QStringLiteral("font-size: 21px; font-weight: 800; color: #059669; background: transparent;"),
        QStringLiteral("MpesaManualAmount"));

    // Without a gateway or a configured hint the text is empty, and the banner is left out
    // altogether.
    if (!hint.isEmpty()) {
        auto* details = new QLabel(QStringLiteral("Payment Details for Customer:  ") + hint, this);
        details->setObjectName(QStringLiteral("SuccessBanner"));
        details->setWordWrap(true);
        column->addWidget(details);
    }

    auto* form = new QFormLayout;
    form->setSpacing(10);
    phoneEdit = new QLineEdit(customerPhone.trimmed(), this);
    phoneEdit->setObjectName(QStringLiteral("MpesaManualPhone"));
    phoneEdit->setMinimumHeight(40);
    phoneEdit->setPlaceholderText(QStringLiteral("e.g. ") + kManualLocalSample + QStringLiteral(" or ")
                                  + internationalSample(country));
    IconFont::attachLeadingIcon(phoneEdit, 0xF095, QColor(QStringLiteral("#059669")));
    LineEditRoom::holdHintWhole(phoneEdit);
    codeEdit = new QLineEdit(this);
    codeEdit->setObjectName(QStringLiteral("MpesaManualCode"));
    codeEdit->setMinimumHeight(40);
    codeEdit->setPlaceholderText(QStringLiteral("e.g. ") + kManualCodeSample
                                 + QStringLiteral(" (from M-Pesa confirmation SMS)"));
    IconFont::attachLeadingIcon(codeEdit, 0xF543, QColor(QStringLiteral("#0D9488")));
    LineEditRoom::holdHintWhole(codeEdit);
    form->addRow(QStringLiteral("Customer Mobile Number *:"), phoneEdit);
    form->addRow(QStringLiteral("M-Pesa Transaction Code *:"), codeEdit);
    column->addLayout(form);

    statusLabel = new QLabel(this);
    statusLabel->setObjectName(QStringLiteral("MpesaManualStatus"));
    statusLabel->setWordWrap(true);
    column->addWidget(statusLabel);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    auto* cancel = new QPushButton(QStringLiteral("Cancel"), this);
    cancel->setCursor(Qt::PointingHandCursor);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    // The doubled ampersand shows as a single one; a lone one would be read as a shortcut marker.
    // printReceipt changes only this caption: printing itself is left to the caller.
    confirmButton = new QPushButton(printReceipt ? QStringLiteral("  Confirm && Print Receipt")
                                                 : QStringLiteral("  Confirm && Complete Sale"),
                                    this);
    confirmButton->setObjectName(QStringLiteral("PrimaryBtn"));
    confirmButton->setIcon(IconFont::icon(0xF00C, Qt::white, 13));
    confirmButton->setIconSize(QSize(13, 13));
    confirmButton->setMinimumHeight(40);
    confirmButton->setCursor(Qt::PointingHandCursor);
    connect(confirmButton, &QPushButton::clicked, this, &MpesaManualDialog::confirm);
    buttons->addWidget(cancel);
    buttons->addWidget(confirmButton);
    column->addLayout(buttons);
    // Return belongs to the fields (next field, then confirm), never to a button of the dialog.
    FormEnterKey::clearButtonDefaults(this);

    // Upper case while typing, the cursor where it was.
    connect(codeEdit, &QLineEdit::textEdited, this, [this](const QString& text) {
        // textEdited is emitted for the user's edits and not for setText, so writing the
        // upper-case text back does not run this handler again.
        const QString upper = text.toUpper();
        if (upper == text)
            return;
        // setText moves the cursor to the end, so the position is read first and put back after.
        // The limit covers case changes that alter the length of the text.
        const int cursor = codeEdit->cursorPosition();
        codeEdit->setText(upper);
        codeEdit->setCursorPosition(std::min(cursor, int(upper.size())));
    });
    // textChanged, unlike textEdited, also reports text set by code, so the upper-case rewrite
    // above is validated as well.
    connect(phoneEdit, &QLineEdit::textChanged, this, &MpesaManualDialog::validate);
    connect(codeEdit, &QLineEdit::textChanged, this, &MpesaManualDialog::validate);
    connect(phoneEdit, &QLineEdit::returnPressed, this, [this] { codeEdit->setFocus(Qt::TabFocusReason); });
    // Return can arrive here while the confirm button is disabled, which is why confirm()
    // validates for itself.
    connect(codeEdit, &QLineEdit::returnPressed, this, &MpesaManualDialog::confirm);
}

QString MpesaManualDialog::enteredPhone() const
{
    // Keeps the number as typed apart from the outer spaces; prompt returns this form, while
    // validate() works on normalisedPhone().
    return phoneEdit->text().trimmed();
}

QString MpesaManualDialog::enteredCode() const
{
    return IntegrationGateway::normalizeMpesaTransactionCode(codeEdit->text());
}

QString MpesaManualDialog::normalisedPhone() const
{
    return IntegrationGateway::normalizePhoneDigits(enteredPhone(), country);
}

bool MpesaManualDialog::validate()
{
    // The phone is checked first and the first failure returns, so the status line names one
    // problem at a time. The code message appears once the phone is valid.
    const QString digits = normalisedPhone();
    // The length is that of the normalised digits, not of the typed text: "0712 345 678" read for
    // "KE" becomes 254712345678, which is 12 digits and passes.
    if (digits.size() < 10) {
        statusLabel->setText(QStringLiteral("Enter a valid customer mobile number (at least 10 digits, e.g. ")
                             + kManualLocalSample + QStringLiteral(")."));
        statusLabel->setStyleSheet(kManualHintStyle);
        confirmButton->setEnabled(false);
        return false;
    }
    if (!IntegrationGateway::isValidMpesaTransactionCode(codeEdit->text())) {
        statusLabel->setText(QStringLiteral("Enter the M-Pesa transaction code from the customer's SMS (at least 6 "
                                            "alphanumeric characters with digits, e.g. ")
                             + kManualCodeSample + QStringLiteral(")."));
        statusLabel->setStyleSheet(kManualHintStyle);
        confirmButton->setEnabled(false);
        return false;
    }
    // Shows the digits and the code as they were understood, not as typed, so the cashier can
    // compare them with the customer's SMS before confirming.
    statusLabel->setText(QStringLiteral("\u2713 Ready to confirm M-Pesa Manual payment (%1 \u00B7 Code %2)")
                             .arg(digits, enteredCode()));
    statusLabel->setStyleSheet(QStringLiteral("font-size: 12.5px; font-weight: 800; color: #059669;"));
    confirmButton->setEnabled(true);
    return true;
}

void MpesaManualDialog::confirm()
{
    if (!validate())
        return;
    // The lookup uses the normalised code, the same form that prompt returns, so a repeat typed
    // with other spacing or letter case is still found.
    const QString code = enteredCode();
    QString earlier;
    // The store is tested before it is used: when it is null or closed the lookup is skipped and
    // the entries go straight to accept().
    if (store && store->isOpen() && store->findDocumentByPaymentReference(store->currentTenantId(), code, &earlier)) {
        QMessageBox warning(QMessageBox::Warning, QStringLiteral("Duplicate M-Pesa Transaction Code"),
                            QStringLiteral("M-Pesa code %1 was already recorded on receipt %2.\n\nVerify the "
                                           "customer's SMS carefully. Use this code anyway?")
                                .arg(code, earlier),
                            QMessageBox::Yes | QMessageBox::No, this);
        warning.setObjectName(QStringLiteral("DuplicateMpesaCodeWarning"));
        // No is the default, so a stray Return does not let a repeated code through.
        warning.setDefaultButton(QMessageBox::No);
        // Any answer but Yes keeps the dialog open, with the code selected so that typing replaces
        // it.
        if (warning.exec() != QMessageBox::Yes) {
            codeEdit->setFocus(Qt::OtherFocusReason);
            codeEdit->selectAll();
            return;
        }
    }
    accept();
}

bool MpesaManualDialog::prompt(QWidget* parent, VaultDatabase* store, IntegrationGateway* gateway, double amountDue,
                               const QString& currency, bool printReceipt, const QString& customerPhone,
                               QString* phoneOut, QString* codeOut)
{
    // The dialog lives on the stack, so its entries have to be copied out before this function
    // returns. After a cancel both outputs keep their former values.
    MpesaManualDialog dialog(store, gateway, amountDue, currency, printReceipt, customerPhone, parent);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    if (phoneOut)
        *phoneOut = dialog.enteredPhone();
    if (codeOut)
        *codeOut = dialog.enteredCode();
    return true;
}

} // namespace zuvenika
