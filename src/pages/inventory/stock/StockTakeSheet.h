#pragma once

#include "store/items/InventoryItem.h"
#include "store/stock/StockCountLine.h"

#include <QDialog>
#include <QList>
#include <QString>
#include <QStringList>

class QDoubleSpinBox;
class QLabel;
class QLineEdit;
class QTableWidget;

namespace zuvenika {

class StockSheetKeys;
class VaultDatabase;

// The counting sheet of a physical stock take: every active item (each variant of an item that
// keeps them, a row of its own) with the stock read at opening and a counted quantity, the variance
// and its cost per row, and one commit, by its button after a question naming the totals, that
// sets the counted quantities and posts the net variance. A scan picks its row and counts one. A
// refused commit keeps the sheet open with its counts.
class StockTakeSheet : public QDialog
{
public:
    StockTakeSheet(VaultDatabase& db, const QList<InventoryItem>& items, QWidget* page);

    static constexpr const char* kWriteKey = "inventory.stock_adjust";

private:
    // One counted line: an item, or one variant of an item that keeps its stock per variant.
    struct Row
    {
        InventoryItem item;
        QString variantId;
        QString label;
        QStringList codes;
        double stock = 0; // read at opening
        double unitCost = 0;
        double shown = 0; // the counted box's value at opening (the stock at its two decimals)
        QDoubleSpinBox* counted = nullptr;
    };
    // The count of a row: the stock read at opening while its box holds what it was given.
    static double countOf(const Row& row);
    static bool adjusted(const Row& row);

    void addRows(const InventoryItem& item);
    void buildTable();
    void update();
    void commit();
    QList<StockCountLine> countedLines() const;

    VaultDatabase& db;
    QString tenant;
    QString currency;
    QList<Row> rows;
    QLabel* summary = nullptr;
    QLineEdit* notes = nullptr;
    QTableWidget* table = nullptr;
    StockSheetKeys* keys = nullptr;
};

} // namespace zuvenika
