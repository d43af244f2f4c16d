// Payments on a document row: the payment dialog and the M-Pesa prompt. Both pay what the stored
// document still owes, read afresh, and record through the store's one payment call.
#include "pages/documents/DocumentsPage.h"

#include "core/AccessLevel.h"
#include "core/MoneyText.h"
#include "core/PermissionMatrix.h"
#include "dialogs/MpesaPromptDialog.h"
#include "services/sync/SyncEngine.h"
#include "store/VaultCore.h"
#include "store/documents/DocumentBalance.h"
#include "store/documents/FinancialDocument.h"
#include "ui/UiKit.h"
#include "ui/widgets/TypedNumberBox.h"

#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

namespace zuvenika {

namespace {

// An invoice that can still take a payment.
bool payable(const FinancialDocument& d)
{
    // The half-cent limit absorbs rounding in the sums: a remainder of 0.004 counts as nothing
    // owed, 0.006 can still be paid. The status is checked as well, so a paid or void document is
    // refused whatever its balance. Both payment paths hand this test to rereadForAction.
    return d.status != QLatin1String("paid") && d.status != QLatin1String("void") && documentBalanceDue(d) >= 0.005;
}

} // namespace

// Takes a full or part payment typed in by hand. The row's copy serves only to find the document;
// the amounts shown and the identifier recorded come from the copy read again.
void DocumentsPage::openPaymentDialog(const FinancialDocument& shown)
{
    // The right is asked for at the moment of opening, not taken from the level kept at the last
    // rebuild.
    if (!db || core->activePermissions().effectiveLevel(QStringLiteral("documents.payments")) < AccessLevel::FullAccess)
        return;
    FinancialDocument doc;
    // From here on use doc, not shown: the row may be older than the store. If the document cannot
    // be read or is no longer payable, no dialog opens.
    if (!rereadForAction(shown, &doc, payable))
        return;
    const double due = documentBalanceDue(doc);
    const QString customer =
        doc.customer_name.trimmed().isEmpty() ? QStringLiteral("Walk-in Customer") : doc.customer_name;

    // The dialog lives on the stack and its widgets are its children, so they go with it on
    // return. The lambdas below may hold references to locals because exec does not return until
    // the dialog closes.
    QDialog dialog(this);
    dialog.setObjectName(QStringLiteral("PaymentDialog"));
    dialog.setWindowTitle(QStringLiteral("Receive Payment — ") + doc.doc_number);
    dialog.setMinimumWidth(520); // room for the reference hint in full
    auto* layout = new QVBoxLayout(&dialog);
    layout->setContentsMargins(22, 20, 22, 18);
    layout->setSpacing(12);
    // Shown as rich text, so the customer's name and the currency are escaped first; a name with a
    // "<" would otherwise be read as markup. The arguments go in by a single arg call, so a "%2"
    // inside a name is not replaced in turn.
    auto* summary = new QLabel(
        QStringLiteral("<b>Customer:</b> %1<br><b>Invoice Total:</b> %2 %3 &nbsp;·&nbsp; "
                       "<b>Balance Due:</b> %2 %4")
            .arg(customer.toHtmlEscaped(), doc.currency.toHtmlEscaped(), moneyText(doc.grand_total), moneyText(due)),
        &dialog);
    summary->setObjectName(QStringLiteral("PaymentSummary"));
    summary->setTextFormat(Qt::RichText);
    summary->setWordWrap(true);
    layout->addWidget(summary);

    auto* form = new QFormLayout;
    form->setSpacing(10);
    auto* amount = new TypedNumberBox(&dialog);
    amount->setObjectName(QStringLiteral("PaymentAmount"));
    // Two decimals fit the lowest entry of 0.01. A debt of 0.006 passes payable, yet lies below
    // that entry, which is why the upper limit is never allowed under 0.01.
    amount->setDecimals(2);
    // Never more than is owed: an overpayment would be capped away by the store and lost.
    amount->setRange(0.01, std::max(due, 0.01));
    amount->setPrefix(doc.currency + u' ');
    // Starts on the whole debt, after the range is set so that the value is held against the right
    // limits. A smaller entry records a part payment.
    amount->setValue(due);
    form->addRow(QStringLiteral("Amount Received:"), amount);
    auto* method = new QComboBox(&dialog);
    method->setObjectName(QStringLiteral("PaymentMethod"));
    // The chosen text itself is handed to the store as the method, so rewording an entry changes
    // what is recorded. The M-Pesa prompt passes the same "M-Pesa" spelling.
    method->addItems({QStringLiteral("M-Pesa"), QStringLiteral("Bank Transfer"), QStringLiteral("Cash"),
                      QStringLiteral("Card / Cheque")});
    form->addRow(QStringLiteral("Payment Method:"), method);
    auto* reference = new QLineEdit(&dialog);
    reference->setObjectName(QStringLiteral("PaymentReference"));
    reference->setPlaceholderText(QStringLiteral("M-Pesa code, EFT ref, or receipt note..."));
    form->addRow(QStringLiteral("Reference:"), reference);
    layout->addLayout(form);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
    QPushButton* ok = buttons->button(QDialogButtonBox::Ok);
    ok->setText(QStringLiteral("  Record Payment"));
    ok->setObjectName(QStringLiteral("PrimaryBtn"));
    layout->addWidget(buttons);
    connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    // The store answers before the dialog closes: a refusal keeps it open with what was typed.
    connect(buttons, &QDialogButtonBox::accepted, &dialog, [&] {
        // The lambda reports success by its result and the reason for a refusal through error. It
        // reads the fields when it runs, so a second try takes the corrected entries. The document
        // is named by its local_uuid, or by its id when that is empty.
        acceptWhenStored(&dialog, [&](QString* error) {
            return core->recordInvoicePayment(core->currentTenantId(),
                                              doc.local_uuid.isEmpty() ? doc.id : doc.local_uuid, amount->value(),
                                              method->currentText(), reference->text().trimmed(), QString(), error);
        });
    });
    if (dialog.exec() != QDialog::Accepted)
        return;
    // Reached only after the store has taken the payment; a cancelled dialog leaves nothing to
    // push.
    pushOutbox();
    UiKit::showToast(this, QStringLiteral("Payment recorded"), doc.doc_number);
}

// Asks the customer for the whole balance over M-Pesa and records it once the prompt is accepted.
// Unlike the payment dialog it offers no field for a part payment.
void DocumentsPage::promptMpesaForInvoice(const FinancialDocument& shown)
{
    // Without a gateway or a store there is nothing to prompt with, and the call ends silently.
    if (!integrationGateway || !db)
        return;
    FinancialDocument doc;
    if (!rereadForAction(shown, &doc, payable))
        return;
    // Read once and used for the prompt, the record and the failure message, so all three name the
    // same amount.
    const double due = documentBalanceDue(doc);
    const QString customer = doc.customer_name.trimmed().isEmpty() ? QStringLiteral("Customer") : doc.customer_name;
    MpesaPromptDialog prompt(db, integrationGateway, due, doc.currency, doc.customer_phone, doc.customer_email,
                             QStringLiteral("Payment for %1 (%2)").arg(doc.doc_number, customer), this);
    if (prompt.exec() != QDialog::Accepted)
        return;
    // The reference the prompt holds after acceptance is stored with the payment and repeated in
    // both messages.
    const QString code = prompt.confirmedReference;
    QString error;
    // By now the prompt has been accepted, so a refusal here cannot be treated like a cancelled
    // dialog: the else-less branch has to tell the user. The phone number comes from the prompt,
    // as it may differ from the one on the document.
    if (!core->recordInvoicePayment(core->currentTenantId(), doc.local_uuid.isEmpty() ? doc.id : doc.local_uuid, due,
                                    QStringLiteral("M-Pesa"), code, prompt.enteredPhone(), &error)) {
        // The customer has paid: the code and amount stay on screen so the payment can be entered by hand.
        UiKit::showToast(this, QStringLiteral("Not saved"),
                         QStringLiteral("M-Pesa payment %1 of %2 %3 for %4 was confirmed but could not be recorded "
                                        "(%5). Record it by hand.")
                             .arg(code, doc.currency, moneyText(due), doc.doc_number,
                                  error.isEmpty() ? QStringLiteral("The change could not be stored.") : error),
                         true);
        // Leaves before the push and the success message, since no payment was stored.
        return;
    }
    pushOutbox();
    UiKit::showToast(this, QStringLiteral("M-Pesa Payment Confirmed"),
                     doc.doc_number + QStringLiteral(" settled (") + code + u')');
}

} // namespace zuvenika
