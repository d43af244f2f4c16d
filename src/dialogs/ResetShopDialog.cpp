/*
 * Gathers what a shop reset needs: a scope, a typed word and the owner's password. Reset merely
 * accepts the dialog and Cancel rejects it, so the caller checks the result and then reads the
 * three getters while the dialog still exists. An accepted dialog may hold a wrong word or an
 * empty password.
 */
#include "dialogs/ResetShopDialog.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace zuvenika {

ResetShopDialog::ResetShopDialog(QWidget* parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("ResetShopDialog"));
    setWindowTitle(QStringLiteral("Reset Shop Data (Start Afresh)"));
    setMinimumWidth(520);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(22, 20, 22, 18);
    layout->setSpacing(12);
    auto* title = new QLabel(QStringLiteral("Reset Shop Data (Start Afresh)"), this);
    title->setObjectName(QStringLiteral("SectionTitle"));
    layout->addWidget(title);
    auto* warning = new QLabel(QStringLiteral("The cloud copy of this shop is reset first, then this computer's. "
                                              "This cannot be undone."),
                               this);
    warning->setWordWrap(true);
    layout->addWidget(warning);
    auto* form = new QFormLayout;
    scopeBox = new QComboBox(this);
    scopeBox->setObjectName(QStringLiteral("ResetScope"));
    // The second argument is the item data that scope() returns, so the wording can change freely
    // while the data string must keep matching what the caller expects. The first entry is
    // preselected, so a list left alone means the narrower reset.
    scopeBox->addItem(QStringLiteral("Clear test sales and transactions (keep products, customers and staff)"),
                      QStringLiteral("transactions_only"));
    scopeBox->addItem(QStringLiteral("Clear everything, products, customers and staff too"), QStringLiteral("full"));
    form->addRow(QStringLiteral("What to clear"), scopeBox);
    wordEdit = new QLineEdit(this);
    wordEdit->setObjectName(QStringLiteral("ResetConfirmation"));
    wordEdit->setPlaceholderText(QString::fromLatin1(kConfirmationWord));
    form->addRow(QStringLiteral("Type %1 to confirm").arg(QString::fromLatin1(kConfirmationWord)), wordEdit);
    passwordEdit = new QLineEdit(this);
    passwordEdit->setObjectName(QStringLiteral("ResetPassword"));
    passwordEdit->setEchoMode(QLineEdit::Password);
    form->addRow(QStringLiteral("Owner password"), passwordEdit);
    layout->addLayout(form);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    auto* cancel = new QPushButton(QStringLiteral("Cancel"), this);
    cancel->setObjectName(QStringLiteral("ResetCancel"));
    // Enter in either text field presses the default button, so it cancels. Reset gives up
    // autoDefault below because a focused autoDefault button would take over as the default.
    cancel->setDefault(true);
    auto* reset = new QPushButton(QStringLiteral("Reset"), this);
    reset->setObjectName(QStringLiteral("DangerBtn"));
    reset->setAutoDefault(false);
    buttons->addWidget(cancel);
    buttons->addWidget(reset);
    layout->addLayout(buttons);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(reset, &QPushButton::clicked, this, &QDialog::accept);
}

QString ResetShopDialog::scope() const
{
    return scopeBox->currentData().toString();
}

// Blanks around the word are dropped but case is kept: " RESET " gives "RESET", while "reset"
// stays "reset".
QString ResetShopDialog::confirmation() const
{
    return wordEdit->text().trimmed();
}

// Returned exactly as typed, since a blank at either end may belong to the password.
QString ResetShopDialog::password() const
{
    return passwordEdit->text();
}

} // namespace zuvenika
