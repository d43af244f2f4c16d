#pragma once

#include "store/families/stock/ConsignmentLoadout.h"
#include "store/items/InventoryItem.h"

#include <QList>
#include <QString>

class QComboBox;
class QDoubleSpinBox;
class QLineEdit;
class QWidget;

namespace zuvenika {

class RegisterDialog;
class VaultDatabase;

// The loadout register: goods dispatched to a field agent's van or received from a supplier on
// consignment, one product each, and their reconciliation (unsold goods back, the sold ones paid
// for or billed, a cash shortfall flagged). The catalogue is read once, when the dialog opens.
class ConsignmentLoadoutDialog
{
public:
    // Runs the dialog on the page; the page refreshes itself from the store's change signal.
    static void run(VaultDatabase& db, QWidget* page);

    // The price a loadout of the item starts at: its cost price for a supplier's consignment (when
    // above 0.01), else its retail price.
    static double startingPrice(const InventoryItem& item, const QString& direction);

private:
    explicit ConsignmentLoadoutDialog(RegisterDialog& dialog);
    void takeForm();
    void fill();
    void dispatch();
    void reconcile(ConsignmentLoadout l); // a copy: the refill replaces the row it came from

    RegisterDialog& dialog;
    QList<InventoryItem> catalogue;
    QComboBox* direction = nullptr;
    QLineEdit* party = nullptr;
    QLineEdit* phone = nullptr;
    QLineEdit* route = nullptr;
    QComboBox* product = nullptr;
    QDoubleSpinBox* quantity = nullptr;
    QDoubleSpinBox* price = nullptr;
};

} // namespace zuvenika
