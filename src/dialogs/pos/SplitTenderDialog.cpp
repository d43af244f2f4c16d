/*
 * Divides one bill between cash, M-Pesa, card and bank transfer, and lets the sale complete only
 * when the parts cover it. The constructor settles which legs are offered, builds the widgets,
 * fills in starting amounts and then calls recompute(), which runs again on later edits and alone
 * decides whether the confirm button is enabled. An M-Pesa payment confirmed by a prompt, now or
 * in an earlier attempt, is kept in stk and locks its leg. outcome() turns the accepted boxes into
 * tender records, while prompt() reports a confirmed payment even when the dialog is cancelled.
 */
#include "dialogs/pos/SplitTenderDialog.h"

#include "core/MoneyText.h"
#include "core/Rounding.h"
#include "dialogs/MpesaPromptDialog.h"
#include "dialogs/pos/TenderDialogParts.h"
#include "services/integrations/IntegrationGateway.h"
#include "store/VaultDatabase.h"
#include "ui/widgets/TypedNumberBox.h"
#include "ui/forms/LineEditRoom.h"

#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMessageBox>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace zuvenika {

namespace {

// Red marks sums that cannot settle the bill, amber marks M-Pesa details still to be entered, and
// green marks a split that can be confirmed.
const QString kSplitRefusedStyle = QStringLiteral("font-weight: 700; color: #DC2626;");
const QString kSplitMissingStyle = QStringLiteral("font-weight: 700; color: #D97706;");
const QString kSplitReadyStyle = QStringLiteral("font-weight: 800; color: #059669;");

// Every comparison and sum of the split is made in whole cents, halves away from zero.
qint64 splitCents(double amount)
{
    // llround removes the binary error of the multiplication: 0.29 * 100 comes out just under 29,
    // and a plain cast would make it 28 cents.
    return qint64(std::llround(roundHalfAwayFromZero(amount, 2) * 100));
}

double splitMoney(qint64 cents)
{
    return double(cents) / 100.0;
}

} // namespace

// Works with a null or closed store and a null gateway, leaving the values they would supply at
// their defaults. It does not fill in held, so a payment kept from an earlier attempt has to be
// set on the result.
SplitTenderDialog::Setup SplitTenderDialog::Setup::fromServices(VaultDatabase* store, IntegrationGateway* gateway,
                                                                const QString& customerPhoneText, bool customerMatched,
                                                                const QString& matchedCustomerEmail)
{
    Setup setup;
    setup.store = store;
    setup.gateway = gateway;
    if (gateway) {
        setup.methods = gateway->loadPosPaymentMethodsConfig();
        // Prompting needs both the method switched on in the settings and a gateway that reports
        // it as verified; typing a code by hand depends on neither.
        setup.stkAvailable = setup.methods.mpesaStk && gateway->isActiveMpesaStkVerified();
    }
    setup.customerPhone = customerPhoneText.trimmed();
    QString tenantEmail;
    if (store && store->isOpen()) {
        const TenantConfig tenant = store->tenantConfig();
        setup.tenantName = tenant.name;
        tenantEmail = tenant.email.trimmed();
        // A blank country code leaves the default of Setup in place, so phone numbers are still
        // normalised against something.
        if (!tenant.country_code.trimmed().isEmpty())
            setup.countryCode = tenant.country_code.trimmed();
    }
    const QString own = matchedCustomerEmail.trimmed();
    // The customer's own address counts only for a matched customer and only when it contains "@";
    // otherwise the tenant's is used, which may be empty.
    setup.payerEmail = customerMatched && own.contains(u'@') ? own : tenantEmail;
    return setup;
}

