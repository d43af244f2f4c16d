#pragma once

#include "store/items/InventoryItem.h"
#include "store/stock/StockTransferRecord.h"

#include <QDialog>
#include <QList>

class QCheckBox;
class QComboBox;
class QDoubleSpinBox;
class QLineEdit;

namespace zuvenika {

class VaultDatabase;

// A transfer of stock out to or in from another branch: the two locations, the direction, notes
// and a quantity per active item. OK checks the entries and stores the transfer before the dialog
// closes; a missing destination, no quantity or a refusal of the store keeps it open as it is.
class StockTransferDialog : public QDialog
{
public:
    StockTransferDialog(VaultDatabase& db, const QList<InventoryItem>& items, QWidget* page);

    // After acceptance: the stored transfer, and whether its note was asked for.
    const StockTransferRecord& completed() const { return done; }
    bool wantsNote() const;

private:
    void buildForm(const QString& businessName);
    void buildTable();
    void complete();

    VaultDatabase& db;
    QString tenant;
    QList<InventoryItem> items;
    QList<QDoubleSpinBox*> quantities;
    QComboBox* direction = nullptr;
    QLineEdit* notes = nullptr;
    QLineEdit* from = nullptr;
    QLineEdit* to = nullptr;
    QCheckBox* note = nullptr;
    StockTransferRecord done;
};

} // namespace zuvenika
