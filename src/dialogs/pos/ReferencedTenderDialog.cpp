/*
 * Shows the amount of a card or bank transfer payment and waits for the cashier to confirm it,
 * with an optional reference. One constructor serves both methods, choosing the icon and wording
 * from the method name. Confirming checks nothing further, because the reference may stay empty.
 * prompt() builds the dialog, runs it and copies the trimmed reference out only after acceptance.
 */
#include "dialogs/pos/ReferencedTenderDialog.h"

#include "core/MoneyText.h"
#include "dialogs/pos/TenderDialogParts.h"
#include "ui/theme/IconFont.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace zuvenika {

ReferencedTenderDialog::ReferencedTenderDialog(const QString& method, double amountDue, const QString& currency,
                                               bool printReceipt, QWidget* parent)
    : QDialog(parent)
{
    // Letter case does not matter, and whatever is not "card" gets the bank transfer wording, an
    // unknown method included.
    const bool card = method.compare(QLatin1String("Card"), Qt::CaseInsensitive) == 0;
    const QString title = card ? QStringLiteral("Card Payment") : QStringLiteral("Bank Transfer Payment");
    QVBoxLayout* column = TenderDialogParts::frame(this, title, 12);
    setObjectName(QStringLiteral("ReferencedTenderDialog"));
    TenderDialogParts::addHeader(column, this, card ? 0xF09D : 0xF19C, QStringLiteral("#4F46E5"), title,
                                 card ? QStringLiteral("Take the amount below on the card terminal, then confirm once "
                                                       "the terminal has approved it.")
                                      : QStringLiteral("Confirm once the transfer of the amount below has reached the "
                                                       "shop's account."))
        ->setObjectName(QStringLiteral("SectionTitle"));
    TenderDialogParts::addAmountPanel(column, this, QStringLiteral("AMOUNT TO CONFIRM"),
                                      moneyText(amountDue, {.currency = currency}),
                                      QStringLiteral("font-size: 21px; font-weight: 800; color: #0F172A;"),
                                      QStringLiteral("ReferencedTenderAmount"));
    auto* caption = new QLabel(card ? QStringLiteral("Approval code on the card slip (optional)")
                                    : QStringLiteral("Transfer reference (optional)"),
                               this);
    caption->setObjectName(QStringLiteral("Eyebrow"));
    column->addWidget(caption);
    referenceEdit = new QLineEdit(this);
    referenceEdit->setObjectName(QStringLiteral("ReferencedTenderReference"));
    referenceEdit->setMinimumHeight(38);
    // Longer text, typed or pasted, is cut at 64 characters.
    referenceEdit->setMaxLength(64);
    column->addWidget(referenceEdit);

    QPushButton* confirm = nullptr;
    // A single "&" in button text marks the shortcut letter, so it is doubled to appear as an
    // ampersand.
    QDialogButtonBox* buttons = TenderDialogParts::okCancelBox(
        this, printReceipt ? QStringLiteral("Confirm && Print Receipt (Enter)") : QStringLiteral("Confirm && Complete Sale (Enter)"),
        &confirm);
    // Goes straight to accept(): an empty reference is a valid answer, so there is nothing to
    // refuse.
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    column->addWidget(buttons);
    // Set last, so the dialog opens with the cursor in the reference field.
    referenceEdit->setFocus(Qt::OtherFocusReason);
}

QString ReferencedTenderDialog::reference() const
{
    return referenceEdit->text().trimmed();
}

bool ReferencedTenderDialog::prompt(QWidget* parent, const QString& method, double amountDue, const QString& currency,
                                    bool printReceipt, QString* referenceOut)
{
    ReferencedTenderDialog dialog(method, amountDue, currency, printReceipt, parent);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    // Cancelling has already returned above, so a caller's earlier reference survives it.
    if (referenceOut)
        *referenceOut = dialog.reference();
    return true;
}

} // namespace zuvenika