// The order of the body matters: legsForm(), called from build(), reads the offered flags, and the
// starting amounts need the boxes. The closing recompute() is needed because setting a box to the
// value it already holds sends no signal, as with a bill of 0. A negative amount due is treated as
// 0.
SplitTenderDialog::SplitTenderDialog(double amountDue, const QString& currency, bool printReceipt, const Setup& setup,
                                     QWidget* parent)
    : QDialog(parent)
    , totalCents(std::max<qint64>(splitCents(amountDue), 0))
    , currency(currency)
    , setup(setup)
{
    cashOffered = setup.methods.cash;
    // Money already taken by a prompt is always a leg of this sale.
    mpesaOffered = setup.stkAvailable || setup.methods.mpesaManual || setup.held.isHeld();
    cardOffered = setup.methods.card;
    bankOffered = setup.methods.bankTransfer;
    build(printReceipt);
    setStartingAmounts();
    recompute();
}

QDoubleSpinBox* SplitTenderDialog::amountBox(const QString& objectName)
{
    auto* box = new TypedNumberBox(this);
    box->setObjectName(objectName);
    box->setLocale(QLocale(QLocale::English, QLocale::UnitedStates));
    box->setDecimals(2);
    box->setRange(0, 999999999);
    box->setPrefix(currency + u' ');
    // Connected before the status label and confirm button exist. No amount may change until
    // build() is done, since recompute() uses all four boxes and both of those widgets.
    connect(box, &QDoubleSpinBox::valueChanged, this, &SplitTenderDialog::recompute);
    return box;
}

QPushButton* SplitTenderDialog::remainderButton(const QString& leg)
{
    auto* button = new QPushButton(QStringLiteral("Remainder"), this);
    button->setObjectName(QStringLiteral("TableActionBtn"));
    // Both remainder buttons share one object name; this property tells them apart.
    button->setProperty("splitLeg", leg);
    button->setCursor(Qt::PointingHandCursor);
    button->setAutoDefault(false); // Return stays with the confirm button
    return button;
}

void SplitTenderDialog::build(bool printReceipt)
{
    QVBoxLayout* column = TenderDialogParts::frame(this, QStringLiteral("Split Tender Checkout"), 12, 530);
    column->setContentsMargins(24, 20, 24, 20);
    TenderDialogParts::addAmountPanel(
        column, this, QStringLiteral("Total Bill Due"), moneyText(splitMoney(totalCents), {.currency = currency}),
        QStringLiteral("font-size: 20px; font-weight: 800; color: #10B981;"), QStringLiteral("SplitTotalDue"),
        QStringLiteral("font-size: 13px; font-weight: 700;"));

    cashBox = amountBox(QStringLiteral("SplitCashAmount"));
    mpesaBox = amountBox(QStringLiteral("SplitMpesaAmount"));
    cardBox = amountBox(QStringLiteral("SplitCardAmount"));
    bankBox = amountBox(QStringLiteral("SplitBankAmount"));
    mpesaRemainder = remainderButton(QStringLiteral("mpesa"));
    cardRemainder = remainderButton(QStringLiteral("card"));
    // stkButton stays null when prompting is not available, which is why later uses test it first.
    if (setup.stkAvailable) {
        stkButton = new QPushButton(QStringLiteral("Prompt STK"), this);
        stkButton->setObjectName(QStringLiteral("AccentBtn"));
        stkButton->setCursor(Qt::PointingHandCursor);
        stkButton->setAutoDefault(false);
        connect(stkButton, &QPushButton::clicked, this, &SplitTenderDialog::promptStk);
    }
    mobileEdit = new QLineEdit(setup.customerPhone.trimmed(), this);
    mobileEdit->setObjectName(QStringLiteral("SplitMobile"));
    mobileEdit->setPlaceholderText(QStringLiteral("Customer mobile (required if M-Pesa > 0, e.g. 0712 345 678)"));
    LineEditRoom::holdHintWhole(mobileEdit);
    codeEdit = new QLineEdit(this);
    codeEdit->setObjectName(QStringLiteral("SplitCode"));
    codeEdit->setPlaceholderText(QStringLiteral("M-Pesa confirmation code (required if M-Pesa > 0)"));
    LineEditRoom::holdHintWhole(codeEdit);

    // Called once every leg's widgets exist, because it either places or hides each of them.
    QFormLayout* form = legsForm();
    column->addLayout(form);

    statusLabel = new QLabel(this);
    statusLabel->setObjectName(QStringLiteral("SplitStatus"));
    statusLabel->setWordWrap(true);
    column->addWidget(statusLabel);

    QDialogButtonBox* buttons = TenderDialogParts::okCancelBox(
        this, printReceipt ? QStringLiteral("Complete && Print Receipt") : QStringLiteral("Complete Split Sale"),
        &okButton);
    // Checks again before accepting, so the dialog cannot be accepted from here while the split is
    // not ready.
    connect(buttons, &QDialogButtonBox::accepted, this, [this] {
        if (canConfirm())
            accept();
    });
    column->addWidget(buttons);

    // Fills the leg with what the other three leave open: on a bill of 1,000 with 300 cash and 200
    // by card it becomes 500. When the others already cover the bill it becomes 0, not a negative
    // amount.
    connect(mpesaRemainder, &QPushButton::clicked, this, [this] {
        const qint64 others =
            splitCents(cashBox->value()) + splitCents(cardBox->value()) + splitCents(bankBox->value());
        mpesaBox->setValue(splitMoney(std::max<qint64>(totalCents - others, 0)));
    });
    connect(cardRemainder, &QPushButton::clicked, this, [this] {
        const qint64 others =
            splitCents(cashBox->value()) + splitCents(mpesaBox->value()) + splitCents(bankBox->value());
        cardBox->setValue(splitMoney(std::max<qint64>(totalCents - others, 0)));
    });
    connect(mobileEdit, &QLineEdit::textChanged, this, &SplitTenderDialog::recompute);
    connect(codeEdit, &QLineEdit::textChanged, this, &SplitTenderDialog::recompute);
}

