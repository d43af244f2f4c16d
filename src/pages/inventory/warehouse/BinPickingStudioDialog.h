#pragma once

#include "store/items/InventoryItem.h"
#include "ui/registers/RegisterDialog.h"

#include <QList>
#include <QString>

class QDoubleSpinBox;
class QLineEdit;
class QPushButton;
class QWidget;

namespace zuvenika {

class VaultDatabase;

// The bin-location studio: a bin code per catalogue item (active or not), saved in one write of
// the bin map, and a PDF picking slip sorted by bin so a picker walks the aisles once. The rows
// are built once, when the studio opens.
class BinPickingStudioDialog
{
public:
    BinPickingStudioDialog(VaultDatabase& db, const QList<InventoryItem>& items, QWidget* page);
    // Runs the studio on the page; an empty catalogue is told on the page and opens nothing.
    static void run(VaultDatabase& db, QWidget* page);

    RegisterDialog& dialog() { return shell; }
    // Stores every row's bin code (trimmed; empty clears) in one write; false after "Not saved".
    bool saveCodes();
    // Writes the slip of the rows to the path; false when the file was not written.
    bool writeSlip(const QString& path) const;

private:
    void fill();
    void save();
    void exportSlip();

    RegisterDialog shell;
    QList<InventoryItem> items;
    QList<QLineEdit*> bins;
    QList<QDoubleSpinBox*> picks;
};

} // namespace zuvenika
