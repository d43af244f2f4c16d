// The sale held under a label: the current cart parked with its customer, payment method and the
// tab it came from (a recall prices it anew), and the lines a Split took off a tab, which go back
// onto it when their cart is cleared or replaced before its sale.
#include "pages/pos/PosPage.h"

#include "core/Clock.h"
#include "pages/pos/PosParkedCart.h"
#include "store/VaultCore.h"
#include "store/counter/ParkedCartSummary.h"
#include "ui/UiKit.h"

#include <QInputDialog>
#include <QLineEdit>

#include <cmath>

namespace zuvenika {

namespace {

int parkedItemCount(const std::vector<PosCartItem>& lines)
{
    double count = 0;
    for (const PosCartItem& line : lines)
        count += std::round(line.qty); // halves away from zero
    return std::max(1, int(count));
}

} // namespace

void PosPage::holdCurrentCart()
{
    ensureBuilt();
    if (refuseWhileCheckingOut())
        return;
    if (!db || !core->isOpen() || !checkoutAllowed())
        return;
    if (cartLines.empty()) {
        openRecallParkedCartsDialog();
        return;
    }
    const QString name = customerNameEdit->text().trimmed();
    const QString phone = customerPhoneEdit->text().trimmed();
    const QString proposed = name.isEmpty()
        ? QStringLiteral("Counter Hold · %1").arg(Clock::nowUtc().toLocalTime().toString(QStringLiteral("HH:mm")))
        : name;
    bool ok = false;
    const QString typed = QInputDialog::getText(this, QStringLiteral("Hold / Park Current Sale (F4)"),
                                                QStringLiteral("Reference label for this parked customer cart:"),
                                                QLineEdit::Normal, proposed, &ok);
    if (!ok)
        return;
    ParkedCartSummary record;
    record.id = VaultCore::newUuid();
    record.label = typed.trimmed().isEmpty() ? proposed : typed.trimmed();
    record.customer_name = name;
    record.customer_phone = phone;
    record.created_at = Clock::nowUtc().toString(Qt::ISODate);
    record.item_count = parkedItemCount(cartLines);
    record.grand_total = currentCartGrandTotal();
    record.cart_json = PosParkedCart{cartLines, name, phone, currentPaymentMethod, tabLink.toJson()}.toJson();
    if (!core->parkPosCart(core->currentTenantId(), record))
        return;
    // Split lines go with the parked cart (in its tab link), not back onto their tab as well.
    tabLink.forgetSplit();
    clearCart();
    updateParkedCartBadge();
    focusScannerInput();
    UiKit::showToast(this, QStringLiteral("Sale Parked on Hold"),
                     record.label + QStringLiteral(" — click Recall anytime to resume."), false);
}

} // namespace zuvenika