// Places the offered legs in a form and hides the rest. The hidden boxes must stay at 0, because
// recompute() and outcome() read the card, bank and cash boxes without looking at the offered
// flags.
QFormLayout* SplitTenderDialog::legsForm()
{
    auto* form = new QFormLayout;
    form->setSpacing(10);
    // The widgets of a leg that is not offered exist but stay hidden, always at 0.
    if (cashOffered)
        form->addRow(QStringLiteral("Cash Received:"), cashBox);
    else
        cashBox->hide();
    if (mpesaOffered) {
        auto* row = new QHBoxLayout;
        row->setSpacing(6);
        row->addWidget(mpesaBox, 1);
        row->addWidget(mpesaRemainder);
        if (stkButton)
            row->addWidget(stkButton);
        form->addRow(QStringLiteral("M-Pesa Amount:"), row);
        form->addRow(QStringLiteral("Customer Mobile:"), mobileEdit);
        form->addRow(QStringLiteral("M-Pesa Code / Ref:"), codeEdit);
    } else {
        // These widgets are children of the dialog but in no layout, so unless hidden they would
        // be drawn over its top left corner.
        for (QWidget* w : {static_cast<QWidget*>(mpesaBox), static_cast<QWidget*>(mpesaRemainder),
                           static_cast<QWidget*>(mobileEdit), static_cast<QWidget*>(codeEdit)})
            w->hide();
        if (stkButton)
            stkButton->hide();
    }
    if (cardOffered) {
        auto* row = new QHBoxLayout;
        row->setSpacing(6);
        row->addWidget(cardBox, 1);
        row->addWidget(cardRemainder);
        form->addRow(QStringLiteral("Card (PDQ) Amount:"), row);
    } else {
        cardBox->hide();
        cardRemainder->hide();
    }
    if (bankOffered)
        form->addRow(QStringLiteral("Bank Transfer:"), bankBox);
    else
        bankBox->hide();
    return form;
}

