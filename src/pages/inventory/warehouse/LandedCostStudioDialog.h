#pragma once

#include "store/items/InventoryItem.h"
#include "ui/registers/RegisterDialog.h"

#include <QList>

class QComboBox;
class QDoubleSpinBox;
class QLineEdit;
class QWidget;

namespace zuvenika {

struct LandedCostShipment;
class VaultDatabase;

// The import landed-cost register: a shipment of one or two product lines with its freight, duty
// and clearing, received by the store (overheads spread by value or weight, stock at the weighted
// cost, the journal), and the received shipments with their landed unit costs.
class LandedCostStudioDialog
{
public:
    LandedCostStudioDialog(VaultDatabase& db, QWidget* page);
    // Runs the register on the page; nothing without an open store.
    static void run(VaultDatabase& db, QWidget* page);

    RegisterDialog& dialog() { return shell; }

    // Sum of quantity x FOB cost over the lines, and that plus the three overheads.
    static double fobValue(const LandedCostShipment& shipment);
    static double landedValue(const LandedCostShipment& shipment);

private:
    struct LineBoxes
    {
        QComboBox* item = nullptr;
        QDoubleSpinBox* qty = nullptr;
        QDoubleSpinBox* fob = nullptr;
        QDoubleSpinBox* weight = nullptr;
    };
    void takeForm();
    void fill();
    void receive();

    RegisterDialog shell;
    QLineEdit* supplier = nullptr;
    QComboBox* basis = nullptr;
    QDoubleSpinBox* freight = nullptr;
    QDoubleSpinBox* duty = nullptr;
    QDoubleSpinBox* clearing = nullptr;
    LineBoxes first;
    LineBoxes second;
};

} // namespace zuvenika
