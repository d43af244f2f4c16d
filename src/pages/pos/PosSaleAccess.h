#pragma once

#include "store/counter/HospitalityTabItem.h"
#include "store/items/InventoryItem.h"
#include "store/sales/PosCartItem.h"

#include <QList>
#include <QString>

#include <vector>

namespace zuvenika {

struct AfterSaleOutput;
struct FinancialDocument;
class HardwareManager;
class IntegrationGateway;
class PosPage;
struct PosTabLink;
class SyncEngine;
class VaultDatabase;

// The page's sale as the counter desks reach it: its lines, its customer and the tab it came
// from, the catalogue and the services the page was given. A desk changes the sale only through
// these, so the draft, the customer match and the cart follow as they do for the page's own steps.
class PosSaleAccess
{
public:
    explicit PosSaleAccess(PosPage& page)
        : p(page)
    {
    }

    PosPage& page() const { return p; }
    VaultDatabase& store() const;
    IntegrationGateway* gateway() const;
    HardwareManager* hardware() const;
    SyncEngine* sync() const;

    const std::vector<PosCartItem>& lines() const;
    const QList<InventoryItem>& catalogue() const;
    QString customerName() const;
    QString customerPhone() const;
    PosTabLink& tabLink() const;
    // Cash handed back on a credit note: its slip printed where a printer is set up and the
    // drawer opened, as for a cash sale; what each device did.
    AfterSaleOutput payOutCash(const FinancialDocument& note) const;
    // What the customer pays for the cart as it stands, as the page shows it.
    double grandTotal() const;

    // While a sale is being paid nothing may change the cart: true, with the reason shown.
    bool refusedWhileCheckingOut() const;
    // A desk's cart replaces the page's: lines a Split took off a tab go back first, the draft is
    // not saved while the fields are filled, then the customer is matched again, the cart redrawn
    // and the draft saved once.
    void load(std::vector<PosCartItem> lines, const QString& customerName, const QString& customerPhone,
              const QString& paymentMethod) const;
    // The line joins the sale (once) for this customer, served by the staff member when given;
    // the customer is matched again, the cart redrawn and the draft saved, as for a load.
    void addFor(const PosCartItem& line, const QString& customerName, const QString& customerPhone,
                const QString& staffId) const;
    // The lines left the sale for a tab, where they now live: cleared without handing split lines back.
    void clearToTab() const;
    // The lines went into a layaway plan: the cart is emptied, redrawn and its draft saved.
    void clearToPlan() const;
    // The lines a Split took off a tab go back onto it now (before another tab is read, or when
    // their cart is cleared or replaced before its sale; a completed sale forgets them).
    void returnSplitLines() const;
    // Lines a Split took off a tab go back onto it (read again by id), which is occupied again.
    void putLinesBackOnTab(const QString& tabId, const QList<HospitalityTabItem>& lines) const;

private:
    PosPage& p;
};

} // namespace zuvenika