// With cash and M-Pesa both offered, cash gets half the bill cut down to a whole unit and M-Pesa
// the rest: 1,275.50 becomes 637.00 and 638.50. If only one of them is offered it takes
// everything. Card, and after it bank transfer, is filled only when no leg before it is offered.
void SplitTenderDialog::setStartingAmounts()
{
    qint64 cash = 0, mpesa = 0, card = 0, bank = 0;
    if (cashOffered)
        cash = mpesaOffered ? qint64(std::floor(splitMoney(totalCents) * 0.5)) * 100 : totalCents;
    if (mpesaOffered)
        mpesa = std::max<qint64>(totalCents - cash, 0);
    if (cardOffered && !cashOffered && !mpesaOffered)
        card = totalCents;
    if (bankOffered && !cashOffered && !mpesaOffered && !cardOffered)
        bank = totalCents;
    if (setup.held.isHeld()) {
        // The confirmed payment stands; what it leaves goes to the first other leg offered.
        mpesa = splitCents(setup.held.amount);
        // With 600 already paid on a bill of 1,000, the remaining 400 goes to cash, or to card or
        // bank transfer when cash is not offered. A payment covering the whole bill leaves 0.
        const qint64 rest = std::max<qint64>(totalCents - mpesa, 0);
        cash = cashOffered ? rest : 0;
        card = !cashOffered && cardOffered ? rest : 0;
        bank = !cashOffered && !cardOffered && bankOffered ? rest : 0;
    }
    cashBox->setValue(splitMoney(cash));
    mpesaBox->setValue(splitMoney(mpesa));
    cardBox->setValue(splitMoney(card));
    bankBox->setValue(splitMoney(bank));
    // Setting the amount alone does not mark the leg as paid; this also fills in the reference and
    // locks the box.
    if (setup.held.isHeld())
        takeStkPayment(setup.held);
}

// Puts the dialog into its confirmed state, both for a payment held from before and for one just
// made in promptStk().
void SplitTenderDialog::takeStkPayment(const StkPayment& payment)
{
    // Stored before the fields are filled, because each field that changes runs recompute(), which
    // reads stk through stkConfirmed(). The reference is trimmed because it is compared with
    // trimmed text there.
    stk = payment;
    stk.reference = payment.reference.trimmed();
    if (!payment.phone.isEmpty())
        mobileEdit->setText(payment.phone);
    codeEdit->setText(stk.reference);
    // The customer has paid this amount: it can no longer be changed or prompted for again.
    mpesaBox->setValue(splitMoney(splitCents(payment.amount)));
    mpesaBox->setReadOnly(true);
    mpesaBox->setButtonSymbols(QAbstractSpinBox::NoButtons);
    mpesaRemainder->setEnabled(false);
    if (stkButton)
        stkButton->setEnabled(false);
}

// The code field stays editable, so a held payment counts as confirmed only while the field still
// shows its exact reference. With another code there, recompute() applies the check for typed
// codes and outcome() names the leg "M-Pesa Manual".
bool SplitTenderDialog::stkConfirmed() const
{
    return stk.isHeld() && codeEdit->text().trimmed() == stk.reference;
}

void SplitTenderDialog::promptStk()
{
    // One confirmed payment is enough for the dialog, and a zero amount has nothing to ask for.
    if (stk.isHeld() || !setup.gateway || splitCents(mpesaBox->value()) <= 0)
        return;
    const double amount = splitMoney(splitCents(mpesaBox->value()));
    MpesaPromptDialog prompt(setup.store, setup.gateway, amount, currency, mobileEdit->text().trimmed(),
                             setup.payerEmail, QStringLiteral("Split Tender M-Pesa \u2014 ") + setup.tenantName, this);
    if (prompt.exec() != QDialog::Accepted)
        return;
    const QString reference = prompt.confirmedReference.trimmed();
    // An accepted prompt without a reference changes nothing, as if it had been cancelled.
    if (reference.isEmpty())
        return;
    if (!prompt.confirmedByProvider()) {
        // A code typed into the prompt is the customer's SMS read out, no more: the leg stays a
        // manual one, its amount free, and is recorded as such.
        if (!prompt.enteredPhone().isEmpty())
            mobileEdit->setText(prompt.enteredPhone());
        codeEdit->setText(reference);
        recompute();
        return;
    }
    StkPayment payment;
    payment.reference = reference;
    payment.amount = amount;
    payment.phone = prompt.enteredPhone();
    // requested stays 0 unless the two figures differ by more than half a cent. A leg of 250.40
    // for which the prompt asked 251 stores 251; a leg of 250 asked as 250 stores nothing.
    if (std::fabs(prompt.requestedAmount() - amount) > 0.005)
        payment.requested = prompt.requestedAmount();
    takeStkPayment(payment);
    // Called outright, because fields that already held these values send no change signal, yet
    // stk has changed.
    recompute();
}

