// The loyalty rules: how much a customer spends for one point and what a point is worth at the
// till, kept as two settings of this computer that the sale and the till read.
#include "pages/customers/CustomersPage.h"

#include "core/PermissionMatrix.h"
#include "store/VaultCore.h"
#include "store/VaultDatabase.h"
#include "ui/UiKit.h"
#include "ui/registers/RegisterDialog.h"
#include "ui/widgets/TypedNumberBox.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace zuvenika {

namespace {

// Lets the user change two loyalty rates in a modal dialog and stores them as text under two fixed
// keys. Opening it reads both rates, with defaults for unusable values, and puts them in two
// number boxes whose changes rewrite a summary line. Save checks the permission again, writes both
// rates together and closes the dialog only if the write succeeds. The confirming toast then takes
// its figures from the boxes, which live as long as the dialog object.
const QString kSpendPerPointKey = QStringLiteral("loyalty_spend_per_point");
// Reading and saving share these constants. With a changed key, a rate saved earlier is no longer
// found and the default takes its place.
const QString kValuePerPointKey = QStringLiteral("loyalty_value_per_point");

// A stored rate that is not a positive number falls back to its default.
double storedLoyaltyRate(const VaultDatabase& db, const QString& key, const QString& fallbackText, double fallback)
{
    bool ok = false;
    const double value = db.getSecret(key, fallbackText).trimmed().toDouble(&ok);
    return ok && value > 0 ? value : fallback;
}

void formatLoyaltyRuleSummary(QLabel* summary, const QDoubleSpinBox* spend, const QDoubleSpinBox* value,
                              const QString& currency)
{
    const double perPoint = spend->value();
    // Spending 50 for a point worth 2 gives 2 / 50 * 100 = 4.0 percent, and 100 points are then
    // worth 200. The check avoids a division by zero.
    const double cashback = perPoint > 0 ? value->value() / perPoint * 100.0 : 0.0;
    // One arg call fills all three places in a single pass, so a percent sign in the currency text
    // is not taken for a place marker.
    summary->setText(QStringLiteral("Every %1 spent earns 1 Loyalty Point.\n100 Points = %2 discount at POS (~%3% "
                                    "effective cashback reward).")
                         .arg(CustomersPage::moneyText(currency, perPoint),
                              CustomersPage::moneyText(currency, 100.0 * value->value()),
                              QString::number(cashback, 'f', 1)));
}

// Decimals and range are set before the value, because setValue rounds and clamps to what is in
// force. Under the usual upper limit of 99.99, a rate of 100 would be cut down.
QDoubleSpinBox* loyaltyRateBox(double minimum, double maximum, double value, const QString& currency, const char* name,
                               QWidget* parent)
{
    auto* box = new TypedNumberBox(parent);
    box->setObjectName(QString::fromLatin1(name));
    box->setDecimals(2);
    box->setRange(minimum, maximum);
    box->setPrefix(currency + u' ');
    box->setValue(value);
    return box;
}

} // namespace

void CustomersPage::openLoyaltyRulesDialog()
{
    // Without a database, or below level 2, the method returns without a message.
    if (!db || levelOf("customers.directory") < 2)
        return;
    const QString money = currency();
    const double spendNow = storedLoyaltyRate(*db, kSpendPerPointKey, QStringLiteral("100"), 100.0);
    const double valueNow = storedLoyaltyRate(*db, kValuePerPointKey, QStringLiteral("1"), 1.0);

    // The dialog lives on the stack and exec blocks until it closes, so the save handler can
    // capture local variables by reference.
    QDialog dialog(this);
    dialog.setObjectName(QStringLiteral("LoyaltyRulesDialog"));
    dialog.setWindowTitle(QStringLiteral("Customer Loyalty Program Rules"));
    dialog.setMinimumWidth(460);
    auto* layout = new QVBoxLayout(&dialog);
    layout->setContentsMargins(24, 20, 24, 20);
    layout->setSpacing(14);
    auto* panel = new QFrame(&dialog);
    panel->setObjectName(QStringLiteral("SubtlePanel"));
    auto* panelLayout = new QVBoxLayout(panel);
    panelLayout->setContentsMargins(14, 12, 14, 12);
    auto* summary = new QLabel(panel);
    summary->setObjectName(QStringLiteral("LoyaltySummary"));
    summary->setWordWrap(true);
    // Plain text shows the currency's characters as they are, never as markup.
    summary->setTextFormat(Qt::PlainText);
    summary->setStyleSheet(QStringLiteral("font-weight: 600;"));
    panelLayout->addWidget(summary);
    layout->addWidget(panel);

    auto* form = new QFormLayout;
    form->setSpacing(10);
    // The minimum of 1 keeps the summary's divisor above zero. A stored 0.5 therefore appears as
    // 1, and storage changes only on Save.
    QDoubleSpinBox* spend = loyaltyRateBox(1, 1000000, spendNow, money, "LoyaltySpend", &dialog);
    QDoubleSpinBox* value = loyaltyRateBox(0.01, 100000, valueNow, money, "LoyaltyValue", &dialog);
    form->addRow(QStringLiteral("Spend to Earn 1 Point:"), spend);
    form->addRow(QStringLiteral("Redemption Value per Point:"), value);
    layout->addLayout(form);
    const auto resummarise = [=] { formatLoyaltyRuleSummary(summary, spend, value, money); };
    connect(spend, &QDoubleSpinBox::valueChanged, &dialog, resummarise);
    connect(value, &QDoubleSpinBox::valueChanged, &dialog, resummarise);
    // The boxes got their values before the signals were connected, so the first summary has to be
    // asked for.
    resummarise();

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Save | QDialogButtonBox::Cancel, &dialog);
    buttons->button(QDialogButtonBox::Save)->setObjectName(QStringLiteral("PrimaryBtn"));
    layout->addWidget(buttons);
    connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    // The permission is checked again because it may have changed while the dialog was open. A
    // refusal leaves the dialog and its entries in place.
    connect(buttons, &QDialogButtonBox::accepted, &dialog, [&] {
        if (!UiKit::writeAllowed(core->activePermissions(), QStringLiteral("customers.directory"), &dialog))
            return;
        // Both rates in one write: the till never sees one new rate beside one old one.
        if (!core->setSecrets({{kSpendPerPointKey, QString::number(spend->value(), 'f', 2)},
                               {kValuePerPointKey, QString::number(value->value(), 'f', 2)}})) {
            // After a failed write the dialog stays open, so the user can try again without
            // retyping.
            RegisterDialog::showNotSaved(&dialog, QString());
            return;
        }
        dialog.accept();
    });
    // Accepted is reached through the save handler alone, so the toast appears only after a
    // successful write.
    if (dialog.exec() == QDialog::Accepted)
        UiKit::showToast(this, QStringLiteral("Loyalty Rules Saved"),
                         QStringLiteral("1 pt per %1 · 1 pt = %2")
                             .arg(moneyText(money, spend->value()), moneyText(money, value->value())));
}

} // namespace zuvenika
