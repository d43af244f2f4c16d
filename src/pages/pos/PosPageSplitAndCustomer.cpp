// Placeholder: stands in for the split tender dialog, the quantity and budget calculator and the
// customer match with its loyalty panel until they are built. The split dialog tells the cashier it
// is not available and answers as cancelled (nothing is charged or recorded), the calculator does
// nothing and no saved customer is matched to the typed name or phone.
#include "pages/pos/PosPage.h"

#include "ui/UiKit.h"

#include <QJsonArray>

namespace zuvenika {

bool PosPage::promptSplitTenderDialog(double, const QString&, bool, QJsonArray*, double*, double*)
{
    UiKit::showToast(this, QStringLiteral("Split Tender Not Available"),
                     QStringLiteral("Split tender is not available in this version; choose one payment method. "
                                    "Nothing was charged or recorded."),
                     true);
    return false;
}

void PosPage::openQtyOrBudgetCalculatorDialog(int)
{
}

void PosPage::refreshCustomerMatchAndLoyalty()
{
}

} // namespace zuvenika
