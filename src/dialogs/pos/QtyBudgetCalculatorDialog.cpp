/*
 * Runs a small modal calculator in which a quantity box and a budget box drive each other at one
 * fixed unit price. The constructor strips the copied cart line of its own pricing, so budgetFor()
 * can send it through the cart's arithmetic and quantityFor() can work the sum backwards. Both
 * boxes get their starting values before their signals are connected, and a shared flag stops one
 * box's update from coming back through the other. Apply checks the quantity before it accepts,
 * and prompt() hands the result to the caller.
 */
#include "dialogs/pos/QtyBudgetCalculatorDialog.h"

#include "core/MoneyText.h"
#include "dialogs/pos/TenderDialogParts.h"
#include "store/sales/CartLine.h"
#include "store/VaultCore.h"
#include "ui/widgets/TypedNumberBox.h"

#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

namespace zuvenika {

namespace {

// Above this a quantity is asked about before it is taken: a scan's digits, not a count.
constexpr double kUnlikelyQuantity = 1000;

// Turns a price before tax into one with tax: a rate of 16 gives 1.16. An untaxed item, or a rate
// of zero or less, gives 1.0 and leaves the price as it is.
double taxFactor(const InventoryItem& item)
{
    return item.is_taxable && item.tax_rate > 0 ? 1.0 + item.tax_rate / 100.0 : 1.0;
}

} // namespace

bool QtyBudgetCalculatorDialog::offeredFor(const PosCartItem& line)
{
    return !line.item.track_serials && line.serial_numbers.isEmpty();
}

// A line priced at 200 with a 10 percent discount gives 200 * 0.9 = 180.
double QtyBudgetCalculatorDialog::effectiveUnitPrice(const PosCartItem& pricedLine)
{
    return cartLineUnitPrice(pricedLine) * (1.0 - pricedLine.discount_percent / 100.0);
}

QtyBudgetCalculatorDialog::QtyBudgetCalculatorDialog(const PosCartItem& cartLine, double effectiveUnitPrice,
                                                     const QString& currency, QWidget* parent)
    : QDialog(parent)
    , line(cartLine)
    , unitPrice(std::max(effectiveUnitPrice, 0.0))
{
    // Priced from here on at the fixed unit price alone: no label, tier or discount of its own.
    line.label_price = 0;
    line.label_qty = 0;
    // unitPrice already has the discount taken off; a percentage left here would be taken off
    // again in budgetFor().
    line.discount_percent = 0;
    line.tier_unit_price = unitPrice;
    build(currency);
}

double QtyBudgetCalculatorDialog::budgetFor(double quantity) const
{
    // Written as a negation so that NaN, which std::max in the constructor lets through, also ends
    // here.
    if (!(unitPrice > 0))
        return 0;
    PosCartItem at = line;
    at.qty = quantity;
    return cartLineAmounts(at).total();
}

double QtyBudgetCalculatorDialog::quantityFor(double budget) const
{
    // The tax rate goes along because unitPrice is before tax while the budget is what the
    // customer pays in full.
    return VaultCore::computeQtyForTargetBudget(budget, unitPrice, line.item.tax_rate, line.item.is_taxable);
}

double QtyBudgetCalculatorDialog::quantity() const
{
    return quantityBox->value();
}

double QtyBudgetCalculatorDialog::budget() const
{
    return budgetBox->value();
}

void QtyBudgetCalculatorDialog::build(const QString& currency)
{
    const InventoryItem& item = line.item;
    setWindowTitle(QStringLiteral("Quantity, Weight & Sell-by-Budget Calculator \u2014 ") + cartLineDisplayName(line));
    setModal(true);
    setMinimumWidth(440);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(22, 18, 22, 18);
    column->setSpacing(12);

    buildInfo(column, currency);

    const QLocale english(QLocale::English, QLocale::UnitedStates);
    quantityBox = new TypedNumberBox(this);
    quantityBox->setObjectName(QStringLiteral("CalculatorQuantity"));
    quantityBox->setLocale(english);
    quantityBox->setDecimals(3);
    // Below zero too, so a typed minus sign stays what it is and Apply can refuse it, instead of the
    // box dropping the sign and taking 2 for -2.
    quantityBox->setRange(-999999, 999999);
    quantityBox->setSuffix(u' ' + item.unit);
    quantityBox->setValue(line.qty);
    budgetBox = new TypedNumberBox(this);
    budgetBox->setObjectName(QStringLiteral("CalculatorBudget"));
    budgetBox->setLocale(english);
    budgetBox->setDecimals(2);
    budgetBox->setRange(0.01, 999999999);
    budgetBox->setPrefix(currency + u' ');
    // Worked out from the box and not from line.qty, so it matches the quantity as shown, after
    // rounding to three decimals. A result of 0 appears as 0.01, the lowest value this box holds.
    budgetBox->setValue(budgetFor(quantityBox->value()));
    auto* form = new QFormLayout;
    form->setVerticalSpacing(10);
    form->addRow(QStringLiteral("Quantity / Weight:"), quantityBox);
    form->addRow(QStringLiteral("Customer Budget Amount:"), budgetBox);
    column->addLayout(form);
    refusalLabel = new QLabel(QStringLiteral("Enter a quantity above 0"), this);
    refusalLabel->setObjectName(QStringLiteral("CalculatorRefusal"));
    refusalLabel->setStyleSheet(QStringLiteral("font-weight: 700; color: #DC2626;"));
    refusalLabel->hide();
    column->addWidget(refusalLabel);

    QDialogButtonBox* buttons = TenderDialogParts::okCancelBox(this, QStringLiteral("Apply to Cart"), &applyButton);
    connect(buttons, &QDialogButtonBox::accepted, this, [this] {
        // Half a thousandth rounds to nothing at three decimals.
        if (quantity() < 0.0005) {
            // The dialog stays open with the quantity selected, so the next key typed replaces it.
            refusalLabel->show();
            quantityBox->setFocus(Qt::OtherFocusReason);
            quantityBox->selectAll();
            return;
        }
        // Exactly 1000 passes without a question; 1000.001 asks. Declining goes back to the
        // quantity box with nothing applied.
        if (quantity() > kUnlikelyQuantity
            && !TenderDialogParts::unlikelyFigureTaken(
                this, QStringLiteral("Check the Quantity"),
                QStringLiteral("A quantity of %1 is above %2. Take this quantity?")
                    .arg(QLocale(QLocale::English).toString(quantity(), 'g', QLocale::FloatingPointShortest),
                         QLocale(QLocale::English).toString(kUnlikelyQuantity, 'g', QLocale::FloatingPointShortest)))) {
            quantityBox->setFocus(Qt::OtherFocusReason);
            quantityBox->selectAll();
            return;
        }
        accept();
    });
    column->addWidget(buttons);

    // Connected only once both starting values are in. Otherwise filling the budget box would
    // rewrite the line's quantity from an amount rounded to two decimals.
    connectBoxes();

    // prompt() turns such a line away before it builds a dialog; this covers a dialog constructed
    // directly.
    if (!offeredFor(line)) {
        // One unit per serial: the quantity is not the calculator's to set.
        quantityBox->setEnabled(false);
        budgetBox->setEnabled(false);
        applyButton->setEnabled(false);
    }
}

void QtyBudgetCalculatorDialog::connectBoxes()
{
    // setValue() emits valueChanged before it returns, so the flag is still set when the other
    // box's handler runs. Without it, 0.333 at a untaxed price of 1 would give a budget of 0.33,
    // which would then write 0.330 back over the typed quantity.
    connect(quantityBox, &QDoubleSpinBox::valueChanged, this, [this](double q) {
        if (following)
            return;
        following = true;
        budgetBox->setValue(budgetFor(q));
        following = false;
        // The same limit as Apply's check, so a typed quantity clears the message only once it is
        // no longer too small.
        if (q >= 0.0005)
            refusalLabel->hide();
    });
    connect(budgetBox, &QDoubleSpinBox::valueChanged, this, [this](double b) {
        if (following)
            return;
        following = true;
        quantityBox->setValue(std::max(quantityFor(b), 0.001)); // a budget buys at least the smallest quantity
        following = false;
    });
}

void QtyBudgetCalculatorDialog::buildInfo(QVBoxLayout* column, const QString& currency)
{
    const InventoryItem& item = line.item;
    // The hint follows the prices the line is sold by (its variant's where it has its own).
    const InventoryItem priced = cartLinePricedItem(line);
    // The label below renders rich text, so a unit or currency holding "<" would otherwise be read
    // as markup.
    const QString unit = item.unit.toHtmlEscaped();
    const QString money = currency.toHtmlEscaped();
    QString wholesaleHint;
    // The hint appears only when the wholesale price is a real saving that takes more than one
    // unit to reach.
    if (priced.wholesale_price > 0.001 && priced.wholesale_price < priced.unit_price && priced.wholesale_min_qty > 1)
        wholesaleHint = QStringLiteral("  \u00B7  Wholesale unlocks at %1+ %2")
                            .arg(moneyText(priced.wholesale_min_qty, {.decimals = 0}), unit);
    auto* info = new QLabel(this);
    info->setObjectName(QStringLiteral("CalculatorInfo"));
    info->setTextFormat(Qt::RichText);
    info->setWordWrap(true);
    // The price shown includes tax, unlike unitPrice: 100 at a rate of 16 reads as 116.
    info->setText(QStringLiteral("Unit Price: <b>%1 %2 / %3</b>%4<br/>Enter exact quantity/weight OR enter the "
                                 "customer's target cash budget (e.g. <i>\"Give me %1 250 worth\"</i>).")
                      .arg(money, moneyText(unitPrice * taxFactor(item)), unit, wholesaleHint));
    column->addWidget(info);
}

bool QtyBudgetCalculatorDialog::prompt(QWidget* parent, const PosCartItem& line, double effectiveUnitPrice,
                                       const QString& currency, double* quantityOut)
{
    if (!offeredFor(line))
        return false;
    // The dialog lives on the stack, so its quantity is read after exec() returns but before its
    // boxes are destroyed.
    QtyBudgetCalculatorDialog dialog(line, effectiveUnitPrice, currency, parent);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    if (quantityOut)
        *quantityOut = dialog.quantity();
    return true;
}

} // namespace zuvenika
