#pragma once

#include "store/items/InventoryItem.h"

#include <QDialog>
#include <QList>
#include <QString>

class QComboBox;
class QDoubleSpinBox;
class QLabel;

namespace zuvenika {

class VaultDatabase;

// Opens bulk packs (sacks, cartons, drums) of one item into retail units of another: the two items,
// the quantities and a live preview. Converting checks the choice and the stock and runs the
// store's conversion before the dialog closes; a refusal keeps it open as it is.
class BreakBulkDialog : public QDialog
{
public:
    BreakBulkDialog(VaultDatabase& db, const QList<InventoryItem>& items, QWidget* page);

    // After acceptance: the store's account of the conversion.
    const QString& summary() const { return message; }

    // "Conversion Preview:  -%1 bulk unit(s)  →  +%2 retail unit(s)"
    static QString previewText(double bulkQuantity, double unitsPerBulk);

private:
    QComboBox* itemPicker(const QList<InventoryItem>& items, int start);
    void convert();

    VaultDatabase& db;
    QString tenant;
    QComboBox* source = nullptr;
    QComboBox* target = nullptr;
    QDoubleSpinBox* bulk = nullptr;
    QDoubleSpinBox* perBulk = nullptr;
    QLabel* preview = nullptr;
    QString message;
};

} // namespace zuvenika
