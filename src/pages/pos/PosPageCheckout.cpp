// Placeholder: stands in for the checkout (the sale commit with its tenders, receipt, drawer,
// fiscal signing and messages), the tender dialogs (cash, split, manual mobile money), the STK
// checkout, the quantity and budget calculator and the customer match until they are built. None of
// them completes, records or charges anything: the checkout refuses with a message and keeps the
// cart, the dialogs answer as cancelled, the calculator and the customer match do nothing.
#include "pages/pos/PosPage.h"

#include "ui/UiKit.h"

#include <QJsonArray>

namespace zuvenika {

void PosPage::completeCheckout(bool print, const QString& payRef)
{
    Q_UNUSED(print);
    Q_UNUSED(payRef);
    if (!checkoutAllowed()) {
        UiKit::showToast(this, QStringLiteral("View-only access"),
                         QStringLiteral("Your current role is not permitted to complete sales."), true);
        return;
    }
    if (cartLines.empty()) {
        UiKit::showToast(this, QStringLiteral("Cart is empty"),
                         QStringLiteral("Scan or add at least one product to complete a sale."), true);
        return;
    }
    UiKit::showToast(this, QStringLiteral("Sale Not Completed"),
                     QStringLiteral("Completing sales is not available in this version. Nothing was charged or "
                                    "recorded, and the cart is kept as it is."),
                     true);
}

void PosPage::promptMpesaAndCheckout()
{
    completeCheckout(false);
}

bool PosPage::promptCashTenderedDialog(double, const QString&, bool, double*, double*)
{
    return false;
}

bool PosPage::promptSplitTenderDialog(double, const QString&, bool, QJsonArray*, double*, double*)
{
    return false;
}

bool PosPage::promptMpesaManualDialog(double, const QString&, bool, QString*, QString*)
{
    return false;
}

void PosPage::openQtyOrBudgetCalculatorDialog(int)
{
}

void PosPage::refreshCustomerMatchAndLoyalty()
{
}

} // namespace zuvenika
