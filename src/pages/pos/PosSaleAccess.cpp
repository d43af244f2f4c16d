/*
 * Forwards reads to the page's own members and groups the changes to its sale into fixed
 * sequences. Replacing or extending the cart suspends draft saving while lines and fields are
 * filled, then matches the customer, redraws and saves. Lines split off a tab are tracked in the
 * page's tab link, which decides whether they return to the tab or are forgotten. The class keeps
 * no state besides the page reference, so the page must outlive it.
 */
#include "pages/pos/PosSaleAccess.h"

#include "services/printing/AfterSaleOutput.h"
#include "pages/pos/PosPage.h"
#include "store/VaultDatabase.h"
#include "store/counter/HospitalityTab.h"
#include "ui/UiKit.h"

#include <QComboBox>
#include <QLineEdit>

#include <algorithm>

namespace zuvenika {

// The page must already hold a database, since its pointer is dereferenced directly.
VaultDatabase& PosSaleAccess::store() const
{
    return *p.db;
}

IntegrationGateway* PosSaleAccess::gateway() const
{
    return p.integrationGateway;
}

HardwareManager* PosSaleAccess::hardware() const
{
    return p.hardwareManager;
}

AfterSaleOutput PosSaleAccess::payOutCash(const FinancialDocument& note) const
{
    return p.runCashRefundDevices(note);
}

SyncEngine* PosSaleAccess::sync() const
{
    return p.syncEngine;
}

// This is the live cart, not a copy: load, addFor and the clearing methods change it, so element
// references and iterators must not be kept across them.
const std::vector<PosCartItem>& PosSaleAccess::lines() const
{
    return p.cartLines;
}

const QList<InventoryItem>& PosSaleAccess::catalogue() const
{
    return p.catalogItems;
}

QString PosSaleAccess::customerName() const
{
    return p.customerNameEdit ? p.customerNameEdit->text() : QString();
}

QString PosSaleAccess::customerPhone() const
{
    return p.customerPhoneEdit ? p.customerPhoneEdit->text() : QString();
}

// Const here covers only the page reference, so callers can change the page's link through the
// result.
PosTabLink& PosSaleAccess::tabLink() const
{
    return p.tabLink;
}

bool PosSaleAccess::refusedWhileCheckingOut() const
{
    return p.refuseWhileCheckingOut();
}

// Split lines go back first, while the link still names their tab. The new lines arrive by value,
// so they stay valid when the old cart is overwritten.
void PosSaleAccess::load(std::vector<PosCartItem> lines, const QString& customerName, const QString& customerPhone,
                         const QString& paymentMethod) const
{
    returnSplitLines();
    p.suspendDraftSaving = true;
    p.cartLines = std::move(lines);
    p.customerNameEdit->setText(customerName);
    p.customerPhoneEdit->setText(customerPhone);
    if (!paymentMethod.isEmpty())
        p.setPaymentMethod(paymentMethod);
    p.suspendDraftSaving = false;
    p.refreshCustomerMatchAndLoyalty();
    // The refresh above returns early without redrawing when the page lacks a database or loyalty
    // widgets, so the redraw is requested here too.
    p.rebuildCartTable();
    p.persistCartDraftNow();
}

double PosSaleAccess::grandTotal() const
{
    return p.currentCartGrandTotal();
}

void PosSaleAccess::addFor(const PosCartItem& line, const QString& customerName, const QString& customerPhone,
                           const QString& staffId) const
{
    p.suspendDraftSaving = true;
    // Matched by item id alone: if the item is already in the cart, its line and quantity stay as
    // they are, but the customer and staff member are still set.
    if (std::none_of(p.cartLines.begin(), p.cartLines.end(),
                     [&](const PosCartItem& l) { return l.item.id == line.item.id; }))
        p.cartLines.push_back(line);
    p.customerNameEdit->setText(customerName);
    p.customerPhoneEdit->setText(customerPhone);
    if (p.salesRepCombo && !staffId.isEmpty()) {
        const int rep = p.salesRepCombo->findData(staffId, Qt::UserRole, Qt::MatchExactly | Qt::MatchCaseSensitive);
        // findData gives -1 for an unknown id, and the current selection is then kept.
        if (rep >= 0)
            p.salesRepCombo->setCurrentIndex(rep);
    }
    p.suspendDraftSaving = false;
    p.refreshCustomerMatchAndLoyalty();
    p.rebuildCartTable();
    p.persistCartDraftNow();
}

void PosSaleAccess::clearToTab() const
{
    // Forgotten before the clear, so that clearing finds no split lines to hand back; they would
    // otherwise end up on two tabs.
    p.tabLink.forgetSplit();
    p.clearCart();
}

void PosSaleAccess::clearToPlan() const
{
    p.cartLines.clear();
    p.rebuildCartTable();
    p.persistCartDraftNow();
}

// The id and lines are copied out before forgetSplit empties them. A second call then finds no
// splitId and returns, so the lines are not appended twice.
void PosSaleAccess::returnSplitLines() const
{
    if (p.tabLink.splitId.isEmpty())
        return;
    const QString tabId = p.tabLink.splitId;
    const QList<HospitalityTabItem> lines = p.tabLink.splitLines;
    p.tabLink.forgetSplit();
    putLinesBackOnTab(tabId, lines);
}

void PosSaleAccess::putLinesBackOnTab(const QString& tabId, const QList<HospitalityTabItem>& lines) const
{
    if (!p.db || tabId.isEmpty() || lines.isEmpty())
        return;
    // The tab is read afresh and the lines are added to what it holds now, so items put on it
    // since the split are kept. The loop variable is a copy, and only the upsert stores the
    // change.
    for (HospitalityTab tab : p.db->getHospitalityTabs(p.db->currentTenantId()))
        if (tab.id == tabId) {
            tab.items += lines;
            tab.status = QStringLiteral("occupied");
            if (p.db->upsertHospitalityTab(p.db->currentTenantId(), tab))
                p.updateHospitalityBadge();
            else
                UiKit::showToast(&p, QStringLiteral("Not saved"),
                                 QStringLiteral("The split lines could not be put back on %1.").arg(tab.space_name),
                                 true);
            return;
        }
}

} // namespace zuvenika