// recompute() is the one place that switches this button, so its state is the latest verdict on
// the split.
bool SplitTenderDialog::canConfirm() const
{
    return okButton->isEnabled();
}

// The cases run from the sums to the missing details, and the first that applies is the one shown.
// Only cash may go over the bill: on 1,000, M-Pesa 600 with cash 500 is ready with 100 change,
// while M-Pesa 600 with card 500 is refused whatever the cash.
void SplitTenderDialog::recompute()
{
    const qint64 cash = splitCents(cashBox->value());
    const qint64 mpesa = splitCents(mpesaBox->value());
    const qint64 nonCash = mpesa + splitCents(cardBox->value()) + splitCents(bankBox->value());
    const qint64 balance = nonCash + cash - totalCents;
    const bool mpesaInUse = mpesaOffered && mpesa > 0;
    // Measured on the normalised number, the same form outcome() stores with the leg.
    const int phoneDigits = int(IntegrationGateway::normalizePhoneDigits(mobileEdit->text(), setup.countryCode).size());
    // A reference confirmed by the provider is accepted as it is; only a typed code has to pass
    // the format check.
    const bool codeAccepted = stkConfirmed() || IntegrationGateway::isValidMpesaTransactionCode(codeEdit->text());

    QString text, style;
    bool ready = false;
    // Tested before the balance, since an excess on card, M-Pesa or bank would otherwise show up
    // as cash change to hand out.
    if (nonCash > totalCents) {
        text = QStringLiteral("Non-cash tenders (M-Pesa + Card + Bank) cannot exceed Total Due.");
        style = kSplitRefusedStyle;
    } else if (balance < 0) {
        text = QStringLiteral("Remaining balance still needed: %1 %2").arg(currency, moneyText(splitMoney(-balance)));
        style = kSplitRefusedStyle;
    } else if (mpesaInUse && phoneDigits < 10) {
        text =
            QStringLiteral("Enter the customer's M-Pesa mobile number (at least 10 digits) for the M-Pesa split leg.");
        style = kSplitMissingStyle;
    } else if (mpesaInUse && !codeAccepted) {
        text = setup.stkAvailable
            ? QStringLiteral("Click 'Prompt STK' or enter the confirmed M-Pesa SMS transaction code to complete.")
            : QStringLiteral("Enter the confirmed M-Pesa SMS transaction code (min 6 alphanumeric chars with digits).");
        style = kSplitMissingStyle;
    } else if (balance > 0) {
        // The excess here is all cash, as the first case has ruled out non-cash amounts above the
        // bill.
        text = QStringLiteral("\u2713 Balanced \u2014 Cash Change to Give Customer: %1 %2")
                   .arg(currency, moneyText(splitMoney(balance)));
        style = kSplitReadyStyle;
        ready = true;
    } else {
        text = QStringLiteral("\u2713 Exact Split Tender Match");
        style = kSplitReadyStyle;
        ready = true;
    }
    statusLabel->setText(text);
    statusLabel->setStyleSheet(style);
    okButton->setEnabled(ready);
}

