#pragma once

#include "store/sales/SerialUnitRecord.h"

#include <QDialog>
#include <QString>
#include <QStringList>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QSpinBox;
class QTableWidget;

namespace zuvenika {

struct InventoryItem;
class VaultDatabase;

// The serial / IMEI ledger: a lookup that tells whether one unit is in stock or sold, on which
// document, to whom and how long its warranty runs; a form that registers received serial numbers
// (adding them to stock when asked); and the list of registered units, only the given item's when
// it was opened from a product row. Registering needs full access to the catalogue, and adding
// the units to stock full access to stock adjustments; below that the form is view-only.
class SerialWarrantyDialog : public QDialog
{
    Q_OBJECT
public:
    SerialWarrantyDialog(VaultDatabase* db, const InventoryItem* item, QWidget* parent = nullptr);

    // The serial numbers of a pasted text: split at line breaks, commas and semicolons, trimmed,
    // each once whatever its letter case, in their order.
    static QStringList splitSerials(const QString& text);
    // The ledger's warranty cell: its text, and its colour (empty: the default text colour).
    static QString warrantyCell(const SerialUnitRecord& unit, QString* colour);
    // The lookup's answer for a unit (null: nothing stored under `entered`) and its label style.
    static QString lookupAnswer(const SerialUnitRecord* unit, const QString& entered, QString* style);

    void lookup();
    void registerSerials();
    void fillLedger();

private:
    void buildLookup();
    void buildRegistration(const InventoryItem* item);
    void buildLedger();

    VaultDatabase* db = nullptr;
    QString tenant;
    QString onlyItemId; // the item the ledger is limited to, or empty for every unit
    QLineEdit* lookupEdit = nullptr;
    QLabel* resultLabel = nullptr;
    QComboBox* itemList = nullptr;
    QSpinBox* warrantySpin = nullptr;
    QCheckBox* addToStockBox = nullptr;
    QPlainTextEdit* serialsBox = nullptr;
    QPushButton* registerButton = nullptr;
    QTableWidget* table = nullptr;
};

} // namespace zuvenika
