#pragma once

#include "store/families/stock/StockWastageRecord.h"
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

// The write-off register: expired, broken, spoiled, damaged or missing stock written off one
// product at a time, its cost expensed, and a certificate for each write-off. The catalogue is read
// once, when the dialog opens.
class StockWastageDialog
{
public:
    // Runs the dialog on the page; the page refreshes itself from the store's change signal.
    static void run(VaultDatabase& db, QWidget* page);

private:
    explicit StockWastageDialog(RegisterDialog& dialog);
    void takeForm();
    void fill();
    void writeOff();
    void exportCertificate(const StockWastageRecord& record);

    RegisterDialog& dialog;
    QList<InventoryItem> catalogue;
    QComboBox* product = nullptr;
    QComboBox* reason = nullptr;
    QDoubleSpinBox* quantity = nullptr;
    QLineEdit* notes = nullptr;
};

} // namespace zuvenika
