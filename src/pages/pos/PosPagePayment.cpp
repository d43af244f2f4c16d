// The payment chips: which methods the business offers, where their chips sit, which one is
// selected and what the selection shows; the change line under the cash field and its quick
// amounts; and the one-click STK checkout.
#include "pages/pos/PosPage.h"

#include "dialogs/MpesaPromptDialog.h"
#include "dialogs/pos/CashChangeSummary.h"
#include "dialogs/pos/PaymentMethodOffer.h"
#include "dialogs/pos/PosMoneyText.h"
#include "services/integrations/IntegrationGateway.h"
#include "services/integrations/PosPaymentMethodsConfig.h"
#include "store/VaultCore.h"
#include "store/settings/TenantConfig.h"
#include "ui/UiKit.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QLayoutItem>
#include <QLineEdit>
#include <QPushButton>
#include <QScopedValueRollback>

namespace zuvenika {

// Reads the gateway's payment settings, shows or hides the chips to suit, and hands one choice to
// setPaymentMethod, which a chip click calls too. That method goes by which chips are hidden, so
// it has to run after their visibility is set; it then keeps currentPaymentMethod, the checked
// chip and the panels in step. The change line is worked out again after a selection and whenever
// the cash field's text changes. The M-Pesa prompt reaches completeCheckout only with a payment
// already held or newly confirmed.
void PosPage::refreshActivePaymentMethods()
{
    ensureBuilt();
    PosPaymentMethodsConfig config;
    if (integrationGateway)
        config = integrationGateway->loadPosPaymentMethodsConfig();
    // The gateway is asked about verification only when STK is switched on in the settings;
    // without a gateway the answer is false.
    const bool stkVerified = config.mpesaStk && integrationGateway && integrationGateway->isActiveMpesaStkVerified();
    walletChip->setVisible(config.wallet);
    splitChip->setVisible(config.splitTender);

    // Deleting a layout item leaves its widget alive, so the chips can be placed again below.
    while (QLayoutItem* item = paymentChipGrid->takeAt(0))
        delete item;
    // Stretch outlives the items: a column used by an earlier, wider arrangement would go on
    // taking width while empty.
    for (int c = 0; c < 6; ++c)
        paymentChipGrid->setColumnStretch(c, 0);
    QList<QPushButton*> offered;
    for (const PaymentMethodOffer::Chip& method : PaymentMethodOffer::methodChips(config, stkVerified)) {
        QPushButton* chip = paymentChips.value(method.method);
        if (!chip)
            continue;
        chip->setVisible(method.offered);
        if (method.offered)
            offered << chip;
    }
    const int n = int(offered.size());
    const int columns = PaymentMethodOffer::gridColumns(n);
    // Fills row by row: with three columns, the fifth chip (k = 4) lands in row 1, column 1. With
    // no chips the loop never divides by columns.
    for (int k = 0; k < n; ++k) {
        paymentChipGrid->addWidget(offered.at(k), k / columns, k % columns);
        paymentChipGrid->setColumnStretch(k % columns, 1);
    }
    if (integrationGateway)
        stkPromptButton->setText(
            QStringLiteral("  Prompt Customer on M-Pesa (%1)").arg(integrationGateway->activeMpesaProviderDisplayName()));

    // With nothing offered no tender is selected at all: checkout is switched off and says why, it
    // never falls back to cash.
    paymentMethodsOffered = PaymentMethodOffer::anyOffered(config, stkVerified);
    setPaymentMethod(PaymentMethodOffer::selection(currentPaymentMethod, config, stkVerified));
    updateCheckoutButtons();
}

// Passes an empty current method, so the answer rests on the settings alone and not on the chip
// now selected. No widget is touched.
QString PosPage::defaultPaymentMethod() const
{
    PosPaymentMethodsConfig config;
    if (integrationGateway)
        config = integrationGateway->loadPosPaymentMethodsConfig();
    const bool stkVerified = config.mpesaStk && integrationGateway && integrationGateway->isActiveMpesaStkVerified();
    return PaymentMethodOffer::selection(QString(), config, stkVerified);
}

// Needs both the user's access flag and the offer worked out by refreshActivePaymentMethods, so it
// is called after paymentMethodsOffered is set.
void PosPage::updateCheckoutButtons()
{
    const bool open = checkoutFullAccess && paymentMethodsOffered;
    for (QPushButton* b : {completeButton, completePrintButton}) {
        b->setEnabled(open);
        if (!paymentMethodsOffered)
            b->setToolTip(PaymentMethodOffer::noMethodText());
    }
    noPaymentMethodLabel->setVisible(!paymentMethodsOffered);
}

void PosPage::setPaymentMethod(const QString& method)
{
    ensureBuilt();
    QAbstractButton* first = nullptr;
    QAbstractButton* match = nullptr;
    for (QAbstractButton* chip : paymentGroup->buttons()) {
        // isHidden tells of the chip's own state; isVisible would also be false for an offered
        // chip while the page itself is not showing.
        if (chip->isHidden())
            continue;
        if (!first)
            first = chip;
        if (chip->property("payMethod").toString().compare(method, Qt::CaseInsensitive) == 0)
            match = chip;
    }
    QAbstractButton* chosen = match ? match : first;
    if (chosen) {
        // Takes the chip's own spelling, so "m-pesa" is stored as "M-Pesa". An unknown or hidden
        // method becomes that of the first chip not hidden.
        currentPaymentMethod = chosen->property("payMethod").toString();
        // setChecked does not emit clicked, so selecting from code does not run the chip's handler
        // and its draft save.
        chosen->setChecked(true);
    } else {
        // With every chip hidden the text is kept as given; an empty one matches no key below, so
        // all four widgets hide.
        currentPaymentMethod = method;
    }
    // Compares the whole key, so "M-Pesa Manual" does not bring up the STK prompt button as well.
    const auto is = [this](const char* key) {
        return currentPaymentMethod.compare(QLatin1String(key), Qt::CaseInsensitive) == 0;
    };
    cashPanel->setVisible(is("Cash"));
    changeRow->setVisible(is("Cash"));
    stkPromptButton->setVisible(is("M-Pesa"));
    manualMpesaButton->setVisible(is("M-Pesa Manual"));
    updateCashChangeSummary();
}

void PosPage::updateCashChangeSummary()
{
    ensureBuilt();
    if (!changeCaptionLabel || !changeValueLabel || !db)
        return;
    const CashChangeSummary::Line line = CashChangeSummary::compute(
        shownGrandTotal, cashTenderedEdit ? cashTenderedEdit->text() : QString(), PosMoneyText::baseCurrency(db));
    changeCaptionLabel->setText(line.caption);
    changeCaptionLabel->setStyleSheet(line.captionStyle);
    changeValueLabel->setText(line.value);
    changeValueLabel->setStyleSheet(line.valueStyle);
}

void PosPage::onQuickCash(double amount)
{
    // An amount of 0 comes from the Exact button; the others pass 100, 500 or 1000.
    cashTenderedEdit->setText(CashChangeSummary::quickCashText(currentCartGrandTotal(), cashTenderedEdit->text(), amount));
    // The field's textChanged signal already updates the line, but it stays silent when the new
    // text equals the old.
    updateCashChangeSummary();
}

void PosPage::promptMpesaAndCheckout()
{
    ensureBuilt();
    if (cartLines.empty()) {
        UiKit::showToast(this, QStringLiteral("Cart is empty"),
                         QStringLiteral("Add at least one item before prompting customer on M-Pesa."), true);
        return;
    }
    // A second click while the prompt is open ends here, since checkoutRunning is true for as long
    // as the dialog runs.
    if (!integrationGateway || checkoutRunning)
        return;
    if (!integrationGateway->isActiveMpesaStkVerified()) {
        UiKit::showToast(this, QStringLiteral("M-Pesa STK Not Verified"),
                         QStringLiteral("Verify your Paystack, Safaricom Daraja, or Managed M-Pesa gateway in "
                                        "Settings -> Payments & SMS first."),
                         true);
        return;
    }
    setPaymentMethod(QStringLiteral("M-Pesa"));
    // A payment already confirmed for this sale is used by the checkout itself, without a prompt.
    if (!heldPaymentReference.isEmpty()) {
        completeCheckout(false);
        return;
    }
    // The lambda bounds the life of the running flag: every return restores it to false before
    // completeCheckout is called below. An empty result means the prompt was not accepted or gave
    // no reference.
    const QString reference = [this] {
        const QScopedValueRollback<bool> running(checkoutRunning, true);
        const TenantConfig tenant = core->tenantConfig();
        // Taken once, so the amount given to the prompt and the total held with the payment are
        // the same figure.
        const double total = currentCartGrandTotal();
        MpesaPromptDialog prompt(db, integrationGateway, total, tenant.base_currency,
                                 customerPhoneEdit->text().trimmed(), stkPayerEmail(),
                                 QStringLiteral("POS Checkout — ") + tenant.name, this);
        if (prompt.exec() != QDialog::Accepted)
            return QString();
        const QString confirmed = prompt.confirmedReference.trimmed();
        if (confirmed.isEmpty())
            return QString();
        // Held from here, so a sale that then fails to commit keeps the payment for its retry.
        holdConfirmedMpesa(confirmed, total, prompt.confirmedByProvider(), prompt.requestedAmount());
        if (!prompt.enteredPhone().isEmpty()) {
            customerPhoneEdit->setText(prompt.enteredPhone());
            // Called directly because setText emits no textChanged when the phone entered is the
            // one already in the field.
            refreshCustomerMatchAndLoyalty();
        }
        return confirmed;
    }();
    if (!reference.isEmpty())
        completeCheckout(false, reference);
}

} // namespace zuvenika
