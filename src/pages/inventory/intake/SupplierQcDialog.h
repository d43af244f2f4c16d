#pragma once

#include "store/families/warehouse/SupplierQcInspectionLot.h"

#include <QString>

class QComboBox;
class QDoubleSpinBox;
class QWidget;

namespace zuvenika {

class RegisterDialog;
class VaultDatabase;

// The goods-in quality-control register: a supplier's delivery is held as a quarantine lot, then
// inspected once; what passed goes into stock, what was rejected back to the supplier on a debit
// note. The page refreshes itself from the store's change signal.
class SupplierQcDialog
{
public:
    static void run(VaultDatabase& db, QWidget* page);

    // The "Pass / Reject Result" cell of a lot.
    static QString resultText(const SupplierQcInspectionLot& lot);

private:
    explicit SupplierQcDialog(RegisterDialog& dialog);
    void takeForm();
    void fill();
    void place();
    void inspect(const SupplierQcInspectionLot& lot);

    RegisterDialog& dialog;
    QComboBox* supplier = nullptr;
    QComboBox* product = nullptr;
    QDoubleSpinBox* quantity = nullptr;
};

} // namespace zuvenika
