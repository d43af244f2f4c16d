// The cart draft, saved after every change of the sale, and clearing the cart.
#include "pages/pos/PosPage.h"

#include "dialogs/pos/PosMoneyText.h"
#include "pages/pos/PosSaleAccess.h"
#include "store/VaultCore.h"
#include <QCheckBox>
#include <QFrame>
#include <QJsonObject>
#include <QLineEdit>
#include <QMessageBox>

namespace zuvenika {

void PosPage::persistCartDraftNow()
{
    ensureBuilt();
    if (suspendDraftSaving || !db)
        return;
    // The draft keeps the lines as the store's draft record holds them (serial numbers are not part
    // of it yet).
    // The tab the sale came from goes with it: restored after a restart, the sale still settles it.
    core->savePosCartDraft(QList<PosCartItem>(cartLines.begin(), cartLines.end()), customerNameEdit->text().trimmed(),
                           customerPhoneEdit->text().trimmed(), currentPaymentMethod, tabLink.toJson());
}

void PosPage::keepCartForNextSignIn()
{
    if (!db)
        return;
    QString method = currentPaymentMethod;
    QList<PosCartItem> lines(cartLines.begin(), cartLines.end());
    QJsonObject link = tabLink.toJson();
    if (!built) // never shown in this session: the draft it would have restored stays as it is
        lines = core->loadPosCartDraft(nullptr, nullptr, &method, &link);
    if (lines.isEmpty()) {
        core->clearPosCartDraft();
        return;
    }
    core->savePosCartDraft(lines, QString(), QString(), method, link);
}

void PosPage::clearCart()
{
    ensureBuilt();
    if (refuseWhileCheckingOut())
        return;
    if (!cartLines.empty() && db)
        core->appendSecurityAuditEvent(core->currentTenantId(), QStringLiteral("cart_clear"), QStringLiteral("warning"),
                                       QStringLiteral("Cleared active POS cart containing %1 line item(s) (%2 %3)")
                                           .arg(cartLines.size())
                                           .arg(PosMoneyText::baseCurrency(db))
                                           .arg(QString::number(currentCartGrossTotal(), 'f', 2)),
                                       QString());
    PosSaleAccess(*this).returnSplitLines();
    cartLines.clear();
    appliedVoucherCode.clear();
    voucherEdit->clear();
    tabLink.forgetLoaded();
    tabLink.label.clear();
    customerNameEdit->clear();
    customerPhoneEdit->clear();
    cashTenderedEdit->clear();
    {
        const QSignalBlocker quiet(redeemPointsCheck);
        redeemPointsCheck->setChecked(false);
    }
    if (db)
        core->clearPosCartDraft();
    // The last sale's change stays in its place while the next cart is filled (hiding it would move
    // what is under the pointer); a cart given up is no longer about that sale.
    changeBanner->hide();
    refreshCustomerMatchAndLoyalty();
    rebuildCartTable();
}

void PosPage::askAndClearCart()
{
    ensureBuilt();
    if (!cartLines.empty()) {
        const int lines = int(cartLines.size());
        QMessageBox ask(QMessageBox::Question, QStringLiteral("Clear the Cart?"),
                        lines == 1 ? QStringLiteral("Remove the 1 line of this sale from the cart?")
                                   : QStringLiteral("Remove all %1 lines of this sale from the cart?").arg(lines),
                        QMessageBox::Yes | QMessageBox::Cancel, this);
        ask.setObjectName(QStringLiteral("ClearCartBox"));
        ask.setDefaultButton(QMessageBox::Cancel);
        ask.setTextFormat(Qt::PlainText);
        if (ask.exec() != QMessageBox::Yes)
            return;
    }
    clearCart();
}

} // namespace zuvenika
