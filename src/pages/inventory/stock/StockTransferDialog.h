#pragma once

#include "store/items/InventoryItem.h"
#include "store/stock/StockTransferRecord.h"

#include <QDialog>
#include <QList>

class QCheckBox;
class QComboBox;
class QDoubleSpinBox;
class QLineEdit;
class QTableWidget;

namespace zuvenika {

class StockSheetKeys;
class VaultDatabase;

// A transfer of stock out to or in from another branch: the two locations, the direction, notes
// and a quantity per active item. Its button checks the entries and, after a question naming the
// totals, stores the transfer before the dialog closes; a missing destination, no quantity, a "no"
// or a refusal of the store keeps it open as it is. A scan picks its item's row; Enter stores nothing.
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
    bool askToComplete(const StockTransferRecord& record);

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
    QTableWidget* table = nullptr;
    StockSheetKeys* keys = nullptr;
};

} // namespace zuvenika
