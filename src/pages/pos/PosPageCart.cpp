// The cart table: its rows, the count under "Current Sale", the totals rows, and the minus, plus
// and remove buttons of each row.
#include "pages/pos/PosPage.h"

#include "core/MoneyText.h"
#include "dialogs/pos/CustomerMatchPanel.h"
#include "dialogs/pos/PosMoneyText.h"
#include "pages/pos/CartKeys.h"
#include "pages/pos/CartTableModel.h"
#include "pages/pos/PosLayoutKit.h"
#include "store/VaultCore.h"
#include "ui/tables/TableViewStack.h"

#include <QHeaderView>
#include <QLabel>
#include <QTableView>
#include <QModelIndex>

namespace zuvenika {

void PosPage::rebuildCartTable()
{
    ensureBuilt();
    // Without a customer tier the cart's own lines are the ones sold: nothing is copied, so a
    // change costs no more for a long cart than the totals and the draft need.
    std::vector<char> lowered;
    std::vector<PosCartItem> priced;
    if (customerTierApplies())
        priced = pricedCartLines(&lowered);
    QString promoLabel;
    int points = 0;
    const CartTotals totals = totalsOf(priced.empty() ? cartLines : priced, &promoLabel, &points);
    cartModel->setCart(&cartLines, std::move(priced), std::move(lowered),
                       CustomerMatchPanel::tierDisplayName(matchedCustomer));
    // Rows are one height, so a long cart never measures its rows: a second line (the serials of
    // a line) makes them all tall enough for it.
    bool twoLines = false;
    for (const PosCartItem& line : cartLines)
        if (!line.serial_numbers.isEmpty()) {
            twoLines = true;
            break;
        }
    cartTable->verticalHeader()->setMinimumSectionSize(cartRowHeight(false));
    cartTable->verticalHeader()->setDefaultSectionSize(cartRowHeight(twoLines));
    cartStack->syncState();

    double units = 0;
    for (const PosCartItem& line : cartLines)
        units += line.qty;
    const QString count = QString::number(units, 'f', 0);
    const QString word = units == 1 ? QStringLiteral("item") : QStringLiteral("items");
    if (cartLines.empty())
        cartCountLabel->setText(QStringLiteral("0 items in sale"));
    else if (!tabLink.label.isEmpty())
        cartCountLabel->setText(QStringLiteral("%1  \u00B7  %2 %3").arg(tabLink.label, count, word));
    else
        cartCountLabel->setText(QStringLiteral("%1 %2  \u00B7  Auto-saved").arg(count, word));

    const QString currency = PosMoneyText::baseCurrency(db);
    loyaltyRow->setVisible(totals.loyalty > 0.005);
    loyaltyValueLabel->setText(
        QStringLiteral("- %1 (%2 pts)").arg(moneyText(totals.loyalty, {.currency = currency})).arg(points));
    promoRow->setVisible(totals.promotion > 0.005);
    promoCaptionLabel->setText(promoLabel.isEmpty() ? QStringLiteral("Promo / Voucher Discount")
                                                    : QStringLiteral("Promo: ") + promoLabel);
    promoValueLabel->setText(QStringLiteral("- ") + moneyText(totals.promotion, {.currency = currency}));
    subtotalValueLabel->setText(moneyText(totals.subtotal, {.currency = currency}));
    taxValueLabel->setText(moneyText(totals.tax, {.currency = currency}));
    totalDueLabel->setText(moneyText(totals.grandTotal, {.currency = currency}));
    shownGrandTotal = totals.grandTotal;
    updateCashChangeSummary();
}

void PosPage::buildCartKeys()
{
    new CartKeys(cartTable, [this](int button, int row) { onCartButton(cartModel->index(row, 1), button); });
}

void PosPage::focusCart()
{
    if (cartModel->rowCount() == 0)
        return;
    if (!cartTable->currentIndex().isValid())
        cartTable->setCurrentIndex(cartModel->index(cartModel->rowCount() - 1, 0));
    cartTable->setFocus(Qt::ShortcutFocusReason);
}

void PosPage::onCartButton(const QModelIndex& index, int button)
{
    if (refuseWhileCheckingOut())
        return;
    switch (button) {
    case CartTableModel::Minus:
        decreaseCartLine(index.row());
        break;
    case CartTableModel::Quantity:
        openQtyOrBudgetCalculatorDialog(index.row());
        break;
    case CartTableModel::Plus:
        increaseCartLine(index.row());
        break;
    case CartTableModel::Remove:
        removeCartLine(index.row());
        break;
    default:
        break;
    }
}

void PosPage::decreaseCartLine(int row)
{
    if (row < 0 || size_t(row) >= cartLines.size())
        return;
    PosCartItem& line = cartLines[size_t(row)];
    // A serial-tracked line holds a unit per serial: minus gives the last one back with its unit.
    if (line.item.track_serials && !line.serial_numbers.isEmpty())
        line.serial_numbers.removeLast();
    if (line.qty > 1)
        line.qty -= 1;
    else
        cartLines.erase(cartLines.begin() + row);
    rebuildCartTable();
    persistCartDraftNow();
}

void PosPage::increaseCartLine(int row)
{
    if (row < 0 || size_t(row) >= cartLines.size())
        return;
    if (cartLines[size_t(row)].item.track_serials) {
        // One more unit of a serial-tracked line is one more serial, a unit in stock of its item and
        // variant.
        const PosCartItem line = cartLines[size_t(row)];
        QString serial;
        if (!promptSerialFor(line.item, line.variant_id, &serial) || serialAlreadyInCart(serial))
            return;
        if (row >= int(cartLines.size()) || cartLines[size_t(row)].item.id != line.item.id)
            return; // the cart changed while the prompt was open
        PosCartItem& target = cartLines[size_t(row)];
        target.serial_numbers.append(serial);
        target.qty += 1;
    } else {
        cartLines[size_t(row)].qty += 1;
    }
    rebuildCartTable();
    persistCartDraftNow();
}

void PosPage::removeCartLine(int row)
{
    if (row < 0 || size_t(row) >= cartLines.size())
        return;
    cartLines.erase(cartLines.begin() + row);
    rebuildCartTable();
    persistCartDraftNow();
}

} // namespace zuvenika
