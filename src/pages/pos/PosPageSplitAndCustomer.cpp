// The split tender, the quantity and budget calculator over one cart line, and the saved customer
// behind the name and phone fields with its loyalty panel and picker.
#include "pages/pos/PosPage.h"

#include "dialogs/pos/CustomerMatchPanel.h"
#include "dialogs/pos/CustomerPickerDialog.h"
#include "dialogs/pos/PosMoneyText.h"
#include "dialogs/pos/QtyBudgetCalculatorDialog.h"
#include "dialogs/pos/SplitTenderDialog.h"
#include "store/VaultCore.h"
#include <QCheckBox>
#include <QFrame>
#include <QJsonArray>
#include <QLabel>
#include <QLineEdit>

namespace zuvenika {

bool PosPage::promptSplitTenderDialog(double amountDue, const QString& currency, bool printReceipt,
                                      QJsonArray* tendersOut, double* tenderedOut, double* changeOut)
{
    ensureBuilt();
    SplitTenderDialog::Setup setup = SplitTenderDialog::Setup::fromServices(
        db, integrationGateway, customerPhoneEdit->text(), customerMatched, matchedCustomer.email);
    // A leg the customer already paid in an attempt whose sale did not commit comes back locked.
    setup.held = heldSplitStk;
    SplitTenderDialog::Outcome out;
    const bool confirmed =
        SplitTenderDialog::prompt(this, amountDue, currency, printReceipt, setup, &out, &heldSplitStk);
    if (!confirmed)
        return false;
    if (!out.phoneForPage.isEmpty()) {
        customerPhoneEdit->setText(out.phoneForPage);
        refreshCustomerMatchAndLoyalty();
    }
    if (tendersOut)
        *tendersOut = out.tenders;
    if (tenderedOut)
        *tenderedOut = out.tendered;
    if (changeOut)
        *changeOut = out.change;
    return true;
}

void PosPage::openQtyOrBudgetCalculatorDialog(int row)
{
    ensureBuilt();
    if (!db || row < 0 || row >= int(cartLines.size()) || refuseWhileCheckingOut())
        return;
    const PosCartItem& line = cartLines[size_t(row)];
    // A serial line holds one unit per serial: its quantity follows the serials, not a budget.
    if (!QtyBudgetCalculatorDialog::offeredFor(line))
        return;
    const double unit = QtyBudgetCalculatorDialog::effectiveUnitPrice(pricedCartLines()[size_t(row)]);
    double qty = 0;
    if (!QtyBudgetCalculatorDialog::prompt(this, line, unit, PosMoneyText::baseCurrency(db), &qty))
        return;
    if (row >= int(cartLines.size()))
        return;
    cartLines[size_t(row)].qty = qty;
    rebuildCartTable();
    persistCartDraftNow();
}

void PosPage::refreshCustomerMatchAndLoyalty()
{
    ensureBuilt();
    if (!db || !loyaltyPanel || !loyaltyLabel || !redeemPointsCheck)
        return;
    const CustomerMatchPanel::Match m =
        CustomerMatchPanel::lookUp(db, customerPhoneEdit->text(), customerNameEdit->text());
    customerMatched = m.matched;
    matchedCustomer = m.customer;
    CustomerMatchPanel::show(m, loyaltyPanel, loyaltyLabel, redeemPointsCheck);
    rebuildCartTable();
}

void PosPage::openCustomerPickerDialog()
{
    ensureBuilt();
    if (!db || refuseWhileCheckingOut())
        return;
    Customer picked;
    switch (CustomerPickerDialog::pick(this, db, &picked)) {
    case CustomerPickerDialog::Result::NoSavedCustomers:
        CustomerPickerDialog::showNoSavedCustomersToast(this);
        return;
    case CustomerPickerDialog::Result::Cancelled:
        return;
    case CustomerPickerDialog::Result::Picked:
        break;
    }
    customerNameEdit->setText(picked.name);
    customerPhoneEdit->setText(picked.phone);
    refreshCustomerMatchAndLoyalty();
    persistCartDraftNow();
}

} // namespace zuvenika
