#pragma once

#include "store/items/InventoryItem.h"

#include <QList>
#include <QString>

class QCheckBox;
class QComboBox;
class QDoubleSpinBox;
class QLabel;
class QLineEdit;
class QBoxLayout;
class QWidget;

namespace zuvenika {

class InputRowsTable;
class RegisterDialog;
class VaultDatabase;

// The manufacturing register: a finished product, the raw materials one batch consumes (a saved
// recipe is loaded and follows the output quantity), labour and overhead, the batch and unit cost
// with suggested prices, and the batches run so far.
class ProductionBatchDialog
{
public:
    // Runs the dialog on the page; the page refreshes itself from the store's change signal.
    static void run(VaultDatabase& db, QWidget* page);

    // What a raw material costs per unit when no cost is given: its cost price, else 70 % of its price.
    static double fallbackCost(const InventoryItem& item);

private:
    explicit ProductionBatchDialog(RegisterDialog& dialog);
    void takeForm();
    void buildIngredients(QBoxLayout* form);
    void fill();

    const InventoryItem* find(const QString& id) const;
    QString finishedId() const;
    void reloadRecipe();
    void addRow(const QString& itemId, double quantity, double unitCost);
    void removeRow(QWidget* button);
    void rescale(double newOutput);
    void recompute();
    void execute();

    RegisterDialog& dialog;
    QList<InventoryItem> catalogue;
    QComboBox* product = nullptr;
    QDoubleSpinBox* output = nullptr;
    QDoubleSpinBox* labour = nullptr;
    QLineEdit* notes = nullptr;
    QLabel* recipeLabel = nullptr;
    InputRowsTable* ingredients = nullptr;
    QLabel* summary = nullptr;
    QCheckBox* saveRecipe = nullptr;
    QCheckBox* updatePrices = nullptr;
    QDoubleSpinBox* wholesale = nullptr;
    QDoubleSpinBox* retail = nullptr;
    double previousOutput = 100;
    bool loading = false; // rows being rebuilt or rescaled: the summary waits
};

} // namespace zuvenika
