#pragma once

#include "store/items/InventoryItem.h"

#include <QDialog>
#include <QList>
#include <QString>

class QDoubleSpinBox;
class QLabel;
class QLineEdit;
class QTableWidget;

namespace zuvenika {

class VaultDatabase;

// The counting sheet of a physical stock take: every active item with the stock read at opening
// and a counted quantity, the variance and its cost per row, and one commit that sets the counted
// quantities and posts the net variance. A refused commit keeps the sheet open with its counts.
class StockTakeSheet : public QDialog
{
public:
    StockTakeSheet(VaultDatabase& db, const QList<InventoryItem>& items, QWidget* page);

    static constexpr const char* kWriteKey = "inventory.stock_adjust";

private:
    struct Row
    {
        InventoryItem item;
        double unitCost = 0;
        double shown = 0; // the counted box's value at opening (the stock at its two decimals)
        QDoubleSpinBox* counted = nullptr;
    };
    // The count of a row: the stock read at opening while its box holds what it was given.
    static double countOf(const Row& row);
    static bool adjusted(const Row& row);

    void buildTable();
    void update();
    void commit();

    VaultDatabase& db;
    QString tenant;
    QString currency;
    QList<Row> rows;
    QLabel* summary = nullptr;
    QLineEdit* notes = nullptr;
    QTableWidget* table = nullptr;
};

} // namespace zuvenika
