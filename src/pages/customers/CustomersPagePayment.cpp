// Debt repayment: money a customer brings in against their credit balance, with an optional SMS
// confirmation.
#include "pages/customers/CustomersPage.h"

#include "core/PermissionMatrix.h"
#include "services/integrations/IntegrationGateway.h"
#include "store/VaultCore.h"
#include "store/settings/TenantConfig.h"
#include "ui/UiKit.h"
#include "ui/widgets/TypedNumberBox.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace zuvenika {

namespace {

// The amount owed above the form, and the label below it that shows what remains after the
// payment typed.
QLabel* owedPanel(const QString& owedText, QVBoxLayout* root, QDialog* dialog)
{
    auto* panel = new QFrame(dialog);
    panel->setObjectName(QStringLiteral("SubtlePanel"));
    auto* panelLayout = new QVBoxLayout(panel);
    panelLayout->setContentsMargins(14, 12, 14, 12);
    auto* owed = new QLabel(QStringLiteral("Current Credit ('Deni') Owed:  ") + owedText, panel);
    owed->setObjectName(QStringLiteral("OwedLabel"));
    owed->setStyleSheet(QStringLiteral("font-size: 15px; font-weight: 800; color: #DC2626;"));
    // Created without text. The payment dialog fills it once on opening and again at each change
    // of the amount, which is why this label is the one returned.
    auto* remaining = new QLabel(panel);
    remaining->setObjectName(QStringLiteral("Caption"));
    panelLayout->addWidget(owed);
    panelLayout->addWidget(remaining);
    root->addWidget(panel);
    return remaining;
}

// At most the balance owed, which it starts at.
QDoubleSpinBox* paymentAmountBox(const QString& code, double balance, QWidget* parent)
{
    auto* amount = new TypedNumberBox(parent);
    amount->setObjectName(QStringLiteral("PaymentAmount"));
    amount->setDecimals(2);
    amount->setPrefix(code + u' ');
    // The range must be set before the value. A spin box clamps its value to the current range,
    // whose default maximum is 99.99, so a balance of 500 set first would be cut to 99.99. The
    // limits are rounded to the two decimals: a balance of 100.006 gives a maximum of 100.01.
    amount->setRange(0.01, balance);
    amount->setValue(balance);
    return amount;
}

// Offered only where a text can go out: a gateway and the customer's phone.
QCheckBox* confirmationBox(bool canText, QWidget* parent)
{
    auto* confirm = new QCheckBox(QStringLiteral("Send SMS payment confirmation to customer"), parent);
    confirm->setObjectName(QStringLiteral("SendConfirmation"));
    // Enabled or not, the box starts unticked, so a text goes out only when the user asks for it.
    confirm->setEnabled(canText);
    return confirm;
}

QDialogButtonBox* paymentButtons(QDialog& dialog)
{
    auto* box = new QDialogButtonBox(QDialogButtonBox::Save | QDialogButtonBox::Cancel, &dialog);
    QPushButton* save = box->button(QDialogButtonBox::Save);
    // Only the caption changes. The button keeps its Save role, and that role is what makes a
    // click emit accepted() and close the form with a result.
    save->setText(QStringLiteral("Record Payment"));
    save->setObjectName(QStringLiteral("PrimaryBtn"));
    save->setCursor(Qt::PointingHandCursor);
    box->button(QDialogButtonBox::Cancel)->setText(QStringLiteral("Cancel"));
    QObject::connect(box, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(box, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    return box;
}

// What the toast says of a recorded payment: received, the new balance, and what was not applied.
QString paymentDetail(const QString& code, double paid, const QString& name, double newBalance, double unapplied)
{
    // Filled in one pass, so a percent marker inside the customer's name is left as it is.
    QString detail = QStringLiteral("Received %1 from %2 \u00B7 New balance: %3")
                         .arg(CustomersPage::moneyText(code, paid), name, CustomersPage::moneyText(code, newBalance));
    // Remainders of half a cent or less are rounding noise and stay unmentioned: 0.004 is skipped,
    // 20.00 is reported.
    if (unapplied > 0.005)
        detail += QStringLiteral(" \u00B7 Not applied: ") + CustomersPage::moneyText(code, unapplied);
    return detail;
}

} // namespace

// Takes a payment from form to record: work out the debt, ask for the amount, record it, read the
// balance again, then tell the user and, if wanted, the customer. Each early return before
// recordCustomerDebtPayment() leaves the account untouched.
void CustomersPage::openRecordDebtPaymentDialog(const Customer& customer)
{
    ensureBuilt();
    if (!db || !core->isOpen() || levelOf("customers.directory") < 2)
        return;
    const QString tenantId = core->currentTenantId();
    const QString code = currency();
    const double balance = core->computeCustomerDebtBalance(tenantId, customer);
    // Less than a cent counts as settled. The test also protects the amount box, whose minimum is
    // 0.01 and whose maximum is the balance.
    if (balance <= 0.009) {
        UiKit::showToast(this, QStringLiteral("Account Settled"),
                         customer.name + QStringLiteral(" has no unpaid Credit ('Deni') balance."));
        return;
    }

    QDialog dialog(this);
    dialog.setWindowTitle(QStringLiteral("Record Credit ('Deni') Payment \u2014 ") + customer.name);
    dialog.setMinimumWidth(460);
    auto* root = new QVBoxLayout(&dialog);
    root->setContentsMargins(24, 20, 24, 20);
    root->setSpacing(14);
    QLabel* remaining = owedPanel(moneyText(code, balance), root, &dialog);

    auto* form = new QFormLayout;
    form->setVerticalSpacing(10);
    QDoubleSpinBox* amount = paymentAmountBox(code, balance, &dialog);
    auto* method = new QComboBox(&dialog);
    method->setObjectName(QStringLiteral("PaymentMethod"));
    method->addItems({QStringLiteral("Cash"), QStringLiteral("M-Pesa"), QStringLiteral("Bank Transfer"),
                      QStringLiteral("Card")});
    auto* reference = new QLineEdit(&dialog);
    reference->setObjectName(QStringLiteral("PaymentReference"));
    reference->setPlaceholderText(QStringLiteral("Optional M-Pesa receipt / bank slip reference"));
    form->addRow(QStringLiteral("Amount Received *:"), amount);
    form->addRow(QStringLiteral("Payment Method:"), method);
    form->addRow(QStringLiteral("Reference Code:"), reference);
    root->addLayout(form);
    // Settled once, before the form opens, and used twice: to enable the tick box and again as a
    // condition for sending.
    const bool canText = gateway && !customer.phone.trimmed().isEmpty();
    QCheckBox* confirm = confirmationBox(canText, &dialog);
    root->addWidget(confirm);
    root->addWidget(paymentButtons(dialog));

    // The floor at zero matters because the box rounds its maximum to cents. With a balance of
    // 100.006 the user can enter 100.01, and the plain difference would be slightly negative.
    const auto showRemaining = [&, code, balance](double paid) {
        remaining->setText(QStringLiteral("Remaining Balance After Payment:  ") +
                           moneyText(code, std::max(balance - paid, 0.0)));
    };
    // Called once by hand: the box got its starting value before the connection below existed, so
    // no signal would fill the label.
    showRemaining(amount->value());
    connect(amount, &QDoubleSpinBox::valueChanged, &dialog, showRemaining);
    // Opens wide enough for the reference field's hint.
    dialog.resize(600, dialog.sizeHint().height());
    if (dialog.exec() != QDialog::Accepted)
        return;

    // The role may have changed while the form was open.
    if (!UiKit::writeAllowed(core->activePermissions(), QStringLiteral("customers.directory"), this))
        return;
    const double paid = amount->value();
    const QString methodText = method->currentText();
    // Receives the part of the payment that the store could not set against debts; paymentDetail()
    // mentions it when it is large enough.
    double unapplied = 0.0;
    // On failure the function stops here, so neither the success toast nor the customer's SMS can
    // report a payment that was not recorded.
    if (!core->recordCustomerDebtPayment(tenantId, customer.id, paid, methodText, reference->text().trimmed(),
                                         &unapplied)) {
        UiKit::showToast(this, QStringLiteral("Payment Error"), QStringLiteral("Could not apply customer payment."),
                         true);
        return;
    }
    // The balance is computed again from the stored customer instead of as balance minus paid. If
    // 500 is paid and 20 of it stays unapplied, the subtraction would claim 20 too much had been
    // cleared.
    Customer now = customer;
    core->findCustomerById(tenantId, customer.id, &now);
    const double newBalance = core->computeCustomerDebtBalance(tenantId, now);
    UiKit::showToast(this, QStringLiteral("Debt Payment Recorded"),
                     paymentDetail(code, paid, customer.name, newBalance, unapplied));

    if (confirm->isChecked() && canText) {
        // Uses the same paid amount and recomputed balance as the toast, so the customer and the
        // user are told the same figures.
        const QString message =
            QStringLiteral("Hello %1, %2 received your payment of %3 (%4). Remaining account balance: %5. Thank you!")
                .arg(firstName(customer.name), core->tenantConfig().name, moneyText(code, paid), methodText,
                     moneyText(code, newBalance));
        // Whether the confirmation went out is not shown: the payment stands either way.
        gateway->sendSms(customer.phone, message, [](bool, const QString&, const QString&) {});
    }
}

} // namespace zuvenika
