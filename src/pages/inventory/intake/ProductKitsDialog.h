#pragma once

#include "store/families/stock/ProductKitBundle.h"

#include <QString>

class QComboBox;
class QDoubleSpinBox;
class QLineEdit;
class QSpinBox;
class QWidget;

namespace zuvenika {

class RegisterDialog;
class VaultDatabase;

// Kits, hampers and bundles: defined from the active items with up to two components, listed with
// their saving against buying the parts one by one, and sold one at a time, which deducts every
// component and issues a paid receipt. The page refreshes itself from the store's change signal.
class ProductKitsDialog
{
public:
    static void run(VaultDatabase& db, QWidget* page);

    // The "Bundle Price & Savings" cell of a kit.
    static QString priceText(const ProductKitBundle& kit);

private:
    explicit ProductKitsDialog(RegisterDialog& dialog);
    void takeForm();
    void refreshKitTable();
    void saveKitBundle();
    void sellKitFromRow(const ProductKitBundle& kit);

    RegisterDialog& dialog;
    QLineEdit* name = nullptr;
    QDoubleSpinBox* price = nullptr;
    QComboBox* first = nullptr;
    QComboBox* second = nullptr;
    QSpinBox* firstQty = nullptr;
    QSpinBox* secondQty = nullptr;
};

} // namespace zuvenika
