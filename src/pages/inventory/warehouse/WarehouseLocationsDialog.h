#pragma once

#include "ui/registers/RegisterDialog.h"

class QComboBox;
class QDoubleSpinBox;
class QLineEdit;
class QPushButton;
class QWidget;

namespace zuvenika {

class VaultDatabase;

// The stock-locations register: the tenant's stores, warehouses, cold rooms and branches, every
// active item's quantity at each, a button that adds a location and a form that moves a quantity
// between two locations (the catalogue stock stays as it is).
class WarehouseLocationsDialog
{
public:
    // Seeds the two first locations when the tenant has none, then builds and fills the register.
    WarehouseLocationsDialog(VaultDatabase& db, QWidget* page);
    // Runs the register on the page; nothing without an open store.
    static void run(VaultDatabase& db, QWidget* page);

    RegisterDialog& dialog() { return shell; }
    // Rebuilds the lists (keeping their selections) and the matrix from the store.
    void refresh();

private:
    void addLocation();
    void transfer();

    RegisterDialog shell;
    QComboBox* from = nullptr;
    QComboBox* to = nullptr;
    QComboBox* product = nullptr;
    QDoubleSpinBox* qty = nullptr;
    QLineEdit* reason = nullptr;
};

} // namespace zuvenika