// Meant for a split that recompute() has found ready. Cash is recorded as the part of the bill it
// covers, not as what was handed over: on 1,000 with M-Pesa 600 and cash 500, the Cash tender is
// 400, tendered is 500 and change is 100. The tenders therefore add up to the bill.
SplitTenderDialog::Outcome SplitTenderDialog::outcome() const
{
    const qint64 cash = splitCents(cashBox->value());
    const qint64 mpesa = splitCents(mpesaBox->value());
    const qint64 card = splitCents(cardBox->value());
    const qint64 bank = splitCents(bankBox->value());
    const qint64 nonCash = mpesa + card + bank;
    // On a split still short of the bill this would record cash that nobody entered, which is why
    // the result is read only after acceptance.
    const qint64 appliedCash = std::max<qint64>(totalCents - nonCash, 0);

    Outcome out;
    const auto leg = [](const QString& method, qint64 cents) {
        return QJsonObject{{QStringLiteral("method"), method}, {QStringLiteral("amount"), splitMoney(cents)}};
    };
    if (appliedCash > 0)
        out.tenders.append(leg(QStringLiteral("Cash"), appliedCash));
    if (mpesa > 0) {
        const bool confirmed = stkConfirmed();
        QJsonObject m = leg(confirmed ? QStringLiteral("M-Pesa") : QStringLiteral("M-Pesa Manual"), mpesa);
        m.insert(QStringLiteral("phone"),
                 IntegrationGateway::normalizePhoneDigits(mobileEdit->text(), setup.countryCode));
        const QString code = codeEdit->text().trimmed();
        if (!code.isEmpty()) {
            // A typed code is kept in the form every stored reference is compared in.
            m.insert(QStringLiteral("reference"),
                     confirmed ? code.toUpper() : IntegrationGateway::normalizeMpesaTransactionCode(code));
        }
        // The customer paid what M-Pesa asked, which can be the leg rounded up to a whole unit.
        if (confirmed && stk.requested > 0)
            m.insert(QStringLiteral("amount_requested"), stk.requested);
        out.tenders.append(m);
        // The number is handed back only when the dialog was opened without one, so a phone the
        // caller already had is not replaced.
        const QString mobile = mobileEdit->text().trimmed();
        if (!mobile.isEmpty() && setup.customerPhone.trimmed().isEmpty())
            out.phoneForPage = mobile;
    }
    if (card > 0)
        out.tenders.append(leg(QStringLiteral("Card"), card));
    if (bank > 0)
        out.tenders.append(leg(QStringLiteral("Bank Transfer"), bank));
    out.tendered = splitMoney(cash);
    out.change = splitMoney(std::max<qint64>(nonCash + cash - totalCents, 0));
    return out;
}

// Escape and closing the window both arrive here. The question depends on stk and not on
// stkConfirmed(), so it is asked even if the code field has been edited since. No is the default,
// so Return keeps the split open.
void SplitTenderDialog::reject()
{
    if (stk.isHeld()) {
        QMessageBox ask(QMessageBox::Question, QStringLiteral("M-Pesa Payment Already Confirmed"),
                        QStringLiteral("The customer has already paid %1 by M-Pesa (reference %2) for this sale.\n\n"
                                       "Close the split tender anyway? The confirmed payment stays with this sale "
                                       "and is offered again when you complete it.")
                            .arg(moneyText(stk.amount, {.currency = currency}), stk.reference),
                        QMessageBox::Yes | QMessageBox::No, this);
        ask.setObjectName(QStringLiteral("SplitConfirmedPaymentQuestion"));
        ask.setDefaultButton(QMessageBox::No);
        if (ask.exec() != QMessageBox::Yes)
            return;
    }
    QDialog::reject();
}

bool SplitTenderDialog::prompt(QWidget* parent, double amountDue, const QString& currency, bool printReceipt,
                               const Setup& setup, Outcome* outcome, StkPayment* confirmedStk)
{
    SplitTenderDialog dialog(amountDue, currency, printReceipt, setup, parent);
    const bool confirmed = dialog.exec() == QDialog::Accepted;
    // Written after a cancel too, unlike outcome: the customer may have paid before the cashier
    // backed out, and the caller needs that payment to offer it again. When nothing was confirmed,
    // the caller's value is still overwritten.
    if (confirmedStk)
        *confirmedStk = dialog.heldStkPayment();
    if (confirmed && outcome)
        *outcome = dialog.outcome();
    return confirmed;
}

} // namespace zuvenika
