#pragma once

#include "store/families/suppliers/SupplierRfqSheet.h"
#include "store/items/InventoryItem.h"

#include <QList>
#include <QString>

#include <functional>
#include <vector>

class QComboBox;
class QDoubleSpinBox;
class QSpinBox;
class QWidget;

namespace zuvenika {

class RegisterDialog;
class RegisterRow;
class VaultDatabase;

// The purchasing desk for requests for quotation: one sheet per item with up to three supplier
// bids, compared side by side; the cheapest bid is awarded as a purchase order and each sheet
// exports its bid evaluation matrix as a PDF.
class SupplierRfqMatrixDialog
{
public:
    // Asks where a PDF goes (caption, proposed name); empty when cancelled.
    using SavePathPrompt = std::function<QString(QWidget* over, const QString& caption, const QString& proposed)>;

    // Runs the register on the page; the page refreshes itself from the store's change signal.
    static void run(VaultDatabase& db, QWidget* page, const SavePathPrompt& askPath);

    // The bid with the lowest quote above 0.0005, the earlier on a tie; -1 when there is none.
    static int bestBid(const SupplierRfqSheet& sheet);
    // The bid evaluation matrix of a sheet as HTML, every value escaped.
    static QString matrixHtml(const SupplierRfqSheet& sheet, const QString& businessName);

private:
    struct BidRow
    {
        QComboBox* vendor = nullptr;
        QDoubleSpinBox* quote = nullptr;
        QSpinBox* days = nullptr;
    };

    explicit SupplierRfqMatrixDialog(RegisterDialog& dialog);
    void takeForm();
    void fill();
    // A row's actions: the award (while a best bid stands and nothing is awarded) and the PDF.
    void addActions(const SupplierRfqSheet& sheet, RegisterRow& row);
    void logSheet();
    void award(const SupplierRfqSheet& sheet, int bidIndex);
    void exportPdf(const SupplierRfqSheet& sheet);

    RegisterDialog& dialog;
    SavePathPrompt askPath;
    QList<InventoryItem> items;
    QComboBox* item = nullptr;
    QDoubleSpinBox* quantity = nullptr;
    QList<BidRow> bidRows;
};

} // namespace zuvenika
